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
#include "platform/Headless.h"
#include "platform/Music.h"
#include "platform/Platform.h"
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

// The AddressSanitizer build runs about ten times slower; long runs shorten there.
#ifdef GAME_TEST_SANITIZED
constexpr bool kSanitizedBuild = true;
#else
constexpr bool kSanitizedBuild = false;
#endif

// Title-screen points (window pixels, y from the top).
struct Point { int x, y; };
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

constexpr const char* kSlotKinds[4] = {"t", "k", "b", "c"};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string SlotFile(int slot, const char* kind) {
    return "DATAFILE/datafile" + std::to_string(slot) + kind + ".dat";
}

// The four files of a slot one after another, each preceded by its size.
inline std::string SlotBytes(int slot) {
    std::string all;
    for (const char* kind : kSlotKinds) {
        const std::string bytes = ReadBytes(SlotFile(slot, kind));
        all += std::to_string(bytes.size()) + ':' + bytes;
    }
    return all;
}

inline bool SlotFilesExist(int slot) {
    for (const char* kind : kSlotKinds) {
        std::ifstream in(SlotFile(slot, kind), std::ios::binary);
        if (!in) return false;
    }
    return true;
}

class GameSession {
public:
    explicit GameSession(int64_t time) {
        plat::HeadlessConfig config;
        config.fixedTime = time;
        plat::UseHeadlessBackend(config);
        app_ = std::make_unique<GameApp>();
        Current() = app_.get();
        plat::RegisterWindowClass(GameApp::kWindowClass, &Proc);
        hwnd_ = plat::CreateMainWindow(GameApp::kWindowClass, GameApp::kWindowTitle,
                                       plat::kDefaultPos, plat::kDefaultPos, 846, 508);
        hl::RunUntilIdle();
    }
    // Closes the window as the close box does.
    ~GameSession() {
        if (hl::WindowExists()) {
            hl::SetBoxHandler({});
            hl::RequestClose();
            hl::RunUntilIdle();
        }
        Current() = nullptr;
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    GameApp& App() { return *app_; }
    plat::WindowHandle Hwnd() const { return hwnd_; }
    StrategyScene& Command() { return app_->GetCommandScene(); }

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
        const std::optional<uint32_t> period = hl::TimerPeriod(GameApp::kTimerId);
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
        return TickUntil([&] {
                   return Command().GetTurnCount() != turns ||
                          app_->GetMode() == GameMode::Ending;
               }, tickLimit) >= 0;
    }

    // The pieces sounding on the application's own music player.
    std::vector<std::string> AppMusic() {
        return plat::music::Playing(app_->GetMusicPlayer().GetPerformance());
    }

private:
    static GameApp*& Current() {
        static GameApp* current = nullptr;
        return current;
    }
    static int32_t Proc(plat::WindowHandle hwnd, plat::Msg msg, uint32_t wParam, uint32_t lParam) {
        GameApp* app = Current();
        return app != nullptr ? app->HandleMessage(hwnd, msg, wParam, lParam) : 0;
    }

    TempGameDir dir_;  // first made, last gone: the game runs inside it
    std::unique_ptr<GameApp> app_;
    plat::WindowHandle hwnd_ = nullptr;
};

// The rules that hold between two months. Reports each broken rule with the
// label and returns whether all held.
inline bool WorldHolds(GameApp& app, const std::string& label) {
    CharacterList& characters = app.GetCharacters();
    CountryList& countries = app.GetCountries();
    CityList& cities = app.GetCities();
    bool ok = true;
    for (int i = 0; i < countries.GetCount(); ++i) {
        const Country& k = *countries.At(i);
        const int kings = characters.CountOfRankAndCountry(Rank::King, k.GetId());
        const int serving = characters.CountOfCountry(k.GetId());
        EXPECT_EQ(kings, 1) << label << ": kings of country " << k.GetId();
        EXPECT_EQ(k.GetPersonnel(), serving) << label << ": personnel of country " << k.GetId();
        ok = ok && kings == 1 && k.GetPersonnel() == serving;
    }
    for (int i = 0; i < cities.GetCount(); ++i) {
        const City& b = *cities.At(i);
        const int32_t owner = b.GetOwner();
        const bool live = owner == 100 || countries.FindById(owner) != nullptr;
        EXPECT_TRUE(live) << label << ": city " << b.GetId() << " owner " << owner;
        ok = ok && live;
    }
    for (int i = 0; i < characters.GetCount(); ++i) {
        const Character& c = *characters.At(i);
        const bool hpOk = c.stats.GetHp() <= c.stats.GetMaxHp();
        EXPECT_TRUE(hpOk) << label << ": character " << c.GetId() << " hp " << c.stats.GetHp()
                          << " above " << c.stats.GetMaxHp();
        const int32_t country = c.GetCountry();
        const bool member =
            country == Character::kNoCountry || countries.FindById(country) != nullptr;
        EXPECT_TRUE(member) << label << ": character " << c.GetId() << " of removed country "
                            << country;
        ok = ok && hpOk && member;
    }
    return ok;
}

}  // namespace game_test
