// The menu state machine: transitions by state and click position, the two
// branches, the hover id of the help lines and the timer around the menus.
#include <gtest/gtest.h>

#include "tests/scenes/command/UiHarness.h"

using namespace ui;

namespace {

// One click and the state it must lead to. States are written as raw numbers: 0 main, 1 policy, 3
// personnel, 4 information, 6 system, and higher ones for the screens behind them. If right is
// set, the point is sent as a right click. The edge entries fix the row geometry: row 0 covers x 4
// to 135 and y 4 to 31, and row 1 starts at y 40, so rows are 36 apart with a gap of 8.
struct Transition {
    const char* what;
    int32_t from;
    int x, y;
    bool right;
    int32_t to;
};

// The player's turn in the fixture world: every entry rule holds except the
// retreat's, which needs a character away from home (added by the test).
const Transition kPlayerTransitions[] = {
    {"main row 0: policy", 0, kRowX, RowY(0), false, 1},
    {"main row 1: personnel", 0, kRowX, RowY(1), false, 3},
    {"main row 2: information", 0, kRowX, RowY(2), false, 4},
    {"main row 3: inert", 0, kRowX, RowY(3), false, 0},
    {"main row 4: system", 0, kRowX, RowY(4), false, 6},
    {"main row 6: inert", 0, kRowX, RowY(6), false, 0},
    {"main row 7: inert", 0, kRowX, RowY(7), false, 0},
    {"x 136 is right of row 0", 0, 136, RowY(0), false, 0},
    {"x 135 is on row 0", 0, 135, RowY(0), false, 1},
    {"x 4 is on row 0", 0, 4, RowY(0), false, 1},
    {"x 3 is left of row 0", 0, 3, RowY(0), false, 0},
    {"y 32 is below row 0", 0, kRowX, 32, false, 0},
    {"y 31 is on row 0", 0, kRowX, 31, false, 1},
    {"y 4 is on row 0", 0, kRowX, 4, false, 1},
    {"y 36 is in the gap", 0, kRowX, 36, false, 0},
    {"y 40 is on row 1", 0, kRowX, 40, false, 3},
    {"policy row 0", 1, kRowX, RowY(0), false, 8},
    {"policy row 1", 1, kRowX, RowY(1), false, 9},
    {"policy row 2", 1, kRowX, RowY(2), false, 10},
    {"policy row 3", 1, kRowX, RowY(3), false, 11},
    {"policy row 4 (sentiment 90)", 1, kRowX, RowY(4), false, 12},
    {"policy row 5 (max personnel 10)", 1, kRowX, RowY(5), false, 13},
    {"policy row 6: inert", 1, kRowX, RowY(6), false, 1},
    {"personnel row 0: hire", 3, kRowX, RowY(0), false, 24},
    {"personnel row 1: dismiss", 3, kRowX, RowY(1), false, 27},
    {"personnel row 2: train", 3, kRowX, RowY(2), false, 28},
    {"personnel row 3: inert", 3, kRowX, RowY(3), false, 3},
    {"personnel row 4: transfer", 3, kRowX, RowY(4), false, 30},
    {"personnel row 5: sortie", 3, kRowX, RowY(5), false, 31},
    {"personnel row 6: retreat without anyone away", 3, kRowX, RowY(6), false, 3},
    {"personnel row 7: inert", 3, kRowX, RowY(7), false, 3},
    {"information row 0: characters", 4, kRowX, RowY(0), false, 36},
    {"information row 1: countries", 4, kRowX, RowY(1), false, 37},
    {"information row 2: inert", 4, kRowX, RowY(2), false, 4},
    {"system row 0: load", 6, kRowX, RowY(0), false, 40},
    {"system row 1: save", 6, kRowX, RowY(1), false, 41},
    {"system row 2: settings", 6, kRowX, RowY(2), false, 42},
    {"system row 3: inert", 6, kRowX, RowY(3), false, 6},
    {"phase done: left does nothing", 7, kRowX, RowY(0), false, 7},
    {"right in main", 0, 300, 300, true, 0},
    {"right in policy", 1, 300, 300, true, 0},
    {"right in diplomacy", 2, 300, 300, true, 0},
    {"right in personnel", 3, 300, 300, true, 0},
    {"right in information", 4, 300, 300, true, 0},
    {"right in system", 6, 300, 300, true, 0},
    {"right in phase done", 7, 300, 300, true, 0},
    {"right in a policy list", 9, 300, 300, true, 1},
    {"right in hire", 24, 300, 300, true, 3},
    {"right in dismiss", 27, 300, 300, true, 3},
    {"right in train", 28, 300, 300, true, 3},
    {"right in characters", 36, 300, 300, true, 4},
    {"right in countries", 37, 300, 300, true, 4},
    {"right in load", 40, 300, 300, true, 6},
    {"right in save", 41, 300, 300, true, 6},
    {"right in settings", 42, 300, 300, true, 6},
    {"right in appointment", 33, 300, 300, true, 3},
    {"right in governor list", 34, 300, 300, true, 33},
    {"right in a diplomacy list", 18, 300, 300, true, 2},
};

// The table leaves out main row 5, because in the player's turn that row raises the end-of-phase
// question and does not open a menu.
TEST(UiMenuStateMachine, PlayerBranchTransitions) {
    for (const Transition& t : kPlayerTransitions) {
        SCOPED_TRACE(t.what);
        // A new world for each entry, since a click changes the state and may change more than
        // that. Entries can be added or reordered freely.
        Harness h;
        h.PlayerTurn();
        // Jumps straight into the state without the clicks that normally lead there, so an entry
        // tests one step and does not depend on the others.
        h.Scene().SetMenuState(t.from);
        if (t.right) h.RightClick(t.x, t.y);
        else h.Click(t.x, t.y);
        EXPECT_EQ(h.Scene().GetMenuState(), t.to);
    }
}

// Outside the player's turn only the information and system menus work.
const Transition kComputerTransitions[] = {
    {"main row 0", 0, kRowX, RowY(0), false, 0},
    {"main row 1", 0, kRowX, RowY(1), false, 0},
    {"main row 2", 0, kRowX, RowY(2), false, 4},
    {"main row 4", 0, kRowX, RowY(4), false, 6},
    {"main row 5", 0, kRowX, RowY(5), false, 0},
    {"policy row 0", 1, kRowX, RowY(0), false, 1},
    {"personnel row 0", 3, kRowX, RowY(0), false, 3},
    {"information row 0", 4, kRowX, RowY(0), false, 36},
    {"information row 1", 4, kRowX, RowY(1), false, 37},
    {"system row 2", 6, kRowX, RowY(2), false, 42},
    {"a left-open hire screen ignores decide", 24, kDecideX, kButtonY, false, 24},
    {"right in policy", 1, 300, 300, true, 0},
    {"right in personnel", 3, 300, 300, true, 0},
    {"right in hire does nothing", 24, 300, 300, true, 24},
    {"right in a policy list does nothing", 8, 300, 300, true, 8},
    {"right in characters", 36, 300, 300, true, 4},
    {"right in settings", 42, 300, 300, true, 6},
};

// Menus that only the player may use can be left open when the turn passes on. In this branch a
// right click still closes the policy and personnel menus, but the screens behind them, such as
// hire (24), ignore both buttons and stay as they are.
TEST(UiMenuStateMachine, ComputerBranchTransitions) {
    for (const Transition& t : kComputerTransitions) {
        SCOPED_TRACE(t.what);
        Harness h;
        h.ComputerTurn();
        h.Scene().SetMenuState(t.from);
        if (t.right) h.RightClick(t.x, t.y);
        else h.Click(t.x, t.y);
        EXPECT_EQ(h.Scene().GetMenuState(), t.to);
    }
}

TEST(UiMenuStateMachine, SpectatorModeUsesTheComputerBranch) {
    Harness h;
    // No country with controller 0.
    CountryList only;
    only.Add("ローハン王国", 1, 1000, 10, 3, 0, 2, 2800, 2800, 2800, 0, 1, 1, 0, 1, 1, 0);
    only.Add("レイン王国", 2, 1000, 10, 1, 0, 1, 2800, 2800, 2800, 0, 2, 1, 0, 1, 1, 0);
    // Swaps the whole list, so the fixture's player country is gone. Country 1 still exists and is
    // made the acting one, which shows that the branch depends on the controller and not on the
    // id.
    h.countries.Swap(only);
    h.Scene().SetActingCountryId(1);
    h.ClickRow(0);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Main);
    // Row 0 did nothing, yet the system menu opens, which tells the computer branch apart from
    // clicks being ignored altogether.
    h.ClickRow(4);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::System);
}

TEST(UiMenuStateMachine, NoActingCountryIgnoresClicksWithoutRedraw) {
    Harness h;
    // Id 0 stands for no acting country. Both clicks are dropped before anything else happens: no
    // state change, no paint, and the click position is not even stored, so clickX keeps its 0.
    h.Scene().SetActingCountryId(0);
    h.ClickRow(0);
    h.RightClick(300, 300);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Main);
    EXPECT_TRUE(Harness::LogLines("Paint").empty());
    EXPECT_EQ(h.Scene().GetScreen().clickX, 0);
}

TEST(UiMenuStateMachine, EveryHandledClickRedrawsTheWholeWindow) {
    Harness h;
    h.PlayerTurn();
    h.Click(300, 300);  // on nothing
    // A click that hits nothing still repaints all 840 by 480 pixels, so the handler does not need
    // to know whether anything changed.
    EXPECT_EQ(Harness::LogLines("Paint"), std::vector<std::string>{"Paint 0 0 840 480"});
    EXPECT_EQ(h.Scene().GetScreen().clickX, 300);
    EXPECT_EQ(h.Scene().GetScreen().clickY, 300);
    plat::headless::ClearLog();
    // Uses coordinates different from the left click's, because the two buttons store their
    // positions in separate fields and a mix-up would otherwise go unseen.
    h.RightClick(301, 302);
    EXPECT_EQ(Harness::LogLines("Paint"), std::vector<std::string>{"Paint 0 0 840 480"});
    EXPECT_EQ(h.Scene().GetScreen().rightClickX, 301);
    EXPECT_EQ(h.Scene().GetScreen().rightClickY, 302);
}

// For a row that leads to a screen, the hover id equals the state a click would enter: policy row
// 0 gives 8, system row 2 gives 42. The value 99 belongs to one further row in each menu: row 7 in
// policy and personnel, row 2 in information, row 3 in system.
TEST(UiHoverId, FollowsTheRowsOfEachMenu) {
    struct Case {
        int32_t state;
        int row;
        int32_t hover;
    };
    const Case cases[] = {
        {1, 0, 8},  {1, 3, 11}, {1, 4, 12}, {1, 5, 13}, {1, 7, 99}, {3, 0, 24}, {3, 1, 27},
        {3, 2, 28}, {3, 4, 30}, {3, 5, 31}, {3, 6, 32}, {3, 7, 99}, {4, 0, 36}, {4, 1, 37},
        {4, 2, 99}, {6, 0, 40}, {6, 1, 41}, {6, 2, 42}, {6, 3, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " row " << c.row);
        Harness h;
        h.PlayerTurn();
        h.Scene().SetMenuState(c.state);
        h.Move(kRowX, RowY(c.row));
        // Hovering does not apply the entry rules. Personnel row 6 gives 32 here although nobody
        // is away and a click on it would be refused.
        EXPECT_EQ(h.Scene().GetScreen().hoverId, c.hover);
        EXPECT_EQ(h.Scene().GetScreen().pointerY, RowY(c.row));
    }
}

TEST(UiHoverId, InertRowsKeepTheLastValue) {
    Harness h;
    h.PlayerTurn();
    h.Scene().SetMenuState(MenuState::Policy);
    h.Move(kRowX, RowY(5));
    EXPECT_EQ(h.Scene().GetScreen().hoverId, 13);
    // Row 6 of the policy menu has no id of its own, so the 13 from row 5 stays. Row 7 does have
    // one and replaces it with 99.
    h.Move(kRowX, RowY(6));
    EXPECT_EQ(h.Scene().GetScreen().hoverId, 13);
    h.Move(kRowX, RowY(7));
    EXPECT_EQ(h.Scene().GetScreen().hoverId, 99);

    h.Scene().SetMenuState(MenuState::Personnel);
    // Sets 30 first, because the id is still 99 from the policy menu and a kept value could not be
    // told from a stale one.
    h.Move(kRowX, RowY(4));
    h.Move(kRowX, RowY(3));
    EXPECT_EQ(h.Scene().GetScreen().hoverId, 30);
}

TEST(UiHoverId, RedrawsTheHelpAreaOnlyWhenItChanges) {
    Harness h;
    h.PlayerTurn();
    h.Scene().SetMenuState(MenuState::System);
    h.Move(kRowX, RowY(0));
    h.Move(kRowX + 10, RowY(0));  // same row
    // Two moves but one paint: the second leaves the id at 40. The painted area is just the help
    // strip, x 140 to 640 and y 380 to 480.
    EXPECT_EQ(Harness::LogLines("Paint"), std::vector<std::string>{"Paint 140 380 640 480"});
}

TEST(UiHoverId, TheMainMenuTracksNothing) {
    Harness h;
    h.PlayerTurn();
    h.Move(kRowX, RowY(1));
    EXPECT_EQ(h.Scene().GetScreen().pointerX, 0);
    EXPECT_EQ(h.Scene().GetScreen().pointerY, 0);
    EXPECT_TRUE(Harness::LogLines("Paint").empty());
    // The hire screen does not track the pointer over the menu rows either, so pointerY keeps the
    // 0 it had in the main menu.
    h.Scene().SetMenuState(MenuState::Hire);
    h.Move(kRowX, RowY(1));
    EXPECT_EQ(h.Scene().GetScreen().pointerY, 0);
}

TEST(UiTimer, InformationAndSystemMenusStopItOutsideThePlayersTurn) {
    Harness h;
    h.ComputerTurn();
    // A speed other than the default, so the restart has to read it: speed 1 gives a period of
    // 200.
    h.Scene().SetSpeed(1);
    h.ClickRow(2);
    EXPECT_EQ(Harness::LogLines("KillTimer"), std::vector<std::string>{"KillTimer 1"});
    h.RightClick(300, 300);
    EXPECT_EQ(Harness::LogLines("SetTimer"), std::vector<std::string>{"SetTimer 1 200"});
    // Checks the timer that is really running, not just the logged call.
    EXPECT_EQ(plat::headless::TimerPeriod(1), 200u);
}

TEST(UiTimer, ThePlayersOwnTurnLeavesItStopped) {
    Harness h;
    h.PlayerTurn();
    h.ClickRow(4);
    h.RightClick(300, 300);
    h.ClickRow(2);
    h.RightClick(300, 300);
    // Both menus were opened and closed, and neither touched the timer. A SetTimer here would
    // start the clock during the player's turn.
    EXPECT_TRUE(Harness::LogLines("KillTimer").empty());
    EXPECT_TRUE(Harness::LogLines("SetTimer").empty());
}

TEST(UiTimer, PlayerBranchBeforeItsTurnStartsStopsAndRestarts) {
    Harness h;
    h.PlayerTurn();
    // Country 1 acts, so the player branch handles the click, but the timer still has to run for
    // the turn to start. Stopping and restarting therefore goes by this flag and not by the
    // branch.
    h.Scene().SetPlayerTurn(0);  // acting, but the tick has not started the turn
    h.ClickRow(4);
    EXPECT_EQ(Harness::LogLines("KillTimer"), std::vector<std::string>{"KillTimer 1"});
    h.RightClick(300, 300);
    EXPECT_EQ(Harness::LogLines("SetTimer"), std::vector<std::string>{"SetTimer 1 100"});
}

TEST(UiOwnCityPager, StepsBetweenThePlayersCities) {
    Harness h;
    // Cities 1 and 2 already belong to country 1. A third is needed for a middle position, where
    // the arrows show Both.
    h.cities.FindById(4)->SetOwner(1);  // three own cities
    h.PlayerTurn();
    EXPECT_EQ(h.Scene().GetOwnCityArrows(), ArrowState::First);
    h.Click(650, 400);  // previous does not work at the first
    EXPECT_EQ(h.Scene().GetOwnCityIndex(), 0);
    h.Click(820, 400);
    EXPECT_EQ(h.Scene().GetOwnCityIndex(), 1);
    EXPECT_EQ(h.Scene().GetOwnCityArrows(), ArrowState::Both);
    // This point and (644, 392) further down are at the outer edges of the two buttons and must
    // still count as hits.
    h.Click(835, 427);
    EXPECT_EQ(h.Scene().GetOwnCityIndex(), 2);
    EXPECT_EQ(h.Scene().GetOwnCityArrows(), ArrowState::Last);
    h.Click(820, 400);  // next does not work at the last
    EXPECT_EQ(h.Scene().GetOwnCityIndex(), 2);
    h.Click(644, 392);
    EXPECT_EQ(h.Scene().GetOwnCityIndex(), 1);
    // Tried from index 1, where previous is available, so the index staying put is due to the
    // position and not to the end of the list.
    h.Click(672, 400);  // x 672 is outside the button
    EXPECT_EQ(h.Scene().GetOwnCityIndex(), 1);
}

TEST(UiOwnCityPager, ASingleCityPagerDoesNotMove) {
    Harness h;
    // Giving city 2 away leaves the player one city. Neither button may then move the index, and
    // the arrows stay Single and not First or Last.
    h.cities.FindById(2)->SetOwner(2);
    h.PlayerTurn();
    EXPECT_EQ(h.Scene().GetOwnCityArrows(), ArrowState::Single);
    h.Click(820, 400);
    h.Click(650, 400);
    EXPECT_EQ(h.Scene().GetOwnCityIndex(), 0);
    EXPECT_EQ(h.Scene().GetOwnCityArrows(), ArrowState::Single);
}

TEST(UiOwnCityPager, WorksInThePolicyAndPersonnelMenusAndPreparesTheList) {
    Harness h;
    h.PlayerTurn();
    h.AddCharacter("ロザン", kHamilton, 1, Rank::Retainer);
    h.Scene().SetMenuState(MenuState::Policy);
    h.Click(820, 400);
    EXPECT_EQ(h.Scene().GetOwnCityIndex(), 1);
    // Paging inside the policy menu also rebuilds the list for the new city. Otherwise a list
    // opened next would still count the characters of the previous one.
    EXPECT_EQ(h.Scene().GetScreen().policyListCount, 1);  // ハミルトン holds one character
    h.Scene().SetMenuState(MenuState::Personnel);
    h.Click(650, 400);
    EXPECT_EQ(h.Scene().GetOwnCityIndex(), 0);
    // The pager must not close the menu it is used from.
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel);
}

// The edges of the screen buttons: a click at left or top is on the button, one
// at right or bottom is not.
TEST(UiButtons, ScreenButtonsAreHalfOpen) {
    // Shared by both tables below, with a different meaning for index: the chosen entry on the
    // dismiss screen, the scroll offset in the policy list. The hits and misses give the dismiss
    // screen's next button x 480 to 507 and decide x 516 to 635, both with y 348 to 375.
    struct Case {
        const char* what;
        int x, y;
        int32_t index, state;
    };
    // On the dismiss screen (two entries): next steps to entry 1, decide dismisses.
    const Case dismiss[] = {
        {"next at its top left", 480, 348, 1, 27},
        {"next at its bottom right", 507, 375, 1, 27},
        {"left of next", 479, 360, 0, 27},
        {"right of next", 508, 360, 0, 27},
        {"above next", 494, 347, 0, 27},
        {"below next", 494, 376, 0, 27},
        {"decide at its top left", 516, 348, 0, 3},
        {"decide at its bottom right", 635, 375, 0, 3},
        {"left of decide", 515, 360, 0, 27},
        {"right of decide", 636, 360, 0, 27},
        {"below decide", 576, 376, 0, 27},
    };
    for (const Case& c : dismiss) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.PlayerTurn();
        // The same row is clicked twice on purpose: row 1 of the main menu opens personnel, and
        // row 1 there opens the dismiss screen.
        h.ClickRow(1);
        h.ClickRow(1);
        ASSERT_EQ(h.Scene().GetMenuState(), MenuState::Dismiss);
        h.Click(c.x, c.y);
        EXPECT_EQ(h.Scene().GetScreen().choiceIndex, c.index);
        // Decide carries the dismissal out and returns to personnel (3). A miss or a step with
        // next stays on the screen (27).
        EXPECT_EQ(h.Scene().GetMenuState(), c.state);
    }
    // In a policy list of 20 rows, scrolled to offset 1: the two arrows.
    const Case arrows[] = {
        {"previous at its top left", 572, 348, 0, 9},
        {"previous at its bottom right", 599, 375, 0, 9},
        {"left of previous", 571, 360, 1, 9},
        {"right of previous", 600, 360, 1, 9},
        {"next at its top left", 608, 348, 2, 9},
        {"next at its bottom right", 635, 375, 2, 9},
        {"right of next", 636, 360, 1, 9},
        {"above next", 620, 347, 1, 9},
    };
    for (const Case& c : arrows) {
        SCOPED_TRACE(c.what);
        Harness h;
        // Seventeen more characters join the three already in the city, which makes the 20 rows
        // needed for the list to scroll.
        for (int i = 0; i < 17; ++i) h.AddCharacter(kExtraNames[i], kRumil, 1, Rank::Retainer);
        h.PlayerTurn();
        h.ClickRow(0);
        h.ClickRow(1);
        h.Click(kListNextX, kButtonY);
        // Offset 1 leaves room both ways: previous gives 0, next gives 2 and a miss stays at 1, so
        // the three outcomes cannot be confused. The assertion stops the case if the list did not
        // scroll, since the expected offsets would then mean nothing.
        ASSERT_EQ(h.Scene().GetScreen().policyListOffset, 1);
        h.Click(c.x, c.y);
        EXPECT_EQ(h.Scene().GetScreen().policyListOffset, c.index);
        EXPECT_EQ(h.Scene().GetMenuState(), c.state);
    }
}

}  // namespace
