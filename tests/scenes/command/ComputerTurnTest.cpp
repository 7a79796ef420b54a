/*
 * Drives StrategyScene::RunComputerTurn, and AiHire directly, on small hand-built worlds and
 * checks which orders the acting country gives. Since each decision comes from random draws, a
 * test searches for a seed whose first draws meet a condition, runs one turn and compares orders,
 * strengths, funds and often the number of draws. The draw order therefore matters as much as the
 * results: hire chance and candidate, sortie target, chance, size and characters, transfer, then
 * domestic orders. Tests switch off steps they don't want through tempers without a table or band,
 * full personnel or missing neighbours, so that the first draw belongs to the step under test.
 */
#include <gtest/gtest.h>

#include "tests/scenes/command/CommandTestWorld.h"

using namespace cmdtest;

namespace {

constexpr int32_t kNoTable = 1;  // a domestic temper without a table: no domestic orders
constexpr int32_t kNoBand = 9;   // an attack temper without a band: no sortie chance

// Level 1 with full HP, so the character passes the sortie's HP check. Salary and hiring cost
// default to 0, which keeps the wage bill at 0 and leaves funds out of the decision unless a test
// sets them.
StatBlock Healthy(int32_t attack = 20, int32_t salary = 0, int32_t hiring = 0) {
    return Stats("民間兵", 1, 100, 100, attack, salary, hiring);
}

// Base fixture: gtest builds a new scene and world for each test. Call Acting after adding the
// country and before Run, because the turn works for the country set there.
struct Computer : ::testing::Test {
    // The index is the country's position in the list and the id is the number that cities and
    // characters carry. The tests use index 0 with id 1, and the two must name the same country.
    void Acting(int32_t index, int32_t id) {
        scene->SetActingCountryIndex(index);
        scene->SetActingCountryId(id);
    }
    void Run() { scene->RunComputerTurn(w.characters, w.countries, w.cities); }
    // Places a country 1 retainer on city 14's map point (1114, 723). The code acts as a switch:
    // Free leaves the character available, and a different value makes it Idle.
    Character& At14(int row, ActionCode code = ActionCode::Free, const StatBlock& s = Healthy()) {
        Character& c = w.AddCharacter(row, 1114, 723, 1, Rank::Retainer, s);
        if (code != ActionCode::Free) c.SetIdle();
        return c;
    }

    std::unique_ptr<StrategyScene> scene = std::make_unique<StrategyScene>();
    World w;
};

// ---- hiring ----

struct HireCase {
    // p is the strength of own city 14, e that of neutral neighbour 13, and r the wanted hire
    // roll. The bands depend on D = e - p, so a weaker own city gives a higher chance.
    int32_t p, e, temper, r;
    int drawn;
    bool hired;
};

// A roll below the band's chance hires: at D = 0 with temper 1, 34 succeeds and 35 fails. Three
// draws are hire chance, candidate and sortie target; a failed chance skips the candidate, leaving
// two; no attempt leaves the target alone. The missing domestic table and sortie band keep later
// steps from adding draws.
TEST_F(Computer, HireChanceBands) {
    // clang-format off
    const HireCase cases[] = {
        {300, 0, 0, 14, 3, true},   {300, 0, 0, 15, 2, false},  // D = -300: first band
        {301, 0, 0, 0, 1, false},                               // D = -301: no attempt, no draw
        {0, 0, 1, 34, 3, true},     {0, 0, 1, 35, 2, false},    // D = 0: second band
        {0, 199, 2, 29, 3, true},   {0, 199, 2, 30, 2, false},
        {0, 200, 0, 59, 3, true},   {0, 200, 0, 60, 2, false},  // D = 200: third band
        {0, 400, 2, 79, 3, true},   {0, 400, 2, 80, 2, false},  // D = 400: fourth band
        {0, 400, 3, 0, 1, false},                               // no such temper: no draw
    };
    // clang-format on
    for (const HireCase& c : cases) {
        // Each case gets its own world and scene, since a hire changes funds, personnel and the
        // pool and would otherwise shift the next case.
        World world;
        auto sc = std::make_unique<StrategyScene>();
        world.AddCountry(1, 1, 100000, 10, 1, kNoTable, kNoBand, c.temper);
        world.AddCity(14, 1).SetStrength(c.p);
        world.AddCity(13, 100).SetStrength(c.e);
        world.AddCharacter(1, 1114, 723, 1, Rank::King, Healthy());
        // Country 11 at (-100, -100) is the pool of characters for hire. With a single candidate,
        // the candidate draw can't miss.
        Character& pool =
            world.AddCharacter(40, -100, -100, 11, Rank::Mercenary, Healthy(20, 0, 10));
        sc->SetActingCountryIndex(0);
        sc->SetActingCountryId(1);
        const uint32_t seed = FindSeed([&](auto& s) { return s[0] % 100 == c.r; }, 1);
        // Built right before the turn, so the count covers the turn's own draws from this seed.
        DrawCounter counter(seed);
        sc->RunComputerTurn(world.characters, world.countries, world.cities);
        EXPECT_EQ(counter.Drawn(), c.drawn) << c.p << " " << c.e << " " << c.r;
        EXPECT_EQ(pool.GetCountry(), c.hired ? 1 : 11) << c.p << " " << c.e << " " << c.r;
        // Personnel starts at 1 of at most 10, so there is room, and a hire raises it to 2. The
        // fee of 10 is level 1 times hiring cost 10.
        EXPECT_EQ(world.countries.At(0)->GetPersonnel(), c.hired ? 2 : 1);
        EXPECT_EQ(world.countries.At(0)->GetFunds(), c.hired ? 100000 - 10 : 100000);
        if (c.hired) {
            // A hired character is moved to the hiring city and is Free, which makes it available
            // to the rest of the same turn.
            EXPECT_EQ(pool.GetPosition(), (MapPoint{1114, 723}));
            EXPECT_EQ(pool.GetActionCode(), ActionCode::Free);
        }
    }
}

// Funds must be strictly greater than the cost plus a multiple of the wage bill with the candidate
// already in it: 10 + 5 x 2 = 20. Temper 0 asks for 8 times that, so 40 + 160 = 200 is refused and
// 201 accepted. Tempers 1 and 2 ask for 10 and 12 times, and temper 3 refuses whatever the funds.
TEST_F(Computer, HireNeedsFundsAboveCostAndReserve) {
    // Wage bill 10; candidate: salary 5 x level 2, hiring cost 20 x level 2 = 40.
    struct Case {
        int32_t temper, funds;
        bool hired;
    };
    // clang-format off
    const Case cases[] = {
        {0, 40 + 8 * 20, false},  {0, 40 + 8 * 20 + 1, true},
        {1, 40 + 10 * 20, false}, {1, 40 + 10 * 20 + 1, true},
        {2, 40 + 12 * 20, false}, {2, 40 + 12 * 20 + 1, true},
        {3, 1000000, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        World world;
        auto sc = std::make_unique<StrategyScene>();
        world.AddCountry(1, 1, c.funds, 10, 1, kNoTable, kNoBand, c.temper);
        world.AddCity(14, 1);
        world.AddCharacter(1, 1114, 723, 1, Rank::King, Healthy(20, 10, 0));
        Character& pool = world.AddCharacter(40, -100, -100, 11, Rank::Mercenary,
                                             Stats("傭兵", 2, 100, 100, 20, 5, 20));
        sc->SetActingCountryIndex(0);
        sc->SetActingCountryId(1);
        // AiHire is called directly, which bypasses the hire chance; no seed is needed, because
        // the one candidate is the only possible pick.
        EXPECT_EQ(sc->AiHire(world.characters, world.countries, world.cities, 0), c.hired)
            << c.temper << " " << c.funds;
        EXPECT_EQ(pool.GetCountry(), c.hired ? 1 : 11);
        EXPECT_EQ(world.countries.At(0)->GetFunds(), c.hired ? c.funds - 40 : c.funds);
        // Hiring changes the country but not the rank: the character remains a Mercenary.
        EXPECT_EQ(pool.GetRank(), Rank::Mercenary);
    }
}

TEST_F(Computer, HireFromAnEmptyPoolDrawsNothing) {
    w.AddCountry(1, 1, 100000, 10, 1, kNoTable, kNoBand, 0);
    w.AddCity(14, 1);
    Acting(0, 1);
    DrawCounter counter(5);
    EXPECT_FALSE(scene->AiHire(w.characters, w.countries, w.cities, 0));
    EXPECT_EQ(counter.Drawn(), 0);
}

// The hire step must come before the domestic step and the free characters must be looked up after
// it, or the newcomer would end the turn without an order. D = 400 gives the highest hire band,
// and domestic temper 0 has a table, so both characters receive something.
TEST_F(Computer, HiredCharacterJoinsTheFollowingSteps) {
    w.AddCountry(1, 1, 100000, 10, 1, 0, kNoBand, 0);
    w.AddCity(14, 1).SetStrength(0);
    w.AddCity(13, 100).SetStrength(400);
    Character& king = w.AddCharacter(1, 1114, 723, 1, Rank::King, Healthy());
    Character& pool = w.AddCharacter(40, -100, -100, 11, Rank::Mercenary, Healthy());
    Acting(0, 1);
    // Draws: hire chance (< 80), candidate, sortie target, then one order per free character.
    FindSeed([](auto& s) { return s[0] % 100 < 80; }, 1);
    Run();
    ASSERT_EQ(pool.GetCountry(), 1);
    EXPECT_NE(king.GetActionCode(), ActionCode::Free);
    EXPECT_NE(pool.GetActionCode(), ActionCode::Free);
}

// ---- sorties ----

struct SortieFixture : Computer {
    void SetUp() override {
        w.AddCountry(1, 1, 100000, 3, 3, kNoTable, 0, 0);  // personnel full: no hire
        w.AddCity(14, 1).SetStrength(700);
        w.AddCity(13, 100).SetStrength(0);  // neutral neighbour at (800, 910)
        for (int row : {1, 2, 3}) members.push_back(&At14(row));
        Acting(0, 1);
    }
    int Sent() {
        int n = 0;
        for (Character* c : members) n += c->GetActionCode() == ActionCode::Sortie;
        return n;
    }
    // Pointers to characters held by w. They are kept while more rows are added, so AddCharacter
    // must not move the earlier ones.
    std::vector<Character*> members;
};

TEST_F(SortieFixture, FreeHealthyCharactersAttackANeutralNeighbour) {
    // t, chance (50 % at P - T = 700), r above 80: all three go.
    FindSeed([](auto& s) { return s[1] % 100 < 50 && s[2] % 100 >= 81; }, 3);
    Run();
    EXPECT_EQ(Sent(), 3);
    int32_t power = 0;
    for (Character* c : members) {
        EXPECT_EQ(c->GetDestination(), (MapPoint{800, 910}));
        EXPECT_EQ(c->GetFieldState(), FieldState::Moving);
        power += c->stats.GetCombatPower();
    }
    // The city loses the combat power of those who leave as soon as the order is given, not when
    // they arrive.
    EXPECT_EQ(w.cities.At(0)->GetStrength(), 700 - power);
}

TEST_F(SortieFixture, AtMostEightyASortieSendsOneToAll) {
    for (int32_t q = 1; q <= 3; ++q) {
        for (Character* c : members) {
            c->SetFree();
            c->SetThinking();
        }
        // The previous round's sortie lowered the strength. It has to go back to 700 or the
        // difference could fall into another chance band.
        w.cities.At(0)->SetStrength(700);
        // A size roll of 80 is the last value that leads to the extra draw; 1 + s[3] % 3 then
        // gives 1 to 3 out of the three healthy characters.
        FindSeed([&](auto& s) { return s[1] % 100 < 50 && s[2] % 100 == 80 && 1 + s[3] % 3 == q; },
                 4);
        Run();
        EXPECT_EQ(Sent(), q);
    }
}

TEST_F(SortieFixture, ChanceFailsNoSortie) {
    // The roll must be below the chance, so 50 is the first value that fails at 50 %.
    FindSeed([](auto& s) { return s[1] % 100 == 50; }, 2);
    Run();
    EXPECT_EQ(Sent(), 0);
}

TEST_F(SortieFixture, StrongerTargetDrawsNoChance) {
    w.cities.At(0)->SetStrength(99);
    w.cities.At(1)->SetStrength(100);  // P = T - 1
    DrawCounter counter(11);
    Run();
    EXPECT_EQ(Sent(), 0);
    EXPECT_EQ(counter.Drawn(), 1);  // the target only
}

// At a difference of 0 the chance is 16 %: a roll of 15 attacks and 16 does not. The failed first
// run leaves the strengths as they were, so the second can reuse the world.
TEST_F(SortieFixture, EqualStrengthUsesTheFirstBand) {
    w.cities.At(0)->SetStrength(100);
    w.cities.At(1)->SetStrength(100);
    FindSeed([](auto& s) { return s[1] % 100 == 16; }, 2);
    Run();
    EXPECT_EQ(Sent(), 0);
    for (Character* c : members) c->SetFree();
    FindSeed([](auto& s) { return s[1] % 100 == 15; }, 2);
    Run();
    // The seed fixes only the first two draws, so the size roll is open and between one and three
    // may go.
    EXPECT_GE(Sent(), 1);
}

TEST_F(SortieFixture, OnlyHealthyCharactersAreSent) {
    members[0]->stats.SetHp(79);  // 4 x 100 / 5 = 80 needed
    members[1]->stats.SetHp(80);
    members[2]->SetTraining();
    FindSeed([](auto& s) { return s[1] % 100 < 50 && s[2] % 100 >= 81; }, 3);
    Run();
    EXPECT_EQ(members[0]->GetActionCode(), ActionCode::Free);
    EXPECT_EQ(members[1]->GetActionCode(), ActionCode::Sortie);
    EXPECT_EQ(members[2]->GetActionCode(), ActionCode::Training);
}

TEST_F(SortieFixture, HealthyThresholdHoldsForTheRosterCountAndTheSortie) {
    // HP at least max HP x 0.8 truncated, also where 4 x max HP leaves 32 bits.
    struct Case {
        int32_t maxHp, hp;
        bool sent;
    };
    // The product 4 x max HP is divided by 5 and truncated: 4 x 81 / 5 = 64.8 gives 64. For
    // 536870912 the product is 2147483648, one more than INT32_MAX, so it needs a 64-bit type; the
    // threshold is then 429496729.
    const Case cases[] = {
        {81, 64, true},
        {81, 63, false},
        {80, 64, true},
        {80, 63, false},
        {536870912, 429496729, true},
        {536870912, 429496728, false},
        {INT32_MAX, 1717986917, true},
        {INT32_MAX, 1717986916, false},
    };
    for (const Case& c : cases) {
        for (Character* m : members) {
            m->SetFree();
            m->stats.SetMaxHp(c.maxHp);
            // The other two stay at 1 HP, below each threshold here, so the count and the sortie
            // depend on members[0] alone.
            m->stats.SetHp(1);
        }
        members[0]->stats.SetHp(c.hp);
        w.cities.At(0)->SetStrength(700);
        // The roster count and the sortie test the HP limit separately and must agree at the
        // boundary. Characters sent in an earlier case are still found at this point, since an
        // order sets a destination without moving them.
        const int32_t d = w.characters.CountHealthyFreeAtPlace(1114, 723, 1);
        EXPECT_EQ(d, c.sent ? 1 : 0) << c.maxHp << " " << c.hp;
        FindSeed([](auto& s) { return s[1] % 100 < 50 && s[2] % 100 >= 81; }, 3);
        Run();
        EXPECT_EQ(Sent(), c.sent ? 1 : 0) << c.maxHp << " " << c.hp;
    }
}

// The chance is drawn before healthy characters are considered. When it succeeds with nobody fit
// to go, the turn must stop there without a size roll and without searching for a character that
// does not exist.
TEST_F(SortieFixture, NoHealthyCharacterNoSortie) {
    for (Character* c : members) c->stats.SetHp(10);
    const uint32_t seed = FindSeed([](auto& s) { return s[1] % 100 < 50; }, 2);
    DrawCounter counter(seed);
    Run();
    EXPECT_EQ(Sent(), 0);
    EXPECT_EQ(counter.Drawn(), 2);  // target and chance only
}

// ---- transfers ----

struct TransferFixture : Computer {
    void SetUp() override {
        w.AddCountry(1, 1, 100000, 10, 3, kNoTable, kNoBand, 0);
        w.AddCity(14, 1).SetStrength(300);  // (1114, 723)
        w.AddCity(13, 1).SetStrength(50);   // (800, 910), own neighbour 0
        w.AddCity(19, 1).SetStrength(20);   // (1154, 389), own neighbour 1
        Acting(0, 1);
    }
    int Transferred() {
        int n = 0;
        for (int i = 0; i < w.characters.GetCount(); ++i)
            n += w.characters.At(i)->GetActionCode() == ActionCode::Transfer;
        return n;
    }
};

TEST_F(TransferFixture, InnerCityPassesOnOneFreeCharacter) {
    for (int row : {1, 2, 3}) At14(row);
    // No front city: Random(2) 1 picks the weakest own neighbour (19), then k.
    FindSeed([](auto& s) { return s[0] % 2 == 1; }, 1);
    Run();
    EXPECT_EQ(Transferred(), 1);
    Character* moved = nullptr;
    for (int i = 0; i < w.characters.GetCount(); ++i)
        if (w.characters.At(i)->GetActionCode() == ActionCode::Transfer) moved = w.characters.At(i);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetDestination(), CityPosition(19));
    EXPECT_EQ(moved->GetFieldState(), FieldState::Moving);
    EXPECT_EQ(w.cities.At(0)->GetStrength(), 300 - moved->stats.GetCombatPower());
    // A transfer moves the combat power at once: the source loses exactly what the destination
    // gains, so the total over own cities stays the same.
    EXPECT_EQ(w.cities.At(2)->GetStrength(), 20 + moved->stats.GetCombatPower());
}

// A first draw of 0 picks among the own neighbours by a second draw, here index 0, which is city
// 13. The lone character is then certain to be picked.
TEST_F(TransferFixture, RandomOwnNeighbourOnZero) {
    At14(1);
    FindSeed([](auto& s) { return s[0] % 2 == 0 && s[1] % 2 == 0; }, 2);
    Run();
    ASSERT_EQ(Transferred(), 1);
    EXPECT_EQ(w.characters.At(0)->GetDestination(), CityPosition(13));
}

TEST_F(TransferFixture, DrawnCharacterNotFreeMeansNoTransfer) {
    At14(1, ActionCode::Idle);
    At14(2);
    // No front: Random(2) 1 (weakest), then k = 0 hits the idle one: no second draw.
    const uint32_t seed = FindSeed([](auto& s) { return s[0] % 2 == 1 && s[1] % 2 == 0; }, 2);
    DrawCounter counter(seed);
    Run();
    EXPECT_EQ(Transferred(), 0);
    EXPECT_EQ(counter.Drawn(), 2);
}

// A front city is an own neighbour that itself has a foreign neighbour. Its draw of 0 selects it;
// on 1 the destination index keeps its starting value 0, so the character goes to 13 even though
// that is no front city.
TEST_F(TransferFixture, FrontCityIsPreferred) {
    w.AddCity(20, 100);  // near 19 only: 19 is a front city
    At14(1);
    // Neighbour 0 (13) is no front city and draws nothing; 19 draws Random(2).
    FindSeed([](auto& s) { return s[0] % 2 == 0; }, 2);
    Run();
    EXPECT_EQ(w.characters.At(0)->GetDestination(), CityPosition(19));
    w.characters.At(0)->SetFree();
    FindSeed([](auto& s) { return s[0] % 2 == 1; }, 2);
    Run();
    EXPECT_EQ(w.characters.At(0)->GetDestination(), CityPosition(13));  // j stays 0
}

// Each front neighbour costs one draw and the character one more, so two fronts make three draws.
// With both hit, as in {true, true, 0, 0}, 13 is chosen first and then replaced by 19. With no
// front city a single draw decides between random and weakest.
TEST_F(TransferFixture, OnlyFrontCitiesDrawForTheDestination) {
    // Own neighbours 13 (front when ハシャール 12 is neutral) and 19 (front when
    // テニシャ 20 is neutral); neither extra city is near 14. One free character, so
    // the character draw always hits.
    struct Case {
        bool front13, front19;
        int32_t first, second;
        int drawn;
        int32_t dest;
    };
    // clang-format off
    const Case cases[] = {
        {false, true, 0, 0, 2, 19},  {false, true, 1, 0, 2, 13},   // j stays 0
        {true, false, 0, 0, 2, 13},  {true, false, 1, 0, 2, 13},
        {true, true, 0, 0, 3, 19},   {true, true, 0, 1, 3, 13},    // the last hit wins
        {true, true, 1, 0, 3, 19},   {true, true, 1, 1, 3, 13},
        {false, false, 1, 0, 2, 19},                               // weakest: 19
    };
    // clang-format on
    for (const Case& c : cases) {
        World world;
        auto sc = std::make_unique<StrategyScene>();
        world.AddCountry(1, 1, 100000, 10, 3, kNoTable, kNoBand, 0);
        world.AddCity(14, 1).SetStrength(300);
        world.AddCity(13, 1).SetStrength(50);
        world.AddCity(19, 1).SetStrength(20);
        if (c.front13) world.AddCity(12, 100);
        if (c.front19) world.AddCity(20, 100);
        Character& k = world.AddCharacter(1, 1114, 723, 1, Rank::Retainer, Healthy());
        sc->SetActingCountryIndex(0);
        sc->SetActingCountryId(1);
        const uint32_t seed =
            FindSeed([&](auto& s) { return s[0] % 2 == c.first && s[1] % 2 == c.second; }, 2);
        DrawCounter counter(seed);
        sc->RunComputerTurn(world.characters, world.countries, world.cities);
        SCOPED_TRACE(testing::Message() << c.front13 << c.front19 << c.first << c.second);
        EXPECT_EQ(counter.Drawn(), c.drawn);
        EXPECT_EQ(k.GetActionCode(), ActionCode::Transfer);
        EXPECT_EQ(k.GetDestination(), CityPosition(c.dest));
    }
}

// The sortie takes the last free character, yet the transfer chance still costs a draw because it
// relies on the count made earlier. The later steps must cope with finding nobody, without looping
// for a free character.
TEST_F(Computer, FreeIsNotCountedAgainAfterTheSortie) {
    // The only free character leaves on a sortie; the transfer chance is still drawn,
    // and neither the transfer nor the domestic step finds anyone to draw for.
    w.AddCountry(1, 1, 100000, 2, 2, 0, 0, 0);  // personnel full: no hire
    w.AddCity(14, 1).SetStrength(700);
    w.AddCity(13, 100).SetStrength(0);
    w.AddCity(19, 1).SetStrength(0);
    Character& k = At14(1);
    Acting(0, 1);
    // t, chance (< 50), r (>= 81: all), the character, then Random(30) = 1.
    const uint32_t seed =
        FindSeed([](auto& s) { return s[1] % 100 < 50 && s[2] % 100 >= 81 && s[4] % 30 == 1; }, 5);
    DrawCounter counter(seed);
    Run();
    EXPECT_EQ(k.GetActionCode(), ActionCode::Sortie);
    EXPECT_EQ(counter.Drawn(), 5);
}

TEST_F(SortieFixture, CharacterDrawCoversEveryoneAtTheCity) {
    // Two more at the city who do not qualify: the character draw ranges over all five.
    At14(4, ActionCode::Idle);
    Character& weak = At14(5);
    weak.stats.SetHp(1);
    // t, chance, r >= 81 (all three healthy), then draws of Random(5) until the three
    // qualifying ones (list positions 0..2) have each been hit.
    const uint32_t seed = FindSeed(
        [](auto& s) {
            // The draws 4, 0, 3, 1, 0, 2 meet the weak one, a hit, the idle one, a hit, a repeat
            // of position 0, and the last hit. Misses are drawn again, so three characters take
            // six draws, nine in all. About one seed in 164,000 fits, hence the large third
            // argument.
            return s[1] % 100 < 50 && s[2] % 100 >= 81 && s[3] % 5 == 4 && s[4] % 5 == 0 &&
                   s[5] % 5 == 3 && s[6] % 5 == 1 && s[7] % 5 == 0 && s[8] % 5 == 2;
        },
        9, 5000000);
    ASSERT_NE(seed, 0u);
    DrawCounter counter(seed);
    Run();
    EXPECT_EQ(Sent(), 3);
    EXPECT_EQ(weak.GetActionCode(), ActionCode::Free);
    EXPECT_EQ(counter.Drawn(), 9);
}

// With a foreign neighbour, a transfer happens when Random(30) gives 1; 0 does not count. The
// attack temper has no band, so the target draw is followed directly by this one.
TEST_F(TransferFixture, ForeignNeighbourGivesOneChanceInThirty) {
    w.AddCity(7, 100);                      // ダサール (1008, 1152): foreign neighbour of 14
    w.countries.At(0)->SetMaxPersonnel(3);  // no hire
    At14(1);
    // Draws: sortie target, Random(30), ...
    FindSeed([](auto& s) { return s[1] % 30 == 0; }, 2);
    Run();
    EXPECT_EQ(Transferred(), 0);
    FindSeed([](auto& s) { return s[1] % 30 == 1; }, 2);
    Run();
    EXPECT_EQ(Transferred(), 1);
}

// ---- domestic orders ----

struct DomesticCase {
    int32_t temper, r;
    ActionCode order;
};

// The roll runs from 1 to 100 and the cases sit on both sides of the limits. For temper 0 the
// upper limits 5, 23, 41, 59, 80, 90, 93 and 100 give shares of 5, 18, 18, 18, 21, 10, 3 and 7.
TEST_F(Computer, DomesticTables) {
    using A = ActionCode;
    // clang-format off
    const DomesticCase cases[] = {
        {0, 1, A::TerritoryExpansion}, {0, 5, A::TerritoryExpansion}, {0, 6, A::AgriculturePolicy},
        {0, 23, A::AgriculturePolicy}, {0, 24, A::CommercePolicy},    {0, 41, A::CommercePolicy},
        {0, 42, A::IndustryPolicy},    {0, 59, A::IndustryPolicy},    {0, 60, A::Training},
        {0, 80, A::Training},          {0, 81, A::Patrol},            {0, 90, A::Patrol},
        {0, 91, A::Idle},              {0, 93, A::Idle},              {0, 94, A::Extension},
        {0, 100, A::Extension},
        {2, 5, A::TerritoryExpansion}, {2, 6, A::AgriculturePolicy},  {2, 25, A::AgriculturePolicy},
        {2, 26, A::CommercePolicy},    {2, 45, A::CommercePolicy},    {2, 46, A::IndustryPolicy},
        {2, 65, A::IndustryPolicy},    {2, 66, A::Training},          {2, 83, A::Training},
        {2, 84, A::Patrol},            {2, 93, A::Patrol},            {2, 94, A::Idle},
        {2, 95, A::Extension},         {2, 100, A::Extension},
        {3, 23, A::AgriculturePolicy}, {3, 24, A::CommercePolicy},    {3, 59, A::IndustryPolicy},
        {3, 60, A::Training},          {3, 79, A::Training},          {3, 80, A::Patrol},
        {3, 91, A::Patrol},            {3, 92, A::Idle},              {3, 93, A::Idle},
        {3, 94, A::Extension},
    };
    // clang-format on
    for (const DomesticCase& c : cases) {
        World world;
        auto sc = std::make_unique<StrategyScene>();
        world.AddCountry(1, 1, 100000, 10, 1, c.temper, kNoBand, 0);
        // Sentiment 90 is high enough to avoid the extra Patrol draws and below 100, where Patrol
        // is drawn again. With at most 10 places Extension is accepted too, so each case takes one
        // draw.
        world.AddCity(14, 1, 90);
        Character& k = world.AddCharacter(1, 1114, 723, 1, Rank::King, Healthy());
        sc->SetActingCountryIndex(0);
        sc->SetActingCountryId(1);
        const uint32_t seed = FindSeed([&](auto& s) { return s[0] % 100 + 1 == c.r; }, 1);
        DrawCounter counter(seed);
        sc->RunComputerTurn(world.characters, world.countries, world.cities);
        EXPECT_EQ(k.GetActionCode(), c.order) << c.temper << " " << c.r;
        EXPECT_EQ(counter.Drawn(), 1) << c.temper << " " << c.r;
    }
}

// The king earns 100 at level 1, so the wage bill is exactly 100 and the funds tests can sit right
// on the limit. Build sets king, so call it before using the pointer.
struct DomesticFixture : Computer {
    void Build(int32_t sentiment, int32_t maxPersonnel = 10, int32_t temper = 0,
               int32_t funds = 100000) {
        w.AddCountry(1, 1, funds, maxPersonnel, 1, temper, kNoBand, 0);
        w.AddCity(14, 1, sentiment);
        king = &w.AddCharacter(1, 1114, 723, 1, Rank::King, Healthy(20, 100, 0));
        Acting(0, 1);
    }
    Character* king = nullptr;
};

struct SentimentCase {
    int32_t s;
    int32_t r, d1, d2;
    ActionCode order;
    int drawn;
};

// Low sentiment can replace the table's order with Patrol, using rolls of 1 to 10. Below 60, a
// first roll above 2 or a second above 5 does so: 80 % + 20 % x 50 % = 90 %. From 60 to 84 there
// is one roll, above 5, so 50 %.
TEST_F(Computer, SentimentRule) {
    using A = ActionCode;
    // clang-format off
    const SentimentCase cases[] = {
        {59, 10, 3, 0, A::Patrol, 2},            // below 60: above 2 gives Patrol
        {59, 10, 2, 6, A::Patrol, 3},            // then the second draw
        {59, 10, 2, 5, A::AgriculturePolicy, 3},
        {60, 10, 6, 0, A::Patrol, 2},            // 60..84: above 5
        {84, 10, 5, 0, A::AgriculturePolicy, 2},
        {84, 85, 0, 0, A::Patrol, 1},            // the table's Patrol draws no second number
        {85, 10, 0, 0, A::AgriculturePolicy, 1}, // 85 and above: no rule
    };
    // clang-format on
    for (const SentimentCase& c : cases) {
        World world;
        auto sc = std::make_unique<StrategyScene>();
        world.AddCountry(1, 1, 100000, 10, 1, 0, kNoBand, 0);
        world.AddCity(14, 1, c.s);
        Character& k = world.AddCharacter(1, 1114, 723, 1, Rank::King, Healthy());
        sc->SetActingCountryIndex(0);
        sc->SetActingCountryId(1);
        const uint32_t seed = FindSeed(
            [&](auto& s) {
                // Rolls that a case does not reach are written as 0, a value s % 10 + 1 can't
                // give. Their conditions must be skipped by the draw count or no seed would match.
                return s[0] % 100 + 1 == c.r && (c.drawn < 2 || s[1] % 10 + 1 == c.d1) &&
                       (c.drawn < 3 || s[2] % 10 + 1 == c.d2);
            },
            3);
        DrawCounter counter(seed);
        sc->RunComputerTurn(world.characters, world.countries, world.cities);
        EXPECT_EQ(k.GetActionCode(), c.order) << c.s << " " << c.r << " " << c.d1;
        EXPECT_EQ(counter.Drawn(), c.drawn) << c.s << " " << c.r << " " << c.d1;
    }
}

// Patrol has nothing to gain at sentiment 100, so the whole table roll is repeated: 85 gives
// Patrol, then 10 gives AgriculturePolicy.
TEST_F(DomesticFixture, PatrolAtFullSentimentIsDrawnAgain) {
    Build(100);
    const uint32_t seed =
        FindSeed([](auto& s) { return s[0] % 100 + 1 == 85 && s[1] % 100 + 1 == 10; }, 2);
    DrawCounter counter(seed);
    Run();
    EXPECT_EQ(king->GetActionCode(), ActionCode::AgriculturePolicy);
    EXPECT_EQ(counter.Drawn(), 2);
}

// Extension is refused once the country has 25 places: 97 falls in 94 to 100 and is rejected, then
// 30 falls in 24 to 41 for CommercePolicy.
TEST_F(DomesticFixture, ExtensionAtTwentyFivePlacesIsDrawnAgain) {
    Build(90, 25);
    const uint32_t seed =
        FindSeed([](auto& s) { return s[0] % 100 + 1 == 97 && s[1] % 100 + 1 == 30; }, 2);
    DrawCounter counter(seed);
    Run();
    EXPECT_EQ(king->GetActionCode(), ActionCode::CommercePolicy);
    EXPECT_EQ(counter.Drawn(), 2);
}

TEST_F(DomesticFixture, LowFundsGiveIdleWithoutDraws) {
    Build(90, 10, 0, 100 + 200);  // wage bill 100
    DrawCounter counter(3);
    Run();
    EXPECT_EQ(king->GetActionCode(), ActionCode::Idle);
    EXPECT_EQ(counter.Drawn(), 0);
}

// One unit more than in the test before, 301 instead of 300, and the table is used. Sentiment 90
// and 10 places rule out extra draws, so the count is 1 whatever order the seed gives.
TEST_F(DomesticFixture, FundsAboveTheMarginDraw) {
    Build(90, 10, 0, 100 + 201);
    DrawCounter counter(3);
    Run();
    EXPECT_NE(king->GetActionCode(), ActionCode::Free);
    EXPECT_EQ(counter.Drawn(), 1);
}

// A temper without a table must leave the character Free and let the turn finish rather than
// repeat rolls forever. The case with funds 0 shows that this comes before the low-funds Idle, and
// sentiment 50 that no Patrol roll is made.
TEST_F(DomesticFixture, UnknownTemperGivesNoOrderAndEnds) {
    for (int32_t funds : {100000, 0}) {
        // Build adds to the world, so a fresh one is needed for each round; Build then points king
        // at the new character.
        w = World();
        Build(50, 10, 1, funds);
        DrawCounter counter(3);
        Run();
        EXPECT_EQ(king->GetActionCode(), ActionCode::Free);
        EXPECT_EQ(counter.Drawn(), 0);
    }
}

TEST_F(DomesticFixture, CharactersWithOrdersAreLeftAlone) {
    Build(90);
    king->SetTraining();
    Character& other = w.AddCharacter(2, 1114, 723, 1, Rank::Retainer, Healthy());
    DrawCounter counter(3);
    Run();
    EXPECT_EQ(king->GetActionCode(), ActionCode::Training);
    EXPECT_NE(other.GetActionCode(), ActionCode::Free);
    EXPECT_EQ(counter.Drawn(), 1);
}

// The foreign neighbour alone would cost a sortie target draw, but with the only character Idle
// nothing is drawn at all. The free character in the pool belongs to country 11 and must not count
// for city 14.
TEST_F(Computer, NoFreeCharacterNoDecision) {
    w.AddCountry(1, 1, 100000, 10, 1, 0, 0, 0);
    w.AddCity(14, 1).SetStrength(1000);
    w.AddCity(13, 100);
    At14(1, ActionCode::Idle);
    w.AddCharacter(40, -100, -100, 11, Rank::Mercenary, Healthy());
    Acting(0, 1);
    DrawCounter counter(9);
    Run();
    EXPECT_EQ(counter.Drawn(), 0);
}

// Runs five turns twice from the same seed on equal worlds with two own cities, two neutral ones
// and a hiring pool. A difference would mean that a decision depends on something besides the
// world and the generator.
TEST_F(Computer, SeededTurnsAreReproducible) {
    auto build = [](World& world) {
        world.AddCountry(1, 1, 20000, 12, 2, 0, 0, 0);
        world.AddCity(14, 1, 70).SetStrength(400);
        world.AddCity(19, 1, 55).SetStrength(10);
        world.AddCity(13, 100).SetStrength(0);
        world.AddCity(7, 100).SetStrength(30);
        world.AddCharacter(1, 1114, 723, 1, Rank::King, Healthy(40, 30, 0));
        world.AddCharacter(2, 1114, 723, 1, Rank::Retainer, Healthy(30, 20, 0));
        world.AddCharacter(3, 1154, 389, 1, Rank::Retainer, Healthy(20, 20, 0));
        for (int row = 40; row <= 44; ++row)
            world.AddCharacter(row, -100, -100, 11, Rank::Mercenary, Healthy(15, 10, 30));
    };
    auto run = [&](std::vector<int>& actions) {
        World world;
        build(world);
        auto sc = std::make_unique<StrategyScene>();
        sc->SetActingCountryIndex(0);
        sc->SetActingCountryId(1);
        plat::SRand(4242);
        for (int turn = 0; turn < 5; ++turn) {
            sc->RunComputerTurn(world.characters, world.countries, world.cities);
            for (int i = 0; i < world.characters.GetCount(); ++i) {
                Character* c = world.characters.At(i);
                actions.push_back(static_cast<int>(c->GetActionCode()));
                actions.push_back(c->GetCountry());
                // Orders are cleared after they are recorded so that the next turn has free
                // characters to decide for.
                c->SetFree();
            }
            actions.push_back(world.countries.At(0)->GetFunds());
        }
        // The next number shows whether both runs left the generator in the same place, which
        // catches a differing number of draws even when the orders match.
        actions.push_back(plat::Rand());
    };
    std::vector<int> first, second;
    run(first);
    run(second);
    EXPECT_EQ(first, second);
}

}  // namespace
