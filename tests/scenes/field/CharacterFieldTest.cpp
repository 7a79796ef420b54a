// The field behaviours of a character: steps, walks, standing points and blows.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <vector>

#include "FieldTestWorld.h"
#include "platform/Platform.h"

using fieldtest::Stats;
using fieldtest::World;

namespace {

// The values rand() gives after SRand(seed), so a test can predict every draw.
std::vector<int32_t> Draws(uint32_t seed, int n) {
    // Seeding before and after the draws leaves the generator rewound, so the next code that draws
    // gets v[0] first. Tests also call this just for that rewind and drop the result.
    plat::SRand(seed);
    std::vector<int32_t> v;
    v.reserve(n);
    for (int i = 0; i < n; ++i) v.push_back(plat::Rand());
    plat::SRand(seed);
    return v;
}

// The first seed whose draws satisfy the test.
template <typename Test>
uint32_t FindSeed(int n, Test test) {
    // Seeds are tried upwards from 1, so the same test finds the same seed on every run. A failed
    // search records a failure but still returns 1, which lets the calling test run to its end.
    for (uint32_t seed = 1; seed < 100000; ++seed) {
        if (test(Draws(seed, n))) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 1;
}

// The step holds pixels per axis without a sign: going from (100, 100) to (80, 120) still expects
// (4, 1) although x falls. Where a pattern applies, the two parts add up to 5.
struct StepCase {
    int pattern;
    MapPoint from, to;
    MapPoint step;
};

class ComputeStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(ComputeStepTest, GivesTheStepOfThePattern) {
    const StepCase& k = GetParam();
    World w;
    Character* c = w.AddCharacter(k.from.x, k.from.y, 1);
    EXPECT_EQ(c->ComputeStep(k.pattern, k.to.x, k.to.y), k.step);
}

// Here q is the longer distance divided by the shorter in whole numbers: from (100, 100) to (130,
// 110) it is 30 / 10 = 3. Patterns 2 and 3 share out the 5 pixels by q alone, so their rows need
// no seed. Pattern 1 appears just with equal x, where the step is straight and nothing is drawn.
INSTANTIATE_TEST_SUITE_P(
    Patterns, ComputeStepTest,
    ::testing::Values(StepCase{2, {100, 100}, {110, 105}, {3, 2}},  // q = 2
                      StepCase{3, {100, 100}, {110, 105}, {4, 1}},  // q = 2
                      StepCase{3, {100, 100}, {110, 108}, {5, 0}},  // q = 1
                      StepCase{2, {100, 100}, {110, 108}, {4, 1}},  // q = 1
                      StepCase{2, {100, 100}, {130, 110}, {4, 1}},  // q = 3
                      StepCase{3, {100, 100}, {130, 110}, {3, 2}},  // q = 3
                      StepCase{2, {100, 100}, {150, 110}, {5, 0}},  // q = 5
                      StepCase{3, {100, 100}, {150, 110}, {4, 1}},  // q = 5
                      StepCase{2, {100, 100}, {105, 110}, {2, 3}},  // ay > ax, q = 2
                      StepCase{2, {100, 100}, {120, 80}, {4, 1}},   // ax = ay: bends to x
                      StepCase{3, {100, 100}, {80, 120}, {4, 1}},
                      StepCase{1, {100, 100}, {100, 300}, {0, 5}},  // x equal
                      StepCase{3, {100, 100}, {300, 100}, {5, 0}},  // y equal
                      StepCase{0, {100, 100}, {300, 200}, {0, 0}},  // no pattern
                      StepCase{4, {100, 100}, {300, 200}, {0, 0}}));

// Draws has rewound the generator, so d[0] is the very value ComputeStep uses. A remainder of 1
// gives x = 3 and leaves y = 2; x ranges from 2 to 4.
TEST(ComputeStep, PatternOneDrawsTheMajorStep) {
    World w;
    Character* c = w.AddCharacter(100, 100, 1);
    const std::vector<int32_t> d = Draws(5, 1);
    const MapPoint s = c->ComputeStep(1, 200, 300);
    EXPECT_EQ(s.x, 2 + d[0] % 3);
    EXPECT_EQ(s.x + s.y, 5);
}

// The parts add up to the move step + 2, so a move step of 0 leaves 2 for x and nothing for y. No
// seed is set, so the result must not depend on the value drawn.
TEST(ComputeStep, MoveStepZeroStillDraws) {
    Stats s;
    s.moveStep = 0;
    World w;
    Character* c = w.AddCharacter(100, 100, 1, Rank::Retainer, s);
    const MapPoint step = c->ComputeStep(1, 200, 300);
    EXPECT_EQ(step, (MapPoint{2, 0}));
}

TEST(ComputeStep, AHugeMoveStepFromAFileStaysInRange) {
    Stats s;
    s.moveStep = INT_MAX;
    World w;
    Character* c = w.AddCharacter(100, 100, 1, Rank::Retainer, s);
    // Pattern 2 with q above 3 gives the major step m + 2, held at the int32 bound.
    for (int pattern : {1, 2, 3}) {
        // The distances are 10 and 200, so q is 20 and pattern 2 takes its longest step, the one
        // where adding 2 to INT_MAX would overflow. A wrapped sum would show up as a negative
        // part.
        const MapPoint step = c->ComputeStep(pattern, 110, 300);
        EXPECT_GE(step.x, 0);
        EXPECT_GE(step.y, 0);
    }
    c->SetDestination(1800, 1800);
    c->SetMoving();
    // Phase 1 is the phase that steps, so the single call below already moves the character.
    c->SetStepPhase(1);
    c->FieldMove();
    EXPECT_EQ(c->GetPosition(), (MapPoint{1800, 1800}));  // clamped steps never overshoot
}

// The parameter is the move pattern.
class WalkTest : public ::testing::TestWithParam<int> {};

TEST_P(WalkTest, ReachesTheDestinationAndTakesItAsPost) {
    Stats s;
    s.movePattern = GetParam();
    World w;
    // Pattern 1 draws while it walks on a slant, so the seed makes the number of calls repeatable.
    plat::SRand(11);
    Character* c = w.AddWalker(100, 100, 1, {260, 193}, Rank::Retainer, s);
    int calls = 0;
    // The limit of 500 calls turns a walk that never arrives into a failed assertion instead of an
    // endless loop.
    while (!(c->GetPosition() == MapPoint{260, 193}) && calls < 500) {
        c->FieldMove();
        ++calls;
    }
    ASSERT_EQ(c->GetPosition(), (MapPoint{260, 193}));
    // Arrival frees the action code and moves the home to the destination, but the field state
    // stays Moving.
    EXPECT_EQ(c->GetFieldState(), FieldState::Moving);
    EXPECT_EQ(c->GetActionCode(), ActionCode::Free);
    EXPECT_EQ(c->GetHome(), (MapPoint{260, 193}));
    // Five pixels on both axes together every second call.
    EXPECT_GE(calls, 2 * ((160 + 93) / 5));
}

INSTANTIATE_TEST_SUITE_P(Patterns, WalkTest, ::testing::Values(1, 2, 3));

// From phase 0 the position changes on calls 2, 4 and 6, the same calls that show frame 1 or 2 in
// turn; the calls between show frame 0. The way is straight down, so the 5 pixels all go to y and
// no draw is involved.
TEST(Walk, CycleMovesOnEverySecondCall) {
    World w;
    Character* c = w.AddWalker(100, 100, 1, {100, 200});
    const int frames[] = {0, 1, 0, 2, 0, 1};
    const int ys[] = {100, 105, 105, 110, 110, 115};
    for (int i = 0; i < 6; ++i) {
        c->FieldMove();
        EXPECT_EQ(c->GetAnimFrame(), frames[i]) << i;
        EXPECT_EQ(c->GetPosition().y, ys[i]) << i;
    }
}

// Just 2 of the 5 pixels are left, so y stops at 102 instead of passing it at 105. The same call
// also completes the arrival.
TEST(Walk, LandsExactlyWhenCloserThanTheStep) {
    World w;
    Character* c = w.AddWalker(100, 100, 1, {100, 102});
    c->SetStepPhase(1);
    c->FieldMove();
    EXPECT_EQ(c->GetPosition(), (MapPoint{100, 102}));
    EXPECT_EQ(c->GetActionCode(), ActionCode::Free);
    EXPECT_EQ(c->GetHome(), (MapPoint{100, 102}));
}

TEST(Walk, AtTheDestinationArrivesAgainWithoutMoving) {
    World w;
    Character* c = w.AddWalker(300, 300, 1, {300, 300});
    // A home away from the destination proves that the arrival ran: it is overwritten with (300,
    // 300).
    c->SetHome(500, 500);
    c->FieldMove();
    EXPECT_EQ(c->GetPosition(), (MapPoint{300, 300}));
    EXPECT_EQ(c->GetHome(), (MapPoint{300, 300}));
    EXPECT_EQ(c->GetFieldState(), FieldState::Moving);
}

// Twenty of the 40 calls step, more than enough for the 12 pixels from 60 to the clamp at 48. The
// position never equals the destination at x = 10, so there is no arrival and the home keeps its
// starting point.
TEST(Walk, ADestinationOffTheMapIsHeldAtTheClamp) {
    World w;
    Character* c = w.AddWalker(60, 100, 1, {10, 100});
    for (int i = 0; i < 40; ++i) c->FieldMove();
    EXPECT_EQ(c->GetPosition(), (MapPoint{48, 100}));
    EXPECT_EQ(c->GetHome(), (MapPoint{60, 100}));
}

TEST(Walk, AStepPhaseOutsideTheCycleRunsNoBranch) {
    World w;
    Character* c = w.AddWalker(100, 100, 1, {100, 200});
    c->SetStepPhase(7);
    c->FieldMove();
    // An unknown phase costs one call without a step and falls back to 0, from where the normal
    // cycle goes on.
    EXPECT_EQ(c->GetStepPhase(), 0);
    EXPECT_EQ(c->GetPosition(), (MapPoint{100, 100}));
}

TEST(Defend, WalksHomeAndStaysDefending) {
    World w;
    Character* c = w.AddCharacter(200, 100, 1);
    c->SetHome(100, 100);
    c->SetTransfer();
    c->SetDefending();
    // The 100 pixels home take 20 steps on every second call, about 40 calls, so the limit of 60
    // leaves room.
    for (int i = 0; i < 60 && !(c->GetPosition() == MapPoint{100, 100}); ++i) c->FieldDefend();
    EXPECT_EQ(c->GetPosition(), (MapPoint{100, 100}));
    EXPECT_EQ(c->GetFieldState(), FieldState::Defending);
    EXPECT_EQ(c->GetActionCode(), ActionCode::Free);
}

TEST(Pursue, UsesPatternOneTowardsTheEnemy) {
    Stats s;
    s.movePattern = 3;
    World w;
    Character* c = w.AddCharacter(100, 100, 1, Rank::Retainer, s);
    Character* e = w.AddCharacter(100, 150, 2);
    c->SetPursuing();
    c->SetStepPhase(1);
    c->FieldPursue(e);
    // The target is taken from the enemy's position within the call, and with phase 1 the same
    // call already steps 5 pixels towards it.
    EXPECT_EQ(c->GetPursuitTarget(), (MapPoint{100, 150}));
    EXPECT_EQ(c->GetPosition(), (MapPoint{100, 105}));
}

// The healing roll runs from 1 to 100 and must be below the healing power, so at a power of 1 even
// the lowest roll fails. SP is already full and takes no part.
TEST(Think, HealingPowerOneNeverRegainsHp) {
    Stats s;
    s.hp = 10;
    s.sp = 20;
    World w;
    Character* c = w.AddCharacter(100, 100, 1, Rank::Retainer, s);
    plat::SRand(3);
    for (int i = 0; i < 300; ++i) c->FieldThink();
    EXPECT_EQ(c->stats.GetHp(), 10);
}

// At a healing power of 100 a think regains one HP on 99 of 100 rolls, and one SP on one roll in
// ten. 400 thinks offer far more than the 5 HP and 2 SP that are lacking, so the test shows that
// both stop at their maxima.
TEST(Think, RegainsUpToTheMaxima) {
    Stats s;
    s.hp = 95;
    s.sp = 18;
    s.healingPower = 100;
    World w;
    Character* c = w.AddCharacter(100, 100, 1, Rank::Retainer, s);
    plat::SRand(3);
    for (int i = 0; i < 400; ++i) c->FieldThink();
    EXPECT_EQ(c->stats.GetHp(), 100);
    EXPECT_EQ(c->stats.GetSp(), 20);
}

// ---- standing points ----

struct StandCase {
    // The spread chooses the table: 0 reads table A and 1 reads table B. The stand is an absolute
    // point, the enemy's position plus the table's offset.
    MapPoint own, enemy;
    int spread;
    MapPoint stand;
};

class StandPointTest : public ::testing::TestWithParam<StandCase> {};

TEST_P(StandPointTest, StandsOnTheCircleBesideTheEnemy) {
    const StandCase& k = GetParam();
    World w;
    Character* c = w.AddCharacter(k.own.x, k.own.y, 1);
    Character* e = w.AddCharacter(k.enemy.x, k.enemy.y, 2);
    c->SetFighting();
    c->SetStepPhase(2);  // no walk, no blow
    c->FieldFight(e, k.spread);
    EXPECT_EQ(c->GetStandPoint(), k.stand);
    EXPECT_EQ(c->GetFightTarget(), k.enemy);
}

// The row follows from own minus enemy position. For (100, 100) against (120, 130) that is (-20,
// -30): table A adds (-20, -20) and gives (100, 110), table B adds (-10, -30) and gives (110,
// 100).
INSTANTIATE_TEST_SUITE_P(
    Tables, StandPointTest,
    ::testing::Values(StandCase{{100, 100}, {120, 130}, 0, {100, 110}},
                      StandCase{{100, 100}, {120, 130}, 1, {110, 100}},
                      StandCase{{100, 130}, {110, 100}, 0, {100, 130}},
                      StandCase{{90, 100}, {100, 100}, 0, {65, 100}},
                      StandCase{{90, 100}, {100, 100}, 1, {70, 90}},
                      StandCase{{110, 100}, {100, 100}, 0, {135, 100}},
                      StandCase{{100, 120}, {100, 100}, 1, {90, 130}},
                      StandCase{{70, 130}, {100, 100}, 1, {65, 100}},
                      // two pixels off on another row: table A stands on the enemy
                      StandCase{{102, 120}, {100, 100}, 0, {100, 100}},
                      // table B keeps the previous standing point (here (0, 0))
                      StandCase{{102, 120}, {100, 100}, 1, {0, 0}}));

// The standing point is (100, 110), 10 pixels down. Phase 0 walks 3 + 3 = 6 of them and counts the
// attack, phase 1 ends the strike round, phase 2 stands still, and phase 3 walks the last 4. The
// point stays the same throughout, because the x offset of -20 keeps the same table row.
TEST(Fight, StrikeCycleWalksOnPhasesZeroAndThree) {
    World w;
    Stats weak;
    weak.dexterity = -100;  // never hits
    Character* c = w.AddCharacter(100, 100, 1, Rank::Retainer, weak);
    Character* e = w.AddCharacter(120, 130, 2);
    c->SetFighting();
    c->SetStepPhase(0);
    c->FieldFight(e, 0);
    EXPECT_EQ(c->GetPosition(), (MapPoint{100, 106}));  // up to move step + 3 per axis
    EXPECT_EQ(c->GetAnimFrame(), 2);
    EXPECT_EQ(c->stats.GetAttackCount(), 1);
    c->FieldFight(e, 0);
    EXPECT_EQ(c->GetStrikeRounds(), 1);
    EXPECT_EQ(c->GetAnimFrame(), 0);
    c->FieldFight(e, 0);  // phase 2
    EXPECT_EQ(c->GetPosition(), (MapPoint{100, 106}));
    c->FieldFight(e, 0);  // phase 3 walks, back to 2
    EXPECT_EQ(c->GetPosition(), (MapPoint{100, 110}));
    EXPECT_EQ(c->GetStepPhase(), 2);
    EXPECT_EQ(c->stats.GetAttackCount(), 1);
}

// ---- the blow ----

class StrikeTest : public ::testing::Test {
protected:
    World w;
    Character* a = nullptr;
    Character* d = nullptr;

    // Both pointers are null until this runs, so each test calls it before touching a or d. The
    // defender starts as Moving, which gives a defeat a known previous state to remember.
    void Make(const Stats& as, const Stats& ds) {
        a = w.AddCharacter(100, 100, 1, Rank::Retainer, as);
        d = w.AddCharacter(120, 100, 2, Rank::Retainer, ds);
        a->SetFighting();
        d->SetMoving();
    }
};

TEST_F(StrikeTest, CriticalThenGuardWithFixedDraws) {
    Stats as, ds;
    as.attack = 15;
    as.dexterity = 100;        // always lands
    as.attackTechnique = 101;  // always critical
    ds.defence = 5;            // damage 10
    // With a technique of 101 even a draw of 0 passes the test above 100. The seed therefore has
    // to fix just draws 2 and 4, the random parts of the critical and the guard.
    ds.defenceTechnique = 101;
    Make(as, ds);
    // draw 0 hit, 1 critical test, 2 critical 0..4 = 3, 3 guard test, 4 guard -4..0 = -4
    const uint32_t seed =
        FindSeed(5, [](const std::vector<int32_t>& v) { return v[2] % 5 == 3 && v[4] % 5 == 0; });
    Draws(seed, 5);
    a->Strike(*d);
    EXPECT_EQ(d->stats.GetHp(), 100 - 5);  // 3 + 15.0 = 18, then -4 + 9.0 = 5
    EXPECT_EQ(a->stats.GetCriticalCount(), 1);
    EXPECT_EQ(d->stats.GetGuardCount(), 1);
    EXPECT_EQ(a->stats.GetHitCount(), 1);
    EXPECT_EQ(a->stats.GetExp(), 1 + 1);  // equal levels: +1, critical +1
    EXPECT_EQ(d->stats.GetExp(), 1);      // the guard
    EXPECT_EQ(a->GetStrikeMark(), 2);
    EXPECT_EQ(a->stats.GetHitRate(), 100);
    EXPECT_EQ(a->stats.GetCriticalRate(), 100);
    EXPECT_EQ(d->stats.GetGuardRate(), 100);
}

TEST_F(StrikeTest, HitTestWithEqualValuesLandsAboveFifty) {
    Stats as, ds;
    Make(as, ds);  // hit value 100: lands when rand() % 100 is 51 or more
    for (int32_t want : {50, 51}) {
        const uint32_t seed =
            FindSeed(1, [want](const std::vector<int32_t>& v) { return v[0] % 100 == want; });
        Draws(seed, 1);
        // Both blows fall on the same pair and the counters add up, so each pass compares with the
        // value just before its own blow.
        const int32_t hits = a->stats.GetHitCount();
        const int32_t evasions = d->stats.GetEvasionCount();
        a->Strike(*d);
        if (want == 51) {
            EXPECT_EQ(a->stats.GetHitCount(), hits + 1);
        } else {
            EXPECT_EQ(d->stats.GetEvasionCount(), evasions + 1);
        }
    }
}

// The critical gives 0 + -3 * 1.5 = -4.5, cut to -4. Damage below zero neither takes nor adds HP,
// yet the blow counts as a hit and earns both points, one for landing and one for the critical.
TEST_F(StrikeTest, NegativeDamageCriticalTruncatesTowardZero) {
    Stats as, ds;
    as.attack = 2;
    as.dexterity = 100;
    as.attackTechnique = 101;
    ds.defence = 5;  // damage -3
    Make(as, ds);
    const uint32_t seed = FindSeed(3, [](const std::vector<int32_t>& v) { return v[2] % 5 == 0; });
    Draws(seed, 3);
    a->Strike(*d);
    EXPECT_EQ(d->stats.GetHp(), 100);
    EXPECT_EQ(a->stats.GetHitCount(), 1);
    EXPECT_EQ(a->stats.GetExp(), 2);
}

// Defeat is checked after the blow whether it landed or not, so a defender already at 0 HP falls
// to a miss. The 50 points are the kill at equal levels; the miss itself earns nothing.
TEST_F(StrikeTest, MissStillDefeatsADefenderAtZeroHp) {
    Stats as, ds;
    as.dexterity = -100;
    ds.hp = 0;
    Make(as, ds);
    a->Strike(*d);
    EXPECT_EQ(d->stats.GetEvasionCount(), 1);
    EXPECT_EQ(d->GetFieldState(), FieldState::Defeated);
    EXPECT_EQ(d->GetPreviousFieldState(), FieldState::Moving);
    EXPECT_EQ(a->stats.GetKillCount(), 1);
    EXPECT_EQ(a->stats.GetExp(), 50);
}

// A landed critical that does no damage, or a miss that defeats a defender at 0 HP.
enum class Blow { Critical, Kill };

struct ExpCase {
    Blow blow;
    int32_t attackerLevel, defenderLevel, exp;
};

// GoogleTest prints a parameter through this operator when a case fails; it must stand in the
// namespace of ExpCase to be found.
std::ostream& operator<<(std::ostream& os, const ExpCase& k) {
    return os << (k.blow == Blow::Kill ? "kill" : "critical") << " level " << k.attackerLevel
              << " on " << k.defenderLevel;
}

class StrikeExpTest : public ::testing::TestWithParam<ExpCase> {};

TEST_P(StrikeExpTest, EarnsByLevelDifference) {
    const ExpCase& k = GetParam();
    Stats as, ds;
    as.level = k.attackerLevel;
    ds.level = k.defenderLevel;
    if (k.blow == Blow::Critical) {
        as.dexterity = 100;
        as.attackTechnique = 101;
        // A defender left at full HP cannot be defeated, which keeps the kill bonus out of the
        // critical cases.
        ds.defence = 1000;  // no damage
    } else {
        as.dexterity = -100;  // a miss: only the kill bonus
        ds.hp = 0;
    }
    World w;
    Character* a = w.AddCharacter(100, 100, 1, Rank::Retainer, as);
    Character* d = w.AddCharacter(120, 100, 2, Rank::Retainer, ds);
    a->SetFighting();
    if (k.blow == Blow::Critical) plat::SRand(1);
    a->Strike(*d);
    EXPECT_EQ(a->stats.GetExp(), k.exp);
}

// For a critical the first number is the landed blow and the second the critical's own point. An
// attacker 20 levels above still gets that point, one 21 levels above gets nothing. The kill rows
// go from a defender 3 levels higher (80) down to one 6 levels lower (5).
INSTANTIATE_TEST_SUITE_P(
    Levels, StrikeExpTest,
    ::testing::Values(ExpCase{Blow::Critical, 10, 30, 5 + 1}, ExpCase{Blow::Critical, 31, 10, 0},
                      ExpCase{Blow::Critical, 30, 10, 0 + 1},
                      ExpCase{Blow::Critical, 10, 15, 3 + 1},
                      ExpCase{Blow::Critical, 10, 12, 2 + 1}, ExpCase{Blow::Critical, 10, 5, 1 + 1},
                      ExpCase{Blow::Kill, 10, 13, 80}, ExpCase{Blow::Kill, 10, 12, 60},
                      ExpCase{Blow::Kill, 10, 10, 50}, ExpCase{Blow::Kill, 10, 8, 20},
                      ExpCase{Blow::Kill, 10, 5, 10}, ExpCase{Blow::Kill, 10, 4, 5}));

// The landed blow lifts 99 to the next level and the experience restarts at 0. The defender loses
// 10 - 0 = 10 HP, the damage from before the level-up.
TEST_F(StrikeTest, ExpAtNinetyNineLevelsUpAfterTheBlow) {
    Stats as, ds;
    as.dexterity = 100;
    ds.defence = 0;
    Make(as, ds);
    a->stats.SetExp(99);
    plat::SRand(2);
    a->Strike(*d);
    EXPECT_EQ(a->stats.GetLevel(), 2);
    EXPECT_EQ(a->stats.GetExp(), 0);
    EXPECT_GE(a->stats.GetMaxHp(), 110);
    EXPECT_EQ(d->stats.GetHp(), 90);
}

TEST_F(StrikeTest, TechniquePaysItsCostOnAMiss) {
    Stats as, ds;
    as.dexterity = -100;
    Make(as, ds);
    // The 4 is the SP cost and the 30 the power. The cost is paid although the blow misses: 20 - 4
    // = 16.
    a->skills.Add("t0", 10, 4, 30, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 2);
    a->SetTechniqueAttack();
    a->SetTechniqueIndex(0);
    a->Strike(*d);
    EXPECT_EQ(a->stats.GetSp(), 16);
    EXPECT_EQ(d->stats.GetEvasionCount(), 1);
}

TEST_F(StrikeTest, TechniqueAddsPowerAndHitBonus) {
    Stats as, ds;
    as.dexterity = -10;  // hit value 52: lands only with the bonus
    ds.defence = 5;
    Make(as, ds);
    // This differs from the technique of the test before in the 100 after the power, the hit bonus
    // that makes the blow land.
    a->skills.Add("t1", 10, 4, 30, 100, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 2);
    a->SetTechniqueAttack();
    a->SetTechniqueIndex(0);
    a->Strike(*d);
    EXPECT_EQ(d->stats.GetHp(), 100 - (10 + 30 - 5));
}

TEST_F(StrikeTest, StoredTechniqueIndexNamingNoTechniqueGivesANormalBlow) {
    Stats as, ds;
    as.dexterity = 100;
    ds.defence = 5;
    Make(as, ds);
    a->SetTechniqueAttack();
    // No technique was added, so index 3 names none: the blow does the plain 10 - 5 = 5 damage and
    // costs no SP.
    a->SetTechniqueIndex(3);
    a->Strike(*d);
    EXPECT_EQ(d->stats.GetHp(), 95);
    EXPECT_EQ(a->stats.GetSp(), 20);
}

// INT_MAX minus INT_MIN does not fit an int, and signed overflow is undefined in C++, so the sums
// must stop at the bounds. HP likewise ends at 0 instead of going negative, and a full attack
// counter stays at INT_MAX instead of wrapping.
TEST_F(StrikeTest, ExtremeValuesSaturate) {
    Stats as, ds;
    as.attack = INT_MAX;
    as.dexterity = INT_MAX;
    as.attackTechnique = INT_MAX;
    ds.defence = INT_MIN;
    ds.evasion = INT_MIN;
    ds.defenceTechnique = INT_MAX;
    Make(as, ds);
    a->stats.SetAttackCount(INT_MAX);
    a->Strike(*d);
    EXPECT_EQ(d->GetFieldState(), FieldState::Defeated);
    EXPECT_EQ(d->stats.GetHp(), 0);
    EXPECT_EQ(a->stats.GetAttackCount(), INT_MAX);
}

}  // namespace
