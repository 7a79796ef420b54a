/*
 * Drives the title scene through a headless application: simulated mouse input is run until idle,
 * then the outcome is read from the scene's state, the application's mode, the window's width and
 * the painted pixels. One fixture gives each of its tests a temporary game directory and an
 * application; a derived one adds source pictures to compare with the window. Save slots are
 * written through the command scene, and some are then cut short or removed to reach the refusal
 * paths. Slots have to be saved before the load button is pressed, because without one the menu
 * stays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include "app/GameApp.h"
#include "platform/Headless.h"
#include "tests/support/AppHarness.h"
#include "tests/support/GoldenCheck.h"
#include "tests/support/PictureCheck.h"
#include "tests/support/TempGameDir.h"
#include "world/City.h"

namespace {

namespace hl = plat::headless;

// Title-screen points (window pixels).
constexpr int kNewGame[] = {300, 430};
constexpr int kLoad[] = {300, 460};
constexpr int kPrevious[] = {380, 360};
constexpr int kNext[] = {420, 360};
constexpr int kDecide[] = {480, 360};
constexpr int kWatch[] = {580, 360};
// One row per save slot, 95 pixels apart; slots are numbered from 1, so slot n uses entry n - 1.
constexpr int kSlotRowY[] = {75, 170, 265, 360};

class TitleTest : public ::testing::Test {
protected:
    // When an ASSERT fails here GoogleTest skips the test body, so the tests use hwnd without
    // checking it.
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

    // A failing ASSERT_TRUE leaves just this helper; the calling test carries on.
    void SaveSlot(int slot) {
        ASSERT_TRUE(app->GetCommandScene().SaveSlot(app->GetCharacters(), app->GetCountries(),
                                                    app->GetCities(), slot));
    }

    // Declared before harness, so it is built first and destroyed last, after the application that
    // works in it.
    TempGameDir dir;
    std::unique_ptr<AppHarness> harness;
    GameApp* app = nullptr;
    plat::WindowHandle hwnd = nullptr;
};

TEST_F(TitleTest, HoverPicksTheButtonUnderThePointer) {
    struct Case {
        int x, y, hover;
    };
    // Probes the edges: x 262 and y 424 are the first pixels of the new-game button, while x 378
    // and y 423 already miss. y 452 belongs to the load button.
    const Case cases[] = {{300, 430, 1}, {300, 460, 2}, {10, 10, 0},  {262, 424, 1},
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
        EXPECT_EQ(countries.At(i)->GetController(), i == 2 ? 0 : 1);
        orders.push_back(countries.At(i)->GetTurnOrder());
    }
    // The turn orders come out shuffled, so they are sorted first: the check asks for a
    // permutation of 0 to 5, with no value repeated or missing.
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

    ClickSlot(1);
    ClickSlot(3);
    EXPECT_EQ(Title().GetState(), TitleState::SlotList);
    EXPECT_EQ(app->GetMode(), GameMode::Title);

    ClickSlot(2);
    EXPECT_EQ(app->GetMode(), GameMode::Command);
    EXPECT_EQ(app->GetCommandScene().GetMenuState(), MenuState::System);
    EXPECT_TRUE(Title().IsSaveLoaded());
    // Unlike a watched game, a loaded one leaves timer 1 off.
    EXPECT_FALSE(hl::TimerPeriod(1).has_value());
}

TEST_F(TitleTest, ADamagedSlotIsRefusedAndTheListStays) {
    SaveSlot(2);
    {
        // The inner block closes the file, so the three bytes are written out before the load
        // button is pressed.
        std::ofstream cut("DATAFILE/datafile2k.dat", std::ios::binary | std::ios::trunc);
        cut << "abc";
    }
    Click(kLoad);
    // The list opens even though the slot is damaged; the refusal comes when the slot is clicked.
    ASSERT_EQ(Title().GetState(), TitleState::SlotList);
    ClickSlot(2);
    EXPECT_EQ(Title().GetState(), TitleState::SlotList);
    EXPECT_EQ(app->GetMode(), GameMode::Title);
    EXPECT_FALSE(Title().IsSaveLoaded());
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
    struct Case {
        size_t size;
        bool ok;
    };
    // The turn count takes the four bytes at offset 200, so 204 is the smallest size that holds
    // it. 203 lacks one byte, and the eight extra bytes of 212 are ignored.
    const Case cases[] = {{0, false}, {203, false}, {204, true}, {212, true}};
    for (const Case& c : cases) {
        std::vector<char> bytes(c.size, 0);
        // The low byte of the count comes first, so 77 here followed by three zero bytes reads
        // back as 77.
        if (c.size >= 204) bytes[200] = 77;
        std::ofstream("DATAFILE/turns.dat", std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        EXPECT_EQ(Title().ReadSlotTurnCount("turns.dat"), c.ok) << c.size;
        if (c.ok) {
            EXPECT_EQ(Title().GetSlotTurnCount(), 77);
        }
    }
    EXPECT_FALSE(Title().ReadSlotTurnCount("missing.dat"));
}

TEST_F(TitleTest, GoldenMenuWithTheLoadButtonLit) {
    hl::MouseMove(300, 460);
    hl::RunUntilIdle();
    golden::ExpectGolden("scenes/title", "menu_load_lit");
}

TEST_F(TitleTest, GoldenCountryChoiceOfTheThirdCountry) {
    Click(kNewGame);
    Click(kNext);
    Click(kNext);
    golden::ExpectGolden("scenes/title", "country_choice_3");
}

TEST_F(TitleTest, GoldenSlotListWithAGoodAnEmptyAndADamagedSlot) {
    SaveSlot(1);
    SaveSlot(3);
    std::ofstream("DATAFILE/datafile3c.dat", std::ios::binary | std::ios::trunc) << "x";
    Click(kLoad);
    ASSERT_EQ(Title().GetState(), TitleState::SlotList);
    golden::ExpectGolden("scenes/title", "slot_list");
}

namespace pc = picture_check;

class TitlePictureTest : public TitleTest {
protected:
    // GoogleTest's fatal assertions need a function returning void, so a missing picture is
    // reported with EXPECT and null is returned.
    const Bitmap* Picture(const char* name) {
        store.Load(name);
        const Bitmap* picture = store.Get(name);
        EXPECT_NE(picture, nullptr) << name;
        return picture;
    }
    ImageStore store;
};

TEST_F(TitlePictureTest, TheMenuLightsTheButtonUnderThePointer) {
    struct Case {
        int x, y, row;
    };
    // row is the cell of the button picture, counted from the bottom: 0 lights load, 1 lights new
    // game, 2 lights neither. (261, 430) is one pixel left of the buttons.
    const Case cases[] = {{10, 10, 2}, {300, 430, 1}, {300, 460, 0}, {377, 479, 0}, {261, 430, 2}};
    for (const Case& c : cases) {
        hl::MouseMove(c.x, c.y);
        hl::RunUntilIdle();
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        std::vector<pc::Cell> buttons;
        buttons.reserve(3);
        for (int row = 0; row < 3; ++row) {
            buttons.push_back({Picture("オープニングアイコン"), 1, 3, 0, row, 262, 0});
        }
        for (int row = 0; row < 3; ++row) {
            const pc::Result r = pc::CompareCell(buttons[row], 0);
            // Guards against an empty comparison, which would also report no mismatches.
            EXPECT_GT(r.checked, 1000);
            if (row == c.row) {
                EXPECT_EQ(r.mismatches, 0);
            } else {
                // The other cells must differ, or a match would not tell which one was painted.
                EXPECT_GT(r.mismatches, 0) << "row " << row;
            }
        }
        const pc::Result r = pc::CompareBackground(*Picture("オープニングⅡ"), 0, {buttons[c.row]});
        EXPECT_EQ(r.mismatches, 0);
    }
}

TEST_F(TitlePictureTest, TheCountryChoiceShowsThePagerTheKingAndTheMap) {
    // Pager cell (from the bottom of the 4-cell column) for each shown country.
    const int pagerRows[] = {1, 3, 3, 3, 3, 2};
    Click(kNewGame);
    CharacterList& characters = app->GetCharacters();
    CountryList& countries = app->GetCountries();
    CityList& cities = app->GetCities();
    for (int shown = 0; shown < 6; ++shown) {
        if (shown > 0) Click(kNext);
        SCOPED_TRACE(testing::Message() << "country " << shown);
        ASSERT_EQ(Title().GetShownIndex(), shown);
        for (int row = 0; row < 4; ++row) {
            const pc::Result r =
                pc::CompareCell({Picture("決定アイコン２"), 1, 4, 0, row, 368, 100}, 0);
            if (row == pagerRows[shown]) {
                EXPECT_EQ(r.mismatches, 0);
            } else {
                EXPECT_GT(r.mismatches, 0) << "row " << row;
            }
        }
        // The nth king stands for the nth country: the portrait is found by king order, the halos
        // below by the country's id.
        const Character* king = characters.NthOfRank(Rank::King, shown);
        ASSERT_NE(king, nullptr);
        const pc::Result portrait =
            pc::CompareCell({Picture(king->GetPortraitName()), 1, 1, 0, 0, 144, 412}, 0);
        EXPECT_GT(portrait.checked, 1000);
        EXPECT_EQ(portrait.mismatches, 0);

        // Side panel: the map, one owner mark per city, the halo over the shown country's.
        const int32_t shownId = countries.At(shown)->GetId();
        std::vector<pc::Cell> marks;
        std::vector<pc::Box> halos;
        for (int i = 0; i < cities.GetCount(); ++i) {
            const City* city = cities.At(i);
            const MapPoint m = city->GetMiniMapPosition();
            const int owner = city->GetOwner();
            // The owner's id picks the column in the 12-column picture; a neutral city takes
            // column 0.
            marks.push_back(
                {Picture("情報国色"), 12, 1, owner == City::kNeutral ? 0 : owner, 0, m.x, m.y});
            if (owner == shownId) {
                // Turns panel coordinates, which count upward, into a 20 by 20 window box. A city
                // at (50, 300) gives left 640 + 43 = 683, right 703, bottom 480 - 293 = 187 and
                // top 167; right and bottom are exclusive.
                halos.push_back(
                    {640 + m.x - 7, 480 - (m.y - 7) - 20, 640 + m.x - 7 + 20, 480 - (m.y - 7)});
            }
        }
        ASSERT_FALSE(halos.empty());
        auto underHalo = [&](const pc::Cell& c) {
            const pc::Box box = c.WindowBox(640);
            return std::ranges::any_of(halos, [&](const pc::Box& h) {
                // Strict comparisons on half-open boxes: two that merely touch do not overlap.
                return box.left < h.right && h.left < box.right && box.top < h.bottom &&
                       h.top < box.bottom;
            });
        };
        const pc::Cell map{Picture("情報マップ"), 1, 1, 0, 0, 4, 284};
        int exactMarks = 0;
        for (size_t i = 0; i < marks.size(); ++i) {
            if (underHalo(marks[i])) continue;  // blended over: left to the golden frame
            // Marks are painted in city order, so those after i can lie over it and their pixels
            // are left out; the + 1 keeps mark i from excluding itself.
            const std::vector<pc::Cell> later(marks.begin() + static_cast<long>(i) + 1,
                                              marks.end());
            const pc::Result r = pc::CompareCell(marks[i], 0, later, {}, 640);
            EXPECT_EQ(r.mismatches, 0) << "city " << i;
            ++exactMarks;
        }
        EXPECT_GT(exactMarks, 10);
        // Where one halo alone lies over the map: the map keeps 20 per cent.
        std::vector<pc::Cell> haloCells;
        haloCells.reserve(halos.size());
        for (const pc::Box& h : halos) {
            haloCells.push_back(
                {Picture("情報国色透過"), 1, 1, 0, 0, h.left - 640, 480 - h.bottom});
        }
        int blendChecked = 0, blendMismatches = 0;
        for (const pc::Cell& halo : haloCells) {
            const pc::Box h = halo.WindowBox(640);
            for (int y = h.top; y < h.bottom; ++y) {
                for (int x = h.left; x < h.right; ++x) {
                    int over = 0;
                    // Counts the halos over this pixel. Two halos blend twice and a mark changes
                    // the colour underneath, so the formula below holds just where a single halo
                    // lies on bare map.
                    for (const pc::Cell& other : haloCells) over += other.Covers(x, y, 640) ? 1 : 0;
                    if (over != 1 || !halo.Covers(x, y, 640) ||
                        pc::CoveredByAny(marks, x, y, 640)) {
                        continue;
                    }
                    // Window rows count down and picture rows count up, so window row y is picture
                    // row 479 - y. Null means the halo reaches past the map here.
                    const uint8_t* d = map.SourceAt(x - 640, 479 - y);
                    if (d == nullptr) continue;
                    const uint8_t* src = halo.SourceAt(x - 640, 479 - y);
                    uint8_t w[3];
                    pc::WindowBgr(x, y, w);
                    ++blendChecked;
                    for (int k = 0; k < 3; ++k) {
                        // Each share is cut to an integer before the addition: map 99 and halo 99
                        // give 19 + 79 = 98, not 99. The break counts a pixel once, however many
                        // of its channels differ.
                        if (w[k] != d[k] * 20 / 100 + src[k] * 80 / 100) {
                            ++blendMismatches;
                            break;
                        }
                    }
                }
            }
        }
        EXPECT_GT(blendChecked, 50);
        EXPECT_EQ(blendMismatches, 0);
        // The map itself wherever no mark or halo lies over it.
        int mapMismatches = 0, mapChecked = 0;
        // The map is 192 by 192, or 36864 pixels; asking for more than 30000 below leaves room for
        // marks and halos and still proves that most of the map was compared.
        for (int cy = 284; cy < 284 + 192; ++cy) {
            for (int cx = 4; cx < 4 + 192; ++cx) {
                const int wx = 640 + cx, wy = 479 - cy;
                if (pc::CoveredByAny(marks, wx, wy, 640)) continue;
                bool inHalo = false;
                for (const pc::Box& h : halos) inHalo = inHalo || h.Holds(wx, wy);
                if (inHalo) continue;
                uint8_t w[3];
                pc::WindowBgr(wx, wy, w);
                const uint8_t* s = map.SourceAt(cx, cy);
                ++mapChecked;
                if (w[0] != s[0] || w[1] != s[1] || w[2] != s[2]) ++mapMismatches;
            }
        }
        EXPECT_GT(mapChecked, 30000);
        EXPECT_EQ(mapMismatches, 0);
    }
}

TEST_F(TitlePictureTest, TheSlotListShowsThePanelPictureWhole) {
    SaveSlot(1);
    Click(kLoad);
    ASSERT_EQ(Title().GetState(), TitleState::SlotList);
    // Origin 640 selects the side panel and nothing is excluded, so 200 * 480 = 96000 pixels have
    // to match.
    const pc::Result panel = pc::CompareBackground(*Picture("情報メイン外枠"), 0, {}, {}, 640);
    EXPECT_EQ(panel.checked, 200 * 480);
    EXPECT_EQ(panel.mismatches, 0);
    // Leaves out x 150..639 in rows 0..419, where the summaries are written, and compares the rest
    // of the menu picture.
    const pc::Result menu = pc::CompareCell({Picture("タイトル読込メニュー"), 1, 1, 0, 0, 140, 100},
                                            0, {}, {{150, 0, 640, 420}});  // the texts
    EXPECT_GT(menu.checked, 1000);
    EXPECT_EQ(menu.mismatches, 0);
}

// The country choice by the number of kings in the roster when the new-game
// button is pressed.
TEST(TitleKings, TheCountryChoiceDependsOnTheNumberOfKings) {
    struct Case {
        int kings, state, arrows;
    };
    const Case cases[] = {{0, TitleState::Menu, 0},
                          {1, TitleState::CountryChoice, ArrowState::Single},
                          {2, TitleState::CountryChoice, ArrowState::First}};
    auto click = [](const int* p) {
        hl::LeftClick(p[0], p[1]);
        hl::RunUntilIdle();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kings << " kings");
        // Each case gets its own directory and application, because kings removed in one case
        // would be missing from the next.
        TempGameDir dir;
        AppHarness harness(1700000000);
        GameApp& app = harness.App();
        TitleScene& title = app.GetTitleScene();
        CharacterList& characters = app.GetCharacters();
        // Takes away the last king each time, so the first ones stay, and the falling count ends
        // the loop. With six kings and c.kings at 2, four become mercenaries.
        while (characters.CountOfRank(Rank::King) > c.kings) {
            characters.NthOfRank(Rank::King, characters.CountOfRank(Rank::King) - 1)
                ->SetMercenary();
        }
        click(kNewGame);
        EXPECT_EQ(title.GetState(), c.state);
        EXPECT_EQ(hl::ClientWidth(), 840);  // widened in every case
        // With no king the menu stays although the window is already wide, and the steps below
        // need the country choice.
        if (c.state != TitleState::CountryChoice) continue;
        EXPECT_EQ(title.GetArrows(), c.arrows);
        if (c.kings == 1) {  // no button works
            for (const int* button : {kPrevious, kNext, kDecide, kWatch}) {
                click(button);
                EXPECT_EQ(app.GetMode(), GameMode::Title);
                EXPECT_EQ(title.GetState(), TitleState::CountryChoice);
                EXPECT_EQ(title.GetShownIndex(), 0);
                EXPECT_EQ(app.GetCountries().CountByController(0), 0);
            }
        }
        hl::RightClick(100, 100);  // still leaves
        hl::RunUntilIdle();
        EXPECT_EQ(title.GetState(), TitleState::Menu);
        EXPECT_EQ(hl::ClientWidth(), 640);
    }
}

// Saves the application's current world into a slot with the given turn count.
void SaveWorld(GameApp& app, int slot, int32_t turns) {
    // The turn count is saved with the slot, so it has to be set first; it stays set on the
    // command scene afterwards.
    app.GetCommandScene().SetTurnCount(turns);
    ASSERT_TRUE(app.GetCommandScene().SaveSlot(app.GetCharacters(), app.GetCountries(),
                                               app.GetCities(), slot));
}

// Keeps the first size bytes of the file; a shorter file would be filled up with zeros, as the
// buffer starts zeroed. The read has to finish before the write opens the same path, since trunc
// empties it.
void CutFile(const char* path, size_t size) {
    std::vector<char> bytes(size, 0);
    std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size));
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(size));
}

TEST_F(TitleTest, GoldenSlotSummariesOfPlayerAndSpectatorGames) {
    // 1: the third country played, turn 1234.
    app->GetCountries().At(2)->SetPlayerControlled();
    SaveWorld(*app, 1, 1234);
    // 2: two countries of the player: shown as a spectator game.
    app->GetCountries().At(0)->SetPlayerControlled();
    // Country 2 is still the player's from slot 1, so this save holds two player countries.
    SaveWorld(*app, 2, 56);
    // 3: the player's country without a king: an empty king's name.
    app->NewWorld(hwnd);
    app->GetCountries().ShuffleTurnOrder();  // as the command scene's set-up does
    Country* fifth = app->GetCountries().At(4);
    // The sole player country in this save: a second one would make it show as a spectator game,
    // as slot 2 does.
    fifth->SetPlayerControlled();
    app->GetCharacters().FindByRankAndCountry(Rank::King, fifth->GetId())->SetMercenary();
    SaveWorld(*app, 3, 7);
    // 4: a state file too short to hold its turn count: only the label.
    app->NewWorld(hwnd);
    app->GetCountries().ShuffleTurnOrder();
    SaveWorld(*app, 4, 99);
    // 203 bytes leave three of the four bytes of the field at offset 200.
    CutFile("DATAFILE/datafile4t.dat", 203);

    Click(kLoad);
    ASSERT_EQ(Title().GetState(), TitleState::SlotList);
    golden::ExpectGolden("scenes/title", "slot_summaries");

    // The short state file looks exactly like no slot at all.
    const std::vector<uint32_t> withShortFile = golden::ClientPixels();
    std::remove("DATAFILE/datafile4t.dat");
    // Painting reads the state file again, so a full repaint shows the slot as it now is on disk.
    app->Redraw(hwnd, 0, 0, 840, 480);
    EXPECT_EQ(golden::ClientPixels(), withShortFile);
}

TEST_F(TitleTest, AStateFileThatHoldsTheTurnCountIsShown) {
    struct Case {
        size_t size;
        bool shown;
    };
    const Case cases[] = {{203, false}, {204, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes");
        // Saving again replaces the file that the previous pass cut.
        SaveWorld(*app, 2, 3456);
        Click(kLoad);
        ASSERT_EQ(Title().GetState(), TitleState::SlotList);
        const std::vector<uint32_t> whole = golden::ClientPixels();
        CutFile("DATAFILE/datafile2t.dat", c.size);
        app->Redraw(hwnd, 0, 0, 840, 480);
        // Compared as a bool, so a failure prints true or false and not two whole pixel vectors.
        // At 204 bytes the count 3456 is still readable and the picture stays the same; at 203 it
        // changes.
        EXPECT_EQ(golden::ClientPixels() == whole, c.shown);
        hl::RightClick(100, 100);
        hl::RunUntilIdle();
    }
}

}  // namespace
