// The end-of-phase confirmation, the information screens, the slot lists and
// the settings screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "media/MusicPlayer.h"
#include "platform/Music.h"
#include "tests/scenes/command/UiHarness.h"

using namespace ui;

namespace {

const std::string kAskEnd = "思考フェーズを終了しますか？";
const std::string kCannotPay = "雇用費を払えません！！";

// The fixture puts the player country (id 1) in its own turn with the turn index at 1, so a
// confirmed end of phase shows as index 2 and a refused one leaves it at 1. The tests here that
// never call AnswerBoxes rely on the harness confirming the question by default.
struct UiEndPhase : ::testing::Test {
    void SetUp() override {
        h.PlayerTurn();
        h.Scene().SetTurnIndex(1);
    }
    Harness h;
    // Recomputed from the character list at each call, so it stays right after SetFunds and can be
    // used on both sides of a click.
    int32_t Upkeep() { return h.characters.GetTotalSalary(1); }
};

TEST_F(UiEndPhase, NoChangesNothing) {
    // The answer must be queued before the click, because the box is raised and answered inside
    // the click itself.
    h.AnswerBoxes(plat::kIdNo);
    h.ClickRow(5);
    EXPECT_EQ(h.BoxTexts(), std::vector<std::string>{kAskEnd});
    EXPECT_EQ(h.Box(0).type, plat::kMbYesNo);
    EXPECT_EQ(h.Box(0).caption, "");
    EXPECT_EQ(h.Player().GetFunds(), 1000);
    EXPECT_EQ(h.Scene().IsPlayerTurn(), 1);
    EXPECT_EQ(h.Scene().GetTurnIndex(), 1);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Main);
    // Declining must not restart the timer either, or time would run on while the player is still
    // choosing.
    EXPECT_TRUE(Harness::LogLines("SetTimer").empty());
}

TEST_F(UiEndPhase, YesPaysTheUpkeepAndPassesTheTurn) {
    const int32_t upkeep = Upkeep();
    ASSERT_EQ(upkeep, 100);  // levels 5, 3, 2 at 10 a level
    // Speed 2 makes the expected period 50. The untouched default would give 100, so the SetTimer
    // line below also proves that the restart reads the current speed.
    h.Scene().SetSpeed(2);
    h.ClickRow(5);
    EXPECT_EQ(h.BoxTexts(), std::vector<std::string>{kAskEnd});
    EXPECT_EQ(h.Player().GetFunds(), 1000 - upkeep);
    EXPECT_EQ(h.Scene().IsPlayerTurn(), 0);
    EXPECT_EQ(h.Scene().GetTurnIndex(), 2);
    EXPECT_EQ(h.Player().GetTurnsTaken(), 1);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Main);
    EXPECT_EQ(Harness::LogLines("SetTimer"), std::vector<std::string>{"SetTimer 1 50"});
}

TEST_F(UiEndPhase, FundsEqualToTheUpkeepAreEnough) {
    // Lower boundary of what is accepted: funds 100 against an upkeep of 100 leave exactly 0 and
    // the turn passes.
    h.Player().SetFunds(Upkeep());
    h.ClickRow(5);
    EXPECT_EQ(h.Player().GetFunds(), 0);
    EXPECT_EQ(h.Scene().IsPlayerTurn(), 0);
}

TEST_F(UiEndPhase, ShortFundsShowTheRefusal) {
    // One below the boundary: 99 against 100. The refusal is the single box logged, so the funds
    // are checked before the question is asked, and nothing is deducted.
    h.Player().SetFunds(Upkeep() - 1);
    h.ClickRow(5);
    EXPECT_EQ(h.BoxTexts(), std::vector<std::string>{kCannotPay});
    EXPECT_EQ(h.Box(0).type, plat::kMbOk);
    EXPECT_EQ(h.Player().GetFunds(), Upkeep() - 1);
    EXPECT_EQ(h.Scene().IsPlayerTurn(), 1);
    EXPECT_EQ(h.Scene().GetTurnIndex(), 1);
}

TEST_F(UiEndPhase, ASecondConfirmationIsRefused) {
    h.ClickRow(5);
    h.ClickRow(5);  // still acting until the tick passes the turn on
    // The first click cleared the player-turn flag while country 1 is still the acting one. That
    // flag has to block the second click; otherwise the upkeep would be paid twice and the index
    // would reach 3.
    EXPECT_EQ(h.BoxTexts().size(), 1u);
    EXPECT_EQ(h.Player().GetFunds(), 1000 - Upkeep());
    EXPECT_EQ(h.Scene().GetTurnIndex(), 2);
    EXPECT_EQ(h.Player().GetTurnsTaken(), 1);
}

TEST_F(UiEndPhase, NotBeforeThePlayersTurnHasStarted) {
    // Country 1 is already acting here, but the flag is still 0. Row 5 goes by the flag, so not
    // even the question appears.
    h.Scene().SetPlayerTurn(0);  // after a month end, before the first tick
    h.ClickRow(5);
    EXPECT_TRUE(h.BoxTexts().empty());
    EXPECT_EQ(h.Player().GetFunds(), 1000);
}

TEST_F(UiEndPhase, TheNextTickStartsTheNextCountrysTurn) {
    // The index goes from 0 to 1 on the click. The tick then picks the country whose turn order is
    // 1, which is country 2, and moves the index on to 2.
    h.Scene().SetTurnIndex(0);
    h.countries.At(0)->SetTurnOrder(0);
    h.countries.At(1)->SetTurnOrder(1);
    h.Scene().SetTurnTick(10);
    h.ClickRow(5);
    // Covers one period at the default speed, which is 100.
    plat::headless::Advance(100);
    EXPECT_EQ(h.Scene().GetActingCountryId(), 2);
    EXPECT_EQ(h.Scene().GetTurnIndex(), 2);
}

// ---- information screens ----

TEST(UiInformation, TheCharacterScreenOpensAtTheActingKingsCity) {
    Harness h;
    h.ComputerTurn();
    // A second character in the same city, so that the pager has a page to step to and the arrows
    // can go from First to Last.
    h.AddCharacter("ロザン", kRamur, 2, Rank::Retainer);
    h.ClickRow(2);
    h.ClickRow(0);
    ASSERT_EQ(h.Scene().GetMenuState(), MenuState::CharacterInfo);
    EXPECT_EQ(h.Scene().GetScreen().shownCityId, 3);
    EXPECT_EQ(h.Scene().GetScreen().infoCount, 2);
    EXPECT_EQ(h.Scene().GetScreen().infoArrows, ArrowState::First);
    h.Click(kPagerNextX, kButtonY);
    EXPECT_EQ(h.Scene().GetScreen().infoIndex, 1);
    EXPECT_EQ(h.Scene().GetScreen().infoArrows, ArrowState::Last);
    h.Repaint();
    // Entry 1 is the character added last, so the sheet has to follow the pager and not stay on
    // the first entry.
    EXPECT_EQ(h.Scene().GetSheetCharacter().GetName(), h.Find("ロザン")->GetName());
    // A click on ルーミル's dot (mini-map (13, 462): window x 653..658, y 13..18).
    h.Click(655, 15);
    EXPECT_EQ(h.Scene().GetScreen().shownCityId, 1);
    // Choosing another city starts its list again at entry 0. Keeping the old index 1 would open
    // the new list in the middle.
    EXPECT_EQ(h.Scene().GetScreen().infoIndex, 0);
    EXPECT_EQ(h.Scene().GetScreen().infoCount, 3);
    // サウス is neutral: no change.
    h.Click(640 + 66 + 2, 480 - 424 - 2);
    // That click was at (708, 54). A dot's window x is 640 plus its map x, and its y is counted up
    // from 480, so map (66, 424) covers x 706 to 711 and y 51 to 56.
    EXPECT_EQ(h.Scene().GetScreen().shownCityId, 1);
}

TEST(UiInformation, NoKingInACityKeepsTheMenu) {
    Harness h;
    h.PlayerTurn();
    // This position lies outside the cities, which leaves the character screen without a city to
    // open at, so the click must not change the state.
    h.Find("アシュトン")->SetPosition(300, 1600);
    h.ClickRow(2);
    h.ClickRow(0);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Info);
}

TEST(UiInformation, ThePointerOverACityDotRedrawsThePanel) {
    Harness h;
    h.PlayerTurn();
    h.ClickRow(2);
    h.ClickRow(0);
    plat::headless::ClearLog();
    // Three moves: onto the dot, along the same dot, then off it. Just the first and the last
    // change pointerOverCity, which is why two paints are expected, both limited to the panel from
    // x 640 to 840.
    h.Move(655, 15);
    EXPECT_EQ(h.Scene().GetScreen().pointerOverCity, 1);
    h.Move(656, 16);
    h.Move(600, 300);
    EXPECT_EQ(h.Scene().GetScreen().pointerOverCity, 0);
    EXPECT_EQ(Harness::LogLines("Paint"),
              (std::vector<std::string>{"Paint 640 0 840 480", "Paint 640 0 840 480"}));
}

TEST(UiInformation, TheCountryScreenPagesOverEveryCountry) {
    Harness h;
    h.PlayerTurn();
    h.ClickRow(2);
    h.ClickRow(1);
    ASSERT_EQ(h.Scene().GetMenuState(), MenuState::CountryInfo);
    EXPECT_EQ(h.Scene().GetScreen().infoCount, 2);
    EXPECT_EQ(h.Scene().GetScreen().infoArrows, ArrowState::First);
    h.Click(kPagerNextX, kButtonY);
    // With two countries the first click already reaches index 1. This one must be ignored and not
    // run past the end or wrap to 0.
    h.Click(kPagerNextX, kButtonY);
    EXPECT_EQ(h.Scene().GetScreen().infoIndex, 1);
    EXPECT_EQ(h.Scene().GetScreen().infoArrows, ArrowState::Last);
    // Goes back to the information menu with the index still at 1, so the zero below has to come
    // from opening the next screen.
    h.RightClick(300, 300);
    h.ClickRow(0);  // the character screen starts at its first character again
    EXPECT_EQ(h.Scene().GetScreen().infoIndex, 0);
}

// ---- slots ----

constexpr int kSlotX = 576;
// Slots count from 1 and their rows are 95 apart. The 14 aims at the middle of a row: slot 1 gives
// 77, slot 3 gives 63 + 190 + 14 = 267.
constexpr int SlotY(int slot) { return 63 + 95 * (slot - 1) + 14; }

TEST(UiSlots, SaveToSlotThreeAndLoadItBack) {
    Harness h;
    h.PlayerTurn();
    h.Scene().SetMonth(5);
    h.Scene().SetTurnCount(17);
    h.ClickRow(4);
    h.ClickRow(1);
    ASSERT_EQ(h.Scene().GetMenuState(), MenuState::SaveList);
    h.Click(kSlotX, SlotY(3));
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::System);
    // A slot is four files that differ in the letter after its number, and a load needs the whole
    // set.
    for (char kind : {'t', 'k', 'b', 'c'})
        EXPECT_TRUE(std::filesystem::exists(std::string("DATAFILE/datafile3") + kind + ".dat"));

    // Funds, action and month are changed after the save, so the values checked below can only
    // come from the files.
    h.Player().SetFunds(5);
    h.Find("クリフ")->SetPatrol();
    h.Scene().SetMonth(9);
    h.ClickRow(0);
    h.Click(kSlotX, SlotY(3));
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::System);
    EXPECT_EQ(h.countries.FindById(1)->GetFunds(), 1000);
    EXPECT_EQ(static_cast<int32_t>(h.Find("クリフ")->GetActionCode()), 2);
    EXPECT_EQ(h.Scene().GetMonth(), 5);
    EXPECT_EQ(h.Scene().GetTurnCount(), 17);
    EXPECT_TRUE(h.BoxTexts().empty());
}

TEST(UiSlots, ALoadedTurnStateChoosesTheBranchAndTheTimer) {
    Harness h;
    h.ComputerTurn();  // saved while country 2 acts
    h.ClickRow(4);
    h.ClickRow(1);
    h.Click(kSlotX, SlotY(4));
    ASSERT_EQ(h.Scene().GetMenuState(), MenuState::System);
    // Moves the live game to a different turn state than the saved one, so that acting country 2
    // and a cleared flag prove the load restored both.
    h.PlayerTurn();  // later, in the player's own turn
    h.ClickRow(4);
    h.ClickRow(0);
    plat::headless::ClearLog();
    h.Click(kSlotX, SlotY(4));
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::System);
    EXPECT_EQ(h.Scene().GetActingCountryId(), 2);
    EXPECT_EQ(h.Scene().IsPlayerTurn(), 0);
    EXPECT_TRUE(Harness::LogLines("SetTimer").empty());  // the load leaves the timer stopped
    h.RightClick(300, 300);
    // Leaving the system menu restarts the timer because the loaded state is not the player's
    // turn. In the player's own turn the same click would set none.
    EXPECT_EQ(Harness::LogLines("SetTimer"), std::vector<std::string>{"SetTimer 1 100"});
    h.ClickRow(0);  // the computer branch: no policy menu
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Main);
}

TEST(UiSlots, AnIncompleteOrDamagedSlotDoesNotLoad) {
    Harness h;
    h.PlayerTurn();
    h.ClickRow(4);
    h.ClickRow(1);
    h.Click(kSlotX, SlotY(2));
    h.Player().SetFunds(7);
    // One of the four files is gone. The load is refused without a box, the list stays open and
    // the current funds of 7 survive.
    std::filesystem::remove("DATAFILE/datafile2c.dat");
    h.ClickRow(0);
    h.Click(kSlotX, SlotY(2));
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::LoadList);
    EXPECT_EQ(h.Player().GetFunds(), 7);
    EXPECT_TRUE(h.BoxTexts().empty());
    // All four open, but one is cut short: refused, the list stays.
    h.RightClick(300, 300);
    h.ClickRow(1);
    // Saving again recreates the removed file, so the shortened one below is the sole reason for
    // the second refusal.
    h.Click(kSlotX, SlotY(2));
    std::filesystem::resize_file("DATAFILE/datafile2k.dat", 10);
    h.Player().SetFunds(8);
    h.ClickRow(0);
    h.Click(kSlotX, SlotY(2));
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::LoadList);
    // Funds were set to 8 after the save, so a load that had applied the country data before
    // failing would show here.
    EXPECT_EQ(h.Player().GetFunds(), 8);
}

TEST(UiSlots, SlotRowsAreHalfOpen) {
    Harness h;
    h.PlayerTurn();
    h.Scene().SetMenuState(MenuState::SaveList);
    // The first three clicks miss slot 1 by one pixel: x 636 is past the right edge, y 91 past the
    // bottom and x 515 before the left edge. The row therefore covers x 516 to 635 and y 63 to 90.
    h.Click(636, 70);
    h.Click(kSlotX, 91);
    h.Click(515, 70);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::SaveList);
    h.Click(516, 63);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::System);
    EXPECT_TRUE(std::filesystem::exists("DATAFILE/datafile1t.dat"));
}

// ---- settings ----

TEST(UiSettings, SpeedTakesEffectAtTheNextRestart) {
    struct Case {
        int x;
        int32_t speed;
        const char* timer;
    };
    const Case cases[] = {
        {180, 1, "SetTimer 1 200"}, {300, 0, "SetTimer 1 100"}, {420, 2, "SetTimer 1 50"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Harness h;
        h.ComputerTurn();
        // Starts from a speed other than the one about to be chosen, so a click that did nothing
        // would fail. Choosing 0 starts from 2, the others start from 0.
        h.Scene().SetSpeed(c.speed == 0 ? 2 : 0);
        h.ClickRow(4);
        h.ClickRow(2);
        ASSERT_EQ(h.Scene().GetMenuState(), MenuState::Settings);
        h.Click(c.x, 58);
        EXPECT_EQ(h.Scene().GetSpeed(), c.speed);
        // Choosing a speed only stores it. The timer stays stopped while the menus are open.
        EXPECT_TRUE(Harness::LogLines("SetTimer").empty());
        // The first right click goes from the settings to the system menu, the second to the main
        // menu, and it is the second that restarts the timer with the new period.
        h.RightClick(300, 300);
        h.RightClick(300, 300);
        EXPECT_EQ(Harness::LogLines("SetTimer"), std::vector<std::string>{c.timer});
    }
}

TEST(UiSettings, ButtonsAreHalfOpen) {
    Harness h;
    h.PlayerTurn();
    h.Scene().SetMenuState(MenuState::Settings);
    // Each point is one pixel outside the speed 1 button, which covers x 174 to 185 and y 52 to
    // 63. The speed must keep its starting value of 0.
    for (auto [x, y] : {std::pair{186, 58}, {173, 58}, {180, 64}, {180, 51}}) {
        h.Click(x, y);
        EXPECT_EQ(h.Scene().GetSpeed(), 0) << x << "," << y;
    }
    h.Click(174, 52);
    EXPECT_EQ(h.Scene().GetSpeed(), 1);
}

TEST(UiSettings, TheMusicSwitch) {
    Harness h;
    h.PlayerTurn();
    h.Scene().SetMenuState(MenuState::Settings);
    // Without a loaded piece the playing list would be empty whatever the switch does, so the test
    // is skipped.
    if (!h.Scene().GetMusicTrack().GetSegment())
        GTEST_SKIP() << "the command-phase piece is not in MUSIC/";
    plat::music::Performance* perf = h.Scene().GetMusicPlayer().GetPerformance();
    h.Click(420, 138);
    EXPECT_EQ(h.Scene().IsMusicOff(), 1);
    EXPECT_TRUE(plat::music::Playing(perf).empty());
    h.Click(180, 138);
    EXPECT_EQ(h.Scene().IsMusicOff(), 0);
    // One start of the piece may add several entries to the playing list, so the count is taken
    // here and later compared as a multiple.
    const size_t once = plat::music::Playing(perf).size();
    ASSERT_GT(once, 0u);
    h.Click(180, 138);  // plays again, over the first
    EXPECT_EQ(plat::music::Playing(perf).size(), once * 2);
    // Switching off has to stop both overlapping starts, not just the latest.
    h.Click(420, 138);
    EXPECT_TRUE(plat::music::Playing(perf).empty());
    EXPECT_EQ(h.Scene().IsMusicOff(), 1);
}

}  // namespace
