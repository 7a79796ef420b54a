/*
 * Plays a computer-only game from the title screen for up to 240 months, then plays it again from
 * the same start time and expects identical results. Each run gets its own temporary directory and
 * harness, drives the headless clock until the command scene's turn count moves, and records a
 * hash of slot 1 after the month. The world's invariants are checked after every closed month, and
 * a run stops early on a broken world, on the ending or when one country is left.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "platform/Headless.h"
#include "tests/support/AppHarness.h"
#include "tests/support/GameChecks.h"

namespace {

// A fresh working directory with the music but no pictures: the scenes find
// none to load and paint nothing, so a long run spends its time on the game.
class GameDirWithoutPictures {
public:
    GameDirWithoutPictures() {
        namespace fs = std::filesystem;
        old_ = fs::current_path();
        // mkdtemp overwrites the X's in place, so the template has to be a writable string, not a
        // literal.
        std::string tmpl = (fs::temp_directory_path() / "zorvant-run-XXXXXX").string();
        dir_ = mkdtemp(tmpl.data());
        const fs::path music = fs::path(ZORVANT_GAME_DIR) / "MUSIC";
        if (fs::exists(music)) fs::create_directory_symlink(music, dir_ / "MUSIC");
        fs::create_directory(dir_ / "DATAFILE");
        fs::current_path(dir_);
    }
    ~GameDirWithoutPictures() {
        std::error_code ec;
        // Step out of the directory before deleting it; the error_code overloads report failures
        // without throwing from the destructor, and remove_all deletes the MUSIC link without
        // following it.
        std::filesystem::current_path(old_, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    GameDirWithoutPictures(const GameDirWithoutPictures&) = delete;
    GameDirWithoutPictures& operator=(const GameDirWithoutPictures&) = delete;

private:
    std::filesystem::path old_;
    std::filesystem::path dir_;
};

constexpr int kMonths = 20 * 12;

struct RunResult {
    std::vector<size_t> monthlySaves;  // a hash of slot 1 after every month
    std::string lastSave;
    int months = 0;
    int countriesLeft = 0;
    bool ended = false;
};

RunResult RunSpectatorGame(int64_t time) {
    RunResult result;
    // Declared before the harness, so the game is torn down while its working directory still
    // exists.
    GameDirWithoutPictures dir;
    AppHarness harness(time);
    GameApp& app = harness.App();
    app.GetCountries().ShuffleTurnOrder();
    app.GetTitleScene().SetState(3);
    plat::headless::LeftClick(10, 10);
    plat::headless::RunUntilIdle();
    EXPECT_EQ(app.GetMode(), GameMode::Command);

    for (int month = 1; month <= kMonths; ++month) {
        const int32_t turns = app.GetCommandScene().GetTurnCount();
        // At most 20000 steps of 50 ms, that is 1000 virtual seconds, so a stalled month fails the
        // turn check below instead of hanging.
        for (int step = 0; step < 20000; ++step) {
            if (app.GetCommandScene().GetTurnCount() != turns) break;
            if (app.GetMode() == GameMode::Ending) break;
            plat::headless::Advance(50);
        }
        if (app.GetMode() == GameMode::Ending) {
            result.ended = true;
            break;
        }
        EXPECT_EQ(app.GetCommandScene().GetTurnCount(), turns + 1) << "month " << month;
        result.months = month;
        result.monthlySaves.push_back(std::hash<std::string>{}(support::SlotBytes(1)));
        if (!support::WorldHolds(app, "month " + std::to_string(month))) break;
        if (app.GetCountries().GetCount() == 1) {
            // The last country left: the next command tick notes it, the field
            // phase after it fades out into the ending.
            for (int step = 0; step < 20000 && app.GetMode() != GameMode::Ending; ++step) {
                plat::headless::Advance(50);
            }
            result.ended = app.GetMode() == GameMode::Ending;
            EXPECT_TRUE(result.ended);
            break;
        }
    }
    result.lastSave = support::SlotBytes(1);
    result.countriesLeft = app.GetCountries().GetCount();
    return result;
}

TEST(SpectatorRun, TwentyYearsOrOneCountryLeftTwiceTheSame) {
    const RunResult first = RunSpectatorGame(1234567);
    // Without a closed month, two empty runs could compare equal.
    ASSERT_GT(first.months, 0);
    // A run cut short by a broken world fails here too: stopped at month 57, it has neither ended
    // nor reached 240.
    EXPECT_TRUE(first.ended || first.months == kMonths);
    const RunResult second = RunSpectatorGame(1234567);
    EXPECT_EQ(second.months, first.months);
    EXPECT_EQ(second.ended, first.ended);
    EXPECT_EQ(second.countriesLeft, first.countriesLeft);
    EXPECT_TRUE(second.monthlySaves == first.monthlySaves);
    EXPECT_TRUE(second.lastSave == first.lastSave);
    std::printf("%d months, %d countries left, %s\n", first.months, first.countriesLeft,
                first.ended ? "ended" : "not ended");
    RecordProperty("months", first.months);
    RecordProperty("countriesLeft", first.countriesLeft);
}

}  // namespace
