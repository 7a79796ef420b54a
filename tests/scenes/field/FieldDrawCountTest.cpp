// How many random numbers one field tick draws, and where: a game replays
// from its seed only if every draw happens exactly when the rules make it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FieldTestWorld.h"
#include "platform/Platform.h"

using fieldtest::Idle;
using fieldtest::Stats;
using fieldtest::World;

namespace {

// The number of draws one tick makes, found from the value drawn after it.
int DrawsOfOneTick(World& w, uint32_t seed) {
    plat::SRand(seed);
    std::vector<int32_t> sequence;
    sequence.reserve(64);
    for (int i = 0; i < 64; ++i) sequence.push_back(plat::Rand());
    plat::SRand(seed);
    w.Tick();
    const int32_t next = plat::Rand();
    for (int k = 0; k < 64; ++k) {
        if (sequence[static_cast<size_t>(k)] == next) return k;
    }
    return -1;
}

struct DrawCase {
    std::string name;
    std::function<void(World&)> setUp;
    int draws;
};

std::ostream& operator<<(std::ostream& os, const DrawCase& k) { return os << k.name; }

class FieldDrawCountTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(FieldDrawCountTest, DrawsExactlyWhereTheRulesDo) {
    const DrawCase& k = GetParam();
    World w;
    k.setUp(w);
    EXPECT_EQ(DrawsOfOneTick(w, 77), k.draws);
}

// A fighter at (500, 500) and a walker within 40 that turns to fight it.
void FighterAndWalker(World& w) {
    w.AddCountry(1);
    w.AddCountry(2);
    w.AddCharacter(500, 500, 1, Rank::Retainer, Idle())->SetFighting();
    w.AddWalker(520, 500, 2, {1500, 500}, Rank::Retainer, Idle());
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, FieldDrawCountTest,
    ::testing::Values(
        DrawCase{"nobody", [](World&) {}, 0},
        // speed roll, buff roll (drawn without any self buff), debuff roll
        DrawCase{"fighter", FighterAndWalker, 3},
        DrawCase{"fighter_enemy_debuffed",
                 [](World& w) {
                     FighterAndWalker(w);
                     w.characters.At(1)->SetDebuffed();
                 },
                 2},
        DrawCase{"fighter_with_active_buff",
                 [](World& w) {
                     FighterAndWalker(w);
                     Character* c = w.characters.At(0);
                     c->skills.Add("b", 70, 0, 1, 0, 0, 100, 0, 1, 0, 0, 0, 0, 0, 0, 0);
                     c->SetBuffActive();
                 },
                 2},
        // no enemy within 40: no debuff roll; the fighter leaves the fight and
        // walks on in the same tick (straight, so without a step draw)
        DrawCase{"fighter_alone",
                 [](World& w) {
                     w.AddCountry(1);
                     Character* c = w.AddCharacter(500, 500, 1, Rank::Retainer, Idle());
                     c->SetDestination(500, 900);
                     c->SetFighting();
                 },
                 2},
        DrawCase{"fighter_alone_walking_on_by_pattern1",
                 [](World& w) {
                     w.AddCountry(1);
                     Character* c = w.AddCharacter(500, 500, 1, Rank::Retainer, Idle());
                     c->SetDestination(900, 900);
                     c->SetFighting();
                 },
                 3},
        DrawCase{"thinker_wounded_and_tired",
                 [](World& w) {
                     Stats s;
                     s.hp = 50;
                     s.sp = 10;
                     w.AddCharacter(500, 500, 1, Rank::Retainer, s);
                 },
                 2},
        DrawCase{"thinker_wounded",
                 [](World& w) {
                     Stats s;
                     s.hp = 50;
                     w.AddCharacter(500, 500, 1, Rank::Retainer, s);
                 },
                 1},
        DrawCase{"thinker_in_the_pool_wounded",
                 [](World& w) {
                     Stats s;
                     s.sp = 10;
                     w.AddCharacter(-100, -100, Character::kNoCountry, Rank::Mercenary, s);
                 },
                 1},
        // pattern 1 draws its step on every tick of the cycle, also when it does not step
        DrawCase{"walker_pattern1",
                 [](World& w) {
                     w.AddWalker(500, 500, 1, {900, 700});
                 },
                 1},
        DrawCase{"walker_pattern1_straight",
                 [](World& w) {
                     w.AddWalker(500, 500, 1, {500, 900});
                 },
                 0},
        DrawCase{"walker_pattern2",
                 [](World& w) {
                     Stats s;
                     s.movePattern = 2;
                     w.AddWalker(500, 500, 1, {900, 700}, Rank::Retainer, s);
                 },
                 0},
        // a pursuer walks by pattern 1 whatever its own pattern
        DrawCase{"pursuer_pattern3",
                 [](World& w) {
                     w.AddCountry(1);
                     w.AddCountry(2);
                     Stats s = Idle();
                     s.movePattern = 3;
                     Character* p = w.AddCharacter(500, 500, 1, Rank::Retainer, s);
                     p->SetMoving();
                     p->RememberState();
                     p->SetPursuing();
                     // A defender far from its post, walking home straight along y.
                     Character* e = w.AddCharacter(550, 550, 2, Rank::Retainer, Idle());
                     e->SetHome(550, 1500);
                     e->SetDefending();
                 },
                 1},
        // arrival at an own city: only the rest roll
        DrawCase{"arrival_at_own_city",
                 [](World& w) {
                     w.AddCountry(1, 1);
                     w.AddCity(800, 800, 1);
                     w.AddWalker(800, 800, 1, {800, 800});
                 },
                 1},
        DrawCase{"capture_of_an_empty_neutral_city",
                 [](World& w) {
                     w.AddCountry(1, 1);
                     w.AddCity(800, 800, 100);
                     w.AddWalker(800, 800, 1, {800, 800});
                 },
                 0},
        // one draw per evicted defender
        DrawCase{"capture_evicting_two",
                 [](World& w) {
                     w.AddCountry(1, 1);
                     w.AddCountry(2, 3);
                     w.AddCity(800, 800, 2);
                     w.AddCity(1500, 300, 2);
                     w.AddCity(300, 1500, 2);
                     w.AddWalker(800, 800, 1, {800, 800});
                     w.AddCharacter(800, 800, 2);
                     w.AddCharacter(800, 800, 2);
                 },
                 2},
        // every threatened city rolls, a neutral one too
        DrawCase{"sally_roll_of_a_neutral_city",
                 [](World& w) {
                     w.AddCity(800, 800, 100);
                     w.AddCharacter(900, 900, 1);
                 },
                 1},
        DrawCase{"defeated_retainer_at_home",
                 [](World& w) {
                     w.AddCountry(1, 1);
                     w.AddCity(300, 300, 1);
                     Stats s;
                     s.hp = 0;
                     s.sp = 20;
                     Character* r = w.AddCharacter(700, 700, 1, Rank::Retainer, s);
                     r->SetHome(300, 300);
                     r->SetDefeated();
                 },
                 1},
        DrawCase{"defeated_retainer_of_a_lost_home",
                 [](World& w) {
                     w.AddCountry(1, 2);
                     w.AddCity(300, 300, 2);
                     w.AddCity(1300, 300, 1);
                     w.AddCity(1300, 1300, 1);
                     Stats s;
                     s.hp = 0;
                     Character* r = w.AddCharacter(700, 700, 1, Rank::Retainer, s);
                     r->SetHome(300, 300);
                     r->SetDefeated();
                 },
                 2},
        DrawCase{"defeated_mercenary",
                 [](World& w) {
                     w.AddCountry(1, 1);
                     Stats s;
                     s.hp = 0;
                     w.AddCharacter(700, 700, 1, Rank::Mercenary, s)->SetDefeated();
                 },
                 0}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

}  // namespace
