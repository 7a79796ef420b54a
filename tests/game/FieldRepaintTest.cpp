// The field phase repaints only what changed (the view every tick, the side panel
// when it changed), and the frames stay those of a full repaint: a spectator month
// with the pointer moving over the view is played twice from one seed, once as the
// game paints it and once with the whole client repainted after every field tick.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "scenes/field/FieldScene.h"
#include "tests/game/GameSession.h"
#include "tests/support/GoldenFrame.h"

namespace game_test {
namespace {

constexpr int64_t kSeed = 424242;
constexpr int kMonths = 2;

uint64_t ClientHash() {
    uint64_t h = 1469598103934665603ull;
    for (const uint32_t p : golden::ClientPixels()) h = (h ^ p) * 1099511628211ull;
    return h;
}

struct Played {
    std::vector<uint64_t> frames;  // after every field tick
    int viewOnlyPaints = 0;        // field paints that left the panel as it was
};

Played Play(bool repaintWhole) {
    Played run;
    GameSession game(kSeed);
    GameApp& app = game.App();
    game.StartSpectatorGame();
    // Pointer moves over the view, onto units now and then, and over the panel.
    constexpr Point kPointer[] = {{320, 240}, {300, 300}, {200, 150}, {700, 300}, {400, 400}};
    int tick = 0;
    for (int month = 0; month < kMonths; ++month) {
        const int32_t turns = game.Command().GetTurnCount();
        for (int n = 0; n < 2000 && game.Command().GetTurnCount() == turns; ++n) {
            const bool field = app.GetMode() == GameMode::Field;
            if (field && tick % 4 == 1) {
                const Point p = kPointer[(tick / 4) % std::size(kPointer)];
                hl::MouseMove(p.x, p.y);
                hl::RunUntilIdle();
            }
            hl::ClearLog();
            if (!game.Tick()) break;
            if (app.GetMode() != GameMode::Field || !field) continue;
            ++tick;
            for (const std::string& line : AppHarness::LogLines("Paint ")) {
                if (line == "Paint 0 0 640 480") ++run.viewOnlyPaints;
            }
            if (repaintWhole) {
                app.GetFieldScene().SetRedrawMode(FieldRedrawMode::All);
                plat::InvalidateRect(game.Hwnd(), nullptr, false);
                plat::UpdateWindow(game.Hwnd());
            }
            run.frames.push_back(ClientHash());
        }
        EXPECT_NE(game.Command().GetTurnCount(), turns) << "month " << month << " never closed";
    }
    return run;
}

TEST(FieldRepaint, FramesAfterEachTickEqualAWholeRepaint) {
    const Played incremental = Play(false);
    const Played whole = Play(true);
    ASSERT_EQ(incremental.frames.size(), whole.frames.size());
    ASSERT_GT(incremental.frames.size(), 100u);
    for (size_t i = 0; i < incremental.frames.size(); ++i) {
        ASSERT_EQ(incremental.frames[i], whole.frames[i]) << "field tick " << i;
    }
    // Most ticks leave the panel alone.
    EXPECT_GT(incremental.viewOnlyPaints, static_cast<int>(incremental.frames.size()) / 2);
}

}  // namespace
}  // namespace game_test
