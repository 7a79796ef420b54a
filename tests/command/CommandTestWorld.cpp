/*
 * Builds small game worlds for the command tests and gives them control over message boxes, random
 * numbers and data files. World's Add methods fill its lists from the fixed tables here, so a test
 * passes only the values it cares about. OpenWindow installs a handler that answers each box and
 * stores its text until TakeBoxes collects it. The random helpers share the platform's single
 * generator and mostly leave it at the start of a seed, so the order in which they and the tested
 * code draw matters.
 */
#include "tests/command/CommandTestWorld.h"

#include <fstream>
#include <iterator>

#include "tests/support/HeadlessWindow.h"

namespace cmdtest {

namespace {

// Shared by all tests in the program: a box left uncollected by one test turns up in the next
// TakeBoxes.
std::vector<std::string> g_boxes;

struct CharacterRow { const char* name; const char* portrait; const char* sprite; int32_t id; };
// Rows are addressed by position counted from 1, not by id: row 3 has id 4 and row 11 has id 3.
// Ids also repeat, as in rows 15 and 20, which both have 41. Inserting a row shifts every later
// one for the callers.
const CharacterRow kCharacters[] = {
    {"アシュトン", "アシュトン", "アシュトンA", 1}, {"クリフ", "クリフ", "クリフA", 2},
    {"クロード", "クロード", "クロードA", 4}, {"ピピン", "ピピン", "ピピンA", 5},
    {"ハンガス", "ハンガス", "ハンガスA", 6}, {"サムディン", "サムディン", "サムディンA", 7},
    {"ザイル", "ザイル", "ザイルA", 8}, {"バッカス", "バッカス", "バッカスA", 10},
    {"アージス", "アージス", "アージスA", 9}, {"ゴードン", "ゴードン", "ゴードンA", 11},
    {"ロザン", "ロザン", "ロザンA", 3}, {"リリア", "リリア", "リリアA", 12},
    {"ギース", "ギース", "ギースA", 13}, {"キース", "キース", "キースA", 14},
    {"ゴルバ", "民間兵", "民間兵A", 41}, {"ネロス", "民間兵", "民間兵A", 42},
    {"ダルム", "民間兵", "民間兵A", 43}, {"ソラド", "民間兵", "民間兵A", 44},
    {"バルデ", "民間兵", "民間兵A", 45}, {"ベルモ", "民間兵", "民間兵A", 41},
    {"ゾルト", "民間兵", "民間兵A", 42}, {"グロム", "民間兵", "民間兵A", 43},
    {"モルド", "民間兵", "民間兵A", 44}, {"タズマ", "民間兵", "民間兵A", 45},
    {"ヌバロ", "民間兵", "民間兵A", 46}, {"ボゼフ", "民間兵", "民間兵A", 47},
    {"ゼノム", "民間兵", "民間兵A", 48}, {"ドーガ", "民間兵", "民間兵A", 49},
    {"オズロ", "民間兵", "民間兵A", 50}, {"メグラ", "民間兵", "民間兵A", 51},
    {"ザハロ", "民間兵", "民間兵A", 52}, {"ビラン", "民間兵", "民間兵A", 53},
    {"ルドガ", "民間兵", "民間兵A", 54}, {"ヌガト", "民間兵", "民間兵A", 55},
    {"ガシュト", "民間兵", "民間兵A", 56}, {"ボドム", "民間兵", "民間兵A", 57},
    {"ダゴル", "民間兵", "民間兵A", 58}, {"ヤーボ", "民間兵", "民間兵A", 59},
    {"ロムザ", "民間兵", "民間兵A", 60}, {"オルガン", "傭兵", "傭兵A", 61},
    {"ドラム", "傭兵", "傭兵A", 62}, {"ピアノ", "傭兵", "傭兵A", 63},
    {"フルート", "傭兵", "傭兵A", 64}, {"ギター", "傭兵", "傭兵A", 65},
    {"バイオリン", "傭兵", "傭兵A", 66}, {"ベース", "傭兵", "傭兵A", 67},
    {"カスタネット", "傭兵", "傭兵A", 68}, {"ハーモニカ", "傭兵", "傭兵A", 69},
};

struct CityRow {
    const char* name; int32_t id, population, agriculture, commerce, industry, governor, x, y,
        miniX, miniY;
};
// Each id equals its position plus one, which lets AddCity and CityPosition index with id - 1.
// Keep the rows in id order without gaps; valid ids are 1 to 23.
const CityRow kCities[] = {
    {"ルーミル", 1, 8000, 40, 35, 45, 1, 96, 1776, 13, 462},
    {"ハミルトン", 2, 7000, 15, 5, 10, 0, 528, 1728, 56, 457},
    {"ラムール", 3, 7000, 14, 16, 12, 4, 144, 1344, 18, 419},
    {"サウス", 4, 7000, 12, 12, 14, 0, 624, 1392, 66, 424},
    {"カッサム", 5, 8000, 50, 55, 40, 6, 912, 1584, 95, 443},
    {"イシス", 6, 7000, 14, 18, 16, 0, 108, 1061, 14, 391},
    {"ダサール", 7, 7000, 12, 10, 10, 0, 1008, 1152, 104, 400},
    {"ミネルバ", 8, 7000, 15, 15, 15, 0, 1391, 1026, 144, 387},
    {"アテウス", 9, 7000, 40, 40, 60, 0, 1761, 1412, 180, 426},
    {"キープ", 10, 7000, 12, 10, 12, 0, 1344, 1736, 138, 458},
    {"セネビア", 11, 7000, 10, 15, 15, 0, 154, 773, 19, 362},
    {"ハシャール", 12, 7000, 12, 12, 14, 0, 500, 1006, 54, 385},
    {"バルハン", 13, 7000, 10, 20, 14, 0, 800, 910, 84, 375},
    {"ローハン", 14, 8500, 50, 45, 45, 0, 1114, 723, 115, 357},
    {"ヴェニス", 15, 7000, 18, 18, 18, 4, 209, 441, 25, 329},
    {"べロール", 16, 8500, 40, 40, 35, 4, 359, 119, 40, 296},
    {"ラシン", 17, 7000, 13, 15, 15, 4, 705, 435, 74, 328},
    {"クラップ", 18, 7000, 15, 8, 12, 4, 766, 145, 80, 299},
    {"ローン", 19, 7000, 14, 10, 14, 4, 1154, 389, 119, 323},
    {"テニシャ", 20, 7000, 11, 13, 10, 4, 1338, 139, 143, 298},
    {"ハーランド", 21, 7000, 14, 17, 10, 4, 1632, 459, 167, 330},
    {"ムルディン", 22, 9000, 40, 40, 40, 4, 1708, 91, 175, 294},
    {"フォルン", 23, 7000, 15, 10, 10, 4, 1749, 736, 179, 358},
};

const char* const kCountryNames[] = {"ローハン王国", "レイン王国", "ムルディン王国",
                                     "バッカス王国", "ゴードン王国", "エスティア王国"};

}  // namespace

// The window is made on the first call and reused, but the box handler is set again on every call,
// which restores it if a test has put in its own.
plat::WindowHandle OpenWindow() {
    // made once for the whole test program
    static const support::HeadlessWindow window(&support::HeadlessWindow::PaintNothing, [] {
        support::HeadlessWindow::Options options;
        options.config.fixedTime = 1000;
        options.windowClass = "コマンドテスト";
        options.settle = false;
        return options;
    }());
    const plat::WindowHandle hwnd = window.Handle();
    // Set before the pending messages run, so that boxes they raise are recorded too. Answering OK
    // lets the code that opened the box carry on without a user.
    plat::headless::SetBoxHandler([](const plat::headless::BoxInfo& box) {
        g_boxes.push_back(box.text);
        return plat::kIdOk;
    });
    plat::headless::RunUntilIdle();
    return hwnd;
}

// The swap empties the store, so a second call returns nothing new. Calling it before a command
// drops boxes from earlier steps.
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

// Seeding again at the end rewinds the generator: the next plat::Rand() returns element 0 of the
// result.
std::vector<int32_t> RandSequence(uint32_t seed, int n) {
    plat::SRand(seed);
    std::vector<int32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(plat::Rand());
    plat::SRand(seed);
    return out;
}

// Tries the seeds from 1 up to and including limit and returns the first whose n numbers satisfy
// test. Since 0 reports that none did, seed 0 is never tried.
uint32_t FindSeed(const std::function<bool(const std::vector<int32_t>&)>& test, int n,
                  uint32_t limit) {
    for (uint32_t seed = 1; seed <= limit; ++seed) {
        plat::SRand(seed);
        std::vector<int32_t> seq;
        for (int i = 0; i < n; ++i) seq.push_back(plat::Rand());
        if (test(seq)) {
            // Rewinds, so that the code under test draws the very numbers just accepted.
            plat::SRand(seed);
            return seed;
        }
    }
    // Here the generator is not rewound; it stands wherever the last trial left it.
    return 0;
}

// Leaves the generator at the start of the seed, so create the counter right before the code whose
// draws are to be counted.
DrawCounter::DrawCounter(uint32_t seed) : sequence_(RandSequence(seed, 4000)) {}

// After three draws the next number is sequence_[3], so the result is 3. Asking uses up a number
// itself, so a second call counts one more. A number not found in the sequence gives -1.
int DrawCounter::Drawn() {
    const int32_t next = plat::Rand();
    // The index of the next number tells how many came before; numbers repeat rarely
    // enough in 4000 draws that the first match is the one.
    for (size_t i = 0; i < sequence_.size(); ++i)
        if (sequence_[i] == next) return static_cast<int>(i);
    return -1;
}

StatBlock Stats(const char* name, int32_t level, int32_t maxHp, int32_t hp, int32_t attack,
                int32_t salaryPerLevel, int32_t hiringCostPerLevel) {
    StatBlock s(name, level, 0, maxHp, hp, 10, 10, attack, 5, 6, 6, 6, 10, 0, 12, 12, 1, 0, 0,
                0, 0, 0, 0, 0, 0, 0, salaryPerLevel, hiringCostPerLevel);
    s.RecomputeCombatPower();
    return s;
}

Country& World::AddCountry(int32_t id, int32_t controller, int32_t funds, int32_t maxPersonnel,
                           int32_t personnel, int32_t domesticTemper, int32_t attackTemper,
                           int32_t hireTemper) {
    // Names repeat after six countries: id 7 gets index (7 - 1) % 6 = 0, the same as id 1. Ids
    // start at 1, as 0 would give a negative index.
    countries.Add(kCountryNames[(id - 1) % 6], id, funds, maxPersonnel, personnel, 0, 1, 2800,
                  2800, 2800, 0, id, controller, domesticTemper, 1, attackTemper, hireTemper);
    // Relies on Add appending at the end of the list.
    return *countries.At(countries.GetCount() - 1);
}

City& World::AddCity(int32_t id, int32_t owner, int32_t sentiment) {
    const CityRow& r = kCities[id - 1];
    cities.Add(r.name, r.id, r.population, 0, r.agriculture, r.commerce, r.industry, r.governor,
               0, sentiment, r.x, r.y, r.miniX, r.miniY, owner);
    return *cities.At(cities.GetCount() - 1);
}

// Takes a table row counted from 1, while the character gets the id stored in that row.
Character& World::AddCharacter(int row, int32_t x, int32_t y, int32_t country, Rank rank,
                               const StatBlock& stats) {
    const CharacterRow& r = kCharacters[row - 1];
    characters.Add(r.name, r.portrait, r.sprite, r.id, x, y, country, rank, 1);
    Character& c = *characters.At(characters.GetCount() - 1);
    c.SetStats(stats);
    // Must follow SetStats, as it works on the stats just stored. A caller may have changed fields
    // after Stats() computed the power.
    c.stats.RecomputeCombatPower();
    return c;
}

// Gives the position AddCity uses for the same id, without needing a World.
MapPoint CityPosition(int32_t id) { return {kCities[id - 1].x, kCities[id - 1].y}; }

// A missing file and an empty one both give an empty vector.
std::vector<uint8_t> ReadData(const std::string& fileName) {
    std::ifstream in("DATAFILE/" + fileName, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file. The DATAFILE folder must already exist, since opening a stream creates
// no folders; the result is false if the file cannot be opened.
bool WriteData(const std::string& fileName, const std::vector<uint8_t>& bytes) {
    std::ofstream out("DATAFILE/" + fileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bool(out);
}

}  // namespace cmdtest
