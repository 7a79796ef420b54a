#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

#include "app/GameApp.h"
#include "app/MonthEnd.h"
#include "platform/Headless.h"
#include "tests/app/AppHarness.h"
#include "tests/support/TempGameDir.h"

namespace {

// r(a..b) as the month end draws it.
int32_t Draw(int32_t a, int32_t b) { return a + plat::Rand() % (b - a + 1); }

class MonthEndTest : public ::testing::Test {
protected:
    TempGameDir dir;  // the autosave writes slot 1
    AppHarness harness;
    GameApp& app = harness.App();
    plat::WindowHandle hwnd = harness.Hwnd();
    StrategyScene& command = app.GetCommandScene();
    FieldScene& field = app.GetFieldScene();
    CharacterList& characters = app.GetCharacters();
    CountryList& countries = app.GetCountries();
    CityList& cities = app.GetCities();

    MonthEnd End() { return MonthEnd(command, field, characters, countries, cities); }

    // Closes the month that is now `month` (so the next one begins).
    void CloseMonth(int32_t month) {
        command.SetMonth(month);
        field.SetMonth(month);
        End().Run(hwnd);
    }
    City& CityNamed(int32_t id) { return *cities.FindById(id); }
    Country& CountryOf(int32_t id) { return *countries.FindById(id); }
    Character& Named(const char* name) { return *characters.FindByName(name); }
    // The month the city's turn belongs to, for CloseCity alone.
    void CloseCityIn(int32_t monthAfter, City& city) {
        command.SetMonth(monthAfter);
        End().CloseCity(city);
    }
};

TEST_F(MonthEndTest, PreparesTheNextCommandPhase) {
    command.SetMenuState(MenuState::PhaseDone);
    command.SetTurnIndex(6);
    command.SetActingCountryIndex(5);
    command.SetTurnTick(3);
    command.SetOwnCityIndex(2);
    CloseMonth(4);
    EXPECT_EQ(command.GetMenuState(), 0);
    EXPECT_EQ(command.GetTurnIndex(), 0);
    EXPECT_EQ(command.GetActingCountryIndex(), 0);
    EXPECT_EQ(command.GetTurnTick(), 10);
    EXPECT_EQ(command.GetOwnCityIndex(), 0);
    std::vector<bool> seen(6, false);
    for (int i = 0; i < 6; ++i) {
        const int32_t order = countries.At(i)->GetTurnOrder();
        ASSERT_GE(order, 0);
        ASSERT_LT(order, 6);
        seen[order] = true;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 6);
    const Country* first = countries.At(countries.At(0)->GetTurnOrder());
    EXPECT_EQ(command.GetActingCountryId(), first->GetId());
    EXPECT_EQ(command.GetMonth(), 5);
    EXPECT_EQ(field.GetMonth(), 5);
    EXPECT_EQ(command.GetTurnCount(), 2);
}

TEST_F(MonthEndTest, WithNoCountryTheActingIdStays) {
    countries.Clear();
    command.SetActingCountryId(4);
    CloseMonth(2);
    EXPECT_EQ(command.GetActingCountryId(), 4);
    EXPECT_EQ(command.GetMonth(), 3);
}

// Month before the end -> how country 1's funds change.
struct SeasonCase {
    int32_t monthBefore;
    int kind;  // 0 none, 1 agriculture value, 2 commerce value, 3 industry value,
               // 4 agriculture income, 5 commerce income, 6 industry income
};

class SeasonTest : public MonthEndTest, public ::testing::WithParamInterface<SeasonCase> {};

TEST_P(SeasonTest, AddsTheIncomeOfTheMonth) {
    const SeasonCase c = GetParam();
    Country& rohan = CountryOf(1);
    rohan.SetAgriculture(1000);
    rohan.SetCommerce(2000);
    rohan.SetIndustry(3000);
    City& capital = CityNamed(14);
    capital.SetPopulation(8000);
    capital.SetAgriculture(40);   // 320
    capital.SetCommerce(41);      // 328
    capital.SetIndustry(42);      // 336
    for (int i = 0; i < cities.GetCount(); ++i) cities.At(i)->SetSentiment(100);
    const int32_t expectedGain[] = {0, 1000, 2000, 3000, 320, 328, 336};
    const int32_t funds = rohan.GetFunds();
    CloseMonth(c.monthBefore);
    EXPECT_EQ(rohan.GetFunds() - funds, expectedGain[c.kind]);
    EXPECT_EQ(command.GetMonth(), c.monthBefore == 12 ? 1 : c.monthBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryMonth, SeasonTest,
    ::testing::Values(SeasonCase{12, 1}, SeasonCase{1, 0}, SeasonCase{2, 4}, SeasonCase{3, 0},
                      SeasonCase{4, 2}, SeasonCase{5, 0}, SeasonCase{6, 5}, SeasonCase{7, 0},
                      SeasonCase{8, 3}, SeasonCase{9, 0}, SeasonCase{10, 6}, SeasonCase{11, 0}));

TEST_F(MonthEndTest, ClosingDecemberGrowsThePopulationAndCountsOn) {
    command.SetTurnCount(12);
    CityNamed(2).SetPendingGrowth(120);
    CityNamed(3).SetPopulation(999990);
    CityNamed(3).SetPendingGrowth(49);
    CloseMonth(12);
    EXPECT_EQ(command.GetMonth(), 1);
    EXPECT_EQ(field.GetMonth(), 1);
    EXPECT_EQ(command.GetTurnCount(), 13);
    EXPECT_EQ(CityNamed(2).GetPopulation(), 7120);
    EXPECT_EQ(CityNamed(2).GetPendingGrowth(), 0);
    EXPECT_EQ(CityNamed(3).GetPopulation(), 999999);
    EXPECT_EQ(CityNamed(3).GetPendingGrowth(), 0);
}

TEST_F(MonthEndTest, PendingGrowthWaitsForJanuary) {
    CityNamed(2).SetPendingGrowth(120);
    CloseMonth(5);
    EXPECT_EQ(CityNamed(2).GetPopulation(), 7000);
    EXPECT_EQ(CityNamed(2).GetPendingGrowth(), 120);
}

TEST_F(MonthEndTest, SentimentOneRiotsInEveryOwnedCityAndTheMarkLastsOneMonth) {
    for (int i = 0; i < cities.GetCount(); ++i) cities.At(i)->SetSentiment(1);
    CountryOf(2).SetAgriculture(30);
    CountryOf(2).SetCommerce(100);
    CountryOf(2).SetIndustry(5000);
    CloseMonth(1);  // month 2 rolls
    for (int i = 0; i < cities.GetCount(); ++i) {
        const City& city = *cities.At(i);
        EXPECT_EQ(city.IsRiot(), city.GetOwner() != 100) << city.GetId();
    }
    EXPECT_EQ(cities.CountRiots(), 6);
    EXPECT_EQ(CountryOf(2).GetAgriculture(), 0);
    EXPECT_LE(CountryOf(2).GetCommerce(), 50);
    EXPECT_GE(CountryOf(2).GetCommerce(), 0);
    EXPECT_GE(CountryOf(2).GetIndustry(), 4900);
    EXPECT_LE(CountryOf(2).GetIndustry(), 4950);
    for (int id = 1; id <= 6; ++id) {
        EXPECT_GE(CountryOf(id).GetIndustry(), 0) << id;
    }

    CloseMonth(2);  // month 3 has no roll: the marks are cleared
    EXPECT_EQ(cities.CountRiots(), 0);
}

TEST_F(MonthEndTest, RiotDrawsAreMadeForEveryCityInTheRiotMonths) {
    for (int32_t monthAfter : {2, 6, 10}) {
        plat::SRand(11);
        plat::Rand();
        const int32_t next = plat::Rand();
        plat::SRand(11);
        CloseCityIn(monthAfter, CityNamed(2));  // neutral, nobody there: one draw
        EXPECT_EQ(plat::Rand(), next) << monthAfter;
        EXPECT_FALSE(CityNamed(2).IsRiot());
    }
    plat::SRand(11);
    const int32_t first = plat::Rand();
    plat::SRand(11);
    CloseCityIn(3, CityNamed(2));
    EXPECT_EQ(plat::Rand(), first);
}

TEST_F(MonthEndTest, TwoAgricultureOrdersInOneCityApplyTwice) {
    Named("アシュトン").SetAgriculturePolicy();
    Named("クリフ").SetAgriculturePolicy();
    City& capital = CityNamed(14);
    capital.SetAgriculture(999);
    capital.SetSentiment(2);
    const int32_t value = CountryOf(1).GetAgriculture();

    plat::SRand(3);
    int32_t gain = 0;
    for (int k = 0; k < 2; ++k) {
        gain += Draw(20, 34);
        Draw(1, 2);
        Draw(0, 2);
    }
    plat::SRand(3);
    CloseCityIn(4, capital);
    EXPECT_EQ(CountryOf(1).GetAgriculture(), value + gain);
    EXPECT_EQ(capital.GetAgriculture(), 1000);
    EXPECT_EQ(capital.GetSentiment() >= 1 && capital.GetSentiment() <= 2, true);
}

TEST_F(MonthEndTest, EachOrderDrawsInItsTableOrder) {
    struct OrderCase {
        void (Character::*set)();
        int field;  // 0 pending growth, 1 commerce, 2 industry, 3 sentiment
    };
    const OrderCase cases[] = {
        {&Character::SetTerritoryExpansion, 0},
        {&Character::SetCommercePolicy, 1},
        {&Character::SetIndustryPolicy, 2},
        {&Character::SetPatrol, 3},
    };
    for (const OrderCase& oc : cases) {
        app.NewWorld(hwnd);
        Character& ashton = Named("アシュトン");
        (ashton.*oc.set)();
        City& capital = CityNamed(14);
        capital.SetSentiment(50);
        Country& rohan = CountryOf(1);
        plat::SRand(21);
        int32_t a = 0, b = 0, s = 0;
        if (oc.field == 0) a = Draw(20, 49);
        if (oc.field == 1 || oc.field == 2) {
            a = Draw(20, 34);
            b = Draw(1, 2);
            s = Draw(0, 2);
        }
        if (oc.field == 3) s = Draw(1, 2);
        plat::SRand(21);
        CloseCityIn(5, capital);
        switch (oc.field) {
        case 0: EXPECT_EQ(capital.GetPendingGrowth(), a); break;
        case 1:
            EXPECT_EQ(rohan.GetCommerce(), 2800 + a);
            EXPECT_EQ(capital.GetCommerce(), 45 + b);
            EXPECT_EQ(capital.GetSentiment(), 50 - s);
            break;
        case 2:
            EXPECT_EQ(rohan.GetIndustry(), 2800 + a);
            EXPECT_EQ(capital.GetIndustry(), 45 + b);
            break;
        case 3: EXPECT_EQ(capital.GetSentiment(), 50 + s); break;
        }
    }
}

TEST_F(MonthEndTest, PatrolStopsAtOneHundred) {
    Named("アシュトン").SetPatrol();
    CityNamed(14).SetSentiment(100);
    CloseCityIn(4, CityNamed(14));
    EXPECT_EQ(CityNamed(14).GetSentiment(), 100);
}

TEST_F(MonthEndTest, ExtensionPointsReachingFiftyGiveOnePlaceUpToTwentyFive) {
    struct Case { int32_t maxBefore, maxAfter; };
    for (const Case c : {Case{24, 25}, Case{25, 25}, Case{12, 13}}) {
        Country& rohan = CountryOf(1);
        Named("アシュトン").SetExtension();
        rohan.SetExtensionPoints(49);
        rohan.SetMaxPersonnel(c.maxBefore);
        CloseCityIn(4, CityNamed(14));
        EXPECT_EQ(rohan.GetMaxPersonnel(), c.maxAfter) << c.maxBefore;
        EXPECT_EQ(rohan.GetExtensionPoints(), 0) << c.maxBefore;
    }
    CountryOf(1).SetExtensionPoints(10);
    CloseCityIn(4, CityNamed(14));
    EXPECT_GE(CountryOf(1).GetExtensionPoints(), 11);
    EXPECT_LE(CountryOf(1).GetExtensionPoints(), 12);
}

TEST_F(MonthEndTest, TrainingToOneHundredLevelsUp) {
    Character& cliff = Named("クリフ");
    cliff.SetTraining();
    cliff.stats.SetExp(95);
    const int32_t level = cliff.stats.GetLevel();
    CloseCityIn(4, CityNamed(14));
    EXPECT_EQ(cliff.stats.GetLevel(), level + 1);
    EXPECT_EQ(cliff.stats.GetExp(), 0);

    cliff.stats.SetExp(90);
    CloseCityIn(4, CityNamed(14));
    EXPECT_EQ(cliff.stats.GetLevel(), level + 1);
    EXPECT_GE(cliff.stats.GetExp(), 95);
    EXPECT_LE(cliff.stats.GetExp(), 99);
}

TEST_F(MonthEndTest, AnOrderAwayFromACityOfItsCountryDoesNothing) {
    Character& ashton = Named("アシュトン");
    ashton.SetAgriculturePolicy();
    ashton.SetPosition(1000, 700);  // on the way
    const int32_t value = CountryOf(1).GetAgriculture();
    CloseMonth(4);
    EXPECT_EQ(CountryOf(1).GetAgriculture(), value);
    EXPECT_EQ(CityNamed(14).GetAgriculture(), 50);
    EXPECT_EQ(ashton.GetActionCode(), ActionCode::AgriculturePolicy);
}

TEST_F(MonthEndTest, RecuperationCountsDownToFree) {
    Character& a = Named("ゴルバ");
    Character& b = Named("ネロス");
    Character& c = Named("ダルム");
    a.SetRecuperating();
    a.SetRecuperationMonths(1);
    b.SetRecuperating();
    b.SetRecuperationMonths(3);
    c.SetRecuperating();
    c.SetRecuperationMonths(0);  // as a damaged save could hold it
    CloseMonth(4);
    EXPECT_EQ(a.GetActionCode(), ActionCode::Free);
    EXPECT_EQ(b.GetActionCode(), ActionCode::Recuperating);
    EXPECT_EQ(b.GetRecuperation(), 2);
    EXPECT_EQ(c.GetActionCode(), ActionCode::Free);
    CloseMonth(5);
    EXPECT_EQ(b.GetActionCode(), ActionCode::Recuperating);
    CloseMonth(6);
    EXPECT_EQ(b.GetActionCode(), ActionCode::Free);
    EXPECT_EQ(b.GetRecuperation(), 0);
}

TEST_F(MonthEndTest, CharactersAtTheirPostAreFreedOthersKeepTheirOrders) {
    Character& ashton = Named("アシュトン");  // arrived: its destination became its post
    ashton.SetSortie();
    ashton.SetPosition(528, 1728);
    ashton.SetHome(528, 1728);
    Character& cliff = Named("クリフ");  // still on the way
    cliff.SetSortie();
    cliff.SetPosition(700, 1000);
    Character& pippin = Named("ピピン");  // recuperating at its post
    pippin.SetRecuperating();
    pippin.SetRecuperationMonths(4);
    Character& claude = Named("クロード");
    claude.SetTraining();
    CloseMonth(4);
    EXPECT_EQ(ashton.GetActionCode(), ActionCode::Free);
    EXPECT_EQ(cliff.GetActionCode(), ActionCode::Sortie);
    EXPECT_EQ(pippin.GetActionCode(), ActionCode::Recuperating);
    EXPECT_EQ(claude.GetActionCode(), ActionCode::Free);
}

TEST_F(MonthEndTest, TheOwnCityPager) {
    // Watch mode: the count keeps its last value; the arrows follow it.
    command.SetOwnCityCount(5);
    CloseMonth(4);
    EXPECT_EQ(command.GetOwnCityCount(), 5);
    EXPECT_EQ(command.GetOwnCityArrows(), 2);
    command.SetOwnCityCount(0);
    command.SetOwnCityArrows(3);
    CloseMonth(4);
    EXPECT_EQ(command.GetOwnCityArrows(), 3);

    // A player with one city, then three.
    CountryOf(1).SetPlayerControlled();
    CloseMonth(4);
    EXPECT_EQ(command.GetOwnCityCount(), 1);
    EXPECT_EQ(command.GetOwnCityArrows(), 6);
    CityNamed(2).SetOwner(1);
    CityNamed(3).SetOwner(1);
    CloseMonth(4);
    EXPECT_EQ(command.GetOwnCityCount(), 3);
    EXPECT_EQ(command.GetOwnCityArrows(), 2);
}

TEST_F(MonthEndTest, TheTimerRestartsAtTheSpeedBeforeTheSave) {
    const struct { int32_t speed; uint32_t period; } cases[] = {{0, 100}, {1, 200}, {2, 50}};
    for (const auto& c : cases) {
        command.SetSpeed(c.speed);
        plat::headless::ClearLog();
        CloseMonth(4);
        EXPECT_EQ(plat::headless::TimerPeriod(1), std::optional<uint32_t>(c.period)) << c.speed;
        const auto timers = AppHarness::LogLines("SetTimer");
        ASSERT_EQ(timers.size(), 1u);
        EXPECT_EQ(AppHarness::LogLines("KillTimer").size(), 1u);
    }
}

TEST_F(MonthEndTest, TheFieldTickThatEndsThePhaseClosesTheMonthAndSavesSlotOne) {
    app.SetMode(GameMode::Field);
    field.SetPhaseDone(1);
    plat::headless::ClearLog();
    app.OnTimer(hwnd, 1);
    EXPECT_EQ(app.GetMode(), GameMode::Command);
    EXPECT_EQ(command.GetMonth(), 2);
    EXPECT_EQ(command.GetTurnCount(), 2);
    for (const char* name : {"datafile1t.dat", "datafile1k.dat", "datafile1b.dat", "datafile1c.dat"}) {
        EXPECT_TRUE(GameApp::DataFileExists(name)) << name;
    }
    const auto paints = AppHarness::LogLines("Paint");
    ASSERT_FALSE(paints.empty());
    EXPECT_EQ(paints.back(), "Paint 0 0 640 480");
}

// ---- damaged or extreme values ----

TEST_F(MonthEndTest, ACityWhoseOwnerIsGoneKeepsOnlyItsOwnPart) {
    // べロール (16) stays with country 2 after 2 has gone; its people still serve 2.
    countries.RemoveById(2);
    City& beroll = CityNamed(16);
    beroll.SetSentiment(1);
    Character& claude = Named("クロード");
    claude.SetAgriculturePolicy();
    Named("ピピン").SetExtension();
    plat::SRand(8);
    const int32_t step = Draw(1, 2);
    Draw(0, 2);
    Draw(1, 1);  // the riot roll
    const int32_t after = plat::Rand();
    plat::SRand(8);
    CloseCityIn(2, beroll);
    EXPECT_EQ(plat::Rand(), after);
    EXPECT_EQ(beroll.GetAgriculture(), 40 + step);
    EXPECT_TRUE(beroll.IsRiot());
}

TEST_F(MonthEndTest, ASentimentBelowOneRiotsAsOneDoes) {
    CityNamed(14).SetSentiment(0);
    CityNamed(16).SetSentiment(-5);
    CloseMonth(5);  // month 6 rolls
    EXPECT_TRUE(CityNamed(14).IsRiot());
    EXPECT_TRUE(CityNamed(16).IsRiot());
}

TEST_F(MonthEndTest, CountersHoldAtTheInt32Bounds) {
    Country& rohan = CountryOf(1);
    rohan.SetFunds(INT32_MAX - 10);
    rohan.SetCommerce(INT32_MAX - 5);
    Named("アシュトン").SetCommercePolicy();
    CityNamed(14).SetPopulation(INT32_MAX);
    CityNamed(14).SetPendingGrowth(INT32_MAX);
    command.SetTurnCount(INT32_MAX);
    CloseMonth(12);  // January: agriculture value and growth
    EXPECT_EQ(rohan.GetFunds(), INT32_MAX);
    EXPECT_EQ(rohan.GetCommerce(), INT32_MAX);
    EXPECT_EQ(CityNamed(14).GetPopulation(), 999999);
    EXPECT_EQ(command.GetTurnCount(), INT32_MAX);

    command.SetMonth(INT32_MAX);
    field.SetMonth(INT32_MAX);
    End().AdvanceCalendar();
    EXPECT_EQ(command.GetMonth(), 1);
    EXPECT_EQ(field.GetMonth(), 1);

    rohan.SetFunds(INT32_MAX - 1);
    CloseMonth(2);  // March: agriculture income
    EXPECT_EQ(rohan.GetFunds(), INT32_MAX);
}

TEST(MonthEndHelpers, SaturatingAddAndPeriods) {
    EXPECT_EQ(MonthEnd::SaturatingAdd(1, 2), 3);
    EXPECT_EQ(MonthEnd::SaturatingAdd(INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(MonthEnd::SaturatingAdd(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(MonthEnd::PeriodOfSpeed(0), 100u);
    EXPECT_EQ(MonthEnd::PeriodOfSpeed(1), 200u);
    EXPECT_EQ(MonthEnd::PeriodOfSpeed(2), 50u);
    EXPECT_EQ(MonthEnd::PeriodOfSpeed(3), 0u);
}

}  // namespace
