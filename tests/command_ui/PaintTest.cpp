// The command screens as drawn: golden frames of the main screens, and frame
// comparisons for the list columns and check marks.
//
// Golden frames live in tests/command_ui/golden/ as <name>.png (to look at) and
// <name>.hash (what the test compares: a hash of the 840x480 client pixels).
// Regenerate them after a deliberate change of the pictures or the painter with
//   ZORVANT_UPDATE_GOLDEN=1 ./tests/command_ui/command_ui_tests --gtest_filter='Golden*'
// run from build/<dir>/game, then look at the PNGs before committing them.
// A mismatch writes the frame as <name>.actual.png into the current directory.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/command_ui/UiHarness.h"

using namespace ui;

namespace {

const std::filesystem::path kGoldenDir =
    std::filesystem::path(ZORVANT_SOURCE_DIR) / "tests" / "command_ui" / "golden";

uint64_t FrameHash() {
    const uint32_t* px = plat::headless::Pixels();
    const int stride = plat::headless::PixelStride();
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 840; ++x) {
            const uint32_t v = px[y * stride + x] & 0xFFFFFFu;
            for (int b = 0; b < 3; ++b) {
                h ^= (v >> (8 * b)) & 0xFFu;
                h *= 1099511628211ull;
            }
        }
    }
    return h;
}

std::vector<uint32_t> Frame() {
    const uint32_t* px = plat::headless::Pixels();
    const int stride = plat::headless::PixelStride();
    std::vector<uint32_t> out(840 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 840; ++x) out[y * 840 + x] = px[y * stride + x] & 0xFFFFFFu;
    return out;
}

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

void ExpectGolden(Harness& h, const std::string& name) {
    h.Repaint();
    const uint64_t hash = FrameHash();
    char text[32];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    const auto hashFile = kGoldenDir / (name + ".hash");
    if (std::getenv("ZORVANT_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(kGoldenDir);
        ASSERT_TRUE(plat::headless::DumpFrame((kGoldenDir / (name + ".png")).string()));
        std::ofstream(hashFile) << text << "\n";
        return;
    }
    std::ifstream in(hashFile);
    std::string expected;
    in >> expected;
    if (expected != text) plat::headless::DumpFrame(name + ".actual.png");
    ASSERT_FALSE(expected.empty()) << "no golden frame " << hashFile
                                   << "; make it with ZORVANT_UPDATE_GOLDEN=1";
    EXPECT_EQ(expected, text) << name << ": the frame changed; see " << name
                              << ".actual.png against the golden PNG";
}

// A scene worth looking at: retainers with orders, a riot, a second city.
void Furnish(Harness& h) {
    h.Find("クリフ")->SetAgriculturePolicy();
    h.Find("クロード")->SetTraining();
    h.AddCharacter("ロザン", kRumil, 1, Rank::Retainer);
    h.CityById(3).SetRiot();
    h.Find("アシュトン")->skills.Add(Skill());  // an empty-named skill line draws nothing
}

TEST(Golden, MainMenuOfThePlayersTurn) {
    Harness h;
    Furnish(h);
    h.PlayerTurn();
    ExpectGolden(h, "main_menu");
}

TEST(Golden, PolicyList) {
    Harness h;
    Furnish(h);
    h.PlayerTurn();
    h.ClickRow(0);
    h.ClickRow(1);
    h.Click(kBoxX, BoxY(3));
    ExpectGolden(h, "policy_list");
}

TEST(Golden, HireSheet) {
    Harness h;
    Furnish(h);
    h.PlayerTurn();
    h.ClickRow(1);
    h.ClickRow(0);
    h.Click(kPagerNextX, kButtonY);
    ExpectGolden(h, "hire_sheet");
}

TEST(Golden, TransferDestinationList) {
    Harness h;
    Furnish(h);
    h.CityById(4).SetOwner(1);
    h.PlayerTurn();
    h.ClickRow(1);
    h.ClickRow(4);
    h.Click(kBoxX, BoxY(0));
    ExpectGolden(h, "transfer_destinations");
}

TEST(Golden, CharacterInformationWithTheCityUnderThePointer) {
    Harness h;
    Furnish(h);
    h.PlayerTurn();
    h.ClickRow(2);
    h.ClickRow(0);
    h.Click(kPagerNextX, kButtonY);
    h.Move(640 + 18 + 2, 480 - 419 - 2);  // ラムール's dot
    ExpectGolden(h, "character_info");
}

TEST(Golden, CountrySheet) {
    Harness h;
    Furnish(h);
    h.PlayerTurn();
    h.ClickRow(2);
    h.ClickRow(1);
    ExpectGolden(h, "country_sheet");
}

TEST(Golden, LoadListWithAGoodAnEmptyAndADamagedSlot) {
    Harness h;
    Furnish(h);
    h.PlayerTurn();
    h.Scene().SetTurnCount(12);
    h.Scene().SetMenuState(MenuState::SaveList);
    h.Click(576, 77);   // slot 1
    h.ClickRow(1);
    h.Click(576, 362);  // slot 4
    std::filesystem::resize_file("DATAFILE/datafile4c.dat", 100);
    h.ClickRow(0);
    ExpectGolden(h, "load_list");
}

TEST(Golden, SettingsScreen) {
    Harness h;
    h.PlayerTurn();
    h.Scene().SetSpeed(2);
    h.Scene().SetMenuState(MenuState::Settings);
    ExpectGolden(h, "settings");
}

// ---- frame comparisons ----

TEST(ListColumns, DestinationNamesOfDifferentLengthsEndAtTheSameColumn) {
    Harness h;
    h.PlayerTurn();
    Character& cliff = *h.Find("クリフ");
    Character& claude = *h.Find("クロード");
    cliff.SetTransfer();
    cliff.SetDestination(kRamur.x, kRamur.y);  // ラムール: four characters
    claude.SetTransfer();
    claude.SetDestination(kSouth.x, kSouth.y);  // サウス: two characters
    h.ClickRow(1);
    h.ClickRow(4);
    h.Click(kBoxX, BoxY(0));
    h.Click(kDecideX, kButtonY);
    ASSERT_EQ(h.Scene().GetStepFlag(), 1);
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

TEST(ListColumns, CheckMarksFollowTheChecksOfTheShownRows) {
    Harness h;
    if (!PicturesPresent(h)) GTEST_SKIP() << "the pictures are not in BITMAP/";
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
    ASSERT_EQ(h.Scene().GetCheckListOffset(), 1);
    h.Repaint();
    const std::vector<uint32_t> scrolled = Frame();
    h.Click(kBoxX, BoxY(0));  // already checked: no change
    h.Repaint();
    EXPECT_FALSE(Differs(scrolled, Frame(), 0, 0, 640, 480));
    h.RightClick(kBoxX, BoxY(0));
    h.Repaint();
    EXPECT_TRUE(Differs(scrolled, Frame(), 160, 32, 176, 48));
}

TEST(Painter, HelpLinesFollowTheHoverAndTheMainMenuShowsNone) {
    Harness h;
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

TEST(Painter, FundsOnlyDuringThePlayersTurn) {
    Harness h;
    h.PlayerTurn();
    h.Repaint();
    const std::vector<uint32_t> player = Frame();
    h.ComputerTurn();
    h.Repaint();
    const std::vector<uint32_t> computer = Frame();
    EXPECT_TRUE(Differs(player, computer, 700, 405, 840, 421));
}

TEST(Painter, EveryMenuStatePaintsWithoutAWorldToShow) {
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
