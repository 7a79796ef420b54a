/*
 * Saves a world in the middle of play, loads it into another one, and compares the two as live
 * objects and as raw file bytes. The fixture gives fields distinctive values, so a field that is
 * lost or swapped shows up. Some state deliberately does not survive: alliances, the computed
 * rates, and the character bytes that NotRestored lists. Two tests skip those bytes when
 * comparing, so a change to the character record layout has to be carried over to that function
 * and to the literal offsets used here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SaveTestWorld.h"
#include "platform/Platform.h"
#include "save/SaveFile.h"
#include "tests/support/TempGameDir.h"
#include "world/NameTable.h"
#include "world/RecordBytes.h"

namespace {

using namespace savetest;

// Offsets of the character record that a load does not restore.
bool NotRestored(size_t offset) {
    // The ranges are half-open, so 72 to 88 covers two points of two four-byte numbers each. These
    // bytes are in the file, but a loaded character need not show them again.
    return (offset >= 24 && offset < 32) ||    // reserve point A
           (offset >= 72 && offset < 88) ||    // reserve point D, pursuit target
           (offset >= 460 && offset < 464) ||  // reserve value 3
           (offset >= 472 && offset < 476);    // create flag
}

// Prepares the same altered world for each test. The temporary directory is a member, so every
// test also starts with its own empty set of saves.
class RoundTrip : public testing::Test {
protected:
    void SetUp() override {
        BuildNewWorld(world);
        // A world in play: a fight, a debuff, a hire, a riot, an alliance, a shuffle.
        Character& ashton = *world.characters.FindByName("アシュトン");
        ashton.SetPosition(1200, 800);
        ashton.SetPursuitTarget(1230, 810);
        ashton.SetStandPoint(1210, 800);
        ashton.SetFightTarget(1230, 800);
        ashton.RememberState();
        ashton.SetFighting();
        ashton.SetAttacking();
        ashton.SetTechniqueAttack();
        ashton.SetTechniqueIndex(1);
        ashton.SetDrawOrder(44);
        // Seven attacks with three hits are what the hit rate is later worked out from.
        ashton.stats.SetAttackCount(7);
        ashton.stats.SetHitCount(3);
        ashton.stats.SetCriticalCount(1);
        ashton.stats.SetDefendCount(5);
        ashton.stats.SetGuardCount(2);
        ashton.stats.SetEvasionCount(1);
        // The live rates are worked out here on purpose: the tests below expect zeros for them in
        // the file and after loading.
        ashton.stats.UpdateHitRate();
        ashton.stats.UpdateCriticalRate();
        ashton.stats.UpdateGuardRate();
        ashton.stats.UpdateEvasionRate();
        Character& cliff = *world.characters.FindByName("クリフ");
        Skill& debuff =
            *world.characters.FindByName("サムディン")->skills.NthOfKind(SkillKind::Debuff, 1);
        debuff.CommitRecord();  // the caster's image half holds values now
        // Comes after the commit above, because the copy takes both halves of the skill as they
        // stand at this moment.
        cliff.CopyDebuffSkill(debuff);
        cliff.SetDebuffed();
        cliff.SetDebuffTimer(12);
        Character& gorba = *world.characters.FindByName("ゴルバ");
        gorba.JoinCountry(1114, 723, 1);
        gorba.SetRecuperationMonths(3);
        gorba.SetRecuperating();
        gorba.Check();
        City& rohan = *world.cities.FindById(14);
        rohan.SetRiot();
        rohan.MarkHired();
        rohan.SetStrength(345);
        world.countries.At(0)->SetAllied(3);
        world.countries.At(0)->AddTurnTaken();
        // A fixed seed makes the shuffled turn order the same in every run.
        plat::SRand(7);
        world.countries.ShuffleTurnOrder();
    }

    TempGameDir dir;
    World world;
};

TEST_F(RoundTrip, ListsComeBackWithThePartsExceptions) {
    ASSERT_TRUE(SaveAll(world, 2));
    World loaded;
    BuildNewWorld(loaded);
    // The characters load into an empty list, while countries and cities still hold a new world
    // that the load must replace.
    loaded.characters.Clear();
    ASSERT_TRUE(loaded.countries.Load(FileName(2, 'k').c_str()));
    ASSERT_TRUE(loaded.cities.Load(FileName(2, 'b').c_str()));
    ASSERT_TRUE(loaded.characters.Load(FileName(2, 'c').c_str()));

    ASSERT_EQ(loaded.countries.GetCount(), 6);
    for (int i = 0; i < 6; ++i) {
        Country& a = *world.countries.At(i);
        Country& b = *loaded.countries.At(i);
        // Rebuilds the record from the live fields before the comparison, so a value that was read
        // but never reached its field is noticed.
        b.CommitRecord();
        EXPECT_EQ(a.GetRecord(), b.GetRecord()) << i;
        // The first country was allied in SetUp, so this shows a relation being dropped and not
        // one that never existed.
        EXPECT_EQ(b.CountRelations(1), 0) << "alliances are not saved";
        EXPECT_EQ(b.GetTurnOrder(), a.GetTurnOrder());
        EXPECT_EQ(b.GetSoldierStats().GetCombatPower(), 27);  // short sum of 民間兵
        EXPECT_STREQ(b.GetSoldierStats().GetName(), "民間兵");
    }
    // Unlike the alliance set beside it in SetUp, the turn taken is saved.
    EXPECT_EQ(loaded.countries.At(0)->GetTurnsTaken(), 1);

    ASSERT_EQ(loaded.cities.GetCount(), 23);
    for (int i = 0; i < 23; ++i) {
        EXPECT_EQ(world.cities.At(i)->LiveRecord(), loaded.cities.At(i)->LiveRecord()) << i;
    }
    EXPECT_TRUE(loaded.cities.FindById(14)->IsRiot());
    EXPECT_STREQ(loaded.cities.At(15)->GetName(), "べロール");

    ASSERT_EQ(loaded.characters.GetCount(), 48);
    for (int i = 0; i < 48; ++i) {
        Character& a = *world.characters.At(i);
        Character& b = *loaded.characters.At(i);
        b.CommitRecord();
        for (size_t off = 0; off < CharacterRecord::kSize; ++off) {
            if (NotRestored(off)) continue;
            ASSERT_EQ(a.GetRecord().bytes[off], b.GetRecord().bytes[off])
                << a.GetName() << " @" << off;
        }
        // SetUp had put the first character's target at 1230, 810; after a load it is back at the
        // origin.
        EXPECT_EQ(b.GetPursuitTarget(), (MapPoint{0, 0}));
        // Works on a copy, so the saved world stays unchanged. A load computes combat power
        // afresh, so the expected value needs the same recomputation and can differ from the one
        // in the file.
        StatBlock full = a.stats;
        full.RecomputeCombatPower();
        EXPECT_EQ(b.stats.GetCombatPower(), full.GetCombatPower()) << a.GetName();
        EXPECT_EQ(b.stats.GetHitRate(), 0);
        ASSERT_EQ(b.skills.GetCount(), a.skills.GetCount()) << a.GetName();
        for (int j = 0; j < a.skills.GetCount(); ++j) {
            EXPECT_EQ(a.skills.At(j)->LiveRecord(), b.skills.At(j)->LiveRecord());
        }
        EXPECT_STREQ(b.GetName(), a.GetName());
        EXPECT_STREQ(b.GetPortraitName(), a.GetPortraitName());
        EXPECT_STREQ(b.GetSpriteName(), a.GetSpriteName());
    }
    Character& ashton = *loaded.characters.FindByName("アシュトン");
    EXPECT_EQ(ashton.GetFieldState(), FieldState::Fighting);
    EXPECT_EQ(ashton.GetStandPoint(), (MapPoint{1210, 800}));
    // The rate is zero after the load, but the counts behind it were kept: 3 * 100 / 7 gives 42,
    // rounded down.
    ashton.stats.UpdateHitRate();
    EXPECT_EQ(ashton.stats.GetHitRate(), 42);
    Character& cliff = *loaded.characters.FindByName("クリフ");
    EXPECT_STREQ(cliff.GetDebuffSkill().GetName(), "ボディショック");
    EXPECT_TRUE(cliff.IsDebuffed());
}

TEST_F(RoundTrip, SavingTheLoadedWorldAgainGivesTheSameFiles) {
    ASSERT_TRUE(SaveAll(world, 1));
    World loaded;
    // Here the lists start empty, without a new world built first, so loading can't depend on
    // earlier contents.
    ASSERT_TRUE(loaded.countries.Load(FileName(1, 'k').c_str()));
    ASSERT_TRUE(loaded.cities.Load(FileName(1, 'b').c_str()));
    ASSERT_TRUE(loaded.characters.Load(FileName(1, 'c').c_str()));
    ASSERT_TRUE(SaveAll(loaded, 3));
    // These two kinds must match in full, with no bytes left out.
    for (char kind : {'k', 'b'}) {
        EXPECT_EQ(ReadFile("DATAFILE/" + FileName(1, kind)),
                  ReadFile("DATAFILE/" + FileName(3, kind)))
            << kind;
    }
    // In the c file only the fields that a load does not restore may differ.
    std::vector<uint8_t> first = ReadFile("DATAFILE/" + FileName(1, 'c'));
    std::vector<uint8_t> again = ReadFile("DATAFILE/" + FileName(3, 'c'));
    // The walk below indexes both files with one position, so their lengths must agree before it
    // starts.
    ASSERT_EQ(first.size(), again.size());
    size_t pos = 4;
    for (int i = 0; i < 48; ++i) {
        for (size_t off = 0; off < CharacterRecord::kSize; ++off) {
            if (!NotRestored(off)) {
                ASSERT_EQ(first[pos + off], again[pos + off]) << i << " @" << off;
            }
        }
        pos += CharacterRecord::kSize;
        int32_t skills = RecordBytes::GetInt32(first.data() + pos);
        // The block includes the four bytes of the skill count itself, so a character with no
        // skills still has a block of 4 bytes to compare.
        size_t block = 4 + static_cast<size_t>(skills) * SkillRecord::kSize;
        EXPECT_TRUE(
            std::equal(first.begin() + pos, first.begin() + pos + block, again.begin() + pos));
        pos += block;
    }
    // Ending exactly at the file size shows that the walk covered every byte and never lost step
    // with the records.
    EXPECT_EQ(pos, first.size());
}

TEST_F(RoundTrip, RecordsHoldTheImagesAtTheirOffsets) {
    ASSERT_TRUE(SaveAll(world, 1));
    std::vector<uint8_t> c = ReadFile("DATAFILE/" + FileName(1, 'c'));
    ASSERT_GE(c.size(), 4u + CharacterRecord::kSize);
    EXPECT_EQ(RecordBytes::GetInt32(c.data()), 48);
    const uint8_t* ashton = c.data() + 4;  // the first character
    auto at = [&](size_t off) { return RecordBytes::GetInt32(ashton + off); };
    // The stat block starts at 100 in the record, so this is 76 bytes into it. SetUp set seven
    // attacks.
    EXPECT_EQ(at(176), 7);                // attack count
    // SetUp worked out a hit rate, yet the file holds zero. The same goes for the three other
    // rates below.
    EXPECT_EQ(at(184), 0);                // hit rate
    EXPECT_EQ(at(192), 0);                // critical rate
    EXPECT_EQ(at(204), 0);                // guard rate
    EXPECT_EQ(at(212), 0);                // evasion rate
    EXPECT_EQ(at(172), 18 + 8 + 13 + 8);  // combat power by the short sum
    // The reserve block is the default stat block.
    EXPECT_EQ(at(260), 0);
    EXPECT_EQ(at(264), 1);
    EXPECT_EQ(at(272), 80);
    EXPECT_EQ(at(276), 80);
    // 72 bytes into a stat block is its combat power; for the character's own block that is offset
    // 172, checked above.
    EXPECT_EQ(at(260 + 72), 27);
    // Reserved bytes are 0.
    for (size_t off : {465, 466, 467, 481, 482, 483, 493, 494, 495, 525, 526, 527, 537, 538, 539}) {
        EXPECT_EQ(ashton[off], 0) << off;
    }
    EXPECT_EQ(ashton[492], 1);  // attacking

    // The debuff copy of the second character, both halves, as they stood.
    const Character& cliff = *world.characters.FindByName("クリフ");
    // The second record starts after the file's count, the first record, its skill count and its
    // skills, so its place depends on how many skills the first character has.
    const uint8_t* second =
        c.data() + 4 + CharacterRecord::kSize + 4 +
        static_cast<size_t>(world.characters.At(0)->skills.GetCount()) * SkillRecord::kSize;
    uint8_t images[Skill::kImagesSize];
    cliff.GetDebuffSkill().WriteImages(images);
    EXPECT_TRUE(std::equal(images, images + Skill::kImagesSize, second + 548));
    // The copy has two halves of 64 bytes, at 548 and at 612. Both name the same skill because the
    // caster's record was committed before the copy was made.
    EXPECT_EQ(RecordBytes::GetUint32(second + 612), NameTable::RefOf("ボディショック"));
    EXPECT_EQ(RecordBytes::GetUint32(second + 548), NameTable::RefOf("ボディショック"));

    std::vector<uint8_t> b = ReadFile("DATAFILE/" + FileName(1, 'b'));
    ASSERT_EQ(b.size(), 4u + 23 * CityRecord::kSize);
    for (int i = 0; i < 23; ++i) {
        // A city record is 76 bytes long, and its last two are reserved and must be zero.
        EXPECT_EQ(b[4 + i * 76 + 74], 0);
        EXPECT_EQ(b[4 + i * 76 + 75], 0);
    }
    std::vector<uint8_t> k = ReadFile("DATAFILE/" + FileName(1, 'k'));
    ASSERT_EQ(k.size(), 4u + 6 * CountryRecord::kSize);
}

TEST_F(RoundTrip, CountZeroEmptiesTheList) {
    // A file that is nothing but a zero count is valid, and the same four bytes serve all three
    // loaders. It differs from a damaged file in that the lists filled by SetUp must end up empty.
    WriteFile("DATAFILE/zero.dat", {0, 0, 0, 0});
    EXPECT_TRUE(world.characters.Load("zero.dat"));
    EXPECT_EQ(world.characters.GetCount(), 0);
    EXPECT_TRUE(world.countries.Load("zero.dat"));
    EXPECT_EQ(world.countries.GetCount(), 0);
    EXPECT_TRUE(world.cities.Load("zero.dat"));
    EXPECT_EQ(world.cities.GetCount(), 0);
}

TEST_F(RoundTrip, CharacterWithoutSkillsIsFollowedDirectlyByTheNext) {
    CharacterList list;
    list.Add("ゴルバ", "民間兵", "民間兵A", 41, -100, -100, 11, Rank::Mercenary, 1);
    list.Add("ネロス", "民間兵", "民間兵A", 42, -100, -100, 11, Rank::Mercenary, 1);
    list.At(1)->skills.Add("スラッシュ", 10, 1, 6, 5, 0, 0, 0, 0, 0, 0, 0, 25, 0, 1, 2);
    // Brings the records up to date with the live values before the list is written directly,
    // without the help of SaveAll.
    for (int i = 0; i < 2; ++i) list.At(i)->CommitRecord();
    ASSERT_TRUE(list.Save("two.dat"));
    std::vector<uint8_t> bytes = ReadFile("DATAFILE/two.dat");
    // The sum is 1444 bytes: the count, a record with a skill count of zero, then a record with a
    // skill count and one skill.
    ASSERT_EQ(bytes.size(), 4 + 684 + 4 + 684 + 4 + 64u);
    EXPECT_EQ(RecordBytes::GetInt32(bytes.data() + 4 + 684), 0);
    // The second record starts at 4 + 684 + 4 = 692, straight after the zero skill count, and the
    // id is 12 bytes into it.
    EXPECT_EQ(RecordBytes::GetInt32(bytes.data() + 4 + 684 + 4 + 12), 42);  // the next id
    CharacterList back;
    ASSERT_TRUE(back.Load("two.dat"));
    EXPECT_EQ(back.At(0)->skills.GetCount(), 0);
    EXPECT_EQ(back.At(1)->skills.GetCount(), 1);
}

TEST_F(RoundTrip, ServingOnlyKnownCountries) {
    EXPECT_TRUE(world.characters.HasOnlyCountriesOf(world.countries));
    // The characters of country 6 stay in their list, so they now refer to a country that is gone,
    // and the check must notice it.
    world.countries.RemoveById(6);
    EXPECT_FALSE(world.characters.HasOnlyCountriesOf(world.countries));
}

}  // namespace
