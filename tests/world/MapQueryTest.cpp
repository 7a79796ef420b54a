/*
 * Checks the roster's queries by map position: hits under a pointer, enemies near a character, the
 * distance from home, characters around a city, and the order of painting. Pointer queries count y
 * from the opposite end, with map y = 480 - qy, whereas the distance queries use map coordinates
 * directly. Distance limits are open, so something exactly r away on either axis is outside.
 * Nearest-enemy queries return a character even without a candidate, so callers need the separate
 * near test to know whether there was one.
 */
#include <gtest/gtest.h>

#include "world/CharacterList.h"
#include "world/City.h"

namespace {

class MapQueries : public testing::Test {
protected:
    // The reference returned stays in use while further characters are added, so the list must not
    // move its elements when it grows.
    Character& Add(const char* name, int32_t x, int32_t y, int32_t country) {
        list.Add(name, name, name, 1, x, y, country, Rank::Retainer, 1);
        Character& c = *list.At(list.GetCount() - 1);
        // A new character starts out thinking, and in that state it is not fightable.
        c.SetMoving();  // fightable
        return c;
    }

    CharacterList list;
};

// For a character at (500, 300) the narrow box covers x 512 to 536 and y 300 to 348, edges
// included. The full box covers x 500 to 548, so (548, 348) hits only the full one.
TEST_F(MapQueries, NarrowBoxEdgesAreHitsFullBoxIsWider) {
    Add("クリフ", 500, 300, 1);
    // map y = 480 - qy
    EXPECT_TRUE(list.IsAnyAtPoint(512, 480 - 300));
    EXPECT_TRUE(list.IsAnyAtPoint(536, 480 - 348));
    EXPECT_FALSE(list.IsAnyAtPoint(511, 480 - 320));
    EXPECT_FALSE(list.IsAnyAtPoint(537, 480 - 320));
    EXPECT_FALSE(list.IsAnyAtPoint(520, 480 - 349));
    EXPECT_FALSE(list.IsAnyAtPoint(520, 480 - 299));
    Character& other = Add("ザイル", 900, 900, 2);
    EXPECT_STREQ(list.FindAtPoint(500, 480 - 300)->GetName(), "クリフ");
    EXPECT_STREQ(list.FindAtPoint(548, 480 - 348)->GetName(), "クリフ");
    EXPECT_EQ(list.FindAtPoint(549, 480 - 320), &other);  // no hit: the last character
}

// With nobody in the list there is no last character to fall back on, so null is returned.
TEST_F(MapQueries, FindAtPointOfAnEmptyRosterIsNull) {
    EXPECT_EQ(list.FindAtPoint(0, 0), nullptr);
    EXPECT_FALSE(list.IsAnyAtPoint(0, 0));
}

// ザイル is 40 away in x and ピピン 40 away in y, so at r 40 neither counts and at r 41 both do.
TEST_F(MapQueries, EnemyExactlyRAwayIsOutside) {
    Character& me = Add("クリフ", 500, 500, 1);
    Add("ザイル", 540, 500, 2);
    Add("ピピン", 510, 460, 2);
    EXPECT_FALSE(list.IsFightableEnemyNear(me, 40));
    EXPECT_TRUE(list.IsFightableEnemyNear(me, 41));
    // no candidate: the character whose full box holds (x, 480 - y), else the last
    EXPECT_STREQ(list.FindNearestFightableEnemy(me, 40)->GetName(), "ピピン");
}

TEST_F(MapQueries, WithoutACandidateTheFallbackTestsThePointAsAPointerPoint) {
    Character& me = Add("クリフ", 500, 500, 1);
    Add("ザイル", 900, 900, 2);
    // (500, 500) read as (px, qy) is the map point (500, -20): this box holds it.
    Character& under = Add("ピピン", 480, -40, 1);
    Add("ロザン", 1500, 1500, 3);
    EXPECT_EQ(list.FindNearestFightableEnemy(me, 40), &under);
    EXPECT_EQ(list.FindNearestEnemy(me, 40), &under);
}

// Distance is the sum of both axes. ザイル and ピピン are both 10 away, so the earlier one wins, while
// ロザン with 5 + 4 = 9 beats them from a later position.
TEST_F(MapQueries, EqualDistanceGoesToTheEarlierOneNearerWins) {
    Character& me = Add("クリフ", 500, 500, 1);
    Add("ザイル", 510, 500, 2);
    Add("ピピン", 500, 490, 3);
    EXPECT_STREQ(list.FindNearestFightableEnemy(me, 40)->GetName(), "ザイル");
    Add("ロザン", 495, 504, 4);  // distance 9, later in the list
    EXPECT_STREQ(list.FindNearestFightableEnemy(me, 40)->GetName(), "ロザン");
    EXPECT_STREQ(list.FindNearestEnemy(me, 40)->GetName(), "ロザン");
}

TEST_F(MapQueries, ThinkingOrRecuperatingEnemiesAreNotFightable) {
    Character& me = Add("クリフ", 500, 500, 1);
    Character& thinker = Add("ザイル", 510, 500, 2);
    thinker.SetThinking();
    Character& resting = Add("ピピン", 505, 500, 2);
    resting.SetRecuperating();
    Add("ハンガス", 520, 500, 1);  // own country
    EXPECT_FALSE(list.IsFightableEnemyNear(me, 40));
    // FindNearestEnemy ignores state and action, so the resting enemy 5 away is chosen before the
    // thinking one 10 away.
    EXPECT_EQ(list.FindNearestEnemy(me, 40), &resting);
    thinker.SetDefending();
    // The resting enemy is nearer but still recuperating, so the defending one is now the only
    // candidate.
    EXPECT_EQ(list.FindNearestFightableEnemy(me, 40), &thinker);
}

// Country 11 gets no exception: a different country number alone makes a character an enemy.
TEST_F(MapQueries, PoolCharactersAreEnemiesOfEveryone) {
    Character& me = Add("クリフ", 500, 500, 1);
    Character& pool = Add("ゴルバ", 520, 520, 11);
    EXPECT_TRUE(list.IsFightableEnemyNear(me, 40));
    EXPECT_EQ(list.FindNearestFightableEnemy(me, 40), &pool);
}

// Home stays at (500, 500), where Add put the character, while SetPosition moves only the
// character. With r 150 the values 351 to 649 are near, and both axes must satisfy this.
TEST_F(MapQueries, NearHomeIsAnOpenSquareOnBothSides) {
    Character& me = Add("クリフ", 500, 500, 1);
    struct {
        int32_t x, y;
        bool near;
    } cases[] = {{649, 500, true},  {650, 500, false}, {351, 500, true}, {350, 500, false},
                 {500, 350, false}, {500, 649, true},  {649, 351, true}};
    for (auto c : cases) {
        me.SetPosition(c.x, c.y);
        EXPECT_EQ(list.IsNearHome(me, 150), c.near) << c.x << "," << c.y;
    }
}

TEST_F(MapQueries, CityNeighbourhood) {
    City neutral("ハミルトン", 2, 7000, 0, 15, 5, 10, 0, 0, 85, 528, 1728, 56, 457, 100);
    City own("ローハン", 14, 8500, 0, 50, 45, 45, 0, 0, 80, 1114, 723, 115, 357, 1);
    EXPECT_FALSE(list.IsEnemyNearCity(neutral, 150));
    Character& a = Add("クリフ", 600, 1700, 1);
    // The city belongs to 100, so a character of country 1 counts as its enemy: it is 72 and 28
    // away, inside 150.
    EXPECT_TRUE(list.IsEnemyNearCity(neutral, 150));
    a.SetPosition(1114, 723);
    Character& b = Add("ザイル", 1200, 800, 1);
    Add("ピピン", 1264, 723, 1);  // exactly 150 away
    EXPECT_FALSE(list.IsEnemyNearCity(own, 150));
    EXPECT_EQ(list.CountOwnNearCity(own, 150), 2);
    // The index comes before the radius. Number 0 is クリフ, standing on the city itself, and number
    // 1 is ザイル, 86 and 77 away.
    EXPECT_EQ(list.NthOwnNearCity(own, 1, 150), &b);
    // A recuperating character drops out of the count and the nth lookup alike, so index 1 is now
    // past the end.
    b.SetRecuperating();
    EXPECT_EQ(list.CountOwnNearCity(own, 150), 1);
    EXPECT_EQ(list.NthOwnNearCity(own, 1, 150), nullptr);
}

// Orders end at the list size less one. Only ザイル and クリフ are placed here, so they take 46 and 47,
// with the larger y painted first. The characters at (-100, -100) get -1.
TEST_F(MapQueries, DrawOrderPaintsFromBackToFront) {
    for (int i = 0; i < 44; ++i)
        list.Add("ゴルバ", "民間兵", "民間兵A", 41, -100, -100, 11, Rank::Mercenary, 1);
    Character& low = Add("クリフ", 500, 500, 1);
    Character& high = Add("ザイル", 500, 800, 1);
    Character& edge = Add("ピピン", -100, 500, 1);
    Character& defeated = Add("ロザン", 700, 700, 2);
    defeated.SetDefeated();
    ASSERT_EQ(list.GetCount(), 48);
    list.ComputeDrawOrder();
    EXPECT_EQ(low.GetDrawOrder(), 47);
    EXPECT_EQ(high.GetDrawOrder(), 46);
    EXPECT_EQ(list.At(0)->GetDrawOrder(), -1);
    EXPECT_EQ(edge.GetDrawOrder(), 47);      // not placed, still ordered
    EXPECT_EQ(defeated.GetDrawOrder(), 47);  // the order of the one painted after it
    EXPECT_EQ(list.FindByDrawOrder(46), &high);
    // Three characters carry order 47, and the lookup gives the placed one, not the one at x -100
    // or the defeated one.
    EXPECT_EQ(list.FindByDrawOrder(47), &low);
    EXPECT_EQ(list.FindByDrawOrder(45), nullptr);
}

// Equal positions keep their list order, and with two placed characters out of two the numbering
// starts at 0.
TEST_F(MapQueries, CharactersAtOnePointPaintInListOrder) {
    Character& first = Add("クリフ", 500, 500, 1);
    Character& second = Add("ザイル", 500, 500, 1);
    list.ComputeDrawOrder();
    EXPECT_EQ(first.GetDrawOrder(), 0);
    EXPECT_EQ(second.GetDrawOrder(), 1);
}

}  // namespace
