// Shared helpers of the command scene tests: a headless window, small worlds,
// and ways to see which random numbers a piece of code drew.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Headless.h"
#include "platform/Platform.h"
#include "scenes/command/StrategyScene.h"
#include "tests/support/SmallWorld.h"
#include "world/CharacterList.h"
#include "world/CityList.h"
#include "world/CountryList.h"

namespace cmdtest {

// A shown headless window whose procedure only validates paints; also puts back the
// box handler that records the boxes and answers OK.
plat::WindowHandle OpenWindow();

// The boxes shown since the last call (text, CP932).
std::vector<std::string> TakeBoxes();
// The number of boxes with the text "エラー！！" among the given ones.
int CountErrorBoxes(const std::vector<std::string>& boxes);

// The first n numbers that plat::Rand() gives after SRand(seed); leaves the generator seeded.
std::vector<int32_t> RandSequence(uint32_t seed, int n);
// The smallest seed from 1 whose first numbers satisfy the test; 0 if none up to the limit.
uint32_t FindSeed(const std::function<bool(const std::vector<int32_t>&)>& test, int n,
                  uint32_t limit = 200000);
// Seeds the generator and, afterwards, tells how many numbers were drawn since.
class DrawCounter {
public:
    explicit DrawCounter(uint32_t seed);
    int Drawn();  // consumes one number to find out

private:
    std::vector<int32_t> sequence;
};

// A stat block with the values the command phase reads.
StatBlock Stats(const char* name, int32_t level, int32_t maxHp, int32_t hp, int32_t attack,
                int32_t salaryPerLevel, int32_t hiringCostPerLevel);

// The lists of one world.
struct World : support::SmallWorld {
    // Country with controller and tempers; funds, personnel limits as given.
    Country& AddCountry(int32_t id, int32_t controller, int32_t funds, int32_t maxPersonnel,
                        int32_t personnel, int32_t domesticTemper, int32_t attackTemper,
                        int32_t hireTemper);
    // City of the new world's table by its id, with another owner and sentiment.
    City& AddCity(int32_t id, int32_t owner, int32_t sentiment = 90);
    // Character of the new world's table by its row (1..48), placed and given stats.
    Character& AddCharacter(int row, int32_t x, int32_t y, int32_t country, Rank rank,
                            const StatBlock& stats);
};

// Map position of a city of the new world's table.
MapPoint CityPosition(int32_t id);

// Every byte of a file in DATAFILE; empty if missing.
std::vector<uint8_t> ReadData(const std::string& fileName);
bool WriteData(const std::string& fileName, const std::vector<uint8_t>& bytes);

// The kinds of a slot's files in SlotFiles' order, and a slot file's name.
inline constexpr char kSlotKinds[] = "tkbc";
std::string SlotFileOf(int slot, char kind);
// The four files of a slot, in the order of kSlotKinds.
using SlotData = std::vector<std::vector<uint8_t>>;
SlotData ReadSlot(int slot);

}  // namespace cmdtest
