// A game played to its ending and back to the title: from a slot in which one
// country holds every city but one and the last other country is about to
// lose it, through the end fade and the ending's pictures, to a new world.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/game/GameSession.h"

namespace game_test {
namespace {

constexpr int64_t kSeed = 1650000000;
const std::string kTitleMusic = "MUSIC/tessamorvind_4_field03.mid";
const std::string kEndingMusic = "MUSIC/tessamorvind_5_town23.mid";

// Sum of the colour channels of the 640x480 main view.
uint64_t MainViewBrightness() {
    uint64_t sum = 0;
    for (int y = 0; y < 480; ++y) {
        const uint32_t* row = hl::Pixels() + static_cast<ptrdiff_t>(y) * hl::PixelStride();
        for (int x = 0; x < 640; ++x) {
            sum += (row[x] & 0xFF) + (row[x] >> 8 & 0xFF) + (row[x] >> 16 & 0xFF);
        }
    }
    return sum;
}

std::vector<uint32_t> MainView() {
    std::vector<uint32_t> out;
    for (int y = 0; y < 480; ++y) {
        const uint32_t* row = hl::Pixels() + static_cast<ptrdiff_t>(y) * hl::PixelStride();
        out.insert(out.end(), row, row + 640);
    }
    return out;
}

// The world of the last battle: the country at list position 0 (the victor)
// owns every city but one; the country at position 1 owns that one city, all
// its characters stand there with an order (so it decides nothing), and one of
// the victor's retainers has just arrived there on a sortie. The four other
// countries and their characters are gone.
struct LastBattle {
    int32_t victor = 0, loser = 0, cityId = 0, attackerId = 0;
};

LastBattle PrepareLastBattle(GameApp& app) {
    CharacterList& characters = app.GetCharacters();
    CountryList& countries = app.GetCountries();
    CityList& cities = app.GetCities();
    LastBattle battle;
    battle.victor = countries.At(0)->GetId();
    battle.loser = countries.At(1)->GetId();
    std::vector<int32_t> gone;
    for (int i = 2; i < countries.GetCount(); ++i) gone.push_back(countries.At(i)->GetId());
    for (int32_t id : gone) {
        while (characters.CountOfCountry(id) > 0) characters.RemoveNthOfCountry(id, 0);
        countries.RemoveById(id);
    }
    City* last = cities.NthOfCountry(battle.loser, 0);
    battle.cityId = last->GetId();
    const MapPoint place = last->GetMapPosition();
    for (int i = 0; i < cities.GetCount(); ++i) {
        City& b = *cities.At(i);
        b.SetOwner(b.GetId() == battle.cityId ? battle.loser : battle.victor);
    }
    Country& victor = *countries.FindById(battle.victor);
    Country& loser = *countries.FindById(battle.loser);
    victor.SetCityCount(cities.GetCount() - 1);
    loser.SetCityCount(1);
    victor.SetFunds(90000);
    loser.SetFunds(90000);
    for (int n = 0; n < characters.CountOfCountry(battle.loser); ++n) {
        Character& c = *characters.NthOfCountry(battle.loser, n);
        c.SetPosition(place.x, place.y);
        c.SetHome(place.x, place.y);
        c.SetDestination(place.x, place.y);
        c.SetThinking();
        c.SetIdle();
    }
    Character& attacker = *characters.NthOfRankAndCountry(Rank::Retainer, battle.victor, 0);
    battle.attackerId = attacker.GetId();
    attacker.SetPosition(place.x, place.y);
    attacker.SetHome(place.x, place.y);
    attacker.SetDestination(place.x, place.y);
    attacker.SetSortie();
    attacker.SetMoving();

    countries.ShuffleTurnOrder();
    StrategyScene& command = app.GetCommandScene();
    command.SetMenuState(MenuState::Main);
    command.SetActingCountryIndex(0);
    command.SetTurnIndex(0);
    command.SetTurnTick(10);
    command.SetActingCountryId(countries.At(countries.At(0)->GetTurnOrder())->GetId());
    return battle;
}

struct Variant {
    const char* name;
    bool victorIsPlayer;  // the player's country wins, or a computer country
    bool musicOff;        // switched off on the settings screen after the load
    int32_t speed;        // chosen there too: 0 normal, 2 fast
};

void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

class EndingFlow : public ::testing::TestWithParam<Variant> {
protected:
    EndingFlow() : game(kSeed) {}

    // Ticks until the test holds, ending the player's turns through the menu
    // (the box is answered Yes); -1 if the test never held within the ticks.
    int PlayUntil(const std::function<bool()>& test, int limit) {
        for (int n = 0; n <= limit; ++n) {
            if (test()) return n;
            if (game.Command().IsPlayerTurn() == 1) {
                game.Click(MenuRow(5));
                if (game.Command().IsPlayerTurn() == 1) return -1;
            }
            if (n == limit || !game.Tick()) break;
        }
        return test() ? limit : -1;
    }
    uint32_t Period() const { return GetParam().speed == 2 ? 50 : 100; }

    GameSession game;
};

TEST_P(EndingFlow, TheLastCityFallsTheEndingPlaysAndTheTitleComesBack) {
    const Variant& v = GetParam();
    GameApp& app = game.App();
    StrategyScene& command = game.Command();
    const int newWorldCharacters = app.GetCharacters().GetCount();
    const std::vector<uint32_t> titleFrame = MainView();
    ASSERT_GT(std::set<uint32_t>(titleFrame.begin(), titleFrame.end()).size(), 16u)
        << "the title screen is not painted";

    // The prepared world goes to slot 2; a new world takes its place.
    const LastBattle battle = PrepareLastBattle(app);
    if (v.victorIsPlayer) app.GetCountries().FindById(battle.victor)->SetPlayerControlled();
    ASSERT_TRUE(WorldHolds(app, "prepared"));
    ASSERT_TRUE(command.SaveSlot(app.GetCharacters(), app.GetCountries(), app.GetCities(), 2));
    app.NewWorld(game.Hwnd());
    ASSERT_EQ(app.GetCountries().GetCount(), 6);

    // Twice: each time the slot is loaded from the title and played to its end.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Title → load → slot 2: the game resumes on the system menu, timer stopped.
        game.Click(kTitleLoad);
        ASSERT_EQ(app.GetTitleScene().GetState(), TitleState::SlotList);
        game.Click(kSlotRow[1]);
        ASSERT_EQ(app.GetMode(), GameMode::Command);
        EXPECT_EQ(command.GetMenuState(), MenuState::System);
        EXPECT_EQ(app.GetCountries().GetCount(), 2);
        EXPECT_FALSE(hl::TimerPeriod(1).has_value());
        if (v.musicOff || v.speed != 0) {
            game.Click(MenuRow(2));  // settings
            ASSERT_EQ(command.GetMenuState(), MenuState::Settings);
            if (v.musicOff) game.Click({420, 138});
            if (v.speed == 2) game.Click({420, 58});
            game.RightClick(kNowhere);
            EXPECT_TRUE(plat::music::Playing(command.GetMusicPlayer().GetPerformance()).empty());
        }
        game.RightClick(kNowhere);  // back to the main menu; the timer runs again
        EXPECT_EQ(command.GetMenuState(), MenuState::Main);
        ASSERT_EQ(hl::TimerPeriod(1), std::optional<uint32_t>(Period()));

        // Both turns, then the first field tick takes the last city with its
        // defenders in it: the loser is eliminated at once.
        ASSERT_GE(PlayUntil([&] { return app.GetMode() == GameMode::Field; }, 100), 0);
        EXPECT_EQ(app.GetCountries().GetCount(), 2);
        ASSERT_TRUE(game.Tick());
        EXPECT_EQ(app.GetFieldScene().GetPhaseTickCount(), 1);
        ASSERT_EQ(app.GetCountries().GetCount(), 1);
        EXPECT_EQ(app.GetCountries().At(0)->GetId(), battle.victor);
        EXPECT_EQ(app.GetCities().FindById(battle.cityId)->GetOwner(), battle.victor);
        EXPECT_EQ(app.GetCities().CountOfCountry(battle.victor), app.GetCities().GetCount());
        EXPECT_EQ(app.GetCharacters().CountOfCountry(battle.loser), 0);
        EXPECT_TRUE(WorldHolds(app, "after the capture"));

        // The month closes as usual; the next command tick notes the survivor.
        ASSERT_GE(game.TickUntil([&] { return app.GetMode() == GameMode::Command; }, 200), 0);
        EXPECT_EQ(command.IsEndingPending(), 0);
        EXPECT_EQ(hl::TimerPeriod(1), std::optional<uint32_t>(Period()));
        if (v.victorIsPlayer) {
            EXPECT_EQ(command.GetOwnCityCount(), app.GetCities().GetCount());
        }
        ASSERT_TRUE(game.Tick());
        EXPECT_EQ(command.IsEndingPending(), 1);
        EXPECT_EQ(command.GetSurvivorTurns(), app.GetCountries().At(0)->GetTurnsTaken());
        EXPECT_EQ(command.IsPlayerTurn(), v.victorIsPlayer ? 1 : 0);
        ASSERT_GE(PlayUntil([&] { return app.GetMode() == GameMode::Field; }, 100), 0);

        // The field phase's 100 ticks; the last starts the end fade at 300 ms.
        for (int i = 0; i < 99; ++i) ASSERT_TRUE(game.Tick());
        EXPECT_EQ(app.GetFieldScene().GetEndFadeCount(), 0);
        EXPECT_EQ(hl::TimerPeriod(1), std::optional<uint32_t>(Period()));
        const std::string autosave = SlotBytes(1);
        ASSERT_TRUE(game.Tick());
        EXPECT_EQ(app.GetMode(), GameMode::Field);
        EXPECT_EQ(app.GetFieldScene().IsPhaseDone(), 1);
        EXPECT_EQ(app.GetFieldScene().GetEndFadeCount(), 1);
        EXPECT_EQ(hl::TimerPeriod(1), std::optional<uint32_t>(300));
        EXPECT_TRUE(SlotBytes(1) == autosave) << "no month end, no autosave";

        // Fifteen more field ticks, each darker; the last is black, then the ending.
        uint64_t previous = MainViewBrightness();
        for (int i = 1; i <= 15; ++i) {
            ASSERT_TRUE(game.Tick());
            const uint64_t now = MainViewBrightness();
            if (i < 15) {
                EXPECT_EQ(app.GetMode(), GameMode::Field) << "fade tick " << i;
                EXPECT_EQ(app.GetFieldScene().GetEndFadeCount(), i + 1);
                if (previous > 0) {
                    EXPECT_LT(now, previous) << "fade tick " << i;
                } else {
                    EXPECT_EQ(now, 0u) << "fade tick " << i;
                }
            }
            previous = now;
        }
        EXPECT_EQ(previous, 0u) << "the last fade tick is not black";
        ASSERT_EQ(app.GetMode(), GameMode::Ending);
        EXPECT_EQ(command.IsEndingPending(), 0);
        EXPECT_EQ(app.GetFieldScene().GetEndFadeCount(), 0);
        EXPECT_EQ(app.GetFieldScene().GetPointerX(), 0);
        EXPECT_EQ(app.GetFieldScene().GetPointerQ(), 0);
        EXPECT_EQ(hl::TimerPeriod(1), std::optional<uint32_t>(300));
        EXPECT_EQ(game.AppMusic(),
                  v.musicOff ? std::vector<std::string>{} : std::vector<std::string>{kEndingMusic});
        EXPECT_TRUE(plat::music::Playing(command.GetMusicPlayer().GetPerformance()).empty());

        // The eight pictures in order at 300 ms, then the wait for a click.
        struct Shown {
            int32_t state;
            int ticks;
            std::vector<uint32_t> frame;
        };
        std::vector<Shown> shown;
        for (int tick = 0; tick < 400 && app.GetEndingScene().GetState() != EndingState::Finished;
             ++tick) {
            const int32_t state = app.GetEndingScene().GetState();
            ASSERT_TRUE(game.Tick());
            if (shown.empty() || shown.back().state != state) {
                shown.push_back({state, 0, MainView()});
            }
            ++shown.back().ticks;
            EXPECT_EQ(hl::TimerPeriod(1), std::optional<uint32_t>(300));
        }
        ASSERT_EQ(app.GetEndingScene().GetState(), EndingState::Finished);
        const int expectedTicks[8] = {39, 31, 39, 31, 39, 31, 39, 91};
        ASSERT_EQ(shown.size(), 8u);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(shown[i].state, i + 1);
            EXPECT_EQ(shown[i].ticks, expectedTicks[i]) << "picture " << i + 1;
            if (i > 0) {
                EXPECT_TRUE(shown[i].frame != shown[i - 1].frame) << "picture " << i + 1;
            }
        }
        EXPECT_EQ(app.GetMode(), GameMode::Ending);

        // A click: the title with a new world, the small window, 100 ms, title music.
        game.Click(kNowhere);
        EXPECT_EQ(app.GetMode(), GameMode::Title);
        EXPECT_EQ(app.GetTitleScene().GetState(), TitleState::Menu);
        EXPECT_EQ(app.GetCountries().GetCount(), 6);
        EXPECT_EQ(app.GetCities().GetCount(), 23);
        EXPECT_EQ(app.GetCharacters().GetCount(), newWorldCharacters);
        EXPECT_EQ(hl::ClientWidth(), 640);
        EXPECT_EQ(hl::ClientHeight(), 480);
        EXPECT_EQ(hl::WindowX(), 150);
        EXPECT_EQ(hl::WindowY(), 150);
        EXPECT_EQ(hl::TimerPeriod(1), std::optional<uint32_t>(100));
        EXPECT_EQ(game.AppMusic(),
                  v.musicOff ? std::vector<std::string>{} : std::vector<std::string>{kTitleMusic});
        EXPECT_EQ(command.IsMusicOff(), v.musicOff ? 1 : 0);
        EXPECT_EQ(command.GetSpeed(), 0);
        EXPECT_EQ(command.GetMonth(), 1);
        EXPECT_EQ(command.GetTurnCount(), 1);
        EXPECT_EQ(app.GetEndingScene().GetState(), EndingState::First);
        EXPECT_TRUE(MainView() == titleFrame) << "the title screen is not shown again";
    }

    // And a new game runs its first month.
    game.StartSpectatorGame();
    ASSERT_EQ(app.GetMode(), GameMode::Command);
    ASSERT_TRUE(game.RunMonth());
    EXPECT_EQ(app.GetMode(), GameMode::Command);
    EXPECT_EQ(command.GetTurnCount(), 2);
    EXPECT_EQ(app.GetCountries().GetCount(), 6);
    EXPECT_TRUE(WorldHolds(app, "new game after the ending"));
}

INSTANTIATE_TEST_SUITE_P(Variants, EndingFlow,
                         ::testing::Values(Variant{"ComputerVictor", false, false, 0},
                                           Variant{"PlayerVictorFastAndSilent", true, true, 2}),
                         [](const ::testing::TestParamInfo<Variant>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game_test
