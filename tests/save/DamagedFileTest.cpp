/*
 * Saves a valid game, damages one of its three files in one way, and checks that the matching
 * loader refuses it and leaves the live lists byte for byte as they were. A file starts with a
 * four-byte record count, followed by fixed-size records; in the 'c' file each record is followed
 * by a skill count and that many skill records. Damages builds the table of cases, and the
 * parameterised test runs once per entry in its own temporary game directory. Further tests cover
 * missing and oversized files, and one loads undamaged files as a control.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SaveTestWorld.h"
#include "save/SaveFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempGameDir.h"
#include "world/RecordBytes.h"

namespace {

using namespace savetest;

using Bytes = std::vector<uint8_t>;

// One way to spoil a file. The kind picks both the file and the list that loads it, the text
// becomes part of the test name, and apply edits the bytes in place.
struct Damage {
    const char* what;
    char kind;  // 'k', 'b' or 'c'
    std::function<void(Bytes&)> apply;
};

using filebytes::PutInt;

// Offset of character i's record in a c file, and of its skill count.
size_t CharacterAt(const Bytes& c, int i) {
    // Skips the file's own count, then steps over whole characters. The skill counts are read from
    // the bytes, so they must still be intact when this is called. A first character with two
    // skills puts the second at 4 + 684 + 4 + 2 * 64 = 820.
    size_t pos = 4;
    for (int n = 0; n < i; ++n) {
        pos += CharacterRecord::kSize;
        pos += 4 + static_cast<size_t>(RecordBytes::GetInt32(c.data() + pos)) * SkillRecord::kSize;
    }
    return pos;
}

std::vector<Damage> Damages() {
    // The lambdas below use these without capturing them, which works because they are constants
    // known at compile time.
    const size_t k = CountryRecord::kSize, b = CityRecord::kSize;
    std::vector<Damage> d;
    for (char kind : {'k', 'b', 'c'}) {
        d.push_back({"empty file", kind, [](Bytes& f) { f.clear(); }});
        d.push_back({"three bytes", kind, [](Bytes& f) { f.resize(3); }});
        d.push_back({"count -1", kind, [](Bytes& f) { PutInt(f, 0, -1); }});
        // Multiplied by any of the record sizes, this count no longer fits in 32 bits.
        d.push_back({"count 2^31-1", kind, [](Bytes& f) { PutInt(f, 0, 0x7FFFFFFF); }});
        d.push_back({"count one too many", kind,
                     [](Bytes& f) { PutInt(f, 0, RecordBytes::GetInt32(f.data()) + 1); }});
        // The records are complete here; a single byte too many is enough for a refusal.
        d.push_back({"trailing garbage", kind, [](Bytes& f) { f.push_back(0x5A); }});
        d.push_back({"last record cut short", kind, [](Bytes& f) { f.pop_back(); }});
        // In all three kinds the first record starts at offset 4 with a name reference.
        d.push_back({"unknown name reference", kind, [](Bytes& f) { PutInt(f, 4, 0x7FFF0000); }});
    }
    // The count still says 6, but the data stops halfway through the sixth record.
    d.push_back({"count 6 with 5 1/2 records", 'k', [](Bytes& f) { f.resize(4 + 5 * k + k / 2); }});
    d.push_back({"unknown soldier template name", 'k', [](Bytes& f) { PutInt(f, 4 + 72, -5); }});
    // Both values would be acceptable alone; it is the repetition between the first two countries
    // that must be caught.
    d.push_back({"turn orders repeat", 'k', [](Bytes& f) {
                     PutInt(f, 4 + 232, 0);
                     PutInt(f, 4 + k + 232, 0);
                 }});
    // The file holds six countries, so 6 itself must already be refused.
    d.push_back({"turn order out of range", 'k', [](Bytes& f) { PutInt(f, 4 + 232, 6); }});
    // 0 here and 101 below test both ends of the range, once in the fourth city and once in the
    // first, so checking a single record is not enough.
    d.push_back({"sentiment 0", 'b', [](Bytes& f) { PutInt(f, 4 + 3 * b + 40, 0); }});
    d.push_back({"sentiment 101", 'b', [](Bytes& f) { PutInt(f, 4 + 40, 101); }});
    d.push_back({"unknown portrait", 'c', [](Bytes& f) { PutInt(f, 4 + 4, 100000); }});
    d.push_back({"unknown sprite sheet", 'c', [](Bytes& f) { PutInt(f, 4 + 8, 100000); }});
    d.push_back({"unknown stat block name", 'c', [](Bytes& f) { PutInt(f, 4 + 100, 100000); }});
    d.push_back({"unknown debuff skill name", 'c', [](Bytes& f) { PutInt(f, 4 + 612, 100000); }});
    // The first skill record of the first character: past the file's count, the character record
    // and the skill count. This needs a first character with at least one skill.
    d.push_back({"unknown skill name", 'c',
                 [](Bytes& f) { PutInt(f, 4 + CharacterRecord::kSize + 4, 100000); }});
    // Index 47 is the last of 48 characters, so nothing follows that could be mistaken for the
    // claimed skills.
    d.push_back({"skill count past the end", 'c',
                 [](Bytes& f) { PutInt(f, CharacterAt(f, 47) + CharacterRecord::kSize, 1000); }});
    d.push_back(
        {"skill count -1", 'c', [](Bytes& f) { PutInt(f, 4 + CharacterRecord::kSize, -1); }});
    d.push_back({"skill count 2^31-1", 'c',
                 [](Bytes& f) { PutInt(f, 4 + CharacterRecord::kSize, 0x7FFFFFFF); }});
    // Ends the file two bytes into the last character's four-byte skill count, so even reading the
    // count would run past the end.
    d.push_back(
        {"skill block cut off", 'c', [](Bytes& f) { f.resize(CharacterAt(f, 47) + 684 + 2); }});
    // The character's stat block starts at 100, and the move step is 44 bytes into it.
    d.push_back({"move step 0", 'c', [](Bytes& f) { PutInt(f, CharacterAt(f, 5) + 100 + 44, 0); }});
    d.push_back({"technique index past the techniques", 'c', [](Bytes& f) {
                     size_t at = CharacterAt(f, 0);  // アシュトン: two techniques
                     f[at + 492] = 1;
                     PutInt(f, at + 520, 1);
                     // Two techniques have the indexes 0 and 1, so 2 is the first one past the
                     // end.
                     PutInt(f, at + 504, 2);
                 }});
    d.push_back({"buff index without a buff", 'c', [](Bytes& f) {
                     size_t at = CharacterAt(f, 14);  // ゴルバ: no self buff
                     f[at + 524] = 1;
                     // With no buff at all, even the lowest index points at nothing.
                     PutInt(f, at + 528, 0);
                 }});
    return d;
}

class DamagedFiles : public testing::TestWithParam<Damage> {
protected:
    TempGameDir dir;
};

TEST_P(DamagedFiles, AreRefusedAndTheListStaysAsItWas) {
    const Damage& damage = GetParam();
    World world;
    BuildNewWorld(world);
    StartGame(world);
    ASSERT_TRUE(SaveAll(world, 1));
    const std::string name = FileName(1, damage.kind);
    Bytes bytes = ReadFile("DATAFILE/" + name);
    damage.apply(bytes);
    WriteFile("DATAFILE/" + name, bytes);

    // The live lists hold another world: a few changes, so a half-load would show.
    world.characters.RemoveNthOfCountry(6, 0);
    world.cities.At(0)->SetOwner(3);
    world.countries.RemoveById(2);
    // Taken after the changes and before the load, so they describe exactly the state that a
    // refused load must leave.
    Bytes characters = Fingerprint(world.characters);
    Bytes cities = Fingerprint(world.cities);
    Bytes countries = Fingerprint(world.countries);

    // One list loads, yet all three are compared below, so a loader that touched a neighbouring
    // list would be noticed too.
    bool loaded = damage.kind == 'k'   ? world.countries.Load(name.c_str())
                  : damage.kind == 'b' ? world.cities.Load(name.c_str())
                                       : world.characters.Load(name.c_str());
    EXPECT_FALSE(loaded);
    EXPECT_EQ(Fingerprint(world.characters), characters);
    EXPECT_EQ(Fingerprint(world.cities), cities);
    EXPECT_EQ(Fingerprint(world.countries), countries);
}

// GoogleTest accepts letters, digits and underscores in a test name, so "count -1" for 'k' becomes
// k_count__1. Names must be unique, so two texts of one kind may not differ in punctuation alone.
std::string CaseName(const testing::TestParamInfo<Damage>& info) {
    std::string n = std::string(1, info.param.kind) + "_";
    for (const char* p = info.param.what; *p; ++p)
        n += std::isalnum(static_cast<uint8_t>(*p)) ? *p : '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFiles, testing::ValuesIn(Damages()), CaseName);

// Nothing has been saved in this directory, so the files don't exist. The counts are those of the
// new world.
TEST(MissingFiles, AreRefusedAndChangeNothing) {
    TempGameDir dir;
    World world;
    BuildNewWorld(world);
    EXPECT_FALSE(world.characters.Load("datafile4c.dat"));
    EXPECT_FALSE(world.countries.Load("datafile4k.dat"));
    EXPECT_FALSE(world.cities.Load("datafile4b.dat"));
    EXPECT_EQ(world.characters.GetCount(), 48);
    EXPECT_EQ(world.countries.GetCount(), 6);
    EXPECT_EQ(world.cities.GetCount(), 23);
}

// The control for the damage cases: the same saving steps without damage must load, otherwise the
// refusals would prove nothing.
TEST(UndamagedFiles, OfTheSameWorldLoad) {
    TempGameDir dir;
    World world;
    BuildNewWorld(world);
    StartGame(world);
    ASSERT_TRUE(SaveAll(world, 1));
    EXPECT_TRUE(world.countries.Load(FileName(1, 'k').c_str()));
    EXPECT_TRUE(world.cities.Load(FileName(1, 'b').c_str()));
    EXPECT_TRUE(world.characters.Load(FileName(1, 'c').c_str()));
}

}  // namespace

namespace {

TEST(OversizedFiles, AreRefusedUnread) {
    TempGameDir dir;
    World world;
    BuildNewWorld(world);
    StartGame(world);
    ASSERT_TRUE(SaveAll(world, 1));
    // A valid count followed by a hole far beyond any saved game.
    std::filesystem::resize_file("DATAFILE/" + FileName(1, 'c'), SaveFile::kMaxFileSize + 1);
    // Growing the file appended zeros, so the count at the front is still valid. One byte over the
    // limit is the smallest size that is too large.
    EXPECT_FALSE(world.characters.Load(FileName(1, 'c').c_str()));
    EXPECT_EQ(world.characters.GetCount(), 48);
}

}  // namespace
