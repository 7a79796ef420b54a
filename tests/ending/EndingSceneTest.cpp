/*
 * Plays the ending on a simulated clock and checks it tick by tick: which picture is up, how far
 * it has faded, what is painted and when a click leads back to the title. The fixture starts the
 * app, switches it to the ending and sets timer 1 to 300 ms, which lets Ticks step the scene by
 * advancing the headless clock. The tests then read the scene's counters or the canvas, and tick
 * counts add up within a test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "app/GameApp.h"
#include "platform/Headless.h"
#include "tests/support/AppHarness.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/TempGameDir.h"

namespace {

namespace hl = plat::headless;

class EndingTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<AppHarness>(1700000000);
        app = &harness->App();
        hwnd = harness->Hwnd();
        ASSERT_NE(hwnd, nullptr);
        app->SetMode(GameMode::Ending);
        plat::SetTimer(hwnd, 1, 300);
    }

    void Ticks(int n) { hl::Advance(300u * static_cast<uint32_t>(n)); }
    EndingScene& Ending() { return app->GetEndingScene(); }

    // Takes 640 pixels from each of the 480 rows and steps by the stride, so whatever a row holds
    // beyond column 639 stays out of the comparisons.
    std::vector<uint32_t> Frame() const {
        std::vector<uint32_t> out;
        const uint32_t* pixels = hl::Pixels();
        for (int y = 0; y < 480; ++y) {
            out.insert(out.end(), pixels + y * hl::PixelStride(),
                       pixels + y * hl::PixelStride() + 640);
        }
        return out;
    }

    // Declared before harness and so destroyed after it: the app goes down while its folder object
    // still exists.
    TempGameDir dir;
    std::unique_ptr<AppHarness> harness;
    GameApp* app = nullptr;
    plat::WindowHandle hwnd = nullptr;
};

TEST_F(EndingTest, PicturesFollowEachOtherOnTheirTicks) {
    // Ticks after which each state has ended: 39 per odd picture, 31 for pictures
    // 2, 4 and 6, and 91 for picture 8 (its hold counter starts at -30).
    const int ends[] = {39, 70, 109, 140, 179, 210, 249, 340};
    int tick = 0;
    for (int state = 1; state <= 8; ++state) {
        // Stops one tick short of the end and then takes that tick alone, so both sides of the
        // change are checked. For state 2, tick is 39: 70 - 1 - 39 = 30 ticks lead to 69, and one
        // more to 70.
        Ticks(ends[state - 1] - 1 - tick);
        tick = ends[state - 1] - 1;
        EXPECT_EQ(Ending().GetState(), state) << "tick " << tick;
        Ticks(1);
        ++tick;
        EXPECT_EQ(Ending().GetState(), state == 8 ? EndingState::Finished : state + 1);
    }
}

TEST_F(EndingTest, TheFirstPictureFadesOverItsLastTicks) {
    Ticks(1);
    EXPECT_EQ(Ending().GetNumA(), 1);
    EXPECT_EQ(Ending().GetFadeCounter(), 0);
    Ticks(34);
    EXPECT_EQ(Ending().GetNumA(), 35);
    EXPECT_EQ(Ending().GetFadeCounter(), 5);
}

TEST_F(EndingTest, FadedPicturesAreDarker) {
    Ticks(1);
    const std::vector<uint32_t> bright = Frame();
    Ticks(34);  // fade counter 5: 150 darker
    const std::vector<uint32_t> dark = Frame();
    uint64_t sumBright = 0, sumDark = 0;
    for (size_t i = 0; i < bright.size(); ++i) {
        sumBright += (bright[i] & 0xFF) + (bright[i] >> 8 & 0xFF) + (bright[i] >> 16 & 0xFF);
        sumDark += (dark[i] & 0xFF) + (dark[i] >> 8 & 0xFF) + (dark[i] >> 16 & 0xFF);
    }
    EXPECT_GT(sumBright, 0u);
    EXPECT_LT(sumDark, sumBright);
}

TEST_F(EndingTest, OnlyAClickAfterTheLastPictureReturnsToTheTitle) {
    // Picture 8 begins after tick 249, so 90 of its ticks have run and the hold counter is -30 +
    // 90 = 60, one tick before the end.
    Ticks(339);
    ASSERT_EQ(Ending().GetState(), 8);
    EXPECT_EQ(Ending().GetHoldCounter(), 60);
    hl::LeftClick(100, 100);
    hl::RunUntilIdle();
    EXPECT_EQ(app->GetMode(), GameMode::Ending);

    Ticks(1);
    ASSERT_EQ(Ending().GetState(), EndingState::Finished);
    const std::vector<uint32_t> last = Frame();
    Ticks(5);  // state 13 paints nothing: picture 8 stays
    EXPECT_EQ(Frame(), last);

    hl::LeftClick(100, 100);
    hl::RunUntilIdle();
    EXPECT_EQ(app->GetMode(), GameMode::Title);
    EXPECT_EQ(hl::ClientWidth(), 640);
    EXPECT_EQ(hl::WindowX(), 150);
    EXPECT_EQ(hl::TimerPeriod(1).value_or(0), 100u);
    EXPECT_EQ(Ending().GetState(), 1);  // the new world reset the ending
}

TEST_F(EndingTest, GoldenFirstAndFifthPictures) {
    std::string message;
    Ticks(1);
    EXPECT_TRUE(golden::MatchesGolden("ending", "picture1_first_tick", message)) << message;
    // One tick has already run, so this brings the total to 140 + 21 = 161.
    Ticks(140 + 21 - 1);  // picture 5 at numA 21: the middle cell mirrored
    ASSERT_EQ(Ending().GetState(), 5);
    ASSERT_EQ(Ending().GetNumA(), 21);
    EXPECT_TRUE(golden::MatchesGolden("ending", "picture5_mirrored", message)) << message;
}

}  // namespace
