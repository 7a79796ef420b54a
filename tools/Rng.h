// Seeded pseudo-random numbers for the generator (splitmix64), so every run paints the same.
#pragma once

#include <cstdint>

class Rng {
public:
    explicit Rng(uint64_t seed) : state(seed) {}
    uint64_t Next();
    double Uniform();                    // [0, 1)
    double Range(double lo, double hi);  // [lo, hi)
    int Int(int lo, int hi);             // lo..hi inclusive
    bool Chance(double p) { return Uniform() < p; }

private:
    uint64_t state;
};
