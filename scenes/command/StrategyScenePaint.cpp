// The command-screen painter: the main view with the menu boards and pagers,
// the side panel with the mini-map, the help lines, the funds and the month.
#include "scenes/command/StrategyScene.h"
#include "world/Saturating.h"

#include <cstdarg>

#include "media/SpriteCanvas.h"
#include "world/Character.h"
#include "world/City.h"
#include "world/Country.h"

namespace {

// Paints the command screen from menuState and the indexes that the mouse input keeps. OnPaint
// builds two canvases, the 640 x 480 view and the 200 x 480 side panel at its right, and draws
// each to the back buffer before any text is written. PaintBoards chooses the menu boards and
// pagers, PaintScreenPictures the portraits and marks of the open screen, PaintOwnerMarks the
// mini-map. The texts follow in PaintStateTexts, which switches on the same menuState, so a new
// screen needs a case in each of these switches. Anything missing, such as a country, a city or a
// king, is simply not drawn.
constexpr uint32_t kKey = 0xFF00FF;
constexpr int32_t kNear = 500;

// Sheet row of a pager picture (1 x 4) for an ArrowState; -1 draws nothing.
int32_t ArrowRow(int32_t state) {
    // The pager sheets hold one picture per state, and the row picks it. A value outside the enum
    // gives -1, which the callers test before drawing.
    switch (state) {
        case ArrowState::Single: return 0;
        case ArrowState::First: return 1;
        case ArrowState::Last: return 2;
        case ArrowState::Both: return 3;
        default: return -1;
    }
}

// Sheet row of a pager picture for a ListArrowState.
int32_t ListArrowRow(int32_t state) {
    // Both this and ArrowRow take a plain int32_t, so the compiler does not notice a state handed
    // to the wrong one: listArrows belongs here, the other arrow members to ArrowRow.
    switch (state) {
        case ListArrowState::Single: return 0;
        case ListArrowState::First: return 1;
        case ListArrowState::Last: return 2;
        case ListArrowState::Both: return 3;
        default: return -1;
    }
}

// An entry applies when state equals menuState and hover equals hoverId. Unused lines are null and
// are skipped.
struct HelpLines {
    int32_t state, hover;
    const char* lines[3];
};

// The numbers are literals that must match the MenuState values used in the hover tables of the
// mouse input; if those are renumbered, the help goes missing or shows under the wrong row. No
// entry has hover 99, so kNoHover shows no help.
const HelpLines kHelp[] = {
    {1, 8, {"※  領土拡大を行います", "※  一定期間が経つと人口が増えます", nullptr}},
    {1, 9, {"※　農業政策を行います", "※  農業値が増えます", nullptr}},
    {1, 10, {"※　商業政策を行います", "※  商業値が増えます", nullptr}},
    {1, 11, {"※　工業政策を行います", "※  工業値が増えます", nullptr}},
    {1, 12, {"※　巡回を行います", "※  民心値が増えます", nullptr}},
    {1, 13, {"※　増築を行います", "※  一定値増加させると最大人材数が増えます", nullptr}},
    {3, 24,
     {"※  雇用を行います", "※  キャラクターを増やします",
      "※  最大人材数以上・都市内の全キャラクターが行動済みだと雇えません"}},
    {3, 27, {"※　解雇を行います", "※  キャラクターを減らします", nullptr}},
    {3, 28, {"※　訓練を行います", "※  キャラクターの経験値が増えます", nullptr}},
    {3, 30, {"※　異動を行います", "※  別の自国に異動します", nullptr}},
    {3, 31, {"※　出撃を行います", "※  他国(中立国)に攻めます", nullptr}},
    {3, 32, {"※　退却を行います", "※  異動・出撃中のキャラクターを退却させます", nullptr}},
    {4, 36, {"※  キャラクター情報を見ます", "※  国王が異動・出撃中だと見れません", nullptr}},
    {4, 37, {"※　国情報を見ます", nullptr, nullptr}},
    {6, 40, {"※  セーブデータを読み込みます", nullptr, nullptr}},
    {6, 41, {"※  セーブデータを保存します", nullptr, nullptr}},
    {6, 42, {"※　システム設定を行います", nullptr, nullptr}},
};

}  // namespace

void StrategyScene::PutText(plat::DcHandle hdc, int32_t x, int32_t y, const char* format, ...) {
    // wvsprintfA writes at most 1024 bytes, which this buffer holds with one to spare; longer text
    // is cut.
    char buffer[1025];
    va_list args;
    va_start(args, format);
    const int32_t n = plat::wvsprintfA(buffer, format, args);
    va_end(args);
    // n counts bytes, not characters, which is what TextOutA expects for double-byte text. Zero or
    // a negative result draws nothing.
    if (n > 0) plat::TextOutA(hdc, x, y, buffer, n);
}

void StrategyScene::OnPaint(plat::WindowHandle /*hwnd*/, plat::DcHandle hdc, plat::GdiHandle font,
                            CharacterList& characters, CountryList& countries, CityList& cities) {
    // The font and the transparent background mode stay set for all the texts below, so that the
    // letters do not bring a filled box over the pictures.
    plat::SelectObject(hdc, font);
    plat::SetBkMode(hdc, plat::BkMode::Transparent);

    // Declared first, released last: the panel canvas goes first.
    SpriteCanvas mainCanvas;
    mainCanvas.CopyFrom(images.Get("思考フェーズ外枠"));
    PaintBoards(mainCanvas);
    PaintScreenPictures(mainCanvas, characters, countries, cities);
    backBuffer.Draw(hdc, 0, 0, 640, 480, 0, 0, 640, 480, mainCanvas.Header(), mainCanvas.Pixels());

    SpriteCanvas panel;
    panel.CopyFrom(images.Get("情報メイン外枠"));
    // Later pictures cover earlier ones: the marks must come after the map, and the two boards and
    // the pager after the marks.
    panel.DrawCell(images.Get("情報マップ"), 4, 284, 0, 0, 1, 1, kKey);
    PaintOwnerMarks(panel, countries, cities);
    panel.DrawCell(images.Get("情報思考板"), 0, 84, 0, 0, 1, 1, kKey);
    // This pager stands on the panel in every state, as ownCityArrows does not depend on the open
    // menu.
    const int32_t ownRow = ArrowRow(ownCityArrows);
    if (ownRow >= 0) panel.DrawCell(images.Get("選択資金アイコン"), 0, 48, 0, ownRow, 1, 4, kKey);
    panel.DrawCell(images.Get("思考フェーズ板"), 0, 0, 0, 0, 1, 1, kKey);
    backBuffer.Draw(hdc, 0, 0, 200, 480, 640, 0, 200, 480, panel.Header(), panel.Pixels());

    // The texts go straight to the device context in client coordinates, so they must follow both
    // Draw calls or the pictures would cover them. An x of 650 is 10 pixels into the panel.
    PaintStateTexts(hdc, characters, countries, cities);

    Country* player = countries.FindByController(0);
    // The funds appear only in the player's own turn, and only if exactly one country has
    // controller 0.
    if (countries.CountByController(0) == 1 && player && GetActingCountryId() == player->GetId())
        PutText(hdc, 700, 405, "%7d Ｇ", player->GetFunds());
    PutText(hdc, 650, 210, "現在の月 = %d", GetMonth());

    // Puts the system font back so that the caller's font is no longer selected; a font must not
    // be deleted while a device context holds it.
    plat::SelectObject(hdc, plat::GetStockObject(plat::StockObject::SystemFont));
}

void StrategyScene::PaintBoards(SpriteCanvas& canvas) {
    auto whole = [&](const char* name, int x, int y) {
        canvas.DrawCell(images.Get(name), x, y, 0, 0, 1, 1, kKey);
    };
    // Menu row k of a board of `rows` rows, drawn alone where it stands on the whole
    // board: k * 36 pixels below the top of the view (sheet rows count from the bottom).
    auto lit = [&](const char* board, int rows, int k) {
        // Canvas y runs upward from the bottom. For a board of 7 rows, k = 0 gives y 444 and sheet
        // row 6, the top row, and k = 6 gives y 228 and sheet row 0, just where the whole board
        // starts. With 3 rows k = 2 gives 372, which again is the y of the whole board.
        canvas.DrawCell(images.Get(board), 0, 444 - 36 * k, 0, rows - 1 - k, 1, rows, kKey);
    };
    auto pager = [&](const char* name, int x, int y, int r) {
        if (r >= 0) canvas.DrawCell(images.Get(name), x, y, 0, r, 1, 4, kKey);
    };
    // A list or sheet screen and its pager.
    auto screen = [&](const char* name, const char* pagerName, int r) {
        whole(name, 140, 100);
        pager(pagerName, 440, 100, r);
    };
    const char* const personnelBoard = "思考人事メニュー板";
    const char* const infoBoard = "思考情報メニュー板";
    const char* const systemBoard = "思考システムメニュー板";
    const char* const appointBoard = "思考人事任命メニュー板";
    const int32_t s = menuState;
    if (IsPolicyList(s)) {
        // The row follows from the distance to the first policy state, so the states must keep the
        // order of the menu rows. A policy state above ExtensionList lights no row but still gets
        // the list.
        if (s <= MenuState::ExtensionList) lit("思考政策メニュー板", 7, s - MenuState::TerritoryExpansionList);
        whole("思考政策メニュー", 140, 100);
        pager("選択上下アイコン", 568, 100, ListArrowRow(listArrows));
        return;
    }
    switch (s) {
        // 264 leaves 216 pixels up to the top of the view, six rows of 36, which are the rows 0 to
        // 5 that OnLeftClick handles.
        case MenuState::Main: whole("思考メインメニュー板", 0, 264); break;
        case MenuState::Policy: whole("思考政策メニュー板", 0, 228); break;
        case MenuState::Personnel: whole(personnelBoard, 0, 228); break;
        case MenuState::Info: whole(infoBoard, 0, 372); break;
        case MenuState::System: whole(systemBoard, 0, 372); break;
        case MenuState::Hire:
            lit(personnelBoard, 7, 0);
            screen("思考人物メニュー", "選択雇用アイコン", ArrowRow(choiceArrows));
            break;
        case MenuState::Dismiss:
            lit(personnelBoard, 7, 1);
            screen("思考人物メニュー", "選択解雇アイコン", ArrowRow(choiceArrows));
            break;
        case MenuState::Train:
            lit(personnelBoard, 7, 2);
            screen("思考人物メニュー", "選択訓練アイコン", ArrowRow(choiceArrows));
            break;
        case MenuState::Transfer:
        case MenuState::Sortie:
            // Rows 4 and 5 are the places of Transfer and Sortie in kPersonnelHover as well; the
            // two must agree.
            lit(personnelBoard, 7, s == MenuState::Transfer ? 4 : 5);
            // Step 0 chooses the destination and step 1 the characters by check boxes. The
            // pictures and texts of these states switch on stepFlag in the same way.
            if (stepFlag == 0) {
                whole("決定アイコン", 508, 100);
            } else if (stepFlag == 1) {
                screen("思考出撃異動退却メニュー", "選択上下決定アイコン", ListArrowRow(listArrows));
            }
            break;
        case MenuState::Retreat:
            lit(personnelBoard, 7, 6);
            screen("思考出撃異動退却メニュー", "選択上下決定アイコン", ListArrowRow(listArrows));
            break;
        case MenuState::CharacterInfo:
            lit(infoBoard, 3, 0);
            screen("思考人物メニュー", "選択非表示アイコン", ArrowRow(infoArrows));
            break;
        case MenuState::CountryInfo:
            lit(infoBoard, 3, 1);
            screen("思考国メニュー", "選択非表示アイコン", ArrowRow(infoArrows));
            break;
        case MenuState::LoadList:
            lit(systemBoard, 3, 0);
            whole("思考読込メニュー", 140, 100);
            break;
        case MenuState::SaveList:
            lit(systemBoard, 3, 1);
            whole("思考保存メニュー", 140, 100);
            break;
        case MenuState::Settings:
            lit(systemBoard, 3, 2);
            break;
        // The diplomacy and appointment screens, which no menu row opens.
        case MenuState::Diplomacy: whole("思考外交メニュー板", 0, 228); break;
        case MenuState::AllianceRequestList:
        case MenuState::ReinforcementRequestList:
        case MenuState::BreakAdviceList:
            // Relies on the three states being consecutive, which gives rows 0, 1 and 2. The case
            // then falls through to draw the same icon as the states below.
            lit("思考外交メニュー板", 7, s - MenuState::AllianceRequestList);
            [[fallthrough]];
        // Plain numbers among named states: each must differ from the value of every named case in
        // this switch, or the file will not compile.
        case 20:
        case 21:
        case 22:
        case 23:
            whole("決定アイコン", 508, 100);
            break;
        case MenuState::Appoint: whole(appointBoard, 0, 408); break;
        case MenuState::AppointGovernor:
        case MenuState::AppointAdviser:
            lit(appointBoard, 2, s - MenuState::AppointGovernor);
            whole("決定アイコン", 508, 100);
            break;
        default: break;
    }
}

void StrategyScene::PaintScreenPictures(SpriteCanvas& canvas, CharacterList& characters,
                                        CountryList& countries, CityList& cities) {
    auto portrait = [&](const Character& c) {
        canvas.DrawCell(images.Get(c.GetPortraitName()), 144, 412, 0, 0, 1, 1, kKey);
    };
    if (IsPolicyList(menuState)) {
        PaintPolicyMarks(canvas, characters, countries, cities);
        return;
    }
    switch (menuState) {
        case MenuState::Transfer:
        case MenuState::Sortie:
            if (stepFlag == 0) PaintDestinationMarks(canvas, countries, cities);
            else if (stepFlag == 1) PaintCheckMarks(canvas, characters, countries, cities);
            break;
        case MenuState::Retreat:
            PaintRetreatMarks(canvas, characters, countries, cities);
            break;
        case MenuState::Hire:
        case MenuState::Dismiss:
        case MenuState::Train:
        case MenuState::CharacterInfo:
            // SheetSubject picks the character for all four screens; when it gives null the sheet
            // has no portrait.
            if (const Character* c = SheetSubject(characters, countries, cities)) portrait(*c);
            break;
        case MenuState::CountryInfo:
            // On this screen infoIndex is a position in the country list, not a country id, so the
            // id for the king's search is taken from the country found.
            if (Country* country = countries.At(infoIndex)) {
                if (Character* king = characters.FindByRankAndCountry(Rank::King, country->GetId()))
                    portrait(*king);
            }
            break;
        case MenuState::Settings:
            PaintSettingsMarks(canvas);
            break;
        case MenuState::AllianceRequestList:
        case MenuState::ReinforcementRequestList:
        case MenuState::BreakAdviceList:
        case 20:
        case 21:
        case 22:
        case 23:
        case MenuState::AppointGovernor:
        case MenuState::AppointAdviser:
            PaintDormantMarks(canvas, characters, countries, cities);
            break;
        default: break;
    }
}

void StrategyScene::PaintOwnerMarks(SpriteCanvas& panel, CountryList& countries,
                                    CityList& cities) {
    const Bitmap* marks = images.Get("情報国色");
    const Bitmap* halo = images.Get("情報国色透過");
    auto mark = [&](const City& city, int32_t cell) {
        const auto [mx, my] = city.GetMiniMapPosition();
        panel.DrawCell(marks, mx, my, cell, 0, 12, 1, kKey);
    };
    auto ownerMark = [&](const City& city) {
        const int32_t owner = city.GetOwner();
        // Owner 100 gets cell 0 and owners 1 to 6 the cell of their own number; a city with
        // another owner stays unmarked.
        if (owner == 100) mark(city, 0);
        else if (owner >= 1 && owner <= 6) mark(city, owner);
    };
    auto glow = [&](const City& city) {
        const auto [mx, my] = city.GetMiniMapPosition();
        // The halo starts 7 pixels before the mark on both axes, so a mark at 50, 60 has its halo
        // at 43, 53. SaturatingAdd stops at the limit of the type, where a plain subtraction could
        // overflow.
        panel.BlendCell(halo, SaturatingAdd(mx, -7), SaturatingAdd(my, -7), 0, 0, 1, 1, 20, kKey);
    };

    Country* acting = countries.FindById(actingCountryId);
    if (acting && acting->GetController() == 0) {
        Country* player = countries.FindByController(0);
        City* shown = ShownOwnCity(countries, cities);
        const bool move = menuState == MenuState::Transfer || menuState == MenuState::Sortie;
        // While a destination is chosen the owner marks are left out, and just the source city and
        // the target are marked. Cells 4 and 3 also serve owners 4 and 3, so drawing both kinds
        // together would be ambiguous.
        if (move) {
            // With no destination chosen, or no player country or city, the map stays without
            // marks.
            if (choiceIndex < 0 || !player || !shown) return;
            const bool transfer = menuState == MenuState::Transfer;
            mark(*shown, 4);
            if (transfer) glow(*shown);
            const auto [sx, sy] = shown->GetMapPosition();
            if (City* target = cities.NthNear(sx, sy, player->GetId(), transfer, choiceIndex, kNear))
                mark(*target, 3);
            return;
        }
        for (int32_t i = 0; i < cities.GetCount(); ++i) ownerMark(*cities.At(i));
        // Drawn after the loop so that the glow is blended over the finished marks, those of
        // neighbouring cities included.
        if (player && shown) glow(*shown);
        return;
    }
    // Reached in a computer country's turn and also when the acting country is not found. Here
    // each city of the acting country glows, not just one.
    for (int32_t i = 0; i < cities.GetCount(); ++i) {
        const City& city = *cities.At(i);
        ownerMark(city);
        if (city.GetOwner() == actingCountryId) glow(city);
    }
}

void StrategyScene::PaintStateTexts(plat::DcHandle hdc, CharacterList& characters,
                                    CountryList& countries, CityList& cities) {
    // Must stand before the switch, which has no cases for the policy list states.
    if (IsPolicyList(menuState)) {
        PaintPolicyTexts(hdc, characters, countries, cities);
        return;
    }
    switch (menuState) {
        case MenuState::Main:
            PaintMainTexts(hdc, characters, countries, cities);
            break;
        case MenuState::Policy:
            PaintHelpLines(hdc);
            // The policy menu is the one menu that shows these texts besides its help lines; the
            // next three show help alone.
            PaintPolicyTexts(hdc, characters, countries, cities);
            break;
        case MenuState::Personnel:
        case MenuState::Info:
        case MenuState::System:
            PaintHelpLines(hdc);
            break;
        case 16:  // no board, the texts of the policy lists
            PaintPolicyTexts(hdc, characters, countries, cities);
            break;
        case MenuState::Hire:
        case MenuState::Dismiss:
        case MenuState::Train:
            PaintCharacterSheet(hdc, characters, countries, cities);
            break;
        case MenuState::Transfer:
        case MenuState::Sortie:
            if (stepFlag == 0) PaintDestinationTexts(hdc, characters, countries, cities);
            else if (stepFlag == 1) PaintCheckTexts(hdc, characters, countries, cities);
            break;
        case MenuState::Retreat:
            PaintRetreatTexts(hdc, characters, countries, cities);
            break;
        case MenuState::CharacterInfo:
            PaintPointerCity(hdc, characters, cities);
            PaintCharacterSheet(hdc, characters, countries, cities);
            break;
        case MenuState::CountryInfo:
            PaintCountrySheet(hdc, characters, countries, cities);
            break;
        case MenuState::LoadList:
        case MenuState::SaveList:
            PaintSlotList(hdc);
            break;
        case MenuState::Settings:
            PaintSettingsTexts(hdc);
            break;
        case MenuState::AllianceRequestList:
        case MenuState::AppointGovernor:
        case MenuState::AppointAdviser:
            PaintDormantTexts(hdc, characters, countries, cities);
            break;
        default: break;
    }
}

void StrategyScene::PaintMainTexts(plat::DcHandle hdc, CharacterList& characters,
                                   CountryList& countries, CityList& cities) {
    int32_t riots = cities.CountRiots();
    // At most 15 lines, from y 10 to 10 + 20 * 14 = 290, which keeps them above the help lines
    // that start at y 390.
    if (riots > 15) riots = 15;
    for (int32_t i = 0; i < riots; ++i) {
        City* city = cities.NthRiot(i);
        if (city && city->IsRiot()) PutText(hdc, 150, 10 + 20 * i, "%sで暴動が起きました！！",
                                            city->GetName());
    }
    // The riot lines above appear in every country's turn; the city data below needs exactly one
    // player country and a shown city.
    if (countries.CountByController(0) != 1) return;
    Country* player = countries.FindByController(0);
    City* city = ShownOwnCity(countries, cities);
    if (!player || !city) return;
    const auto [cx, cy] = city->GetMapPosition();
    PutText(hdc, 650, 240, "都市名：%s", city->GetName());
    PutText(hdc, 650, 270, "総人口：　　%5d", city->GetPopulation());
    PutText(hdc, 650, 285, "農業値：　　 %4d", city->GetAgriculture());
    PutText(hdc, 650, 300, "商業値：　　 %4d", city->GetCommerce());
    PutText(hdc, 650, 315, "工業値：　　 %4d", city->GetIndustry());
    PutText(hdc, 650, 330, "民心値：　　  %3d", city->GetSentiment());
    // Counts only the player's characters at the city's map position; those of another country
    // standing there are left out.
    PutText(hdc, 650, 360, "滞在数：　　  %3d",
            characters.CountAtPlaceOfCountry(cx, cy, player->GetId()));
}

void StrategyScene::PaintHelpLines(plat::DcHandle hdc) {
    // The first entry that matches both values is painted and ends the search, so a second entry
    // with the same pair would never show.
    for (const HelpLines& h : kHelp) {
        if (h.state != menuState || h.hover != hoverId) continue;
        for (int32_t k = 0; k < 3; ++k) {
            // The text goes through "%s" and not in place of the format, so a percent sign in a
            // help line is printed as it stands. The three lines lie at y 390, 410 and 430.
            if (h.lines[k]) PutText(hdc, 150, 390 + 20 * k, "%s", h.lines[k]);
        }
        return;
    }
}
