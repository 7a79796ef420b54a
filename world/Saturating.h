// Arithmetic held within the signed 32-bit range.
#pragma once

#include <cstdint>
#include <limits>

// v, raised or lowered to the nearest int32 value.
constexpr int32_t ClampToInt32(int64_t v) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v < lo ? lo : v > hi ? hi : v);
}

// a + delta held within the int32 range, for every 64-bit delta.
constexpr int32_t SaturatingAdd(int32_t a, int64_t delta) {
    constexpr int64_t span =
        int64_t{std::numeric_limits<int32_t>::max()} - std::numeric_limits<int32_t>::min();
    // A delta beyond the whole span saturates alike; limiting it keeps the sum in 64 bits.
    if (delta > span) delta = span;
    if (delta < -span) delta = -span;
    return ClampToInt32(int64_t{a} + delta);
}
