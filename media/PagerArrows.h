// States of the arrow buttons of the pagers and scrolling lists; each picks
// the cells of the arrow pictures and which arrows work.
#pragma once

#include <cstdint>

// Both arrow pictures hold, from row 0, the single, first, last and both states.
constexpr int32_t ArrowSheetRow(int32_t state, int32_t single, int32_t first, int32_t last,
                                int32_t both) {
    return state == single ? 0 : state == first ? 1 : state == last ? 2 : state == both ? 3 : -1;
}

// Pager buttons over entries shown one at a time.
namespace ArrowState {
constexpr int32_t Both = 0, First = 2, Last = 3, Single = 6;

// The state of a pager that shows entry index of count.
constexpr int32_t For(int32_t index, int32_t count) {
    if (count <= 1) return Single;
    if (index == 0) return First;
    if (index == count - 1) return Last;
    return Both;
}

// The row of a pager picture (1 x 4) that shows a state; -1 draws nothing.
constexpr int32_t SheetRow(int32_t state) {
    return ArrowSheetRow(state, Single, First, Last, Both);
}
}  // namespace ArrowState

// Arrows of a scrolling list of up to 15 visible rows.
namespace ListArrowState {
constexpr int32_t Single = 0, Last = 1, First = 2, Both = 3;

// The row of a list-arrow picture (1 x 4) that shows a state; -1 draws nothing.
constexpr int32_t SheetRow(int32_t state) {
    return ArrowSheetRow(state, Single, First, Last, Both);
}
}  // namespace ListArrowState
