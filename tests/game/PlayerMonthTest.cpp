// The player's month: a country chosen on the title screen, its turn reached
// with the timer stopped, the phase ended through the main menu, the field
// phase, the end of the month and the autosave.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "tests/game/GameSession.h"

namespace game_test {
namespace {

constexpr int64_t kSeed = 1600000000;
const std::string kEndPhaseQuestion = "思考フェーズを終了しますか？";
constexpr Point kEndPhaseRow = MenuRow(5);

class PlayerMonth : public ::testing::Test {
protected:
    PlayerMonth() : game(kSeed) {
        hl::SetBoxHandler([this](const hl::BoxInfo& box) {
            asked.push_back(box.text);
            return answer;
        });
    }

    // Title → new game → next → decide: the second country is the player's.
    Country& StartAsSecondCountry() {
        game.Click(kTitleNewGame);
        game.Click(kTitleNext);
        game.Click(kTitleDecide);
        EXPECT_EQ(game.App().GetMode(), GameMode::Command);
        return *game.App().GetCountries().At(1);
    }

    // Ticks until the player's turn has begun (the tick stops the timer).
    bool ReachPlayerTurn() {
        for (int i = 0; i < 200; ++i) {
            if (game.Command().IsPlayerTurn() == 1) return true;
            if (!game.Tick()) break;
        }
        return game.Command().IsPlayerTurn() == 1;
    }

    GameSession game;
    std::vector<std::string> asked;
    int32_t answer = plat::kIdYes;
};

TEST_F(PlayerMonth, TheTurnIsEndedThroughTheMenuAndTheMonthIsSaved) {
    GameApp& app = game.App();
    StrategyScene& command = game.Command();
    Country& player = StartAsSecondCountry();
    ASSERT_EQ(player.GetController(), 0);
    EXPECT_EQ(app.GetCountries().CountByController(0), 1);
    const int32_t playerId = player.GetId();

    // The computer countries before the player take their turns, ten ticks
    // apart from the first tick on; the player's turn stops the timer.
    const int64_t start = hl::Now();
    ASSERT_TRUE(ReachPlayerTurn());
    EXPECT_FALSE(hl::TimerPeriod(1).has_value());
    EXPECT_EQ(command.GetActingCountryId(), playerId);
    EXPECT_EQ(command.GetMenuState(), MenuState::Main);
    const int32_t turnIndex = command.GetTurnIndex();
    EXPECT_EQ(hl::Now() - start, (1 + 10 * turnIndex) * 100);
    EXPECT_EQ(player.GetTurnsTaken(), 0);
    hl::Advance(5000);  // nothing happens while the player thinks
    EXPECT_EQ(command.GetTurnIndex(), turnIndex);
    EXPECT_EQ(app.GetMode(), GameMode::Command);

    // The end-of-phase row asks; No keeps the turn.
    answer = plat::kIdNo;
    game.Click(kEndPhaseRow);
    ASSERT_EQ(asked, std::vector<std::string>{kEndPhaseQuestion});
    EXPECT_EQ(command.IsPlayerTurn(), 1);
    EXPECT_EQ(command.GetMenuState(), MenuState::Main);
    EXPECT_FALSE(hl::TimerPeriod(1).has_value());

    // Yes pays the wage bill and hands the turn on.
    answer = plat::kIdYes;
    const int32_t funds = player.GetFunds();
    const int32_t upkeep = app.GetCharacters().GetTotalSalary(playerId);
    ASSERT_GE(funds, upkeep);
    game.Click(kEndPhaseRow);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], kEndPhaseQuestion);
    EXPECT_EQ(command.IsPlayerTurn(), 0);
    EXPECT_EQ(player.GetFunds(), funds - upkeep);
    EXPECT_EQ(command.GetTurnIndex(), turnIndex + 1);
    EXPECT_EQ(player.GetTurnsTaken(), 1);
    EXPECT_EQ(hl::TimerPeriod(1), std::optional<uint32_t>(100));

    // A second confirmation before the next turn starts is refused.
    game.Click(kEndPhaseRow);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(player.GetFunds(), funds - upkeep);
    EXPECT_EQ(command.GetTurnIndex(), turnIndex + 1);
    EXPECT_EQ(player.GetTurnsTaken(), 1);

    // The other countries, ten ticks apart, then nine ticks to the field phase.
    const int after = app.GetCountries().GetCount() - (turnIndex + 1);
    EXPECT_EQ(game.TickUntil([&] { return app.GetMode() == GameMode::Field; }, 200),
              after > 0 ? 10 * after + 9 : 9);
    for (int i = 0; i < app.GetCountries().GetCount(); ++i) {
        EXPECT_EQ(app.GetCountries().At(i)->GetTurnsTaken(), 1) << "country at " << i;
    }
    EXPECT_FALSE(SlotFilesExist(1));
    ASSERT_GE(game.TickUntil([&] { return app.GetMode() == GameMode::Command; }, 100), 100);
    EXPECT_EQ(command.GetTurnCount(), 2);
    EXPECT_EQ(command.GetMonth(), 2);
    EXPECT_EQ(command.GetMenuState(), MenuState::Main);
    EXPECT_EQ(command.GetOwnCityCount(), app.GetCities().CountOfCountry(playerId));
    EXPECT_TRUE(WorldHolds(app, "after the player's month"));

    // The autosave holds the player's game.
    ASSERT_TRUE(SlotFilesExist(1));
    const std::string saved = SlotBytes(1);
    ASSERT_TRUE(command.LoadSlot(app.GetCharacters(), app.GetCountries(), app.GetCities(), 1));
    EXPECT_EQ(app.GetCountries().CountByController(0), 1);
    ASSERT_NE(app.GetCountries().FindByController(0), nullptr);
    EXPECT_EQ(app.GetCountries().FindByController(0)->GetId(), playerId);
    EXPECT_EQ(command.GetTurnCount(), 2);
    EXPECT_TRUE(asked.size() == 2u) << "no error box on the autosave or its load";

    // The next month reaches the player's turn again.
    ASSERT_TRUE(ReachPlayerTurn());
    EXPECT_EQ(command.GetActingCountryId(), playerId);
}

TEST_F(PlayerMonth, FundsShortOfTheWageBillKeepThePhaseOpen) {
    Country& player = StartAsSecondCountry();
    ASSERT_TRUE(ReachPlayerTurn());
    ASSERT_GT(game.App().GetCharacters().GetTotalSalary(player.GetId()), 0);
    player.SetFunds(0);
    game.Click(kEndPhaseRow);
    ASSERT_EQ(asked, std::vector<std::string>{"雇用費を払えません！！"});
    EXPECT_EQ(game.Command().IsPlayerTurn(), 1);
    EXPECT_EQ(player.GetFunds(), 0);
    EXPECT_FALSE(hl::TimerPeriod(1).has_value());
}

// A game saved from the system menu in the middle of the player's turn, loaded
// from the title screen of another run: the turn goes on with the timer
// stopped until the player ends it.
TEST(PlayerResume, ASaveInThePlayersTurnResumesInItFromTheTitle) {
    std::string files[4];
    int32_t playerId = 0, turnIndex = 0, funds = 0;
    {
        GameSession game(kSeed);
        game.Click(kTitleNewGame);
        game.Click(kTitleNext);
        game.Click(kTitleDecide);
        const Country& player = *game.App().GetCountries().At(1);
        playerId = player.GetId();
        ASSERT_GE(game.TickUntil([&] { return game.Command().IsPlayerTurn() == 1; }, 200), 0);
        turnIndex = game.Command().GetTurnIndex();
        funds = player.GetFunds();
        game.Click(MenuRow(4));
        ASSERT_EQ(game.Command().GetMenuState(), MenuState::System);
        game.Click(MenuRow(1));
        ASSERT_EQ(game.Command().GetMenuState(), MenuState::SaveList);
        game.Click(kSlotRow[2]);
        ASSERT_TRUE(SlotFilesExist(3));
        for (int i = 0; i < 4; ++i) files[i] = ReadBytes(SlotFile(3, kSlotKinds[i]));
    }

    GameSession other(kSeed + 1);
    GameApp& app = other.App();
    StrategyScene& command = other.Command();
    for (int i = 0; i < 4; ++i) {
        std::ofstream(SlotFile(3, kSlotKinds[i]), std::ios::binary) << files[i];
    }
    other.Click(kTitleLoad);
    other.Click(kSlotRow[2]);
    ASSERT_EQ(app.GetMode(), GameMode::Command);
    EXPECT_EQ(command.GetMenuState(), MenuState::System);
    EXPECT_EQ(command.IsPlayerTurn(), 1);
    EXPECT_EQ(command.GetActingCountryId(), playerId);
    EXPECT_EQ(command.GetTurnIndex(), turnIndex);
    ASSERT_NE(app.GetCountries().FindByController(0), nullptr);
    EXPECT_EQ(app.GetCountries().FindByController(0)->GetId(), playerId);
    EXPECT_EQ(app.GetCountries().FindByController(0)->GetFunds(), funds);

    // Back on the main menu the timer stays stopped: it is still the player's turn.
    other.RightClick(kNowhere);
    EXPECT_EQ(command.GetMenuState(), MenuState::Main);
    EXPECT_FALSE(hl::TimerPeriod(1).has_value());
    hl::Advance(3000);
    EXPECT_EQ(command.GetTurnIndex(), turnIndex);

    other.Click(kEndPhaseRow);
    EXPECT_EQ(command.IsPlayerTurn(), 0);
    EXPECT_EQ(command.GetTurnIndex(), turnIndex + 1);
    EXPECT_EQ(hl::TimerPeriod(1), std::optional<uint32_t>(100));
    ASSERT_TRUE(other.RunMonth());
    EXPECT_EQ(command.GetTurnCount(), 2);
    EXPECT_TRUE(WorldHolds(app, "after the resumed month"));
}

// The player's country falls: in the first field tick a computer country's
// character takes its only city with all its characters standing in it. The
// game goes on as a spectator game.
TEST_F(PlayerMonth, AfterThePlayersCountryFallsTheOthersPlayOn) {
    GameApp& app = game.App();
    StrategyScene& command = game.Command();
    Country& player = StartAsSecondCountry();
    const int32_t playerId = player.GetId();
    ASSERT_TRUE(ReachPlayerTurn());
    game.Click(kEndPhaseRow);
    ASSERT_GE(game.TickUntil([&] { return app.GetMode() == GameMode::Field; }, 200), 0);

    CharacterList& characters = app.GetCharacters();
    ASSERT_EQ(app.GetCities().CountOfCountry(playerId), 1);
    const MapPoint place = app.GetCities().NthOfCountry(playerId, 0)->GetMapPosition();
    for (int n = 0; n < characters.CountOfCountry(playerId); ++n) {
        Character& c = *characters.NthOfCountry(playerId, n);
        c.SetPosition(place.x, place.y);
        c.SetHome(place.x, place.y);
        c.SetThinking();
        c.SetIdle();
    }
    const int32_t takerId = app.GetCountries().At(0)->GetId();
    Character& taker = *characters.FindByRankAndCountry(Rank::King, takerId);
    taker.SetPosition(place.x, place.y);
    taker.SetDestination(place.x, place.y);
    taker.SetSortie();
    taker.SetMoving();
    ASSERT_TRUE(game.Tick());
    ASSERT_EQ(app.GetCountries().FindById(playerId), nullptr);
    EXPECT_EQ(app.GetCountries().CountByController(0), 0);
    EXPECT_EQ(characters.CountOfCountry(playerId), 0);
    EXPECT_TRUE(WorldHolds(app, "the player's country fallen"));

    ASSERT_GE(game.TickUntil([&] { return app.GetMode() == GameMode::Command; }, 100), 0);
    for (int month = 0; month < 2; ++month) {
        ASSERT_TRUE(game.RunMonth());
        EXPECT_EQ(command.IsPlayerTurn(), 0);
        EXPECT_TRUE(WorldHolds(app, "spectating, month " + std::to_string(month + 1)));
    }
    // The information and system menus still open, with the timer stopped.
    game.Click(MenuRow(4));
    EXPECT_EQ(command.GetMenuState(), MenuState::System);
    EXPECT_FALSE(hl::TimerPeriod(1).has_value());
    game.RightClick(kNowhere);
    EXPECT_EQ(hl::TimerPeriod(1), std::optional<uint32_t>(100));
}

// The player's country loses every city during the field phase; in the next
// month its turn comes with no city to show, and every menu row and pager
// button of the main, policy and personnel menus is clicked.
TEST_F(PlayerMonth, APlayerWithoutACityCanStillUseTheMenusAndEndTheTurn) {
    GameApp& app = game.App();
    StrategyScene& command = game.Command();
    Country& player = StartAsSecondCountry();
    const int32_t playerId = player.GetId();
    const int32_t takerId = app.GetCountries().At(0)->GetId();
    ASSERT_TRUE(ReachPlayerTurn());
    game.Click(kEndPhaseRow);
    ASSERT_EQ(command.IsPlayerTurn(), 0);
    ASSERT_GE(game.TickUntil([&] { return app.GetMode() == GameMode::Field; }, 200), 0);

    // The cities fall to the first country while the field phase runs.
    CityList& cities = app.GetCities();
    for (int i = 0; i < cities.GetCount(); ++i) {
        if (cities.At(i)->GetOwner() == playerId) cities.At(i)->SetOwner(takerId);
    }
    app.GetCountries().FindById(takerId)->SetCityCount(cities.CountOfCountry(takerId));
    player.SetCityCount(0);
    ASSERT_GE(game.TickUntil([&] { return app.GetMode() == GameMode::Command; }, 100), 0);
    ASSERT_NE(app.GetCountries().FindById(playerId), nullptr) << "eliminated already";
    EXPECT_EQ(command.GetOwnCityCount(), 0);

    ASSERT_TRUE(ReachPlayerTurn());
    const Point pagerPrevious{658, 410}, pagerNext{822, 410};
    for (int menu : {0, 1}) {
        game.Click(MenuRow(menu));
        const int32_t opened = command.GetMenuState();
        EXPECT_EQ(opened, menu == 0 ? MenuState::Policy : MenuState::Personnel);
        for (int row = 0; row < 8; ++row) {
            game.Click(MenuRow(row));
            EXPECT_EQ(command.GetMenuState(), opened) << "menu " << menu << " row " << row;
            if (command.GetMenuState() != opened) game.RightClick(kNowhere);
        }
        game.Click(pagerPrevious);
        game.Click(pagerNext);
        game.RightClick(kNowhere);
        EXPECT_EQ(command.GetMenuState(), MenuState::Main);
    }
    game.Click(pagerPrevious);
    game.Click(pagerNext);
    EXPECT_EQ(command.GetOwnCityIndex(), 0);

    // The phase still ends, and the game runs on.
    const size_t asked = this->asked.size();
    game.Click(kEndPhaseRow);
    EXPECT_EQ(this->asked.size(), asked + 1);
    EXPECT_EQ(command.IsPlayerTurn(), 0);
    for (int month = 0; month < 3; ++month) {
        if (command.IsPlayerTurn() == 1) game.Click(kEndPhaseRow);
        ASSERT_TRUE(game.RunMonth() || command.IsPlayerTurn() == 1);
        EXPECT_TRUE(WorldHolds(app, "month " + std::to_string(month + 3)));
    }
}

}  // namespace
}  // namespace game_test
