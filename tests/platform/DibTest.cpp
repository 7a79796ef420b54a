/*
 * Draws DIBs with StretchDIBits inside a window's paint and reads the frame back pixel by pixel. A
 * test fills a TestDib and calls Paint, which stores the picture and the Blit in static fields,
 * invalidates and forces the update. The paint hook picks those fields up, draws, and leaves the
 * return value in result. The fields keep their values afterwards, so a paint set off by something
 * else, such as MoveWindow, repeats the last blit unless dib is cleared first.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"

using namespace plat;
namespace hl = plat::headless;

namespace {

struct Blit {
    int xDst, yDst, wDst, hDst, xSrc, ySrc, wSrc, hSrc;
};

}  // namespace

class DibFixture : public WindowFixture {
protected:
    // Static because the hook captures nothing. The pointer is only borrowed: the TestDib has to
    // live as long as paints can still reach it.
    static inline const TestDib* dib = nullptr;
    static inline Blit blit{};
    // Return value of the latest paint. The start value -1 is neither a row count nor the 0 for
    // nothing drawn.
    static inline int32_t result = -1;

    void SetUp() override {
        WindowFixture::SetUp();
        hook = [](WindowHandle h, Msg m, uint32_t, uint32_t) {
            if (m != Msg::Paint) return;
            PaintInfo ps;
            DcHandle dc = BeginPaint(h, ps);
            // With dib null the call is still made, with neither pixels nor header, so such a
            // paint draws nothing.
            result = StretchDIBits(dc, blit.xDst, blit.yDst, blit.wDst, blit.hDst, blit.xSrc,
                                   blit.ySrc, blit.wSrc, blit.hSrc,
                                   dib ? dib->bits.data() : nullptr, dib ? &dib->header : nullptr);
            EndPaint(h, ps);
        };
    }
    // A null area means the whole client. Nothing is erased, so pixels of earlier paints stay, and
    // UpdateWindow paints before it returns, so result and the frame can be checked at once.
    void Paint(const TestDib* d, Blit b, const Rect* area = nullptr) {
        dib = d;
        blit = b;
        InvalidateRect(hwnd, area, false);
        UpdateWindow(hwnd);
    }
};

TEST_F(DibFixture, BottomUpRowsLandTopDown) {
    TestDib d(4, 3);
    // Each source pixel encodes (x, row from the bottom).
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) d.Set(x, y, 0x100000 * (x + 1) + 0x10 * (y + 1));
    // Window row 20 shows stored row 2, so its first pixel is 0x100000 + 0x30 = 0x100030.
    Paint(&d, Blit{10, 20, 4, 3, 0, 0, 4, 3});
    EXPECT_EQ(result, 3);
    EXPECT_EQ(PixelAt(10, 20),
              0x100000u * 1 + 0x10 * 3);  // top row of the window = last stored row
    EXPECT_EQ(PixelAt(13, 22), 0x100000u * 4 + 0x10 * 1);  // bottom row = first stored row
    // Column 14 = 10 + 4 and row 23 = 20 + 3 are the first ones past the blit and stay white.
    EXPECT_EQ(PixelAt(14, 20), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(10, 23), 0xFFFFFFu);
}

TEST_F(DibFixture, APartialSourceCountsYFromTheBottom) {
    // A map larger than the view: source (1, 2, 2, 2) shows stored rows 3 and 2.
    TestDib d(5, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 5; ++x) d.Set(x, y, static_cast<uint32_t>(x << 8 | y));
    Paint(&d, Blit{0, 0, 2, 2, 1, 2, 2, 2});
    // A value is the column in the second byte and the stored row in the lowest: 0x0103 is column
    // 1, row 3.
    EXPECT_EQ(PixelAt(0, 0), 0x0103u);
    EXPECT_EQ(PixelAt(1, 0), 0x0203u);
    EXPECT_EQ(PixelAt(0, 1), 0x0102u);
    EXPECT_EQ(PixelAt(1, 1), 0x0202u);
    EXPECT_EQ(PixelAt(2, 0), 0xFFFFFFu);
}

TEST_F(DibFixture, ASourceRectangleBeyondThePictureReadsNothingPastIt) {
    // 3x3 picture (stride 12, padded), asked for 640x480 from it.
    TestDib d(3, 3);
    d.Fill(0x00AA00);
    Paint(&d, Blit{0, 0, 640, 480, 0, 0, 640, 480});
    // Window row r shows source row 479 - r: only rows 477..479 of the window are inside.
    EXPECT_EQ(PixelAt(0, 477), 0x00AA00u);
    EXPECT_EQ(PixelAt(2, 479), 0x00AA00u);
    // Column 3 is the first past the picture, and row 476 would need source row 3, which does not
    // exist either.
    EXPECT_EQ(PixelAt(3, 479), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(0, 476), 0xFFFFFFu);
    // Negative source origins are clipped too.
    Paint(&d, Blit{100, 100, 5, 5, -2, -2, 5, 5});
    // Clipping must not shift the picture: source column 0 lands at 100 + 2. Source rows run from
    // -2 to 2, bottom up, so window row 100 shows row 2, row 102 shows row 0, and row 103 would
    // need row -1.
    EXPECT_EQ(PixelAt(102, 100), 0x00AA00u);
    EXPECT_EQ(PixelAt(101, 100), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(102, 103), 0xFFFFFFu);
}

TEST_F(DibFixture, TheDestinationIsClippedToTheClientAndThePaintClip) {
    TestDib panel(200, 480);
    panel.Fill(0x0000FF);
    MoveWindow(hwnd, 150, 150, 646, 508, true);
    hl::RunUntilIdle();
    Paint(&panel, Blit{640, 0, 200, 480, 0, 0, 200, 480});  // the title menu's panel: all clipped
    EXPECT_EQ(PixelAt(640, 10), 0xFFFFFFu);
    // Were the panel still set, the repaint after widening would fill columns 640 to 839, and the
    // white pixels expected around the help rectangle would be gone.
    dib = nullptr;  // the size change's own paint draws nothing
    MoveWindow(hwnd, 150, 150, 846, 508, true);
    hl::RunUntilIdle();
    // Right and bottom are exclusive: (719, 119) is the last pixel painted, column 720 stays
    // white.
    Rect help{700, 100, 720, 120};
    Paint(&panel, Blit{640, 0, 200, 480, 0, 0, 200, 480}, &help);
    EXPECT_EQ(PixelAt(700, 100), 0x0000FFu);
    EXPECT_EQ(PixelAt(719, 119), 0x0000FFu);
    EXPECT_EQ(PixelAt(699, 100), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(720, 119), 0xFFFFFFu);
    // Partly off the client at the right.
    Paint(&panel, Blit{760, 470, 200, 480, 0, 0, 200, 480});
    // Of the 200x480 panel only 80 columns and 10 rows fit; this is the last pixel of the 840x480
    // client.
    EXPECT_EQ(PixelAt(839, 479), 0x0000FFu);
}

TEST_F(DibFixture, OneToOneRowsKeepEveryPixelAtAnyWidthAndOffset) {
    // Widths around the copy's 4- and 8-pixel steps, from odd source columns.
    TestDib d(64, 2);
    // The largest first-row value is 0x10203 * 64 = 0x4080C0, so no colour byte carries into the
    // next and adding 0x800000 still fits. Every pixel differs, so a shifted or repeated one shows
    // up.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 64; ++x)
            d.Set(x, y, static_cast<uint32_t>(0x10203 * (x + 1) + 0x800000 * y));
    for (int w : {1, 3, 4, 5, 7, 8, 9, 10, 11, 17, 31, 33, 63}) {
        // The copy ends at the last source column whatever its width: w = 5 starts at column 59.
        const int from = 64 - w;
        Paint(&d, Blit{5, 7, w, 2, from, 0, w, 2});
        for (int x = 0; x < w; ++x) {
            ASSERT_EQ(PixelAt(5 + x, 8), 0x10203u * (from + x + 1)) << w << " " << x;
            ASSERT_EQ(PixelAt(5 + x, 7), 0x10203u * (from + x + 1) + 0x800000u) << w << " " << x;
        }
        // Erases with no picture set, so that pixels left by one width cannot pass for those of
        // the next.
        Rect wipe{0, 0, 840, 484};
        dib = nullptr;
        InvalidateRect(hwnd, &wipe, true);
        UpdateWindow(hwnd);
        ASSERT_EQ(PixelAt(5, 7), 0xFFFFFFu);
    }
}

TEST_F(DibFixture, AnUpdateRegionOfTwoRectanglesPaintsOnlyThem) {
    TestDib d(40, 40);
    d.Fill(0x123456);
    const Rect a{0, 0, 20, 10};
    const Rect b{10, 5, 30, 30};  // overlaps a: the union is not a rectangle
    InvalidateRect(hwnd, &a, false);
    // Adds b to the pending a, so one paint covers both. (25, 2) is right of a and above b, yet
    // inside their common bounds of 30x30: clipping to the bounds alone would colour it.
    Paint(&d, Blit{0, 0, 40, 40, 0, 0, 40, 40}, &b);
    EXPECT_EQ(PixelAt(0, 0), 0x123456u);
    EXPECT_EQ(PixelAt(29, 29), 0x123456u);
    EXPECT_EQ(PixelAt(25, 2), 0xFFFFFFu);  // inside the bounds, outside both
    EXPECT_EQ(PixelAt(2, 20), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(30, 29), 0xFFFFFFu);
}

TEST_F(DibFixture, MissingPixelsOrHeaderDrawNothing) {
    Paint(nullptr, Blit{0, 0, 640, 480, 0, 0, 640, 480});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(PixelAt(0, 0), 0xFFFFFFu);
    TestDib d(2, 2);
    // A depth of 8 bits is refused as a whole: result is 0 and no pixel changes.
    d.header.bitCount = 8;
    Paint(&d, Blit{0, 0, 2, 2, 0, 0, 2, 2});
    EXPECT_EQ(result, 0);
    // The file's own compression and size fields are ignored.
    TestDib e(2, 2);
    e.header.compression = 1;
    e.header.sizeImage = 999999;
    e.header.clrUsed = 256;
    Paint(&e, Blit{0, 0, 2, 2, 0, 0, 2, 2});
    EXPECT_EQ(result, 2);
    // No pixel of e was set, so the picture is black; 0 here shows it was drawn over the white
    // background.
    EXPECT_EQ(PixelAt(1, 1), 0u);
}

TEST_F(DibFixture, DrawingOutsideAPaintDoesNothing) {
    TestDib d(2, 2);
    PaintInfo ps;
    // The handle is kept past EndPaint on purpose: drawing through it must report failure and
    // leave the frame alone.
    DcHandle dc = BeginPaint(hwnd, ps);
    EndPaint(hwnd, ps);
    EXPECT_EQ(StretchDIBits(dc, 0, 0, 2, 2, 0, 0, 2, 2, d.bits.data(), &d.header), 0);
    EXPECT_FALSE(TextOutA(dc, 0, 0, "A", 1));
    EXPECT_EQ(PixelAt(0, 0), 0xFFFFFFu);
}

TEST_F(DibFixture, AStretchedCopyRepeatsSourcePixels) {
    TestDib d(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) d.Set(x, y, static_cast<uint32_t>((x + 1) << 8 | (y + 1)));
    Paint(&d, Blit{0, 0, 4, 4, 0, 0, 2, 2});
    // The result counts source rows, 2, not the 4 window rows covered.
    EXPECT_EQ(result, 2);
    // Each source pixel fills a 2x2 block. The top blocks come from stored row 1, so (0, 0) and
    // (1, 1) both show 0x0102, and (3, 3) shows column 1 of row 0, 0x0201.
    EXPECT_EQ(PixelAt(0, 0), 0x0102u);
    EXPECT_EQ(PixelAt(1, 1), 0x0102u);
    EXPECT_EQ(PixelAt(2, 1), 0x0202u);
    EXPECT_EQ(PixelAt(3, 3), 0x0201u);
    EXPECT_EQ(PixelAt(0, 2), 0x0101u);
    EXPECT_EQ(PixelAt(4, 0), 0xFFFFFFu);
}
