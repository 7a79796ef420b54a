// The boundaries of the field's chances and tables, each on both sides:
// a roll one below and at the threshold, an offset row by row.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FieldTestWorld.h"
#include "platform/Platform.h"

using fieldtest::Stats;
using fieldtest::World;

namespace {

// A seed whose draw number `index` (from 0) gives `value` modulo `modulus`.
uint32_t SeedFor(int index, int32_t modulus, int32_t value) {
    for (uint32_t seed = 1; seed < 200000; ++seed) {
        plat::SRand(seed);
        int32_t v = 0;
        for (int i = 0; i <= index; ++i) v = plat::Rand();
        if (v % modulus == value) return seed;
    }
    ADD_FAILURE() << "no seed";
    return 1;
}

struct RollCase {
    std::string name;
    int drawIndex;                    // which draw of the tick or call decides
    int32_t modulus, roll;            // rand() % modulus of that draw
    std::function<bool(World&)> run;  // sets up, runs, and says whether the chance came up
    bool expected;
};

std::ostream& operator<<(std::ostream& os, const RollCase& k) { return os << k.name; }

class FieldRollTest : public ::testing::TestWithParam<RollCase> {};

TEST_P(FieldRollTest, TheChanceComesUpExactlyFromItsThreshold) {
    const RollCase& k = GetParam();
    World w;
    const uint32_t seed = SeedFor(k.drawIndex, k.modulus, k.roll);
    plat::SRand(seed);
    EXPECT_EQ(k.run(w), k.expected);
}

// Attacker and defender for one blow; the blow always lands.
struct Duel {
    Character* a;
    Character* d;
};

Duel MakeDuel(World& w, int32_t attackTechnique, int32_t defenceTechnique) {
    Stats as, ds;
    as.dexterity = 100;
    as.attackTechnique = attackTechnique;
    ds.defenceTechnique = defenceTechnique;
    Duel duel{w.AddCharacter(100, 100, 1, Rank::Retainer, as),
              w.AddCharacter(120, 100, 2, Rank::Retainer, ds)};
    duel.a->SetFighting();
    duel.d->SetMoving();
    return duel;
}

bool Critical(World& w, int32_t technique) {
    // The hit test is draw 0, the critical test draw 1.
    Duel duel = MakeDuel(w, technique, 0);
    duel.a->Strike(*duel.d);
    return duel.a->stats.GetCriticalCount() == 1;
}

bool Guard(World& w, int32_t technique) {
    // No critical (technique 0): the guard test is draw 2.
    Duel duel = MakeDuel(w, 0, technique);
    duel.a->Strike(*duel.d);
    return duel.d->stats.GetGuardCount() == 1;
}

bool Heals(World& w, int32_t healingPower) {
    Stats s;
    s.hp = 50;
    s.healingPower = healingPower;
    Character* c = w.AddCharacter(100, 100, 1, Rank::Retainer, s);
    c->FieldThink();
    return c->stats.GetHp() == 51;
}

bool RegainsSp(World& w) {
    Stats s;
    s.sp = 10;
    Character* c = w.AddCharacter(100, 100, 1, Rank::Retainer, s);
    c->FieldThink();
    return c->stats.GetSp() == 11;
}

// A walker that has reached a city of its own; the rest roll is the tick's only draw.
bool Rests(World& w) {
    w.AddCountry(1, 1);
    w.AddCity(800, 800, 1);
    Character* c = w.AddWalker(800, 800, 1, {800, 800});
    w.Tick();
    return c->GetFieldState() == FieldState::Thinking;
}

// A city with one of its own inside and a stranger near; the sally roll is the tick's first draw.
bool Sallies(World& w) {
    w.AddCountry(1, 1);
    w.AddCountry(2);
    w.AddCity(800, 800, 1);
    Character* g = w.AddCharacter(800, 800, 1);
    w.AddCharacter(949, 651, 2);  // 149 away on both axes: inside the square of 150
    w.Tick();
    return g->GetFieldState() == FieldState::Defending;
}

INSTANTIATE_TEST_SUITE_P(
    Chances, FieldRollTest,
    ::testing::Values(
        // Random(100, attackTechnique) above 100
        RollCase{"critical_1_at_99", 1, 100, 99, [](World& w) { return Critical(w, 1); }, false},
        RollCase{"critical_2_at_99", 1, 100, 99, [](World& w) { return Critical(w, 2); }, true},
        RollCase{"critical_51_at_49", 1, 100, 49, [](World& w) { return Critical(w, 51); }, false},
        RollCase{"critical_51_at_50", 1, 100, 50, [](World& w) { return Critical(w, 51); }, true},
        // Random(100, defenceTechnique) above 100
        RollCase{"guard_30_at_70", 2, 100, 70, [](World& w) { return Guard(w, 30); }, false},
        RollCase{"guard_30_at_71", 2, 100, 71, [](World& w) { return Guard(w, 30); }, true},
        // Random(100, 1) below healingPower
        RollCase{"heal_50_at_48", 0, 100, 48, [](World& w) { return Heals(w, 50); }, true},
        RollCase{"heal_50_at_49", 0, 100, 49, [](World& w) { return Heals(w, 50); }, false},
        RollCase{"heal_100_at_98", 0, 100, 98, [](World& w) { return Heals(w, 100); }, true},
        RollCase{"heal_100_at_99", 0, 100, 99, [](World& w) { return Heals(w, 100); }, false},
        // Random(10, 1) above 9
        RollCase{"sp_at_8", 0, 10, 8, RegainsSp, false},
        RollCase{"sp_at_9", 0, 10, 9, RegainsSp, true},
        // Random(100, 1) above 90
        RollCase{"rest_at_89", 0, 100, 89, Rests, false},
        RollCase{"rest_at_90", 0, 100, 90, Rests, true},
        // Random(100, 1) above 80
        RollCase{"sally_at_79", 0, 100, 79, Sallies, false},
        RollCase{"sally_at_80", 0, 100, 80, Sallies, true}),
    [](const ::testing::TestParamInfo<RollCase>& info) { return info.param.name; });

TEST(FieldRoll, AStrangerOnTheEdgeOfTheSquareThreatensNoCity) {
    World w;
    w.AddCountry(1, 1);
    w.AddCountry(2);
    w.AddCity(800, 800, 1);
    w.AddCharacter(800, 800, 1);
    w.AddCharacter(950, 700, 2);  // exactly 150 away on x
    plat::SRand(3);
    const int32_t first = plat::Rand();
    plat::SRand(3);
    w.Tick();  // no city threatened: no sally roll
    EXPECT_EQ(plat::Rand(), first);
}

// ---- the standing points, every row of both tables ----

struct RowCase {
    int32_t dx, dy;
    MapPoint a, b;  // offsets of table A and table B
};

class StandRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(StandRowTest, BothTablesGiveTheirPointOfTheCircle) {
    const RowCase& k = GetParam();
    for (int spread : {0, 1}) {
        World w;
        Character* c = w.AddCharacter(500 + k.dx, 500 + k.dy, 1);
        Character* e = w.AddCharacter(500, 500, 2);
        c->SetFighting();
        c->SetStepPhase(2);  // no walk, no blow
        c->FieldFight(e, spread);
        const MapPoint off = spread == 0 ? k.a : k.b;
        EXPECT_EQ(c->GetStandPoint(), (MapPoint{500 + off.x, 500 + off.y}))
            << "dx " << k.dx << " dy " << k.dy << " spread " << spread;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StandRowTest,
    ::testing::Values(
        RowCase{-1, 0, {-35, 0}, {-30, -10}}, RowCase{-300, 0, {-35, 0}, {-30, -10}},
        RowCase{-34, -1, {-30, -10}, {-20, -20}}, RowCase{-25, -9, {-30, -10}, {-20, -20}},
        RowCase{-24, -1, {-20, -20}, {-10, -30}}, RowCase{-15, -30, {-20, -20}, {-10, -30}},
        RowCase{-14, -1, {-10, -30}, {0, -35}}, RowCase{-5, -39, {-10, -30}, {0, -35}},
        RowCase{0, -1, {0, -35}, {10, -30}}, RowCase{0, -300, {0, -35}, {10, -30}},
        RowCase{5, -1, {10, -30}, {20, -20}}, RowCase{14, -20, {10, -30}, {20, -20}},
        RowCase{15, -1, {20, -20}, {30, -10}}, RowCase{24, -20, {20, -20}, {30, -10}},
        RowCase{25, -1, {30, -10}, {35, 0}}, RowCase{34, -20, {30, -10}, {35, 0}},
        RowCase{1, 0, {35, 0}, {30, 10}}, RowCase{300, 0, {35, 0}, {30, 10}},
        RowCase{25, 1, {30, 10}, {20, 20}}, RowCase{34, 20, {30, 10}, {20, 20}},
        RowCase{15, 1, {20, 20}, {10, 30}}, RowCase{24, 20, {20, 20}, {10, 30}},
        RowCase{5, 1, {10, 30}, {0, 35}}, RowCase{14, 20, {10, 30}, {0, 35}},
        RowCase{0, 1, {0, 35}, {-10, 30}}, RowCase{0, 300, {0, 35}, {-10, 30}},
        RowCase{-5, 1, {-10, 30}, {-20, 20}}, RowCase{-14, 20, {-10, 30}, {-20, 20}},
        RowCase{-15, 1, {-20, 20}, {-30, 10}}, RowCase{-24, 20, {-20, 20}, {-30, 10}},
        RowCase{-25, 1, {-30, 10}, {-35, 0}}, RowCase{-34, 20, {-30, 10}, {-35, 0}}));

struct LastRowCase {
    int32_t dx, dy;
};

class StandLastRowTest : public ::testing::TestWithParam<LastRowCase> {};

TEST_P(StandLastRowTest, TableAStandsOnTheEnemyAndTableBKeepsThePoint) {
    const LastRowCase& k = GetParam();
    World w;
    Character* c = w.AddCharacter(500 + k.dx, 500 + k.dy, 1);
    Character* e = w.AddCharacter(500, 500, 2);
    c->SetFighting();
    c->SetStepPhase(2);
    c->FieldFight(e, 1);
    EXPECT_EQ(c->GetStandPoint(), (MapPoint{0, 0}));  // the constructor's value
    c->FieldFight(e, 0);                              // phase 3: walks onto the enemy's point
    EXPECT_EQ(c->GetStandPoint(), (MapPoint{500, 500}));
}

INSTANTIATE_TEST_SUITE_P(Rows, StandLastRowTest,
                         ::testing::Values(LastRowCase{0, 0}, LastRowCase{-4, 3},
                                           LastRowCase{-1, -3}, LastRowCase{1, 7},
                                           LastRowCase{4, -7}, LastRowCase{35, 1},
                                           LastRowCase{-35, -1}, LastRowCase{60, 20}));

}  // namespace
