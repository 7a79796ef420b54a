/*
 * Plays the ending through its timer in a headless application and checks states, counters and
 * pixels tick by tick. The fixture switches the application to the ending and sets a 300 ms timer,
 * so advancing the clock by 300 ms is one tick. Eight pictures follow each other, the odd ones
 * with sprites and a fade, and after the last one a click leads back to the title. The picture
 * tests load the same images themselves and compare them with the window, while golden images
 * cover two chosen moments. A separate test checks the window and timer calls made at creation.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "platform/GameTimer.h"
#include "platform/Headless.h"
#include "tests/support/AppHarness.h"
#include "tests/support/GoldenCheck.h"
#include "tests/support/PictureCheck.h"
#include "tests/support/TempGameDir.h"

namespace {

namespace hl = plat::headless;

class EndingTest : public ::testing::Test {
protected:
    // The mode is switched before the timer is set, and the period of 300 must agree with the step
    // in Ticks, or tick counts no longer match.
    void SetUp() override {
        harness = std::make_unique<AppHarness>(1700000000);
        app = &harness->App();
        hwnd = harness->Hwnd();
        ASSERT_NE(hwnd, nullptr);
        app->SetMode(GameMode::Ending);
        plat::SetTimer(hwnd, plat::kGameTimerId, 300);
    }

    void Ticks(int n) { hl::Advance(300u * static_cast<uint32_t>(n)); }
    EndingScene& Ending() { return app->GetEndingScene(); }

    std::vector<uint32_t> Frame() const {
        std::vector<uint32_t> out;
        const uint32_t* pixels = hl::Pixels();
        for (int y = 0; y < 480; ++y) {
            // Rows are copied one by one because the stride may be wider than the 640 visible
            // pixels.
            const uint32_t* row = pixels + static_cast<ptrdiff_t>(y) * hl::PixelStride();
            out.insert(out.end(), row, row + 640);
        }
        return out;
    }

    // Declared before the harness, so the directory exists before the application starts and is
    // removed only after it has gone.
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
        // Stops one tick short of the end to show that the state still holds, then takes the last
        // tick alone. For picture 2 that is 70 - 1 - 38 = 31 ticks, up to tick 69.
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
    // The fade begins after tick 30 of the picture: at numA 35 the counter is 35 - 30 = 5.
    EXPECT_EQ(Ending().GetFadeCounter(), 5);
}

TEST_F(EndingTest, FadedPicturesAreDarker) {
    Ticks(1);
    const std::vector<uint32_t> bright = Frame();
    Ticks(34);  // fade counter 5: 150 darker
    const std::vector<uint32_t> dark = Frame();
    uint64_t sumBright = 0, sumDark = 0;
    // The king shows a different cell at the two moments, so single pixels cannot be compared; the
    // sums over the whole window can.
    for (size_t i = 0; i < bright.size(); ++i) {
        sumBright += (bright[i] & 0xFF) + (bright[i] >> 8 & 0xFF) + (bright[i] >> 16 & 0xFF);
        sumDark += (dark[i] & 0xFF) + (dark[i] >> 8 & 0xFF) + (dark[i] >> 16 & 0xFF);
    }
    EXPECT_GT(sumBright, 0u);
    EXPECT_LT(sumDark, sumBright);
}

TEST_F(EndingTest, OnlyAClickAfterTheLastPictureReturnsToTheTitle) {
    Ticks(339);
    ASSERT_EQ(Ending().GetState(), 8);
    // Picture 8 starts at tick 249 with the counter at -30, and 90 ticks later it stands at 60. A
    // click is still ignored at this point.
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
    Ticks(1);
    golden::ExpectGolden("scenes/ending", "picture1_first_tick");
    // One tick has already passed, hence the - 1: picture 5 starts at tick 140, and numA 21 is
    // tick 161.
    Ticks(140 + 21 - 1);  // picture 5 at numA 21: the middle cell mirrored
    ASSERT_EQ(Ending().GetState(), 5);
    ASSERT_EQ(Ending().GetNumA(), 21);
    golden::ExpectGolden("scenes/ending", "picture5_mirrored");
}

namespace pc = picture_check;

// A sprite of a picture: a column sheet of `cells` cells at canvas (x, y).
struct Sprite {
    const char* sheet;
    int cells, x, y;
};

// The window box of the two debug texts of picture 1 (from (220, 15), two lines).
constexpr pc::Box kDebugText{220, 15, 420, 50};

class EndingPictureTest : public EndingTest {
protected:
    const Bitmap* Picture(const char* name) {
        store.Load(name);
        const Bitmap* picture = store.Get(name);
        EXPECT_NE(picture, nullptr) << name;
        return picture;
    }
    pc::Cell CellOf(const Sprite& s, int fromTop, bool mirrored = false) {
        // Sheet rows count from the bottom, the tests from the top: in a sheet of 5 cells, fromTop
        // 0 is row 4 and fromTop 4 is row 0.
        return pc::Cell{Picture(s.sheet), 1, s.cells, 0, s.cells - 1 - fromTop, s.x, s.y, mirrored};
    }
    // Runs the sequence on to the given tick of the ending.
    void RunTo(int tick) {
        // The target must not lie before now, because a negative count would turn into a huge
        // unsigned time. A test that uses RunTo should not call Ticks itself, or now falls behind.
        Ticks(tick - now);
        now = tick;
    }

    ImageStore store;
    int now = 0;
};

TEST_F(EndingPictureTest, EachPictureShowsItsBackgroundSpritesAndBrightness) {
    const Sprite king{"エンディング１１", 5, 262, 216};
    const Sprite scene3{"エンディング３１", 3, 268, 196};
    const Sprite tree{"エンディング５１", 1, 214, 40};
    const Sprite sun{"エンディング５２", 1, 446, 260};
    const Sprite birds{"エンディング５３", 3, 296, 290};
    const Sprite s71{"エンディング７１", 1, 272, 120};
    const Sprite s72{"エンディング７２", 1, 446, 280};
    const Sprite s73{"エンディング７３", 1, 114, 260};
    struct Case {
        int tick, state, numA;
        const char* background;
        int offset;
        // Sprites in drawing order with the cell shown (from the top).
        std::vector<std::pair<Sprite, int>> sprites;
    };
    // Offset is the brightness added to each pixel. Pictures 3, 5 and 7 start at -30, picture 1 at
    // 0, and each fade step takes off another 30: picture 7 at numA 35 has -30 - 5 x 30 = -180.
    // All cases share one run, so their ticks must ascend.
    const std::vector<Case> cases = {
        {1, 1, 1, "エンディング１０", 0, {{king, 0}}},
        {20, 1, 20, "エンディング１０", 0, {{king, 4}}},
        {35, 1, 35, "エンディング１０", -150, {{king, 2}}},
        {38, 1, 38, "エンディング１０", -240, {{king, 2}}},
        {40, 2, 0, "エンディング２０", 0, {}},
        {70, 3, 0, "エンディング３０", -30, {{scene3, 0}}},
        {80, 3, 10, "エンディング３０", -30, {{scene3, 1}}},
        {101, 3, 31, "エンディング３０", -60, {{scene3, 1}}},
        {139, 4, 0, "エンディング４０", 0, {}},
        {160, 5, 20, "エンディング５０", -30, {{tree, 0}, {sun, 0}, {birds, 2}}},
        {200, 6, 0, "エンディング６０", 0, {}},
        {211, 7, 1, "エンディング７０", -30, {{s71, 0}, {s72, 0}, {s73, 0}}},
        {245, 7, 35, "エンディング７０", -180, {{s71, 0}, {s72, 0}, {s73, 0}}},
        {249, 8, 0, "エンディング８０", 0, {}},
        {339, 8, 0, "エンディング８０", 0, {}},
        // A paint in the finished state draws nothing: picture 8 stays.
        {345, EndingState::Finished, 0, "エンディング８０", 0, {}},
    };
    for (const Case& c : cases) {
        RunTo(c.tick);
        SCOPED_TRACE(testing::Message() << "tick " << c.tick);
        ASSERT_EQ(Ending().GetState(), c.state);
        // The finished state is made to paint once, which shows that picture 8 stays because
        // nothing is drawn and not because no paint came.
        if (c.state == EndingState::Finished) app->Redraw(hwnd, 0, 0, 840, 480);
        // numA is compared for the odd pictures only; the 0 in the other cases is a filler.
        if (c.state <= 7 && c.state % 2 == 1) {
            ASSERT_EQ(Ending().GetNumA(), c.numA);
        }
        std::vector<pc::Cell> cells;
        for (const auto& [sprite, fromTop] : c.sprites) cells.push_back(CellOf(sprite, fromTop));
        // Each sprite where no later one covers it; the background where none does.
        const pc::Box text = c.state == 1 ? kDebugText : pc::Box{};
        for (size_t i = 0; i < cells.size(); ++i) {
            // Sprites are listed in drawing order, so only the ones after this one can hide parts
            // of it.
            const std::vector<pc::Cell> later(cells.begin() + static_cast<long>(i) + 1,
                                              cells.end());
            const pc::Result r = pc::CompareCell(cells[i], c.offset, later, {text});
            // A sprite that is wholly covered would give no mismatches either, so a minimum of
            // compared pixels is required.
            EXPECT_GT(r.checked, 100) << c.sprites[i].first.sheet;
            EXPECT_EQ(r.mismatches, 0) << c.sprites[i].first.sheet;
        }
        const pc::Result r = pc::CompareBackground(*Picture(c.background), c.offset, cells, {text});
        // The window has 640 x 480 = 307200 pixels; close to half of them must remain visible as
        // background for the check to count.
        EXPECT_GT(r.checked, 150000);
        EXPECT_EQ(r.mismatches, 0) << c.background;
    }
}

TEST_F(EndingPictureTest, TheFifthPictureAnimatesItsBirdsByTheFrameTable) {
    const Sprite birds{"エンディング５３", 3, 296, 290};
    struct Case {
        int numA, fromTop;
        bool mirrored;
        int offset;
    };
    // Entries 78 + numA; 114 to 116 lie past the table and give the top cell.
    const Case cases[] = {
        {0, 0, false, -30},   {19, 1, false, -30},  {20, 2, false, -30},  {21, 1, true, -30},
        {22, 2, true, -30},   {23, 1, false, -30},  {24, 2, false, -30},  {25, 0, false, -30},
        {36, 0, false, -210}, {37, 0, false, -240}, {38, 0, false, -270},
    };
    for (const Case& c : cases) {
        // Picture 5 begins at tick 140 with numA 0, so numA is simply added.
        RunTo(140 + c.numA);
        SCOPED_TRACE(testing::Message() << "numA " << c.numA);
        ASSERT_EQ(Ending().GetState(), 5);
        ASSERT_EQ(Ending().GetNumA(), c.numA);
        // The birds are the last sprite drawn, so no covering cells need to be passed.
        const pc::Result shown = pc::CompareCell(CellOf(birds, c.fromTop, c.mirrored), c.offset);
        EXPECT_GT(shown.checked, 0);
        EXPECT_EQ(shown.mismatches, 0);
        // At -270 even a channel of 255 falls below zero, while -240 still leaves up to 15 to tell
        // the cells apart.
        if (c.offset < -240) continue;  // all black: every cell looks alike
        // Every other cell must differ from the window; otherwise a match with the expected one
        // would prove nothing about which cell is shown.
        for (int fromTop = 0; fromTop < 3; ++fromTop) {
            for (bool mirrored : {false, true}) {
                if (fromTop == c.fromTop && mirrored == c.mirrored) continue;
                if (fromTop == 0 && mirrored) continue;  // never drawn
                EXPECT_GT(pc::CompareCell(CellOf(birds, fromTop, mirrored), c.offset).mismatches, 0)
                    << "cell " << fromTop << (mirrored ? " mirrored" : "");
            }
        }
    }
}

// The ending's own set-up sizes the window and sets the timer; the
// application's set-up, which runs after every scene's, overrides both.
TEST(EndingSetUp, ItsWindowAndTimerAreOverriddenAtCreation) {
    TempGameDir dir;
    AppHarness harness(1700000000);
    std::vector<std::string> calls;
    for (const plat::headless::Event& e : plat::headless::Log()) {
        if (e.what.rfind("MoveWindow", 0) == 0 || e.what.rfind("SetTimer", 0) == 0) {
            calls.push_back(e.what);
        }
    }
    // The first two calls are the ending's and the last two the application's. Only the tail is
    // compared, since other set-up calls may come before it.
    const std::vector<std::string> tail = {"MoveWindow 150 150 646 512", "SetTimer 1 200",
                                           "SetTimer 1 100", "MoveWindow 150 150 646 508"};
    // This has to be an ASSERT: with fewer than four calls, end() - 4 would point before the start
    // of the vector.
    ASSERT_GE(calls.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(calls.end() - 4, calls.end()), tail);
    EXPECT_EQ(harness.App().GetEndingScene().GetState(), 1);
    EXPECT_EQ(plat::headless::TimerPeriod(1).value_or(0), 100u);
    // The height of 508 from the last call gives a client area of 480, so the frame takes 28; the
    // ending's 512 would have given 484.
    EXPECT_EQ(plat::headless::ClientHeight(), 480);
}

}  // namespace
