/*
 * Copies part of a picture into rows owned by the caller, then draws grid cells over it and shifts
 * its brightness. CopyPartInto must succeed first: it sets the row pointers and, through Fill, the
 * size that clips later drawing. Both cell methods go through Blit, which converts their colours
 * once and compares whole words. A width of zero marks a canvas without a picture, on which blits
 * return false and brightness does nothing.
 */
#include "media/FrameCanvas.h"

#include <algorithm>
#include <cstring>

namespace {

// 0x00BBGGRR to the frame's 0x00RRGGBB.
uint32_t ToXrgb(uint32_t c) { return (c & 0xFF) << 16 | (c & 0xFF00) | ((c >> 16) & 0xFF); }

}  // namespace

bool FrameCanvas::Fill(const FramePicture& source, int x, int y, int w, int h) {
    if (!source.Ok() || w <= 0 || h <= 0 || x < 0 || y < 0 || int64_t{x} + w > source.Width() ||
        int64_t{y} + h > source.Height()) {
        return false;
    }
    width = w;
    height = h;
    const uint32_t* from = source.Pixels() + static_cast<size_t>(y) * source.Width() + x;
    for (int r = 0; r < h; ++r) {
        std::memcpy(Row(r), from + static_cast<size_t>(r) * source.Width(),
                    static_cast<size_t>(w) * 4);
    }
    return true;
}

bool FrameCanvas::CopyPartInto(uint32_t* topLeft, int32_t stride, const FramePicture& source, int x,
                               int y, int w, int h) {
    if (topLeft == nullptr || w <= 0 || h <= 0 || stride < w) return false;
    // The frame's rows run downwards, so up is negative: with h = 3 and stride = 640, bottom is
    // topLeft + 1280 and Row(2) is topLeft.
    bottom = topLeft + static_cast<int64_t>(h - 1) * stride;
    up = -int64_t{stride};
    if (!Fill(source, x, y, w, h)) {
        width = 0;
        return false;
    }
    return true;
}

bool FrameCanvas::Blit(const FramePicture& source, int x, int y, int col, int row, int cols,
                       int rows, uint32_t key, bool recolor, uint32_t match, uint32_t replacement,
                       bool mirrored) {
    if (!source.CellsExact(cols, rows) || width <= 0) return false;
    if (col < 0 || col >= cols || row < 0 || row >= rows) return false;
    const int64_t cw = source.Width() / cols, ch = source.Height() / rows;
    const int64_t x64 = x;
    // Cell pixel j goes to canvas column x + j, or x + cw - 1 - j mirrored.
    const int64_t jLo = std::max<int64_t>(0, mirrored ? x64 + cw - width : -x64);
    // Mirrored with x = -10, cw = 48 and width = 100, j runs from 0 to 37, and j = 37 lands on
    // column -10 + 47 - 37 = 0.
    const int64_t jHi = std::min<int64_t>(cw, mirrored ? x64 + cw : width - x64);
    // A cell wholly beside the canvas still returns true; false means unusable arguments or
    // canvas.
    if (jLo >= jHi) return true;
    const uint32_t k = ToXrgb(key), m = ToXrgb(match), rep = ToXrgb(replacement);
    for (int64_t i = 0; i < ch; ++i) {
        const int64_t cy = int64_t{y} + i;
        if (cy < 0 || cy >= height) continue;
        // Source rows are stored bottom-up, so cell row 0 is the lowest.
        const uint32_t* src = source.Pixels() + (row * ch + i) * source.Width() + col * cw;
        uint32_t* dst = Row(cy);
        for (int64_t j = jLo; j < jHi; ++j) {
            const uint32_t s = src[j] & 0xFFFFFF;
            uint32_t& d = dst[mirrored ? x64 + cw - 1 - j : x64 + j];
            // The match is tested before the key, so a match equal to the key is painted, not left
            // out.
            if (recolor && s == m) d = rep;
            else if (s != k) d = s;
        }
    }
    return true;
}

bool FrameCanvas::DrawCell(const FramePicture& source, int x, int y, int col, int row, int cols,
                           int rows, uint32_t key, bool mirrored) {
    return Blit(source, x, y, col, row, cols, rows, key, false, 0, 0, mirrored);
}

bool FrameCanvas::DrawCellRecolored(const FramePicture& source, int x, int y, int col, int row,
                                    int cols, int rows, uint32_t key, uint32_t match,
                                    uint32_t replacement, bool mirrored) {
    return Blit(source, x, y, col, row, cols, rows, key, true, match, replacement, mirrored);
}

void FrameCanvas::AdjustBrightness(int offset) {
    if (width <= 0 || offset == 0) return;
    // The colour bytes of each word; the fourth stays as it is.
    for (int r = 0; r < height; ++r) {
        uint32_t* row = Row(r);
        for (int i = 0; i < width; ++i) {
            uint32_t v = row[i] & 0xFF000000u;
            for (int shift = 0; shift < 24; shift += 8) {
                // Signed, so that a sum can leave 0..255 before it is clamped: at offset -40,
                // 0x00206080 becomes 0x00003858.
                const int c = static_cast<int>((row[i] >> shift) & 0xFF) + offset;
                v |= static_cast<uint32_t>(c < 0 ? 0 : c > 255 ? 255 : c) << shift;
            }
            row[i] = v;
        }
    }
}
