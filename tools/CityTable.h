// The 23 cities of the starting world: field-map and mini-map positions, for painting.
#pragma once

#include <cstddef>

struct CitySite {
    const char* name;
    int mapX;   // lower-left of the 48x48 square, y up from the map's bottom
    int mapY;
    int miniX;  // panel point of the 6x6 owner mark
    int miniY;
    bool capital;
};

class CityTable {
public:
    static size_t Count();
    static const CitySite& At(size_t index);
};
