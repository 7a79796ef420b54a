// A command scene in a headless window whose procedure hands paints, mouse
// input and ticks to the scene, with a small world of two countries and four
// cities around ルーミル, for the menu and painter tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Headless.h"
#include "platform/Platform.h"
#include "scenes/command/StrategyScene.h"
#include "tests/support/HeadlessWindow.h"
#include "tests/support/SmallWorld.h"
#include "tests/support/TempGameDir.h"
#include "world/Character.h"
#include "world/CharacterList.h"
#include "world/City.h"
#include "world/CityList.h"
#include "world/CitySites.h"
#include "world/Country.h"
#include "world/CountryList.h"

namespace ui {

// Menu row k of the menu boards, at its middle.
constexpr int kRowX = 70;
constexpr int RowY(int k) { return 18 + 36 * k; }
// Check box of list row i.
constexpr int kBoxX = 170;
constexpr int BoxY(int i) { return 38 + 20 * i; }
// Buttons.
constexpr int kDecideX = 576, kButtonY = 362;
constexpr int kPagerPrevX = 458, kPagerNextX = 494;
constexpr int kListPrevX = 586, kListNextX = 622;

// Map positions of the fixture's cities.
constexpr MapPoint kRumil{kCitySites[0].mapX,
                          kCitySites[0].mapY};  // id 1, the player's (country 1)
constexpr MapPoint kHamilton{kCitySites[1].mapX,
                             kCitySites[1].mapY};  // id 2, the player's, inside ルーミル's square
constexpr MapPoint kRamur{kCitySites[2].mapX,
                          kCitySites[2].mapY};  // id 3, country 2, inside ルーミル's square
constexpr MapPoint kSouth{kCitySites[3].mapX,
                          kCitySites[3].mapY};  // id 4, neutral, outside ルーミル's square
constexpr MapPoint kOffMap{-100, -100};

StatBlock Stats(const char* name, int32_t level, int32_t salaryPerLevel,
                int32_t hiringCostPerLevel);

class Harness : public support::SmallWorld {
public:
    // with world: countries 1 (player, funds 1000, max 10) and 2 (computer),
    // the four cities, king アシュトン and retainers クリフ and クロード at ルーミル,
    // country 2's king ピピン at ラムール, and `pool` mercenaries in the pool.
    explicit Harness(bool withWorld = true, int pool = 5);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    StrategyScene& Scene() { return *scene; }
    plat::WindowHandle Hwnd() const { return hwnd; }

    // Starts the player's turn: country 1 acts, the own-city pager is set up,
    // main menu. Or a computer turn of country 2, or no acting country at all.
    void PlayerTurn();
    void ComputerTurn();

    Character& AddCharacter(const char* name, MapPoint at, int32_t country, Rank rank,
                            const StatBlock& stats);
    Character& AddCharacter(const char* name, MapPoint at, int32_t country, Rank rank);
    Character* Find(const char* name);  // by the text of the name
    Country& Player() { return *countries.FindById(1); }
    City& CityById(int32_t id) { return *cities.FindById(id); }

    void Click(int x, int y);
    void RightClick(int x, int y);
    void Move(int x, int y);
    void ClickRow(int k) { Click(kRowX, RowY(k)); }
    void Repaint();  // paints the whole window now

    // The answer that the next boxes get; the texts of the boxes shown.
    void AnswerBoxes(int32_t value) { answer = value; }
    // Boxes shown since the scene was set up (the picture boxes of Init left out).
    std::vector<std::string> BoxTexts() const;  // CP932, as the test's literals
    const plat::headless::BoxInfo& Box(size_t i) const;
    // Log lines since the last ClearLog that begin with the prefix.
    static std::vector<std::string> LogLines(const std::string& prefix);

private:
    int32_t Proc(plat::WindowHandle hwnd, plat::Msg msg, uint32_t lParam);

    TempGameDir dir;
    std::unique_ptr<StrategyScene> scene;
    std::unique_ptr<support::HeadlessWindow> window;
    plat::WindowHandle hwnd = nullptr;
    plat::GdiHandle font = nullptr;
    bool ready = false;
    int32_t answer = plat::kIdYes;
    size_t boxesBefore = 0;
};

// Pool mercenaries by position 0..8.
extern const char* const kPoolNames[9];
// Further characters for crowded cities (20 names).
extern const char* const kExtraNames[20];

}  // namespace ui
