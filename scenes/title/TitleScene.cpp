/*
 * Runs the title screen as a small state machine: clicks change `state`, and OnPaint draws the
 * picture that belongs to it. A left click leads from the menu to the country choice or the slot
 * list, and from either of them to Start; a right click goes back to the menu. shownIndex,
 * kingCount and arrows carry the paging through the countries, and arrows has to be recomputed
 * when the index moves. Redraw paints at once, so the handlers settle their fields before calling
 * it. Start and `loaded` are the results, read through the accessors.
 */
#include "scenes/title/TitleScene.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "media/ColourKey.h"
#include "media/MediaManifest.h"
#include "media/PagerArrows.h"
#include "media/SpriteCanvas.h"
#include "platform/GameTimer.h"
#include "platform/MousePosition.h"
#include "platform/WindowLayout.h"
#include "save/SaveFile.h"
#include "save/SlotFiles.h"
#include "save/SlotJournal.h"
#include "scenes/ScreenLayout.h"
#include "scenes/panel/SidePanelPainter.h"
#include "world/City.h"
#include "world/Country.h"

namespace {

constexpr const char* kSlotLabels[] = {"ファイル１：", "ファイル２：", "ファイル３：",
                                       "ファイル４："};
// Each label lies 20 below the top of its slot's block, which PaintSlotSummaries computes as 20 +
// 95 * (slot - 1): slot 3 starts at 210 and its label is at 230. A new pitch has to be changed in
// both places.
constexpr int32_t kSlotLabelY[] = {40, 135, 230, 325};
constexpr char kAutosaveNote[] = "※　ファイル１はオートセーブ用です";

using media_manifest::SheetOf;
constexpr media_manifest::Sheet kOpening = SheetOf("オープニングⅡ");
constexpr media_manifest::Sheet kTitleFrame = SheetOf("タイトル外枠");
constexpr media_manifest::Sheet kKingMenu = SheetOf("タイトル人物メニュー");
constexpr media_manifest::Sheet kLoadMenu = SheetOf("タイトル読込メニュー");

using screen_layout::HitRect;
using screen_layout::kPortrait;
using screen_layout::kScreenFrame;
using screen_layout::kSlotRows;
using screen_layout::PictureAt;

// The numbers run left, right, top, bottom: kDecide spans x 444 to 536 and y 348 to 376. The first
// two buttons meet at y 452, and both mouse handlers test kLoadButton first, so a point that both
// rectangles contained would count as load.
constexpr HitRect kNewGameButton{262, 378, 424, 452};
constexpr HitRect kLoadButton{262, 378, 452, 480};
constexpr HitRect kPreviousCountry{372, 400, 348, 376};
constexpr HitRect kNextCountry{408, 436, 348, 376};
constexpr HitRect kDecide{444, 536, 348, 376};
constexpr HitRect kWatch{544, 636, 348, 376};

// Formats with the Win32 wvsprintf rules, which know no floating-point conversions and write at
// most 1024 characters. Names go in as arguments of "%s", not as the format, so a percent sign in
// a name is printed as it is.
void Text(plat::DcHandle hdc, int x, int y, const char* format, ...) {
    char buffer[1025];
    va_list args;
    va_start(args, format);
    int32_t length = plat::wvsprintfA(buffer, format, args);
    va_end(args);
    // TextOut takes a character count and does not look for the terminator, so the length that the
    // formatting returned is passed on.
    plat::TextOutA(hdc, x, y, buffer, length);
}

// Chosen by country id alone, not by any strength in the data. An id outside 1 to 6 gives null,
// and PaintCountrySheet then leaves the row out.
const char* DifficultyLine(int32_t countryId) {
    switch (countryId) {
    case 1:
    case 3: return "難易度：                  低い";
    case 2:
    case 4: return "難易度：                  高い";
    case 5:
    case 6: return "難易度：                  普通";
    default: return nullptr;
    }
}

}  // namespace

TitleScene::TitleScene() = default;
TitleScene::~TitleScene() = default;

// Returns to the menu and the narrow window, but leaves the paging fields and `loaded` as they
// are; Reset clears those.
void TitleScene::Init(plat::WindowHandle hwnd, CharacterList&, CountryList&, CityList&) {
    state = TitleState::Menu;
    hoverButton = 0;
    plat::MoveWindow(hwnd, layout::kWindowLeft, layout::kWindowTop, layout::kNarrowWindowWidth,
                     layout::kWindowHeight, true);
    for (const media_manifest::Picture& picture : media_manifest::kPictures) {
        // `scenes` is a bit mask, so a picture shared by several scenes is loaded here too when
        // its title bit is set.
        if (picture.scenes & media_manifest::kTitle) images.Load(picture.name);
    }
}

// Also clears `loaded`, so a caller that needs IsSaveLoaded has to read it first. The window size,
// the loaded images and the slot loader are left alone.
void TitleScene::Reset() {
    shownIndex = 0;
    kingCount = 0;
    slotTurnCount = 0;
    state = TitleState::Menu;
    hoverButton = 0;
    arrows = 0;
    loaded = 0;
}

// The title has no animation: it repaints on mouse input, not on the timer.
void TitleScene::Tick(plat::WindowHandle, uint32_t, CharacterList&, CountryList&, CityList&) {}

void TitleScene::OnDestroy(plat::WindowHandle, CharacterList&, CountryList&, CityList&) {}

void TitleScene::Redraw(plat::WindowHandle hwnd, int left, int top, int right, int bottom) {
    const plat::Rect rect{left, top, right, bottom};
    plat::InvalidateRect(hwnd, &rect, false);
    // UpdateWindow has the paint done before it returns, so a state set after this call would not
    // show until the next repaint.
    plat::UpdateWindow(hwnd);
}

// On failure slotTurnCount keeps its previous value, which may be another slot's, so the result
// must be checked before the field is used.
bool TitleScene::ReadSlotTurnCount(const char* name) {
    std::vector<uint8_t> bytes;
    // Too short to hold a turn count, or no regular file: shown as unreadable.
    if (!SaveFile::Read(name, bytes) || bytes.size() < StateRecord::kTurnCount + 4) return false;
    // The record decodes the turn count's bytes.
    StateRecord record;
    // Source and target use the same offset, and the size check above guarantees that the four
    // bytes are there.
    std::memcpy(record.Data() + StateRecord::kTurnCount, bytes.data() + StateRecord::kTurnCount, 4);
    slotTurnCount = record.GetTurnCount();
    return true;
}

// Does no range check of its own. The caller must rule out a step past either end by looking at
// arrows first, and the new arrows value then guards the next click.
void TitleScene::MoveShown(int32_t step) {
    shownIndex += step;
    arrows = ArrowState::For(shownIndex, kingCount);
}

void TitleScene::OnMouseMove(plat::WindowHandle hwnd, uint32_t lParam, CharacterList&, CountryList&,
                             CityList&) {
    const plat::MousePosition at = plat::MousePositionOf(lParam);
    pointerX = at.x;
    pointerY = at.y;
    // The position is recorded in every state, but only the menu has a hover effect and needs the
    // repaint.
    if (state != TitleState::Menu) return;
    if (kLoadButton.Contains(pointerX, pointerY)) {
        hoverButton = 2;
    } else if (kNewGameButton.Contains(pointerX, pointerY)) {
        hoverButton = 1;
    } else {
        hoverButton = 0;
    }
    Redraw(hwnd, 0, 0, layout::kClientWidth, layout::kViewHeight);
}

void TitleScene::OnLeftClick(plat::WindowHandle hwnd, uint32_t lParam, CharacterList& characters,
                             CountryList& countries, CityList& /*cities*/) {
    const plat::MousePosition at = plat::MousePositionOf(lParam);
    clickX = at.x;
    clickY = at.y;
    const int32_t x = clickX, y = clickY;
    switch (state) {
    case TitleState::Menu:
        // With no complete slot the loop ends without a change, and the click leaves the menu and
        // the narrow window in place.
        if (kLoadButton.Contains(x, y)) {
            // The slot list reads the slots: an interrupted save is finished or undone first.
            SlotJournal::Recover();
            for (int32_t slot = SlotFiles::kFirstSlot; slot <= SlotFiles::kLastSlot; ++slot) {
                if (SlotFiles::IsSlotComplete(slot)) {
                    state = TitleState::SlotList;
                    plat::MoveWindow(hwnd, layout::kWindowLeft, layout::kWindowTop,
                                     layout::kWideWindowWidth, layout::kWindowHeight, true);
                    // Leaves only the loop: one complete slot is enough to open the list.
                    break;
                }
            }
        } else if (kNewGameButton.Contains(x, y)) {
            state = TitleState::CountryChoice;
            shownIndex = 0;
            // The same index later picks a country from the list and the nth king among the
            // characters. The two orders have to match, or the sheet would show a country with
            // another's king.
            kingCount = characters.CountOfRank(Rank::King);
            // Without a king there is nothing to page through, so the choice is given up and the
            // state goes back to the menu.
            if (kingCount > 0) arrows = ArrowState::For(0, kingCount);
            else state = TitleState::Menu;
            plat::MoveWindow(hwnd, layout::kWindowLeft, layout::kWindowTop,
                             layout::kWideWindowWidth, layout::kWindowHeight, true);
        }
        break;
    case TitleState::CountryChoice:
        if (kPreviousCountry.Contains(x, y)) {
            if (arrows != ArrowState::First && arrows != ArrowState::Single) MoveShown(-1);
        } else if (kNextCountry.Contains(x, y)) {
            if (arrows != ArrowState::Last && arrows != ArrowState::Single) MoveShown(+1);
        } else if (kDecide.Contains(x, y)) {
            if (arrows != ArrowState::Single) {
                if (Country* country = countries.At(shownIndex)) {
                    // This mark is what separates playing from watching: the watch button below
                    // shuffles and starts in the same way but marks no country.
                    country->SetPlayerControlled();
                    countries.ShuffleTurnOrder();
                    state = TitleState::Start;
                }
            }
        } else if (kWatch.Contains(x, y)) {
            if (arrows != ArrowState::Single) {
                countries.ShuffleTurnOrder();
                state = TitleState::Start;
            }
        }
        break;
    case TitleState::SlotList:
        for (int32_t slot = SlotFiles::kFirstSlot; slot <= SlotFiles::kLastSlot; ++slot) {
            // kSlotRows is indexed from 0 and slots count from kFirstSlot, hence the - 1.
            if (!kSlotRows[slot - 1].Contains(x, y)) continue;
            // The order of the tests matters: an incomplete slot never reaches the loader, and an
            // empty std::function is not called, which would throw. If any test fails, the list
            // stays open and the timer keeps running.
            if (SlotFiles::IsSlotComplete(slot) && loadSlot && loadSlot(slot)) {
                loaded = 1;
                plat::KillTimer(hwnd, plat::kGameTimerId);
                state = TitleState::Start;
            }
            break;
        }
        break;
    default: break;
    }
    Redraw(hwnd, 0, 0, layout::kClientWidth, layout::kViewHeight);
}

void TitleScene::OnRightClick(plat::WindowHandle hwnd, uint32_t lParam, CharacterList&,
                              CountryList&, CityList&) {
    const plat::MousePosition at = plat::MousePositionOf(lParam);
    rightClickX = at.x;
    rightClickY = at.y;
    if (state == TitleState::CountryChoice || state == TitleState::SlotList) {
        state = TitleState::Menu;
        plat::MoveWindow(hwnd, layout::kWindowLeft, layout::kWindowTop, layout::kNarrowWindowWidth,
                         layout::kWindowHeight, true);
    }
    Redraw(hwnd, 0, 0, layout::kClientWidth, layout::kViewHeight);
}

void TitleScene::OnPaint(plat::WindowHandle, plat::DcHandle hdc, plat::GdiHandle font,
                         CharacterList& characters, CountryList& countries, CityList& cities) {
    SpriteCanvas mainView;
    SpriteCanvas panel;
    // The font is selected before any text is drawn, and the transparent mode keeps the picture
    // visible between the letters.
    plat::SelectObject(hdc, font);
    plat::SetBkMode(hdc, plat::BkMode::Transparent);

    switch (state) {
    case TitleState::Menu: {
        constexpr media_manifest::Sheet buttons = media_manifest::SheetOf("オープニングアイコン");
        mainView.CopyFrom(images.Get(kOpening.name));
        // The row runs against hoverButton: no hover takes row 2, new game (1) row 1 and load (2)
        // row 0.
        mainView.DrawCell(images.Get(buttons.name), 262, 0, 0, 2 - hoverButton, buttons.cols,
                          buttons.rows, kColourKey);
        break;
    }
    case TitleState::CountryChoice: {
        mainView.CopyFrom(images.Get(kTitleFrame.name));
        mainView.DrawCell(images.Get(kKingMenu.name), kScreenFrame.x, kScreenFrame.y, 0, 0, 1, 1,
                          kColourKey);
        const int32_t row = ArrowState::SheetRow(arrows);
        constexpr media_manifest::Sheet pager = media_manifest::SheetOf("決定アイコン２");
        mainView.DrawCell(images.Get(pager.name), PictureAt(kPreviousCountry).x,
                          PictureAt(kPreviousCountry).y, 0, row, pager.cols, pager.rows,
                          kColourKey);
        if (const Character* king = characters.NthOfRank(Rank::King, shownIndex)) {
            mainView.DrawCell(images.Get(king->GetPortraitName()), kPortrait.x, kPortrait.y, 0, 0,
                              1, 1, kColourKey);
        }
        break;
    }
    case TitleState::SlotList:
        mainView.CopyFrom(images.Get(kTitleFrame.name));
        mainView.DrawCell(images.Get(kLoadMenu.name), kScreenFrame.x, kScreenFrame.y, 0, 0, 1, 1,
                          kColourKey);
        break;
    default: break;
    }
    // Both canvases are copied to the window before the text, which goes straight to the device
    // context; in the other order the pictures would cover it.
    BackBufferImage::Draw(hdc, 0, 0, layout::kViewWidth, layout::kViewHeight, 0, 0,
                          layout::kViewWidth, layout::kViewHeight, mainView.Header(),
                          mainView.Pixels());

    SidePanelPainter side(panel, images);
    if (state == TitleState::Menu || state == TitleState::CountryChoice ||
        state == TitleState::SlotList) {
        side.DrawFrame();
    }
    if (state == TitleState::CountryChoice) {
        side.DrawMiniMap();
        const Country* shown = countries.At(shownIndex);
        // An index without a country passes 0 as the id.
        side.MarkOwners(cities, shown != nullptr ? shown->GetId() : 0);
    }
    BackBufferImage::Draw(hdc, 0, 0, layout::kPanelWidth, layout::kViewHeight, layout::kViewWidth,
                          0, layout::kPanelWidth, layout::kViewHeight, panel.Header(),
                          panel.Pixels());

    if (state == TitleState::CountryChoice) PaintCountrySheet(hdc, characters, countries);
    if (state == TitleState::SlotList) PaintSlotSummaries(hdc);

    // Puts a stock font back, so the caller's font is no longer selected in the device context and
    // can be deleted.
    plat::SelectObject(hdc, plat::GetStockObject(plat::StockObject::SystemFont));
}

// Country and king are looked up separately, and each block is guarded by its own check: if one is
// missing, the other's rows are still drawn.
void TitleScene::PaintCountrySheet(plat::DcHandle hdc, CharacterList& characters,
                                   CountryList& countries) {
    const Country* country = countries.At(shownIndex);
    const Character* king = characters.NthOfRank(Rank::King, shownIndex);
    if (country != nullptr) Text(hdc, 220, 7, "国名：　%s", country->GetName());
    if (king != nullptr) {
        const StatBlock& s = king->stats;
        Text(hdc, 220, 27, "国王：　%s", s.GetName());
        Text(hdc, 220, 47, "ＬＶ： %2d  経験値： %3d", s.GetLevel(), s.GetExp());
        Text(hdc, 150, 100, "ＨＰ：      %4d  /  %4d", s.GetHp(), s.GetMaxHp());
        Text(hdc, 150, 120, "ＳＰ：      %4d  /  %4d", s.GetSp(), s.GetMaxSp());
        Text(hdc, 150, 160, "攻撃力：   %3d  攻撃技術： %3d", s.GetAttack(),
             s.GetAttackTechnique());
        Text(hdc, 150, 180, "防御力：   %3d  防御技術： %3d", s.GetDefence(),
             s.GetDefenceTechnique());
        Text(hdc, 150, 200, "器用さ：   %3d  回避力：   %3d", s.GetDexterity(), s.GetEvasion());
        Text(hdc, 150, 220, "治癒力：   %3d  攻撃速度： %3d", s.GetHealingPower(),
             s.GetAttackSpeed());
    }
    if (country != nullptr) {
        Text(hdc, 150, 260, "軍資金：                 %5d", country->GetFunds());
        // The income is not stored but summed here: 120, 80 and 50 would show as 250.
        Text(hdc, 150, 280, "年収入：                 %5d",
             country->GetAgriculture() + country->GetCommerce() + country->GetIndustry());
        Text(hdc, 150, 300, "最大人材数：                %2d", country->GetMaxPersonnel());
        if (const char* line = DifficultyLine(country->GetId())) Text(hdc, 150, 320, "%s", line);
    }
    if (king != nullptr) {
        for (int i = 0; i < king->skills.GetCount(); ++i) {
            // Skills go down the right side 20 apart, so the third is at y 55.
            Text(hdc, 450, 15 + 20 * i, "%s", king->skills.At(i)->GetName());
        }
    }
    Text(hdc, 150, 390, "※ プレイする国を選んでください");
    Text(hdc, 150, 410, "※ 観戦する時は観戦を選んでください");
}

// Reads the slot files anew on each paint. They go into the preview lists, so looking at the slots
// does not disturb the characters, countries and cities passed to OnPaint.
void TitleScene::PaintSlotSummaries(plat::DcHandle hdc) {
    for (int i = 0; i < 4; ++i) Text(hdc, 150, kSlotLabelY[i], "%s", kSlotLabels[i]);
    Text(hdc, 150, 390, "%s", kAutosaveNote);
    for (int32_t slot = SlotFiles::kFirstSlot; slot <= SlotFiles::kLastSlot; ++slot) {
        const int32_t b = 20 + 95 * (slot - 1);
        Text(hdc, 150, b + 20, "%s", kSlotLabels[slot - 1]);
        char name[64];
        SlotFiles::SlotFileName(slot, 't', name);
        // The four files are needed together: if one cannot be read, the slot shows its label and
        // nothing else. The city list is loaded only for this test, as no value of it is drawn.
        if (!ReadSlotTurnCount(name)) continue;
        SlotFiles::SlotFileName(slot, 'k', name);
        if (!previewCountries.Load(name)) continue;
        SlotFiles::SlotFileName(slot, 'b', name);
        if (!previewCities.Load(name)) continue;
        SlotFiles::SlotFileName(slot, 'c', name);
        if (!previewCharacters.Load(name)) continue;
        // Exactly one country under controller 0 means a played game, and the count also
        // guarantees that the lookup below finds it. Any other count is shown as spectator mode.
        if (previewCountries.CountByController(0) == 1) {
            const Country* player = previewCountries.FindByController(0);
            const Character* king =
                previewCharacters.FindByRankAndCountry(Rank::King, player->GetId());
            Text(hdc, 270, b, "国名　：%s", player->GetName());
            Text(hdc, 270, b + 20, "国王　：%s", king != nullptr ? king->GetName() : "");
            Text(hdc, 270, b + 40, "軍資金：%dG", player->GetFunds());
        } else {
            Text(hdc, 270, b + 20, "観戦モード");
        }
        // slotTurnCount is one field shared by the slots, so it has to be printed in the same pass
        // that read it.
        Text(hdc, 500, b, "ターン数：%4d", slotTurnCount);
    }
    Text(hdc, 150, 390, "%s", kAutosaveNote);
}
