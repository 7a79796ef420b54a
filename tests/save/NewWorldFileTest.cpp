// The new world as the game's writers save it, with the turn order that the first start
// of a game draws, is kept as the readers' seed corpus in tests/save/data/newworld/DATAFILE.
// To make it again after a deliberate change:
//   ZORVANT_UPDATE_SAVE_CORPUS=1 build/<dir>/tests/save/save_tests --gtest_filter='NewWorldFiles.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "SaveTestWorld.h"
#include "app/StartingWorld.h"
#include "tests/support/TempGameDir.h"
#include "world/NameTable.h"

namespace {

using namespace savetest;

const std::string kCorpus = std::string(ZORVANT_SOURCE_DIR) + "/tests/save/data/newworld/DATAFILE/";

TEST(NewWorldFiles, MatchTheCommittedCorpus) {
    TempGameDir dir;
    World world;
    BuildNewWorld(world);
    StartGame(world);
    ASSERT_TRUE(SaveAll(world, 1));
    const bool update = std::getenv("ZORVANT_UPDATE_SAVE_CORPUS") != nullptr;
    for (char kind : {'k', 'b', 'c'}) {
        const std::string name = FileName(1, kind);
        std::vector<uint8_t> made = ReadFile("DATAFILE/" + name);
        if (update) WriteFile(kCorpus + name, made);
        EXPECT_EQ(made, ReadFile(kCorpus + name)) << name;
    }
}

TEST(NewWorldFiles, BuildingTwiceGivesTheSameFiles) {
    TempGameDir dir;
    World world;
    BuildNewWorld(world);
    StartGame(world);
    ASSERT_TRUE(SaveAll(world, 1));
    world.characters.At(3)->LeaveCountry();
    world.countries.RemoveById(4);
    BuildNewWorld(world);
    StartGame(world);
    ASSERT_TRUE(SaveAll(world, 2));
    for (char kind : {'k', 'b', 'c'}) {
        EXPECT_EQ(ReadFile("DATAFILE/" + FileName(1, kind)),
                  ReadFile("DATAFILE/" + FileName(2, kind)));
    }
}

TEST(NewWorldFiles, EveryNameOfTheStartingWorldHasAReference) {
    auto known = [](const char* text) { return NameTable::RefOf(text) != NameTable::kUnknown; };
    for (const auto& c : StartingWorld::Characters()) {
        EXPECT_TRUE(known(c.name) && known(c.portrait) && known(c.sprite)) << c.id;
    }
    for (const auto& t : StartingWorld::Templates()) EXPECT_TRUE(known(t.name)) << t.level;
    for (const auto& s : StartingWorld::Skills()) EXPECT_TRUE(known(s.name)) << s.id;
    for (const auto& k : StartingWorld::Countries()) EXPECT_TRUE(known(k.name)) << k.id;
    for (const auto& b : StartingWorld::Cities()) EXPECT_TRUE(known(b.name)) << b.id;
}

}  // namespace
