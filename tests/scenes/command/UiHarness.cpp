/*
 * Runs a command scene inside a headless window and feeds it the window's messages, so that menu
 * tests can click, tick and paint as a user would. The constructor opens the window, builds the
 * world and initialises the scene, and only then sets ready, which lets Proc pass messages on.
 * Click, RightClick and Move inject input and run the message loop until idle, so their effects
 * are complete when they return. PlayerTurn and ComputerTurn put the scene straight into a turn
 * without ticking.
 */
#include "tests/scenes/command/UiHarness.h"

#include <cstring>

#include "platform/GameFont.h"
#include "platform/GameTimer.h"
#include "world/Character.h"

namespace ui {

// The header's extern declaration gives these const arrays external linkage; without it each would
// be private to this source. The constructor takes the first `pool` names, so pool may be at most
// 9.
const char* const kPoolNames[9] = {"オルガン",   "ドラム", "ピアノ",       "フルート",  "ギター",
                                   "バイオリン", "ベース", "カスタネット", "ハーモニカ"};
const char* const kExtraNames[20] = {"ゴルバ", "ネロス", "ダルム", "ソラド", "バルデ",
                                     "ベルモ", "ゾルト", "グロム", "モルド", "タズマ",
                                     "ヌバロ", "ボゼフ", "ゼノム", "ドーガ", "オズロ",
                                     "メグラ", "ザハロ", "ビラン", "ルドガ", "ヌガト"};

// Characters made here differ only in name, level, salary and hiring cost. Combat power is derived
// from the other values, so it is computed once the block is filled.
StatBlock Stats(const char* name, int32_t level, int32_t salaryPerLevel,
                int32_t hiringCostPerLevel) {
    StatBlock s(name, level, 0, 120, 120, 20, 20, 30, 20, 15, 10, 6, 10, 0, 12, 12, 1, 0, 0, 0, 0,
                0, 0, 0, 0, 0, salaryPerLevel, hiringCostPerLevel);
    s.RecomputeCombatPower();
    return s;
}

int32_t Harness::Proc(plat::WindowHandle h, plat::Msg msg, uint32_t lParam) {
    if (msg == plat::Msg::Paint) {
        plat::PaintInfo info;
        // BeginPaint and EndPaint run even before the scene is ready, so an early paint is
        // completed with nothing drawn.
        plat::DcHandle hdc = plat::BeginPaint(h, info);
        if (ready) scene->OnPaint(h, hdc, font, characters, countries, cities);
        plat::EndPaint(h, info);
        return 0;
    }
    if (!ready) return 0;
    StrategyScene& s = *scene;
    switch (msg) {
    case plat::Msg::MouseMove: s.OnMouseMove(h, lParam, characters, countries, cities); break;
    case plat::Msg::LButtonDown: s.OnLeftClick(h, lParam, characters, countries, cities); break;
    case plat::Msg::RButtonDown: s.OnRightClick(h, lParam, characters, countries, cities); break;
    // Proc is not given the message's first parameter, so each timer message counts as the game
    // timer.
    case plat::Msg::Timer: s.Tick(h, plat::kGameTimerId, characters, countries, cities); break;
    default: break;
    }
    return 0;
}

Harness::Harness(bool withWorld, int pool) : scene(std::make_unique<StrategyScene>()) {
    support::HeadlessWindow::Options options;
    options.config.fixedTime = 1000;
    options.windowClass = "コマンド画面テスト";
    options.x = options.y = 150;
    options.settle = false;
    window = std::make_unique<support::HeadlessWindow>(
        [this](plat::WindowHandle h, plat::Msg msg, uint32_t, uint32_t lParam) {
            return Proc(h, msg, lParam);
        },
        options);
    hwnd = window->Handle();
    font = plat::CreateGameFont();
    // The handler reads answer when a box opens, so AnswerBoxes affects the boxes shown after it.
    // It is installed before Init, which shows boxes itself.
    plat::headless::SetBoxHandler([this](const plat::headless::BoxInfo&) { return answer; });
    plat::headless::RunUntilIdle();

    if (withWorld) {
        AddPlainCountry(1, 0, 1000, 10, 3, 0, 1, 0, 2);
        AddPlainCountry(2, 1, 1000, 10, 1, 0, 1, 0);
        AddStartingCity(1, 1, 90);
        AddStartingCity(2, 1, 80);
        AddStartingCity(3, 2, 70);
        AddStartingCity(4, 100, 60);
        AddCharacter("アシュトン", kRumil, 1, Rank::King, Stats("アシュトン", 5, 10, 0));
        AddCharacter("クリフ", kRumil, 1, Rank::Retainer, Stats("クリフ", 3, 10, 40));
        AddCharacter("クロード", kRumil, 1, Rank::Retainer, Stats("クロード", 2, 10, 40));
        AddCharacter("ピピン", kRamur, 2, Rank::King, Stats("ピピン", 4, 10, 0));
        // Levels rise with the position, from 2 for the first mercenary, so no two in the pool are
        // equal.
        for (int i = 0; i < pool; ++i)
            AddCharacter(kPoolNames[i], kOffMap, 11, Rank::Mercenary,
                         Stats(kPoolNames[i], 2 + i, 5, 50));
    }
    scene->Reset();
    scene->Init(hwnd, characters, countries, cities);
    ready = true;
    // Taken after Init, so that BoxTexts and Box count from the first box a test causes.
    boxesBefore = plat::headless::Boxes().size();
    plat::headless::ClearLog();
}

Harness::~Harness() {
    // Closing the window may still send messages; with ready off they no longer reach the scene.
    // The font goes last because painting uses it.
    ready = false;
    window.reset();
    plat::DeleteObject(font);
}

// Needs the default world, where country 1 is at position 0. The pager rule takes no arguments, so
// index and count must be set before it. Clearing the log last leaves only what the test does
// next.
void Harness::PlayerTurn() {
    scene->SetActingCountryIndex(0);
    scene->SetActingCountryId(1);
    scene->SetPlayerTurn(1);
    scene->SetOwnCityIndex(0);
    scene->SetOwnCityCount(cities.CountOfCountry(1));
    scene->ApplyOwnCityPagerRule();
    scene->SetMenuState(MenuState::Main);
    plat::headless::ClearLog();
}

void Harness::ComputerTurn() {
    scene->SetActingCountryIndex(1);
    scene->SetActingCountryId(2);
    scene->SetPlayerTurn(0);
    scene->SetOwnCityIndex(0);
    // The pager still counts country 1's cities, the player's own, although country 2 is acting.
    scene->SetOwnCityCount(cities.CountOfCountry(1));
    scene->ApplyOwnCityPagerRule();
    scene->SetMenuState(MenuState::Main);
    plat::headless::ClearLog();
}

Character& Harness::AddCharacter(const char* name, MapPoint at, int32_t country, Rank rank,
                                 const StatBlock& stats) {
    // Characters without a country share the mercenary portrait and sprite. Others use their name
    // as portrait, but all of them share one sprite.
    const char* portrait = country == Character::kNoCountry ? "傭兵" : name;
    const char* sprite = country == Character::kNoCountry ? "傭兵A" : "アシュトンA";
    return SmallWorld::AddCharacter(
        {name, portrait, sprite, 1, at.x, at.y, country, static_cast<int32_t>(rank)}, stats);
}

Character& Harness::AddCharacter(const char* name, MapPoint at, int32_t country, Rank rank) {
    return AddCharacter(name, at, country, rank, Stats(name, 1, 10, 40));
}

Character* Harness::Find(const char* name) {
    for (int i = 0; i < characters.GetCount(); ++i) {
        Character* c = characters.At(i);
        // A character may have no name, and strcmp must not be given null. The first match wins.
        if (c->GetName() && std::strcmp(c->GetName(), name) == 0) return c;
    }
    return nullptr;
}

void Harness::Click(int x, int y) {
    plat::headless::LeftClick(x, y);
    plat::headless::RunUntilIdle();
}

void Harness::RightClick(int x, int y) {
    plat::headless::RightClick(x, y);
    plat::headless::RunUntilIdle();
}

void Harness::Move(int x, int y) {
    plat::headless::MouseMove(x, y);
    plat::headless::RunUntilIdle();
}

void Harness::Repaint() { scene->Redraw(hwnd, 0, 0, 840, 480); }

std::vector<std::string> Harness::BoxTexts() const {
    std::vector<std::string> out;
    const auto& boxes = plat::headless::Boxes();
    for (size_t i = boxesBefore; i < boxes.size(); ++i) out.push_back(boxes[i].text);
    return out;
}

const plat::headless::BoxInfo& Harness::Box(size_t i) const {
    // at() throws for a box that was not shown, so the test fails instead of reading past the
    // list.
    return plat::headless::Boxes().at(boxesBefore + i);
}

std::vector<std::string> Harness::LogLines(const std::string& prefix) {
    std::vector<std::string> lines;
    for (const plat::headless::Event& e : plat::headless::Log()) {
        if (e.what.rfind(prefix, 0) == 0) lines.push_back(e.what);
    }
    return lines;
}

}  // namespace ui
