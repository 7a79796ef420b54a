/*
 * Drives the command scene's turn rotation by calling Tick directly, then reads back the scene,
 * the world and the headless platform log. A phase goes through the countries in turn order: the
 * first tick starts a turn, later turns follow ten ticks apart, and the phase is done nine ticks
 * after the last computer turn. A computer turn moves the turn index on and restarts the timer,
 * while the player's turn stops the timer and leaves the index alone. Other tests call PayUpkeep
 * and RecomputeStrengths directly on small worlds, so their figures do not depend on tick counts.
 */
#include <gtest/gtest.h>

#include "platform/GameTimer.h"
#include "tests/scenes/command/CommandTestWorld.h"

using namespace cmdtest;

namespace {

// GoogleTest builds a new fixture for each test, so scene and world start fresh. Ticks are
// delivered by hand; the 100 ms timer from SetUp serves as state in which a test can see the scene
// stop or restart it.
struct Rotation : ::testing::Test {
    void SetUp() override {
        hwnd = OpenWindow();
        scene->Reset();
        plat::SetTimer(hwnd, plat::kGameTimerId, 100);
    }
    void Tick() {
        scene->Tick(hwnd, plat::kGameTimerId, world.characters, world.countries, world.cities);
    }
    // Countries without cities: their turns draw nothing.
    void AddCountries(int n, int playerId = 0) {
        // Ids run from 1, so the country at list position i has id i + 1. The default playerId 0
        // matches no id and leaves every country to the computer.
        for (int id = 1; id <= n; ++id)
            world.AddCountry(id, id == playerId ? 0 : 1, 1000, 10, 0, 0, 0, 0);
    }
    // Call this after AddCountries, with at most one value per country. Value i is stored in the
    // country at position i and names the position that acts in turn i.
    void SetOrders(std::initializer_list<int32_t> orders) {
        int i = 0;
        for (int32_t o : orders) world.countries.At(i++)->SetTurnOrder(o);
    }
    int32_t TurnsTaken(int i) { return world.countries.At(i)->GetTurnsTaken(); }

    plat::WindowHandle hwnd = nullptr;
    std::unique_ptr<StrategyScene> scene = std::make_unique<StrategyScene>();
    World world;
};

TEST_F(Rotation, SixComputerCountriesTakeSixtyTicks) {
    AddCountries(6);
    SetOrders({3, 0, 5, 1, 4, 2});
    std::vector<int32_t> actedIds;
    for (int tick = 1; tick <= 60; ++tick) {
        // A computer turn raises the index on the tick that starts it, so a rise marks a turn. The
        // drop from 6 to 0 at tick 60 is no rise and adds no seventh id.
        const int32_t before = scene->GetTurnIndex();
        Tick();
        if (scene->GetTurnIndex() > before) {
            actedIds.push_back(scene->GetActingCountryId());
            EXPECT_EQ((tick - 1) % 10, 0) << "turn at tick " << tick;
            EXPECT_EQ(plat::headless::TimerPeriod(plat::kGameTimerId),
                      std::optional<uint32_t>(100));
        }
        // The sixth turn brings the index level with the number of countries, yet the phase stays
        // open until tick 60.
        if (tick == 51) {
            EXPECT_EQ(scene->GetTurnIndex(), 6);
        }
        if (tick < 60) {
            EXPECT_NE(scene->GetMenuState(), MenuState::PhaseDone) << tick;
        }
    }
    EXPECT_EQ(scene->GetMenuState(), MenuState::PhaseDone);
    EXPECT_EQ(scene->GetTurnIndex(), 0);
    EXPECT_EQ(scene->GetTurnTick(), 10);
    // Each id is the order value plus one: 3, 0, 5, 1, 4, 2 gives 4, 1, 6, 2, 5, 3.
    EXPECT_EQ(actedIds, (std::vector<int32_t>{4, 1, 6, 2, 5, 3}));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(TurnsTaken(i), 1);
}

TEST_F(Rotation, TurnOrderValuesNameListPositions) {
    AddCountries(3);
    SetOrders({2, 0, 1});
    std::vector<int32_t> acting;
    for (int tick = 0; tick < 30; ++tick) {
        const int32_t before = scene->GetTurnIndex();
        Tick();
        if (scene->GetTurnIndex() > before) acting.push_back(scene->GetActingCountryIndex());
    }
    // Positions come out just as the order list was written. Sorting the countries by their own
    // values would give 1, 2, 0 instead.
    EXPECT_EQ(acting, (std::vector<int32_t>{2, 0, 1}));
}

TEST_F(Rotation, PlayersTurnStopsTheTimer) {
    AddCountries(3, 2);
    SetOrders({1, 0, 2});  // the player (list position 1) acts first
    world.AddCity(14, 2);
    world.AddCity(13, 1);
    Character& k = world.AddCharacter(1, 1114, 723, 2, Rank::King,
                                      Stats("アシュトン", 3, 100, 100, 20, 10, 0));
    // Wrong strengths are planted so that the checks below pass only if the start of the turn
    // computes them anew. City 14 then gets its king's combat power, and city 13, with nobody
    // near, gets 0.
    world.cities.At(0)->SetStrength(-5);
    world.cities.At(1)->SetStrength(77);
    const int32_t funds = world.countries.At(1)->GetFunds();

    Tick();
    EXPECT_EQ(scene->IsPlayerTurn(), 1);
    EXPECT_EQ(scene->GetActingCountryIndex(), 1);
    EXPECT_EQ(scene->GetActingCountryId(), 2);
    EXPECT_EQ(scene->GetTurnTick(), 0);
    // The index stays at 0 while the player acts; after a computer turn it would already be 1.
    EXPECT_EQ(scene->GetTurnIndex(), 0);
    EXPECT_FALSE(plat::headless::TimerPeriod(plat::kGameTimerId).has_value());
    // The king's wage is 3 x 10 = 30, yet the funds are untouched: starting the player's turn
    // neither charges upkeep nor counts the turn.
    EXPECT_EQ(world.countries.At(1)->GetFunds(), funds);
    EXPECT_EQ(TurnsTaken(1), 0);
    EXPECT_EQ(world.cities.At(0)->GetStrength(), k.stats.GetCombatPower());
    EXPECT_EQ(world.cities.At(1)->GetStrength(), 0);
    EXPECT_EQ(world.countries.At(1)->GetStrength(), k.stats.GetCombatPower());

    // At ten ticks a turn, 25 ticks would be enough for two more turns if the rotation were still
    // running.
    for (int i = 0; i < 25; ++i) Tick();  // a stray tick starts no turn
    EXPECT_EQ(scene->GetTurnIndex(), 0);
    EXPECT_EQ(scene->GetActingCountryId(), 2);
    EXPECT_NE(scene->GetMenuState(), MenuState::PhaseDone);
}

// The timer and paint entries of the headless log since the last ClearLog.
std::vector<std::string> TimerAndPaintLog() {
    std::vector<std::string> out;
    // rfind with position 0 can match only at the start of the text, so each of these is a prefix
    // test.
    for (const auto& e : plat::headless::Log())
        if (e.what.rfind("KillTimer", 0) == 0 || e.what.rfind("SetTimer", 0) == 0 ||
            e.what.rfind("Paint", 0) == 0)
            out.push_back(e.what);
    return out;
}

TEST_F(Rotation, TurnStartStopsTheTimerThenRestartsAndRedraws) {
    AddCountries(2, 2);
    SetOrders({0, 1});  // the computer country (position 0) first, then the player
    plat::headless::ClearLog();
    Tick();
    // The comparison covers the order too: the timer is stopped before it is set again, and the
    // repaint of the whole window comes last.
    EXPECT_EQ(TimerAndPaintLog(),
              (std::vector<std::string>{"KillTimer 1", "SetTimer 1 100", "Paint 0 0 840 480"}));
    plat::headless::ClearLog();
    for (int i = 0; i < 9; ++i) Tick();
    EXPECT_TRUE(TimerAndPaintLog().empty());  // ticks between turns touch neither
    Tick();                                   // the tenth: the player's turn
    // No SetTimer follows the KillTimer here, so the rotation rests while the player acts.
    EXPECT_EQ(TimerAndPaintLog(), (std::vector<std::string>{"KillTimer 1", "Paint 0 0 840 480"}));
    EXPECT_EQ(scene->IsPlayerTurn(), 1);
}

TEST_F(Rotation, TimerPeriodFollowsTheSpeed) {
    struct Case {
        int32_t speed;
        std::optional<uint32_t> period;
    };
    for (const Case& c : {Case{0, 100}, Case{1, 200}, Case{2, 50}, Case{5, std::nullopt}}) {
        // Each speed gets its own world, but the scene is shared and so must be reset before it
        // takes the new speed.
        World w;
        w.AddCountry(1, 1, 1000, 10, 0, 0, 0, 0);
        w.AddCountry(2, 1, 1000, 10, 0, 0, 0, 0);
        w.countries.At(0)->SetTurnOrder(0);
        w.countries.At(1)->SetTurnOrder(1);
        scene->Reset();
        scene->SetSpeed(c.speed);
        // The period 1000 is none of the expected ones, so a timer that Tick left alone would fail
        // the check. At speed 5 the timer is stopped and not set again.
        plat::SetTimer(hwnd, plat::kGameTimerId, 1000);
        scene->Tick(hwnd, plat::kGameTimerId, w.characters, w.countries, w.cities);
        EXPECT_EQ(plat::headless::TimerPeriod(plat::kGameTimerId), c.period) << c.speed;
    }
}

TEST_F(Rotation, SingleCountryMarksTheEnding) {
    AddCountries(1);
    SetOrders({0});
    world.countries.At(0)->SetTurnsTaken(41);
    Tick();
    EXPECT_EQ(scene->IsEndingPending(), 1);
    // The turn of this tick is counted before the mark takes the count.
    EXPECT_EQ(scene->GetSurvivorTurns(), 42);
    for (int i = 0; i < 30; ++i) Tick();
    world.countries.At(0)->SetTurnsTaken(99);
    Tick();
    EXPECT_EQ(scene->GetSurvivorTurns(), 42);  // written once
    // Clearing the mark lets the next tick write the count again. It reads 99 and not 100, so that
    // tick counted no turn.
    scene->SetEndingPending(0);
    Tick();
    EXPECT_EQ(scene->GetSurvivorTurns(), 99);
}

TEST_F(Rotation, NoCountriesEndsThePhaseAfterNineTicks) {
    scene->SetTurnTick(10);
    Tick();  // 11 >= 9 at once: turnIndex 0 >= n 0
    EXPECT_EQ(scene->GetMenuState(), MenuState::PhaseDone);
    // An empty list is no lone survivor, so the ending is not marked.
    EXPECT_EQ(scene->IsEndingPending(), 0);
    scene->SetMenuState(MenuState::Main);
    scene->SetTurnTick(0);
    // From 0, eight ticks leave the counter below the limit of 9 and the ninth reaches it.
    for (int i = 0; i < 8; ++i) Tick();
    EXPECT_EQ(scene->GetMenuState(), 0);
    Tick();
    EXPECT_EQ(scene->GetMenuState(), MenuState::PhaseDone);
}

TEST_F(Rotation, MissingActingCountryIsSkipped) {
    AddCountries(2);
    SetOrders({5, 0});  // position 5 does not exist
    plat::headless::ClearLog();
    Tick();
    // A turn whose position is vacant still uses up its place in the order, but no country's turn
    // is counted and the timer is not stopped.
    EXPECT_EQ(scene->GetTurnIndex(), 1);
    EXPECT_EQ(TurnsTaken(0) + TurnsTaken(1), 0);
    for (const auto& e : plat::headless::Log())
        EXPECT_EQ(e.what.find("KillTimer"), std::string::npos);
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_EQ(TurnsTaken(0), 1);  // the country at position 0 acts second
}

struct Upkeep : Rotation {};

TEST_F(Upkeep, RetainersGoWeakestFirstUntilTheBillFits) {
    Country& c = world.AddCountry(1, 1, 500, 10, 4, 0, 0, 0);
    // Wage bills: king 100, retainers 200 (weak), 150 (weakest), 150 (strong).
    world.AddCharacter(1, 1114, 723, 1, Rank::King, Stats("アシュトン", 1, 100, 100, 40, 100, 0));
    Character& r1 = world.AddCharacter(2, 1114, 723, 1, Rank::Retainer,
                                       Stats("クリフ", 1, 100, 100, 20, 200, 0));
    Character& r2 = world.AddCharacter(3, 1114, 723, 1, Rank::Retainer,
                                       Stats("クロード", 1, 100, 100, 10, 150, 0));
    Character& r3 = world.AddCharacter(4, 1114, 723, 1, Rank::Retainer,
                                       Stats("ピピン", 1, 100, 100, 30, 150, 0));
    ASSERT_EQ(world.characters.GetTotalSalary(1), 600);
    scene->PayUpkeep(world.characters, c);
    // Combat power decides who leaves, not the wage: r2 goes at 150 although r1 costs 200. The
    // loop stops as soon as the bill fits.
    EXPECT_EQ(r2.GetCountry(), 11);  // 600 -> 450 fits 500
    EXPECT_EQ(r1.GetCountry(), 1);
    EXPECT_EQ(r3.GetCountry(), 1);
    // A dismissed character joins country 11 and is moved off the map, and the country's personnel
    // drops from 4 to 3.
    EXPECT_EQ(r2.GetPosition(), (MapPoint{-100, -100}));
    EXPECT_EQ(c.GetPersonnel(), 3);
    EXPECT_EQ(c.GetFunds(), 50);
}

TEST_F(Upkeep, SoldiersGoBeforeRetainers) {
    Country& c = world.AddCountry(1, 1, 300, 10, 3, 0, 0, 0);
    Character& ret = world.AddCharacter(2, 1114, 723, 1, Rank::Retainer,
                                        Stats("クリフ", 1, 100, 100, 1, 200, 0));
    Character& sol = world.AddCharacter(15, 1114, 723, 1, Rank::Soldier,
                                        Stats("民間兵", 1, 100, 100, 90, 200, 0));
    scene->PayUpkeep(world.characters, c);
    // The bill is 400 against funds of 300. Rank counts before strength, so the soldier leaves
    // although he is far stronger than the retainer; 300 - 200 leaves 100.
    EXPECT_EQ(sol.GetCountry(), 11);
    EXPECT_EQ(ret.GetCountry(), 1);
    EXPECT_EQ(c.GetFunds(), 100);
}

TEST_F(Upkeep, KingAndMercenariesStayAndFundsGoNegative) {
    Country& c = world.AddCountry(1, 1, 100, 10, 2, 0, 0, 0);
    world.AddCharacter(1, 1114, 723, 1, Rank::King, Stats("アシュトン", 1, 100, 100, 40, 150, 0));
    world.AddCharacter(40, 1114, 723, 1, Rank::Mercenary, Stats("傭兵", 1, 100, 100, 10, 100, 0));
    scene->PayUpkeep(world.characters, c);
    EXPECT_EQ(world.characters.CountOfCountry(1), 2);
    EXPECT_EQ(c.GetPersonnel(), 2);
    // The bill is 150 + 100 = 250 and nobody here can be dismissed, so it is paid in full: 100 -
    // 250 = -150.
    EXPECT_EQ(c.GetFunds(), -150);
}

TEST_F(Upkeep, ComputerTurnPaysItsUpkeep) {
    world.AddCountry(1, 1, 1000, 10, 1, 1 /* no domestic table */, 0, 0);
    world.countries.At(0)->SetTurnOrder(0);
    world.AddCharacter(1, 1114, 723, 1, Rank::King, Stats("アシュトン", 2, 100, 100, 40, 150, 0));
    Tick();
    // The wage is level times salary per level, 2 x 150 = 300, taken from 1000.
    EXPECT_EQ(world.countries.At(0)->GetFunds(), 700);
}

TEST(Strengths, CityAndCountryStrengths) {
    World w;
    auto scene = std::make_unique<StrategyScene>();
    w.AddCountry(1, 1, 1000, 10, 3, 0, 0, 0);
    w.AddCountry(2, 1, 1000, 10, 1, 0, 0, 0);
    w.AddCity(14, 1);    // (1114, 723)
    w.AddCity(13, 100);  // neutral (800, 910)
    Character& a =
        w.AddCharacter(1, 1114, 723, 1, Rank::King, Stats("アシュトン", 1, 100, 100, 40, 0, 0));
    // A city's reach is measured on each axis: 149 away on both still counts, though the straight
    // distance is about 211, while 150 on one axis is already too far.
    Character& b = w.AddCharacter(2, 1114 + 149, 723 - 149, 1, Rank::Retainer,
                                  Stats("クリフ", 1, 100, 100, 20, 0, 0));
    Character& far = w.AddCharacter(3, 1114 + 150, 723, 1, Rank::Retainer,
                                    Stats("クロード", 1, 100, 100, 20, 0, 0));
    Character& sick =
        w.AddCharacter(4, 1114, 723, 1, Rank::Retainer, Stats("ピピン", 1, 100, 100, 20, 0, 0));
    sick.SetRecuperating();
    Character& foe =
        w.AddCharacter(5, 1114, 723, 2, Rank::King, Stats("ハンガス", 1, 100, 100, 50, 0, 0));
    w.AddCharacter(15, 800, 910, 11, Rank::Mercenary, Stats("民間兵", 1, 100, 100, 50, 0, 0));
    scene->RecomputeStrengths(w.characters, w.countries, w.cities);
    EXPECT_EQ(w.cities.At(0)->GetStrength(), a.stats.GetCombatPower() + b.stats.GetCombatPower());
    EXPECT_EQ(w.cities.At(1)->GetStrength(), 0);
    // The country's total has no limit of distance or health, so the distant and the recuperating
    // retainer count here although the city left them out.
    EXPECT_EQ(w.countries.At(0)->GetStrength(),
              a.stats.GetCombatPower() + b.stats.GetCombatPower() + far.stats.GetCombatPower() +
                  sick.stats.GetCombatPower());
    EXPECT_EQ(w.countries.At(1)->GetStrength(), foe.stats.GetCombatPower());
}

}  // namespace
