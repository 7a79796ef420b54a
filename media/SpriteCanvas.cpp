#include "media/SpriteCanvas.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

struct Rgb { uint8_t b, g, r; };

Rgb FromColor(uint32_t c) {
    return {static_cast<uint8_t>((c >> 16) & 0xFF), static_cast<uint8_t>((c >> 8) & 0xFF),
            static_cast<uint8_t>(c & 0xFF)};
}

bool Equals(const uint8_t* p, Rgb c) { return p[0] == c.b && p[1] == c.g && p[2] == c.r; }

int64_t Stride(int64_t width) { return (width * 3 + 3) & ~int64_t{3}; }

}  // namespace

SpriteCanvas::SpriteCanvas() = default;
SpriteCanvas::~SpriteCanvas() = default;

int32_t SpriteCanvas::Stride() const {
    return hasHeader_ ? static_cast<int32_t>(::Stride(header_.width)) : 0;
}

bool SpriteCanvas::CopyFrom(const Bitmap* source) {
    if (source == nullptr || source->Header() == nullptr || source->Pixels() == nullptr) {
        return false;
    }
    const int64_t bytes = int64_t{source->LB()} * source->Height();
    if (!pixels_) {
        if (bytes <= 0) return false;
        pixels_.reset(new (std::nothrow) uint8_t[static_cast<size_t>(bytes)]());
        if (!pixels_) return false;
        size_ = static_cast<size_t>(bytes);
        // The canvas keeps its own copy of the header, sized like its block.
        header_ = *source->Header();
        header_.width = source->Width();
        header_.height = source->Height();
        hasHeader_ = true;
    }
    if (source->Width() == 0 || source->Height() == 0) return false;
    std::memcpy(pixels_.get(), source->Pixels(), std::min(size_, static_cast<size_t>(bytes)));
    return true;
}

bool SpriteCanvas::Blit(Mode mode, const Bitmap* source, int x, int y, int col, int row,
                        int cols, int rows, int g, uint32_t key, uint32_t match,
                        uint32_t replacement) {
    if (source == nullptr || source->Pixels() == nullptr || source->Header() == nullptr) {
        return false;
    }
    const int64_t W = source->Header()->width;
    const int64_t H = source->Header()->height;
    if (W <= 0 || H <= 0 || cols < 1 || rows < 1) return false;
    if (col < 0 || col >= cols || row < 0 || row >= rows) return false;
    if (!pixels_) return false;

    const int64_t lb = source->LB();
    const int64_t cb = (W * 3) / cols;
    const int64_t ch = H / rows;
    int64_t perRow = ((cb + 3) & ~int64_t{3}) / 3 + (lb % 3 != 0 ? 1 : 0);
    if (mode == Mode::Blend) perRow = cb / 3;

    const int64_t wc = header_.width;
    const int64_t hc = header_.height;
    const int64_t sc = ::Stride(wc);
    const int64_t rowBytes = wc * 3;  // pixel bytes of a canvas row, without padding
    const bool mirrored = mode == Mode::Mirrored || mode == Mode::RecolorMirrored;
    const bool recolor = mode == Mode::Recolor || mode == Mode::RecolorMirrored;
    const Rgb keyRgb = FromColor(key);
    const Rgb matchRgb = FromColor(match);
    const Rgb replacementRgb = FromColor(replacement);

    const uint8_t* src = source->Pixels();
    const int64_t srcSize = static_cast<int64_t>(source->PixelAreaSize());
    uint8_t* dst = pixels_.get();

    for (int64_t i = 0; i < ch; ++i) {
        const int64_t cy = int64_t{y} + i;
        if (cy < 0 || cy >= hc) continue;
        const int64_t srcRow = col * cb + (row * ch + i) * lb;
        uint8_t* dstRow = dst + cy * sc;
        for (int64_t j = 0; j < perRow; ++j) {
            // Bytes past the picture's block read as zero.
            uint8_t s[3] = {0, 0, 0};
            const int64_t so = srcRow + 3 * j;
            if (so + 3 <= srcSize) {
                std::memcpy(s, src + so, 3);
            } else {
                for (int k = 0; k < 3; ++k) {
                    if (so + k < srcSize) s[k] = src[so + k];
                }
            }
            const int64_t d = mirrored ? 3 * int64_t{x} + cb - 3 - 3 * j : 3 * (int64_t{x} + j);
            if (d < 0 || d + 3 > rowBytes) continue;
            uint8_t* p = dstRow + d;
            if (!Equals(s, keyRgb)) {
                if (mode == Mode::Blend) {
                    for (int k = 0; k < 3; ++k) {
                        p[k] = static_cast<uint8_t>((p[k] * g) / 100 + (s[k] * (100 - g)) / 100);
                    }
                } else {
                    std::memcpy(p, s, 3);
                }
            }
            if (recolor && Equals(s, matchRgb)) {
                p[0] = replacementRgb.b;
                p[1] = replacementRgb.g;
                p[2] = replacementRgb.r;
            }
        }
    }
    return true;
}

bool SpriteCanvas::DrawCell(const Bitmap* source, int x, int y, int col, int row, int cols,
                            int rows, uint32_t key) {
    return Blit(Mode::Plain, source, x, y, col, row, cols, rows, 0, key, 0, 0);
}

bool SpriteCanvas::DrawCellMirrored(const Bitmap* source, int x, int y, int col, int row,
                                    int cols, int rows, uint32_t key) {
    return Blit(Mode::Mirrored, source, x, y, col, row, cols, rows, 0, key, 0, 0);
}

bool SpriteCanvas::BlendCell(const Bitmap* source, int x, int y, int col, int row, int cols,
                             int rows, int g, uint32_t key) {
    return Blit(Mode::Blend, source, x, y, col, row, cols, rows, g, key, 0, 0);
}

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
