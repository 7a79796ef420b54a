/*
 * Checks the cell blits of SpriteCanvas and the brightness change of BackBufferImage byte by byte.
 * Make encodes a picture as a BMP and has Bitmap decode it; Canvas holds a SpriteCanvas that got
 * its size and fill from such a picture; a blit draws on it, and At or ChangedInRow read it back.
 * Rows are numbered as they lie in the file, from the bottom, in sheets and canvas alike. A blit
 * returns false when there is no canvas, sheet or cell to work with, but true when the cell lies
 * partly or wholly off the canvas.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "media/BackBufferImage.h"
#include "media/Bitmap.h"
#include "media/ColourKey.h"
#include "media/SpriteCanvas.h"
#include "tests/media/TestFiles.h"

using testfiles::Bgr;

namespace {

// The pixel colour that kColourKey matches. Blue and red are equal, so it reads the same in either
// byte order.
constexpr Bgr kMagenta{0xFF, 0x00, 0xFF};

// Goes through the decoder, so sheets get the stride and padding of a loaded file. A failed decode
// is only recorded, because ASSERT cannot be used in a function that returns a value.
Bitmap Make(int w, int h, const std::function<Bgr(int, int)>& pixel) {
    Bitmap b;
    std::vector<uint8_t> file = testfiles::Bmp24(w, h, pixel);
    EXPECT_EQ(b.Decode(file.data(), file.size()), Bitmap::DecodeResult::Ok);
    return b;
}

// Each sheet pixel tells its own column and row; never the key.
Bgr Coded(int x, int y) { return {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7}; }

// The first CopyFrom gives the canvas its size, so the background is built before it. The default
// fill differs from every Coded pixel in the third byte, 3 against 7, so a drawn pixel shows as
// changed.
struct Canvas {
    explicit Canvas(int w, int h, Bgr fill = {1, 2, 3})
        : background(Make(w, h, [fill](int, int) { return fill; })) {
        EXPECT_TRUE(canvas.CopyFrom(&background));
    }
    // No range check: x and y must lie inside the canvas. The offset uses the stride, because rows
    // may end in padding.
    Bgr At(int x, int y) const {
        const uint8_t* p =
            canvas.Pixels() + static_cast<ptrdiff_t>(y) * canvas.Stride() + ptrdiff_t{3} * x;
        return {p[0], p[1], p[2]};
    }
    // fill has to be the colour the canvas was built with; a pixel drawn in that same colour is
    // not counted.
    int ChangedInRow(int y, Bgr fill = {1, 2, 3}) const {
        int n = 0;
        for (int x = 0; x < canvas.Width(); ++x) n += !(At(x, y) == fill);
        return n;
    }
    Bitmap background;
    SpriteCanvas canvas;
};

TEST(SpriteCanvas, CopyFromTakesSizeAndPixelsOfTheFirstSource) {
    Bitmap big = Make(5, 3, Coded);
    SpriteCanvas c;
    EXPECT_EQ(c.Header(), nullptr);
    EXPECT_FALSE(c.CopyFrom(nullptr));
    ASSERT_TRUE(c.CopyFrom(&big));
    EXPECT_EQ(c.Width(), 5);
    EXPECT_EQ(c.Height(), 3);
    EXPECT_EQ(c.Stride(), 16);
    EXPECT_EQ(c.Size(), 48u);
    EXPECT_EQ(std::memcmp(c.Pixels(), big.Pixels(), 48), 0);
    EXPECT_EQ(c.Header()->bitCount, 24);

    // A larger picture later copies only the canvas's own size.
    Bitmap larger = Make(20, 20, [](int, int) { return Bgr{9, 9, 9}; });
    EXPECT_TRUE(c.CopyFrom(&larger));
    EXPECT_EQ(c.Width(), 5);
    // The copy runs straight through the bytes, not row by row: the first 48 bytes of the larger
    // picture all lie in its 60-byte row 0, so even the canvas's last padding byte becomes 9.
    EXPECT_EQ(c.Pixels()[47], 9);
    // A smaller one copies its own bytes and leaves the rest.
    Bitmap small = Make(1, 1, [](int, int) { return Bgr{4, 4, 4}; });
    EXPECT_TRUE(c.CopyFrom(&small));
    EXPECT_EQ(c.Pixels()[0], 4);
    // One pixel makes a padded row of 4 bytes, so bytes 0 to 3 are replaced and byte 4 keeps its
    // 9.
    EXPECT_EQ(c.Pixels()[4], 9);
}

TEST(SpriteCanvas, BlitsWithoutSourceOrCanvasDrawNothing) {
    Bitmap sheet = Make(4, 4, Coded);
    SpriteCanvas empty;
    // After the sheet come x and y on the canvas, the cell's column and row, then the number of
    // columns and rows the sheet is divided into.
    EXPECT_FALSE(empty.DrawCell(&sheet, 0, 0, 0, 0, 1, 1, kColourKey));
    Canvas c(8, 8);
    EXPECT_FALSE(c.canvas.DrawCell(nullptr, 0, 0, 0, 0, 1, 1, kColourKey));
    EXPECT_FALSE(c.canvas.BlendCell(nullptr, 0, 0, 0, 0, 1, 1, 20, kColourKey));
    Bitmap unloaded;
    EXPECT_FALSE(c.canvas.DrawCellMirrored(&unloaded, 0, 0, 0, 0, 1, 1, kColourKey));
    for (int y = 0; y < 8; ++y) EXPECT_EQ(c.ChangedInRow(y), 0);
}

TEST(SpriteCanvas, CellOutsideTheSheetDrawsNothing) {
    Bitmap sheet = Make(8, 8, Coded);
    Canvas c(16, 16);
    // With two columns and two rows the valid indices are 0 and 1, so 2, 5 and -1 are refused. A
    // grid of zero columns has no cell width and is refused too.
    EXPECT_FALSE(c.canvas.DrawCell(&sheet, 0, 0, 2, 0, 2, 2, kColourKey));
    EXPECT_FALSE(c.canvas.DrawCell(&sheet, 0, 0, 0, 2, 2, 2, kColourKey));
    EXPECT_FALSE(c.canvas.DrawCell(&sheet, 0, 0, -1, 0, 2, 2, kColourKey));
    EXPECT_FALSE(c.canvas.DrawCellMirrored(&sheet, 0, 0, 0, -1, 2, 2, kColourKey));
    EXPECT_FALSE(c.canvas.DrawCellRecoloredRed(&sheet, 0, 0, 5, 0, 2, 2, kColourKey, 0, 0));
    EXPECT_FALSE(c.canvas.DrawCell(&sheet, 0, 0, 0, 0, 0, 2, kColourKey));
    for (int y = 0; y < 16; ++y) EXPECT_EQ(c.ChangedInRow(y), 0);
}

TEST(SpriteCanvas, NinetySixPixelSheetOfTwoColumnsDrawsTheCellWidth) {
    Bitmap sheet = Make(96, 4, Coded);
    Canvas c(120, 8);
    ASSERT_TRUE(c.canvas.DrawCell(&sheet, 10, 2, 1, 1, 2, 2, kColourKey));
    // cb = 144, P = 48: columns 10..57 show sheet columns 48..95, rows 2..3 sheet rows 2..3.
    EXPECT_EQ(c.ChangedInRow(2), 48);
    EXPECT_EQ(c.ChangedInRow(3), 48);
    EXPECT_EQ(c.ChangedInRow(4), 0);
    EXPECT_EQ(c.ChangedInRow(1), 0);
    EXPECT_EQ(c.At(10, 2), Coded(48, 2));
    EXPECT_EQ(c.At(57, 3), Coded(95, 3));
    EXPECT_EQ(c.At(58, 3), (Bgr{1, 2, 3}));
}

TEST(SpriteCanvas, OneHundredFiftyPixelSheetDrawsAnExtraPixel) {
    Bitmap sheet = Make(150, 2, Coded);  // LB 452, not a multiple of 3: P = 51
    Canvas c(200, 4, Bgr{50, 50, 50});
    // The drawn width comes from bytes. Rounding the cell's bytes up to a multiple of 4 and then
    // up to whole pixels fits the widths seen in these tests: 144 gives 48, 150 becomes 152 and
    // gives 51, 153 becomes 156 and gives 52.
    ASSERT_TRUE(c.canvas.DrawCell(&sheet, 20, 0, 0, 0, 3, 1, kColourKey));
    EXPECT_EQ(c.ChangedInRow(0, {50, 50, 50}), 51);
    EXPECT_EQ(c.At(20, 0), Coded(0, 0));
    EXPECT_EQ(c.At(69, 1), Coded(49, 1));
    EXPECT_EQ(c.At(70, 1), Coded(50, 1));  // the first pixel of the next cell
    EXPECT_EQ(c.At(71, 1), (Bgr{50, 50, 50}));

    // The last column's extra pixel comes from the row padding: black.
    ASSERT_TRUE(c.canvas.DrawCell(&sheet, 100, 2, 2, 0, 3, 1, kColourKey));
    EXPECT_EQ(c.At(100, 2), Coded(100, 0));
    EXPECT_EQ(c.At(149, 3), Coded(149, 1));
    EXPECT_EQ(c.At(150, 3), (Bgr{0, 0, 0}));
    EXPECT_EQ(c.At(151, 3), (Bgr{50, 50, 50}));
}

TEST(SpriteCanvas, MirroredExtraPixelLandsLeftOfX) {
    Bitmap sheet = Make(150, 1, Coded);
    Canvas c(200, 1, Bgr{50, 50, 50});
    // Source pixel i of the cell lands at x + 49 - i: pixel 0 at 69, pixel 49 at 20 and the extra
    // pixel 50 at 19.
    ASSERT_TRUE(c.canvas.DrawCellMirrored(&sheet, 20, 0, 1, 0, 3, 1, kColourKey));
    EXPECT_EQ(c.ChangedInRow(0, {50, 50, 50}), 51);
    EXPECT_EQ(c.At(20 + 49, 0), Coded(50, 0));  // source pixel 0 at x + width - 1
    EXPECT_EQ(c.At(20, 0), Coded(99, 0));
    EXPECT_EQ(c.At(19, 0), Coded(100, 0));  // the extra pixel at x - 1
    EXPECT_EQ(c.At(18, 0), (Bgr{50, 50, 50}));
    EXPECT_EQ(c.At(70, 0), (Bgr{50, 50, 50}));
}

TEST(SpriteCanvas, FiftyOnePixelCellOnAFourAlignedSheetDrawsFiftyTwo) {
    Bitmap sheet = Make(204, 1, Coded);  // cb = 153, LB 612: P = 52
    Canvas c(260, 1, Bgr{50, 50, 50});
    // The sheet's rows need no padding here, but the cell's own 153 bytes are no multiple of 4.
    // The cell starts at sheet column 51, so its 52nd pixel is column 102, the first of the next
    // cell.
    ASSERT_TRUE(c.canvas.DrawCell(&sheet, 0, 0, 1, 0, 4, 1, kColourKey));
    EXPECT_EQ(c.ChangedInRow(0, {50, 50, 50}), 52);
    EXPECT_EQ(c.At(51, 0), Coded(102, 0));
}

TEST(SpriteCanvas, BlendCellDrawsTheCellWidthAndMixes) {
    Bitmap sheet = Make(150, 1, [](int, int) { return Bgr{200, 255, 0}; });
    Canvas c(200, 1, Bgr{100, 255, 0});
    ASSERT_TRUE(c.canvas.BlendCell(&sheet, 10, 0, 2, 0, 3, 1, 20, kColourKey));
    // 50, not the 51 that DrawCell gives for a sheet of this width: blending adds no extra pixel.
    // The weight 20 is the canvas's share in percent.
    EXPECT_EQ(c.ChangedInRow(0, {100, 255, 0}), 50);
    // 100*20/100 + 200*80/100 = 180; 255 and 255 give 51 + 204 = 255.
    EXPECT_EQ(c.At(10, 0), (Bgr{180, 255, 0}));
    EXPECT_EQ(c.At(59, 0), (Bgr{180, 255, 0}));
    EXPECT_EQ(c.At(60, 0), (Bgr{100, 255, 0}));
}

TEST(SpriteCanvas, KeyPixelsLeaveTheCanvasInEveryMember) {
    Bitmap sheet = Make(8, 2, [](int x, int) { return x % 2 ? kMagenta : Bgr{9, 8, 7}; });
    using Blit = std::function<bool(SpriteCanvas&)>;
    // The order matters, because the check below takes index 1 and those from 6 up as the mirrored
    // members. The match colour 0x010101 is not in the sheet, so recolouring has nothing to
    // replace.
    const std::vector<Blit> members = {
        [&](SpriteCanvas& s) { return s.DrawCell(&sheet, 0, 0, 0, 0, 1, 1, kColourKey); },
        [&](SpriteCanvas& s) { return s.DrawCellMirrored(&sheet, 0, 0, 0, 0, 1, 1, kColourKey); },
        [&](SpriteCanvas& s) { return s.BlendCell(&sheet, 0, 0, 0, 0, 1, 1, 20, kColourKey); },
        [&](SpriteCanvas& s) {
            return s.DrawCellRecoloredRed(&sheet, 0, 0, 0, 0, 1, 1, kColourKey, 0x010101, 0);
        },
        [&](SpriteCanvas& s) {
            return s.DrawCellRecoloredBlue(&sheet, 0, 0, 0, 0, 1, 1, kColourKey, 0x010101, 0);
        },
        [&](SpriteCanvas& s) {
            return s.DrawCellRecoloredPurple(&sheet, 0, 0, 0, 0, 1, 1, kColourKey, 0x010101, 0);
        },
        [&](SpriteCanvas& s) {
            return s.DrawCellRecoloredMirroredRed(&sheet, 0, 0, 0, 0, 1, 1, kColourKey, 0x010101,
                                                  0);
        },
        [&](SpriteCanvas& s) {
            return s.DrawCellRecoloredMirroredBlue(&sheet, 0, 0, 0, 0, 1, 1, kColourKey, 0x010101,
                                                   0);
        },
        [&](SpriteCanvas& s) {
            return s.DrawCellRecoloredMirroredPurple(&sheet, 0, 0, 0, 0, 1, 1, kColourKey, 0x010101,
                                                     0);
        },
    };
    for (size_t m = 0; m < members.size(); ++m) {
        Canvas c(8, 2);
        ASSERT_TRUE(members[m](c.canvas)) << m;
        EXPECT_EQ(c.ChangedInRow(0), 4) << m;
        EXPECT_EQ(c.ChangedInRow(1), 4) << m;
        for (int x = 0; x < 8; ++x) {
            const bool mirrored = m == 1 || m >= 6;
            // Mirrored, canvas column x shows sheet column 7 - x, so column 0 shows the keyed 7
            // and stays as it was.
            const bool keyed = (mirrored ? 7 - x : x) % 2 == 1;
            if (keyed) {
                EXPECT_EQ(c.At(x, 0), (Bgr{1, 2, 3})) << m << " x " << x;
            }
        }
    }
}

TEST(SpriteCanvas, RecolouringReplacesMatchPixelsEvenWhereKeyed) {
    // Colours 0x00BBGGRR: match 0x0000FF is pure red, bytes b=0, g=0, r=255.
    Bitmap sheet = Make(3, 1, [](int x, int) {
        return x == 0 ? Bgr{0, 0, 255} : x == 1 ? Bgr{5, 5, 5} : kMagenta;
    });
    Canvas c(4, 1);
    ASSERT_TRUE(
        c.canvas.DrawCellRecoloredBlue(&sheet, 0, 0, 0, 0, 1, 1, kColourKey, 0x0000FF, 0xFF0000));
    EXPECT_EQ(c.At(0, 0), (Bgr{255, 0, 0}));
    EXPECT_EQ(c.At(1, 0), (Bgr{5, 5, 5}));
    EXPECT_EQ(c.At(2, 0), (Bgr{1, 2, 3}));

    Canvas m(4, 1);
    ASSERT_TRUE(m.canvas.DrawCellRecoloredMirroredPurple(&sheet, 0, 0, 0, 0, 1, 1, kColourKey,
                                                         0x0000FF, 0x123456));
    EXPECT_EQ(m.At(2, 0), (Bgr{0x12, 0x34, 0x56}));
    EXPECT_EQ(m.At(1, 0), (Bgr{5, 5, 5}));
    EXPECT_EQ(m.At(0, 0), (Bgr{1, 2, 3}));

    // Match equal to the key: the keyed pixel still gets the replacement.
    Canvas k(4, 1);
    // A match wins over the key: the magenta pixel that was skipped above is now replaced.
    ASSERT_TRUE(
        k.canvas.DrawCellRecoloredRed(&sheet, 0, 0, 0, 0, 1, 1, kColourKey, kColourKey, 0x00FF00));
    EXPECT_EQ(k.At(2, 0), (Bgr{0, 255, 0}));
}

TEST(SpriteCanvas, CellsCrossingAnEdgeAreCutNotWrapped) {
    Bitmap sheet = Make(4, 4, Coded);
    struct Place {
        int x, y;
    };
    // Canvas 10x6; a 4x4 cell at each place.
    const std::vector<Place> places = {
        {-2, 0}, {8, 0},   {0, -3}, {0, 5}, {-2, -2}, {8, 4},
        {3, 1},  {-10, 0}, {10, 0}, {0, 6}, {0, -4},  {-100000, 100000},
    };
    // Several places miss the canvas altogether, such as x -10 or y 6. The blit must still return
    // true, unlike for a cell outside the sheet.
    for (const Place& p : places) {
        for (int mirrored = 0; mirrored < 2; ++mirrored) {
            Canvas c(10, 6);
            ASSERT_TRUE(mirrored
                            ? c.canvas.DrawCellMirrored(&sheet, p.x, p.y, 0, 0, 1, 1, kColourKey)
                            : c.canvas.DrawCell(&sheet, p.x, p.y, 0, 0, 1, 1, kColourKey));
            // Inside the canvas the cut cell shows exactly the right sheet pixels.
            for (int y = 0; y < 6; ++y) {
                for (int x = 0; x < 10; ++x) {
                    // With the cell at x -2, canvas column 0 shows sheet column 2 plain and 3 - 2
                    // = 1 mirrored.
                    const int sx = mirrored ? 3 - (x - p.x) : x - p.x;
                    const int sy = y - p.y;
                    const bool inside = x - p.x >= 0 && x - p.x < 4 && sy >= 0 && sy < 4;
                    EXPECT_EQ(c.At(x, y), inside ? Coded(sx, sy) : (Bgr{1, 2, 3}))
                        << p.x << "," << p.y << " m" << mirrored << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(SpriteCanvas, MirroredExtraPixelAtTheLeftEdgeIsDropped) {
    Bitmap sheet = Make(150, 1, Coded);
    Canvas c(60, 2, Bgr{50, 50, 50});
    // Drawn on row 1 of a canvas whose 180-byte rows have no padding: a pixel written at x -1
    // would land on column 59 of row 0 and be counted there.
    ASSERT_TRUE(c.canvas.DrawCellMirrored(&sheet, 0, 1, 0, 0, 3, 1, kColourKey));
    EXPECT_EQ(c.ChangedInRow(1, {50, 50, 50}), 50);
    EXPECT_EQ(c.ChangedInRow(0, {50, 50, 50}), 0);  // nothing before the row
}

TEST(BackBufferImage, AdjustBrightnessClampsEveryByte) {
    Bitmap pic = Make(4, 2, [](int, int) { return Bgr{200, 10, 255}; });
    SpriteCanvas c;
    ASSERT_TRUE(c.CopyFrom(&pic));
    // Four pixels fill 12 bytes, so there is no padding and each byte belongs to a pixel. Adding
    // -240 takes 200 and 10 below 0, which gives 0, and 255 to 15.
    EXPECT_TRUE(BackBufferImage::AdjustBrightness(c.Header(), c.Pixels(), -240));
    for (size_t k = 0; k < c.Size(); k += 3) {
        EXPECT_EQ(c.Pixels()[k], 0);
        EXPECT_EQ(c.Pixels()[k + 1], 0);
        EXPECT_EQ(c.Pixels()[k + 2], 15);
    }
    // The change is made in place, so each amount starts from a new copy.
    ASSERT_TRUE(c.CopyFrom(&pic));
    EXPECT_TRUE(BackBufferImage::AdjustBrightness(c.Header(), c.Pixels(), 100));
    for (size_t k = 0; k < c.Size(); k += 3) {
        EXPECT_EQ(c.Pixels()[k], 255);
        EXPECT_EQ(c.Pixels()[k + 1], 110);
        EXPECT_EQ(c.Pixels()[k + 2], 255);
    }
    ASSERT_TRUE(c.CopyFrom(&pic));
    EXPECT_TRUE(BackBufferImage::AdjustBrightness(c.Header(), c.Pixels(), -20));
    EXPECT_EQ(c.Pixels()[0], 180);
    EXPECT_EQ(c.Pixels()[1], 0);
    EXPECT_EQ(c.Pixels()[2], 235);
    // Without a picture there is nothing to do, and that counts as success.
    EXPECT_TRUE(BackBufferImage::AdjustBrightness(nullptr, nullptr, -20));
}

TEST(BackBufferImage, AdjustBrightnessStepsRowsWidthTimesThreeApart) {
    Bitmap pic = Make(5, 2, [](int, int) { return Bgr{100, 100, 100}; });  // stride 16
    SpriteCanvas c;
    ASSERT_TRUE(c.CopyFrom(&pic));
    BackBufferImage::AdjustBrightness(c.Header(), c.Pixels(), 10);
    // 30 bytes from the start are touched: row 0's padding byte 15 too, and
    // the last two bytes of row 1's pixels are not.
    EXPECT_EQ(c.Pixels()[15], 10);
    EXPECT_EQ(c.Pixels()[29], 110);
    EXPECT_EQ(c.Pixels()[30], 100);
    EXPECT_EQ(c.Pixels()[31], 0);  // row 1's padding
}

}  // namespace
