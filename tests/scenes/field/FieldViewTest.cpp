// The field view: minimap clicks move the view, the pointer drives the hover.
#include <gtest/gtest.h>

#include "FieldTestWorld.h"
#include "platform/MousePosition.h"

using fieldtest::World;

namespace {

// Packs window pixels the way a mouse message carries them, so the handlers take these points as
// they would take real input.
uint32_t Point(int x, int y) { return plat::MouseLParam(x, y); }

// x and y are window pixels from the top left. frameLeft counts from x 640, frameBottom counts
// upward from the window's lower edge, and viewX and viewY are map coordinates.
struct ClickCase {
    int x, y;
    int frameLeft, frameBottom, viewX, viewY;
};

class MinimapClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(MinimapClickTest, MovesTheFrameAndTheView) {
    const ClickCase& k = GetParam();
    World w;
    w.scene.OnLeftClick(nullptr, Point(k.x, k.y), w.characters, w.countries, w.cities);
    EXPECT_EQ(w.scene.GetFrameLeft(), k.frameLeft);
    EXPECT_EQ(w.scene.GetFrameBottom(), k.frameBottom);
    EXPECT_EQ(w.scene.GetViewX(), k.viewX);
    EXPECT_EQ(w.scene.GetViewY(), k.viewY);
    EXPECT_EQ(w.scene.GetRedrawMode(), FieldRedrawMode::MapScrolled);
    // The click's map position uses the view as already moved: (740, 100) gives 740 + 640 = 1380
    // and 100 - 720 = -620.
    EXPECT_EQ(w.scene.GetClickX(), k.x + k.viewX);
    EXPECT_EQ(w.scene.GetClickQ(), k.y - k.viewY);
}

// The frame is centred on the click, then held inside 4..132 by 284..428. For (740, 100) that is
// 740 - 640 - 32 = 68 and 480 - 100 - 24 = 356. The view is ten times the frame's offset from (4,
// 284), so 640 and 720. The first row meets the upper limits, where 1280 and 1440 become 1279 and
// 1439; the second meets the lower ones.
INSTANTIATE_TEST_SUITE_P(Corners, MinimapClickTest,
                         ::testing::Values(ClickCase{835, 4, 132, 428, 1279, 1439},
                                           ClickCase{644, 195, 4, 284, 0, 0},
                                           ClickCase{740, 100, 68, 356, 640, 720}));

TEST(MinimapClick, TheSamePointTwiceDoesNothingTheSecondTime) {
    World w;
    auto click = [&](int x, int y) {
        w.scene.OnLeftClick(nullptr, Point(x, y), w.characters, w.countries, w.cities);
    };
    click(740, 100);
    // A click that is acted on sets MapScrolled, so All surviving the repeat shows that the repeat
    // was ignored.
    w.scene.SetRedrawMode(FieldRedrawMode::All);
    click(300, 200);  // inside the main view: not stored as the last click
    click(740, 100);
    EXPECT_EQ(w.scene.GetRedrawMode(), FieldRedrawMode::All);
    EXPECT_EQ(w.scene.GetLastClickX(), 740);
    // Another minimap point replaces the last click, so the next (740, 100) is no longer a repeat
    // and moves the view back.
    click(835, 4);
    click(740, 100);
    EXPECT_EQ(w.scene.GetViewX(), 640);
    EXPECT_EQ(w.scene.GetViewY(), 720);
}

TEST(MinimapClick, OutsideTheMinimapOnlyStoresTheClick) {
    World w;
    w.scene.SetRedrawMode(FieldRedrawMode::All);
    w.scene.OnLeftClick(nullptr, Point(700, 300), w.characters, w.countries, w.cities);
    EXPECT_EQ(w.scene.GetLastClickX(), 700);
    EXPECT_EQ(w.scene.GetLastClickY(), 300);
    EXPECT_EQ(w.scene.GetViewX(), 0);
    EXPECT_EQ(w.scene.GetRedrawMode(), FieldRedrawMode::All);
    w.scene.OnLeftClick(nullptr, Point(100, 100), w.characters, w.countries, w.cities);
    EXPECT_EQ(w.scene.GetLastClickX(), 700);
    EXPECT_EQ(w.scene.GetClickX(), 100);
}

TEST(Pointer, HoverFollowsTheNarrowBoxInsideTheView) {
    World w;
    w.AddCharacter(100, 300, 1);  // narrow box x 112..136, map y 300..348
    auto move = [&](int x, int y) {
        w.scene.OnMouseMove(nullptr, Point(x, y), w.characters, w.countries, w.cities);
    };
    move(111, 150);  // map y 480 - 150 = 330
    EXPECT_EQ(w.scene.IsHover(), 0);
    move(112, 150);
    EXPECT_EQ(w.scene.IsHover(), 1);
    EXPECT_EQ(w.scene.GetRedrawMode(), FieldRedrawMode::Panel);
    EXPECT_EQ(w.scene.GetPointerX(), 112);
    EXPECT_EQ(w.scene.GetPointerQ(), 150);
    move(200, 150);
    EXPECT_EQ(w.scene.IsHover(), 0);
}

TEST(Pointer, FromOneUnitStraightOntoAnotherAsksForNoRepaint) {
    World w;
    w.AddCharacter(100, 300, 1);
    w.AddCharacter(140, 300, 2);  // narrow box x 152..176
    auto move = [&](int x, int y) {
        w.scene.OnMouseMove(nullptr, Point(x, y), w.characters, w.countries, w.cities);
    };
    move(130, 150);
    ASSERT_EQ(w.scene.IsHover(), 1);
    // Entering the first unit asked for Panel; All is put in its place so that a further request
    // would show.
    w.scene.SetRedrawMode(FieldRedrawMode::All);
    move(160, 150);
    EXPECT_EQ(w.scene.IsHover(), 1);
    EXPECT_EQ(w.scene.GetRedrawMode(), FieldRedrawMode::All);
    EXPECT_EQ(w.scene.GetPointerX(), 160);
}

TEST(Pointer, LeavingTheViewOverAUnitKeepsTheHover) {
    World w;
    w.AddCharacter(600, 300, 1);  // narrow box x 612..636, map y 300..348
    auto move = [&](int x, int y) {
        w.scene.OnMouseMove(nullptr, Point(x, y), w.characters, w.countries, w.cities);
    };
    move(620, 150);
    ASSERT_EQ(w.scene.IsHover(), 1);
    w.AddCharacter(630, 300, 2);  // now a unit is also under x 650
    // x 650 is past the main view, and the hover gained at 620 must stay set there.
    move(650, 150);
    EXPECT_EQ(w.scene.IsHover(), 1);
}

TEST(Pointer, NoHoverOutsideTheMainView) {
    World w;
    // A unit whose narrow box holds the pointer position on the panel side.
    w.AddCharacter(640, 300, 1);
    w.scene.OnMouseMove(nullptr, Point(660, 150), w.characters, w.countries, w.cities);
    EXPECT_EQ(w.scene.IsHover(), 0);
}

TEST(Reset, KeepsTheViewAndSetsTheMonthBack) {
    World w;
    w.scene.OnLeftClick(nullptr, Point(740, 100), w.characters, w.countries, w.cities);
    w.scene.SetMonth(7);
    w.scene.SetPhaseDone(1);
    w.scene.SetEndFadeCount(15);
    // The click left MapScrolled behind, so the All checked below comes from Reset.
    w.scene.Reset();
    EXPECT_EQ(w.scene.GetViewX(), 640);
    EXPECT_EQ(w.scene.GetFrameLeft(), 68);
    EXPECT_EQ(w.scene.GetMonth(), 1);
    EXPECT_EQ(w.scene.IsPhaseDone(), 0);
    EXPECT_EQ(w.scene.GetEndFadeCount(), 15);
    EXPECT_EQ(w.scene.GetRedrawMode(), FieldRedrawMode::All);
}

TEST(Labels, OutOfRangeValuesShowTheUnknownAndEmptyLabels) {
    // Labels are compared with each other, so their wording can change without touching this test.
    EXPECT_STREQ(FieldScene::FieldStateLabel(7), FieldScene::FieldStateLabel(-3));
    EXPECT_STREQ(FieldScene::FieldStateLabel(6), FieldScene::FieldStateLabel(100));
    EXPECT_STRNE(FieldScene::FieldStateLabel(9), FieldScene::FieldStateLabel(7));
    // EXPECT_STREQ tells a null pointer from an empty string, so RankLabel has to return a real
    // empty string here.
    EXPECT_STREQ(FieldScene::RankLabel(4), "");
    EXPECT_STREQ(FieldScene::RankLabel(-1), "");
}

}  // namespace
