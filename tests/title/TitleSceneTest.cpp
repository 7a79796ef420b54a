/*
 * Drives the title screen of a headless game with clicks, pointer moves and slot files, then
 * checks scene state, game mode, client width, timer and painted frame. Each test gets a fresh
 * working directory and game from the fixture. Input takes effect only once the headless loop has
 * run until idle, so checks follow that call. Slots are written through the command scene and read
 * back through the title's load path, and some tests cut a slot file short in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

#include "app/GameApp.h"
#include "platform/Headless.h"
#include "tests/support/AppHarness.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/TempGameDir.h"

namespace {

namespace hl = plat::headless;

// Title-screen points (window pixels).
constexpr int kNewGame[] = {300, 430};
constexpr int kLoad[] = {300, 460};
constexpr int kPrevious[] = {380, 360};
constexpr int kNext[] = {420, 360};
constexpr int kDecide[] = {480, 360};
constexpr int kWatch[] = {580, 360};
// The list rows lie 95 pixels apart. Slots count from 1, so slot 3 uses entry 2, at y 265.
constexpr int kSlotRowY[] = {75, 170, 265, 360};

class TitleTest : public ::testing::Test {
protected:
    // The directory member already exists when this runs, so the game starts inside the fresh
    // folder. A failed assertion here keeps the test body from running with a null window.
    void SetUp() override {
        harness = std::make_unique<AppHarness>(1700000000);
        app = &harness->App();
        hwnd = harness->Hwnd();
        ASSERT_NE(hwnd, nullptr);
    }

    void Click(const int* p) {
        hl::LeftClick(p[0], p[1]);
        hl::RunUntilIdle();
    }
    void ClickSlot(int slot) {
        hl::LeftClick(570, kSlotRowY[slot - 1]);
        hl::RunUntilIdle();
    }
    TitleScene& Title() { return app->GetTitleScene(); }

    // Saves the game's current lists, so a test can make a slot without starting play. A failed
    // assertion leaves only this helper; the calling test goes on.
    void SaveSlot(int slot) {
        ASSERT_TRUE(app->GetCommandScene().SaveSlot(app->GetCharacters(), app->GetCountries(),
                                                    app->GetCities(), slot));
    }

    // Declared before the harness so that it is built first and destroyed last: the game shuts
    // down while its working directory still exists. The two raw pointers below borrow from the
    // harness and own nothing.
    TempGameDir dir;
    std::unique_ptr<AppHarness> harness;
    GameApp* app = nullptr;
    plat::WindowHandle hwnd = nullptr;
};

TEST_F(TitleTest, HoverPicksTheButtonUnderThePointer) {
    struct Case { int x, y, hover; };
    // The points probe the button edges: at x 300, y 424 would be inside by the fourth case's row
    // while 423 is outside, x 378 is past the right side, and y 452 already belongs to the second
    // button.
    const Case cases[] = {{300, 430, 1}, {300, 460, 2}, {10, 10, 0}, {262, 424, 1},
                          {378, 430, 0}, {300, 452, 2}, {300, 423, 0}};
    for (const Case& c : cases) {
        hl::MouseMove(c.x, c.y);
        hl::RunUntilIdle();
        EXPECT_EQ(Title().GetHoverButton(), c.hover) << c.x << "," << c.y;
    }
}

TEST_F(TitleTest, NewGameOpensTheCountryChoiceOnTheWideWindow) {
    EXPECT_EQ(hl::ClientWidth(), 640);
    Click(kNewGame);
    EXPECT_EQ(Title().GetState(), TitleState::CountryChoice);
    EXPECT_EQ(hl::ClientWidth(), 840);
    EXPECT_EQ(Title().GetArrows(), ArrowState::First);

    Click(kPrevious);  // nothing before the first country
    EXPECT_EQ(Title().GetShownIndex(), 0);
    // Six countries have indexes 0 to 5, so both arrows show for 1 to 4 and only index 5 reports
    // the last position.
    for (int i = 1; i <= 5; ++i) {
        Click(kNext);
        EXPECT_EQ(Title().GetShownIndex(), i);
        EXPECT_EQ(Title().GetArrows(), i == 5 ? ArrowState::Last : ArrowState::Both);
    }
    Click(kNext);  // nothing after the sixth
    EXPECT_EQ(Title().GetShownIndex(), 5);
    Click(kPrevious);
    EXPECT_EQ(Title().GetShownIndex(), 4);
}

TEST_F(TitleTest, DecideMakesTheShownCountryThePlayersAndStartsPlay) {
    Click(kNewGame);
    Click(kNext);
    Click(kNext);
    Click(kDecide);
    EXPECT_EQ(app->GetMode(), GameMode::Command);
    EXPECT_EQ(Title().GetState(), TitleState::Menu);
    CountryList& countries = app->GetCountries();
    ASSERT_EQ(countries.GetCount(), 6);
    std::vector<int32_t> orders;
    for (int i = 0; i < countries.GetCount(); ++i) {
        // Two steps forward from index 0 show index 2, so that country alone must have controller
        // 0.
        EXPECT_EQ(countries.At(i)->GetController(), i == 2 ? 0 : 1);
        orders.push_back(countries.At(i)->GetTurnOrder());
    }
    // Sorting drops who goes when and leaves the rule that matters: the orders are 0 to 5 with no
    // gap and no duplicate.
    std::sort(orders.begin(), orders.end());
    EXPECT_EQ(orders, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(Title().IsSaveLoaded());
}

TEST_F(TitleTest, WatchStartsASpectatorGame) {
    Click(kNewGame);
    Click(kWatch);
    EXPECT_EQ(app->GetMode(), GameMode::Command);
    EXPECT_EQ(app->GetCountries().CountByController(0), 0);
    // The timer keeps running: the computer countries play by themselves.
    EXPECT_TRUE(hl::TimerPeriod(1).has_value());
}

TEST_F(TitleTest, RightClickLeavesTheCountryChoiceAndNarrowsTheWindow) {
    Click(kNewGame);
    hl::RightClick(100, 100);
    hl::RunUntilIdle();
    EXPECT_EQ(Title().GetState(), TitleState::Menu);
    EXPECT_EQ(hl::ClientWidth(), 640);
}

TEST_F(TitleTest, LoadWithoutACompleteSlotDoesNothing) {
    Click(kLoad);
    EXPECT_EQ(Title().GetState(), TitleState::Menu);
    EXPECT_EQ(hl::ClientWidth(), 640);
}

TEST_F(TitleTest, OnlyCompleteSlotsLoad) {
    SaveSlot(2);
    SaveSlot(4);
    Click(kLoad);
    ASSERT_EQ(Title().GetState(), TitleState::SlotList);
    EXPECT_EQ(hl::ClientWidth(), 840);

    // Slots 1 and 3 were never saved, so these clicks must leave both the list and the title mode
    // as they were.
    ClickSlot(1);
    ClickSlot(3);
    EXPECT_EQ(Title().GetState(), TitleState::SlotList);
    EXPECT_EQ(app->GetMode(), GameMode::Title);

    ClickSlot(2);
    EXPECT_EQ(app->GetMode(), GameMode::Command);
    EXPECT_EQ(app->GetCommandScene().GetMenuState(), MenuState::System);
    EXPECT_TRUE(Title().IsSaveLoaded());
    // Unlike a watched game, a loaded one waits in the system menu with timer 1 stopped.
    EXPECT_FALSE(hl::TimerPeriod(1).has_value());
}

TEST_F(TitleTest, ADamagedSlotIsRefusedAndTheListStays) {
    SaveSlot(2);
    {
        // The inner block closes the stream, so the three bytes are on disk before the load reads
        // them. The list still opens with this as its only saved slot; the refusal comes at the
        // click.
        std::ofstream cut("DATAFILE/datafile2k.dat", std::ios::binary | std::ios::trunc);
        cut << "abc";
    }
    Click(kLoad);
    ASSERT_EQ(Title().GetState(), TitleState::SlotList);
    ClickSlot(2);
    EXPECT_EQ(Title().GetState(), TitleState::SlotList);
    EXPECT_EQ(app->GetMode(), GameMode::Title);
    EXPECT_FALSE(Title().IsSaveLoaded());
    // A refused load must not leave the live country list emptied or half filled.
    EXPECT_EQ(app->GetCountries().GetCount(), 6);
}

TEST_F(TitleTest, RightClickLeavesTheSlotList) {
    SaveSlot(1);
    Click(kLoad);
    ASSERT_EQ(Title().GetState(), TitleState::SlotList);
    hl::RightClick(100, 100);
    hl::RunUntilIdle();
    EXPECT_EQ(Title().GetState(), TitleState::Menu);
    EXPECT_EQ(hl::ClientWidth(), 640);
}

TEST_F(TitleTest, SlotTurnCountNeedsAWholeField) {
    struct Case { size_t size; bool ok; };
    // The count starts at byte 200 and needs four bytes: 203 is one short, 204 just enough, and
    // 212 shows that trailing bytes do no harm.
    const Case cases[] = {{0, false}, {203, false}, {204, true}, {212, true}};
    for (const Case& c : cases) {
        std::vector<char> bytes(c.size, 0);
        if (c.size >= 204) bytes[200] = 77;
        // The temporary stream closes at the end of this statement, before the read below.
        std::ofstream("DATAFILE/turns.dat", std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        EXPECT_EQ(Title().ReadSlotTurnCount("turns.dat"), c.ok) << c.size;
        if (c.ok) {
            EXPECT_EQ(Title().GetSlotTurnCount(), 77);
        }
    }
    EXPECT_FALSE(Title().ReadSlotTurnCount("missing.dat"));
}

void ExpectGolden(const std::string& name) {
    std::string message;
    EXPECT_TRUE(golden::MatchesGolden("title", name, message)) << message;
}

TEST_F(TitleTest, GoldenMenuWithTheLoadButtonLit) {
    hl::MouseMove(300, 460);
    hl::RunUntilIdle();
    ExpectGolden("menu_load_lit");
}

TEST_F(TitleTest, GoldenCountryChoiceOfTheThirdCountry) {
    Click(kNewGame);
    Click(kNext);
    Click(kNext);
    ExpectGolden("country_choice_3");
}

TEST_F(TitleTest, GoldenSlotListWithAGoodAnEmptyAndADamagedSlot) {
    SaveSlot(1);
    SaveSlot(3);
    // Slot 3 is cut to one byte in one of its files, while slots 2 and 4 stay unsaved, so one
    // frame shows all three kinds of row.
    std::ofstream("DATAFILE/datafile3c.dat", std::ios::binary | std::ios::trunc) << "x";
    Click(kLoad);
    ASSERT_EQ(Title().GetState(), TitleState::SlotList);
    ExpectGolden("slot_list");
}

}  // namespace
