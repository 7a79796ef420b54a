/*
 * Hashes grid points and the seed into fixed values, blends the four around a point, and sums
 * finer and weaker layers of that blend.
 */
#include "tools/ValueNoise.h"

#include <cmath>

double ValueNoise::Lattice(int x, int y) const {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<double>(h & 0xFFFFFF) / static_cast<double>(0x7FFFFF) - 1.0;
}

double ValueNoise::At(double x, double y) const {
    double fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    double tx = x - fx, ty = y - fy;
    // Eases the weight with zero slope at 0 and 1, so no crease shows at cell borders; 0.25
    // becomes 0.15625.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    double a = Lattice(ix, iy), b = Lattice(ix + 1, iy);
    double c = Lattice(ix, iy + 1), d = Lattice(ix + 1, iy + 1);
    double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double ValueNoise::Fractal(double x, double y, int octaves) const {
    double sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += At(x, y) * amp;
        // norm collects the weights, so octaves must be at least 1; three octaves give 1 + 0.5 +
        // 0.25 = 1.75.
        norm += amp;
        amp *= 0.5;
        x = x * 2.03 + 17.1;
        y = y * 2.03 + 31.7;
    }
    return sum / norm;
}
