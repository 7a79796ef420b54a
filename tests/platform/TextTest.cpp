#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "WindowFixture.h"
#include "platform/GameFont.h"
#include "platform/TextRenderer.h"

using namespace plat;
namespace hl = plat::headless;

namespace {

// Box of the non-white pixels in [x0, x1) x [y0, y1); empty if none.
struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
    bool Empty() const { return count == 0; }
};

Ink InkIn(int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            uint32_t p = hl::Pixels()[y * hl::PixelStride() + x] & 0xFFFFFF;
            if (p == 0xFFFFFF) continue;
            EXPECT_EQ(p, 0u) << "text is black at " << x << "," << y;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.top = std::min(ink.top, y);
            ink.right = std::max(ink.right, x + 1);
            ink.bottom = std::max(ink.bottom, y + 1);
        }
    }
    return ink;
}

uint64_t Hash(int x0, int y0, int x1, int y1) {
    uint64_t h = 1469598103934665603ull;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            h ^= hl::Pixels()[y * hl::PixelStride() + x] & 0xFFFFFF;
            h *= 1099511628211ull;
        }
    }
    return h;
}

}  // namespace

class TextFixture : public WindowFixture {
protected:
    GdiHandle font = nullptr;
    static inline const char* text = nullptr;
    static inline int textX = 0, textY = 0;
    static inline GdiHandle paintFont = nullptr;
    static inline Rect invalid{0, 0, 840, 480};

    void SetUp() override {
        WindowFixture::SetUp();
        font = CreateGameFont();
        ASSERT_NE(font, nullptr);
        paintFont = font;
        invalid = Rect{0, 0, 840, 480};
        hook = [](WindowHandle h, Msg m, uint32_t, uint32_t) {
            if (m != Msg::Paint) return;
            PaintInfo ps;
            DcHandle dc = BeginPaint(h, ps);
            SelectObject(dc, paintFont);
            SetBkMode(dc, BkMode::Transparent);
            char buf[1025];
            int32_t n = wsprintfA(buf, "%s", text);
            TextOutA(dc, textX, textY, buf, n);
            SelectObject(dc, GetStockObject(StockObject::SystemFont));
            EndPaint(h, ps);
        };
    }
    void TearDown() override {
        DeleteObject(font);
        WindowFixture::TearDown();
    }
    void Draw(const char* s, int x, int y) {
        text = s;
        textX = x;
        textY = y;
        InvalidateRect(hwnd, &invalid, false);
        UpdateWindow(hwnd);
    }
};

TEST_F(TextFixture, TheMinchoFaceIsFound) {
    std::string file =
        std::filesystem::canonical(TextRenderer::Get().FontFile("ＭＳ 明朝")).string();
    EXPECT_NE(file.find("ipam"), std::string::npos) << file;  // IPAMincho, not the P variant
    EXPECT_EQ(file.find("ipamp"), std::string::npos) << file;
}

TEST_F(TextFixture, AJapaneseLineLandsWhereTextOutPutIt) {
    const char* line = "思考フェーズを終了しますか？";  // 14 characters, 224 px
    Draw(line, 150, 390);
    Ink ink = InkIn(0, 0, 840, 480);
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.left, 150);
    EXPECT_LE(ink.left, 153);
    EXPECT_GE(ink.top, 390);
    EXPECT_LE(ink.bottom, 390 + 16);
    EXPECT_LE(ink.right, 150 + 224 + 4);  // italic lean and bold smear stay near the cell
    EXPECT_GE(ink.right, 150 + 224 - 6);
    // Every character cell holds ink.
    for (int i = 0; i < 14; ++i) {
        EXPECT_FALSE(InkIn(150 + 16 * i, 390, 150 + 16 * i + 16, 406).Empty()) << i;
    }
}

TEST_F(TextFixture, AdvancesAreEightAndSixteenPixelsByByteClass) {
    // "%10s" of a four-katakana name and of ten ASCII letters end at the same column.
    char a[64], b[64];
    wsprintfA(a, "%10s|", "ルーミル");
    wsprintfA(b, "%10s|", "ABCDEFGHIJ");
    Draw(a, 100, 100);
    Ink barA = InkIn(180, 100, 188, 116);
    Draw(b, 100, 200);
    Ink barB = InkIn(180, 200, 188, 216);
    ASSERT_FALSE(barA.Empty());
    ASSERT_FALSE(barB.Empty());
    EXPECT_EQ(barA.left, barB.left);
    // The two blanks of padding are blank.
    EXPECT_TRUE(InkIn(100, 100, 116, 116).Empty());
}

TEST_F(TextFixture, BaselineAndCellAreFixed) {
    // Decided once: the baseline is 14 px below y, and bold adds no advance. IPAMincho's
    // capitals stand a hinted pixel above the baseline; descenders stay inside the cell.
    Draw("H", 20, 40);
    Ink h = InkIn(0, 0, 100, 100);
    ASSERT_FALSE(h.Empty());
    EXPECT_EQ(h.bottom, 40 + TextRenderer::kBaseline - 1);
    EXPECT_EQ(h.top, 40 + TextRenderer::kBaseline - 12);
    EXPECT_LE(h.right, 20 + 8 + 3);  // the italic lean and the bold smear overhang the cell
    Draw("g国", 20, 140);
    Ink g = InkIn(0, 100, 100, 200);
    EXPECT_EQ(g.bottom, 140 + 16);
    EXPECT_GE(g.top, 140);
    EXPECT_FALSE(InkIn(28, 140, 44, 156).Empty());  // the kanji starts at x + 8
}

TEST_F(TextFixture, TabAndSpacesDrawNothingButAdvance) {
    Draw("\t　 X", 0, 0);  // 8 + 16 + 8 px before the X
    Ink ink = InkIn(0, 0, 200, 20);
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.left, 32);
    EXPECT_LT(ink.left, 40);
}

TEST_F(TextFixture, TextIsClippedToThePaintClipAndClient) {
    invalid = Rect{0, 0, 100, 480};
    Draw("ＡＢＣＤＥＦＧＨＩＪ", 60, 10);
    Ink inside = InkIn(0, 0, 100, 40);
    EXPECT_FALSE(inside.Empty());
    EXPECT_TRUE(InkIn(100, 0, 840, 40).Empty());
    invalid = Rect{0, 0, 840, 480};
    MoveWindow(hwnd, 150, 150, 646, 508, true);
    hl::RunUntilIdle();
    Draw("ＡＢＣＤＥＦＧＨＩＪ", 600, 470);  // beyond 640 and 480: clipped
    EXPECT_TRUE(InkIn(640, 0, 840, 484).Empty());
    EXPECT_TRUE(InkIn(0, 480, 840, 484).Empty());
}

TEST_F(TextFixture, OverdrawIsIdempotentAndTheByteCountIsHonoured) {
    Draw("※　ファイル１はオートセーブ用です", 150, 390);
    uint64_t once = Hash(140, 380, 840, 420);
    Draw("※　ファイル１はオートセーブ用です", 150, 390);
    EXPECT_EQ(Hash(140, 380, 840, 420), once);

    // Only the bytes given are drawn; no NUL is needed.
    static const char raw[] = {'A', 'B', 'C', 'D'};
    hook = [](WindowHandle h, Msg m, uint32_t, uint32_t) {
        if (m != Msg::Paint) return;
        PaintInfo ps;
        DcHandle dc = BeginPaint(h, ps);
        SelectObject(dc, paintFont);
        SetBkMode(dc, BkMode::Transparent);
        TextOutA(dc, 300, 300, raw, 2);
        EndPaint(h, ps);
    };
    InvalidateRect(hwnd, nullptr, false);
    UpdateWindow(hwnd);
    EXPECT_FALSE(InkIn(300, 300, 316, 316).Empty());
    EXPECT_TRUE(InkIn(320, 300, 360, 316).Empty());
}

TEST_F(TextFixture, GoldenRaster) {
    // Pins the rasteriser: face, 16 px em, monochrome, bold smear, 0.2 italic shear,
    // baseline at 14 and the fixed advances. Regenerate only on a deliberate change.
    Draw("ZORVANTⅡ 国王 LV 12 －… Hgy", 10, 10);
    if (const char* dump = std::getenv("ZORVANT_TEXT_DUMP")) hl::DumpFrame(dump);
    EXPECT_EQ(Hash(0, 0, 400, 40), 0xa9a99a090d92973full) << std::hex << Hash(0, 0, 400, 40);
}
