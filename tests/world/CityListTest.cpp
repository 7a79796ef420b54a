/*
 * Checks the city list on five cities whose positions lie on or just inside the edges of the
 * ranges tested. Map and mini-map queries, owner lookups, incomes and riots all read the live
 * values of the cities, so changing an owner or a riot mark shows in the next query. A city also
 * holds a separate snapshot record, which changes only when it is committed and from which a new
 * city can be built.
 */
#include <gtest/gtest.h>

#include "world/CityList.h"

namespace {

class Cities : public testing::Test {
protected:
    // Ids 1 to 5 sit at positions 0 to 4. Owner 6 holds three cities, while owners 100 and 5 hold
    // one each.
    void SetUp() override {
        // name, id, population, growth, agriculture, commerce, industry, governor, adviser,
        // sentiment, map x, map y, mini x, mini y, owner
        list.Add("ルーミル", 1, 8000, 0, 40, 35, 45, 1, 0, 85, 1000, 1000, 13, 462, 6);
        list.Add("ハミルトン", 2, 7000, 0, 15, 5, 10, 0, 0, 85, 1499, 1200, 56, 457, 100);
        list.Add("ラムール", 3, 7000, 0, 14, 16, 12, 4, 0, 82, 1500, 700, 18, 419, 6);
        list.Add("サウス", 4, 1999, 0, 1, 1, 1, 0, 0, 83, 800, 501, 66, 424, 6);
        list.Add("カッサム", 5, 1999, 0, 1, 1, 1, 6, 0, 90, 600, 1499, 95, 443, 5);
    }
    CityList list;
};

TEST_F(Cities, NewCityHasBothMarksClearAndNoStrength) {
    for (int i = 0; i < list.GetCount(); ++i) {
        EXPECT_FALSE(list.At(i)->IsHiredThisTurn());
        EXPECT_FALSE(list.At(i)->IsRiot());
        EXPECT_EQ(list.At(i)->GetStrength(), 0);
    }
    // An index outside the list, the negative one included, gives null.
    EXPECT_EQ(list.At(list.GetCount()), nullptr);
    EXPECT_EQ(list.At(-1), nullptr);
}

// A hit needs px less the mini x in 640..645 and qy plus the mini y in 475..480. The calls add 13
// and subtract 462 to undo that shift, and the four misses each lie one step beyond an edge.
TEST_F(Cities, MiniMapDotIsSixBySixInclusive) {
    // ルーミル's dot: x 653..658, y 13..18
    EXPECT_TRUE(list.IsMiniMapHit(640 + 13, 480 - 462));
    EXPECT_TRUE(list.IsMiniMapHit(645 + 13, 475 - 462));
    EXPECT_FALSE(list.IsMiniMapHit(639 + 13, 478 - 462));
    EXPECT_FALSE(list.IsMiniMapHit(646 + 13, 478 - 462));
    EXPECT_FALSE(list.IsMiniMapHit(642 + 13, 474 - 462));
    EXPECT_FALSE(list.IsMiniMapHit(642 + 13, 481 - 462));
    ASSERT_NE(list.FindAtMiniMap(655, 16), nullptr);
    EXPECT_EQ(list.FindAtMiniMap(655, 16)->GetId(), 1);
    EXPECT_EQ(list.FindAtMiniMap(0, 0), nullptr);
}

// Both distances must be strictly below r, and the flag selects the country's own cities or those
// of others. サウス is 200 and 499 away, so it counts at r 500 but not at 499; ラムール is exactly 500
// away and does not.
TEST_F(Cities, NearIsAnOpenSquareWithoutTheCityItself) {
    // Around (1000, 1000) with r 500: 1499/1200 inside, 1500/700 and 800/501 on or past edges.
    EXPECT_EQ(list.CountNear(1000, 1000, 6, true, 500), 1);   // サウス at y 501
    EXPECT_EQ(list.CountNear(1000, 1000, 6, false, 500), 2);  // ハミルトン, カッサム
    // The index comes before the radius here: number 1 of the two foreign cities is カッサム, and
    // number 2 is past the end.
    EXPECT_EQ(list.NthNear(1000, 1000, 6, false, 1, 500)->GetId(), 5);
    EXPECT_EQ(list.NthNear(1000, 1000, 6, false, 2, 500), nullptr);
    EXPECT_EQ(list.CountNear(1000, 1000, 6, true, 499), 0);
}

TEST_F(Cities, LookupsByOwnerPlaceAndId) {
    EXPECT_EQ(list.CountOfCountry(6), 3);
    EXPECT_EQ(list.NthOfCountry(6, 2)->GetId(), 4);
    EXPECT_EQ(list.NthOfCountry(6, 3), nullptr);
    EXPECT_EQ(list.CountOfCountry(100), 1);
    EXPECT_EQ(list.FindAtPlace(1500, 700)->GetId(), 3);
    EXPECT_EQ(list.FindAtPlace(1500, 701), nullptr);
    EXPECT_EQ(list.FindById(5)->GetOwner(), 5);
    EXPECT_EQ(list.FindById(9), nullptr);
    // The city at the given point is left out, so 0 means that the country owns no other city.
    EXPECT_EQ(list.CountOfCountryExcept(5, 600, 1499), 0);  // the last city lost
    EXPECT_EQ(list.CountOfCountryExcept(6, 1000, 1000), 2);
    EXPECT_EQ(list.NthOfCountryExcept(6, 1000, 1000, 0)->GetId(), 3);
}

// Each city gives population times value divided by 1000, rounded down before summing: 8000 * 40
// gives 320, 7000 * 14 gives 98, 1999 * 1 gives 1. Dividing the sum instead would turn 3998 into
// 3.
TEST_F(Cities, IncomesDivideEachCityOnItsOwn) {
    EXPECT_EQ(list.GetAgricultureIncome(6), 320 + 98 + 1);
    EXPECT_EQ(list.GetCommerceIncome(6), 280 + 112 + 1);
    EXPECT_EQ(list.GetIndustryIncome(6), 360 + 84 + 1);
    list.FindById(5)->SetOwner(6);
    // two cities with products 1999 give 1 + 1, not 3
    EXPECT_EQ(list.GetAgricultureIncome(6) - (320 + 98), 2);
    EXPECT_EQ(list.GetAgricultureIncome(3), 0);
}

// The order follows the list, not the time of the riot: position 3 is marked first, yet id 2 at
// position 1 comes out first.
TEST_F(Cities, RiotsAreListedInOrder) {
    EXPECT_EQ(list.CountRiots(), 0);
    list.At(3)->SetRiot();
    list.At(1)->SetRiot();
    EXPECT_EQ(list.CountRiots(), 2);
    EXPECT_EQ(list.NthRiot(0)->GetId(), 2);
    EXPECT_EQ(list.NthRiot(1)->GetId(), 4);
    list.At(1)->ClearRiot();
    EXPECT_EQ(list.NthRiot(1), nullptr);
}

TEST_F(Cities, CommitCopiesTheLiveValuesIntoTheSnapshot) {
    City& c = *list.At(0);
    // This must be read before CommitRecord, which fills the snapshot.
    EXPECT_EQ(c.GetRecord(), CityRecord{});  // zero bytes before the first commit
    c.MarkHired();
    c.SetStrength(321);
    c.CommitRecord();
    const CityRecord& r = c.GetRecord();
    EXPECT_EQ(r.Int(CityRecord::kId), 1);
    EXPECT_EQ(r.Int(CityRecord::kStrength), 321);
    EXPECT_EQ(r.Int(CityRecord::kMapX), 1000);
    EXPECT_EQ(r.Int(CityRecord::kOwner), 6);
    EXPECT_EQ(r.Byte(CityRecord::kHiredThisTurn), 1);
    EXPECT_EQ(r.Byte(74), 0);
    EXPECT_EQ(r.Byte(75), 0);
    // A city built from a record takes over its live values, but its own snapshot stays zero until
    // it is committed itself.
    City back(r);
    EXPECT_STREQ(back.GetName(), "ルーミル");
    EXPECT_EQ(back.LiveRecord(), c.LiveRecord());
    EXPECT_EQ(back.GetRecord(), CityRecord{});
}

}  // namespace
