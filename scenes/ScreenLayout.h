// Where the title's and the command scene's screens share their places: hit
// rectangles and picture corners, the screen frame and portrait, and the rows of
// the slot lists. Data only; it belongs to no library.
#pragma once

#include <cstdint>

#include "platform/WindowLayout.h"

namespace screen_layout {

// Half-open hit rectangle in client pixels, y from the top.
struct HitRect {
    int32_t left, right, top, bottom;
    constexpr bool Contains(int32_t x, int32_t y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    constexpr HitRect Moved(int32_t dx, int32_t dy) const {
        return {left + dx, right + dx, top + dy, bottom + dy};
    }
};

// A picture's lower-left corner as the canvases take it: y from the bottom.
struct PicturePos {
    int32_t x, y;
};

// Where the picture of a button, arrow, row or mark stands: its corner lies 4
// pixels left of and 4 pixels below the rectangle that is hit.
constexpr PicturePos PictureAt(const HitRect& hit) {
    return {hit.left - 4, layout::kViewHeight - hit.bottom - 4};
}

// The screens' frame and the portrait of a sheet.
constexpr PicturePos kScreenFrame{140, 100};
constexpr PicturePos kPortrait{144, 412};

// The rows of the slot lists, slots 1 to 4.
constexpr HitRect kSlotRows[4] = {
    {516, 636, 63, 91}, {516, 636, 158, 186}, {516, 636, 253, 281}, {516, 636, 348, 376}};

}  // namespace screen_layout
