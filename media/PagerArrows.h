// States of the arrow buttons of the pagers and scrolling lists; each picks
// the cells of the arrow pictures and which arrows work.
#pragma once

#include <cstdint>

// Pager buttons over entries shown one at a time.
namespace ArrowState {
constexpr int32_t Both = 0, First = 2, Last = 3, Single = 6;
}  // namespace ArrowState

// Arrows of a scrolling list of up to 15 visible rows.
namespace ListArrowState {
constexpr int32_t Single = 0, Last = 1, First = 2, Both = 3;
}  // namespace ListArrowState
