// Checks of what a painter left in the headless window against the picture
// files themselves: a sheet cell at a canvas position, or a whole background,
// each byte shifted by a brightness offset. Shared by the title and ending tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "media/Bitmap.h"
#include "media/ImageStore.h"
#include "platform/Headless.h"
#include "platform/Platform.h"

namespace picture_check {

constexpr int kCanvasHeight = 480;

// Window rectangle, right and bottom excluded.
struct Box {
    int left, top, right, bottom;
    bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

inline bool InAny(std::initializer_list<Box> boxes, int x, int y) {
    for (const Box& b : boxes) {
        if (b.Holds(x, y)) return true;
    }
    return false;
}

inline uint8_t Shifted(uint8_t byte, int offset) {
    return static_cast<uint8_t>(std::clamp(int{byte} + offset, 0, 255));
}

// Window pixel as blue, green, red.
inline void WindowBgr(int x, int y, uint8_t out[3]) {
    const uint32_t p = plat::headless::Pixels()[y * plat::headless::PixelStride() + x];
    out[0] = static_cast<uint8_t>(p);
    out[1] = static_cast<uint8_t>(p >> 8);
    out[2] = static_cast<uint8_t>(p >> 16);
}

// A cell of a sheet of cols x rows placed at canvas (x, y), lower-left, y up.
struct Cell {
    const Bitmap* sheet;
    int cols, rows, col, row;
    int x, y;
    bool mirrored = false;

    int CellBytes() const { return sheet->Width() * 3 / cols; }
    int CellHeight() const { return sheet->Height() / rows; }
    int PixelsPerRow() const {
        return (CellBytes() + 3) / 4 * 4 / 3 + (sheet->LB() % 3 != 0 ? 1 : 0);
    }
    // Where the cell lands in a window whose canvas starts at windowLeft.
    Box WindowBox(int windowLeft = 0) const {
        return {windowLeft + x, kCanvasHeight - y - CellHeight(), windowLeft + x + PixelsPerRow(),
                kCanvasHeight - y};
    }
    // The source pixel that lands at canvas column cx and row cy (from the bottom), or null.
    const uint8_t* SourceAt(int cx, int cy) const {
        const int i = cy - y;
        const int j = mirrored ? x + CellBytes() / 3 - 1 - cx : cx - x;
        if (i < 0 || i >= CellHeight() || j < 0 || j >= PixelsPerRow()) return nullptr;
        return sheet->Pixels() + col * CellBytes() + (row * CellHeight() + i) * sheet->LB() + 3 * j;
    }
    // Whether a non-key pixel of the cell lands at window (wx, wy).
    bool Covers(int wx, int wy, int windowLeft = 0) const {
        const uint8_t* s = SourceAt(wx - windowLeft, kCanvasHeight - 1 - wy);
        return s != nullptr && !(s[0] == 0xFF && s[1] == 0x00 && s[2] == 0xFF);
    }
};

inline bool CoveredByAny(const std::vector<Cell>& cells, int wx, int wy, int windowLeft) {
    for (const Cell& c : cells) {
        if (c.Covers(wx, wy, windowLeft)) return true;
    }
    return false;
}

struct Result {
    int checked = 0;     // non-key pixels compared
    int mismatches = 0;  // of them, those the window does not show
};

// Compares the cell's non-key pixels, each byte plus offset, with the window;
// pixels under a cell drawn later, or inside a skipped box, are left out.
inline Result CompareCell(const Cell& c, int offset, const std::vector<Cell>& later = {},
                          std::initializer_list<Box> skip = {}, int windowLeft = 0) {
    Result r;
    const int cb = c.CellBytes(), ch = c.CellHeight(), p = c.PixelsPerRow();
    const uint8_t* base = c.sheet->Pixels();
    for (int i = 0; i < ch; ++i) {
        for (int j = 0; j < p; ++j) {
            const uint8_t* s = base + c.col * cb + (c.row * ch + i) * c.sheet->LB() + 3 * j;
            if (s[0] == 0xFF && s[1] == 0x00 && s[2] == 0xFF) continue;  // the key
            const int column = c.mirrored ? c.x + cb / 3 - 1 - j : c.x + j;
            const int wx = windowLeft + column, wy = kCanvasHeight - 1 - (c.y + i);
            if (InAny(skip, wx, wy) || CoveredByAny(later, wx, wy, windowLeft)) continue;
            uint8_t w[3];
            WindowBgr(wx, wy, w);
            ++r.checked;
            for (int k = 0; k < 3; ++k) {
                if (w[k] != Shifted(s[k], offset)) {
                    ++r.mismatches;
                    break;
                }
            }
        }
    }
    return r;
}

// Compares a whole 640x480 background, each byte plus offset, with the window,
// where no sprite cell covers it and outside the skipped boxes.
inline Result CompareBackground(const Bitmap& picture, int offset, const std::vector<Cell>& sprites,
                                std::initializer_list<Box> skip = {}, int windowLeft = 0) {
    Result r;
    for (int y = 0; y < picture.Height(); ++y) {
        const uint8_t* row = picture.Pixels() + (picture.Height() - 1 - y) * picture.LB();
        for (int x = 0; x < picture.Width(); ++x) {
            const int wx = windowLeft + x;
            if (InAny(skip, wx, y) || CoveredByAny(sprites, wx, y, windowLeft)) continue;
            uint8_t w[3];
            WindowBgr(windowLeft + x, y, w);
            ++r.checked;
            for (int k = 0; k < 3; ++k) {
                if (w[k] != Shifted(row[3 * x + k], offset)) {
                    ++r.mismatches;
                    break;
                }
            }
        }
    }
    return r;
}

}  // namespace picture_check
