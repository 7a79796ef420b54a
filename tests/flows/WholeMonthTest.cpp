/*
 * Checks one month of a computer-only game in detail, then that the same start time yields the
 * same save. WatchedGame owns the temporary directory and the harness; Start has to come before
 * RunMonth, which moves the virtual clock until the turn count changes or the ending appears. The
 * first test steps the phases by hand instead, so that it can look at the state just before and
 * just after the month closes, and then loads slot 1 back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "platform/Headless.h"
#include "tests/support/AppHarness.h"
#include "tests/support/GameChecks.h"
#include "tests/support/TempGameDir.h"

namespace {

constexpr int64_t kStartTime = 1700000000;

// The four files of slot 1, one after another.
// The invariants that hold after every end of month.
void CheckWorld(GameApp& app, int month) {
    CharacterList& characters = app.GetCharacters();
    CountryList& countries = app.GetCountries();
    CityList& cities = app.GetCities();
    for (int i = 0; i < countries.GetCount(); ++i) {
        const Country& k = *countries.At(i);
        // Exactly one king per country: none and two both fail.
        EXPECT_EQ(characters.CountOfRankAndCountry(Rank::King, k.GetId()), 1)
            << "month " << month << " country " << k.GetId();
        // The country's stored head count has to agree with a count over the character list.
        EXPECT_EQ(k.GetPersonnel(), characters.CountOfCountry(k.GetId()))
            << "month " << month << " country " << k.GetId();
    }
    for (int i = 0; i < cities.GetCount(); ++i) {
        const int32_t owner = cities.At(i)->GetOwner();
        // Owner 100 passes without a matching country; any other owner must still be in the list,
        // so a city left to a removed country fails.
        EXPECT_TRUE(owner == 100 || countries.FindById(owner) != nullptr)
            << "month " << month << " city " << cities.At(i)->GetId() << " owner " << owner;
        EXPECT_GE(cities.At(i)->GetSentiment(), 1);
        EXPECT_LE(cities.At(i)->GetSentiment(), 100);
    }
    for (int i = 0; i < characters.GetCount(); ++i) {
        const Character& c = *characters.At(i);
        EXPECT_LE(c.stats.GetHp(), c.stats.GetMaxHp()) << "month " << month << " " << i;
        const int32_t country = c.GetCountry();
        EXPECT_TRUE(country == Character::kNoCountry || countries.FindById(country) != nullptr)
            << "month " << month << " character " << i << " country " << country;
    }
}

// A computer-only game watched from the title screen.
class WatchedGame {
public:
    explicit WatchedGame(int64_t time) : harness_(time) {}

    GameApp& App() { return harness_.App(); }

    // Spectator mode: the title's watch choice shuffles and starts play.
    void Start() {
        App().GetCountries().ShuffleTurnOrder();
        App().GetTitleScene().SetState(3);
        plat::headless::LeftClick(10, 10);
        plat::headless::RunUntilIdle();
    }

    // Runs the timer until the month has been closed (or the game has ended).
    // Returns the virtual milliseconds it took.
    int64_t RunMonth() {
        // Taken before the loop, because a closed month shows only as a change from this value.
        // The loop gives up after 20000 steps of 50 ms, so a return alone does not prove that the
        // month closed.
        const int32_t turns = App().GetCommandScene().GetTurnCount();
        const int64_t start = plat::headless::Now();
        for (int i = 0; i < 20000; ++i) {
            if (App().GetCommandScene().GetTurnCount() != turns) break;
            if (App().GetMode() == GameMode::Ending) break;
            plat::headless::Advance(50);
        }
        return plat::headless::Now() - start;
    }

private:
    // Order matters: the directory is constructed before the harness and destroyed after it.
    TempGameDir dir_;
    AppHarness harness_;
};

TEST(WholeMonth, ACommandPhaseAFieldPhaseAndTheEndOfTheMonth) {
    WatchedGame game(kStartTime);
    GameApp& app = game.App();
    game.Start();
    ASSERT_EQ(app.GetMode(), GameMode::Command);

    // The command phase: every country takes its turn, then the field phase.
    int ticks = 0;
    while (app.GetMode() == GameMode::Command && ticks < 200) {
        plat::headless::Advance(100);
        ++ticks;
    }
    ASSERT_EQ(app.GetMode(), GameMode::Field);
    // Six countries at ten ticks each give the lower bound of 60; the loop above caps the wait at
    // 200.
    EXPECT_GE(ticks, 6 * 10);
    for (int i = 0; i < app.GetCountries().GetCount(); ++i) {
        EXPECT_EQ(app.GetCountries().At(i)->GetTurnsTaken(), 1) << i;
    }
    EXPECT_EQ(app.GetFieldScene().IsPhaseDone(), 0);

    // 100 field ticks, the last of which closes the month.
    for (int i = 0; i < 99; ++i) plat::headless::Advance(100);
    EXPECT_EQ(app.GetMode(), GameMode::Field);
    EXPECT_EQ(app.GetFieldScene().GetPhaseTickCount(), 99);
    EXPECT_FALSE(GameApp::DataFileExists("datafile1t.dat"));
    plat::headless::Advance(100);
    EXPECT_EQ(app.GetMode(), GameMode::Command);
    EXPECT_EQ(app.GetCommandScene().GetMonth(), 2);
    EXPECT_EQ(app.GetFieldScene().GetMonth(), 2);
    EXPECT_EQ(app.GetCommandScene().GetTurnCount(), 2);
    EXPECT_EQ(app.GetCommandScene().GetMenuState(), 0);
    EXPECT_EQ(app.GetCommandScene().GetTurnIndex(), 0);
    EXPECT_EQ(plat::headless::TimerPeriod(1), std::optional<uint32_t>(100));
    for (const char* name : {"datafile1t.dat", "datafile1k.dat", "datafile1b.dat", "datafile1c.dat"}) {
        EXPECT_TRUE(GameApp::DataFileExists(name)) << name;
    }
    CheckWorld(app, 1);

    // The saved slot loads back into the same world.
    const std::string saved = support::SlotBytes(1);
    EXPECT_TRUE(app.GetCommandScene().LoadSlot(app.GetCharacters(), app.GetCountries(),
                                               app.GetCities(), 1));
    EXPECT_EQ(app.GetCountries().GetCount(), 6);
    EXPECT_EQ(app.GetCharacters().GetCount(), 48);
    EXPECT_EQ(app.GetCommandScene().GetMonth(), 2);
    EXPECT_EQ(support::SlotBytes(1), saved);
}

TEST(WholeMonth, TheSameStartTimeGivesTheSameMonth) {
    std::string first;
    {
        WatchedGame game(kStartTime + 5);
        game.Start();
        game.RunMonth();
        // Read while the first game still exists; its directory object is destroyed with the
        // block.
        first = support::SlotBytes(1);
    }
    WatchedGame game(kStartTime + 5);  // the first window is closed by now
    game.Start();
    game.RunMonth();
    // Guards the comparison below, which two empty saves would pass.
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(support::SlotBytes(1) == first);
}

}  // namespace
