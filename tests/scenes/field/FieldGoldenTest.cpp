// Golden frames of the field view, painted through the headless backend.
// ZORVANT_UPDATE_GOLDEN=1 rewrites the stored frames under tests/scenes/field/golden/.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FieldTestWorld.h"
#include "FieldWindow.h"
#include "media/ColourKey.h"
#include "media/MediaManifest.h"
#include "media/SpriteCanvas.h"
#include "platform/Headless.h"
#include "platform/MousePosition.h"
#include "tests/support/GoldenCheck.h"

namespace {
// The grids of the unit sheets and the effect sheet.
constexpr media_manifest::Picture kUnit = *media_manifest::Find("民間兵A");
// Being constexpr, the lookup runs at compile time, so a name the manifest does not list breaks
// the build and not a test.
constexpr media_manifest::Picture kEffect = *media_manifest::Find("エフェクトA");
}  // namespace

using fieldtest::FieldWindow;
using fieldtest::Stats;
using fieldtest::World;

namespace {

constexpr int kHeight = 480;

// Paints a small fixed world into a client area of 840 by 480, with the map view at x 0 to 639 and
// the panel at x 640 to 839. Map y grows upwards and window y downwards, so under a view at (0, 0)
// a map height of 220 is found at window row 480 - 220 = 260.
class FieldGoldenTest : public ::testing::Test {
protected:
    // GTEST_SKIP here also keeps the test body from running, so no test reaches window while it is
    // still null. The plat layer is ready by now, as w is built before SetUp and its constructor
    // sets the layer up.
    void SetUp() override {
        std::vector<uint8_t> probe;
        if (!plat::ReadWholeFile("BITMAP/フィールドマップⅡ.dat", probe) ||
            !plat::ReadWholeFile("BITMAP/民間兵A.dat", probe) ||
            !plat::ReadWholeFile("BITMAP/エフェクトA.dat", probe)) {
            GTEST_SKIP() << "the field pictures are not in the game folder";
        }
        window = std::make_unique<FieldWindow>(w);
        w.scene.Init(window->Handle(), w.characters, w.countries, w.cities);
        w.AddCountry(1, 1);
        w.AddCountry(2, 1);
        w.AddCity(300, 200, 1);
        w.AddCity(500, 300, 2);
        w.AddCity(1500, 1500, 100);
    }

    // Forces a full repaint whatever redraw mode the last call left behind, so the pixels read
    // afterwards show the present world and no remains of an earlier frame.
    void Paint() {
        w.scene.SetRedrawMode(FieldRedrawMode::All);
        w.scene.Redraw(window->Handle(), 0, 0, 840, 480);
    }

    // Declared before window, so it is built first and destroyed last: the FieldWindow is
    // constructed on it.
    World w;
    std::unique_ptr<FieldWindow> window;
};

// The destinations cover the four diagonal facings: (150, 150) to (600, 400) is up-right, (260,
// 190) to (100, 100) down-left, (370, 230) to (600, 50) down-right and (480, 270) to (50, 400)
// up-left. Countries go 1, 2, 1, 2 and frames 0, 1, 2, 0.
TEST_F(FieldGoldenTest, UnitsWalking) {
    const MapPoint dests[] = {{600, 400}, {100, 100}, {600, 50}, {50, 400}};
    for (int i = 0; i < 4; ++i) {
        Character* c = w.AddWalker(150 + 110 * i, 150 + 40 * i, 1 + i % 2, dests[i]);
        c->SetAnimFrame(i % 3);
    }
    Paint();
    golden::ExpectGolden("scenes/field", "units_walking");
}

// One fighter for each combination of effects: buff alone, debuff alone, both, and none. The two
// of a pair aim at each other's position, so each pair stands face to face.
TEST_F(FieldGoldenTest, FightingWithTints) {
    Character* red = w.AddCharacter(200, 200, 1);
    Character* blue = w.AddCharacter(235, 200, 2);
    Character* purple = w.AddCharacter(400, 300, 1);
    Character* plain = w.AddCharacter(430, 320, 2);
    for (Character* c : {red, blue, purple, plain}) c->SetFighting();
    red->SetFightTarget(235, 200);
    blue->SetFightTarget(200, 200);
    purple->SetFightTarget(430, 320);
    plain->SetFightTarget(400, 300);
    red->SetBuffActive();
    blue->SetDebuffed();
    purple->SetBuffActive();
    purple->SetDebuffed();
    Paint();
    golden::ExpectGolden("scenes/field", "fighting_tints");
}

// Puts the attacker in the middle of a technique by hand, without a tick: attacking, marked as a
// technique, index 0 naming the skill just added, and effect frame 2, which comes before the
// effect is over at frame 4.
TEST_F(FieldGoldenTest, TechniqueEffect) {
    Character* a = w.AddCharacter(300, 240, 1);
    Character* e = w.AddCharacter(330, 250, 2);
    a->skills.Add("技", 10, 4, 20, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 3, 4);
    a->SetFighting();
    e->SetFighting();
    a->SetFightTarget(330, 250);
    e->SetFightTarget(300, 240);
    a->SetAttacking();
    a->SetTechniqueAttack();
    a->SetTechniqueIndex(0);
    a->SetEffectFrame(2);
    Paint();
    golden::ExpectGolden("scenes/field", "technique_effect");
}

TEST_F(FieldGoldenTest, FadedMap) {
    w.AddWalker(300, 200, 1, {600, 400});
    w.scene.SetEndFadeCount(8);
    Paint();
    golden::ExpectGolden("scenes/field", "faded_map");
}

TEST_F(FieldGoldenTest, UnitSheet) {
    Stats s;
    s.level = 7;
    Character* c = w.AddWalker(300, 200, 1, {600, 400}, Rank::Retainer, s);
    c->stats.SetAttackCount(12);
    c->stats.SetHitCount(7);
    c->stats.UpdateHitRate();
    // Pointer over the unit: window (324, 480 - 220).
    const uint32_t at = plat::MouseLParam(324, 260);
    w.scene.OnMouseMove(window->Handle(), at, w.characters, w.countries, w.cities);
    // Ends the test if the pointer missed the unit, before a frame without the sheet could be
    // compared or, in update mode, stored as the golden one.
    ASSERT_EQ(w.scene.IsHover(), 1);
    Paint();
    golden::ExpectGolden("scenes/field", "unit_sheet");
}

TEST_F(FieldGoldenTest, PoolThinkingAndDefeatedCharactersAreNotDrawn) {
    Paint();
    const std::vector<uint32_t> empty = golden::ClientPixels();
    w.AddCharacter(300, 200, 1);  // Thinking in its city
    w.AddWalker(400, 300, Character::kNoCountry, {600, 400});
    w.AddCharacter(200, 150, 2)->SetDefeated();
    Paint();
    EXPECT_TRUE(golden::ClientPixels() == empty);
    // The control: an ordinary walker does change the picture, so the equality above cannot come
    // from a view that draws nobody.
    w.AddWalker(250, 250, 1, {600, 400});
    Paint();
    EXPECT_FALSE(golden::ClientPixels() == empty);
}

TEST_F(FieldGoldenTest, TintsOnlyWhileFighting) {
    Character* c = w.AddCharacter(300, 240, 1);
    // Fight target and destination are the same point, so going from moving to fighting does not
    // turn the character, and the frames differ through state and effects alone.
    c->SetFightTarget(340, 240);
    c->SetMoving();
    c->SetDestination(340, 240);
    Paint();
    const std::vector<uint32_t> plain = golden::ClientPixels();
    c->SetBuffActive();
    c->SetDebuffed();
    Paint();
    EXPECT_TRUE(golden::ClientPixels() == plain);  // moving: drawn plain despite the effects
    c->SetFighting();
    Paint();
    const std::vector<uint32_t> purple = golden::ClientPixels();
    c->ClearBuffActive();
    c->ClearDebuffed();
    Paint();
    const std::vector<uint32_t> fightingPlain = golden::ClientPixels();
    EXPECT_FALSE(purple == fightingPlain);
    // Facing the same point, a fighter is drawn from row 1, a walker from row 3.
    EXPECT_FALSE(fightingPlain == plain);
}

TEST_F(FieldGoldenTest, AStoredTechniqueIndexNamingNoTechniqueShowsNoEffect) {
    Character* a = w.AddCharacter(300, 240, 1);
    Character* e = w.AddCharacter(330, 250, 2);
    a->SetFighting();
    e->SetFighting();
    a->SetFightTarget(330, 250);
    e->SetFightTarget(300, 240);
    a->SetAttacking();
    Paint();
    const std::vector<uint32_t> normal = golden::ClientPixels();
    a->SetTechniqueAttack();
    // The character has no skills yet, so index 5 names nothing and the frame has to look like a
    // normal attack.
    a->SetTechniqueIndex(5);
    a->SetEffectFrame(1);
    Paint();
    EXPECT_TRUE(golden::ClientPixels() == normal);
    // with the technique there, its effect shows
    a->skills.Add("技", 10, 4, 20, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 3, 4);
    a->SetTechniqueIndex(0);
    Paint();
    EXPECT_FALSE(golden::ClientPixels() == normal);
    // past the effect's last frame it is gone again
    a->SetEffectFrame(4);
    Paint();
    EXPECT_TRUE(golden::ClientPixels() == normal);
}

TEST_F(FieldGoldenTest, APanelPaintLeavesTheMapViewAsItIs) {
    w.AddWalker(300, 200, 1, {600, 400});
    Paint();
    const std::vector<uint32_t> before = golden::ClientPixels();
    // Pointer over the unit: only the sheet is drawn, on the panel.
    w.scene.OnMouseMove(window->Handle(), plat::MouseLParam(324, 260), w.characters, w.countries,
                        w.cities);
    ASSERT_EQ(w.scene.IsHover(), 1);
    ASSERT_EQ(w.scene.GetRedrawMode(), FieldRedrawMode::Panel);
    // Read without calling Paint(), which would switch to All and repaint the map too. The mouse
    // move alone has to have brought the sheet onto the panel.
    const std::vector<uint32_t> after = golden::ClientPixels();
    bool mapSame = true, panelSame = true;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < 840; ++x) {
            const size_t i = static_cast<size_t>(y) * 840 + static_cast<size_t>(x);
            if (before[i] == after[i]) continue;
            if (x < 640) mapSame = false;
            else panelSame = false;
        }
    }
    EXPECT_TRUE(mapSame);
    EXPECT_FALSE(panelSame);
}

TEST_F(FieldGoldenTest, OnlyAFullOrScrolledPaintRewritesTheDrawOrder) {
    Character* c = w.AddWalker(300, 200, 1, {600, 400});
    // In a roster of one the draw order is 0, so a 99 that survives shows that the paint did not
    // write it.
    c->SetDrawOrder(99);
    w.scene.SetRedrawMode(FieldRedrawMode::Panel);
    w.scene.Redraw(window->Handle(), 640, 0, 840, 480);
    EXPECT_EQ(c->GetDrawOrder(), 99);
    w.scene.SetRedrawMode(FieldRedrawMode::MapScrolled);
    w.scene.Redraw(window->Handle(), 0, 0, 840, 480);
    EXPECT_EQ(c->GetDrawOrder(), 0);  // the only placed character of a roster of one
}

TEST_F(FieldGoldenTest, TheFadeLeavesThePanelItsBrightness) {
    Paint();
    const std::vector<uint32_t> bright = golden::ClientPixels();
    w.scene.SetEndFadeCount(15);
    Paint();
    const std::vector<uint32_t> dark = golden::ClientPixels();
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 640; x < 840; ++x) {
            const size_t i = static_cast<size_t>(y) * 840 + static_cast<size_t>(x);
            ASSERT_EQ(dark[i], bright[i]) << x << "," << y;
        }
    }
}

TEST_F(FieldGoldenTest, FullFadeBlacksOutOnlyTheMap) {
    w.scene.SetEndFadeCount(15);
    Paint();
    const uint32_t* px = plat::headless::Pixels();
    const int stride = plat::headless::PixelStride();
    for (int y = 40; y < kHeight; y += 37) {
        for (int x = 0; x < 640; x += 41) {
            EXPECT_EQ(px[static_cast<size_t>(y) * stride + x] & 0xFFFFFF, 0u) << x << "," << y;
        }
    }
}

}  // namespace

// The view shows what the whole map would, composed with the same cells: units
// reaching into the view across each of its edges, plain and mirrored, and a
// technique effect doing the same, at views in the middle and at the corners.
TEST_F(FieldGoldenTest, TheViewMatchesTheWholeMapComposedUnderIt) {
    // A click on the mini-map and the view corner it has to give. One mini-map pixel stands for
    // ten map pixels: the second click is 60 right of and 70 above the first, hence (600, 700).
    // The third is 128 right and 144 above, which would be (1280, 1440), but the view stops at
    // (1279, 1439).
    struct View {
        int clickX, clickY, viewX, viewY;
    };
    const View views[] = {{676, 172, 0, 0}, {736, 102, 600, 700}, {804, 28, 1279, 1439}};
    const Bitmap* map = w.scene.GetImages().Get("フィールドマップⅡ");
    const Bitmap* effects = w.scene.GetImages().Get("エフェクトA");
    ASSERT_NE(map, nullptr);
    for (const View& v : views) {
        // The views share one roster. Units left from the last view could be painted by the scene
        // but would be missing from the fresh copy of the map.
        w.characters.Clear();
        w.scene.OnLeftClick(window->Handle(), plat::MouseLParam(v.clickX, v.clickY), w.characters,
                            w.countries, w.cities);
        ASSERT_EQ(w.scene.GetViewX(), v.viewX);
        ASSERT_EQ(w.scene.GetViewY(), v.viewY);
        SpriteCanvas whole;
        ASSERT_TRUE(whole.CopyFrom(map));
        // (offset from the view's lower-left corner, facing up-right?)
        struct Unit {
            int dx, dy;
            bool upRight;
        };
        // Cells are 48 by 48, so each unit straddles an edge or corner of the 640 by 480 view: at
        // dx -30 there are 18 columns in sight, at -47 a single one, at dy 470 ten rows. No two of
        // them overlap, so the order they are drawn in here need not match the scene's.
        const Unit units[] = {{-30, 200, true},  {-47, 100, false}, {620, 150, true},
                              {630, 300, false}, {300, -40, true},  {200, -20, false},
                              {300, 460, true},  {400, 470, false}, {-20, -20, true},
                              {625, 465, false}};
        int frame = 0;
        for (const Unit& u : units) {
            const int x = v.viewX + u.dx, y = v.viewY + u.dy;
            // Units that would stick out of the 1920 by 1920 map are left out: five at the first
            // view, none at the second, five at the third. The skip comes before frame is raised,
            // so the frames run on without gaps.
            if (x < 0 || y < 0 || x + 48 > 1920 || y + 48 > 1920) continue;
            const MapPoint dest =
                u.upRight ? MapPoint{x + 100, y + 100} : MapPoint{x - 100, y - 100};
            Character* c = w.AddWalker(x, y, 1, dest);
            c->SetAnimFrame(frame % 3);
            const Bitmap* sheet = w.scene.GetImages().Get(c->GetSpriteName());
            ASSERT_NE(sheet, nullptr);
            // Walking upwards is row 2 and downwards row 3. The cells face right, so a unit
            // heading left is drawn mirrored.
            if (u.upRight)
                whole.DrawCell(sheet, x, y, frame % 3, 2, kUnit.cols, kUnit.rows, kColourKey);
            else
                whole.DrawCellMirrored(sheet, x, y, frame % 3, 3, kUnit.cols, kUnit.rows,
                                       kColourKey);
            ++frame;
        }
        // A fighter inside the view striking an enemy just outside its left edge.
        if (v.viewX >= 60) {
            // The enemy's cell starts 30 left of the view and shows 18 columns. It also overlaps
            // the fighter's cell, so here the drawing order does matter.
            const int ax = v.viewX + 5, ay = v.viewY + 350, ex = v.viewX - 30, ey = v.viewY + 355;
            Character* a = w.AddCharacter(ax, ay, 1);
            Character* e = w.AddCharacter(ex, ey, 2);
            a->skills.Add("技", 10, 4, 20, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 3, 4);
            a->SetFighting();
            e->SetFighting();
            a->SetFightTarget(ex, ey);
            e->SetFightTarget(ax, ay);
            a->SetAttacking();
            a->SetTechniqueAttack();
            a->SetTechniqueIndex(0);
            a->SetEffectFrame(1);
            const Bitmap* sheet = w.scene.GetImages().Get(a->GetSpriteName());
            // e is higher up, so drawn first; the effect (row 5) goes over both
            whole.DrawCell(sheet, ex, ey, 0, 1, kUnit.cols, kUnit.rows, kColourKey);
            whole.DrawCellMirrored(sheet, ax, ay, 0, 0, kUnit.cols, kUnit.rows, kColourKey);
            // The effect lies on the enemy's cell but is mirrored like the fighter, who faces
            // left. Column 1 is the effect frame set above.
            whole.DrawCellMirrored(effects, ex, ey, 1, 5, kEffect.cols, kEffect.rows, kColourKey);
        }
        Paint();
        const uint32_t* px = plat::headless::Pixels();
        const int stride = plat::headless::PixelStride();
        int differing = 0;
        for (int wy = 0; wy < kHeight; ++wy) {
            for (int wx = 0; wx < 640; ++wx) {
                if (wy < 40 && wx < 200) continue;  // the tick counter
                // The canvas holds its bottom row first: window row 0 reads map row viewY + 479
                // and window row 479 reads viewY. A pixel is three bytes in the order blue, green,
                // red, put together below as 0xRRGGBB.
                const uint8_t* p = whole.Pixels() +
                                   static_cast<int64_t>(v.viewY + 479 - wy) * whole.Stride() +
                                   int64_t{3} * (v.viewX + wx);
                const uint32_t want =
                    static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
                if ((px[static_cast<size_t>(wy) * stride + wx] & 0xFFFFFF) != want) ++differing;
            }
        }
        EXPECT_EQ(differing, 0) << "view " << v.viewX << "," << v.viewY;
    }
}
