// The 23 cities of the starting world: field-map and mini-map positions, for painting.
#pragma once

#include <cstddef>

#include "app/CitySites.h"

class CityTable {
public:
    static size_t Count();
    static const CitySite& At(size_t index);
};
