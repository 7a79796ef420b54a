/*
 * Checks a single character: its starting values, level-up, moves between countries, copying, and
 * the setters for field state and action. The level-up tests rely on the shared random generator
 * of the platform layer. They first search for a seed whose draws lead to a known path, then
 * reseed, call LevelUp and compare the result with values computed from those same draws. Reading
 * one more number afterwards shows how many were consumed, so both the order and the number of
 * draws are fixed by these tests.
 */
#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "platform/Platform.h"
#include "world/Character.h"

namespace {

// A king whose home and position are both (300, 723), in country 1.
Character Hero() {
    return Character("アシュトン", "アシュトン", "アシュトンA", 1, 300, 723, 1, Rank::King, 1);
}

// This reseeds the shared generator and advances it by n numbers. A test must therefore call SRand
// again before the code it examines, or the draws will not match.
std::vector<int32_t> Draws(uint32_t seed, int n) {
    plat::SRand(seed);
    std::vector<int32_t> d;
    d.reserve(n);
    for (int i = 0; i < n; ++i) d.push_back(plat::Rand());
    return d;
}

// Maximum hit points are 201 and maximum skill points 40, with the techniques and healing at 99,
// one below their cap of 100. Attack speed already stands at its cap of 50.
StatBlock NearCaps() {
    return StatBlock("アシュトン", 6, 120, 201, 150, 40, 30, 18, 8, 13, 8, 3, 50, 0, 99, 99, 99, 0,
                     0, 0, 0, 0, 0, 0, 0, 81, 65, 41, 48, 33, 27, 1, 0, 0, 0);
}

// Position and home both come from the constructor's point, whereas the destination starts at (0,
// 0), not at the off-map point (-100, -100) that ClearPositions uses.
TEST(Character, NewWorldCharacterStandsAtItsHome) {
    Character c = Hero();
    EXPECT_EQ(c.GetPosition(), (MapPoint{300, 723}));
    EXPECT_EQ(c.GetHome(), (MapPoint{300, 723}));
    EXPECT_EQ(c.GetDestination(), (MapPoint{0, 0}));
    EXPECT_EQ(c.GetFieldState(), FieldState::Thinking);
    EXPECT_EQ(c.GetPreviousFieldState(), FieldState::Thinking);
    EXPECT_EQ(c.GetActionCode(), ActionCode::Free);
    EXPECT_EQ(c.GetCountry(), 1);
    EXPECT_EQ(c.GetRank(), Rank::King);
    EXPECT_EQ(c.skills.GetCount(), 0);
    EXPECT_EQ(c.stats.GetMaxHp(), 80);  // the defaults until the builder gives a template
    EXPECT_EQ(c.GetReserveStats().GetCombatPower(), 27);
    EXPECT_STREQ(c.GetDebuffSkill().GetName(), "");
}

// The live stats and the reserve stats start from different defaults, 60 and 80 maximum hit
// points, so the two blocks must not be mixed up.
TEST(Character, DefaultCharacterIsADefeatedSoldierOfNoCountry) {
    Character c;
    EXPECT_STREQ(c.GetName(), "");
    EXPECT_EQ(c.GetCountry(), Character::kNoCountry);
    EXPECT_EQ(c.GetFieldState(), FieldState::Defeated);
    EXPECT_EQ(c.GetRank(), Rank::Soldier);
    EXPECT_EQ(c.stats.GetMaxHp(), 60);
    EXPECT_EQ(c.GetReserveStats().GetMaxHp(), 80);
}

// The path through LevelUp depends on the draws, so 300 seeds are tried and only bounds that hold
// on each path are checked for the random values.
TEST(Character, LevelUpRaisesOneLevelAndCapsTheTechniques) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        Character c = Hero();
        c.SetStats(NearCaps());
        plat::SRand(seed);
        c.LevelUp();
        const StatBlock& s = c.stats;
        ASSERT_EQ(s.GetLevel(), 7) << seed;
        ASSERT_EQ(s.GetExp(), 0) << seed;
        ASSERT_EQ(s.GetHp(), 150) << seed;  // not refilled
        ASSERT_EQ(s.GetSp(), 30) << seed;
        ASSERT_EQ(s.GetCombatPower(), 47) << seed;  // not recomputed
        // A level gives 10 to 14 hit points for certain, and a row roll may add more, so only the
        // lower bound is fixed.
        ASSERT_GE(s.GetMaxHp(), 201 + 10) << seed;
        ASSERT_GE(s.GetMaxSp(), 40 + 3) << seed;
        ASSERT_LE(s.GetAttackTechnique(), 100) << seed;
        ASSERT_LE(s.GetDefenceTechnique(), 100) << seed;
        ASSERT_LE(s.GetHealingPower(), 100) << seed;
        ASSERT_EQ(s.GetAttackSpeed(), 50) << seed;
    }
}

// Raising kMax - 3 by at least 10 would pass the int32 limit, and a plain addition would overflow.
// The values must stop at kMax instead, the level included.
TEST(Character, LevelUpSaturatesValuesLoadedNearTheBound) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        Character c = Hero();
        c.stats.SetLevel(kMax);
        c.stats.SetMaxHp(kMax - 3);
        c.stats.SetMaxSp(kMax);
        c.stats.SetAttack(kMax);
        c.stats.SetDefence(kMax);
        c.stats.SetDexterity(kMax);
        c.stats.SetEvasion(kMax);
        plat::SRand(seed);
        c.LevelUp();
        EXPECT_EQ(c.stats.GetLevel(), kMax) << seed;
        EXPECT_EQ(c.stats.GetMaxHp(), kMax) << seed;
        EXPECT_EQ(c.stats.GetMaxSp(), kMax) << seed;
        EXPECT_EQ(c.stats.GetAttack(), kMax) << seed;
        EXPECT_EQ(c.stats.GetDefence(), kMax) << seed;
    }
}

TEST(Character, LevelUpDrawsInTheFixedOrder) {
    // A seed whose first row roll is 13 with a raise of 3, and whose other two rolls
    // raise the attack (rows 4 to 8, no further draw).
    auto attackRow = [](int32_t d) { return d % 16 + 1 >= 4 && d % 16 + 1 <= 8; };
    // Zero means that no seed was found yet. The loop condition is tested before the next Draws
    // call, so d still holds the numbers of the matching seed after the loop.
    uint32_t seed = 0;
    std::vector<int32_t> d;
    for (uint32_t s = 1; s < 200000 && !seed; ++s) {
        d = Draws(s, 6);
        // The numbers are used in order: hit points, skill points, first row, that row's raise,
        // then two more rows. With even draws about one seed in 490 matches (1/16 * 1/3 * 25/256),
        // far fewer than the 200000 tried.
        if (d[2] % 16 + 1 == 13 && d[3] % 3 + 1 == 3 && attackRow(d[4]) && attackRow(d[5]))
            seed = s;
    }
    ASSERT_NE(seed, 0u);
    Character c = Hero();
    c.SetStats(NearCaps());
    plat::SRand(seed);
    c.LevelUp();
    EXPECT_EQ(c.stats.GetMaxHp(), 201 + 10 + d[0] % 5);
    EXPECT_EQ(c.stats.GetMaxSp(), 40 + 3 + d[1] % 3);
    EXPECT_EQ(c.stats.GetAttackTechnique(), 100);  // 99 + 3, capped
    // The attack starts at 18, and each of the two attack rows adds 1.
    EXPECT_EQ(c.stats.GetAttack(), 20);
    // The number must be read before Draws is called, since Draws reseeds the generator and would
    // destroy the state that LevelUp left.
    const int32_t next = plat::Rand();
    EXPECT_EQ(next, Draws(seed, 7)[6]);  // exactly six numbers were drawn
}

// One row of the level-up table: r, whether it draws a second number, and its effect on
// the block below given that number.
struct LevelUpRow {
    // Rows run from 1 to 16, as d % 16 + 1 gives them.
    int32_t r;
    // A row that draws takes one extra number, which shifts the two later row rolls by one place.
    bool draws;
    // The function changes the expected block, not the character, and ignores the draw where the
    // row takes none.
    void (*apply)(StatBlock& s, int32_t draw);
};

// Techniques and healing one below their cap, attack speed at its cap.
StatBlock BelowCaps() {
    // Level 4 with 99 experience, so that both the step to level 5 and the reset of experience to
    // 0 show in the comparison.
    return StatBlock("クリフ", 4, 99, 180, 120, 28, 20, 17, 7, 9, 8, 3, 50, 0, 99, 99, 99, 0, 5, 4,
                     1, 6, 2, 1, 3, 78, 74, 32, 62, 45, 45, 2, 0, 40, 600);
}

// Rows 5 and 7 are not listed; rows 4 to 8 share the attack effect, as the attackRow helper
// assumes. The lambdas capture nothing, which is what lets them convert to the plain function
// pointer in the struct.
const LevelUpRow kLevelUpRows[] = {
    {1, true, [](StatBlock& s, int32_t d) { s.SetMaxHp(s.GetMaxHp() + 10 + d % 5); }},
    {2, true, [](StatBlock& s, int32_t d) { s.SetMaxHp(s.GetMaxHp() + 10 + d % 5); }},
    {3, true, [](StatBlock& s, int32_t d) { s.SetMaxSp(s.GetMaxSp() + 3 + d % 3); }},
    {4, false, [](StatBlock& s, int32_t) { s.SetAttack(s.GetAttack() + 1); }},
    {6, false, [](StatBlock& s, int32_t) { s.SetAttack(s.GetAttack() + 1); }},
    {8, false, [](StatBlock& s, int32_t) { s.SetAttack(s.GetAttack() + 1); }},
    {9, false, [](StatBlock& s, int32_t) { s.SetDefence(s.GetDefence() + 1); }},
    {10, false, [](StatBlock& s, int32_t) { s.SetDefence(s.GetDefence() + 1); }},
    {11, false, [](StatBlock& s, int32_t) { s.SetDexterity(s.GetDexterity() + 1); }},
    {12, false, [](StatBlock& s, int32_t) { s.SetEvasion(s.GetEvasion() + 1); }},
    {13, true, [](StatBlock& s, int32_t) { s.SetAttackTechnique(100); }},  // 99 + 1..3, capped
    {14, true, [](StatBlock& s, int32_t) { s.SetDefenceTechnique(100); }},
    {15, false, [](StatBlock&, int32_t) {}},  // speed stays 50
    {16, true, [](StatBlock& s, int32_t) { s.SetHealingPower(100); }},
};

class LevelUpRows : public testing::TestWithParam<LevelUpRow> {};

// A seed whose first row roll is `row.r` and whose other two rolls raise the attack,
// so that the row's own effect shows alone.
TEST_P(LevelUpRows, ApplyTheirRowAndDrawInOrder) {
    const LevelUpRow& row = GetParam();
    auto attackRow = [](int32_t d) { return d % 16 + 1 >= 4 && d % 16 + 1 <= 8; };
    // Two numbers go to the fixed raises and three to the row rolls, which makes five, plus one if
    // the tested row draws its own raise.
    const int used = row.draws ? 6 : 5;
    uint32_t seed = 0;
    std::vector<int32_t> d;
    for (uint32_t s = 1; s < 200000 && !seed; ++s) {
        d = Draws(s, 6);
        // The second row roll is d[4] when d[3] was spent on the raise of the first row, otherwise
        // it is d[3] itself.
        const int next = row.draws ? 4 : 3;
        if (d[2] % 16 + 1 == row.r && attackRow(d[next]) && attackRow(d[next + 1])) seed = s;
    }
    ASSERT_NE(seed, 0u);

    StatBlock expected = BelowCaps();
    expected.SetLevel(5);
    // The fixed raises are set before the row is applied. Set afterwards, they would overwrite
    // what rows 1 to 3 add to the same fields.
    expected.SetMaxHp(180 + 10 + d[0] % 5);
    expected.SetMaxSp(28 + 3 + d[1] % 3);
    row.apply(expected, row.draws ? d[3] : 0);
    // These two points come from the two other rolls, which the seed search forced onto attack
    // rows.
    expected.SetAttack(expected.GetAttack() + 2);
    expected.SetExp(0);

    Character c = Hero();
    c.SetStats(BelowCaps());
    plat::SRand(seed);
    c.LevelUp();
    // Comparing the written images byte by byte also catches a change to a field that the row
    // should have left alone. The failure message gives the row and the byte offset.
    uint8_t got[StatBlock::kImageSize], want[StatBlock::kImageSize];
    c.stats.WriteImage(got);
    expected.WriteImage(want);
    for (size_t off = 0; off < StatBlock::kImageSize; ++off) {
        EXPECT_EQ(got[off], want[off]) << "row " << row.r << " field at " << off;
    }
    const int32_t next = plat::Rand();
    EXPECT_EQ(next, Draws(seed, used + 1)[used]) << "row " << row.r << " drew " << used;
}

INSTANTIATE_TEST_SUITE_P(Table, LevelUpRows, testing::ValuesIn(kLevelUpRows),
                         [](const testing::TestParamInfo<LevelUpRow>& info) {
                             // The test name is built from r, so each r may appear in the table
                             // only once; the framework requires unique names.
                             return "r" + std::to_string(info.param.r);
                         });

// The setters first give distinct values to the points, so a field that was not cleared would be
// noticed. Even the home is wiped, while the stand point keeps (310, 700).
TEST(Character, ClearPositionsKeepsOnlyTheStandPoint) {
    Character c = Hero();
    c.SetDestination(900, 900);
    c.SetFightTarget(320, 700);
    c.SetStandPoint(310, 700);
    c.SetPursuitTarget(330, 710);
    c.SetFighting();
    c.ClearPositions();
    const MapPoint off{-100, -100};
    EXPECT_EQ(c.GetPosition(), off);
    EXPECT_EQ(c.GetDestination(), off);
    EXPECT_EQ(c.GetFightTarget(), off);
    EXPECT_EQ(c.GetPursuitTarget(), off);
    EXPECT_EQ(c.GetHome(), off);
    EXPECT_EQ(c.GetStandPoint(), (MapPoint{310, 700}));
}

// The new city becomes both position and home, while the destination is put off the map. The rank
// stays Mercenary. Combat power goes from 47 to 244, so it is recomputed here, unlike on level-up.
TEST(Character, JoinCountryResetsOrdersAndRecomputesCombatPower) {
    Character c("ゴルバ", "民間兵", "民間兵A", 41, -100, -100, 11, Rank::Mercenary, 1);
    c.SetStats(NearCaps());
    c.SetRecuperating();
    c.SetPursuing();
    c.Check();
    c.JoinCountry(640, 800, 3);
    EXPECT_EQ(c.GetActionCode(), ActionCode::Free);
    EXPECT_EQ(c.GetFieldState(), FieldState::Thinking);
    EXPECT_EQ(c.GetPreviousFieldState(), FieldState::Thinking);
    EXPECT_FALSE(c.IsChecked());
    EXPECT_EQ(c.GetCountry(), 3);
    EXPECT_EQ(c.GetPosition(), (MapPoint{640, 800}));
    EXPECT_EQ(c.GetHome(), (MapPoint{640, 800}));
    EXPECT_EQ(c.GetDestination(), (MapPoint{-100, -100}));
    EXPECT_EQ(c.GetRank(), Rank::Mercenary);
    // (201 + 40) / 5 + 47 + 50 + (99 + 99) / 2
    EXPECT_EQ(c.stats.GetCombatPower(), 48 + 47 + 50 + 99);
}

// Leaving puts the character into country 11, off the map and with a free action. A king stays
// King, and the months of recuperation survive although the action is reset.
TEST(Character, LeaveCountryKeepsRankStatsAndSkills) {
    Character c = Hero();
    c.skills.Add("スラッシュ", 10, 1, 8, 5, 0, 0, 0, 0, 0, 0, 0, 25, 0, 1, 2);
    c.SetRecuperationMonths(3);
    c.SetSortie();
    c.LeaveCountry();
    EXPECT_EQ(c.GetCountry(), 11);
    EXPECT_EQ(c.GetRank(), Rank::King);
    EXPECT_EQ(c.GetPosition(), (MapPoint{-100, -100}));
    EXPECT_EQ(c.GetActionCode(), ActionCode::Free);
    EXPECT_EQ(c.skills.GetCount(), 1);
    EXPECT_EQ(c.GetRecuperation(), 3);
}

// A skill added to the copy must not appear in the source, so the two may not share one list.
TEST(Character, CopyHasItsOwnSkillList) {
    Character a = Hero();
    a.skills.Add("スラッシュ", 10, 1, 8, 5, 0, 0, 0, 0, 0, 0, 0, 25, 0, 1, 2);
    Character b = a;
    b.skills.Add("一閃", 19, 1, 6, 6, 0, 0, 0, 0, 0, 0, 0, 19, 0, 1, 2);
    EXPECT_EQ(a.skills.GetCount(), 1);
    EXPECT_EQ(b.skills.GetCount(), 2);
}

TEST(Character, FieldStateSettersResetTheAnimationFrame) {
    Character c = Hero();
    void (Character::*setters[])() = {&Character::SetThinking, &Character::SetMoving,
                                      &Character::SetFighting, &Character::SetDefending,
                                      &Character::SetPursuing, &Character::SetDefeated};
    for (auto set : setters) {
        // The frame is set to 2 before each call, since otherwise the zero left by the previous
        // setter would hide one that does not reset it.
        c.SetAnimFrame(2);
        (c.*set)();
        EXPECT_EQ(c.GetAnimFrame(), 0);
    }
    c.SetMoving();
    // RememberState saves the state current at that moment, so it has to run before the next
    // setter, which does not update the previous state itself.
    c.RememberState();
    c.SetFighting();
    EXPECT_EQ(c.GetPreviousFieldState(), FieldState::Moving);
    EXPECT_EQ(c.GetFieldState(), FieldState::Fighting);
}

// The action and the field state are independent: ordering training leaves a pursuing character
// pursuing. The numbers 17 and 1 fix the codes behind the enum.
TEST(Character, ActionSettersSetOnlyTheOrder) {
    Character c = Hero();
    c.SetPursuing();
    c.SetTraining();
    EXPECT_EQ(c.GetActionCode(), ActionCode::Training);
    EXPECT_EQ(c.GetFieldState(), FieldState::Pursuing);
    c.SetRecuperating();
    EXPECT_EQ(static_cast<int32_t>(c.GetActionCode()), 17);
    c.SetIdle();
    EXPECT_EQ(static_cast<int32_t>(c.GetActionCode()), 1);
}

}  // namespace
