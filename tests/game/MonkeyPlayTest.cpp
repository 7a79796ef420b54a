// A game played by a fixed stream of pseudo-random mouse input: clicks on the
// menu rows, buttons, pagers, list rows, slot rows and the mini-map, right
// clicks and pointer moves, mixed with timer ticks, for some months. Whatever
// the input, the game keeps running and the world keeps its rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/game/GameSession.h"

namespace game_test {
namespace {

constexpr int kMonths = kSanitizedBuild ? 2 : 8;
constexpr int kStepLimit = 60000;

// Points worth clicking on the command and title screens.
std::vector<Point> HotSpots() {
    std::vector<Point> spots;
    spots.reserve(8 + 15);
    for (int k = 0; k < 8; ++k) spots.push_back(MenuRow(k));
    for (int i = 0; i < 15; ++i) spots.push_back({170, 38 + 20 * i});
    for (const Point& p : kSlotRow) spots.push_back(p);
    const Point buttons[] = {{658, 410}, {822, 410},   {586, 362},    {622, 362}, {458, 362},
                             {494, 362}, {576, 362},   {180, 58},     {300, 58},  {420, 58},
                             {180, 138}, {420, 138},   kTitleNewGame, kTitleLoad, kTitleNext,
                             {386, 362}, kTitleDecide, kTitleWatch};
    spots.insert(spots.end(), std::begin(buttons), std::end(buttons));
    return spots;
}

struct Case {
    const char* name;
    int country;  // list position of the player's country; -1 watches
    uint32_t seed;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class MonkeyPlay : public ::testing::TestWithParam<Case> {};

TEST_P(MonkeyPlay, TheGameRunsOnAndKeepsItsRules) {
    const Case& c = GetParam();
    GameSession game(1400000000 + c.seed);
    GameApp& app = game.App();
    StrategyScene& command = game.Command();
    Stream input(c.seed);
    const std::vector<Point> spots = HotSpots();

    game.Click(kTitleNewGame);
    if (c.country < 0) {
        game.Click(kTitleWatch);
    } else {
        for (int i = 0; i < c.country; ++i) game.Click(kTitleNext);
        game.Click(kTitleDecide);
    }
    ASSERT_EQ(app.GetMode(), GameMode::Command);

    bool endTurn = false;  // the next end-of-phase question is answered Yes
    hl::SetBoxHandler([&](const hl::BoxInfo& box) {
        if (box.type != plat::kMbYesNo) return plat::kIdOk;
        const bool yes = endTurn || input.Below(10) == 0;
        endTurn = false;
        return yes ? plat::kIdYes : plat::kIdNo;
    });
    int months = 0, stalled = 0;
    int32_t turns = command.GetTurnCount();
    for (int step = 0; step < kStepLimit && months < kMonths; ++step) {
        if (app.GetMode() == GameMode::Title || app.GetMode() == GameMode::Ending) break;
        if (app.GetMode() == GameMode::Field && input.Below(2) == 0) {
            // The field view: the pointer over the map and the units, clicks
            // on the mini-map and elsewhere.
            const Point p{input.Below(840), input.Below(480)};
            if (input.Below(3) == 0) {
                hl::LeftClick(p.x, p.y);
            } else {
                hl::MouseMove(p.x, p.y);
            }
            hl::RunUntilIdle();
        }
        if (input.Below(4) == 0 || app.GetMode() != GameMode::Command) {
            if (game.Tick()) {
                stalled = 0;
            } else if (++stalled > 40) {
                // Back to the main menu, and end the player's turn if it is one.
                for (int i = 0; i < 4; ++i) game.RightClick(kNowhere);
                endTurn = true;
                if (command.IsPlayerTurn() == 1) game.Click(MenuRow(5));
                endTurn = false;
                stalled = 0;
            }
        } else {
            // A visit: from the main menu into a menu, one of its rows, and a few
            // clicks, moves and right clicks on whatever screen that opened.
            for (int i = 0; i < 4 && command.GetMenuState() != MenuState::Main; ++i) {
                game.RightClick(kNowhere);
            }
            game.Click(MenuRow(input.Below(6)));
            game.Click(MenuRow(input.Below(8)));
            const int clicks = 1 + input.Below(8);
            for (int i = 0; i < clicks; ++i) {
                const Point p =
                    input.Below(3) == 0
                        ? Point{input.Below(840), input.Below(480)}
                        : spots[static_cast<size_t>(input.Below(static_cast<int>(spots.size())))];
                const int kind = input.Below(10);
                if (kind < 6) {
                    hl::LeftClick(p.x, p.y);
                } else if (kind < 7) {
                    hl::RightClick(p.x, p.y);
                } else {
                    hl::MouseMove(p.x, p.y);
                }
                hl::RunUntilIdle();
            }
        }
        if (command.GetTurnCount() != turns) {
            turns = command.GetTurnCount();
            ++months;
            ASSERT_TRUE(WorldHolds(app, "month " + std::to_string(months)));
        }
    }
    EXPECT_EQ(months, kMonths) << "the game stopped moving on";

    EXPECT_EQ(hl::OpenBoxes(), 0);
    EXPECT_TRUE(WorldHolds(app, "at the end"));
}

INSTANTIATE_TEST_SUITE_P(Players, MonkeyPlay,
                         ::testing::Values(Case{"Watching", -1, 11}, Case{"FirstCountry", 0, 23},
                                           Case{"ThirdCountry", 2, 37},
                                           Case{"SixthCountry", 5, 41}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game_test
