/*
 * CopyFrom or CopyPartFrom first allocates the pixel block and sets the header; the blits fail
 * without that block. Every draw call goes through Blit, which checks its arguments, locates the
 * cell in the source, clips the pixel range once for all rows and then runs DrawRow on each row
 * that lies on the canvas. DrawRow passes unblended rows with a spare byte behind them to
 * DrawRowPacked, which compares whole pixels as words and, for plain copies, lets KeyScan find the
 * runs to copy.
 */
#include "media/SpriteCanvas.h"

#include <algorithm>
#include <cstring>
#include <new>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Members stand in the byte order of a 24-bit pixel, blue first, so they compare directly with
// pixel bytes.
struct Rgb {
    uint8_t b, g, r;
};

Rgb FromColor(uint32_t c) {
    return {static_cast<uint8_t>((c >> 16) & 0xFF), static_cast<uint8_t>((c >> 8) & 0xFF),
            static_cast<uint8_t>(c & 0xFF)};
}

bool Equals(const uint8_t* p, Rgb c) { return p[0] == c.b && p[1] == c.g && p[2] == c.r; }

// Width 5 gives 15 pixel bytes and a stride of 16. The 64-bit type keeps width * 3 from
// overflowing.
int64_t Stride(int64_t width) { return (width * 3 + 3) & ~int64_t{3}; }

}  // namespace

SpriteCanvas::SpriteCanvas() = default;
SpriteCanvas::~SpriteCanvas() = default;

int32_t SpriteCanvas::Stride() const {
    return hasHeader ? static_cast<int32_t>(::Stride(header.width)) : 0;
}

bool SpriteCanvas::CopyFrom(const Bitmap* source) {
    if (source == nullptr || source->Header() == nullptr || source->Pixels() == nullptr) {
        return false;
    }
    const int64_t bytes = int64_t{source->LB()} * source->Height();
    // Only the first call allocates and sets the header; later calls leave the canvas's dimensions
    // as they are.
    if (!pixels) {
        if (bytes <= 0) return false;
        // Not zeroed: the copy below fills the whole block.
        pixels.reset(new (std::nothrow) uint8_t[static_cast<size_t>(bytes)]);
        if (!pixels) return false;
        size = static_cast<size_t>(bytes);
        // The canvas keeps its own copy of the header, sized like its block.
        header = *source->Header();
        header.width = source->Width();
        header.height = source->Height();
        hasHeader = true;
    }
    if (source->Width() == 0 || source->Height() == 0) return false;
    // The copy goes by bytes, not by rows: a source lines up only if its rows are as long as the
    // canvas's, and a smaller one leaves the remaining bytes unchanged.
    std::memcpy(pixels.get(), source->Pixels(), std::min(size, static_cast<size_t>(bytes)));
    return true;
}

bool SpriteCanvas::CopyPartFrom(const Bitmap* source, int x, int y, int w, int h) {
    if (source == nullptr || source->Header() == nullptr || source->Pixels() == nullptr) {
        return false;
    }
    // Unlike CopyFrom, this refuses a canvas that already has pixels. The sums are 64-bit so that
    // a large x + w cannot wrap round and pass the test.
    if (pixels || w <= 0 || h <= 0 || x < 0 || y < 0 || int64_t{x} + w > source->Width() ||
        int64_t{y} + h > source->Height()) {
        return false;
    }
    const int64_t stride = ::Stride(w);
    const size_t bytes = static_cast<size_t>(stride * h);
    pixels.reset(new (std::nothrow) uint8_t[bytes]);
    if (!pixels) return false;
    size = bytes;
    header = *source->Header();
    header.width = w;
    header.height = h;
    hasHeader = true;
    const int64_t lb = source->LB();
    const size_t rowBytes = static_cast<size_t>(w) * 3;
    // Skips y whole source rows, then x pixels: with lb 32, the part at (2, 1) starts at byte 32 +
    // 6 = 38.
    const uint8_t* from = source->Pixels() + int64_t{y} * lb + int64_t{x} * 3;
    for (int64_t r = 0; r < h; ++r) {
        uint8_t* to = pixels.get() + r * stride;
        std::memcpy(to, from + r * lb, rowBytes);
        // The new block is uninitialised, so the padding is cleared here: w 5 has 15 pixel bytes
        // and one padding byte.
        std::memset(to + rowBytes, 0, static_cast<size_t>(stride) - rowBytes);
    }
    return true;
}

namespace {

// Rounds towards minus infinity for a positive b, where plain division would round towards zero:
// FloorDiv(-1, 3) is -1, not 0. The clipping in Blit relies on this for cells that start left of
// the canvas.
int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

// Blit fills the job once per cell and changes only srcRow and dstRow from row to row.
struct RowJob {
    const uint8_t* src;  // source pixel area
    int64_t srcSize;     // its size; bytes past it read as zero
    int64_t srcRow;      // byte offset of the cell row's first pixel
    uint8_t* dstRow;     // canvas row
    int64_t dstBase;     // byte offset in the canvas row of pixel j = 0
    int64_t jLo, jHi;    // pixels to draw, [jLo, jHi)
    Rgb key, match, replacement;
    int g;
};

// A colour as a pixel's three bytes read as one little-endian word.
uint32_t Packed(Rgb c) {
    return static_cast<uint32_t>(c.b) | static_cast<uint32_t>(c.g) << 8 |
           static_cast<uint32_t>(c.r) << 16;
}

// Finds where runs of keyed and of drawn pixels end, four pixels at a time where
// sixteen bytes can be read.
class KeyScan {
public:
    KeyScan(Rgb key, int64_t readable) : key(Packed(key)), readable(readable) {
#ifdef __SSE2__
        uint8_t bytes[16];
        // Repeats the key's three bytes across the register; the sixteenth byte starts another
        // pixel and KeyedOfFour ignores it.
        for (int i = 0; i < 16; ++i) bytes[i] = i % 3 == 0 ? key.b : i % 3 == 1 ? key.g : key.r;
        std::memcpy(&pattern, bytes, 16);
#endif
    }
    // The first pixel from j on that is not the key (or end).
    int64_t SkipKeyed(const uint8_t* src, int64_t j, int64_t end) const {
#ifdef __SSE2__
        // Each load takes 16 bytes although four pixels fill 12, so readable, counted from src, is
        // checked as well as end. The loop below finishes pixel by pixel.
        while (j + 4 <= end && 3 * j + 16 <= readable && KeyedOfFour(src + 3 * j) == kAllFour)
            j += 4;
#endif
        for (; j < end; ++j) {
            if (!IsKey(src + 3 * j)) break;
        }
        return j;
    }
    // The first pixel from j on that is the key (or end).
    int64_t SkipDrawn(const uint8_t* src, int64_t j, int64_t end) const {
#ifdef __SSE2__
        while (j + 4 <= end && 3 * j + 16 <= readable && KeyedOfFour(src + 3 * j) == 0) j += 4;
#endif
        for (; j < end; ++j) {
            if (IsKey(src + 3 * j)) break;
        }
        return j;
    }

private:
    static constexpr int kAllFour = 0x249;  // bits 0, 3, 6 and 9
    bool IsKey(const uint8_t* p) const {
        uint32_t s;
        // Reads one byte beyond the pixel, which the mask then drops; the caller must make sure
        // that byte exists.
        std::memcpy(&s, p, 4);
        return (s & 0xFFFFFF) == key;
    }
#ifdef __SSE2__
    // Bit 3k is set when pixel k of the four equals the key.
    int KeyedOfFour(const uint8_t* p) const {
        __m128i v;
        std::memcpy(&v, p, 16);
        const int m = _mm_movemask_epi8(_mm_cmpeq_epi8(v, pattern));
        // Ands each byte's result with those of the next two, leaving a bit only where all three
        // bytes match. If only pixel 1 is keyed, m has bits 3, 4 and 5 (0x38), and 0x38 & 0x1C &
        // 0x0E leaves 0x08, bit 3.
        return m & (m >> 1) & (m >> 2) & kAllFour;
    }
    __m128i pattern;
#endif
    uint32_t key;
    int64_t readable;
};

// A keyed copy or recolour comparing whole pixels, for rows with a byte to
// spare after their last pixel.
template <int Step, bool Recolor>
void DrawRowPacked(const RowJob& r) {
    const uint32_t key = Packed(r.key), match = Packed(r.match);
    const uint8_t* src = r.src + r.srcRow;
    uint8_t* dst = r.dstRow + r.dstBase;
    // Only the plain copy can move whole runs: a mirrored row reverses the pixel order, and a
    // recoloured one has to look at each pixel.
    if constexpr (Step > 0 && !Recolor) {
        // Runs of drawn pixels go as one copy each.
        const KeyScan scan(r.key, r.srcSize - r.srcRow);
        int64_t j = r.jLo;
        while (j < r.jHi) {
            j = scan.SkipKeyed(src, j, r.jHi);
            if (j >= r.jHi) break;
            const int64_t from = j;
            // Pixel j is already known to be drawn, so the search starts at the next one.
            j = scan.SkipDrawn(src, j + 1, r.jHi);
            std::memcpy(dst + 3 * from, src + 3 * from, static_cast<size_t>(3 * (j - from)));
        }
        return;
    }
    for (int64_t j = r.jLo; j < r.jHi; ++j) {
        uint32_t s;
        std::memcpy(&s, src + 3 * j, 4);
        s &= 0xFFFFFF;
        uint8_t* p = dst + Step * j;
        // Tested before the key, so a match colour equal to the key is still recoloured, as in
        // DrawRow.
        if (Recolor && s == match) {
            const uint8_t rep[3] = {r.replacement.b, r.replacement.g, r.replacement.r};
            std::memcpy(p, rep, 3);
        } else if (s != key) {
            std::memcpy(p, &s, 3);
        }
    }
}

// One cell row; Step is +3 (plain) or -3 (mirrored) canvas bytes per pixel.
template <int Step, bool Blend, bool Recolor>
void DrawRow(const RowJob& r) {
    if constexpr (!Blend) {
        // The packed path reads four bytes per pixel, so one byte must follow the row's last drawn
        // pixel inside the source.
        if (r.srcRow + 3 * r.jHi + 1 <= r.srcSize) return DrawRowPacked<Step, Recolor>(r);
    }
    // Decided once per row, so only rows that run past the pixel area pay for a check on each
    // byte. With 96 source bytes, srcRow 64 and jHi 11, pixel 10 starts at byte 94: bytes 94 and
    // 95 are read and the third counts as zero.
    const bool inside = r.srcRow + 3 * r.jHi <= r.srcSize;
    for (int64_t j = r.jLo; j < r.jHi; ++j) {
        uint8_t s[3];
        const int64_t so = r.srcRow + 3 * j;
        if (inside) {
            s[0] = r.src[so];
            s[1] = r.src[so + 1];
            s[2] = r.src[so + 2];
        } else {
            for (int k = 0; k < 3; ++k) s[k] = so + k < r.srcSize ? r.src[so + k] : 0;
        }
        uint8_t* p = r.dstRow + r.dstBase + Step * j;
        if (!Equals(s, r.key)) {
            if constexpr (Blend) {
                for (int k = 0; k < 3; ++k) {
                    // Both shares are cut to whole numbers separately, so a colour may come out
                    // slightly darker: 99 over 99 at g 50 gives 49 + 49 = 98. The sum fits a byte
                    // while g is 0 to 100.
                    p[k] = static_cast<uint8_t>((p[k] * r.g) / 100 + (s[k] * (100 - r.g)) / 100);
                }
            } else {
                p[0] = s[0];
                p[1] = s[1];
                p[2] = s[2];
            }
        }
        // Tests the source pixel, not the canvas, so the replacement colour is never itself
        // matched again.
        if constexpr (Recolor) {
            if (Equals(s, r.match)) {
                p[0] = r.replacement.b;
                p[1] = r.replacement.g;
                p[2] = r.replacement.r;
            }
        }
    }
}

}  // namespace

bool SpriteCanvas::Blit(Mode mode, const Bitmap* source, int x, int y, int col, int row, int cols,
                        int rows, int g, uint32_t key, uint32_t match, uint32_t replacement) {
    if (source == nullptr || source->Pixels() == nullptr || source->Header() == nullptr) {
        return false;
    }
    const int64_t W = source->Header()->width;
    const int64_t H = source->Header()->height;
    if (W <= 0 || H <= 0 || cols < 1 || rows < 1) return false;
    if (col < 0 || col >= cols || row < 0 || row >= rows) return false;
    if (!pixels) return false;

    const int64_t lb = source->LB();
    // Cell width in bytes, cell height in rows; both divisions drop the remainder.
    const int64_t cb = (W * 3) / cols;
    const int64_t ch = H / rows;
    // The width is rounded up to four bytes before it is turned into pixels, so the count can
    // exceed cb / 3: cb 30 with lb 32 gives 32 / 3 = 10, plus 1, so 11. Blend takes just the whole
    // pixels in cb.
    int64_t perRow = ((cb + 3) & ~int64_t{3}) / 3 + (lb % 3 != 0 ? 1 : 0);
    if (mode == Mode::Blend) perRow = cb / 3;

    const int64_t hc = header.height;
    const int64_t sc = ::Stride(header.width);
    const int64_t rowBytes = int64_t{header.width} * 3;  // without the padding
    const bool mirrored = mode == Mode::Mirrored || mode == Mode::RecolorMirrored;

    // Pixel j goes to canvas row bytes base + 3j (plain) or base - 3j (mirrored);
    // only whole pixels inside the row's pixel bytes are written.
    RowJob job{};
    job.src = source->Pixels();
    job.srcSize = static_cast<int64_t>(source->PixelAreaSize());
    job.key = FromColor(key);
    job.match = FromColor(match);
    job.replacement = FromColor(replacement);
    job.g = g;
    if (mirrored) {
        // Pixel 0 lands on the cell's rightmost place and later ones move left. On a canvas 10
        // wide, x 8 and cb 12 give base 33, so jLo is (33 + 3 - 30) / 3 = 2: pixels 2 and 3 go to
        // bytes 27 and 24, columns 9 and 8.
        job.dstBase = 3 * int64_t{x} + cb - 3;
        job.jLo = CeilDiv(job.dstBase + 3 - rowBytes, 3);
        job.jHi = FloorDiv(job.dstBase, 3) + 1;
    } else {
        job.dstBase = 3 * int64_t{x};
        // A negative x skips the pixels left of the canvas: x -3 starts at pixel 3. On the right,
        // x 8 on a canvas 10 wide gives jHi (30 - 3 - 24) / 3 + 1 = 2.
        job.jLo = -int64_t{x};
        job.jHi = FloorDiv(rowBytes - 3 - job.dstBase, 3) + 1;
    }
    job.jLo = std::max<int64_t>(job.jLo, 0);
    job.jHi = std::min<int64_t>(job.jHi, perRow);
    // A cell wholly beside the canvas counts as success; false is kept for unusable arguments or
    // an empty canvas.
    if (job.jLo >= job.jHi) return true;

    for (int64_t i = 0; i < ch; ++i) {
        const int64_t cy = int64_t{y} + i;
        if (cy < 0 || cy >= hc) continue;
        // With cb 48, ch 16 and lb 192, the first line of col 1, row 1 starts at 48 + 16 * 192 =
        // 3120.
        job.srcRow = col * cb + (row * ch + i) * lb;
        job.dstRow = pixels.get() + cy * sc;
        // Each mode picks its own DrawRow instance, so the pixel loops need no test of the mode.
        switch (mode) {
        case Mode::Plain: DrawRow<3, false, false>(job); break;
        case Mode::Mirrored: DrawRow<-3, false, false>(job); break;
        case Mode::Blend: DrawRow<3, true, false>(job); break;
        case Mode::Recolor: DrawRow<3, false, true>(job); break;
        case Mode::RecolorMirrored: DrawRow<-3, false, true>(job); break;
        }
    }
    return true;
}

bool SpriteCanvas::DrawCell(const Bitmap* source, int x, int y, int col, int row, int cols,
                            int rows, uint32_t key) {
    // The zeros stand for g, match and replacement, which this mode does not use.
    return Blit(Mode::Plain, source, x, y, col, row, cols, rows, 0, key, 0, 0);
}

bool SpriteCanvas::DrawCellMirrored(const Bitmap* source, int x, int y, int col, int row, int cols,
                                    int rows, uint32_t key) {
    return Blit(Mode::Mirrored, source, x, y, col, row, cols, rows, 0, key, 0, 0);
}

// At g 0 the cell's pixels replace the canvas, at g 100 the canvas stays as it was; keyed pixels
// are left out at every g.
bool SpriteCanvas::BlendCell(const Bitmap* source, int x, int y, int col, int row, int cols,
                             int rows, int g, uint32_t key) {
    return Blit(Mode::Blend, source, x, y, col, row, cols, rows, g, key, 0, 0);
}

// The Red, Blue and Purple variants forward identically; the colours come entirely from match and
// replacement.
bool SpriteCanvas::DrawCellRecoloredRed(const Bitmap* source, int x, int y, int col, int row,
                                        int cols, int rows, uint32_t key, uint32_t match,
                                        uint32_t replacement) {
    return Blit(Mode::Recolor, source, x, y, col, row, cols, rows, 0, key, match, replacement);
}

bool SpriteCanvas::DrawCellRecoloredBlue(const Bitmap* source, int x, int y, int col, int row,
                                         int cols, int rows, uint32_t key, uint32_t match,
                                         uint32_t replacement) {
    return Blit(Mode::Recolor, source, x, y, col, row, cols, rows, 0, key, match, replacement);
}

bool SpriteCanvas::DrawCellRecoloredPurple(const Bitmap* source, int x, int y, int col, int row,
                                           int cols, int rows, uint32_t key, uint32_t match,
                                           uint32_t replacement) {
    return Blit(Mode::Recolor, source, x, y, col, row, cols, rows, 0, key, match, replacement);
}

// The mirrored variants also differ only in name. Mirroring changes where a pixel lands, not how
// it is matched.
bool SpriteCanvas::DrawCellRecoloredMirroredRed(const Bitmap* source, int x, int y, int col,
                                                int row, int cols, int rows, uint32_t key,
                                                uint32_t match, uint32_t replacement) {
    return Blit(Mode::RecolorMirrored, source, x, y, col, row, cols, rows, 0, key, match,
                replacement);
}

bool SpriteCanvas::DrawCellRecoloredMirroredBlue(const Bitmap* source, int x, int y, int col,
                                                 int row, int cols, int rows, uint32_t key,
                                                 uint32_t match, uint32_t replacement) {
    return Blit(Mode::RecolorMirrored, source, x, y, col, row, cols, rows, 0, key, match,
                replacement);
}

bool SpriteCanvas::DrawCellRecoloredMirroredPurple(const Bitmap* source, int x, int y, int col,
                                                   int row, int cols, int rows, uint32_t key,
                                                   uint32_t match, uint32_t replacement) {
    return Blit(Mode::RecolorMirrored, source, x, y, col, row, cols, rows, 0, key, match,
                replacement);
}
