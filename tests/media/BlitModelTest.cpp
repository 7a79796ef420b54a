// Every blit against a plain per-pixel model of the cell rules, on sheets of
// awkward widths and at places all over and around the canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "media/BackBufferImage.h"
#include "media/Bitmap.h"
#include "media/ColourKey.h"
#include "media/SpriteCanvas.h"
#include "tests/media/TestFiles.h"

using testfiles::Bgr;

namespace {

// The test picks a kind by casting a number from 0 to 4, so a kind added here also needs a larger
// modulus there and a case in the switch.
enum class Kind { Plain, Mirrored, Blend, Recolor, RecolorMirrored };

// A linear congruential generator that relies on unsigned wraparound. The lowest 8 bits, which
// repeat soonest, are dropped, leaving 24. From a fixed seed every run draws the same rounds.
uint32_t Next(uint32_t& s) {
    s = s * 1103515245u + 12345u;
    return s >> 8;
}

// The cell rules byte by byte, writing a pixel only inside the canvas row.
void Model(std::vector<uint8_t>& canvas, int wc, int hc, const Bitmap& src, Kind kind, int x, int y,
           int col, int row, int cols, int rows, int g, uint32_t key, uint32_t match,
           uint32_t repl) {
    const int64_t W = src.Width(), H = src.Height(), lb = src.LB();
    // The width of a cell is counted in bytes and may end inside a pixel: 7 pixels in 2 columns
    // give 21 / 2 = 10 bytes.
    const int64_t cb = W * 3 / cols, ch = H / rows;
    // Pixels handled per row, which can be more than the cell has. For a sheet 5 wide in one
    // column, cb is 15, rounded up to 16, giving 5, and the stride 16 is no multiple of 3, which
    // adds one: 6. Blending takes the whole pixels only, here 5.
    int64_t P = ((cb + 3) & ~3) / 3 + (lb % 3 ? 1 : 0);
    if (kind == Kind::Blend) P = cb / 3;
    const int64_t sc = (wc * 3 + 3) & ~3;
    // Bits 16 to 23 of the colour stand for the first byte in memory, so 0x203040 matches the
    // bytes 20, 30, 40.
    auto eq = [](const uint8_t* p, uint32_t c) {
        return p[0] == ((c >> 16) & 0xFF) && p[1] == ((c >> 8) & 0xFF) && p[2] == (c & 0xFF);
    };
    const std::vector<uint8_t> area(src.Pixels(), src.Pixels() + src.PixelAreaSize());
    for (int64_t i = 0; i < ch; ++i) {
        for (int64_t j = 0; j < P; ++j) {
            // The extra pixels run on into the padding and the next row, and in the last row past
            // the end of the picture, where missing bytes count as 0.
            const int64_t so = col * cb + (row * ch + i) * lb + 3 * j;
            uint8_t s[3];
            for (int k = 0; k < 3; ++k)
                s[k] = so + k < static_cast<int64_t>(area.size()) ? area[so + k] : 0;
            const bool mir = kind == Kind::Mirrored || kind == Kind::RecolorMirrored;
            const int64_t x3 = int64_t{3} * x;
            // Mirrored pixels go from right to left. With cb = 15 they land at 12, 9, 6, 3 and 0
            // bytes from x, and a sixth at -3, left of the cell.
            const int64_t d = mir ? x3 + cb - 3 - 3 * j : x3 + 3 * j;
            const int64_t cy = y + i;
            if (cy < 0 || cy >= hc || d < 0 || d + 3 > int64_t{3} * wc) continue;
            uint8_t* p = canvas.data() + cy * sc + d;
            if (!eq(s, key)) {
                // Each product is divided and truncated by itself, so equal inputs can lose one:
                // with g = 20, 99 over 99 gives 19 + 79 = 98.
                for (int k = 0; k < 3; ++k) {
                    p[k] = kind == Kind::Blend
                               ? static_cast<uint8_t>((p[k] * g) / 100 + (s[k] * (100 - g)) / 100)
                               : s[k];
                }
            }
            // Tests the source pixel, not the canvas, and apart from the key test above.
            if ((kind == Kind::Recolor || kind == Kind::RecolorMirrored) && eq(s, match)) {
                p[0] = (repl >> 16) & 0xFF;
                p[1] = (repl >> 8) & 0xFF;
                p[2] = repl & 0xFF;
            }
        }
    }
}

TEST(BlitModel, EveryMemberMatchesTheCellRulesEverywhere) {
    uint32_t seed = 12345;
    const uint32_t key = kColourKey, match = 0x203040, repl = 0x0A0B0C;
    for (int round = 0; round < 400; ++round) {
        const int w = 1 + static_cast<int>(Next(seed) % 40),
                  h = 1 + static_cast<int>(Next(seed) % 12);
        // The sheet's pixels draw from a state of their own, so how many numbers they use does not
        // shift the rest of the round.
        uint32_t pixSeed = Next(seed);
        std::vector<uint8_t> file = testfiles::Bmp24(w, h, [&](int, int) {
            switch (Next(pixSeed) % 4) {
            case 0: return Bgr{0xFF, 0x00, 0xFF};
            case 1: return Bgr{0x20, 0x30, 0x40};
            default:
                return Bgr{static_cast<uint8_t>(Next(pixSeed)), static_cast<uint8_t>(Next(pixSeed)),
                           static_cast<uint8_t>(Next(pixSeed))};
            }
        });
        Bitmap sheet;
        ASSERT_EQ(sheet.Decode(file.data(), file.size()), Bitmap::DecodeResult::Ok);
        const int wc = 1 + static_cast<int>(Next(seed) % 30),
                  hc = 1 + static_cast<int>(Next(seed) % 10);
        std::vector<uint8_t> bg = testfiles::Bmp24(wc, hc, [&](int, int) {
            return Bgr{static_cast<uint8_t>(Next(seed)), static_cast<uint8_t>(Next(seed)),
                       static_cast<uint8_t>(Next(seed))};
        });
        Bitmap background;
        ASSERT_EQ(background.Decode(bg.data(), bg.size()), Bitmap::DecodeResult::Ok);

        // Limited by the sheet's size, so that a cell is at least one pixel wide and high.
        const int cols = 1 + static_cast<int>(Next(seed) % std::min(w, 5)),
                  rows = 1 + static_cast<int>(Next(seed) % std::min(h, 3));
        const int col = static_cast<int>(Next(seed) % cols),
                  row = static_cast<int>(Next(seed) % rows);
        // Places range from -40 to wc + 19 and from -12 to hc + 7, so some cells lie partly or
        // wholly outside. The cast comes before the subtraction, which would wrap if done
        // unsigned.
        const int x = static_cast<int>(Next(seed) % (wc + 60)) - 40,
                  y = static_cast<int>(Next(seed) % (hc + 20)) - 12;
        const Kind kind = static_cast<Kind>(Next(seed) % 5);

        SpriteCanvas canvas;
        ASSERT_TRUE(canvas.CopyFrom(&background));
        // Starts as a copy of the canvas, so bytes that a blit should leave alone are compared
        // too.
        std::vector<uint8_t> expected(canvas.Pixels(), canvas.Pixels() + canvas.Size());
        Model(expected, wc, hc, sheet, kind, x, y, col, row, cols, rows, 20, key, match, repl);
        bool ok = false;
        switch (kind) {
        case Kind::Plain: ok = canvas.DrawCell(&sheet, x, y, col, row, cols, rows, key); break;
        case Kind::Mirrored:
            ok = canvas.DrawCellMirrored(&sheet, x, y, col, row, cols, rows, key);
            break;
        case Kind::Blend: ok = canvas.BlendCell(&sheet, x, y, col, row, cols, rows, 20, key); break;
        case Kind::Recolor:
            ok = canvas.DrawCellRecoloredPurple(&sheet, x, y, col, row, cols, rows, key, match,
                                                repl);
            break;
        case Kind::RecolorMirrored:
            ok = canvas.DrawCellRecoloredMirroredBlue(&sheet, x, y, col, row, cols, rows, key,
                                                      match, repl);
            break;
        }
        // Expected even when no pixel of the cell falls on the canvas.
        EXPECT_TRUE(ok);
        ASSERT_EQ(std::vector<uint8_t>(canvas.Pixels(), canvas.Pixels() + canvas.Size()), expected)
            << "round " << round << " sheet " << w << "x" << h << " cells " << cols << "x" << rows
            << " cell " << col << "," << row << " at " << x << "," << y << " canvas " << wc << "x"
            << hc << " kind " << static_cast<int>(kind);
    }
}

TEST(BlitModel, AdjustBrightnessIsTheClampedSumForEveryByteAndOffset) {
    std::vector<uint8_t> file = testfiles::Bmp24(256, 1, [](int x, int) {
        return Bgr{static_cast<uint8_t>(x), static_cast<uint8_t>(x), static_cast<uint8_t>(x)};
    });
    Bitmap pic;
    ASSERT_EQ(pic.Decode(file.data(), file.size()), Bitmap::DecodeResult::Ok);
    SpriteCanvas c;
    for (int offset = -300; offset <= 300; ++offset) {
        // The adjustment works in place, so each offset needs a fresh copy.
        ASSERT_TRUE(c.CopyFrom(&pic));
        BackBufferImage::AdjustBrightness(c.Header(), c.Pixels(), offset);
        for (int v = 0; v < 256; ++v) {
            ASSERT_EQ(c.Pixels()[static_cast<size_t>(v) * 3], std::clamp(v + offset, 0, 255))
                << v << " " << offset;
        }
    }
}

}  // namespace
