// A whole month of a computer-only game, started from the title screen.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/game/GameSession.h"

namespace game_test {
namespace {

// The tests start from kSeed, kSeed + 3 and kSeed + 7, so each plays a game of its own; only the
// last test runs one seed twice.
constexpr int64_t kSeed = 1700000000;

TEST(OneMonth, WatchedFromTheTitleThroughTheAutosave) {
    GameSession game(kSeed);
    GameApp& app = game.App();
    StrategyScene& command = game.Command();
    game.StartSpectatorGame();
    ASSERT_EQ(app.GetMode(), GameMode::Command);
    ASSERT_EQ(app.GetCountries().CountByController(0), 0);
    EXPECT_EQ(hl::TimerPeriod(1), std::optional<uint32_t>(100));
    EXPECT_EQ(hl::ClientWidth(), 840);
    EXPECT_TRUE(game.AppMusic().empty());
    EXPECT_EQ(plat::music::Playing(command.GetMusicPlayer().GetPerformance()),
              std::vector<std::string>{"MUSIC/tessamorvind_4_field11.mid"});
    // Both are read before the first tick, because the end of the field phase changes them and the
    // checks below compare against the old values.
    const int32_t month = command.GetMonth();
    const int32_t turns = command.GetTurnCount();

    // The command phase: six turns, ten ticks apart, then nine more ticks.
    int ticks = 0;
    // The limit of 200 ends the loop if the mode never changes. The expected 60 ticks are one for
    // the first turn, 5 * 10 for the other five, and the nine that follow.
    while (app.GetMode() == GameMode::Command && ticks < 200) {
        ASSERT_TRUE(game.Tick()) << "timer stopped at command tick " << ticks;
        ++ticks;
    }
    ASSERT_EQ(app.GetMode(), GameMode::Field);
    EXPECT_EQ(ticks, 60);
    for (int i = 0; i < app.GetCountries().GetCount(); ++i) {
        EXPECT_EQ(app.GetCountries().At(i)->GetTurnsTaken(), 1) << "country at " << i;
    }
    EXPECT_EQ(app.GetFieldScene().IsPhaseDone(), 0);
    EXPECT_FALSE(SlotFilesExist(1));

    // The field phase: 100 ticks, the last of which closes the month.
    for (int i = 0; i < 99; ++i) ASSERT_TRUE(game.Tick());
    // One tick before the end the month is still open: the turn count has not moved and slot 1 has
    // no files yet.
    EXPECT_EQ(app.GetMode(), GameMode::Field);
    EXPECT_EQ(app.GetFieldScene().GetPhaseTickCount(), 99);
    EXPECT_EQ(command.GetTurnCount(), turns);
    EXPECT_FALSE(SlotFilesExist(1));
    ASSERT_TRUE(game.Tick());

    EXPECT_EQ(app.GetMode(), GameMode::Command);
    EXPECT_EQ(command.GetMenuState(), MenuState::Main);
    // The month runs from 1 to 12 and wraps: 5 gives 6, and 12 % 12 + 1 gives 1.
    EXPECT_EQ(command.GetMonth(), month % 12 + 1);
    EXPECT_EQ(app.GetFieldScene().GetMonth(), command.GetMonth());
    EXPECT_EQ(command.GetTurnCount(), turns + 1);
    EXPECT_EQ(command.GetTurnIndex(), 0);
    // The turn tick stands at a full interval of ten, so the next command phase takes its first
    // turn on its first tick instead of waiting; the last check of this test sees the turn index
    // go to 1.
    EXPECT_EQ(command.GetTurnTick(), 10);
    EXPECT_EQ(hl::TimerPeriod(1), std::optional<uint32_t>(100));
    EXPECT_TRUE(WorldHolds(app, "after month 1"));

    // The autosave: four files in slot 1.
    for (const char* name : {"DATAFILE/datafile1t.dat", "DATAFILE/datafile1k.dat",
                             "DATAFILE/datafile1b.dat", "DATAFILE/datafile1c.dat"}) {
        EXPECT_FALSE(ReadBytes(name).empty()) << name;
    }
    EXPECT_EQ(ReadBytes("DATAFILE/datafile1t.dat").size(), 212u);

    // Loaded back, the slot is the same world: the countries, the cities and the
    // scene state save again byte for byte, and every character comes back.
    struct Person {
        // Nine int32_t fields leave no padding between them, which is what lets memcmp below
        // compare two persons by value. A field of another size could bring in padding bytes with
        // undefined contents.
        int32_t id, country, x, y, hp, exp, action, rank, state;
    };
    // Captures by reference and reads the game at the moment of the call, so the same lambda gives
    // the state before and after the load.
    auto people = [&] {
        std::vector<Person> out;
        for (int i = 0; i < app.GetCharacters().GetCount(); ++i) {
            const Character& c = *app.GetCharacters().At(i);
            out.push_back(
                {c.GetId(), c.GetCountry(), c.GetPosition().x, c.GetPosition().y, c.stats.GetHp(),
                 c.stats.GetExp(), static_cast<int32_t>(c.GetActionCode()),
                 static_cast<int32_t>(c.GetRank()), static_cast<int32_t>(c.GetFieldState())});
        }
        return out;
    };
    const std::vector<Person> before = people();
    const int countries = app.GetCountries().GetCount();
    const std::string saved = SlotBytes(1);
    ASSERT_TRUE(command.LoadSlot(app.GetCharacters(), app.GetCountries(), app.GetCities(), 1));
    EXPECT_TRUE(hl::Boxes().empty());
    EXPECT_TRUE(SlotBytes(1) == saved) << "loading changed the slot";
    const std::vector<Person> after = people();
    // The sizes are asserted before the loop, since it indexes both vectors with one counter.
    ASSERT_EQ(after.size(), 48u);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(std::memcmp(&before[i], &after[i], sizeof(Person)), 0) << "character at " << i;
    }
    EXPECT_EQ(app.GetCountries().GetCount(), countries);
    EXPECT_EQ(countries, 6);
    EXPECT_EQ(app.GetCities().GetCount(), 23);
    EXPECT_EQ(command.GetMonth(), month % 12 + 1);
    EXPECT_EQ(command.GetTurnCount(), turns + 1);
    // Saved to slot 2 so that slot 1 stays as the original to compare with.
    ASSERT_TRUE(command.SaveSlot(app.GetCharacters(), app.GetCountries(), app.GetCities(), 2));
    EXPECT_TRUE(WithoutDigest(ReadBytes(SlotFile(2, "t"))) ==
                WithoutDigest(ReadBytes(SlotFile(1, "t"))));
    for (const char* kind : {"k", "b"}) {
        EXPECT_TRUE(ReadBytes(SlotFile(2, kind)) == ReadBytes(SlotFile(1, kind))) << kind;
    }
    // Only the sizes are compared for this kind; the characters were compared one by one above.
    EXPECT_EQ(ReadBytes(SlotFile(2, "c")).size(), ReadBytes(SlotFile(1, "c")).size());
    EXPECT_TRUE(WorldHolds(app, "after the load"));

    // The next command phase starts with the first tick.
    ASSERT_TRUE(game.Tick());
    EXPECT_EQ(app.GetMode(), GameMode::Command);
    EXPECT_EQ(command.GetTurnIndex(), 1);
}

// The fast speed chosen on the settings screen paces the turns and, after the
// end of the month, the next command phase; the field phase runs at it too.
TEST(OneMonth, TheFastSpeedHoldsThroughTheMonth) {
    GameSession game(kSeed + 3);
    GameApp& app = game.App();
    StrategyScene& command = game.Command();
    game.StartSpectatorGame();
    game.Click(MenuRow(4));  // system menu: the timer stops
    ASSERT_EQ(command.GetMenuState(), MenuState::System);
    EXPECT_FALSE(hl::TimerPeriod(1).has_value());
    game.Click(MenuRow(2));  // settings
    ASSERT_EQ(command.GetMenuState(), MenuState::Settings);
    game.Click({420, 58});  // fast
    EXPECT_EQ(command.GetSpeed(), 2);
    // The first right click leaves the timer stopped. Only the second, which reaches the main
    // menu, starts it again, now with the period of the fast speed.
    game.RightClick(kNowhere);
    EXPECT_FALSE(hl::TimerPeriod(1).has_value());
    game.RightClick(kNowhere);
    ASSERT_EQ(command.GetMenuState(), MenuState::Main);
    EXPECT_EQ(hl::TimerPeriod(1), std::optional<uint32_t>(50));

    // Taken after the menus, so the clock counts ticks alone: 60 * 50 = 3000 up to the field
    // phase, and 160 * 50 = 8000 with its 100 ticks added.
    const int64_t start = hl::Now();
    ASSERT_GE(game.TickUntil([&] { return app.GetMode() == GameMode::Field; }, 200), 0);
    EXPECT_EQ(hl::Now() - start, 60 * 50);
    EXPECT_EQ(hl::TimerPeriod(1), std::optional<uint32_t>(50));
    ASSERT_TRUE(game.RunMonth());
    EXPECT_EQ(hl::Now() - start, 160 * 50);
    EXPECT_EQ(hl::TimerPeriod(1), std::optional<uint32_t>(50));
    EXPECT_EQ(command.GetSpeed(), 2);
    EXPECT_TRUE(SlotFilesExist(1));
}

TEST(OneMonth, TheSameSeedGivesTheSameAutosave) {
    // Lives outside the block below, so the bytes outlast the first session, which is destroyed
    // before the second one starts.
    std::string first;
    {
        GameSession game(kSeed + 7);
        game.StartSpectatorGame();
        ASSERT_TRUE(game.RunMonth());
        first = SlotBytes(1);
    }
    GameSession game(kSeed + 7);
    game.StartSpectatorGame();
    ASSERT_TRUE(game.RunMonth());
    // Without this check two empty results would count as equal.
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(SlotBytes(1) == first) << "two runs with one seed saved different slots";
}

}  // namespace
}  // namespace game_test
