// The game's random generator: glibc's rand()/srand() sequence kept in a state of
// its own, unseeded at first (as if seeded with 1).
#pragma once

#include <cstdint>

namespace plat {

class GameRandom {
public:
    static void Reset();  // back to the unseeded state
    static int32_t Next();
    static void Seed(uint32_t seed);
};

}  // namespace plat
