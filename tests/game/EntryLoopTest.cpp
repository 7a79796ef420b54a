// The game through its own entry function and message loop: the clicks are
// given while the loop waits, the timer drives two months, the close box ends
// the loop.
#include <gtest/gtest.h>

#include "tests/game/GameSession.h"

namespace game_test {
namespace {

TEST(EntryLoop, TwoWatchedMonthsThenTheCloseBox) {
    TempGameDir dir;
    plat::HeadlessConfig config;
    config.fixedTime = 1450000000;
    plat::UseHeadlessBackend(config);
    GameApp& app = TheGameApp();
    int stage = 0;
    int64_t closedAt = -1;
    hl::SetIdleHandler([&] {
        switch (stage) {
        case 0:  // the title is up: new game, then 観戦
            hl::LeftClick(kTitleNewGame.x, kTitleNewGame.y);
            hl::LeftClick(kTitleWatch.x, kTitleWatch.y);
            stage = 1;
            return true;
        case 1:
            if (app.GetCommandScene().GetTurnCount() == 3) {
                EXPECT_EQ(app.GetMode(), GameMode::Command);
                EXPECT_TRUE(SlotFilesExist(1));
                hl::RequestClose();
                closedAt = hl::Now();
                stage = 2;
            }
            return hl::Now() < 600000;  // ten minutes of game time at most
        default: return false;
        }
    });
    const int code = GameMain();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(stage, 2);
    EXPECT_FALSE(hl::WindowExists());
    // Two months at 100 ms: 60 command ticks and 100 field ticks each.
    EXPECT_EQ(closedAt, 2 * 160 * 100);
    EXPECT_FALSE(hl::TimerPeriod(1).has_value());
    EXPECT_EQ(app.GetCommandScene().GetTurnCount(), 3);
    hl::SetIdleHandler({});
}

}  // namespace
}  // namespace game_test
