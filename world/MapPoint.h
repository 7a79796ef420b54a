// A point of the field map in pixels (x to the right, y upward), also used for step pairs.
#pragma once

#include <cstdint>

struct MapPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const MapPoint&) const = default;
};
