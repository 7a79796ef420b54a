// What the benches share: the clock, the game folder and a step timed beside a
// memcpy of the same bytes, reported as a ratio.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// Seconds on the monotonic clock (<chrono> does not build with the CP932 execution
// character set).
inline double Now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The game folder with the pictures and music: ZORVANT_GAME_DIR of the environment,
// else the one of the build.
inline std::filesystem::path GameFolder() {
    if (const char* env = std::getenv("ZORVANT_GAME_DIR")) return env;
    return ZORVANT_GAME_DIR;
}

// Each iteration runs before (untimed), then step, then a memcpy of bytes; the
// iteration's time is the step's. Reports "<name>_us", "memcpy_us" and "ratio".
inline void CompareWithMemcpy(benchmark::State& state, size_t bytes, const std::string& name,
                              const std::function<void()>& step,
                              const std::function<void()>& before = {}) {
    std::vector<uint8_t> from(bytes, 0x5A), to(bytes);
    double stepSeconds = 0, copySeconds = 0;
    for (auto _ : state) {
        if (before) before();
        const double t0 = Now();
        step();
        const double t1 = Now();
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        const double t2 = Now();
        stepSeconds += t1 - t0;
        copySeconds += t2 - t1;
        state.SetIterationTime(t1 - t0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters[name + "_us"] = 1e6 * stepSeconds / n;
    state.counters["memcpy_us"] = 1e6 * copySeconds / n;
    state.counters["ratio"] = copySeconds > 0 ? stepSeconds / copySeconds : 0;
}

}  // namespace bench
