/*
 * Plays a world of three countries from a seed for a number of phases and compares the saved slot
 * files byte for byte between runs. RunPhases builds the world, seeds the generator, ticks the
 * scene until each phase is done, and has CloseMonth carry out the orders and reopen the menu for
 * the next one. Equal seeds must give equal files and another seed different ones. Counts of hired
 * and sent characters show that the runs were not idle.
 */
#include <gtest/gtest.h>

#include "platform/GameTimer.h"
#include "tests/scenes/command/CommandTestWorld.h"
#include "tests/support/TempGameDir.h"
#include "world/Character.h"

using namespace cmdtest;

namespace {

// The five characters of countries 1 to 3 are the starting members that RunPhases subtracts;
// changing their number means changing that figure too.
void BuildComputerWorld(World& w) {
    w.AddCountry(1, 1, 6000, 12, 2, 0, 1, 0);
    w.AddCountry(2, 1, 5000, 10, 2, 2, 2, 1);
    w.AddCountry(3, 1, 7000, 14, 1, 3, 0, 2);
    w.AddCity(14, 1, 80);    // ローハン
    w.AddCity(19, 1, 65);    // ローン
    w.AddCity(13, 2, 55);    // バルハン
    w.AddCity(17, 2, 90);    // ラシン
    w.AddCity(8, 3, 75);     // ミネルバ
    w.AddCity(7, 100, 85);   // ダサール
    w.AddCity(21, 100, 70);  // ハーランド
    w.AddCity(12, 100, 82);  // ハシャール
    w.AddCharacter(1, 1114, 723, 1, Rank::King, Stats("アシュトン", 6, 201, 201, 30, 20, 0));
    w.AddCharacter(2, 1114, 723, 1, Rank::Retainer, Stats("クリフ", 4, 150, 150, 25, 15, 40));
    w.AddCharacter(3, 800, 910, 2, Rank::King, Stats("クロード", 5, 180, 180, 28, 20, 0));
    w.AddCharacter(4, 800, 910, 2, Rank::Retainer, Stats("ピピン", 3, 120, 120, 22, 12, 30));
    w.AddCharacter(6, 1391, 1026, 3, Rank::King, Stats("サムディン", 5, 170, 170, 27, 20, 0));
    for (int row = 15; row <= 24; ++row)
        w.AddCharacter(row, -100, -100, 11, Rank::Mercenary, Stats("民間兵", 1, 80, 80, 12, 8, 20));
    for (int row = 40; row <= 44; ++row)
        w.AddCharacter(row, -100, -100, 11, Rank::Mercenary,
                       Stats("傭兵", 2, 110, 110, 18, 12, 35));
}

// A plain month end for the test: sent characters arrive and take foreign cities,
// every order is done, incomes come in, a new order of turns is drawn.
void CloseMonth(StrategyScene& scene, World& w) {
    for (int i = 0; i < w.characters.GetCount(); ++i) {
        Character* c = w.characters.At(i);
        if (c->GetCountry() == Character::kNoCountry) continue;
        if (c->GetActionCode() == ActionCode::Sortie ||
            c->GetActionCode() == ActionCode::Transfer) {
            const MapPoint d = c->GetDestination();
            c->SetPosition(d.x, d.y);
            c->SetHome(d.x, d.y);
            // A destination without a city changes no owner. If characters of two countries reach
            // one city, the later in the list keeps it.
            if (City* city = w.cities.FindAtPlace(d.x, d.y)) city->SetOwner(c->GetCountry());
        }
        c->SetFree();
        c->SetThinking();
    }
    for (int i = 0; i < w.countries.GetCount(); ++i) w.countries.At(i)->AddFunds(400);
    // Leaves PhaseDone, the state that ends the tick loop in RunPhases; otherwise the next phase
    // would run no ticks at all.
    scene.SetMenuState(MenuState::Main);
    w.countries.ShuffleTurnOrder();
    scene.SetActingCountryIndex(0);
    scene.SetTurnIndex(0);
    scene.SetTurnTick(10);
    // Wraps after December: 12 % 12 + 1 = 1, while 5 gives 6.
    scene.SetMonth(scene.GetMonth() % 12 + 1);
    scene.SetTurnCount(scene.GetTurnCount() + 1);
}

struct RunResult {
    std::vector<std::vector<uint8_t>> files;
    int hired = 0;
    int sent = 0;
};

RunResult RunPhases(uint32_t seed, int phases) {
    RunResult result;
    TempGameDir dir;
    plat::WindowHandle hwnd = OpenWindow();
    World w;
    BuildComputerWorld(w);
    auto scene = std::make_unique<StrategyScene>();
    // Seeded before Reset and Init, so that draws made in either belong to the fixed sequence.
    plat::SRand(seed);
    scene->Reset();
    scene->Init(hwnd, w.characters, w.countries, w.cities);
    for (int phase = 0; phase < phases; ++phase) {
        int ticks = 0;
        // The cap ends a phase that never finishes; the check below then fails, as three countries
        // should take 30 ticks.
        while (scene->GetMenuState() != MenuState::PhaseDone && ticks < 1000) {
            scene->Tick(hwnd, plat::kGameTimerId, w.characters, w.countries, w.cities);
            ++ticks;
        }
        EXPECT_EQ(ticks, 10 * w.countries.GetCount()) << "phase " << phase;
        // Counted before CloseMonth, which frees the characters from their orders.
        for (int i = 0; i < w.characters.GetCount(); ++i) {
            const ActionCode a = w.characters.At(i)->GetActionCode();
            result.sent += a == ActionCode::Sortie || a == ActionCode::Transfer;
        }
        CloseMonth(*scene, w);
    }
    for (int i = 0; i < w.characters.GetCount(); ++i)
        result.hired += w.characters.At(i)->GetCountry() != Character::kNoCountry;
    result.hired -= 5;  // the starting members
    EXPECT_TRUE(scene->SaveSlot(w.characters, w.countries, w.cities, 1));
    for (char kind : {'t', 'k', 'b', 'c'})
        result.files.push_back(ReadData(std::string("datafile1") + kind + ".dat"));
    return result;
}

TEST(ReproducibleRun, TwelvePhasesFromOneSeedGiveTheSameSlot) {
    const RunResult a = RunPhases(20240601, 12);
    const RunResult b = RunPhases(20240601, 12);
    ASSERT_EQ(a.files.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(a.files[i].empty());
        EXPECT_EQ(a.files[i], b.files[i]) << "file " << i;
    }
    EXPECT_GT(a.hired, 0);
    EXPECT_GT(a.sent, 0);
    const RunResult c = RunPhases(7, 12);
    // One differing byte in one of the four files is enough.
    EXPECT_NE(a.files, c.files);  // the draws do matter
}

}  // namespace
