// The layout of the game's window: the main view, the side panel right of it,
// and the outer sizes the window takes. Data only.
#pragma once

#include <cstdint>

namespace layout {

constexpr int32_t kViewWidth = 640, kViewHeight = 480;      // the main view
constexpr int32_t kPanelWidth = 200;                        // the side panel, as high as the view
constexpr int32_t kClientWidth = kViewWidth + kPanelWidth;  // the view with its panel
// The mini-map's lower-left corner on the panel, y counted up from the bottom row.
constexpr int32_t kMiniMapLeft = 4, kMiniMapBottom = 284;
constexpr int32_t kBorderWidth = 6, kBorderHeight = 28;  // outer size minus client size
constexpr int32_t kWindowLeft = 150, kWindowTop = 150;
// Outer sizes: the view alone, the view with its panel, and the ending (4 pixels taller).
constexpr int32_t kNarrowWindowWidth = kViewWidth + kBorderWidth;
constexpr int32_t kWideWindowWidth = kClientWidth + kBorderWidth;
constexpr int32_t kWindowHeight = kViewHeight + kBorderHeight;
constexpr int32_t kEndingWindowHeight = kWindowHeight + 4;

}  // namespace layout
