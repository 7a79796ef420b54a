// The client position carried by a mouse message: x in the low 16 bits of
// lParam, y in the high 16 bits, both unsigned.
#pragma once

#include <cstdint>

namespace plat {

struct MousePosition {
    int32_t x, y;
};

constexpr MousePosition MousePositionOf(uint32_t lParam) {
    return {static_cast<int32_t>(lParam & 0xFFFFu), static_cast<int32_t>(lParam >> 16)};
}

// The lParam of a mouse message at (x, y).
constexpr uint32_t MouseLParam(int32_t x, int32_t y) {
    return (static_cast<uint32_t>(x) & 0xFFFFu) | (static_cast<uint32_t>(y) & 0xFFFFu) << 16;
}

}  // namespace plat
