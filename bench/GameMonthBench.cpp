// One whole month of a computer-only game in the headless window: the command
// phase's six turns, the 100 field ticks with their repaints, the end of the
// month and its autosave. Once for the new world's first month, and for the
// months that follow in one running game.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/GameApp.h"
#include "bench/MemcpyRatio.h"
#include "platform/GameTimer.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "tests/support/AppHarness.h"

namespace {

namespace fs = std::filesystem;
namespace hl = plat::headless;

// A scratch folder with the media linked in and an empty DATAFILE/, for the
// autosaves; removed at exit.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string tmpl = (fs::temp_directory_path() / "zorvant-bench-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        const fs::path game = bench::GameFolder();
        std::error_code ec;
        for (const char* sub : {"BITMAP", "MUSIC"}) {
            if (fs::exists(game / sub)) fs::create_directory_symlink(game / sub, dir / sub, ec);
        }
        fs::create_directory(dir / "DATAFILE", ec);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string Path() const { return dir.string(); }

private:
    fs::path dir;
};

ScratchFolder& Scratch() {
    static ScratchFolder folder;
    return folder;
}

// A spectator game started from the title screen with a fixed clock.
class WatchedGame {
public:
    explicit WatchedGame(int64_t time) : harness(Config(time)) {
        Click(300, 430);  // new game
        Click(580, 360);  // 観戦
    }

    // Runs the timer until the month is closed or the ending begins; false if
    // neither happened within the limit.
    bool RunMonth() {
        const int32_t turns = App().GetCommandScene().GetTurnCount();
        for (int i = 0; i < 2000; ++i) {
            if (App().GetCommandScene().GetTurnCount() != turns) return true;
            if (App().GetMode() == GameMode::Ending) return false;
            const std::optional<uint32_t> period = hl::TimerPeriod(plat::kGameTimerId);
            if (!period) return false;
            hl::Advance(*period);
        }
        return false;
    }
    GameApp& App() { return harness.App(); }

private:
    static plat::HeadlessConfig Config(int64_t time) {
        plat::HeadlessConfig config;
        config.rootDir = Scratch().Path();
        config.fixedTime = time;
        return config;
    }
    static void Click(int x, int y) {
        hl::LeftClick(x, y);
        hl::RunUntilIdle();
    }
    AppHarness harness;  // closes the window at the end, as the close box does
};

void BM_FirstMonthOfANewWorld(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<WatchedGame>(1700000000);
        state.ResumeTiming();
        const bool closed = game->RunMonth();
        benchmark::DoNotOptimize(closed);
        state.PauseTiming();
        if (!closed) state.SkipWithError("the month did not close");
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstMonthOfANewWorld)->Unit(benchmark::kMillisecond);

// Month after month of one game; a new game begins after ten years or an ending.
void BM_MonthsOfARunningGame(benchmark::State& state) {
    std::unique_ptr<WatchedGame> game;
    int months = 0;
    for (auto _ : state) {
        if (!game || months == 120) {
            state.PauseTiming();
            game.reset();
            game = std::make_unique<WatchedGame>(1700000000);
            months = 0;
            state.ResumeTiming();
        }
        if (!game->RunMonth()) {
            state.PauseTiming();
            game.reset();
            state.ResumeTiming();
            continue;
        }
        ++months;
    }
    game.reset();
}
BENCHMARK(BM_MonthsOfARunningGame)->Unit(benchmark::kMillisecond);

}  // namespace
