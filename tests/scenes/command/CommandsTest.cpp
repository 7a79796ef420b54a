// The player's commands: policy lists, hire, dismiss, train, transfer, sortie
// and retreat, driven by clicks on the fixture world.
#include <gtest/gtest.h>

#include <set>

#include "tests/scenes/command/UiHarness.h"
#include "world/Character.h"
#include "world/City.h"

using namespace ui;

namespace {

// Gives the order as a number. Those used below are 2 free, 3 to 8 the policy rows, 11 alliance
// request, 12 reinforcement request, 13 break advice, 14 training, 15 transfer, 16 sortie and 17
// recuperating.
int32_t Code(const Character& c) { return static_cast<int32_t>(c.GetActionCode()); }

// Each test starts in the player's turn at the main menu. The player is country 1 with funds of
// 1000 and the cities ルーミル (1) and ハミルトン (2). アシュトン the king, クリフ and クロード stand in ルーミル, in that
// list order, and five characters wait in the hire pool.
struct UiCommands : ::testing::Test {
    void SetUp() override { h.PlayerTurn(); }
    Harness h;
    // Opens personnel row k from the main menu.
    void OpenPersonnel(int k) {
        // Row 1 of the main menu is personnel. Its rows used below are 0 hire, 1 dismiss, 2 train,
        // 4 transfer, 5 sortie and 6 retreat.
        h.ClickRow(1);
        h.ClickRow(k);
    }
};

// ---- policy lists ----

TEST_F(UiCommands, APolicyRowGivesItsOrderAndARightClickTakesItBack) {
    // Policy row k opens menu state 8 + k and gives order 3 + k: row 4 opens state 12 and gives
    // order 7.
    const struct {
        int row;
        int32_t code;
    } cases[] = {{0, 3}, {1, 4}, {2, 5}, {3, 6}, {4, 7}, {5, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The round before ended in the policy menu, so the turn is set up again to get back to
        // the main menu.
        h.PlayerTurn();
        h.ClickRow(0);
        h.ClickRow(c.row);
        ASSERT_EQ(h.Scene().GetMenuState(), 8 + c.row);
        Character& cliff = *h.Find("クリフ");  // row 1 of the city's list
        // Put into another field state first, so that Thinking below must come from the order.
        cliff.SetMoving();
        h.Click(kBoxX, BoxY(1));
        EXPECT_EQ(Code(cliff), c.code);
        EXPECT_EQ(cliff.GetFieldState(), FieldState::Thinking);
        h.RightClick(kBoxX, BoxY(1));  // on the row: freed, the list stays
        EXPECT_EQ(Code(cliff), 2);
        EXPECT_EQ(h.Scene().GetMenuState(), 8 + c.row);
        h.RightClick(300, 300);  // elsewhere: back to the policy menu
        EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Policy);
    }
}

TEST_F(UiCommands, PolicyListsLeaveBusyCharactersAlone) {
    Character& cliff = *h.Find("クリフ");
    h.ClickRow(0);
    h.ClickRow(1);
    // The list stays open while the order changes underneath, so the lock has to be tested at the
    // click and not when the list is opened. Neither a left nor a right click may change these
    // four orders.
    for (int32_t locked : {14, 17, 11, 13}) {
        SCOPED_TRACE(locked);
        if (locked == 14) cliff.SetTraining();
        if (locked == 17) cliff.SetRecuperating();
        if (locked == 11) cliff.SetAllianceRequest();
        if (locked == 13) cliff.SetBreakAdvice();
        h.Click(kBoxX, BoxY(1));
        EXPECT_EQ(Code(cliff), locked);
        h.RightClick(kBoxX, BoxY(1));
        EXPECT_EQ(Code(cliff), locked);
    }
    cliff.SetSortie();  // a sortie order is replaced
    h.Click(kBoxX, BoxY(1));
    EXPECT_EQ(Code(cliff), 4);
    cliff.SetReinforcementRequest();  // 12 is not locked
    h.Click(kBoxX, BoxY(1));
    EXPECT_EQ(Code(cliff), 4);
}

TEST_F(UiCommands, PolicyRowsBeyondTheListAndTheGapsDoNothing) {
    // The first click opens the policy menu, the second its row 0 list, which is state 8.
    h.ClickRow(0);
    h.ClickRow(0);
    h.Click(kBoxX, BoxY(3));  // only three characters
    h.Click(kBoxX, 46);       // between rows 0 and 1
    for (const char* n : {"アシュトン", "クリフ", "クロード"}) EXPECT_EQ(Code(*h.Find(n)), 2) << n;
    h.RightClick(kBoxX, 46);  // the gap is inside the check-box column: the list stays
    EXPECT_EQ(h.Scene().GetMenuState(), 8);
    h.RightClick(kBoxX, BoxY(3));  // below the shown rows: closes
    // State 1 is the policy menu, one step back from the list.
    EXPECT_EQ(h.Scene().GetMenuState(), 1);
}

TEST_F(UiCommands, APolicyListOfTwentyScrollsByOneRow) {
    // Seventeen more join the three already in the city, which makes twenty.
    for (int i = 0; i < 17; ++i) h.AddCharacter(kExtraNames[i], kRumil, 1, Rank::Retainer);
    h.ClickRow(0);
    h.ClickRow(1);
    EXPECT_EQ(h.Scene().GetScreen().policyListCount, 20);
    EXPECT_EQ(h.Scene().GetScreen().listArrows, ListArrowState::First);
    h.Click(kListPrevX, kButtonY);  // previous does not work at the first rows
    EXPECT_EQ(h.Scene().GetScreen().policyListOffset, 0);
    // Fifteen rows fit on the screen, so the last offset is 20 - 15 = 5 and five clicks reach it.
    for (int k = 0; k < 5; ++k) h.Click(kListNextX, kButtonY);
    EXPECT_EQ(h.Scene().GetScreen().policyListOffset, 5);
    EXPECT_EQ(h.Scene().GetScreen().listArrows, ListArrowState::Last);
    h.Click(kListNextX, kButtonY);
    EXPECT_EQ(h.Scene().GetScreen().policyListOffset, 5);
    // Screen row 14 at offset 5 is entry 19. The first three entries are the fixture's own
    // characters, so this is kExtraNames[16].
    h.Click(kBoxX, BoxY(14));  // entry 19: the last added
    EXPECT_EQ(Code(*h.Find(kExtraNames[16])), 4);
    // Back to offset 4, which is neither end of the list, so both arrows work.
    h.Click(kListPrevX, kButtonY);
    EXPECT_EQ(h.Scene().GetScreen().listArrows, ListArrowState::Both);
}

TEST_F(UiCommands, PatrolAndExtensionRowsFollowTheirConditions) {
    // With this sentiment and the personnel limit below, rows 4 and 5 do not open; in the first
    // policy test the same clicks led to states 12 and 13.
    h.CityById(1).SetSentiment(100);
    h.Player().SetMaxPersonnel(25);
    h.ClickRow(0);
    h.ClickRow(4);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Policy);
    h.ClickRow(5);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Policy);
}

// ---- hire ----

TEST_F(UiCommands, AHireCostsItsPriceAndJoinsAtTheShownCity) {
    h.Scene().SetOwnCityIndex(1);  // ハミルトン, with one free character
    // The index was set directly and not through a click on the pager, so the pager's rule is
    // applied by hand.
    h.Scene().ApplyOwnCityPagerRule();
    // Hiring needs a character in the shown city who has not acted yet. Adding one this way does
    // not raise the country's personnel, which is still 3 before the hire.
    h.AddCharacter("ロザン", kHamilton, 1, Rank::Retainer);
    OpenPersonnel(0);
    ASSERT_EQ(h.Scene().GetMenuState(), MenuState::Hire);
    ASSERT_EQ(h.Scene().GetScreen().stepFlag, 1);  // five in the pool: four drawn
    // A candidate is kept as a position in the pool, not as a character, so it has to be looked up
    // among those without a country.
    const int32_t pos = h.Scene().GetScreen().hireCandidates[0];
    // Looked up before the click: the hire takes the character out of the pool, and the same
    // position would then mean someone else.
    Character* candidate = h.characters.NthOfCountry(Character::kNoCountry, pos);
    ASSERT_NE(candidate, nullptr);
    // The price grows with the level: 30 per level at level 5 would cost 150 and leave 850 of the
    // 1000.
    const int32_t cost = candidate->stats.GetHiringCostPerLevel() * candidate->stats.GetLevel();
    ASSERT_GT(cost, 0);
    h.Click(kDecideX, kButtonY);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel);
    EXPECT_EQ(h.Player().GetFunds(), 1000 - cost);
    EXPECT_EQ(h.Player().GetPersonnel(), 4);
    EXPECT_EQ(candidate->GetCountry(), 1);
    EXPECT_EQ(candidate->GetPosition(), kHamilton);
    EXPECT_EQ(candidate->GetHome(), kHamilton);
    EXPECT_EQ(Code(*candidate), 2);
    EXPECT_TRUE(h.CityById(2).IsHiredThisTurn());
    EXPECT_FALSE(h.CityById(1).IsHiredThisTurn());
    // The hire row stays closed for that city, not for the other.
    h.ClickRow(0);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel);
    // Pages to the other own city, which has not hired this turn.
    h.Click(650, 400);
    h.ClickRow(0);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Hire);
}

TEST_F(UiCommands, FourDrawnCandidatesAreDistinctAndThePagerStopsAtTheFourth) {
    OpenPersonnel(0);
    std::set<int32_t> drawn;
    // The draws are positions in a pool of five, 0 to 4. A repeated one would leave the set with
    // fewer than four entries.
    for (int i = 0; i < 4; ++i) drawn.insert(h.Scene().GetScreen().hireCandidates[i]);
    EXPECT_EQ(drawn.size(), 4u);
    for (int32_t p : drawn) EXPECT_TRUE(p >= 0 && p < 5);
    // The count is that of the whole pool, yet only four are offered: six clicks on next stop at
    // index 3, not 4.
    EXPECT_EQ(h.Scene().GetScreen().choiceCount, 5);
    EXPECT_EQ(h.Scene().GetScreen().choiceArrows, ArrowState::First);
    for (int k = 0; k < 6; ++k) h.Click(kPagerNextX, kButtonY);
    EXPECT_EQ(h.Scene().GetScreen().choiceIndex, 3);
    EXPECT_EQ(h.Scene().GetScreen().choiceArrows, ArrowState::Last);
    h.Click(kPagerPrevX, kButtonY);
    EXPECT_EQ(h.Scene().GetScreen().choiceIndex, 2);
    EXPECT_EQ(h.Scene().GetScreen().choiceArrows, ArrowState::Both);
    // The sheet shows the third drawn candidate, and the hire takes that one.
    h.Repaint();
    // Index 2 of the pager picks hireCandidates[2], and that position then picks the character
    // from the pool.
    Character* shown =
        h.characters.NthOfCountry(Character::kNoCountry, h.Scene().GetScreen().hireCandidates[2]);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(h.Scene().GetSheetCharacter().GetName(), shown->GetName());
    h.Click(kDecideX, kButtonY);
    EXPECT_EQ(shown->GetCountry(), 1);
}

TEST_F(UiCommands, DecideWithoutACandidateDoesNothing) {
    OpenPersonnel(0);
    ASSERT_EQ(h.Scene().GetMenuState(), MenuState::Hire);
    // Done without closing the screen, so the positions drawn when it opened no longer stand for
    // anyone.
    for (const char* n : kPoolNames) {  // the pool empties under the open screen
        if (Character* c = h.Find(n)) c->SetCountry(2);
    }
    h.Click(kDecideX, kButtonY);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Hire);
    EXPECT_EQ(h.Player().GetFunds(), 1000);
    EXPECT_EQ(h.Player().GetPersonnel(), 3);
    EXPECT_FALSE(h.CityById(1).IsHiredThisTurn());
    h.Repaint();  // no sheet to draw
}

TEST(UiHire, APoolOfFourIsListedInPoolOrder) {
    // The second argument is the size of the pool. Four fit on the pager without a draw, so
    // stepFlag stays 0, where a pool of five sets it to 1.
    Harness h(true, 4);
    h.PlayerTurn();
    h.ClickRow(1);
    h.ClickRow(0);
    EXPECT_EQ(h.Scene().GetScreen().stepFlag, 0);
    EXPECT_EQ(h.Scene().GetScreen().choiceCount, 4);
    for (int k = 0; k < 5; ++k) h.Click(kPagerNextX, kButtonY);
    EXPECT_EQ(h.Scene().GetScreen().choiceIndex, 3);
    h.Click(kDecideX, kButtonY);
    // Without a draw, index 3 of the pager is simply the fourth name of the pool.
    EXPECT_EQ(h.Find(kPoolNames[3])->GetCountry(), 1);
}

TEST(UiHire, APoolOfOneIsSingleAndAnEmptyPoolDoesNotOpen) {
    {
        // Each harness lives in its own block, so the first is gone before the second is made.
        Harness h(true, 1);
        h.PlayerTurn();
        h.ClickRow(1);
        h.ClickRow(0);
        EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Hire);
        EXPECT_EQ(h.Scene().GetScreen().choiceArrows, ArrowState::Single);
    }
    {
        Harness h(true, 0);
        h.PlayerTurn();
        h.ClickRow(1);
        h.ClickRow(0);
        EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel);
    }
}

TEST_F(UiCommands, NoHireWhenEveryCharacterOfTheCityHasActedOrThePersonnelIsFull) {
    // Any order counts as having acted, and with all three busy nobody is left in the city to do
    // the hiring.
    for (const char* n : {"アシュトン", "クリフ", "クロード"}) h.Find(n)->SetPatrol();
    OpenPersonnel(0);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel);
    // One free character lifts the first obstacle, so the next refusal can only come from the
    // personnel. The limit is 10: at 10 the row stays closed, at 9 it opens.
    h.Find("クロード")->SetFree();
    h.Player().SetPersonnel(10);
    h.ClickRow(0);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel);
    h.Player().SetPersonnel(9);
    h.ClickRow(0);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Hire);
}

TEST_F(UiCommands, AHireThatCannotBePaidKeepsTheScreenAndDoesNotMarkTheCity) {
    // Less than the candidate's price. The screen still opens, as the funds are checked at the
    // decision.
    h.Player().SetFunds(10);
    OpenPersonnel(0);
    h.Click(kDecideX, kButtonY);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Hire);
    EXPECT_EQ(h.Player().GetFunds(), 10);
    EXPECT_EQ(h.Player().GetPersonnel(), 3);
    // Nobody left the pool.
    EXPECT_EQ(h.characters.CountOfCountry(Character::kNoCountry), 5);
    EXPECT_FALSE(h.CityById(1).IsHiredThisTurn());
    h.RightClick(300, 300);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel);
    h.Player().SetFunds(1000);
    h.ClickRow(0);  // the city may still hire
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Hire);
}

// ---- dismiss and train ----

TEST_F(UiCommands, ADismissalSendsTheCharacterToThePoolAndNeverListsTheKing) {
    OpenPersonnel(1);
    ASSERT_EQ(h.Scene().GetMenuState(), MenuState::Dismiss);
    // Three characters belong to the country, but the king is left out of the list.
    EXPECT_EQ(h.Scene().GetScreen().choiceCount, 2);  // クリフ and クロード
    // Moves from クリフ to クロード, the second and last choice.
    h.Click(kPagerNextX, kButtonY);
    h.Click(kDecideX, kButtonY);
    Character& claude = *h.Find("クロード");
    EXPECT_EQ(claude.GetCountry(), 11);
    EXPECT_EQ(claude.GetPosition(), kOffMap);
    EXPECT_EQ(h.Player().GetPersonnel(), 2);
    // A dismissal lowers the personnel from 3 to 2 but neither costs nor returns money.
    EXPECT_EQ(h.Player().GetFunds(), 1000);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel);
    h.ClickRow(1);
    // With クロード gone the list holds クリフ alone, so no paging is needed before deciding.
    h.Click(kDecideX, kButtonY);
    EXPECT_EQ(h.Find("クリフ")->GetCountry(), 11);
    h.ClickRow(1);  // only the king is left
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel);
    EXPECT_EQ(h.Find("アシュトン")->GetCountry(), 1);
}

TEST_F(UiCommands, TrainingSkipsTheBusyAndOrdersTheShownCharacter) {
    h.Find("クリフ")->SetRecuperating();
    OpenPersonnel(2);
    ASSERT_EQ(h.Scene().GetMenuState(), MenuState::Train);
    // アシュトン and クロード; the recuperating クリフ between them is passed over, so a pager index is not a
    // position in the city's list.
    EXPECT_EQ(h.Scene().GetScreen().choiceCount, 2);
    h.Click(kPagerNextX, kButtonY);  // the second available: クロード
    // Repainted so that the sheet is read as drawn for the new choice.
    h.Repaint();
    EXPECT_STREQ(h.Scene().GetSheetCharacter().GetName(), h.Find("クロード")->GetName());
    // Changed from its starting state so that the order can be seen to set Thinking.
    h.Find("クロード")->SetMoving();
    h.Click(kDecideX, kButtonY);
    EXPECT_EQ(Code(*h.Find("クロード")), 14);
    EXPECT_EQ(h.Find("クロード")->GetFieldState(), FieldState::Thinking);
    EXPECT_EQ(Code(*h.Find("クリフ")), 17);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel);
}

// ---- transfer and sortie ----

TEST_F(UiCommands, ATransferSendsTheCheckedCharactersToTheChosenCity) {
    OpenPersonnel(4);
    // The screen has two steps, told apart by stepFlag: 0 chooses the destination and 1 checks the
    // characters. The same box rows serve both, so a click's meaning depends on the step.
    ASSERT_EQ(h.Scene().GetMenuState(), MenuState::Transfer);
    // -1 means that no destination is chosen, and deciding in that state must not move on to the
    // second step.
    EXPECT_EQ(h.Scene().GetScreen().choiceIndex, -1);
    h.Click(kDecideX, kButtonY);  // nothing chosen yet
    EXPECT_EQ(h.Scene().GetScreen().stepFlag, 0);
    h.Click(kBoxX, BoxY(1));  // only one destination
    EXPECT_EQ(h.Scene().GetScreen().choiceIndex, -1);
    h.Click(kBoxX, BoxY(0));
    EXPECT_EQ(h.Scene().GetScreen().choiceIndex, 0);
    EXPECT_EQ(h.Scene().GetScreen().transferTargetChosen, 1);
    h.Click(kDecideX, kButtonY);
    EXPECT_EQ(h.Scene().GetScreen().stepFlag, 1);
    // From here the rows are characters: row 0 is アシュトン and row 2 クロード.
    h.Click(kBoxX, BoxY(0));
    h.Click(kBoxX, BoxY(2));
    h.Click(kBoxX, BoxY(2));  // a second click leaves it checked
    EXPECT_TRUE(h.Find("アシュトン")->IsChecked());
    EXPECT_TRUE(h.Find("クロード")->IsChecked());
    h.Click(kDecideX, kButtonY);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel);
    for (const char* n : {"アシュトン", "クロード"}) {
        Character& c = *h.Find(n);
        EXPECT_EQ(Code(c), 15) << n;
        EXPECT_EQ(c.GetDestination(), kHamilton) << n;
        EXPECT_EQ(c.GetFieldState(), FieldState::Moving) << n;
        // The checks are cleared once the order is given, so they do not carry over to the next
        // list.
        EXPECT_FALSE(c.IsChecked()) << n;
        EXPECT_EQ(c.GetPosition(), kRumil) << n;  // they walk in the field phase
    }
    // クリフ was not checked and keeps his free order.
    EXPECT_EQ(Code(*h.Find("クリフ")), 2);
}

TEST_F(UiCommands, BusyCharactersCannotBeCheckedAndRightClicksUndo) {
    h.Find("クリフ")->SetTraining();
    OpenPersonnel(4);
    // Row 0 is the destination here; after the decision the same row is アシュトン.
    h.Click(kBoxX, BoxY(0));
    h.Click(kDecideX, kButtonY);
    h.Click(kBoxX, BoxY(1));
    EXPECT_FALSE(h.Find("クリフ")->IsChecked());
    h.Click(kBoxX, BoxY(0));
    h.Click(kBoxX, BoxY(2));
    h.RightClick(kBoxX, BoxY(0));  // unchecks one row
    EXPECT_FALSE(h.Find("アシュトン")->IsChecked());
    EXPECT_TRUE(h.Find("クロード")->IsChecked());
    h.RightClick(300, 300);  // back to the destination step, checks cleared
    EXPECT_EQ(h.Scene().GetScreen().stepFlag, 0);
    EXPECT_FALSE(h.Find("クロード")->IsChecked());
    // Going back clears the checks but not the destination, so one more click on decide returns to
    // the characters.
    EXPECT_EQ(h.Scene().GetScreen().choiceIndex, 0);
    h.Click(kDecideX, kButtonY);  // the destination is still chosen
    EXPECT_EQ(h.Scene().GetScreen().stepFlag, 1);
    h.Click(kDecideX, kButtonY);  // nothing checked: only the state changes
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel);
    for (const char* n : {"アシュトン", "クロード"}) EXPECT_EQ(Code(*h.Find(n)), 2) << n;
    h.ClickRow(4);
    h.RightClick(300, 300);  // from the destination step: the personnel menu
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel);
}

TEST_F(UiCommands, ASortieTakesAForeignOrNeutralCityButNoAlly) {
    h.cities.FindById(2)->SetOwner(City::kNeutral);  // ハミルトン neutral: two targets
    // The owner changed after SetUp, so the turn is set up again for the scene to take in the new
    // map.
    h.PlayerTurn();
    // Set after PlayerTurn, right before the list opens, so the alliance holds when the targets
    // are clicked.
    h.Player().SetAllied(2);
    OpenPersonnel(5);
    ASSERT_EQ(h.Scene().GetMenuState(), MenuState::Sortie);
    // Targets in list order: ハミルトン (neutral), ラムール (allied country 2).
    h.Click(kBoxX, BoxY(1));
    // The ally is listed, but its row cannot be chosen: the index stays -1 and the flag 0.
    EXPECT_EQ(h.Scene().GetScreen().choiceIndex, -1);
    EXPECT_EQ(h.Scene().GetScreen().sortieTargetChosen, 0);
    h.Click(kBoxX, BoxY(0));
    EXPECT_EQ(h.Scene().GetScreen().choiceIndex, 0);
    h.Click(kDecideX, kButtonY);
    // In the second step row 1 is クリフ.
    h.Click(kBoxX, BoxY(1));
    h.Click(kDecideX, kButtonY);
    Character& cliff = *h.Find("クリフ");
    EXPECT_EQ(Code(cliff), 16);
    EXPECT_EQ(cliff.GetDestination(), kHamilton);
    EXPECT_EQ(cliff.GetFieldState(), FieldState::Moving);
}

TEST_F(UiCommands, TransferAndSortieNeedADestination) {
    // With cities 2 and 3 neutral, the player has no second city to transfer to; with both owned
    // further down, a sortie has no target. Either way the row must leave the personnel menu open.
    h.cities.FindById(2)->SetOwner(City::kNeutral);
    h.cities.FindById(3)->SetOwner(City::kNeutral);
    h.PlayerTurn();  // ルーミル alone: no own city near
    OpenPersonnel(4);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel);
    h.cities.FindById(2)->SetOwner(1);
    h.cities.FindById(3)->SetOwner(1);
    h.PlayerTurn();  // no foreign or neutral city near
    OpenPersonnel(5);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel);
}

// ---- retreat ----

TEST_F(UiCommands, ARetreatSendsTheCheckedHomeAndKeepsTheirOrders) {
    Character& cliff = *h.Find("クリフ");
    Character& claude = *h.Find("クロード");
    for (Character* c : {&cliff, &claude}) {
        // The retreat list takes characters who are away from their city, so both are placed on
        // the road.
        c->SetPosition(300, 1600);  // on the way to ハミルトン
        c->SetDestination(kHamilton.x, kHamilton.y);
        c->SetSortie();
        // Set last, so both are walking under a sortie order when the list opens.
        c->SetMoving();
    }
    OpenPersonnel(6);
    ASSERT_EQ(h.Scene().GetMenuState(), MenuState::Retreat);
    EXPECT_EQ(h.Scene().GetScreen().checkListCount, 2);
    // Row 1 is クロード and row 0 クリフ. The right click unchecks クリフ again, so the decision sends one
    // of the two home.
    h.Click(kBoxX, BoxY(1));
    h.Click(kBoxX, BoxY(0));
    h.RightClick(kBoxX, BoxY(0));
    h.Click(kDecideX, kButtonY);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel);
    EXPECT_EQ(claude.GetDestination(), kRumil);
    // A retreat changes the destination to ルーミル but leaves the sortie order, 16, in place.
    EXPECT_EQ(Code(claude), 16);
    EXPECT_EQ(claude.GetFieldState(), FieldState::Moving);
    EXPECT_FALSE(claude.IsChecked());
    // Unchecked before the decision, so he keeps walking to ハミルトン.
    EXPECT_EQ(cliff.GetDestination(), kHamilton);
}

TEST_F(UiCommands, TheRetreatListLeavesOutTheEngagedAndClosesOnARightClick) {
    Character& cliff = *h.Find("クリフ");
    // The other two stay in the city, so whether the screen opens depends on クリフ alone.
    cliff.SetPosition(300, 1600);
    cliff.SetFighting();
    OpenPersonnel(6);  // the only one away is fighting
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel);
    cliff.SetPursuing();
    h.ClickRow(6);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel);
    // Neither fighting nor pursuing any more; his position is the same, so the field state decides
    // whether he is listed.
    cliff.SetMoving();
    h.ClickRow(6);
    ASSERT_EQ(h.Scene().GetMenuState(), MenuState::Retreat);
    h.Click(kBoxX, BoxY(0));
    h.RightClick(300, 300);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel);
    EXPECT_TRUE(cliff.IsChecked());  // a right click keeps the checks
    h.ClickRow(6);                   // opening clears them
    EXPECT_FALSE(cliff.IsChecked());
}

// ---- a player country without a city ----

TEST_F(UiCommands, APlayerWithoutACityOpensNothingAndDoesNotCrash) {
    // Both of the player's cities go to country 2, while the characters and the funds stay.
    for (int32_t id : {1, 2}) h.CityById(id).SetOwner(2);
    h.Scene().SetOwnCityIndex(0);
    h.Scene().SetOwnCityCount(0);  // as the month end leaves it
    h.Scene().ApplyOwnCityPagerRule();
    h.ClickRow(0);
    // Tries eight rows, two more than the six that open a policy list in the first test, so clicks
    // beyond those must be harmless too.
    for (int row = 0; row < 8; ++row) {
        h.ClickRow(row);
        EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Policy) << row;
    }
    EXPECT_EQ(h.Scene().GetScreen().policyListCount, 0);
    // An empty list shows the state without arrows to use, the same as a list that fits on one
    // page.
    EXPECT_EQ(h.Scene().GetScreen().listArrows, ListArrowState::Single);
    h.RightClick(300, 300);
    h.ClickRow(1);
    // The personnel rows look at the shown city as well, so without one every click has to leave
    // the menu as it is.
    for (int row = 0; row < 8; ++row) {
        h.ClickRow(row);
        EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel) << row;
    }
    h.Click(820, 400);  // the pager still answers
    h.RightClick(300, 300);
    h.Repaint();
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Main);
}

TEST_F(UiCommands, AnIndexBeyondThePlayersCitiesIsTreatedAsNoCity) {
    // The player has two cities, so 0 and 1 are the valid indexes and 7 points at none.
    h.Scene().SetOwnCityIndex(7);  // as a loaded t file may hold
    h.ClickRow(0);
    h.ClickRow(0);
    // Row 0 would open state 8 for a real city; here it must stay closed instead of reading a city
    // that is not there.
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Policy);
    h.RightClick(300, 300);
    h.ClickRow(1);
    h.ClickRow(0);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel);
}

}  // namespace
