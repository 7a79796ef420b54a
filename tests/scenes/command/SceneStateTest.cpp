/*
 * Checks the state a scene has after Reset and Init, and three small rules beside it: the city
 * pager's arrows, the random helper and the bounds of the pending tables. Reset restores the
 * scene's own defaults; Init then takes the acting country, the player's city count and the turn
 * orders from the lists it is given. The fixture supplies an empty world and does not call Reset,
 * so its tests add what they need and call Reset before Init.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/scenes/command/CommandTestWorld.h"

using namespace cmdtest;

namespace {

struct SceneState : ::testing::Test {
    void SetUp() override { hwnd = OpenWindow(); }
    plat::WindowHandle hwnd = nullptr;
    std::unique_ptr<StrategyScene> scene = std::make_unique<StrategyScene>();
    World world;
};

TEST_F(SceneState, AfterWindowCreation) {
    // All three countries have 1 as second argument, which makes them computer countries; that is
    // why the own city count below is 0 although country 1 owns a city.
    world.AddCountry(3, 1, 1000, 10, 2, 0, 0, 0);
    world.AddCountry(5, 1, 1000, 10, 2, 0, 0, 0);
    world.AddCountry(1, 1, 1000, 10, 2, 0, 0, 0);
    City& a = world.AddCity(14, 1);
    City& b = world.AddCity(13, 100);
    // Set beforehand so that the checks on the cities prove the marks were cleared, not merely
    // absent from the start.
    a.MarkHired();
    a.SetRiot();
    b.SetRiot();
    scene->Reset();
    scene->Init(hwnd, world.characters, world.countries, world.cities);

    EXPECT_EQ(scene->GetMenuState(), 0);
    EXPECT_EQ(scene->GetTurnTick(), 10);
    EXPECT_EQ(scene->GetTurnIndex(), 0);
    EXPECT_EQ(scene->GetMonth(), 1);
    EXPECT_EQ(scene->GetTurnCount(), 1);
    EXPECT_EQ(scene->GetSpeed(), 0);
    EXPECT_EQ(scene->IsMusicOff(), 0);
    EXPECT_EQ(scene->IsEndingPending(), 0);
    EXPECT_EQ(scene->GetSurvivorTurns(), 0);
    EXPECT_EQ(scene->GetOwnCityCount(), 0);
    EXPECT_EQ(scene->GetOwnCityArrows(), ArrowState::Single);
    EXPECT_EQ(scene->GetActingCountryId(), 3);  // the first country of the list, before the shuffle
    for (int i = 0; i < world.cities.GetCount(); ++i) {
        EXPECT_FALSE(world.cities.At(i)->IsHiredThisTurn());
        EXPECT_FALSE(world.cities.At(i)->IsRiot());
    }
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c) {
            EXPECT_EQ(scene->IsAlliancePending(r, c), 0);
            EXPECT_EQ(scene->IsBreakPending(r, c), 0);
        }
    // The shuffle may give any order, so the values are gathered in a set. Three countries
    // yielding exactly 0, 1 and 2 means none is repeated or skipped.
    std::set<int32_t> orders;
    for (int i = 0; i < world.countries.GetCount(); ++i)
        orders.insert(world.countries.At(i)->GetTurnOrder());
    EXPECT_EQ(orders, (std::set<int32_t>{0, 1, 2}));
}

TEST_F(SceneState, InitCountsThePlayersCities) {
    world.AddCountry(1, 1, 1000, 10, 2, 0, 0, 0);
    // The 0 makes country 2 the player's although it is second in the list, so its cities 14, 19
    // and 17 count and city 13 does not.
    world.AddCountry(2, 0, 1000, 10, 2, 0, 0, 0);
    world.AddCity(14, 2);
    world.AddCity(13, 1);
    world.AddCity(19, 2);
    world.AddCity(17, 2);
    scene->Reset();
    scene->Init(hwnd, world.characters, world.countries, world.cities);
    EXPECT_EQ(scene->GetOwnCityCount(), 3);
    EXPECT_EQ(scene->GetOwnCityIndex(), 0);
    EXPECT_EQ(scene->GetOwnCityArrows(), ArrowState::First);
}

TEST_F(SceneState, InitWithoutCountriesKeepsTheActingId) {
    scene->Reset();
    // Has to follow Reset, which sets the id to 0. With no first country to take an id from, Init
    // leaves the 4 in place.
    scene->SetActingCountryId(4);
    scene->Init(hwnd, world.characters, world.countries, world.cities);
    EXPECT_EQ(scene->GetActingCountryId(), 4);
    EXPECT_EQ(scene->GetOwnCityCount(), 0);
}

TEST_F(SceneState, ResetKeepsMusicOffAndRestoresNormalSpeed) {
    scene->Reset();
    scene->SetMusicOff(1);
    scene->SetSpeed(2);
    scene->SetMonth(7);
    scene->SetTurnCount(31);
    scene->SetEndingPending(1);
    scene->SetMenuState(MenuState::System);
    scene->SetPlayerTurn(1);
    scene->Reset();
    EXPECT_EQ(scene->IsMusicOff(), 1);
    EXPECT_EQ(scene->GetSpeed(), 0);
    EXPECT_EQ(scene->GetMonth(), 1);
    EXPECT_EQ(scene->GetTurnCount(), 1);
    EXPECT_EQ(scene->IsEndingPending(), 0);
    EXPECT_EQ(scene->GetMenuState(), 0);
    EXPECT_EQ(scene->IsPlayerTurn(), 0);
    EXPECT_EQ(scene->GetTurnTick(), 10);
    EXPECT_EQ(scene->GetOwnCityArrows(), ArrowState::Single);
    EXPECT_EQ(scene->GetActingCountryId(), 0);
}

TEST(OwnCityPager, Rule) {
    struct Case {
        int32_t count, index, before, expected;
    };
    // With 3 cities, index 0 is First, 1 is Both and 2 is Last, and a lone city is Single whatever
    // was there before. With 0 cities the rule does nothing, so 3 stays 3 and 0 stays 0.
    const Case cases[] = {
        {3, 0, 6, ArrowState::First},
        {3, 1, 6, ArrowState::Both},
        {3, 2, 6, ArrowState::Last},
        {2, 1, 6, ArrowState::Last},
        {1, 0, 2, ArrowState::Single},
        {0, 0, 3, 3},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto scene = std::make_unique<StrategyScene>();
        scene->SetOwnCityCount(c.count);
        scene->SetOwnCityIndex(c.index);
        scene->SetOwnCityArrows(c.before);
        scene->ApplyOwnCityPagerRule();
        EXPECT_EQ(scene->GetOwnCityArrows(), c.expected) << c.count << " " << c.index;
    }
}

TEST(SceneRandom, BasePlusRandModRange) {
    // Each call must use up exactly one number: the second loop goes on at entry 100 after the
    // first hundred calls, and an extra draw would shift every later comparison. A remainder of 0
    // to 9 plus base 1 gives 1 to 10.
    const std::vector<int32_t> seq = RandSequence(77, 200);
    for (int i = 0; i < 100; ++i) {
        const int32_t v = StrategyScene::Random(10, 1);
        EXPECT_EQ(v, 1 + seq[i] % 10);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 10);
    }
    for (int i = 100; i < 200; ++i) {
        const int32_t v = StrategyScene::Random(100, 0);
        EXPECT_EQ(v, seq[i] % 100);
    }
}

TEST(SceneTables, OutOfRangeEntriesReadZero) {
    auto scene = std::make_unique<StrategyScene>();
    // The tables are 7 by 7, so 7 is the first index past the end and -1 the last before the
    // start.
    EXPECT_EQ(scene->IsAlliancePending(7, 0), 0);
    EXPECT_EQ(scene->IsBreakPending(-1, 3), 0);
    scene->ClearAlliancePending(9, 9);  // ignored
}

}  // namespace
