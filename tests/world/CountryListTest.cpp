/*
 * Checks countries and the list that holds them: starting values, relations, soldier stats, turn
 * order, lookups, removal and saturating sums. Most tests start from six countries with ids 1 to 6
 * at positions 0 to 5. The turn order is shuffled with the shared random generator, so the tests
 * seed it first and then replay or compare the same sequence. Removing a country shifts the later
 * ones forward, which is why lookups by id and by position are tested apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/Platform.h"
#include "world/CountryList.h"

namespace {

// Funds follow from the id, 3000 for country 3, which lets a test tell the countries apart. The
// others start with the same values and with controller 1.
void AddCountry(CountryList& list, const char* name, int32_t id) {
    // name, number, funds, max personnel, personnel, reserved, cities, agriculture, commerce,
    // industry, extension, id, controller, domestic, reserved temper, attack, hire
    list.Add(name, id, 1000 * id, 12, 2, 0, 1, 2800, 2700, 2600, 0, id, 1, 0, 1, 1, 0);
}

CountryList SixCountries() {
    CountryList list;
    const char* names[] = {"ローハン王国", "レイン王国",   "ムルディン王国",
                           "バッカス王国", "ゴードン王国", "エスティア王国"};
    for (int i = 0; i < 6; ++i) AddCountry(list, names[i], i + 1);
    return list;
}

TEST(Country, NewCountryTakesItsValuesAndStartsClear) {
    CountryList list = SixCountries();
    Country& c = *list.FindById(3);
    EXPECT_STREQ(c.GetName(), "ムルディン王国");
    EXPECT_EQ(c.GetFunds(), 3000);
    EXPECT_EQ(c.GetPersonnel(), 2);
    EXPECT_EQ(c.GetCommerce(), 2700);
    EXPECT_EQ(c.GetStrength(), 0);
    EXPECT_EQ(c.GetTurnOrder(), 0);
    EXPECT_EQ(c.GetTurnsTaken(), 0);
    EXPECT_EQ(c.GetReservedTemper(), 1);
    // Ids outside 1 to 6 read as 0 too, so a caller may ask about 11 or 100 without a range check.
    for (int32_t k : {-1, 0, 1, 3, 6, 7, 11, 100}) EXPECT_EQ(c.GetRelation(k), 0) << k;
    EXPECT_EQ(c.GetSoldierStats().GetCombatPower(), 27);
    EXPECT_EQ(c.GetSoldierStats().GetHitRate(), 0);
}

// Six flags at 0 less the country itself give 5. An alliance with country 2 moves one flag,
// leaving 4 at 0 and 1 at 1. The result is a true count only for the values 0 and 1.
TEST(Country, CountRelationsLeavesOutTheCountryItself) {
    CountryList list = SixCountries();
    Country& c = *list.At(0);
    EXPECT_EQ(c.CountRelations(0), 5);
    EXPECT_EQ(c.CountRelations(1), 0);
    c.SetAllied(2);
    c.SetAllied(7);  // no such country: ignored
    EXPECT_EQ(c.GetRelation(2), 1);
    EXPECT_EQ(c.CountRelations(1), 1);
    EXPECT_EQ(c.CountRelations(0), 4);
    c.ClearAllied(2);
    EXPECT_EQ(c.GetRelation(2), 0);
    c.SetAllied(5);
    c.ClearRelations();
    EXPECT_EQ(c.CountRelations(1), 0);
    // No flag holds any other value: the count less the country's own flag.
    EXPECT_EQ(c.CountRelations(2), -1);
    // Cut down to one byte, 256 would read as 0 and give 5. The result of -1 shows that the full
    // value is compared.
    EXPECT_EQ(c.CountRelations(256), -1);
    EXPECT_EQ(c.CountRelations(-1), -1);
}

// Hit rate and combat power are derived values, so they are updated before the block is handed
// over. The country stores them as they are: a hit rate of 42 in place of the starting 0.
TEST(Country, SetSoldierStatsCopiesTheWholeBlock) {
    CountryList list = SixCountries();
    StatBlock soldier("民間兵", 1, 0, 170, 170, 15, 15, 10, 5, 6, 6, 3, 10, 46, 14, 10, 35, 0, 7, 3,
                      0, 0, 0, 0, 0, 50, 50, 50, 50, 50, 50, 1, 0, 20, 0);
    soldier.UpdateHitRate();
    soldier.RecomputeCombatPower();
    list.At(0)->SetSoldierStats(soldier);
    const StatBlock& s = list.At(0)->GetSoldierStats();
    EXPECT_STREQ(s.GetName(), "民間兵");
    EXPECT_EQ(s.GetMaxHp(), 170);
    EXPECT_EQ(s.GetHitRate(), 42);
    EXPECT_EQ(s.GetCombatPower(), soldier.GetCombatPower());
    EXPECT_EQ(s.GetSalaryPerLevel(), 20);
}

// Sorting the orders must give 0 to 5, so no number is missing or used twice. A single country
// gets 0 in place of its old 4.
TEST(CountryList, ShuffleGivesAPermutation) {
    for (uint32_t seed : {1u, 2u, 77u, 12345u}) {
        CountryList list = SixCountries();
        plat::SRand(seed);
        list.ShuffleTurnOrder();
        std::vector<int32_t> orders;
        orders.reserve(list.GetCount());
        for (int i = 0; i < list.GetCount(); ++i) orders.push_back(list.At(i)->GetTurnOrder());
        std::sort(orders.begin(), orders.end());
        EXPECT_EQ(orders, (std::vector<int32_t>{0, 1, 2, 3, 4, 5})) << seed;
    }
    CountryList one;
    AddCountry(one, "レイン王国", 2);
    one.At(0)->SetTurnOrder(4);
    one.ShuffleTurnOrder();
    EXPECT_EQ(one.At(0)->GetTurnOrder(), 0);
    CountryList none;
    // The next number after seed 5 is noted, then the seed is set again. Had the shuffle of an
    // empty list drawn anything, the later Rand would differ.
    plat::SRand(5);
    int32_t next = plat::Rand();
    plat::SRand(5);
    none.ShuffleTurnOrder();
    EXPECT_EQ(plat::Rand(), next);  // nothing drawn
}

// Positions are drawn modulo 6 and repeats are thrown away, so the number of draws varies. If the
// draws gave 2, 2, 5, position 2 would get order 0 and position 5 order 1.
TEST(CountryList, ShuffleGivesTheFirstNewPositionDrawnOrderZero) {
    plat::SRand(9);
    std::vector<int32_t> firstNew;
    std::vector<bool> hit(6, false);
    while (firstNew.size() < 6) {
        int32_t k = plat::Rand() % 6;
        if (!hit[k]) {
            hit[k] = true;
            firstNew.push_back(k);
        }
    }
    CountryList list = SixCountries();
    // The loop above has used up numbers, so the same seed is set again to let the shuffle see the
    // same sequence.
    plat::SRand(9);
    list.ShuffleTurnOrder();
    for (int t = 0; t < 6; ++t) EXPECT_EQ(list.At(firstNew[t])->GetTurnOrder(), t);
}

TEST(CountryList, ControllerLookups) {
    CountryList list = SixCountries();
    EXPECT_EQ(list.FindByController(0), nullptr);
    EXPECT_EQ(list.CountByController(0), 0);
    EXPECT_EQ(list.CountByController(1), 6);
    // Player control is controller 0, so the lookup that gave null before now finds this country.
    list.At(4)->SetPlayerControlled();
    EXPECT_EQ(list.FindByController(0)->GetId(), 5);
    EXPECT_EQ(list.CountByController(0), 1);
    EXPECT_EQ(list.FindByName("ゴードン王国")->GetId(), 5);
    // The whole text must match; the leading part of a name is not enough.
    EXPECT_EQ(list.FindByName("ローハン"), nullptr);
}

TEST(CountryList, RemoveByIdKeepsTheOthersInOrder) {
    CountryList list = SixCountries();
    EXPECT_TRUE(list.RemoveById(3));
    ASSERT_EQ(list.GetCount(), 5);
    EXPECT_EQ(list.At(2)->GetId(), 4);
    int32_t ids[] = {1, 2, 4, 5, 6};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list.At(i)->GetId(), ids[i]);
    // Removing an id that is no longer there also returns true and changes nothing, so the result
    // does not tell whether a country was erased.
    EXPECT_TRUE(list.RemoveById(3));
    EXPECT_EQ(list.GetCount(), 5);
    EXPECT_EQ(list.FindById(3), nullptr);
    EXPECT_EQ(list.At(5), nullptr);
}

// Sums stop at the int32 bounds instead of wrapping, in both directions. The turn counter likewise
// stays at INT_MAX.
TEST(Country, AdditionsSaturateAtTheInt32Bounds) {
    CountryList list = SixCountries();
    Country& c = *list.At(0);
    c.SetFunds(INT_MAX - 5);
    c.AddFunds(100);
    EXPECT_EQ(c.GetFunds(), INT_MAX);
    c.SetFunds(INT_MIN + 5);
    c.AddFunds(-100);
    EXPECT_EQ(c.GetFunds(), INT_MIN);
    // The amount is 64 bits wide. Added to INT_MIN, it still fits in 64 bits, and the result is
    // then cut to INT_MAX.
    c.AddFunds(INT64_MAX);
    EXPECT_EQ(c.GetFunds(), INT_MAX);
    c.SetTurnsTaken(INT_MAX);
    c.AddTurnTaken();
    EXPECT_EQ(c.GetTurnsTaken(), INT_MAX);
    c.AddAgriculture(-2800);
    EXPECT_EQ(c.GetAgriculture(), 0);
}

}  // namespace
