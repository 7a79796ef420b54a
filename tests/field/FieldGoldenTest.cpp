// Golden frames of the field view, painted through the headless backend.
// ZORVANT_UPDATE_GOLDEN=1 rewrites the stored frames under tests/field/golden/.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FieldTestWorld.h"
#include "FieldWindow.h"
#include "platform/Headless.h"

#ifdef ZORVANT_HAVE_PNG
#include <png.h>
#endif

using fieldtest::FieldWindow;
using fieldtest::Stats;
using fieldtest::World;

namespace {

constexpr int kWidth = 840;
constexpr int kHeight = 480;

std::string GoldenPath(const std::string& name) {
    return std::string(ZORVANT_SOURCE_DIR) + "/tests/field/golden/" + name + ".png";
}

// The client area as RGB rows, top-down.
std::vector<uint8_t> ClientRgb() {
    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(kWidth) * kHeight * 3);
    const uint32_t* px = plat::headless::Pixels();
    const int stride = plat::headless::PixelStride();
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const uint32_t p = px[static_cast<size_t>(y) * stride + x];
            rgb.push_back(static_cast<uint8_t>(p >> 16));
            rgb.push_back(static_cast<uint8_t>(p >> 8));
            rgb.push_back(static_cast<uint8_t>(p));
        }
    }
    return rgb;
}

#ifdef ZORVANT_HAVE_PNG
bool WritePng(const std::string& path, const std::vector<uint8_t>& rgb) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < kHeight; ++y) {
        png_write_row(png, rgb.data() + static_cast<size_t>(y) * kWidth * 3);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return true;
}

bool ReadPng(const std::string& path, std::vector<uint8_t>& rgb) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    if (image.width != kWidth || image.height != kHeight) {
        png_image_free(&image);
        return false;
    }
    rgb.assign(PNG_IMAGE_SIZE(image), 0);
    return png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) != 0;
}
#endif

class FieldGoldenTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef ZORVANT_HAVE_PNG
        GTEST_SKIP() << "built without libpng";
#endif
        std::vector<uint8_t> probe;
        if (!plat::ReadWholeFile("BITMAP/フィールドマップⅡ.dat", probe) ||
            !plat::ReadWholeFile("BITMAP/民間兵A.dat", probe) ||
            !plat::ReadWholeFile("BITMAP/エフェクトA.dat", probe)) {
            GTEST_SKIP() << "the field pictures are not in the game folder";
        }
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
#ifdef ZORVANT_HAVE_PNG
        const std::vector<uint8_t> frame = ClientRgb();
        const char* update = std::getenv("ZORVANT_UPDATE_GOLDEN");
        if (update != nullptr && update[0] == '1') {
            ASSERT_TRUE(WritePng(GoldenPath(name), frame)) << GoldenPath(name);
            return;
        }
        std::vector<uint8_t> golden;
        ASSERT_TRUE(ReadPng(GoldenPath(name), golden))
            << "no golden frame " << GoldenPath(name) << " (ZORVANT_UPDATE_GOLDEN=1 makes it)";
        size_t differing = 0;
        for (size_t i = 0; i < frame.size(); i += 3) {
            if (frame[i] != golden[i] || frame[i + 1] != golden[i + 1] ||
                frame[i + 2] != golden[i + 2])
                ++differing;
        }
        if (differing != 0) {
            const std::string actual = ::testing::TempDir() + name + "-actual.png";
            WritePng(actual, frame);
            ADD_FAILURE() << differing << " pixels differ from " << GoldenPath(name)
                          << "; this frame: " << actual;
        }
#else
        (void)name;
#endif
    }

    World w;
    std::unique_ptr<FieldWindow> window_;
};

TEST_F(FieldGoldenTest, UnitsWalking) {
    const MapPoint dests[] = {{600, 400}, {100, 100}, {600, 50}, {50, 400}};
    for (int i = 0; i < 4; ++i) {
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
    c->stats.UpdateHitRate();
    // Pointer over the unit: window (324, 480 - 220).
    const uint32_t at = 324u | (260u << 16);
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
    for (int y = 40; y < kHeight; y += 37) {
        for (int x = 0; x < 640; x += 41) {
            EXPECT_EQ(px[static_cast<size_t>(y) * stride + x] & 0xFFFFFF, 0u) << x << "," << y;
        }
    }
}

}  // namespace
