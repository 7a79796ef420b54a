/*
 * Draws random numbers from a private glibc random_r state, so other users of rand() do not
 * disturb the sequence. Next and Seed reach it through Ready, which sets it up on first use. Time
 * gives the real clock only under the SDL backend.
 */
#include "platform/GameRandom.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/Platform.h"
#include "platform/WindowSystem.h"

namespace plat {

namespace {

struct State {
    char bytes[128];
    random_data data;
    bool ready = false;
};

State& Raw() {
    static State s;
    return s;
}

State& Ready() {
    State& s = Raw();
    if (!s.ready) GameRandom::Reset();
    return s;
}

}  // namespace

void GameRandom::Reset() {
    State& s = Raw();
    // initstate_r expects a cleared random_data, since it looks at the old state pointer.
    std::memset(&s.data, 0, sizeof s.data);
    std::memset(s.bytes, 0, sizeof s.bytes);
    initstate_r(1, s.bytes, sizeof s.bytes, &s.data);
    s.ready = true;
}

int32_t GameRandom::Next() {
    int32_t r = 0;
    random_r(&Ready().data, &r);
    return r;
}

void GameRandom::Seed(uint32_t seed) { srandom_r(seed, &Ready().data); }

int32_t Rand() { return GameRandom::Next(); }

void SRand(uint32_t seed) { GameRandom::Seed(seed); }

int64_t Time() {
    WindowSystem& ws = WindowSystem::Get();
    if (ws.backend == Backend::Sdl) return static_cast<int64_t>(std::time(nullptr));
    return ws.config.fixedTime;
}

}  // namespace plat
