/*
 * Supplies the command tests with a reused headless window, a record of message boxes, seeded
 * random numbers and small worlds made from the starting tables. The box handler set by OpenWindow
 * appends to one list for the whole program, which TakeBoxes hands over and empties. The random
 * helpers work on the one generator behind plat::Rand, so a draw made between two calls shifts
 * what follows.
 */
#include "tests/scenes/command/CommandTestWorld.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "save/SlotFiles.h"
#include "tests/support/HeadlessWindow.h"

namespace cmdtest {

namespace {

// Outlives a single test and is not cleared by OpenWindow, so boxes that one test leaves here are
// returned by the next TakeBoxes.
std::vector<std::string> g_boxes;

}  // namespace

plat::WindowHandle OpenWindow() {
    // made once, and again only if a test's own window took its place
    static std::unique_ptr<support::HeadlessWindow> window;
    if (!window || !window->IsCurrent()) {
        // The old window goes first; make_unique alone would create the new one while the old one
        // still existed.
        window.reset();
        support::HeadlessWindow::Options options;
        options.config.fixedTime = 1000;
        options.windowClass = "コマンドテスト";
        options.settle = false;
        window = std::make_unique<support::HeadlessWindow>(&support::HeadlessWindow::PaintNothing,
                                                           options);
    }
    const plat::WindowHandle hwnd = window->Handle();
    // Set on every call, even when the window is reused, since a test may have put its own handler
    // in place.
    plat::headless::SetBoxHandler([](const plat::headless::BoxInfo& box) {
        g_boxes.push_back(box.text);
        return plat::kIdOk;
    });
    // Runs after the handler is set, so a box shown by a waiting message is recorded and answered.
    plat::headless::RunUntilIdle();
    return hwnd;
}

std::vector<std::string> TakeBoxes() {
    std::vector<std::string> out;
    out.swap(g_boxes);
    return out;
}

int CountErrorBoxes(const std::vector<std::string>& boxes) {
    int n = 0;
    for (const std::string& b : boxes)
        if (b == "エラー！！") ++n;
    return n;
}

std::vector<int32_t> RandSequence(uint32_t seed, int n) {
    plat::SRand(seed);
    std::vector<int32_t> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) out.push_back(plat::Rand());
    // Seeded a second time so that the caller's next draws are the very numbers returned.
    plat::SRand(seed);
    return out;
}

// Each seed is tried from its first number. On success the generator is seeded again, so the code
// under test draws the sequence that passed; without a match it is left wherever the last try
// ended.
uint32_t FindSeed(const std::function<bool(const std::vector<int32_t>&)>& test, int n,
                  uint32_t limit) {
    for (uint32_t seed = 1; seed <= limit; ++seed) {
        plat::SRand(seed);
        std::vector<int32_t> seq;
        seq.reserve(n);
        for (int i = 0; i < n; ++i) seq.push_back(plat::Rand());
        if (test(seq)) {
            plat::SRand(seed);
            return seed;
        }
    }
    return 0;
}

// RandSequence leaves the generator at the start of the sequence, so counting begins at zero.
DrawCounter::DrawCounter(uint32_t seed) : sequence(RandSequence(seed, 4000)) {}

// After three draws the next number is sequence[3], so the result is 3. The look itself uses up
// that number, so a second call would give 4. The result is -1 if the number is not among the
// first 4000.
int DrawCounter::Drawn() {
    const int32_t next = plat::Rand();
    // The index of the next number tells how many came before; numbers repeat rarely
    // enough in 4000 draws that the first match is the one.
    for (size_t i = 0; i < sequence.size(); ++i)
        if (sequence[i] == next) return static_cast<int>(i);
    return -1;
}

StatBlock Stats(const char* name, int32_t level, int32_t maxHp, int32_t hp, int32_t attack,
                int32_t salaryPerLevel, int32_t hiringCostPerLevel) {
    StatBlock s(name, level, 0, maxHp, hp, 10, 10, attack, 5, 6, 6, 6, 10, 0, 12, 12, 1, 0, 0, 0, 0,
                0, 0, 0, 0, 0, salaryPerLevel, hiringCostPerLevel);
    // Done once the block is filled, because the combat power is worked out from its values.
    s.RecomputeCombatPower();
    return s;
}

Country& World::AddCountry(int32_t id, int32_t controller, int32_t funds, int32_t maxPersonnel,
                           int32_t personnel, int32_t domesticTemper, int32_t attackTemper,
                           int32_t hireTemper) {
    return AddPlainCountry(id, controller, funds, maxPersonnel, personnel, domesticTemper,
                           attackTemper, hireTemper);
}

City& World::AddCity(int32_t id, int32_t owner, int32_t sentiment) {
    return AddStartingCity(id, owner, sentiment);
}

Character& World::AddCharacter(int row, int32_t x, int32_t y, int32_t country, Rank rank,
                               const StatBlock& stats) {
    CharacterRow r = StartingCharacter(row);
    r.x = x;
    r.y = y;
    r.country = country;
    r.rank = static_cast<int32_t>(rank);
    // Qualified because this struct's own AddCharacter hides the base one, so a plain call would
    // not find the overload that takes a row.
    return SmallWorld::AddCharacter(r, stats);
}

MapPoint CityPosition(int32_t id) {
    const support::SmallWorld::CityRow b = support::SmallWorld::StartingCity(id);
    return {b.mapX, b.mapY};
}

std::vector<uint8_t> ReadData(const std::string& fileName) {
    std::ifstream in("DATAFILE/" + fileName, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::string SlotFileOf(int slot, char kind) {
    // Zero-filled, so the result is an empty string if SlotFileName writes nothing.
    char name[16] = {};
    SlotFiles::SlotFileName(slot, kind, name);
    return name;
}

SlotData ReadSlot(int slot) {
    SlotData out;
    // Walks "tkbc" to its terminating zero. A missing file still adds an empty entry, so index 0
    // stays the t file and index 3 the c file.
    for (const char* k = kSlotKinds; *k; ++k) out.push_back(ReadData(SlotFileOf(slot, *k)));
    return out;
}

bool WriteData(const std::string& fileName, const std::vector<uint8_t>& bytes) {
    std::ofstream out("DATAFILE/" + fileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // False if the file could not be opened, for example because DATAFILE is missing.
    return bool(out);
}

}  // namespace cmdtest
