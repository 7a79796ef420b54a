// Smooth 2-D value noise and its fractal sum, seeded.
#pragma once

#include <cstdint>

class ValueNoise {
public:
    explicit ValueNoise(uint32_t seed) : seed(seed) {}
    double At(double x, double y) const;                    // -1..1
    double Fractal(double x, double y, int octaves) const;  // about -1..1

private:
    double Lattice(int x, int y) const;
    uint32_t seed;
};
