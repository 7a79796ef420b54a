// Landscape pieces shared by the title and the ending pictures.
#pragma once

#include <cstdint>

#include "tools/Painter.h"

class Scenery {
public:
    // Vertical gradient through three colours, the middle one at 'mid' (0..1).
    static void Sky(const Painter& p, uint32_t top, uint32_t middle, uint32_t bottom, double mid);
    static void Stars(const Painter& p, int count, double maxY, uint32_t seed);
    static void Glow(const Painter& p, double x, double y, double r, uint32_t colour, double alpha);
    // A ridge line across the picture filled down to the bottom.
    static void Ridge(const Painter& p, double baseY, double amplitude, double roughness,
                      uint32_t colour, uint32_t seed);
    // A castle silhouette standing on (x, groundY), about 'scale' * 100 pixels wide.
    static void Castle(const Painter& p, double x, double groundY, double scale, uint32_t colour,
                       uint32_t windows);
    static void Banner(const Painter& p, double x, double y, double w, double h, double wave,
                       uint32_t colour);
};
