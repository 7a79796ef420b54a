// One whole game for a test: a fresh game folder, the headless backend with a
// fixed clock (and so a fixed seed), a GameApp of its own and its window, made
// as the entry function makes them. Helpers drive the timer and the mouse and
// read the saved slots and the world.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "platform/GameTimer.h"
#include "platform/Headless.h"
#include "platform/Music.h"
#include "platform/Platform.h"
#include "save/SlotFiles.h"
#include "save/SlotJournal.h"
#include "tests/support/AppHarness.h"
#include "tests/support/GameChecks.h"
#include "tests/support/TempGameDir.h"

#if defined(__SANITIZE_ADDRESS__)
#define GAME_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_TEST_SANITIZED 1
#endif
#endif

namespace game_test {

namespace hl = plat::headless;
using support::kSlotKinds;
using support::ReadBytes;
using support::SlotBytes;
using support::SlotFile;
using support::SlotFilesExist;
using support::WithoutDigest;
using support::WorldHolds;

// The AddressSanitizer build runs about ten times slower; long runs shorten there.
#ifdef GAME_TEST_SANITIZED
constexpr bool kSanitizedBuild = true;
#else
constexpr bool kSanitizedBuild = false;
#endif

// Title-screen points (window pixels, y from the top).
struct Point {
    int x, y;
};
constexpr Point kTitleNewGame{300, 430};
constexpr Point kTitleLoad{300, 460};
constexpr Point kTitleNext{420, 360};
constexpr Point kTitleDecide{480, 360};
constexpr Point kTitleWatch{580, 360};
// Slot rows of the title's and the command scene's slot lists.
constexpr Point kSlotRow[4] = {{570, 75}, {570, 170}, {570, 265}, {570, 360}};
// Command menus: row k of a menu board.
constexpr Point MenuRow(int k) { return Point{70, 18 + 36 * k}; }
constexpr Point kNowhere{300, 300};

class GameSession {
public:
    explicit GameSession(int64_t time, bool withPictures = true)
        : dir(withPictures), harness(time) {}
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    GameApp& App() { return harness.App(); }
    plat::WindowHandle Hwnd() const { return harness.Hwnd(); }
    StrategyScene& Command() { return App().GetCommandScene(); }

    void Click(Point p) {
        hl::LeftClick(p.x, p.y);
        hl::RunUntilIdle();
    }
    void RightClick(Point p) {
        hl::RightClick(p.x, p.y);
        hl::RunUntilIdle();
    }

    // One tick of timer 1 at its current period; false when the timer is stopped.
    bool Tick() {
        const std::optional<uint32_t> period = hl::TimerPeriod(plat::kGameTimerId);
        if (!period || *period == 0) return false;
        hl::Advance(*period);
        return true;
    }
    // Ticks until the test holds (checked before every tick) or the limit runs
    // out or the timer stops; returns the ticks run, or -1 if the test never held.
    int TickUntil(const std::function<bool()>& test, int limit) {
        for (int n = 0; n <= limit; ++n) {
            if (test()) return n;
            if (n == limit || !Tick()) break;
        }
        return test() ? limit : -1;
    }

    // Title → new game → 観戦.
    void StartSpectatorGame() {
        Click(kTitleNewGame);
        Click(kTitleWatch);
    }

    // Runs the timer until the month has been closed (the turn count moved on)
    // or the ending has begun. Returns whether either happened.
    bool RunMonth(int tickLimit = 2000) {
        const int32_t turns = Command().GetTurnCount();
        return TickUntil(
                   [&] {
                       return Command().GetTurnCount() != turns ||
                              App().GetMode() == GameMode::Ending;
                   },
                   tickLimit) >= 0;
    }

    // The pieces sounding on the application's own music player.
    std::vector<std::string> AppMusic() {
        return plat::music::Playing(App().GetMusicPlayer().GetPerformance());
    }

private:
    TempGameDir dir;  // first made, last gone: the game runs inside it
    AppHarness harness;
};

// The test's own generator, so that the game's draws stay the game's.
class Stream {
public:
    explicit Stream(uint32_t seed) : s(seed | 1) {}
    uint32_t Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

private:
    uint32_t s;
};

// The four files of a slot, as bytes.
using Files = std::vector<std::string>;  // t, k, b, c

inline void WriteSlot(int slot, const Files& files) {
    for (int i = 0; i < 4; ++i)
        std::ofstream(SlotFile(slot, kSlotKinds[i]), std::ios::binary)
            << files[static_cast<size_t>(i)];
}

inline Files ReadSlot(int slot) {
    Files out;
    for (const char* kind : kSlotKinds) out.push_back(ReadBytes(SlotFile(slot, kind)));
    return out;
}

// The slot read back as every load reads it.
inline ::testing::AssertionResult Loads(int slot, const std::string& when) {
    SlotJournal::Recover();
    StateRecord t;
    CountryList k;
    CityList b;
    CharacterList c;
    bool failed[4] = {false, false, false, false};
    if (SlotFiles::ReadSlot(slot, t, k, b, c, failed)) return ::testing::AssertionSuccess();
    auto r = ::testing::AssertionFailure() << "slot " << slot << " saved " << when << " refused:";
    for (int i = 0; i < 4; ++i)
        if (failed[i]) r << ' ' << kSlotKinds[i];
    return r;
}

// A fresh game loaded from a slot through the title. False if the title refused it.
inline bool LoadFromTitle(GameSession& game, int slot = 2) {
    game.Click(kTitleLoad);
    game.Click(kSlotRow[slot - 1]);
    return game.App().GetMode() == GameMode::Command;
}

// Plays on, ending the player's turns as they come, until the month has closed.
// True once the turn count moved on, or the game has gone on to its ending.
inline bool PlayMonth(GameSession& game, bool& ended) {
    StrategyScene& command = game.Command();
    const int32_t turns = command.GetTurnCount();
    for (int n = 0; n < 6000; ++n) {
        if (command.GetTurnCount() != turns) return command.GetTurnCount() == turns + 1;
        const int mode = game.App().GetMode();
        if (mode == GameMode::Ending || mode == GameMode::Title) {
            ended = true;
            return true;
        }
        if (mode == GameMode::Command && !hl::TimerPeriod(plat::kGameTimerId)) {
            if (command.GetMenuState() != MenuState::Main) game.RightClick(kNowhere);
            else if (command.IsPlayerTurn()) game.Click(MenuRow(5));
        }
        if (!game.Tick()) hl::Advance(100);
    }
    return false;
}

}  // namespace game_test
