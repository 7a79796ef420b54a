// Golden frames of the field view, painted through the headless backend.
// ZORVANT_UPDATE_GOLDEN=1 rewrites the stored frames under tests/field/golden/.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FieldTestWorld.h"
#include "FieldWindow.h"
#include "platform/Headless.h"
#include "tests/support/GoldenFrame.h"

using fieldtest::FieldWindow;
using fieldtest::Stats;
using fieldtest::World;

namespace {

constexpr int kHeight = 480;

// Paints a small world through the field scene into a headless window. A test places its units and
// sets their state directly, calls Paint, and then compares the canvas with a reference or samples
// it.
class FieldGoldenTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<uint8_t> probe;
        // One missing picture is enough to skip, and a skip in SetUp keeps the test body from
        // running.
        if (!plat::ReadWholeFile("BITMAP/フィールドマップⅡ.dat", probe) ||
            !plat::ReadWholeFile("BITMAP/民間兵A.dat", probe) ||
            !plat::ReadWholeFile("BITMAP/エフェクトA.dat", probe)) {
            GTEST_SKIP() << "the field pictures are not in the game folder";
        }
        // Init takes the window handle, so the window has to exist first.
        window_ = std::make_unique<FieldWindow>(w);
        w.scene.Init(window_->Handle(), w.characters, w.countries, w.cities);
        w.AddCountry(1, 1);
        w.AddCountry(2, 1);
        w.AddCity(300, 200, 1);
        w.AddCity(500, 300, 2);
        w.AddCity(1500, 1500, 100);
    }

    void Paint() {
        w.scene.SetRedrawMode(FieldRedrawMode::All);
        w.scene.Redraw(window_->Handle(), 0, 0, 840, 480);
    }

    void ExpectGolden(const std::string& name) {
        std::string message;
        EXPECT_TRUE(golden::MatchesGolden("field", name, message)) << message;
    }

    // window_ keeps a reference to w, so w is declared first and destroyed last.
    World w;
    std::unique_ptr<FieldWindow> window_;
};

TEST_F(FieldGoldenTest, UnitsWalking) {
    const MapPoint dests[] = {{600, 400}, {100, 100}, {600, 50}, {50, 400}};
    for (int i = 0; i < 4; ++i) {
        // Walkers alternate between countries 1 and 2 while the animation frame cycles through 0,
        // 1 and 2: i = 3 starts at (480, 270) for country 2 with frame 0.
        Character* c = w.AddWalker(150 + 110 * i, 150 + 40 * i, 1 + i % 2, dests[i]);
        c->SetAnimFrame(i % 3);
    }
    Paint();
    ExpectGolden("units_walking");
}

TEST_F(FieldGoldenTest, FightingWithTints) {
    Character* red = w.AddCharacter(200, 200, 1);
    Character* blue = w.AddCharacter(235, 200, 2);
    Character* purple = w.AddCharacter(400, 300, 1);
    Character* plain = w.AddCharacter(430, 320, 2);
    for (Character* c : {red, blue, purple, plain}) c->SetFighting();
    // Targets are coordinates, so each call has to repeat the opponent's position from above. The
    // four units cover a buff alone, a debuff alone, both at once and neither.
    red->SetFightTarget(235, 200);
    blue->SetFightTarget(200, 200);
    purple->SetFightTarget(430, 320);
    plain->SetFightTarget(400, 300);
    red->SetBuffActive();
    blue->SetDebuffed();
    purple->SetBuffActive();
    purple->SetDebuffed();
    Paint();
    ExpectGolden("fighting_tints");
}

TEST_F(FieldGoldenTest, TechniqueEffect) {
    Character* a = w.AddCharacter(300, 240, 1);
    Character* e = w.AddCharacter(330, 250, 2);
    a->skills.Add("技", 10, 4, 20, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 3, 4);
    a->SetFighting();
    e->SetFighting();
    a->SetFightTarget(330, 250);
    e->SetFightTarget(300, 240);
    // The attack is set by hand instead of being reached by ticks, which holds the picture at
    // effect frame 2.
    a->SetAttacking();
    a->SetTechniqueAttack();
    a->SetTechniqueIndex(0);
    a->SetEffectFrame(2);
    Paint();
    ExpectGolden("technique_effect");
}

TEST_F(FieldGoldenTest, FadedMap) {
    w.AddWalker(300, 200, 1, {600, 400});
    w.scene.SetEndFadeCount(8);
    Paint();
    ExpectGolden("faded_map");
}

TEST_F(FieldGoldenTest, UnitSheet) {
    Stats s;
    s.level = 7;
    Character* c = w.AddWalker(300, 200, 1, {600, 400}, Rank::Retainer, s);
    c->stats.SetAttackCount(12);
    c->stats.SetHitCount(7);
    // Called after both counts are set, so that it sees 12 attacks and 7 hits.
    c->stats.UpdateHitRate();
    // Pointer over the unit: window (324, 480 - 220).
    const uint32_t at = 324u | (260u << 16);
    // The position packs x into the low 16 bits and y into the high 16: 324 and 260. The hover
    // check comes before the paint, so a missed unit fails here and not as a picture mismatch.
    w.scene.OnMouseMove(window_->Handle(), at, w.characters, w.countries, w.cities);
    ASSERT_EQ(w.scene.IsHover(), 1);
    Paint();
    ExpectGolden("unit_sheet");
}

TEST_F(FieldGoldenTest, FullFadeBlacksOutOnlyTheMap) {
    w.scene.SetEndFadeCount(15);
    Paint();
    const uint32_t* px = plat::headless::Pixels();
    const int stride = plat::headless::PixelStride();
    // Samples 12 rows (40 to 447) by 16 columns (0 to 615); the mask drops the top byte, so black
    // compares equal to 0.
    for (int y = 40; y < kHeight; y += 37) {
        for (int x = 0; x < 640; x += 41) {
            EXPECT_EQ(px[static_cast<size_t>(y) * stride + x] & 0xFFFFFF, 0u) << x << "," << y;
        }
    }
}

}  // namespace
