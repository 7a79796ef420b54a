#include "scenes/title/TitleScene.h"

#include <cstdio>
#include <vector>

#include "media/ColourKey.h"
#include "media/MediaManifest.h"
#include "media/PagerArrows.h"
#include "media/SpriteCanvas.h"
#include "platform/GameTimer.h"
#include "platform/MousePosition.h"
#include "platform/WindowLayout.h"
#include "save/SaveFile.h"
#include "scenes/command/SlotFiles.h"
#include "world/City.h"

namespace {

constexpr const char* kSlotLabels[] = {"ファイル１：", "ファイル２：", "ファイル３：",
                                       "ファイル４："};
constexpr int32_t kSlotLabelY[] = {40, 135, 230, 325};
constexpr char kAutosaveNote[] = "※　ファイル１はオートセーブ用です";

// Half-open hit rectangle in window pixels.
struct HitRect {
    int32_t left, right, top, bottom;
    bool Contains(int32_t x, int32_t y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
};

constexpr HitRect kNewGameButton{262, 378, 424, 452};
constexpr HitRect kLoadButton{262, 378, 452, 480};
constexpr HitRect kPreviousCountry{372, 400, 348, 376};
constexpr HitRect kNextCountry{408, 436, 348, 376};
constexpr HitRect kDecide{444, 536, 348, 376};
constexpr HitRect kWatch{544, 636, 348, 376};
constexpr HitRect kSlotRows[] = {
    {516, 636, 63, 91}, {516, 636, 158, 186}, {516, 636, 253, 281}, {516, 636, 348, 376}};

void Text(plat::DcHandle hdc, int x, int y, const char* format, ...) {
    char buffer[1025];
    va_list args;
    va_start(args, format);
    int32_t length = plat::wvsprintfA(buffer, format, args);
    va_end(args);
    plat::TextOutA(hdc, x, y, buffer, length);
}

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

void TitleScene::Init(plat::WindowHandle hwnd, CharacterList&, CountryList&, CityList&) {
    state = TitleState::Menu;
    hoverButton = 0;
    plat::MoveWindow(hwnd, layout::kWindowLeft, layout::kWindowTop, layout::kNarrowWindowWidth,
                     layout::kWindowHeight, true);
    for (const media_manifest::Picture& picture : media_manifest::kPictures) {
        if (picture.scenes & media_manifest::kTitle) images.Load(picture.name);
    }
}

void TitleScene::Reset() {
    shownIndex = 0;
    kingCount = 0;
    slotTurnCount = 0;
    state = TitleState::Menu;
    hoverButton = 0;
    arrows = 0;
    loaded = 0;
}

void TitleScene::Tick(plat::WindowHandle, uint32_t, CharacterList&, CountryList&, CityList&) {}

void TitleScene::OnDestroy(plat::WindowHandle, CharacterList&, CountryList&, CityList&) {}

void TitleScene::Redraw(plat::WindowHandle hwnd, int left, int top, int right, int bottom) {
    const plat::Rect rect{left, top, right, bottom};
    plat::InvalidateRect(hwnd, &rect, false);
    plat::UpdateWindow(hwnd);
}

bool TitleScene::ReadSlotTurnCount(const char* name) {
    std::vector<uint8_t> bytes;
    // Too short to hold a turn count, or no regular file: shown as unreadable.
    if (!SaveFile::Read(name, bytes) || bytes.size() < StateRecord::kTurnCount + 4) return false;
    const uint8_t* at = bytes.data() + StateRecord::kTurnCount;
    slotTurnCount = static_cast<int32_t>(
        static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
        static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24);
    return true;
}

void TitleScene::MoveShown(int32_t step) {
    shownIndex += step;
    arrows = ArrowState::For(shownIndex, kingCount);
}

void TitleScene::OnMouseMove(plat::WindowHandle hwnd, uint32_t lParam, CharacterList&, CountryList&,
                             CityList&) {
    const plat::MousePosition at = plat::MousePositionOf(lParam);
    pointerX = at.x;
    pointerY = at.y;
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
        if (kLoadButton.Contains(x, y)) {
            for (int32_t slot = 1; slot <= 4; ++slot) {
                if (SlotFiles::IsSlotComplete(slot)) {
                    state = TitleState::SlotList;
                    plat::MoveWindow(hwnd, layout::kWindowLeft, layout::kWindowTop,
                                     layout::kWideWindowWidth, layout::kWindowHeight, true);
                    break;
                }
            }
        } else if (kNewGameButton.Contains(x, y)) {
            state = TitleState::CountryChoice;
            shownIndex = 0;
            kingCount = characters.CountOfRank(Rank::King);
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
        for (int32_t slot = 1; slot <= 4; ++slot) {
            if (!kSlotRows[slot - 1].Contains(x, y)) continue;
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
    plat::SelectObject(hdc, font);
    plat::SetBkMode(hdc, plat::BkMode::Transparent);

    switch (state) {
    case TitleState::Menu: {
        constexpr media_manifest::Sheet buttons = media_manifest::SheetOf("オープニングアイコン");
        mainView.CopyFrom(images.Get("オープニングⅡ"));
        mainView.DrawCell(images.Get(buttons.name), 262, 0, 0, 2 - hoverButton, buttons.cols,
                          buttons.rows, kColourKey);
        break;
    }
    case TitleState::CountryChoice: {
        mainView.CopyFrom(images.Get("タイトル外枠"));
        mainView.DrawCell(images.Get("タイトル人物メニュー"), 140, 100, 0, 0, 1, 1, kColourKey);
        const int32_t row = ArrowState::SheetRow(arrows);
        constexpr media_manifest::Sheet pager = media_manifest::SheetOf("決定アイコン２");
        mainView.DrawCell(images.Get(pager.name), 368, 100, 0, row, pager.cols, pager.rows,
                          kColourKey);
        if (const Character* king = characters.NthOfRank(Rank::King, shownIndex)) {
            mainView.DrawCell(images.Get(king->GetPortraitName()), 144, 412, 0, 0, 1, 1,
                              kColourKey);
        }
        break;
    }
    case TitleState::SlotList:
        mainView.CopyFrom(images.Get("タイトル外枠"));
        mainView.DrawCell(images.Get("タイトル読込メニュー"), 140, 100, 0, 0, 1, 1, kColourKey);
        break;
    default: break;
    }
    BackBufferImage::Draw(hdc, 0, 0, layout::kViewWidth, layout::kViewHeight, 0, 0,
                          layout::kViewWidth, layout::kViewHeight, mainView.Header(),
                          mainView.Pixels());

    if (state == TitleState::Menu || state == TitleState::CountryChoice ||
        state == TitleState::SlotList) {
        panel.CopyFrom(images.Get("情報メイン外枠"));
    }
    if (state == TitleState::CountryChoice) {
        panel.DrawCell(images.Get("情報マップ"), 4, 284, 0, 0, 1, 1, kColourKey);
        const Country* shown = countries.At(shownIndex);
        constexpr media_manifest::Sheet marks = media_manifest::SheetOf("情報国色");
        for (int i = 0; i < cities.GetCount(); ++i) {
            const City* city = cities.At(i);
            const MapPoint mini = city->GetMiniMapPosition();
            const int32_t owner = city->GetOwner();
            if (owner == City::kNeutral) {
                panel.DrawCell(images.Get(marks.name), mini.x, mini.y, 0, 0, marks.cols, marks.rows,
                               kColourKey);
            } else if (owner >= 1 && owner <= 6) {
                panel.DrawCell(images.Get(marks.name), mini.x, mini.y, owner, 0, marks.cols,
                               marks.rows, kColourKey);
                if (shown != nullptr && owner == shown->GetId()) {
                    panel.BlendCell(images.Get("情報国色透過"), mini.x - 7, mini.y - 7, 0, 0, 1, 1,
                                    20, kColourKey);
                }
            }
        }
    }
    BackBufferImage::Draw(hdc, 0, 0, layout::kPanelWidth, layout::kViewHeight, layout::kViewWidth,
                          0, layout::kPanelWidth, layout::kViewHeight, panel.Header(),
                          panel.Pixels());

    if (state == TitleState::CountryChoice) PaintCountrySheet(hdc, characters, countries);
    if (state == TitleState::SlotList) PaintSlotSummaries(hdc);

    plat::SelectObject(hdc, plat::GetStockObject(plat::StockObject::SystemFont));
}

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
        Text(hdc, 150, 280, "年収入：                 %5d",
             country->GetAgriculture() + country->GetCommerce() + country->GetIndustry());
        Text(hdc, 150, 300, "最大人材数：                %2d", country->GetMaxPersonnel());
        if (const char* line = DifficultyLine(country->GetId())) Text(hdc, 150, 320, "%s", line);
    }
    if (king != nullptr) {
        for (int i = 0; i < king->skills.GetCount(); ++i) {
            Text(hdc, 450, 15 + 20 * i, "%s", king->skills.At(i)->GetName());
        }
    }
    Text(hdc, 150, 390, "※ プレイする国を選んでください");
    Text(hdc, 150, 410, "※ 観戦する時は観戦を選んでください");
}

void TitleScene::PaintSlotSummaries(plat::DcHandle hdc) {
    for (int i = 0; i < 4; ++i) Text(hdc, 150, kSlotLabelY[i], "%s", kSlotLabels[i]);
    Text(hdc, 150, 390, "%s", kAutosaveNote);
    for (int32_t slot = 1; slot <= 4; ++slot) {
        const int32_t b = 20 + 95 * (slot - 1);
        Text(hdc, 150, b + 20, "%s", kSlotLabels[slot - 1]);
        char name[64];
        SlotFiles::SlotFileName(slot, 't', name);
        if (!ReadSlotTurnCount(name)) continue;
        SlotFiles::SlotFileName(slot, 'k', name);
        if (!previewCountries.Load(name)) continue;
        SlotFiles::SlotFileName(slot, 'b', name);
        if (!previewCities.Load(name)) continue;
        SlotFiles::SlotFileName(slot, 'c', name);
        if (!previewCharacters.Load(name)) continue;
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
        Text(hdc, 500, b, "ターン数：%4d", slotTurnCount);
    }
    Text(hdc, 150, 390, "%s", kAutosaveNote);
}
