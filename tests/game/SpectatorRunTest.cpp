// A long computer-only game: month after month from the title's 観戦 until one
// country is left or the years run out, with the world's rules checked after
// every month and the run repeated to show it follows from its seed alone. The
// game folder has no pictures: the scenes paint nothing and the run is the game's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/GameSession.h"

namespace game_test {
namespace {

// Twenty years of game time; the sanitizer build runs the first year only.
constexpr int kMonths = kSanitizedBuild ? 12 : 20 * 12;

constexpr int64_t kSeed = 1234567;

struct RunResult {
    std::vector<std::string> saves;  // slot 1 after every month
    std::string lastSave;            // slot 1 when the run stopped
    int months = 0;
    int countriesLeft = 0;
    bool ended = false;   // the ending began
    bool broken = false;  // a rule of the world failed, or a month did not close
};

RunResult RunSpectatorGame(int64_t seed) {
    RunResult result;
    GameSession game(seed, /*withPictures=*/false);
    GameApp& app = game.App();
    game.StartSpectatorGame();
    EXPECT_EQ(app.GetMode(), GameMode::Command);
    if (app.GetMode() != GameMode::Command) {
        result.broken = true;
        return result;
    }
    for (int month = 1; month <= kMonths; ++month) {
        const int32_t turns = game.Command().GetTurnCount();
        if (!game.RunMonth()) {
            ADD_FAILURE() << "month " << month << " never closed; mode " << app.GetMode()
                          << ", menu state " << game.Command().GetMenuState();
            result.broken = true;
            break;
        }
        if (app.GetMode() == GameMode::Ending) {
            result.ended = true;
            break;
        }
        EXPECT_EQ(game.Command().GetTurnCount(), turns + 1);
        EXPECT_EQ(app.GetMode(), GameMode::Command);
        result.months = month;
        result.saves.push_back(SlotBytes(1));
        if (!WorldHolds(app, "month " + std::to_string(month))) {
            result.broken = true;
            break;
        }
    }
    if (!result.ended && !result.broken && app.GetCountries().GetCount() == 1) {
        // The last country was left in this month: the next command phase notes it
        // and its field phase fades out into the ending.
        result.ended = game.TickUntil([&] { return app.GetMode() == GameMode::Ending; }, 2000) >= 0;
        EXPECT_TRUE(result.ended) << "one country left but no ending";
    }
    result.lastSave = SlotBytes(1);
    result.countriesLeft = app.GetCountries().GetCount();
    return result;
}

TEST(LongSpectatorGame, RunsItsYearsKeepingTheRulesAndRepeatsFromTheSeed) {
    const RunResult first = RunSpectatorGame(kSeed);
    ASSERT_FALSE(first.broken);
    EXPECT_TRUE(first.ended || first.months == kMonths);
    RecordProperty("months", first.months);
    RecordProperty("countriesLeft", first.countriesLeft);

    const RunResult second = RunSpectatorGame(kSeed);
    ASSERT_FALSE(second.broken);
    EXPECT_EQ(second.months, first.months);
    EXPECT_EQ(second.ended, first.ended);
    EXPECT_EQ(second.countriesLeft, first.countriesLeft);
    ASSERT_EQ(second.saves.size(), first.saves.size());
    for (size_t m = 0; m < first.saves.size(); ++m) {
        ASSERT_TRUE(second.saves[m] == first.saves[m]) << "autosaves differ after month " << m + 1;
    }
    EXPECT_TRUE(second.lastSave == first.lastSave);
}

}  // namespace
}  // namespace game_test
