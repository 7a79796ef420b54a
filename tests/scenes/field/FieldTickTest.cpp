// The field tick on small worlds: decisions, attack timing, skills, captures,
// sallies, the defeated and elimination.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FieldTestWorld.h"
#include "platform/Platform.h"
#include "world/CharacterRecord.h"

using fieldtest::Idle;
using fieldtest::Stats;
using fieldtest::World;

namespace {

// An enemy of country 2 on guard, its post at home.
Character* AddPostedEnemy(World& w, int32_t x, int32_t y, MapPoint home) {
    // Idle stats keep it from starting attacks or hitting, so it does not disturb the character
    // under test. Defending makes it an enemy that can be fought, which a Thinking one is not.
    Character* e = w.AddCharacter(x, y, 2, Rank::Retainer, Idle());
    e->SetDefending();
    e->SetHome(home.x, home.y);
    return e;
}

// A phase is 100 ticks. The hundredth sets the done flag and puts the phase count back to 0 while
// the total runs on, so after 101 ticks the phase count is 1 and the total 101. The flag is not
// lowered by further ticking.
TEST(FieldTick, CountsThePhaseAndReportsItDone) {
    World w;
    w.Tick(99);
    EXPECT_EQ(w.scene.IsPhaseDone(), 0);
    EXPECT_EQ(w.scene.GetPhaseTickCount(), 99);
    w.Tick();
    EXPECT_EQ(w.scene.IsPhaseDone(), 1);
    EXPECT_EQ(w.scene.GetPhaseTickCount(), 0);
    w.Tick();  // the end fade goes on ticking
    EXPECT_EQ(w.scene.IsPhaseDone(), 1);
    EXPECT_EQ(w.scene.GetPhaseTickCount(), 1);
    EXPECT_EQ(w.scene.GetTotalTickCount(), 101);
    EXPECT_EQ(w.scene.GetRedrawMode(), FieldRedrawMode::All);
}

// An enemy 50 away on each axis is chased and one about 30 away is fought. Taking up the chase
// remembers Moving, but going from chase to fight remembers nothing, so once the enemy can no
// longer be fought the walker falls back to Moving and not to Pursuing.
TEST(FieldTick, MoverPursuesThenFightsWithoutRemembering) {
    World w;
    w.AddCountry(1);
    w.AddCountry(2);
    Character* c = w.AddWalker(500, 500, 1, {1500, 500}, Rank::Retainer, Idle());
    // A defender far from its post: it neither chases nor moves on its first step.
    Character* e = AddPostedEnemy(w, 550, 550, {1500, 1500});
    w.Tick();
    EXPECT_EQ(c->GetFieldState(), FieldState::Pursuing);
    EXPECT_EQ(c->GetPreviousFieldState(), FieldState::Moving);
    e->SetPosition(530, 530);
    w.Tick();
    EXPECT_EQ(c->GetFieldState(), FieldState::Fighting);
    EXPECT_EQ(c->GetPreviousFieldState(), FieldState::Moving);
    // The enemy goes away: back to moving.
    e->SetThinking();
    w.Tick();
    EXPECT_EQ(c->GetFieldState(), FieldState::Moving);
}

TEST(FieldTick, DefenderWalksHomeOrGivesChaseNearHome) {
    World w;
    w.AddCountry(1);
    w.AddCountry(2);
    Character* d = w.AddCharacter(600, 600, 1, Rank::Retainer, Idle());
    d->SetHome(600, 600);
    d->SetDefending();
    // An enemy 120 away on each axis starts no chase; the 80 set further down does. Its home moves
    // along with its position there, so it stays on its post.
    Character* e = AddPostedEnemy(w, 720, 720, {720, 720});
    w.Tick();
    EXPECT_EQ(d->GetFieldState(), FieldState::Defending);
    e->SetPosition(680, 680);
    e->SetHome(680, 680);
    w.Tick();
    EXPECT_EQ(d->GetFieldState(), FieldState::Pursuing);
    EXPECT_EQ(d->GetPreviousFieldState(), FieldState::Defending);
}

TEST(FieldTick, DefenderAtHomeWithNoEnemyRestsAndEndsItsBuff) {
    World w;
    w.AddCountry(1);
    Character* d = w.AddCharacter(600, 600, 1);
    d->skills.Add("b0", 70, 3, 7, 0, 0, 10, 0, 1, 0, 0, 0, 0, 0, 0, 0);
    d->SetBuffActive();
    d->SetBuffSkillIndex(0);
    // 17 is the base attack of 10 with the skill's 7 on top. Going to rest ends the buff and takes
    // the 7 off again, which needs index 0 to name the skill added above.
    d->stats.SetAttack(17);
    d->SetDefending();
    w.Tick();
    EXPECT_EQ(d->GetFieldState(), FieldState::Thinking);
    EXPECT_FALSE(d->IsBuffActive());
    EXPECT_EQ(d->stats.GetAttack(), 10);
}

// The blows miss, as Idle's dexterity is kept, but the attack count rises all the same. With speed
// 100 any roll would start an attack, so a count still at 1 after the third tick shows that the
// tick which ends an attack does not roll for a new one.
TEST(FieldTick, NormalAttackStrikesOnceAndEndsTwoTicksLater) {
    World w;
    w.AddCountry(1);
    w.AddCountry(2);
    Stats fast = Idle();
    fast.attackSpeed = 100;  // every roll starts an attack
    Character* c = w.AddCharacter(500, 500, 1, Rank::Retainer, fast);
    Character* e = w.AddCharacter(520, 500, 2, Rank::Retainer, Idle());
    c->SetFighting();
    e->SetDefending();
    e->SetHome(520, 500);
    plat::SRand(9);
    w.Tick();  // T: starts and strikes
    EXPECT_TRUE(c->IsAttacking());
    EXPECT_EQ(c->stats.GetAttackCount(), 1);
    EXPECT_EQ(c->GetAttackFrame(), 1);
    w.Tick();  // T + 1
    EXPECT_TRUE(c->IsAttacking());
    EXPECT_EQ(c->GetEffectFrame(), 1);
    w.Tick();  // T + 2: the attack ends, no new roll
    EXPECT_FALSE(c->IsAttacking());
    EXPECT_EQ(c->stats.GetAttackCount(), 1);
    w.Tick();  // T + 3: a new attack
    EXPECT_EQ(c->stats.GetAttackCount(), 2);
}

// The kind of attack is drawn before the cost is looked at. When the SP fall short, the attack
// still takes place, but as a normal one of kind 0.
TEST(FieldTick, TechniqueNeedsEnoughSpForTheDrawnOne) {
    World w;
    w.AddCountry(1);
    w.AddCountry(2);
    Stats fast = Idle();
    fast.attackSpeed = 100;
    fast.sp = 5;
    Character* c = w.AddCharacter(500, 500, 1, Rank::Retainer, fast);
    c->skills.Add("t2", 10, 8, 5, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 3, 4);
    AddPostedEnemy(w, 520, 500, {520, 500});
    // draws: speed, kind (< 10), technique index, then the buff roll ...
    std::vector<int32_t> v;
    uint32_t seed = 1;
    // Looks for a seed whose second draw gives a technique. The scene draws from the same
    // generator, so the seed is set again right before the tick to replay these numbers; any draw
    // in between would shift them.
    for (;; ++seed) {
        plat::SRand(seed);
        v.clear();
        for (int i = 0; i < 3; ++i) v.push_back(plat::Rand());
        if (v[1] % 100 < 10) break;
    }
    c->SetFighting();
    plat::SRand(seed);
    w.Tick();
    EXPECT_TRUE(c->IsAttacking());
    EXPECT_EQ(c->GetAttackKind(), 0);  // cost 8 above SP 5
    EXPECT_EQ(c->GetTechniqueIndex(), 0);
}

TEST(FieldTick, StoredTechniqueIndexNamingNoTechniqueEndsLikeANormalBlow) {
    World w;
    w.AddCountry(1);
    w.AddCountry(2);
    Character* c = w.AddCharacter(500, 500, 1, Rank::Retainer, Idle());
    AddPostedEnemy(w, 520, 500, {520, 500});
    c->SetFighting();
    c->SetAttacking();
    c->SetTechniqueAttack();
    c->SetTechniqueIndex(5);
    // At frame 2 a normal blow is over. Index 5 names no skill, so there is no technique length to
    // go by and the attack ends here too, with the effect frame back at 0.
    c->SetAttackFrame(2);
    w.Tick();
    EXPECT_FALSE(c->IsAttacking());
    EXPECT_EQ(c->GetEffectFrame(), 0);
}

// The technique's 4 and the buff's 3 each fit into 5 SP, but both are paid in one tick: 5 - 4 - 3
// = -2. The SP are not held at 0.
TEST(FieldTick, SpCanFallBelowZeroWhenBuffAndTechniqueMeet) {
    World w;
    w.AddCountry(1);
    w.AddCountry(2);
    Stats s = Idle();
    s.attackSpeed = 100;
    s.sp = 5;
    Character* c = w.AddCharacter(500, 500, 1, Rank::Retainer, s);
    c->skills.Add("t3", 10, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 2);
    c->skills.Add("b3", 70, 3, 1, 0, 0, 50, 0, 1, 0, 0, 0, 0, 0, 0, 0);
    AddPostedEnemy(w, 520, 500, {1500, 1500});
    c->SetFighting();
    // draws: speed, kind (< 10), technique index, buff roll (<= 2), buff index, ...
    uint32_t seed = 1;
    // Two unlikely draws have to meet, one under 10 and one of at most 2 in 100, so about 3 seeds
    // in 1000 fit.
    for (;; ++seed) {
        plat::SRand(seed);
        int32_t v[4];
        for (int32_t& x : v) x = plat::Rand();
        if (v[1] % 100 < 10 && v[3] % 100 <= 2) break;
    }
    plat::SRand(seed);
    w.Tick();
    EXPECT_EQ(c->GetAttackKind(), 1);
    EXPECT_TRUE(c->IsBuffActive());
    EXPECT_EQ(c->stats.GetSp(), -2);
}

TEST(FieldTick, ChaserFromDefenceStaysOutWhileItsHomeCityIsThreatened) {
    World w;
    w.AddCountry(1, 1);
    w.AddCountry(2);
    w.AddCity(800, 800, 1);
    Character* d = w.AddCharacter(1000, 1000, 1, Rank::Retainer, Idle());
    d->SetHome(800, 800);
    d->SetDefending();
    // RememberState stores the state held at the call, so it has to come between SetDefending and
    // SetPursuing for the chaser to return to Defending later.
    d->RememberState();
    d->SetPursuing();
    // Not fightable, but of another country near the home city.
    Character* t = w.AddCharacter(850, 850, 2, Rank::Retainer, Idle());
    w.Tick();
    EXPECT_EQ(d->GetFieldState(), FieldState::Pursuing);
    t->SetPosition(1700, 1700);
    w.Tick();
    EXPECT_EQ(d->GetFieldState(), FieldState::Defending);
}

// With nobody fightable, the lookup gives back the last of the roster without having matched it,
// and the chaser takes that position as its target. The order of the AddCharacter calls is
// therefore part of the test.
TEST(FieldTick, ChaserWithoutAnEnemyHeadsForTheFallbackCharacter) {
    World w;
    w.AddCountry(1, 1);
    w.AddCountry(2);
    w.AddCity(800, 800, 1);
    Character* d = w.AddCharacter(1000, 1000, 1, Rank::Retainer, Idle());
    d->SetHome(800, 800);
    d->SetDefending();
    d->RememberState();
    d->SetPursuing();
    w.AddCharacter(850, 850, 2, Rank::Retainer, Idle());  // Thinking: not fightable
    // The last of the roster, which the nearest-enemy lookup falls back on.
    w.AddCharacter(-100, -100, Character::kNoCountry, Rank::Mercenary);
    w.Tick();
    EXPECT_EQ(d->GetFieldState(), FieldState::Pursuing);
    EXPECT_EQ(d->GetPursuitTarget(), (MapPoint{-100, -100}));
}

// The enemy is 80 away on each axis, which is near enough for a defender at home to give chase.
// The state is remembered before the distance to the post rules the chase out, so the previous
// state is written although the current one stays.
TEST(FieldTick, DefenderFarFromItsPostRemembersButDoesNotChase) {
    World w;
    w.AddCountry(1);
    w.AddCountry(2);
    Character* d = w.AddCharacter(600, 600, 1, Rank::Retainer, Idle());
    d->SetHome(600, 800);  // 200 away: not near home
    d->SetDefending();
    AddPostedEnemy(w, 680, 680, {680, 680});
    w.Tick();
    EXPECT_EQ(d->GetFieldState(), FieldState::Defending);
    EXPECT_EQ(d->GetPreviousFieldState(), FieldState::Defending);
}

struct SpeedCase {
    int32_t speed, roll;
    bool starts;
};

class AttackSpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(AttackSpeedTest, AnAttackStartsWhenSpeedPlusTheRollReachesHundred) {
    const SpeedCase& k = GetParam();
    World w;
    w.AddCountry(1);
    w.AddCountry(2);
    Stats s = Idle();
    s.attackSpeed = k.speed;
    Character* c = w.AddCharacter(500, 500, 1, Rank::Retainer, s);
    AddPostedEnemy(w, 520, 500, {520, 500});
    c->SetFighting();
    c->SetStepPhase(3);
    uint32_t seed = 1;
    for (;; ++seed) {
        plat::SRand(seed);
        if (plat::Rand() % 100 == k.roll) break;
    }
    plat::SRand(seed);
    w.Tick();  // the speed roll is the tick's first draw
    EXPECT_EQ(c->IsAttacking(), k.starts);
    // A failed roll sets the step phase back to 0; a started attack leaves it,
    // so the fight step of phase 3 runs (no blow) and goes on to phase 2.
    EXPECT_EQ(c->GetStepPhase(), k.starts ? 2 : 0);
    EXPECT_EQ(c->stats.GetAttackCount(), 0);
}

// Both sides of the limit: 12 + 87 = 99 starts nothing, 12 + 88 = 100 does. As 99 is the highest
// roll, speed 0 can never start an attack and speed 1 does so on one roll in a hundred.
INSTANTIATE_TEST_SUITE_P(Rolls, AttackSpeedTest,
                         ::testing::Values(SpeedCase{12, 87, false}, SpeedCase{12, 88, true},
                                           SpeedCase{0, 99, false}, SpeedCase{1, 99, true}));

// Cost 3 leaves 5 - 3 = 2 SP and raises attack from 10 to 14 and attack speed from -1000 to -996.
// Cost 8 is above the 5 SP, and then nothing is paid and the buff does not start.
TEST(FieldTick, SelfBuffPaysItsCostOrDoesNothing) {
    for (int32_t cost : {3, 8}) {
        World w;
        w.AddCountry(1);
        w.AddCountry(2);
        Stats s = Idle();
        s.sp = 5;
        Character* c = w.AddCharacter(500, 500, 1, Rank::Retainer, s);
        c->skills.Add("b1", 70, cost, 4, 0, 0, 50, 0, 1, 5, 0, 0, 0, 0, 0, 0);
        AddPostedEnemy(w, 520, 500, {520, 500});
        c->SetFighting();
        // draws: speed, buff roll (<= 2), buff index, debuff roll ...
        uint32_t seed = 1;
        // A speed of -1000 fails its roll, so no attack kind or technique index is drawn. That
        // makes the buff roll the second draw, where it is the fourth when a technique starts.
        for (;; ++seed) {
            plat::SRand(seed);
            plat::Rand();
            if (plat::Rand() % 100 <= 2) break;
        }
        plat::SRand(seed);
        w.Tick();
        if (cost == 3) {
            EXPECT_TRUE(c->IsBuffActive());
            EXPECT_EQ(c->stats.GetSp(), 2);
            EXPECT_EQ(c->stats.GetAttack(), 14);
            EXPECT_EQ(c->stats.GetAttackSpeed(), -996);
            EXPECT_EQ(c->GetBuffTimer(), 1);
        } else {
            EXPECT_FALSE(c->IsBuffActive());
            EXPECT_EQ(c->stats.GetSp(), 5);
        }
    }
}

// The timer is tested against the duration of 2 before it is raised, so the buff lasts through
// three ticks and ends on the fourth. The 4 it had added comes off with it: 14 back to 10.
TEST(FieldTick, BuffExpiresAfterItsDurationWhileFighting) {
    World w;
    w.AddCountry(1);
    w.AddCountry(2);
    Character* c = w.AddCharacter(500, 500, 1, Rank::Retainer, Idle());
    c->skills.Add("b2", 70, 0, 4, 0, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0);
    c->SetBuffActive();
    c->SetBuffSkillIndex(0);
    c->stats.SetAttack(14);
    AddPostedEnemy(w, 520, 500, {520, 500});
    c->SetFighting();
    w.Tick(3);  // timer 0, 1, 2 at the expiry tests: not above 2
    EXPECT_TRUE(c->IsBuffActive());
    w.Tick();  // timer 3
    EXPECT_FALSE(c->IsBuffActive());
    EXPECT_EQ(c->stats.GetAttack(), 10);
}

// No skill at index 4 means no amount to take off, so the attack stays at 10 while the active mark
// is cleared.
TEST(FieldTick, StoredBuffIndexNamingNoBuffClearsTheMarksOnly) {
    World w;
    w.AddCountry(1);
    w.AddCountry(2);
    Character* c = w.AddCharacter(500, 500, 1, Rank::Retainer, Idle());
    AddPostedEnemy(w, 520, 500, {520, 500});
    c->SetBuffActive();
    c->SetBuffSkillIndex(4);
    c->SetBuffTimer(9);
    c->SetFighting();
    w.Tick();
    EXPECT_FALSE(c->IsBuffActive());
    EXPECT_EQ(c->stats.GetAttack(), 10);
}

// The effect falls on the target and the cost on the caster: the enemy's defence goes to 5 - 3 =
// 2, the caster's SP to 20 - 2 = 18. The enemy also carries the skill with its duration of 20, so
// the debuff can be followed from the target alone.
TEST(FieldTick, DebuffIsCastOnTheNearestEnemyNotYetDebuffed) {
    World w;
    w.AddCountry(1);
    w.AddCountry(2);
    Character* c = w.AddCharacter(500, 500, 1, Rank::Retainer, Idle());
    c->skills.Add("d0", 110, 2, 3, 0, 0, 20, 0, 2, 0, 1, 0, 0, 0, 0, 0);
    Character* e = AddPostedEnemy(w, 520, 500, {520, 500});
    c->SetFighting();
    // draws: speed, buff roll, debuff roll (<= 2), debuff index
    uint32_t seed = 1;
    for (;; ++seed) {
        plat::SRand(seed);
        // The two draws passed over are the speed roll and the buff roll; the latter is taken
        // although this character has no buff.
        plat::Rand();
        plat::Rand();
        if (plat::Rand() % 100 <= 2) break;
    }
    plat::SRand(seed);
    w.Tick();
    EXPECT_TRUE(e->IsDebuffed());
    EXPECT_EQ(e->stats.GetDefence(), 2);
    EXPECT_EQ(c->stats.GetSp(), 18);
    EXPECT_EQ(e->GetDebuffSkill().GetDuration(), 20);
}

// A character of the pool has no country in which to look up an alliance. That counts as not
// allied, so the enemy 30 away is fought.
TEST(FieldTick, PoolCharacterInADecidingStateFindsNoAlly) {
    World w;
    w.AddCountry(2);
    Character* p =
        w.AddWalker(500, 500, Character::kNoCountry, {900, 500}, Rank::Mercenary, Idle());
    AddPostedEnemy(w, 530, 500, {530, 500});
    w.Tick();
    EXPECT_EQ(p->GetFieldState(), FieldState::Fighting);
}

// ---- the allied tests, honoured as written ----

// A character in the Waiting state, which only a saved game can give.
Character* AddWaiting(World& w, int32_t x, int32_t y, int32_t country, MapPoint dest) {
    // The Waiting state is written into a copy of a character's record, and a second character is
    // loaded from that. CommitRecord has to come before the copy, so that the record holds the
    // destination just set.
    Character* model = w.AddCharacter(x, y, country, Rank::Retainer, Idle());
    model->SetDestination(dest.x, dest.y);
    model->CommitRecord();
    CharacterRecord record = model->GetRecord();
    record.SetInt(CharacterRecord::kFieldState, static_cast<int32_t>(FieldState::Waiting));
    w.characters.AddFromRecord(record);
    // The loaded character is appended, so it is the last entry. The model stays in the roster as
    // well and is moved off the map so that it takes no part.
    Character* c = w.characters.At(w.characters.GetCount() - 1);
    model->SetPosition(-100, -100);  // out of the way, Thinking
    return c;
}

struct AllyCase {
    std::string name;
    FieldState state, previous;
    bool allied;
    FieldState after;
};

std::ostream& operator<<(std::ostream& os, const AllyCase& k) { return os << k.name; }

class AlliedTest : public ::testing::TestWithParam<AllyCase> {};

// C of country 1 at (500, 500), its post there; an enemy of country 2 at 20 pixels.
TEST_P(AlliedTest, AnAllyWithin40IsNotFought) {
    const AllyCase& k = GetParam();
    World w;
    Country* own = w.AddCountry(1);
    w.AddCountry(2);
    if (k.allied) own->SetAllied(2);
    Character* c = w.AddCharacter(500, 500, 1, Rank::Retainer, Idle());
    c->SetDestination(500, 900);
    // RememberState copies the current state, so the previous state is entered first, then
    // remembered, and the state under test is set last.
    switch (k.previous) {
    case FieldState::Defending: c->SetDefending(); break;
    default: c->SetMoving(); break;
    }
    c->RememberState();
    switch (k.state) {
    case FieldState::Moving: c->SetMoving(); break;
    case FieldState::Fighting: c->SetFighting(); break;
    case FieldState::Defending: c->SetDefending(); break;
    case FieldState::Pursuing: c->SetPursuing(); break;
    default: break;
    }
    AddPostedEnemy(w, 520, 500, {520, 500});
    w.Tick();
    EXPECT_EQ(c->GetFieldState(), k.after);
}

// With an ally 20 away, Moving and Defending go on, and Fighting and Pursuing fall back to the
// remembered state. With an enemy in the same place all four lead to Fighting. The name becomes
// part of the test's name, so it has to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    States, AlliedTest,
    ::testing::Values(AllyCase{"moving", FieldState::Moving, FieldState::Moving, true,
                               FieldState::Moving},
                      AllyCase{"moving_enemy", FieldState::Moving, FieldState::Moving, false,
                               FieldState::Fighting},
                      AllyCase{"fighting_from_moving", FieldState::Fighting, FieldState::Moving,
                               true, FieldState::Moving},
                      AllyCase{"fighting_from_defending", FieldState::Fighting,
                               FieldState::Defending, true, FieldState::Defending},
                      AllyCase{"fighting_enemy", FieldState::Fighting, FieldState::Moving, false,
                               FieldState::Fighting},
                      AllyCase{"defending", FieldState::Defending, FieldState::Defending, true,
                               FieldState::Defending},
                      AllyCase{"defending_enemy", FieldState::Defending, FieldState::Defending,
                               false, FieldState::Fighting},
                      AllyCase{"pursuing_from_moving", FieldState::Pursuing, FieldState::Moving,
                               true, FieldState::Moving},
                      AllyCase{"pursuing_from_defending", FieldState::Pursuing,
                               FieldState::Defending, true, FieldState::Defending},
                      AllyCase{"pursuing_enemy", FieldState::Pursuing, FieldState::Defending, false,
                               FieldState::Fighting}),
    [](const ::testing::TestParamInfo<AllyCase>& info) { return info.param.name; });

// The enemy in reach is of country 2 in all three variants; the destination is what changes: no
// city, a city of country 2 without an alliance, and the same city with one. When a fight does
// begin, Waiting is remembered as the state to return to.
TEST(FieldTick, WaitingFightsUnlessAlliedWithTheOwnerOfItsDestination) {
    for (int variant = 0; variant < 3; ++variant) {
        World w;
        Country* own = w.AddCountry(1);
        w.AddCountry(2, 1);
        if (variant == 2) own->SetAllied(2);
        // variant 0: no city at the destination, which counts as not allied
        if (variant > 0) w.AddCity(900, 900, 2);
        Character* c = AddWaiting(w, 500, 500, 1, {900, 900});
        AddPostedEnemy(w, 520, 500, {520, 500});
        ASSERT_EQ(c->GetFieldState(), FieldState::Waiting);
        w.Tick();
        if (variant == 2) {
            EXPECT_EQ(c->GetFieldState(), FieldState::Waiting) << variant;
        } else {
            EXPECT_EQ(c->GetFieldState(), FieldState::Fighting) << variant;
            EXPECT_EQ(c->GetPreviousFieldState(), FieldState::Waiting) << variant;
        }
    }
}

// ---- arrival and capture ----

TEST(FieldArrival, CaptureEvictsEveryDefenderToAnotherCity) {
    World w;
    w.AddCountry(1, 1);
    w.AddCountry(2, 3);
    w.AddCity(300, 300, 1);
    City* target = w.AddCity(800, 800, 2);
    City* b = w.AddCity(1200, 400, 2);
    City* c = w.AddCity(400, 1200, 2);
    // Starts 2 short of the city with a move step of 3, so it can arrive within the single tick of
    // this test.
    Character* att = w.AddWalker(800, 798, 1, {800, 800});
    att->SetStepPhase(1);
    Character* d1 = w.AddCharacter(800, 800, 2);
    // Arrived but not yet rested (and not fightable, so the walker does not stop).
    Character* d2 = w.AddCharacter(800, 800, 2);
    d2->SetMoving();
    d2->SetDestination(800, 800);
    d2->SetRecuperating();
    plat::SRand(4);
    w.Tick();
    EXPECT_EQ(target->GetOwner(), 1);
    EXPECT_EQ(w.countries.FindById(1)->GetCityCount(), 2);
    EXPECT_EQ(w.countries.FindById(2)->GetCityCount(), 2);
    for (Character* d : {d1, d2}) {
        const MapPoint p = d->GetPosition();
        // The refuge is drawn at random, so either remaining city is right and the two defenders
        // may part. Home changes along with the position, so the lost city is nobody's post any
        // more.
        EXPECT_TRUE(p == b->GetMapPosition() || p == c->GetMapPosition());
        EXPECT_EQ(d->GetHome(), p);
    }
    // The moved defender that was still walking keeps its destination.
    EXPECT_EQ(d2->GetFieldState(), FieldState::Moving);
    EXPECT_EQ(d2->GetDestination(), (MapPoint{800, 800}));
    EXPECT_EQ(att->GetFieldState(), FieldState::Moving);
    EXPECT_EQ(att->GetHome(), (MapPoint{800, 800}));
}

TEST(FieldArrival, NeutralCityEmptyRaisesOnlyTheCapturersCount) {
    World w;
    w.AddCountry(1, 1);
    w.AddCountry(2, 1);
    City* n = w.AddCity(800, 800, 100);
    w.AddWalker(800, 800, 1, {800, 800});
    w.Tick();
    EXPECT_EQ(n->GetOwner(), 1);
    EXPECT_EQ(w.countries.FindById(1)->GetCityCount(), 2);
    EXPECT_EQ(w.countries.FindById(2)->GetCityCount(), 1);
}

TEST(FieldArrival, CapturerOfAMissingCountryTakesTheCityWithoutCounts) {
    World w;
    w.AddCountry(2, 2);
    City* t = w.AddCity(800, 800, 2);
    w.AddCity(200, 200, 2);
    // Country 5 is not in the list. The city changes hands all the same and the loser's count
    // drops from 2 to 1; there is just no count to raise for the winner.
    w.AddWalker(800, 800, 5, {800, 800});
    w.Tick();
    EXPECT_EQ(t->GetOwner(), 5);
    EXPECT_EQ(w.countries.FindById(2)->GetCityCount(), 1);
}

TEST(FieldArrival, AtAnOwnCityRestsOneTimeInTen) {
    World w;
    w.AddCountry(1, 1);
    w.AddCity(800, 800, 1);
    Character* c = w.AddWalker(800, 800, 1, {800, 800});
    plat::SRand(21);
    int ticks = 0;
    // Each tick has one chance in ten to rest, so 500 ticks are far beyond any likely wait. The
    // limit keeps the test from hanging if the rest does not come.
    while (c->GetFieldState() == FieldState::Moving && ticks < 500) {
        w.Tick();
        ++ticks;
    }
    EXPECT_EQ(c->GetFieldState(), FieldState::Thinking);
    EXPECT_EQ(c->GetActionCode(), ActionCode::Free);
    EXPECT_GT(ticks, 0);
}

// ---- elimination ----

TEST(FieldElimination, LastCityTakenWithTheKingInsideEndsTheCountry) {
    World w;
    w.AddCountry(1, 1);
    w.AddCountry(2, 1, 3);
    w.AddCity(200, 200, 1);
    City* last = w.AddCity(800, 800, 2);
    Character* retainer = w.AddCharacter(900, 900, 2, Rank::Retainer);
    w.AddCharacter(800, 800, 2, Rank::King);
    Character* merc = w.AddCharacter(1000, 1000, 2, Rank::Mercenary);
    Character* att = w.AddWalker(800, 800, 1, {800, 800});
    w.Tick();
    EXPECT_EQ(last->GetOwner(), 1);
    EXPECT_EQ(w.countries.FindById(2), nullptr);
    // Four were added and three are left: the king is removed, while the retainer and the
    // mercenary go to the pool. The pointers taken before the tick are read again below, so
    // removing one character must leave the others where they are in memory.
    EXPECT_EQ(w.characters.GetCount(), 3);
    EXPECT_EQ(w.characters.CountOfCountry(2), 0);
    EXPECT_EQ(w.characters.CountOfRankAndCountry(Rank::King, 2), 0);
    EXPECT_EQ(retainer->GetCountry(), Character::kNoCountry);
    EXPECT_EQ(retainer->GetRank(), Rank::Mercenary);
    EXPECT_EQ(retainer->GetPosition(), (MapPoint{-100, -100}));
    EXPECT_EQ(merc->GetRank(), Rank::Mercenary);
    EXPECT_EQ(merc->GetCountry(), Character::kNoCountry);
    EXPECT_EQ(att->GetCountry(), 1);
}

TEST(FieldElimination, LastCityTakenEmptyKeepsTheCountry) {
    World w;
    w.AddCountry(1, 1);
    w.AddCountry(2, 1);
    City* last = w.AddCity(800, 800, 2);
    // The king is far from the city when it falls. With nobody caught inside, the country is not
    // eliminated and lives on with 0 cities.
    w.AddCharacter(1500, 1500, 2, Rank::King);
    w.AddWalker(800, 800, 1, {800, 800});
    w.Tick();
    EXPECT_EQ(last->GetOwner(), 1);
    ASSERT_NE(w.countries.FindById(2), nullptr);
    EXPECT_EQ(w.countries.FindById(2)->GetCityCount(), 0);
    EXPECT_EQ(w.characters.CountOfCountry(2), 1);
}

TEST(FieldElimination, CountryThatCapturesAgainInTheSameTickLivesOn) {
    World w;
    w.AddCountry(1, 1);
    w.AddCountry(2, 1);
    City* lost = w.AddCity(800, 800, 2);
    City* won = w.AddCity(1400, 1400, 1);
    w.AddCharacter(800, 800, 2, Rank::King);
    w.AddWalker(800, 800, 1, {800, 800});
    // Later in the roster than the walker above, so country 2 first drops to 0 cities with its
    // king caught and then takes one. Elimination is settled after these moves, and a country that
    // holds a city again is spared.
    w.AddWalker(1400, 1400, 2, {1400, 1400});
    w.Tick();
    EXPECT_EQ(lost->GetOwner(), 1);
    EXPECT_EQ(won->GetOwner(), 2);
    ASSERT_NE(w.countries.FindById(2), nullptr);
    EXPECT_EQ(w.characters.CountOfRankAndCountry(Rank::King, 2), 1);
    EXPECT_EQ(w.countries.FindById(2)->GetCityCount(), 1);
}

TEST(FieldElimination, OnlyTheCountryMarkedLastIsEliminated) {
    World w;
    w.AddCountry(1, 1);
    w.AddCountry(2, 1);
    w.AddCountry(3, 1);
    City* a = w.AddCity(800, 800, 2);
    City* b = w.AddCity(1400, 1400, 3);
    w.AddCharacter(800, 800, 2, Rank::King);
    w.AddCharacter(1400, 1400, 3, Rank::King);
    // Both kings are caught in the same tick, but one mark is kept. Country 3 loses its city
    // second and takes the mark over from country 2, which stays in the list with its king and no
    // city.
    w.AddWalker(800, 800, 1, {800, 800});
    w.AddWalker(1400, 1400, 1, {1400, 1400});
    w.Tick();
    EXPECT_EQ(a->GetOwner(), 1);
    EXPECT_EQ(b->GetOwner(), 1);
    EXPECT_NE(w.countries.FindById(2), nullptr);
    EXPECT_EQ(w.countries.FindById(3), nullptr);
    EXPECT_EQ(w.characters.CountOfCountry(2), 1);
}

// ---- the defeated ----

TEST(FieldDefeat, RetainerGoesHomeToRecuperate) {
    World w;
    w.AddCountry(1, 1);
    w.AddCity(300, 300, 1);
    Stats s;
    s.hp = 0;
    Character* r = w.AddCharacter(700, 700, 1, Rank::Retainer, s);
    r->SetHome(300, 300);
    r->SetBuffActive();  // no buff skill: marks only
    r->SetDefeated();
    w.Tick();
    EXPECT_EQ(r->GetPosition(), (MapPoint{300, 300}));
    EXPECT_EQ(r->GetFieldState(), FieldState::Thinking);
    EXPECT_EQ(r->GetActionCode(), ActionCode::Recuperating);
    // The stay is drawn at random, from 2 to 5 months. The HP remain 0 meanwhile: a retainer is
    // not healed on the spot, unlike a mercenary who leaves for the pool.
    EXPECT_GE(r->GetRecuperation(), 2);
    EXPECT_LE(r->GetRecuperation(), 5);
    EXPECT_EQ(r->stats.GetHp(), 0);
    EXPECT_FALSE(r->IsBuffActive());
}

TEST(FieldDefeat, RetainerOfALostHomeGoesToAnotherOwnCity) {
    World w;
    w.AddCountry(1, 1);
    w.AddCountry(2, 1);
    w.AddCity(300, 300, 2);
    City* own = w.AddCity(1300, 300, 1);
    Stats s;
    s.hp = 0;
    Character* r = w.AddCharacter(700, 700, 1, Rank::Retainer, s);
    // This home belongs to country 2 now, so it is no refuge. The own city takes its place, both
    // as position and as new home.
    r->SetHome(300, 300);
    r->SetDefeated();
    w.Tick();
    EXPECT_EQ(r->GetPosition(), own->GetMapPosition());
    EXPECT_EQ(r->GetHome(), own->GetMapPosition());
    EXPECT_EQ(r->GetActionCode(), ActionCode::Recuperating);
}

// Country 1 (four personnel) and one of its people, or of a missing country, struck down.
struct LeaveCase {
    const char* name;
    int32_t ownCities;  // the cities country 1 counts
    bool cityOnMap;     // one of them stands at (300, 300)
    int32_t country;
    Rank rank;
    int32_t personnel;  // of country 1 afterwards
    bool healed;        // leaves for the pool healed, its SP of 3 restored
    bool recuperates;
};

TEST(FieldDefeat, MercenariesAndRetainersOfCountriesWithoutCitiesLeave) {
    // A mercenary leaves even though the country still has a city, which lowers its personnel from
    // 4 to 3. With a missing country there is no count to lower, so country 1 keeps its 4. The
    // retainer turns mercenary because no city is left to send him to.
    const LeaveCase cases[] = {
        {"mercenary", 1, true, 1, Rank::Mercenary, 3, true, false},
        {"mercenary of a missing country", 1, false, 4, Rank::Mercenary, 4, false, false},
        {"retainer of a country without cities", 0, false, 1, Rank::Retainer, 3, false, true},
    };
    for (const LeaveCase& k : cases) {
        SCOPED_TRACE(k.name);
        World w;
        w.AddCountry(1, k.ownCities, 4);
        if (k.cityOnMap) w.AddCity(300, 300, 1);
        Stats s;
        s.hp = 0;
        if (k.healed) s.sp = 3;
        Character* c = w.AddCharacter(700, 700, k.country, k.rank, s);
        c->SetDefeated();
        w.Tick();
        EXPECT_EQ(c->GetCountry(), Character::kNoCountry);
        EXPECT_EQ(c->GetRank(), Rank::Mercenary);
        EXPECT_EQ(w.countries.FindById(1)->GetPersonnel(), k.personnel);
        if (k.healed) {
            EXPECT_EQ(c->GetPosition(), (MapPoint{-100, -100}));
            EXPECT_EQ(c->stats.GetHp(), 100);
            EXPECT_EQ(c->stats.GetSp(), 20);
            EXPECT_EQ(c->GetFieldState(), FieldState::Thinking);
        }
        if (k.recuperates) {
            EXPECT_EQ(c->GetActionCode(), ActionCode::Recuperating);
        }
    }
}

TEST(FieldDefeat, KingOfACountryWithoutCitiesEndsIt) {
    World w;
    w.AddCountry(1, 0);
    w.AddCountry(2, 1);
    w.AddCity(300, 300, 2);
    Stats s;
    s.hp = 0;
    // A king with no city to fall back on takes the country down with him. He is removed, which
    // leaves one character in the roster, and his unhurt retainer joins the pool.
    Character* k = w.AddCharacter(700, 700, 1, Rank::King, s);
    Character* r = w.AddCharacter(300, 300, 1, Rank::Retainer);
    k->SetDefeated();
    w.Tick();
    EXPECT_EQ(w.countries.FindById(1), nullptr);
    EXPECT_EQ(w.characters.GetCount(), 1);
    EXPECT_EQ(r->GetCountry(), Character::kNoCountry);
    EXPECT_EQ(r->GetRank(), Rank::Mercenary);
}

TEST(FieldDefeat, KingInThePoolMarksNothingAndTheTickEnds) {
    World w;
    w.AddCountry(1, 1);
    w.AddCity(300, 300, 1);
    Stats s;
    s.hp = 0;
    // This king has no country, so there is none to mark for elimination. He stays in the roster
    // and recuperates, and country 1 is untouched.
    Character* k = w.AddCharacter(700, 700, Character::kNoCountry, Rank::King, s);
    w.AddCharacter(-100, -100, Character::kNoCountry, Rank::Mercenary);
    k->SetDefeated();
    w.Tick();
    EXPECT_EQ(w.characters.GetCount(), 2);
    EXPECT_EQ(w.countries.GetCount(), 1);
    EXPECT_EQ(k->GetActionCode(), ActionCode::Recuperating);
}

TEST(FieldDefeat, StruckDownInTheTickAndHandledInTheSameTick) {
    World w;
    w.AddCountry(1, 1);
    w.AddCountry(2, 1);
    w.AddCity(300, 300, 1);
    w.AddCity(1500, 1500, 2);
    Stats fast = Idle();
    fast.attackSpeed = 100;
    // Dexterity 100 stands against an evasion of 6, and an attack of 500 against 100 HP and a
    // defence of 5, so one hit is enough. The defeated are handled after the fighting, so the
    // mercenary is in the pool by the end of the same tick.
    fast.dexterity = 100;
    fast.attack = 500;
    Character* a = w.AddCharacter(500, 500, 1, Rank::Retainer, fast);
    a->SetHome(300, 300);
    a->SetFighting();
    Character* m = w.AddCharacter(520, 500, 2, Rank::Mercenary, Idle());
    m->SetDefending();
    m->SetHome(1500, 1500);
    plat::SRand(6);
    w.Tick();
    EXPECT_EQ(m->GetCountry(), Character::kNoCountry);
    EXPECT_EQ(a->stats.GetKillCount(), 1);
}

// ---- sallies ----

TEST(FieldSally, ThreatenedCitySendsOutOneOfItsOwn) {
    World w;
    w.AddCountry(1, 1);
    w.AddCountry(2, 0);
    w.AddCity(800, 800, 1);
    Character* g = w.AddCharacter(800, 800, 1, Rank::Retainer, Idle());
    Character* e = w.AddWalker(900, 900, 2, {1700, 1700}, Rank::Retainer, Idle());
    plat::SRand(2);
    int ticks = 0;
    // The sally depends on a roll in each tick, so the number of ticks is left open up to 200. The
    // enemy walks on by itself and is set back each time, 100 from the city on each axis, to keep
    // up the threat.
    while (g->GetFieldState() == FieldState::Thinking && ticks < 200) {
        e->SetPosition(900, 900);
        w.Tick();
        ++ticks;
    }
    EXPECT_NE(g->GetFieldState(), FieldState::Thinking);
    EXPECT_GT(ticks, 0);
}

TEST(FieldSally, ARecuperatingPickNeverSallies) {
    World w;
    w.AddCountry(1, 1);
    w.AddCountry(2, 0);
    w.AddCity(800, 800, 1);
    Character* g = w.AddCharacter(800, 800, 1, Rank::Retainer, Idle());
    g->SetRecuperating();
    w.AddCharacter(900, 900, 2, Rank::Retainer, Idle());
    plat::SRand(2);
    // Nobody else is in the city, so a pick can fall on this character alone. One roll in five
    // allows a sally, so 200 ticks without one are no accident.
    w.Tick(200);
    EXPECT_EQ(g->GetFieldState(), FieldState::Thinking);
}

TEST(FieldSally, ADefeatedCharacterOnItsCityCanBeTheOneThatSallies) {
    World w;
    w.AddCountry(1, 1);
    w.AddCountry(2, 0);
    w.AddCity(800, 800, 1);
    Stats s;
    s.hp = 0;
    Character* g = w.AddCharacter(800, 800, 1, Rank::Retainer, s);
    g->SetDefeated();
    w.AddCharacter(900, 900, 2);  // Thinking at full strength: draws nothing
    // draws: the sally roll (above 80), then the pick among one
    uint32_t seed = 1;
    // The roll runs from 1 to 100 and has to be above 80: a draw that leaves 79 fails, one that
    // leaves 80 passes.
    for (;; ++seed) {
        plat::SRand(seed);
        if (plat::Rand() % 100 + 1 > 80) break;
    }
    plat::SRand(seed);
    w.Tick();
    // Sallies are decided before the defeated are handled. The sally replaces the Defeated state
    // with Defending, so the later step passes this character over and he goes out with 0 HP.
    EXPECT_EQ(g->GetFieldState(), FieldState::Defending);
    EXPECT_EQ(g->stats.GetHp(), 0);
    // not handled as defeated in this tick
    EXPECT_EQ(g->GetCountry(), 1);
    EXPECT_NE(g->GetActionCode(), ActionCode::Recuperating);
}

TEST(FieldSally, EveryThreatenedCityDrawsItsRollEvenWhenEmpty) {
    // Two neutral cities under threat, nobody in them: two draws per tick.
    World w;
    w.AddCountry(1);
    w.AddCity(800, 800, 100);
    w.AddCity(1000, 1000, 100);
    w.AddCharacter(900, 900, 1);  // Thinking, regains nothing: no draw of its own
    plat::SRand(8);
    w.Tick();
    // Measures from outside how many numbers the tick used: if it took two, this one equals the
    // third after the same seed. A pick would be a further draw, but it needs someone in the city.
    const int32_t next = plat::Rand();
    plat::SRand(8);
    plat::Rand();
    plat::Rand();
    EXPECT_EQ(next, plat::Rand());
}

}  // namespace
