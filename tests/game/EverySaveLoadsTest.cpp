// Every save the game makes loads back. Long watched games and games in which the
// player gives random orders (policies, hires, dismissals, training, transfers,
// sorties, retreats) at every list position and saves by hand in the middle of
// turns: each month-end autosave and each hand save is read back as a load reads
// it (recovery, the four files, the range table, the digest) and must be
// accepted; the last hand save is then loaded through the title and played on.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/game/GameSession.h"
#include "world/Character.h"
#include "world/Country.h"

namespace game_test {
namespace {

constexpr int kShards = 8;
// Per shard: watched games of thirty years and player games of ten; the sanitizer
// build plays one short game of each.
constexpr int kWatchedGames = kSanitizedBuild ? 1 : 3;
constexpr int kWatchedMonths = kSanitizedBuild ? 12 : 30 * 12;
constexpr int kPlayerGames = kSanitizedBuild ? 1 : 3;
constexpr int kPlayerMonths = kSanitizedBuild ? 4 : 10 * 12;
constexpr int kMonthsAfterLoad = 3;

// Command-screen points.
constexpr Point kDecide{576, 362};
constexpr Point kPagerNext{494, 362};
constexpr Point kListNext{622, 362};
constexpr Point kOwnCityNext{822, 410};
constexpr Point ListBox(int i) { return Point{170, 38 + 20 * i}; }
constexpr Point kPolicyRow = MenuRow(0), kPersonnelRow = MenuRow(1), kSystemRow = MenuRow(4),
                kEndPhaseRow = MenuRow(5), kSaveRow = MenuRow(1);
// Personnel menu rows: hire, dismiss, train, transfer, sortie, retreat.
constexpr int kPersonnelRows[] = {0, 1, 2, 4, 5, 6};

struct Tally {
    int games = 0, months = 0, handSaves = 0, orders = 0, lowestSp = 0;  // an autosave a month
};

void NoteLowestSp(GameApp& app, Tally& tally) {
    const CharacterList& roster = app.GetCharacters();
    for (int32_t i = 0; i < roster.GetCount(); ++i)
        tally.lowestSp = std::min(tally.lowestSp, roster.At(i)->stats.GetSp());
}

std::string MonthName(GameSession& game) {
    return "in turn " + std::to_string(game.Command().GetTurnCount());
}

// The month has closed: its autosave loads back.
bool CheckAutosave(GameSession& game, Tally& tally) {
    ++tally.months;
    NoteLowestSp(game.App(), tally);
    EXPECT_TRUE(Loads(1, "at the end of the month " + MonthName(game)));
    return !::testing::Test::HasFailure();
}

void WatchedGame(int64_t seed, Tally& tally) {
    GameSession game(seed, /*withPictures=*/false);
    game.StartSpectatorGame();
    ASSERT_EQ(game.App().GetMode(), GameMode::Command);
    ++tally.games;
    for (int month = 0; month < kWatchedMonths; ++month) {
        ASSERT_TRUE(game.RunMonth()) << "seed " << seed << ", month " << month + 1;
        if (game.App().GetMode() == GameMode::Ending) return;
        ASSERT_TRUE(CheckAutosave(game, tally)) << "seed " << seed;
    }
}

// One player's game: random orders on every turn, hand saves now and then.
class PlayerGame {
public:
    PlayerGame(int64_t seed, Tally& tally)
        : game(seed, /*withPictures=*/false), input(static_cast<uint32_t>(seed)), tally(tally) {
        hl::SetBoxHandler([](const hl::BoxInfo&) { return plat::kIdYes; });
    }

    // Plays the months; false once a check failed.
    bool Play(int country) {
        game.Click(kTitleNewGame);
        for (int i = 0; i < country; ++i) game.Click(kTitleNext);
        game.Click(kTitleDecide);
        EXPECT_EQ(game.App().GetMode(), GameMode::Command);
        ++tally.games;
        for (int month = 0; month < kPlayerMonths; ++month) {
            if (!PlayOneMonth()) return false;
            if (Over()) return true;
            if (!CheckAutosave(game, tally)) return false;
        }
        return true;
    }

    int LastSlot() const { return lastSlot; }
    const Files& LastSave() const { return lastSaved; }

private:
    bool Over() {
        const int mode = game.App().GetMode();
        return mode == GameMode::Ending || mode == GameMode::Title;
    }

    StrategyScene& Command() { return game.Command(); }

    void BackToMain() {
        for (int i = 0; i < 4 && Command().GetMenuState() != MenuState::Main; ++i)
            game.RightClick(kNowhere);
    }

    // Save list, slot 2 to 4; the save is read back at once.
    bool HandSave() {
        BackToMain();
        const int slot = 2 + input.Below(3);
        game.Click(kSystemRow);
        game.Click(kSaveRow);
        if (Command().GetMenuState() != MenuState::SaveList) {
            BackToMain();
            return true;
        }
        game.Click(kSlotRow[slot - 1]);
        BackToMain();
        ++tally.handSaves;
        NoteLowestSp(game.App(), tally);
        EXPECT_TRUE(Loads(slot, "by hand " + MonthName(game)));
        lastSlot = slot;
        lastSaved = ReadSlot(slot);
        return !::testing::Test::HasFailure();
    }

    // Clicks a random set of the rows of the list on screen, paging on now and then.
    void TickRows() {
        for (int page = 0; page < 2; ++page) {
            for (int i = 0; i < 15; ++i)
                if (input.Below(3) == 0) game.Click(ListBox(i));
            if (input.Below(2) == 0) break;
            game.Click(kListNext);
        }
    }

    void PolicyOrders() {
        game.Click(kPolicyRow);
        game.Click(MenuRow(input.Below(6)));
        if (Command().GetMenuState() != MenuState::Policy) TickRows();
        BackToMain();
    }

    void PersonnelOrder() {
        game.Click(kPersonnelRow);
        const int row = kPersonnelRows[input.Below(6)];
        // Dismissals are kept rare, or the country soon has no one left.
        if (row == 1 && input.Below(4) != 0) return BackToMain();
        game.Click(MenuRow(row));
        if (Command().GetMenuState() == MenuState::Personnel) return BackToMain();
        switch (row) {
        case 0:
        case 1:
        case 2:  // a candidate or character picked on the pager
            for (int n = input.Below(4); n > 0; --n) game.Click(kPagerNext);
            game.Click(kDecide);
            break;
        case 4:
        case 5:  // a destination, then the characters sent there
            game.Click(ListBox(input.Below(8)));
            game.Click(kDecide);
            TickRows();
            game.Click(kDecide);
            break;
        default:  // the characters called back
            TickRows();
            game.Click(kDecide);
            break;
        }
        BackToMain();
    }

    int OrdersStanding() {
        const Country* player = game.App().GetCountries().FindByController(0);
        if (!player) return 0;
        const CharacterList& roster = game.App().GetCharacters();
        int n = 0;
        for (int32_t i = 0; i < roster.GetCount(); ++i) {
            const Character* c = roster.At(i);
            const ActionCode code = c->GetActionCode();
            if (c->GetCountry() == player->GetId() && code != ActionCode::Free &&
                code != ActionCode::Recuperating)
                ++n;
        }
        return n;
    }

    // The player's turn: orders city by city, maybe a save, then the end of the phase.
    bool PlayerTurn() {
        const int cities = std::max(1, static_cast<int>(Command().GetOwnCityCount()));
        for (int city = 0; city < cities; ++city) {
            for (int n = 1 + input.Below(3); n > 0; --n) {
                if (input.Below(2) == 0) PolicyOrders();
                else PersonnelOrder();
                if (input.Below(8) == 0 && !HandSave()) return false;
            }
            game.Click(kOwnCityNext);
        }
        tally.orders += OrdersStanding();
        BackToMain();
        game.Click(kEndPhaseRow);
        return true;
    }

    bool PlayOneMonth() {
        const int32_t turns = Command().GetTurnCount();
        for (int n = 0; n < 20000; ++n) {
            if (Command().GetTurnCount() != turns) return true;
            if (Over()) return true;
            if (game.App().GetMode() == GameMode::Command && !hl::TimerPeriod(plat::kGameTimerId)) {
                if (Command().GetMenuState() != MenuState::Main) BackToMain();
                else if (Command().IsPlayerTurn() == 1 && !PlayerTurn()) return false;
            } else if (game.App().GetMode() == GameMode::Command && input.Below(40) == 0) {
                // A save while the computer countries act.
                if (!HandSave()) return false;
            }
            if (!game.Tick()) hl::Advance(100);
        }
        ADD_FAILURE() << "the month " << MonthName(game) << " did not close";
        return false;
    }

    GameSession game;
    Stream input;
    Tally& tally;
    int lastSlot = 0;
    Files lastSaved;
};

// A hand save, loaded through the title of a new game, plays on.
void LoadAndPlayOn(int slot, const Files& files) {
    GameSession game(1, /*withPictures=*/false);
    hl::SetBoxHandler([](const hl::BoxInfo&) { return plat::kIdYes; });
    WriteSlot(slot, files);
    ASSERT_TRUE(LoadFromTitle(game, slot)) << "the title refused slot " << slot;
    const int32_t turns = game.Command().GetTurnCount();
    bool ended = false;
    // Each month played on counts the turn on by one (PlayMonth checks it).
    for (int month = 0; month < kMonthsAfterLoad && !ended; ++month) {
        ASSERT_TRUE(PlayMonth(game, ended))
            << "month " << month + 1 << " after the load at turn " << turns;
    }
}

class EverySaveLoads : public ::testing::TestWithParam<int> {
protected:
    // Thousands of saves: on a memory file system where there is one.
    void SetUp() override {
        if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 1);
    }
};

TEST_P(EverySaveLoads, WatchedGames) {
    Tally tally;
    for (int g = 0; g < kWatchedGames; ++g) {
        WatchedGame(1800000000 + 97 * (GetParam() * kWatchedGames + g), tally);
        if (HasFailure()) break;
    }
    std::printf("shard %d: %d watched games, %d months and autosaves, lowest sp %d\n", GetParam(),
                tally.games, tally.months, tally.lowestSp);
}

TEST_P(EverySaveLoads, PlayerGames) {
    Tally tally;
    int loadedAndPlayed = 0;
    for (int g = 0; g < kPlayerGames && !HasFailure(); ++g) {
        const int index = GetParam() * kPlayerGames + g;
        int slot = 0;
        Files saved;
        {
            PlayerGame game(1900000000 + 131 * index, tally);
            if (!game.Play(index % 6)) break;
            slot = game.LastSlot();
            saved = game.LastSave();
        }
        if (slot != 0) {
            LoadAndPlayOn(slot, saved);
            ++loadedAndPlayed;
        }
    }
    EXPECT_GT(tally.orders, 0) << "no order was given";
    EXPECT_GT(tally.handSaves, 0) << "no hand save was made";
    EXPECT_GT(loadedAndPlayed, 0) << "no hand save was loaded and played on";
    std::printf(
        "shard %d: %d player games, %d months and autosaves, %d hand saves, %d orders, "
        "lowest sp %d\n",
        GetParam(), tally.games, tally.months, tally.handSaves, tally.orders, tally.lowestSp);
}

INSTANTIATE_TEST_SUITE_P(Shards, EverySaveLoads, ::testing::Range(0, kShards));

}  // namespace
}  // namespace game_test
