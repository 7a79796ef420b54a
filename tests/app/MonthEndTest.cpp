/*
 * Drives the closing of a game month and checks what it does to countries, cities, characters, the
 * calendar, the timer and the autosave. The tests change a starting world, run either the whole
 * month end or the closing of one city, and read the result back through the same lists. Exact
 * random results are predicted by seeding the generator, drawing the expected numbers by hand,
 * then seeding it again before the call. That works only while the hand draws follow the code's
 * order and count. The last part extends this to a second implementation of the rules, run on
 * copies of the world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/MonthEnd.h"
#include "platform/GameTimer.h"
#include "platform/Headless.h"
#include "tests/support/AppHarness.h"
#include "tests/support/TempGameDir.h"
#include "world/City.h"

namespace {

// r(a..b) as the month end draws it.
int32_t Draw(int32_t a, int32_t b) { return a + plat::Rand() % (b - a + 1); }

// Fixture for every test class here. The references point into the one application owned by the
// harness, so a change made through them is what the month end sees, and they are used again after
// a world rebuild inside a test.
class MonthEndTest : public ::testing::Test {
protected:
    // Declared before the harness, so it is constructed first and destroyed last; the directory
    // outlives the application that writes into it.
    TempGameDir dir;  // the autosave writes slot 1
    AppHarness harness;
    GameApp& app = harness.App();
    plat::WindowHandle hwnd = harness.Hwnd();
    StrategyScene& command = app.GetCommandScene();
    FieldScene& field = app.GetFieldScene();
    CharacterList& characters = app.GetCharacters();
    CountryList& countries = app.GetCountries();
    CityList& cities = app.GetCities();

    // Returns a fresh object on each call, bound to the shared scenes and lists. State carried
    // from one month to the next in a test therefore lives in those, not in this object.
    MonthEnd End() { return MonthEnd(command, field, characters, countries, cities); }

    // Closes the month that is now `month` (so the next one begins).
    void CloseMonth(int32_t month) {
        // Both scenes hold a month of their own and both are expected to advance, so they start
        // from the same value.
        command.SetMonth(month);
        field.SetMonth(month);
        End().Run(hwnd);
    }
    // Looks up by id, despite the name. The result is dereferenced unchecked here and in the next
    // two helpers, so the id or name must exist; a country taken out of the list can no longer be
    // asked for.
    City& CityNamed(int32_t id) { return *cities.FindById(id); }
    Country& CountryOf(int32_t id) { return *countries.FindById(id); }
    Character& Named(const char* name) { return *characters.FindByName(name); }
    // The month the city's turn belongs to, for CloseCity alone.
    void CloseCityIn(int32_t monthAfter, City& city) {
        // The city is closed after the calendar has moved on, so this takes the new month: 2 here
        // matches CloseMonth(1). Turn order, seasonal income and the freeing of characters are not
        // part of this call, so orders stay in force afterwards.
        command.SetMonth(monthAfter);
        End().CloseCity(city);
    }
};

TEST_F(MonthEndTest, PreparesTheNextCommandPhase) {
    // Each value set here differs from the one expected later, so a reset that did not happen
    // would show.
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
    // Six values within 0 to 5 that mark six different slots must be a permutation: each country
    // acts exactly once. The range assertions come first because the value is used as an index.
    std::vector<bool> seen(6, false);
    for (int i = 0; i < 6; ++i) {
        const int32_t order = countries.At(i)->GetTurnOrder();
        ASSERT_GE(order, 0);
        ASSERT_LT(order, 6);
        seen[order] = true;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 6);
    // The turn order stored in list slot n is the list index of the country that acts n-th, not
    // the rank of the country in that slot. If slot 0 holds 4, the country at index 4 acts first.
    const Country* first = countries.At(countries.At(0)->GetTurnOrder());
    EXPECT_EQ(command.GetActingCountryId(), first->GetId());
    EXPECT_EQ(command.GetMonth(), 5);
    EXPECT_EQ(field.GetMonth(), 5);
    // A new world starts at turn 1, so one month end gives 2.
    EXPECT_EQ(command.GetTurnCount(), 2);
}

// With an empty list there is no first country to take an id from, so the old id is left alone
// while the calendar still moves on.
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
    // City 14 is the only city country 1 owns at the start, so the income of the country is the
    // income of this one city.
    City& capital = CityNamed(14);
    capital.SetPopulation(8000);
    // The expected incomes fit population times value divided by 1000: 8000 * 40 / 1000 = 320. The
    // three values differ so that paying out the wrong one is noticed.
    capital.SetAgriculture(40);  // 320
    capital.SetCommerce(41);     // 328
    capital.SetIndustry(42);     // 336
    // At sentiment 100 the riot roll hits once in a hundred. A riot takes from the country's three
    // values and not from its funds, so even a hit leaves the measured gain alone.
    for (int i = 0; i < cities.GetCount(); ++i) cities.At(i)->SetSentiment(100);
    // Indexed by the kind field of the case, so the order here must match the numbering given
    // there.
    const int32_t expectedGain[] = {0, 1000, 2000, 3000, 320, 328, 336};
    const int32_t funds = rohan.GetFunds();
    CloseMonth(c.monthBefore);
    EXPECT_EQ(rohan.GetFunds() - funds, expectedGain[c.kind]);
    EXPECT_EQ(command.GetMonth(), c.monthBefore == 12 ? 1 : c.monthBefore + 1);
}

// The country's own values pay on entering months 1, 5 and 9, the city incomes on entering 3, 7
// and 11. Entering an even month pays nothing.
INSTANTIATE_TEST_SUITE_P(EveryMonth, SeasonTest,
                         ::testing::Values(SeasonCase{12, 1}, SeasonCase{1, 0}, SeasonCase{2, 4},
                                           SeasonCase{3, 0}, SeasonCase{4, 2}, SeasonCase{5, 0},
                                           SeasonCase{6, 5}, SeasonCase{7, 0}, SeasonCase{8, 3},
                                           SeasonCase{9, 0}, SeasonCase{10, 6}, SeasonCase{11, 0}));

TEST_F(MonthEndTest, ClosingDecemberGrowsThePopulationAndCountsOn) {
    command.SetTurnCount(12);
    // City 2 starts with 7000 people, so the pending 120 makes 7120.
    CityNamed(2).SetPendingGrowth(120);
    // 999990 + 49 would be 1000039, which is cut to 999999. The pending growth is cleared in full,
    // including the part that did not fit.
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

// The roll is 1 + random % sentiment, and a remainder by 1 is 0, so sentiment 1 gives the riot
// result 1 whatever the seed. That makes this test independent of the random state.
TEST_F(MonthEndTest, SentimentOneRiotsInEveryOwnedCityAndTheMarkLastsOneMonth) {
    for (int i = 0; i < cities.GetCount(); ++i) cities.At(i)->SetSentiment(1);
    CountryOf(2).SetAgriculture(30);
    CountryOf(2).SetCommerce(100);
    CountryOf(2).SetIndustry(5000);
    CloseMonth(1);  // month 2 rolls
    for (int i = 0; i < cities.GetCount(); ++i) {
        const City& city = *cities.At(i);
        // Neutral cities roll as well but are not marked, so the riots match the six owned
        // capitals.
        EXPECT_EQ(city.IsRiot(), city.GetOwner() != City::kNeutral) << city.GetId();
    }
    EXPECT_EQ(cities.CountRiots(), 6);
    // One riot takes 50 to 100 from each of the three values and stops at 0. Country 2 has one
    // city and so one riot: 30 falls to 0, 100 ends between 0 and 50, 5000 between 4900 and 4950.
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

// Counts draws by comparing what the generator gives next. The first loop skips one number by hand
// and remembers the second; after reseeding, the call must use up exactly one number for that
// second one to follow.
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
    // Month 3 has no roll, so the call must leave the sequence untouched and the very first number
    // follows.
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
    // One step below the cap of 1000: the first order adds 1 or 2 and reaches it, and the second
    // must not pass it. Sentiment 2 likewise lies one above its floor of 1.
    capital.SetAgriculture(999);
    capital.SetSentiment(2);
    const int32_t value = CountryOf(1).GetAgriculture();

    // The expected gain is drawn ahead of the call on the same seed. Each order uses three
    // numbers: country gain, city step, sentiment loss. The last two are thrown away here but must
    // be drawn, or the second gain would be read from the wrong place.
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

// Pins down which numbers each order draws and in which sequence. The order is issued through a
// member function pointer, and the field number selects both the hand draws and the values checked
// afterwards.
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
        // The world is rebuilt for each case so that the starting values 2800 and 45 hold again
        // and no earlier order is left. The character is looked up after the rebuild because the
        // lists have been filled anew.
        app.NewWorld(hwnd);
        Character& ashton = Named("アシュトン");
        (ashton.*oc.set)();
        City& capital = CityNamed(14);
        // Far enough from the limits 1 and 100 that the drawn loss or gain shows in full.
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
        // Month 5 has no riot roll, so the order's draws are the only ones made.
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

// A patrol adds at least 1, so starting at 100 shows the cap for either possible draw.
TEST_F(MonthEndTest, PatrolStopsAtOneHundred) {
    Named("アシュトン").SetPatrol();
    CityNamed(14).SetSentiment(100);
    CloseCityIn(4, CityNamed(14));
    EXPECT_EQ(CityNamed(14).GetSentiment(), 100);
}

TEST_F(MonthEndTest, ExtensionPointsReachingFiftyGiveOnePlaceUpToTwentyFive) {
    struct Case {
        int32_t maxBefore, maxAfter;
    };
    // An extension adds 1 or 2 points, so 49 reaches 50 or 51 and both count as full. A country at
    // 25 gains no place but still loses its points, and a surplus point is not carried over.
    for (const Case c : {Case{24, 25}, Case{25, 25}, Case{12, 13}}) {
        Country& rohan = CountryOf(1);
        Named("アシュトン").SetExtension();
        rohan.SetExtensionPoints(49);
        rohan.SetMaxPersonnel(c.maxBefore);
        CloseCityIn(4, CityNamed(14));
        EXPECT_EQ(rohan.GetMaxPersonnel(), c.maxAfter) << c.maxBefore;
        EXPECT_EQ(rohan.GetExtensionPoints(), 0) << c.maxBefore;
    }
    // No order is issued again here: closing a single city leaves the extension in force, so 10
    // becomes 11 or 12.
    CountryOf(1).SetExtensionPoints(10);
    CloseCityIn(4, CityNamed(14));
    EXPECT_GE(CountryOf(1).GetExtensionPoints(), 11);
    EXPECT_LE(CountryOf(1).GetExtensionPoints(), 12);
}

TEST_F(MonthEndTest, TrainingToOneHundredLevelsUp) {
    Character& cliff = Named("クリフ");
    cliff.SetTraining();
    // Training adds 5 to 9, so 95 becomes 100 to 104 and the level rises whatever is drawn.
    // Experience restarts at 0 and the surplus is lost.
    cliff.stats.SetExp(95);
    const int32_t level = cliff.stats.GetLevel();
    CloseCityIn(4, CityNamed(14));
    EXPECT_EQ(cliff.stats.GetLevel(), level + 1);
    EXPECT_EQ(cliff.stats.GetExp(), 0);

    // 90 plus 5 to 9 gives 95 to 99, just short of a level. The training order is still in force
    // from the first call.
    cliff.stats.SetExp(90);
    CloseCityIn(4, CityNamed(14));
    EXPECT_EQ(cliff.stats.GetLevel(), level + 1);
    EXPECT_GE(cliff.stats.GetExp(), 95);
    EXPECT_LE(cliff.stats.GetExp(), 99);
}

TEST_F(MonthEndTest, AnOrderAwayFromACityOfItsCountryDoesNothing) {
    Character& ashton = Named("アシュトン");
    ashton.SetAgriculturePolicy();
    // An order counts only if the position equals that of a city owned by the character's country.
    // This point is also not the character's home, so the month end does not free the character
    // and the order survives.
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
    // The month count is lowered first and then tested for 0 or less. So 1 becomes 0 and frees at
    // once, 3 lasts through two month ends and frees at the third, and 0 becomes -1 and frees as
    // well.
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

// Being at the post means position equal to home, whatever the order was. The sortie is freed once
// both are set to the same point, while the other one keeps its order because only its position
// was moved.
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
    // A count of 0 leaves the arrows as they are, so the 3 set here must survive.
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
    const struct {
        int32_t speed;
        uint32_t period;
    } cases[] = {{0, 100}, {1, 200}, {2, 50}};
    for (const auto& c : cases) {
        command.SetSpeed(c.speed);
        // Cleared for each speed, so the log holds one month end and the single stop and single
        // start can be counted.
        plat::headless::ClearLog();
        CloseMonth(4);
        EXPECT_EQ(plat::headless::TimerPeriod(1), std::optional<uint32_t>(c.period)) << c.speed;
        const auto timers = AppHarness::LogLines("SetTimer");
        ASSERT_EQ(timers.size(), 1u);
        EXPECT_EQ(AppHarness::LogLines("KillTimer").size(), 1u);
    }
}

TEST_F(MonthEndTest, TheFieldTickThatEndsThePhaseClosesTheMonthAndSavesSlotOne) {
    // Enters through the timer handler instead of calling the month end directly, so the switch
    // from field to command mode is covered too. The new world is in month 1 and turn 1, hence 2
    // for both.
    app.SetMode(GameMode::Field);
    field.SetPhaseDone(1);
    plat::headless::ClearLog();
    app.OnTimer(hwnd, plat::kGameTimerId);
    EXPECT_EQ(app.GetMode(), GameMode::Command);
    EXPECT_EQ(command.GetMonth(), 2);
    EXPECT_EQ(command.GetTurnCount(), 2);
    for (const char* name :
         {"datafile1t.dat", "datafile1k.dat", "datafile1b.dat", "datafile1c.dat"}) {
        EXPECT_TRUE(GameApp::DataFileExists(name)) << name;
    }
    // The last paint must cover the whole window, so nothing of the field screen stays behind.
    const auto paints = AppHarness::LogLines("Paint");
    ASSERT_FALSE(paints.empty());
    EXPECT_EQ(paints.back(), "Paint 0 0 640 480");
}

TEST_F(MonthEndTest, AFailingAutosaveComesAfterTheTimerAndBeforeTheRepaint) {
    std::filesystem::remove_all("DATAFILE");  // a plain file in its place: no slot file opens
    // Opening for writing creates an empty file. With a file of that name the directory cannot
    // exist, which makes the save fail.
    std::fclose(std::fopen("DATAFILE", "wb"));
    app.SetMode(GameMode::Field);
    field.SetPhaseDone(1);
    plat::headless::ClearLog();
    app.OnTimer(hwnd, plat::kGameTimerId);
    // Reduces the log to the order of the four event kinds. Collecting starts at the first
    // KillTimer, and repeats directly after one another count once, so KillTimer, SetTimer,
    // MessageBox, Paint, Paint gives four steps.
    std::vector<std::string> steps;
    for (const plat::headless::Event& e : plat::headless::Log()) {
        for (const char* kind : {"KillTimer", "SetTimer", "MessageBox OK", "Paint"}) {
            // From the month end on; the field tick's own repaint comes before it.
            if (steps.empty() && std::string(kind) != "KillTimer") continue;
            // Finding the text at position 0 is a prefix test; the log entries carry arguments
            // after the kind.
            if (e.what.rfind(kind, 0) == 0 && (steps.empty() || steps.back() != kind)) {
                steps.push_back(kind);
            }
        }
    }
    const std::vector<std::string> expected = {"KillTimer", "SetTimer", "MessageBox OK", "Paint"};
    EXPECT_EQ(steps, expected);
    // A failed save does not hold back the change to command mode.
    EXPECT_EQ(app.GetMode(), GameMode::Command);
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
    // Only the city's part of the policy draws: its step and the sentiment loss, without the 20 to
    // 34 for the country. The extension concerns the country alone and draws nothing.
    plat::SRand(8);
    const int32_t step = Draw(1, 2);
    Draw(0, 2);
    // A range of one value still uses up a number. Sentiment stays at 1 after the loss, so the
    // roll is a certain riot, but no losses are drawn as there is no country to bear them.
    Draw(1, 1);  // the riot roll
    const int32_t after = plat::Rand();
    plat::SRand(8);
    CloseCityIn(2, beroll);
    EXPECT_EQ(plat::Rand(), after);
    EXPECT_EQ(beroll.GetAgriculture(), 40 + step);
    EXPECT_TRUE(beroll.IsRiot());
}

// The roll takes a remainder by the sentiment, and a remainder by 0 is undefined in C++. Values
// below 1 are expected to act like 1, which makes the riot certain.
TEST_F(MonthEndTest, ASentimentBelowOneRiotsAsOneDoes) {
    CityNamed(14).SetSentiment(0);
    CityNamed(16).SetSentiment(-5);
    CloseMonth(5);  // month 6 rolls
    EXPECT_TRUE(CityNamed(14).IsRiot());
    EXPECT_TRUE(CityNamed(16).IsRiot());
}

// Signed overflow is undefined in C++, so sums near the limit must stop at INT32_MAX instead of
// wrapping. Each start value lies closer to the limit than the amount that will be added.
TEST_F(MonthEndTest, CountersHoldAtTheInt32Bounds) {
    Country& rohan = CountryOf(1);
    rohan.SetFunds(INT32_MAX - 10);
    rohan.SetCommerce(INT32_MAX - 5);
    Named("アシュトン").SetCommercePolicy();
    // Population has its own lower cap, so even two extreme values end at 999999.
    CityNamed(14).SetPopulation(INT32_MAX);
    CityNamed(14).SetPendingGrowth(INT32_MAX);
    command.SetTurnCount(INT32_MAX);
    CloseMonth(12);  // January: agriculture value and growth
    EXPECT_EQ(rohan.GetFunds(), INT32_MAX);
    EXPECT_EQ(rohan.GetCommerce(), INT32_MAX);
    EXPECT_EQ(CityNamed(14).GetPopulation(), 999999);
    EXPECT_EQ(command.GetTurnCount(), INT32_MAX);

    // Tests the calendar step alone. Adding 1 to this month would overflow; it goes back to 1 just
    // as December does.
    command.SetMonth(INT32_MAX);
    field.SetMonth(INT32_MAX);
    End().AdvanceCalendar();
    EXPECT_EQ(command.GetMonth(), 1);
    EXPECT_EQ(field.GetMonth(), 1);

    rohan.SetFunds(INT32_MAX - 1);
    CloseMonth(2);  // March: agriculture income
    EXPECT_EQ(rohan.GetFunds(), INT32_MAX);
}

// ---- the whole month end against the rules read on their own ----

// The end of the month as its rules read, worked on copies of the lists: the
// real one must agree with it value for value and draw for draw.
class ReferenceMonthEnd {
public:
    // Takes the lists by reference and copies them into members of the same names; inside the
    // initialisers the parentheses mean the parameter. The copies must be made before the real
    // month end changes the originals.
    ReferenceMonthEnd(const CharacterList& characters, const CountryList& countries,
                      const CityList& cities, int32_t month)
        : characters(characters), countries(countries), cities(cities), month(month) {}

    // The order of steps matters because the draws share one sequence: turn order first, then the
    // cities in list order. The recuperation, calendar and income steps between them change values
    // only.
    void Run() {
        countries.ShuffleTurnOrder();
        for (int i = 0; i < characters.GetCount(); ++i) {
            Character& c = *characters.At(i);
            if (c.GetActionCode() != ActionCode::Recuperating) continue;
            c.SetRecuperationMonths(c.GetRecuperation() - 1);
            if (c.GetRecuperation() <= 0) c.SetFree();
        }
        // Moved on before the incomes and the cities, so everything below tests the month that
        // begins, not the one that ends.
        month = month == 12 ? 1 : month + 1;
        for (int i = 0; i < countries.GetCount(); ++i) {
            Country& k = *countries.At(i);
            if (month == 3) k.SetFunds(k.GetFunds() + cities.GetAgricultureIncome(k.GetId()));
            if (month == 7) k.SetFunds(k.GetFunds() + cities.GetCommerceIncome(k.GetId()));
            if (month == 11) k.SetFunds(k.GetFunds() + cities.GetIndustryIncome(k.GetId()));
        }
        for (int i = 0; i < countries.GetCount(); ++i) {
            Country& k = *countries.At(i);
            if (month == 1) k.SetFunds(k.GetFunds() + k.GetAgriculture());
            if (month == 5) k.SetFunds(k.GetFunds() + k.GetCommerce());
            if (month == 9) k.SetFunds(k.GetFunds() + k.GetIndustry());
        }
        // Cities form the outer loop and characters the inner one, so the orders of one city and
        // its riot roll are drawn before the next city starts. Swapping the loops would change
        // every later number.
        for (int i = 0; i < cities.GetCount(); ++i) {
            City& city = *cities.At(i);
            for (int j = 0; j < characters.GetCount(); ++j) {
                Character& c = *characters.At(j);
                if (c.GetPosition() == city.GetMapPosition() && c.GetCountry() == city.GetOwner()) {
                    Order(c, city, *countries.FindById(city.GetOwner()));
                }
            }
            // Comes after the orders, so an expansion carried out at the end of December is
            // already part of the growth added in January.
            if (month == 1) {
                city.SetPopulation(
                    std::min(city.GetPopulation() + city.GetPendingGrowth(), 999999));
                city.SetPendingGrowth(0);
            }
            // Both marks are cleared before the roll, so a riot set below lasts until the next
            // month end.
            city.ClearHired();
            city.ClearRiot();
            if (month == 2 || month == 6 || month == 10) {
                // Uses the sentiment left by this month's orders and is drawn for neutral cities
                // too; the owner is tested only afterwards. Sentiment must be at least 1. At 1 the
                // result is 1, at 2 it is 1 half of the time.
                const int32_t r = 1 + plat::Rand() % city.GetSentiment();
                if (r == 1 && city.GetOwner() != City::kNeutral) {
                    Country& k = *countries.FindById(city.GetOwner());
                    k.SetAgriculture(std::max(k.GetAgriculture() - Draw(50, 100), 0));
                    k.SetCommerce(std::max(k.GetCommerce() - Draw(50, 100), 0));
                    k.SetIndustry(std::max(k.GetIndustry() - Draw(50, 100), 0));
                    city.SetRiot();
                }
            }
        }
        // Freeing comes last because the city loop still needs the action codes.
        for (int i = 0; i < characters.GetCount(); ++i) {
            Character& c = *characters.At(i);
            if (c.GetPosition() == c.GetHome() && c.GetActionCode() != ActionCode::Recuperating) {
                c.SetFree();
            }
        }
    }

    CharacterList characters;
    CountryList countries;
    CityList cities;
    int32_t month;

private:
    // One rule for agriculture, commerce and industry; the member pointers choose the value in
    // country and city. Each draw stands in its own statement, which fixes the order: country
    // gain, city step capped at 1000, sentiment loss. A sentiment of 2 minus 2 is raised back to
    // 1.
    static void Policy(int32_t (Country::*get)() const, void (Country::*set)(int32_t),
                       int32_t (City::*cget)() const, void (City::*cset)(int32_t), Country& k,
                       City& city) {
        (k.*set)((k.*get)() + Draw(20, 34));
        (city.*cset)(std::min((city.*cget)() + Draw(1, 2), 1000));
        const int32_t s = city.GetSentiment() - Draw(0, 2);
        city.SetSentiment(s <= 0 ? 1 : s);
    }

    // Carries out one order for a character already known to stand in a city of its own country.
    // Codes without a case draw nothing.
    static void Order(Character& c, City& city, Country& k) {
        switch (c.GetActionCode()) {
        case ActionCode::TerritoryExpansion:
            city.SetPendingGrowth(city.GetPendingGrowth() + Draw(20, 49));
            break;
        case ActionCode::AgriculturePolicy:
            Policy(&Country::GetAgriculture, &Country::SetAgriculture, &City::GetAgriculture,
                   &City::SetAgriculture, k, city);
            break;
        case ActionCode::CommercePolicy:
            Policy(&Country::GetCommerce, &Country::SetCommerce, &City::GetCommerce,
                   &City::SetCommerce, k, city);
            break;
        case ActionCode::IndustryPolicy:
            Policy(&Country::GetIndustry, &Country::SetIndustry, &City::GetIndustry,
                   &City::SetIndustry, k, city);
            break;
        case ActionCode::Patrol:
            city.SetSentiment(std::min(city.GetSentiment() + Draw(1, 2), 100));
            break;
        case ActionCode::Extension:
            k.SetExtensionPoints(k.GetExtensionPoints() + Draw(1, 2));
            // The points go back to 0 even when the country already has 25 places.
            if (k.GetExtensionPoints() >= 50) {
                if (k.GetMaxPersonnel() < 25) k.SetMaxPersonnel(k.GetMaxPersonnel() + 1);
                k.SetExtensionPoints(0);
            }
            break;
        case ActionCode::Training:
            c.stats.SetExp(c.stats.GetExp() + Draw(5, 9));
            if (c.stats.GetExp() >= 100) c.LevelUp();
            break;
        default: break;
        }
    }
};

// The values a month end can change, one line per record.
std::vector<std::string> Outcome(CharacterList& characters, CountryList& countries,
                                 CityList& cities) {
    std::vector<std::string> lines;
    auto join = [](std::initializer_list<int64_t> values) {
        std::string line;
        for (int64_t v : values) line += std::to_string(v) + ' ';
        return line;
    };
    // Labelled by list index, since ids are not unique among characters. Each record becomes one
    // line of text, so a failed comparison shows the whole record with the differing number in it.
    for (int i = 0; i < characters.GetCount(); ++i) {
        const Character& c = *characters.At(i);
        const StatBlock& s = c.stats;
        lines.push_back(
            "character " + std::to_string(i) + ": " +
            join({static_cast<int32_t>(c.GetActionCode()), c.GetRecuperation(), s.GetLevel(),
                  s.GetExp(), s.GetMaxHp(), s.GetMaxSp(), s.GetAttack(), s.GetDefence(),
                  s.GetDexterity(), s.GetEvasion(), s.GetAttackSpeed(), s.GetAttackTechnique(),
                  s.GetDefenceTechnique(), s.GetHealingPower()}));
    }
    for (int i = 0; i < countries.GetCount(); ++i) {
        const Country& k = *countries.At(i);
        lines.push_back("country " + std::to_string(k.GetId()) + ": " +
                        join({k.GetFunds(), k.GetAgriculture(), k.GetCommerce(), k.GetIndustry(),
                              k.GetExtensionPoints(), k.GetMaxPersonnel(), k.GetTurnOrder()}));
    }
    for (int i = 0; i < cities.GetCount(); ++i) {
        const City& y = *cities.At(i);
        lines.push_back("city " + std::to_string(y.GetId()) + ": " +
                        join({y.GetPopulation(), y.GetPendingGrowth(), y.GetAgriculture(),
                              y.GetCommerce(), y.GetIndustry(), y.GetSentiment(),
                              y.IsHiredThisTurn() ? 1 : 0, y.IsRiot() ? 1 : 0}));
    }
    return lines;
}

struct WholeEndCase {
    int32_t monthBefore;
    uint32_t seed;
};

class WholeMonthEndTest : public MonthEndTest, public ::testing::WithParamInterface<WholeEndCase> {
protected:
    // Orders in several cities of two countries, low sentiments so that riots
    // break out, a training that levels up, and people who stand where their
    // orders do nothing.
    void SetUpWorld() {
        Named("アシュトン").SetAgriculturePolicy();
        Named("クリフ").SetTraining();
        // 96 plus at least 5 passes 100, so this training levels up with any seed.
        Named("クリフ").stats.SetExp(96);
        CityNamed(13).SetOwner(1);
        Character& flute = Named("フルート");
        flute.JoinCountry(800, 910, 1);
        flute.SetExtension();
        // One extension order is enough to reach 50, so the limit is crossed during the run.
        CountryOf(1).SetExtensionPoints(49);
        Character& guitar = Named("ギター");
        guitar.JoinCountry(800, 910, 1);
        guitar.SetIndustryPolicy();
        Named("クロード").SetCommercePolicy();
        Named("ピピン").SetPatrol();
        Named("ハンガス").SetTerritoryExpansion();
        Character& zail = Named("ザイル");  // country 3 in country 1's capital
        // This is the position of city 14, but the character serves country 3, so the owner test
        // must reject the order.
        zail.SetPosition(1114, 723);
        zail.SetIndustryPolicy();
        Character& bacchus = Named("バッカス");  // on the way
        bacchus.SetPosition(1500, 1300);
        bacchus.SetCommercePolicy();
        Named("アージス").SetRecuperating();
        Named("アージス").SetRecuperationMonths(1);
        Named("ゴードン").SetTraining();
        Named("ゴードン").stats.SetExp(99);
        Named("ロザン").SetExtension();
        const int32_t sentiments[] = {1, 2, 3, 1, 2};
        // Sets every city first; the two capitals below are overridden afterwards and must stay
        // after this loop. Low values make riots likely, and 99 puts the cap of 100 within reach
        // of a patrol.
        for (int i = 0; i < cities.GetCount(); ++i) cities.At(i)->SetSentiment(sentiments[i % 5]);
        CityNamed(14).SetSentiment(2);
        CityNamed(16).SetSentiment(99);
        CityNamed(5).SetPendingGrowth(77);
        // Marks left over from the month before, which must be gone afterwards unless a new riot
        // sets one again.
        cities.At(3)->MarkHired();
        cities.At(4)->SetRiot();
    }
};

TEST_P(WholeMonthEndTest, AgreesWithTheRulesValueForValueAndDrawForDraw) {
    const WholeEndCase c = GetParam();
    SetUpWorld();
    command.SetMonth(c.monthBefore);
    field.SetMonth(c.monthBefore);
    // Copies the world after the set-up and before either run, so both implementations start from
    // equal data.
    ReferenceMonthEnd reference(characters, countries, cities, c.monthBefore);
    plat::SRand(c.seed);
    reference.Run();
    // The number that follows the reference run. The real run must be followed by the same one,
    // which catches a missing or extra draw even where all values happen to agree.
    const int32_t next = plat::Rand();

    plat::SRand(c.seed);
    End().Run(hwnd);
    EXPECT_EQ(plat::Rand(), next) << "the same number of draws";
    EXPECT_EQ(command.GetMonth(), reference.month);
    const std::vector<std::string> expected =
        Outcome(reference.characters, reference.countries, reference.cities);
    const std::vector<std::string> actual = Outcome(characters, countries, cities);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]);
}

// Starting from 1, 5 and 9 enters the riot months 2, 6 and 10; 12 enters January with its growth
// and income; 2, 4, 6 and 10 enter other income months.
INSTANTIATE_TEST_SUITE_P(MonthsAndSeeds, WholeMonthEndTest,
                         ::testing::Values(WholeEndCase{1, 1}, WholeEndCase{1, 2},
                                           WholeEndCase{1, 3}, WholeEndCase{5, 4},
                                           WholeEndCase{9, 5}, WholeEndCase{12, 6},
                                           WholeEndCase{2, 7}, WholeEndCase{4, 8},
                                           WholeEndCase{6, 9}, WholeEndCase{10, 10}));

TEST(MonthEndHelpers, PeriodOfSpeed) {
    EXPECT_EQ(StrategyScene::TimerPeriod(0), 100u);
    EXPECT_EQ(StrategyScene::TimerPeriod(1), 200u);
    EXPECT_EQ(StrategyScene::TimerPeriod(2), 50u);
    // A speed outside 0 to 2 has no period and gives 0.
    EXPECT_EQ(StrategyScene::TimerPeriod(3), 0u);
}

}  // namespace
