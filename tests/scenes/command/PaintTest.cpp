// The command screens as drawn: golden frames of the main screens, and frame
// comparisons for the list columns and check marks.
//
// Golden frames live in tests/scenes/command/golden/ as <name>.png, compared pixel
// for pixel with the 840x480 client area. Regenerate them after a deliberate
// change of the pictures or the painter with
//   ZORVANT_UPDATE_GOLDEN=1 ../tests/scenes/command/command_tests --gtest_filter='UiGolden*'
// run from build/<dir>/game, then look at the PNGs before committing them.
// A mismatch writes the frame as <name>.actual.png into the game folder.
// The frames depend on the generated pictures and the text renderer.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/scenes/command/UiHarness.h"
#include "tests/support/GoldenCheck.h"
#include "world/Character.h"

using namespace ui;

namespace {

std::vector<uint32_t> Frame() { return golden::ClientPixels(); }

// The rightmost column in which two frames differ inside the rows [top, bottom); -1 if none.
int RightmostDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int top,
                        int bottom) {
    int right = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < 840; ++x)
            if (a[y * 840 + x] != b[y * 840 + x] && x > right) right = x;
    return right;
}

bool Differs(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int left, int top,
             int right, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (a[y * 840 + x] != b[y * 840 + x]) return true;
    return false;
}

bool PicturesPresent(Harness& h) {
    return h.Scene().GetImages().Get("思考フェーズ外枠") != nullptr &&
           h.Scene().GetImages().Get("思考チェック板") != nullptr;
}

// Without the background pictures nothing clears the window between paints.
#define REQUIRE_PICTURES(h) \
    if (!PicturesPresent(h)) GTEST_SKIP() << "the pictures are not in BITMAP/"

void ExpectRepainted(Harness& h, const std::string& name) {
    h.Repaint();
    golden::ExpectGolden("scenes/command", name);
}

// A scene worth looking at: retainers with orders, a riot, a second city.
void Furnish(Harness& h) {
    h.Find("クリフ")->SetAgriculturePolicy();
    h.Find("クロード")->SetTraining();
    h.AddCharacter("ロザン", kRumil, 1, Rank::Retainer);
    h.CityById(3).SetRiot();
    h.Find("クリフ")->skills.Add("スラッシュ", 1, 2, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3);
    h.Find("クリフ")->skills.Add("十字斬り", 2, 4, 20, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 3, 3);
}

TEST(UiGolden, MainMenuOfThePlayersTurn) {
    Harness h;
    REQUIRE_PICTURES(h);
    Furnish(h);
    h.PlayerTurn();
    ExpectRepainted(h, "main_menu");
}

TEST(UiGolden, PolicyList) {
    Harness h;
    REQUIRE_PICTURES(h);
    Furnish(h);
    h.PlayerTurn();
    h.ClickRow(0);
    h.ClickRow(1);
    h.Click(kBoxX, BoxY(3));
    ExpectRepainted(h, "policy_list");
}

TEST(UiGolden, HireSheet) {
    Harness h;
    REQUIRE_PICTURES(h);
    Furnish(h);
    h.PlayerTurn();
    h.ClickRow(1);
    h.ClickRow(0);
    h.Click(kPagerNextX, kButtonY);
    ExpectRepainted(h, "hire_sheet");
}

TEST(UiGolden, TransferDestinationList) {
    Harness h;
    REQUIRE_PICTURES(h);
    Furnish(h);
    h.CityById(4).SetOwner(1);
    h.PlayerTurn();
    h.ClickRow(1);
    h.ClickRow(4);
    h.Click(kBoxX, BoxY(0));
    ExpectRepainted(h, "transfer_destinations");
}

TEST(UiGolden, CharacterInformationWithTheCityUnderThePointer) {
    Harness h;
    REQUIRE_PICTURES(h);
    Furnish(h);
    h.PlayerTurn();
    h.ClickRow(2);
    h.ClickRow(0);
    h.Click(kPagerNextX, kButtonY);
    h.Move(640 + 18 + 2, 480 - 419 - 2);  // ラムール's dot
    ExpectRepainted(h, "character_info");
}

TEST(UiGolden, CountrySheet) {
    Harness h;
    REQUIRE_PICTURES(h);
    Furnish(h);
    h.PlayerTurn();
    h.ClickRow(2);
    h.ClickRow(1);
    ExpectRepainted(h, "country_sheet");
}

TEST(UiGolden, LoadListWithAGoodAnEmptyAndADamagedSlot) {
    Harness h;
    REQUIRE_PICTURES(h);
    Furnish(h);
    h.PlayerTurn();
    h.Scene().SetTurnCount(12);
    h.Scene().SetMenuState(MenuState::SaveList);
    h.Click(576, 77);  // slot 1
    h.ClickRow(1);
    h.Click(576, 362);  // slot 4
    std::filesystem::resize_file("DATAFILE/datafile4c.dat", 100);
    h.ClickRow(0);
    ExpectRepainted(h, "load_list");
}

TEST(UiGolden, SettingsScreen) {
    Harness h;
    REQUIRE_PICTURES(h);
    h.PlayerTurn();
    h.Scene().SetSpeed(2);
    h.Scene().SetMenuState(MenuState::Settings);
    ExpectRepainted(h, "settings");
}

// ---- frame comparisons ----

TEST(UiListColumns, DestinationNamesOfDifferentLengthsEndAtTheSameColumn) {
    Harness h;
    REQUIRE_PICTURES(h);
    // Two names that end in the same letter, four and two characters long.
    h.AddCity({"ミル", 30, 7000, 0, 10, 10, 10, 0, 0, 50, 1500, 300, 150, 300, 2});
    h.PlayerTurn();
    Character& cliff = *h.Find("クリフ");
    Character& claude = *h.Find("クロード");
    cliff.SetTransfer();
    cliff.SetDestination(kRumil.x, kRumil.y);  // "ルーミル", right-aligned in 10 bytes
    claude.SetTransfer();
    claude.SetDestination(1500, 300);  // "ミル"
    h.ClickRow(1);
    h.ClickRow(4);
    h.Click(kBoxX, BoxY(0));
    h.Click(kDecideX, kButtonY);
    ASSERT_EQ(h.Scene().GetScreen().stepFlag, 1);
    h.Repaint();
    const std::vector<uint32_t> withLabels = Frame();
    cliff.SetIdle();  // idle shows no label
    claude.SetIdle();
    h.Repaint();
    const std::vector<uint32_t> without = Frame();
    const int cliffRight = RightmostDifference(withLabels, without, 50, 70);
    const int claudeRight = RightmostDifference(withLabels, without, 70, 90);
    ASSERT_GT(cliffRight, 540);
    EXPECT_EQ(cliffRight, claudeRight);
}

TEST(UiListColumns, CheckMarksFollowTheChecksOfTheShownRows) {
    Harness h;
    REQUIRE_PICTURES(h);
    for (int i = 0; i < 17; ++i) h.AddCharacter(kExtraNames[i], kRumil, 1, Rank::Retainer);
    h.CityById(2).SetOwner(1);
    h.PlayerTurn();
    h.ClickRow(1);
    h.ClickRow(4);
    h.Click(kBoxX, BoxY(0));
    h.Click(kDecideX, kButtonY);
    h.Repaint();
    const std::vector<uint32_t> before = Frame();
    h.Click(kBoxX, BoxY(1));
    h.Repaint();
    const std::vector<uint32_t> checked = Frame();
    // Only row 1's mark (window rows 52..67 at x 160..175) changed on the canvas.
    EXPECT_TRUE(Differs(before, checked, 160, 52, 176, 68));
    EXPECT_FALSE(Differs(before, checked, 160, 32, 176, 48));
    EXPECT_FALSE(Differs(before, checked, 160, 72, 176, 88));
    // After one row of scrolling the mark moves up with its character.
    h.Click(kPagerNextX, kButtonY);
    ASSERT_EQ(h.Scene().GetScreen().checkListOffset, 1);
    h.Repaint();
    const std::vector<uint32_t> scrolled = Frame();
    h.Click(kBoxX, BoxY(0));  // already checked: no change
    h.Repaint();
    EXPECT_FALSE(Differs(scrolled, Frame(), 0, 0, 640, 480));
    h.RightClick(kBoxX, BoxY(0));
    h.Repaint();
    EXPECT_TRUE(Differs(scrolled, Frame(), 160, 32, 176, 48));
}

// Each command screen shows one row of its menu's board, where that row stands
// on the whole board: a board drawn whole at (0, b) has row r in the window rows
// [480 - b - 36(r + 1), 480 - b - 36r). Left of x 140 nothing else is drawn.
TEST(UiBoards, EveryCommandScreenShowsItsBoardRowInPlace) {
    struct Case {
        int32_t state, wholeState, b, row;
    };
    const Case cases[] = {
        {8, 1, 228, 6},  {9, 1, 228, 5},  {10, 1, 228, 4}, {11, 1, 228, 3}, {12, 1, 228, 2},
        {13, 1, 228, 1}, {24, 3, 228, 6}, {27, 3, 228, 5}, {28, 3, 228, 4}, {30, 3, 228, 2},
        {31, 3, 228, 1}, {32, 3, 228, 0}, {36, 4, 372, 2}, {37, 4, 372, 1}, {40, 6, 372, 2},
        {41, 6, 372, 1}, {42, 6, 372, 0},
    };
    Harness h;
    REQUIRE_PICTURES(h);
    h.PlayerTurn();
    auto frameOf = [&](int32_t state) {
        h.Scene().SetMenuState(state);
        h.Repaint();
        return Frame();
    };
    const std::vector<uint32_t> bare = frameOf(MenuState::PhaseDone);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state);
        const std::vector<uint32_t> whole = frameOf(c.wholeState);
        const std::vector<uint32_t> screen = frameOf(c.state);
        const int top = 480 - c.b - 36 * (c.row + 1), bottom = 480 - c.b - 36 * c.row;
        EXPECT_TRUE(Differs(screen, bare, 0, top, 140, bottom));
        EXPECT_FALSE(Differs(screen, whole, 0, top, 140, bottom));
        EXPECT_FALSE(Differs(screen, bare, 0, 0, 140, top));
        EXPECT_FALSE(Differs(screen, bare, 0, bottom, 140, 480));
    }
}

// The own-city pager picture shows one row per arrow state; a value that is no
// arrow state draws no picture, so all such values look alike.
TEST(UiBoards, OwnCityPagerRowsByArrowState) {
    Harness h;
    REQUIRE_PICTURES(h);
    h.PlayerTurn();
    auto frameOf = [&](int32_t arrows) {
        h.Scene().SetOwnCityArrows(arrows);
        h.Repaint();
        return Frame();
    };
    const int32_t valid[] = {ArrowState::Single, ArrowState::First, ArrowState::Last,
                             ArrowState::Both};
    std::vector<std::vector<uint32_t>> frames;
    for (int32_t a : valid) frames.push_back(frameOf(a));
    for (size_t i = 0; i < frames.size(); ++i)
        for (size_t j = i + 1; j < frames.size(); ++j)
            EXPECT_TRUE(Differs(frames[i], frames[j], 640, 0, 840, 480)) << i << " " << j;
    const std::vector<uint32_t> none = frameOf(1);
    for (int32_t a : {4, 5, 7, 99}) {
        SCOPED_TRACE(a);
        EXPECT_FALSE(Differs(none, frameOf(a), 0, 0, 840, 480));
    }
}

TEST(UiPainter, ADamagedSlotShowsOnlyItsLabel) {
    Harness h;
    REQUIRE_PICTURES(h);
    h.PlayerTurn();
    h.Scene().SetMenuState(MenuState::SaveList);
    h.Click(576, 77);  // slot 1
    h.Scene().SetMenuState(MenuState::LoadList);
    h.Repaint();
    const std::vector<uint32_t> oneSlot = Frame();
    h.Scene().SetMenuState(MenuState::SaveList);
    h.Click(576, 172);  // slot 2, then damaged in each of its files in turn
    for (char kind : {'t', 'k', 'b', 'c'}) {
        SCOPED_TRACE(kind);
        const std::string name = std::string("DATAFILE/datafile2") + kind + ".dat";
        const auto size = std::filesystem::file_size(name);
        std::filesystem::resize_file(name, size - 1);
        h.Scene().SetMenuState(MenuState::LoadList);
        h.Repaint();
        EXPECT_FALSE(Differs(oneSlot, Frame(), 0, 0, 640, 480));
        h.Scene().SetMenuState(MenuState::SaveList);
        h.Click(576, 172);
    }
}

TEST(UiPainter, ACountryWithoutAKingShowsAnEmptyName) {
    Harness h;
    h.PlayerTurn();
    ASSERT_TRUE(h.characters.RemoveNthOfCountry(2, 0));  // ピピン, the king of country 2
    // The city under the pointer names the owner's king.
    h.ClickRow(2);
    h.ClickRow(0);
    ASSERT_EQ(h.Scene().GetMenuState(), MenuState::CharacterInfo);
    h.Move(640 + 18 + 2, 480 - 419 - 2);  // ラムール's dot
    ASSERT_EQ(h.Scene().GetScreen().pointerOverCity, 1);
    h.Repaint();
    // The country sheet of country 2, with no portrait: its king line reads as
    // for a king whose name is empty.
    h.RightClick(300, 300);
    h.ClickRow(1);
    h.Click(kPagerNextX, kButtonY);
    ASSERT_EQ(h.Scene().GetScreen().infoIndex, 1);
    h.Repaint();
    if (PicturesPresent(h)) {
        const std::vector<uint32_t> noKing = Frame();
        Character& nameless = h.AddCharacter("", kRamur, 2, Rank::King);
        h.Repaint();
        EXPECT_FALSE(Differs(noKing, Frame(), 220, 45, 640, 65));  // right of the portrait
        nameless.SetCountry(Character::kNoCountry);
    }
    // A slot whose player country has no king.
    h.Find("アシュトン")->SetCountry(Character::kNoCountry);
    h.RightClick(300, 300);
    h.RightClick(300, 300);
    h.ClickRow(4);
    h.ClickRow(1);
    h.Click(576, 77);
    h.ClickRow(0);
    h.Repaint();
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::LoadList);
}

TEST(UiPainter, HelpLinesFollowTheHoverAndTheMainMenuShowsNone) {
    Harness h;
    REQUIRE_PICTURES(h);
    h.PlayerTurn();
    h.Repaint();
    const std::vector<uint32_t> main = Frame();
    h.Scene().SetMenuState(MenuState::Personnel);
    h.Move(kRowX, RowY(0));
    h.Repaint();
    const std::vector<uint32_t> hire = Frame();
    h.Move(kRowX, RowY(7));
    h.Repaint();
    const std::vector<uint32_t> none = Frame();
    EXPECT_TRUE(Differs(hire, none, 140, 380, 640, 480));
    h.Scene().SetMenuState(MenuState::Main);
    h.Move(kRowX, RowY(0));  // not tracked in the main menu
    h.Repaint();
    EXPECT_FALSE(Differs(main, Frame(), 140, 380, 640, 480));
}

TEST(UiPainter, AtMostFifteenRiotsAreListed) {
    Harness h;
    REQUIRE_PICTURES(h);
    static const char* const kNames[16] = {"イシス",   "ダサール", "ミネルバ",   "アテウス",
                                           "キープ",   "セネビア", "ハシャール", "バルハン",
                                           "ローハン", "ヴェニス", "べロール",   "ラシン",
                                           "クラップ", "ローン",   "テニシャ",   "ハーランド"};
    for (int i = 0; i < 16; ++i) {
        h.AddCity(
            {kNames[i], 10 + i, 7000, 0, 10, 10, 10, 0, 0, 50, 1000 + 40 * i, 100, 100, 200, 2});
    }
    h.PlayerTurn();
    auto riotFrame = [&](int riots) {
        for (int i = 0; i < 16; ++i) {
            City* c = h.cities.FindById(10 + i);
            if (i < riots) c->SetRiot();
            else c->ClearRiot();
        }
        h.Repaint();
        return Frame();
    };
    const std::vector<uint32_t> fourteen = riotFrame(14);
    const std::vector<uint32_t> fifteen = riotFrame(15);
    const std::vector<uint32_t> sixteen = riotFrame(16);
    EXPECT_TRUE(Differs(fourteen, fifteen, 140, 0, 640, 480));
    EXPECT_FALSE(Differs(fifteen, sixteen, 0, 0, 840, 480));
}

TEST(UiPainter, SpectatorModeShowsNoCityValuesAndNoFunds) {
    Harness h;
    REQUIRE_PICTURES(h);
    h.PlayerTurn();
    h.Repaint();
    const std::vector<uint32_t> player = Frame();
    h.Scene().SetMenuState(MenuState::PhaseDone);  // no texts but the month
    h.Repaint();
    const std::vector<uint32_t> playerBare = Frame();
    EXPECT_TRUE(Differs(player, playerBare, 640, 230, 840, 425));

    CountryList watched;  // the same countries, both computer-controlled
    watched.Add("ローハン王国", 1, 1000, 10, 3, 0, 2, 2800, 2800, 2800, 0, 1, 1, 0, 1, 1, 0);
    watched.Add("レイン王国", 2, 1000, 10, 1, 0, 1, 2800, 2800, 2800, 0, 2, 1, 0, 1, 1, 0);
    h.countries.Swap(watched);
    h.Scene().SetActingCountryId(1);
    h.Scene().SetMenuState(MenuState::Main);
    h.Repaint();
    const std::vector<uint32_t> spectator = Frame();
    h.Scene().SetMenuState(MenuState::PhaseDone);
    h.Repaint();
    EXPECT_FALSE(Differs(spectator, Frame(), 640, 230, 840, 425));
}

TEST(UiPainter, FundsOnlyDuringThePlayersTurn) {
    Harness h;
    REQUIRE_PICTURES(h);
    h.PlayerTurn();
    h.Repaint();
    const std::vector<uint32_t> player = Frame();
    h.ComputerTurn();
    h.Repaint();
    const std::vector<uint32_t> computer = Frame();
    EXPECT_TRUE(Differs(player, computer, 700, 405, 840, 421));
}

TEST(UiPainter, EveryMenuStatePaintsWithoutAWorldToShow) {
    Harness h(false, 0);
    for (int32_t state = 0; state <= 45; ++state) {
        h.Scene().SetMenuState(state);
        h.Repaint();
    }
    Harness w;
    w.PlayerTurn();
    w.Scene().SetOwnCityIndex(9);
    for (int32_t state = 0; state <= 45; ++state) {
        w.Scene().SetMenuState(state);
        w.Repaint();
    }
    SUCCEED();
}

}  // namespace
