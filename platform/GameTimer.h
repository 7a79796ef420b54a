// The window's one timer: it paces the command turns, the field ticks, the
// fades and the ending.
#pragma once

#include <cstdint>

namespace plat {
constexpr uint32_t kGameTimerId = 1;
}  // namespace plat
