/*
 * Checks a character roster through lookups that filter by place, country, rank or action and then
 * count the matches or pick the nth one. The fixture gives each test an empty list, which the test
 * fills through Add and alters through Named. Counts and nth lookups are tested against each
 * other: indices start at zero in list order, and an index equal to the count finds nothing. The
 * remaining tests cover salary and hiring sums, the health threshold, removal and swapping.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "world/CharacterList.h"

namespace {

// Only level, hit points, salary and hiring cost vary between tests. The other values are fixed
// filler that the sums and thresholds below do not depend on.
StatBlock Stats(int32_t level, int32_t maxHp, int32_t hp, int32_t salary, int32_t hiringCost) {
    return StatBlock("s", level, 0, maxHp, hp, 20, 20, 10, 5, 6, 6, 3, 12, 46, 15, 15, 35, 0, 0, 0,
                     0, 0, 0, 0, 0, 50, 50, 50, 50, 50, 50, 1, 0, salary, hiringCost);
}

// Two cities A (100, 200) and B (900, 1000).
class Roster : public testing::Test {
protected:
    // One text serves as all three names, so a lookup by name finds the character whichever test
    // added it.
    void Add(const char* name, int32_t x, int32_t y, int32_t country, Rank rank) {
        list.Add(name, name, name, 1, x, y, country, rank, 1);
    }
    // The result of FindByName is dereferenced unchecked, so the name must have been added before.
    Character& Named(const char* name) { return *list.FindByName(name); }

    CharacterList list;
};

// On an empty list, lookups give null, counts and sums give 0, and removal reports false rather
// than failing.
TEST_F(Roster, EmptyRosterFindsNothing) {
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.At(0), nullptr);
    EXPECT_EQ(list.CountOfCountry(1), 0);
    EXPECT_EQ(list.NthOfCountry(1, 0), nullptr);
    EXPECT_EQ(list.FindByName("クリフ"), nullptr);
    EXPECT_EQ(list.FindByRankAndCountry(Rank::King, 1), nullptr);
    EXPECT_EQ(list.GetTotalSalary(1), 0);
    EXPECT_EQ(list.GetHiringCost(11, 0), 0);
    EXPECT_FALSE(list.RemoveNthOfCountry(1, 0));
}

// The two countries are interleaved in the list, so the nth match differs from the list position:
// ネロス is at position 3 but is number 1 of country 11.
TEST_F(Roster, NthLookupsFollowListOrder) {
    Add("アシュトン", 100, 200, 1, Rank::King);
    Add("ゴルバ", -100, -100, 11, Rank::Mercenary);
    Add("クリフ", 100, 200, 1, Rank::Retainer);
    Add("ネロス", -100, -100, 11, Rank::Mercenary);
    EXPECT_EQ(list.CountOfCountry(1), 2);
    EXPECT_STREQ(list.NthOfCountry(1, 0)->GetName(), "アシュトン");
    EXPECT_STREQ(list.NthOfCountry(1, 1)->GetName(), "クリフ");
    // The count itself is the first index past the end, so a loop may run until it meets null.
    EXPECT_EQ(list.NthOfCountry(1, list.CountOfCountry(1)), nullptr);
    EXPECT_STREQ(list.NthOfCountry(11, 1)->GetName(), "ネロス");
    EXPECT_STREQ(list.NthAtPlaceOfCountry(100, 200, 1, 0)->GetName(), "アシュトン");
    // Two characters of country 1 stand here and one is the king, which leaves クリフ as number 0 of
    // the filtered matches.
    EXPECT_EQ(list.CountAtPlaceOfCountryNotRank(100, 200, 1, Rank::King), 1);
    EXPECT_STREQ(list.NthAtPlaceOfCountryNotRank(100, 200, 1, Rank::King, 0)->GetName(), "クリフ");
    EXPECT_EQ(list.CountAtPlaceOfCountryWithRank(100, 200, 1, Rank::King), 1);
    EXPECT_EQ(list.CountOfRank(Rank::Mercenary), 2);
    EXPECT_STREQ(list.NthOfRank(Rank::Mercenary, 1)->GetName(), "ネロス");
    EXPECT_STREQ(list.FindByRankAndCountry(Rank::King, 1)->GetName(), "アシュトン");
    EXPECT_EQ(list.CountOfRankAndCountry(Rank::Retainer, 1), 1);
    EXPECT_STREQ(list.At(3)->GetName(), "ネロス");
    EXPECT_EQ(list.At(4), nullptr);
}

TEST_F(Roster, ActionQueries) {
    Add("アシュトン", 100, 200, 1, Rank::King);
    Add("クリフ", 100, 200, 1, Rank::Retainer);
    Add("ザイル", 100, 200, 1, Rank::Retainer);
    Named("クリフ").SetTraining();
    Named("ザイル").SetRecuperating();
    EXPECT_EQ(list.CountAtPlaceOfCountryWithAction(100, 200, 1, ActionCode::Free), 1);
    // Skipping クリフ, who trains, leaves アシュトン as number 0 and ザイル as number 1.
    EXPECT_STREQ(list.NthAtPlaceOfCountryNotAction(100, 200, 1, ActionCode::Training, 1)->GetName(),
                 "ザイル");
    // Training and recuperating both make a character unavailable, so only the king is left of the
    // three.
    EXPECT_EQ(list.CountAvailableAtPlace(100, 200, 1), 1);
    EXPECT_STREQ(list.NthAvailableAtPlace(100, 200, 1, 0)->GetName(), "アシュトン");
    EXPECT_EQ(list.NthAvailableAtPlace(100, 200, 1, 1), nullptr);
}

// Place queries compare the current position, while the away queries start from the home that Add
// recorded. SetPosition moves the first and leaves the second alone.
TEST_F(Roster, WalkerIsAtNoPlaceButAwayFromHome) {
    Add("アシュトン", 100, 200, 1, Rank::King);
    Add("クリフ", 100, 200, 1, Rank::Retainer);
    Named("クリフ").SetPosition(400, 500);
    Named("クリフ").SetPursuing();
    EXPECT_EQ(list.CountAtPlaceOfCountry(100, 200, 1), 1);
    EXPECT_EQ(list.CountAtPlaceOfCountry(400, 500, 1), 1);  // exactly there
    EXPECT_EQ(list.CountAwayFromHome(100, 200, 1), 1);
    EXPECT_STREQ(list.NthAwayFromHome(100, 200, 1, 0)->GetName(), "クリフ");
    // A pursuing character counts as engaged. Once it is merely moving, the same character appears
    // in the filtered count.
    EXPECT_EQ(list.CountAwayFromHomeNotEngaged(100, 200, 1), 0);
    Named("クリフ").SetMoving();
    EXPECT_EQ(list.CountAwayFromHomeNotEngaged(100, 200, 1), 1);
    EXPECT_STREQ(list.NthAwayFromHomeNotEngaged(100, 200, 1, 0)->GetName(), "クリフ");
}

// The king's 6 * 999 is ignored and gives 0, the retainer costs 3 * 40 = 120, and index 2 lies
// past the two members of the country.
TEST_F(Roster, HiringCostIsZeroForAKingAndPastTheEnd) {
    Add("アシュトン", 100, 200, 1, Rank::King);
    Add("クリフ", 100, 200, 1, Rank::Retainer);
    Named("アシュトン").SetStats(Stats(6, 100, 100, 0, 999));
    Named("クリフ").SetStats(Stats(3, 100, 100, 40, 40));
    EXPECT_EQ(list.GetHiringCost(1, 0), 0);
    EXPECT_EQ(list.GetHiringCost(1, 1), 120);
    EXPECT_EQ(list.GetHiringCost(1, 2), 0);
}

TEST_F(Roster, HiringCostIsLevelTimesCostForEveryRankButTheKing) {
    const struct {
        Rank rank;
        int32_t cost;
    } cases[] = {{Rank::King, 0},
                 {Rank::Retainer, 5 * 400},
                 {Rank::Soldier, 5 * 400},
                 {Rank::Mercenary, 5 * 400}};
    for (const auto& c : cases) {
        // A fresh list for each rank keeps the character at index 0 of country 11.
        CharacterList pool;
        pool.Add("ゴルバ", "民間兵", "民間兵A", 41, -100, -100, 11, c.rank, 1);
        pool.At(0)->SetStats(Stats(5, 100, 100, 20, 400));
        EXPECT_EQ(pool.GetHiringCost(11, 0), c.cost) << static_cast<int>(c.rank);
    }
}

// The first total is 3 * 40 + 2 * 40 = 200, and ゴルバ of country 11 adds nothing to it. Later 65536
// * 65536 is 2^32, whose low 32 bits are 0, so only ザイル's 80 remains.
TEST_F(Roster, TotalSalaryIsPerLevelAndKeepsTheLow32Bits) {
    Add("クリフ", 100, 200, 1, Rank::Retainer);
    Add("ザイル", 100, 200, 1, Rank::Retainer);
    Add("ゴルバ", -100, -100, 11, Rank::Mercenary);
    Named("クリフ").SetStats(Stats(3, 100, 100, 40, 600));
    Named("ザイル").SetStats(Stats(2, 100, 100, 40, 600));
    Named("ザイル").SetTraining();  // paid all the same
    Named("ゴルバ").SetStats(Stats(1, 100, 100, 20, 400));
    EXPECT_EQ(list.GetTotalSalary(1), 200);
    EXPECT_EQ(list.GetTotalSalary(2), 0);
    Named("クリフ").SetStats(Stats(65536, 100, 100, 65536, 0));  // 2^32 wraps to 0
    EXPECT_EQ(list.GetTotalSalary(1), 80);
}

// The threshold is rounded down: four fifths of 81 is 64.8, and 64 hit points are enough. For 80
// it is exactly 64, so 63 fails and 64 passes. The character must also be free, so training
// removes a healthy one from the count.
TEST_F(Roster, HealthyThresholdIsFourFifthsOfMaxHp) {
    Add("クリフ", 100, 200, 1, Rank::Retainer);
    Add("ザイル", 100, 200, 1, Rank::Retainer);
    Named("クリフ").SetStats(Stats(1, 81, 64, 0, 0));
    Named("ザイル").SetStats(Stats(1, 80, 63, 0, 0));
    EXPECT_EQ(list.CountHealthyFreeAtPlace(100, 200, 1), 1);
    Named("ザイル").SetStats(Stats(1, 80, 64, 0, 0));
    EXPECT_EQ(list.CountHealthyFreeAtPlace(100, 200, 1), 2);
    Named("ザイル").SetTraining();
    EXPECT_EQ(list.CountHealthyFreeAtPlace(100, 200, 1), 1);
}

TEST_F(Roster, RemoveNthOfCountryErasesOne) {
    Add("アシュトン", 100, 200, 1, Rank::King);
    Add("ゴルバ", -100, -100, 11, Rank::Mercenary);
    Character* pool = list.FindByName("ゴルバ");
    EXPECT_TRUE(list.RemoveNthOfCountry(1, 0));
    // The only member of country 1 is already gone, so the same call now finds nothing to remove.
    EXPECT_FALSE(list.RemoveNthOfCountry(1, 0));
    EXPECT_EQ(list.GetCount(), 1);
    // Callers may keep a pointer to a character while others are erased, even one that stood
    // earlier in the list.
    EXPECT_EQ(list.FindByName("ゴルバ"), pool);  // other elements stay in place
}

// The first argument is an exclusive end position: 0 examines nobody, 2 examines positions 0 and 1
// and finds only アシュトン there. An end beyond the list, such as 50, simply counts the whole list.
TEST_F(Roster, CountBeforeLooksOnlyAtEarlierPositions) {
    Add("アシュトン", 100, 200, 1, Rank::King);
    Add("ゴルバ", -100, -100, 11, Rank::Mercenary);
    Add("クリフ", 100, 200, 1, Rank::Retainer);
    EXPECT_EQ(list.CountAtPlaceOfCountryBefore(0, 1, 100, 200), 0);
    EXPECT_EQ(list.CountAtPlaceOfCountryBefore(2, 1, 100, 200), 1);
    EXPECT_EQ(list.CountAtPlaceOfCountryBefore(3, 1, 100, 200),
              list.CountAtPlaceOfCountry(100, 200, 1));
    EXPECT_EQ(list.CountAtPlaceOfCountryBefore(50, 1, 100, 200), 2);
}

TEST_F(Roster, FindByNameComparesTexts) {
    Add("クリフ", 100, 200, 1, Rank::Retainer);
    // The copy lies at another address than the literal passed to Add, so a comparison of pointers
    // would fail here.
    char name[32];
    std::strcpy(name, "クリフ");
    EXPECT_NE(list.FindByName(name), nullptr);
}

TEST_F(Roster, SwapExchangesWholeRosters) {
    Add("クリフ", 100, 200, 1, Rank::Retainer);
    CharacterList other;
    list.Swap(other);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(other.GetCount(), 1);
}

}  // namespace
