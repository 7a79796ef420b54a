// The command-screen painter: the main view with the menu boards and pagers,
// the side panel with the mini-map, the help lines, the funds and the month;
// the character, candidate and country sheets.
#include "scenes/command/CommandScreenPainter.h"

#include <utility>

#include "media/BackBufferImage.h"
#include "media/ColourKey.h"
#include "media/MediaManifest.h"
#include "media/SpriteCanvas.h"
#include "platform/WindowLayout.h"
#include "scenes/command/CommandLayout.h"
#include "scenes/command/CommandListPainter.h"
#include "scenes/command/StrategyScene.h"
#include "scenes/panel/SidePanelPainter.h"
#include "world/Character.h"
#include "world/City.h"
#include "world/Country.h"
#include "world/Skill.h"

namespace {

using command_layout::PictureAt;
using command_layout::PicturePos;
using media_manifest::Sheet;
using media_manifest::SheetOf;

constexpr Sheet kScreenFrame = SheetOf("思考フェーズ外枠");
constexpr Sheet kPanelBoard = SheetOf("情報思考板");
constexpr Sheet kPhaseBoard = SheetOf("思考フェーズ板");

// One help text, found by the pair of open menu and hovered row. Unused line slots hold nullptr,
// which PaintHelpLines skips.
struct HelpLines {
    int32_t state, hover;  // the menu, and the screen its hovered row opens
    const char* lines[3];
};

// Searched from the top, and the first entry that matches both keys wins, so a pair should appear
// once. A hover value with no entry, such as 99 for none, prints no help at all.
const HelpLines kHelp[] = {
    {MenuState::Policy,
     MenuState::TerritoryExpansionList,
     {"※  領土拡大を行います", "※  一定期間が経つと人口が増えます", nullptr}},
    {MenuState::Policy,
     MenuState::AgricultureList,
     {"※　農業政策を行います", "※  農業値が増えます", nullptr}},
    {MenuState::Policy,
     MenuState::CommerceList,
     {"※　商業政策を行います", "※  商業値が増えます", nullptr}},
    {MenuState::Policy,
     MenuState::IndustryList,
     {"※　工業政策を行います", "※  工業値が増えます", nullptr}},
    {MenuState::Policy,
     MenuState::PatrolList,
     {"※　巡回を行います", "※  民心値が増えます", nullptr}},
    {MenuState::Policy,
     MenuState::ExtensionList,
     {"※　増築を行います", "※  一定値増加させると最大人材数が増えます", nullptr}},
    {MenuState::Personnel,
     MenuState::Hire,
     {"※  雇用を行います", "※  キャラクターを増やします",
      "※  最大人材数以上・都市内の全キャラクターが行動済みだと雇えません"}},
    {MenuState::Personnel,
     MenuState::Dismiss,
     {"※　解雇を行います", "※  キャラクターを減らします", nullptr}},
    {MenuState::Personnel,
     MenuState::Train,
     {"※　訓練を行います", "※  キャラクターの経験値が増えます", nullptr}},
    {MenuState::Personnel,
     MenuState::Transfer,
     {"※　異動を行います", "※  別の自国に異動します", nullptr}},
    {MenuState::Personnel,
     MenuState::Sortie,
     {"※　出撃を行います", "※  他国(中立国)に攻めます", nullptr}},
    {MenuState::Personnel,
     MenuState::Retreat,
     {"※　退却を行います", "※  異動・出撃中のキャラクターを退却させます", nullptr}},
    {MenuState::Info,
     MenuState::CharacterInfo,
     {"※  キャラクター情報を見ます", "※  国王が異動・出撃中だと見れません", nullptr}},
    {MenuState::Info, MenuState::CountryInfo, {"※　国情報を見ます", nullptr, nullptr}},
    {MenuState::System, MenuState::LoadList, {"※  セーブデータを読み込みます", nullptr, nullptr}},
    {MenuState::System, MenuState::SaveList, {"※  セーブデータを保存します", nullptr, nullptr}},
    {MenuState::System, MenuState::Settings, {"※　システム設定を行います", nullptr, nullptr}},
};

constexpr auto PutText = StrategyScene::PutText;

// Falls back to an empty text when the country has no king or the king has no name, because
// callers hand the result straight to a %s, which must not receive a null pointer.
const char* KingName(CharacterList& characters, int32_t countryId) {
    const Character* king = characters.FindByRankAndCountry(Rank::King, countryId);
    return king && king->GetName() ? king->GetName() : "";
}

}  // namespace

// slotList is a callable that takes the device context; PaintStateTexts runs it on the load and
// save screens, so this class needs to know nothing about save slots.
CommandScreenPainter::CommandScreenPainter(const StrategyScene& scene, SlotListPainter slotList)
    : scene(scene), screen(scene.GetScreen()), lists(scene), slotList(std::move(slotList)) {}

// Paints a whole frame in three layers: the main view and the side panel are each composed on a
// canvas of their own and copied to hdc, then the texts are written straight onto hdc. The copies
// must come first, since a later one would cover the texts.
void CommandScreenPainter::Paint(plat::DcHandle hdc, plat::GdiHandle font,
                                 CharacterList& characters, CountryList& countries,
                                 CityList& cities) {
    plat::SelectObject(hdc, font);
    // Without transparent mode each text would fill a box of background colour over the boards.
    // The mode stays set on hdc after the call; only the font is changed back.
    plat::SetBkMode(hdc, plat::BkMode::Transparent);

    // Declared first, released last: the panel canvas goes first.
    SpriteCanvas mainCanvas;
    // The frame picture is the ground layer. Boards go on it next, and marks and portraits last,
    // so that they lie on top of the boards.
    mainCanvas.CopyFrom(scene.GetImages().Get(kScreenFrame.name));
    PaintBoards(mainCanvas);
    PaintScreenPictures(mainCanvas, characters, countries, cities);
    BackBufferImage::Draw(hdc, 0, 0, layout::kViewWidth, layout::kViewHeight, 0, 0,
                          layout::kViewWidth, layout::kViewHeight, mainCanvas.Header(),
                          mainCanvas.Pixels());

    SpriteCanvas panel;
    SidePanelPainter side(panel, scene.GetImages());
    // The order of the panel calls is the stacking order: frame, mini-map, owner marks, then the
    // boards and the pager. Moving one changes what covers what wherever they overlap.
    side.DrawFrame();
    side.DrawMiniMap();
    PaintOwnerMarks(side, countries, cities);
    panel.DrawCell(scene.GetImages().Get(kPanelBoard.name), 0, 84, 0, 0, 1, 1, kColourKey);
    // A negative sheet row stands for a pager that is not shown; the check below keeps it from
    // being used as a cell index.
    const int32_t ownRow = ArrowState::SheetRow(screen.ownCityArrows);
    constexpr Sheet ownPager = SheetOf("選択資金アイコン");
    // The pager stands on the panel canvas, kViewWidth right of the view's.
    constexpr PicturePos ownAt = PictureAt(command_layout::kOwnCityPrevious);
    if (ownRow >= 0)
        panel.DrawCell(scene.GetImages().Get(ownPager.name), ownAt.x - layout::kViewWidth, ownAt.y,
                       0, ownRow, ownPager.cols, ownPager.rows, kColourKey);
    panel.DrawCell(scene.GetImages().Get(kPhaseBoard.name), 0, 0, 0, 0, 1, 1, kColourKey);
    // The first rectangle is the source on the panel canvas, which starts at 0, 0; the second is
    // the place in the window, kViewWidth to the right, directly beside the main view.
    BackBufferImage::Draw(hdc, 0, 0, layout::kPanelWidth, layout::kViewHeight, layout::kViewWidth,
                          0, layout::kPanelWidth, layout::kViewHeight, panel.Header(),
                          panel.Pixels());

    PaintStateTexts(hdc, characters, countries, cities);

    Country* player = countries.FindByController(0);
    // Funds appear only when exactly one country has controller 0 and it is that country's turn,
    // so they vanish while another country acts. The month below is printed in either case.
    if (countries.CountByController(0) == 1 && player &&
        scene.GetActingCountryId() == player->GetId())
        PutText(hdc, 700, 405, "%7d Ｇ", player->GetFunds());
    PutText(hdc, 650, 210, "現在の月 = %d", scene.GetMonth());

    // Puts a stock font back in place of the caller's font, because GDI does not delete a font
    // while it is still selected into a device context.
    plat::SelectObject(hdc, plat::GetStockObject(plat::StockObject::SystemFont));
}

// Draws the board or frame that belongs to menuState. An open menu shows its whole board; a screen
// opened from a menu shows only the chosen row of that board, together with its own frame, pager
// or decide icon. PaintScreenPictures and PaintStateTexts switch on the same state, so a new
// screen needs a look at all three.
void CommandScreenPainter::PaintBoards(SpriteCanvas& canvas) {
    // A whole picture, boards of several rows too.
    auto whole = [&](const Sheet& picture, int x, int y) {
        canvas.DrawCell(scene.GetImages().Get(picture.name), x, y, 0, 0, 1, 1, kColourKey);
    };
    auto wholeAt = [&](const Sheet& picture, PicturePos at) { whole(picture, at.x, at.y); };
    // Menu row k of a board, drawn alone where it stands on the whole board
    // (sheet rows count from the bottom).
    auto lit = [&](const Sheet& board, int k) {
        // Row k is counted from the top, hence the reversal: on a board of 7 rows, k = 0 takes
        // sheet row 6 and k = 6 takes sheet row 0.
        const PicturePos at = PictureAt(command_layout::MenuRow(k));
        canvas.DrawCell(scene.GetImages().Get(board.name), at.x, at.y, 0, board.rows - 1 - k,
                        board.cols, board.rows, kColourKey);
    };
    // r comes from a SheetRow call; a negative value draws nothing, so callers pass it on without
    // checking.
    auto pager = [&](const Sheet& sheet, PicturePos at, int r) {
        if (r >= 0)
            canvas.DrawCell(scene.GetImages().Get(sheet.name), at.x, at.y, 0, r, sheet.cols,
                            sheet.rows, kColourKey);
    };
    // A list or sheet screen and its pager (the check lists' arrows stand where
    // the pager's do).
    auto framed = [&](const Sheet& frame, const Sheet& pagerSheet, int r) {
        wholeAt(frame, command_layout::kScreenFrame);
        pager(pagerSheet, PictureAt(command_layout::kPagerPrevious), r);
    };
    constexpr Sheet policyBoard = SheetOf("思考政策メニュー板");
    constexpr Sheet personnelBoard = SheetOf("思考人事メニュー板");
    constexpr Sheet infoBoard = SheetOf("思考情報メニュー板");
    constexpr Sheet systemBoard = SheetOf("思考システムメニュー板");
    constexpr Sheet diplomacyBoard = SheetOf("思考外交メニュー板");
    constexpr Sheet appointBoard = SheetOf("思考人事任命メニュー板");
    const int32_t s = screen.menuState;
    if (StrategyScene::IsPolicyList(s)) {
        // The menu row is the distance from the first list state, so TerritoryExpansionList lights
        // row 0; this relies on the states being numbered in board order. A list state above
        // ExtensionList gets the frame and pager but no lit row.
        if (s <= MenuState::ExtensionList) lit(policyBoard, s - MenuState::TerritoryExpansionList);
        wholeAt(SheetOf("思考政策メニュー"), command_layout::kScreenFrame);
        pager(SheetOf("選択上下アイコン"), PictureAt(command_layout::kPolicyListPrevious),
              ListArrowState::SheetRow(screen.listArrows));
        return;
    }
    switch (s) {
    case MenuState::Main: whole(SheetOf("思考メインメニュー板"), 0, 264); break;
    case MenuState::Policy: whole(policyBoard, 0, 228); break;
    case MenuState::Personnel: whole(personnelBoard, 0, 228); break;
    case MenuState::Info: whole(infoBoard, 0, 372); break;
    case MenuState::System: whole(systemBoard, 0, 372); break;
    case MenuState::Hire:
        lit(personnelBoard, 0);
        framed(SheetOf("思考人物メニュー"), SheetOf("選択雇用アイコン"),
               ArrowState::SheetRow(screen.choiceArrows));
        break;
    case MenuState::Dismiss:
        lit(personnelBoard, 1);
        framed(SheetOf("思考人物メニュー"), SheetOf("選択解雇アイコン"),
               ArrowState::SheetRow(screen.choiceArrows));
        break;
    case MenuState::Train:
        lit(personnelBoard, 2);
        framed(SheetOf("思考人物メニュー"), SheetOf("選択訓練アイコン"),
               ArrowState::SheetRow(screen.choiceArrows));
        break;
    case MenuState::Transfer:
    case MenuState::Sortie:
        // The row numbers are positions on the personnel board: hire, dismiss and train take 0 to
        // 2, these two take 4 and 5, and retreat takes 6. No case lights row 3.
        lit(personnelBoard, s == MenuState::Transfer ? 4 : 5);
        // Step 0 picks the destination and needs only the decide icon; step 1 shows the check list
        // with frame and pager. With another step value just the lit row remains. The pictures and
        // texts of these screens branch on the same flag.
        if (screen.stepFlag == 0) {
            wholeAt(SheetOf("決定アイコン"), command_layout::kDecideIcon);
        } else if (screen.stepFlag == 1) {
            framed(SheetOf("思考出撃異動退却メニュー"), SheetOf("選択上下決定アイコン"),
                   ListArrowState::SheetRow(screen.listArrows));
        }
        break;
    case MenuState::Retreat:
        lit(personnelBoard, 6);
        framed(SheetOf("思考出撃異動退却メニュー"), SheetOf("選択上下決定アイコン"),
               ListArrowState::SheetRow(screen.listArrows));
        break;
    case MenuState::CharacterInfo:
        lit(infoBoard, 0);
        framed(SheetOf("思考人物メニュー"), SheetOf("選択非表示アイコン"),
               ArrowState::SheetRow(screen.infoArrows));
        break;
    case MenuState::CountryInfo:
        lit(infoBoard, 1);
        framed(SheetOf("思考国メニュー"), SheetOf("選択非表示アイコン"),
               ArrowState::SheetRow(screen.infoArrows));
        break;
    case MenuState::LoadList:
        lit(systemBoard, 0);
        wholeAt(SheetOf("思考読込メニュー"), command_layout::kScreenFrame);
        break;
    case MenuState::SaveList:
        lit(systemBoard, 1);
        wholeAt(SheetOf("思考保存メニュー"), command_layout::kScreenFrame);
        break;
    // Only the menu row is drawn here; the radio marks come from PaintSettingsMarks and the labels
    // from PaintSettingsTexts.
    case MenuState::Settings: lit(systemBoard, 2); break;
    // The diplomacy and appointment screens, which no menu row opens.
    case MenuState::Diplomacy: whole(diplomacyBoard, 0, 228); break;
    case MenuState::AllianceRequestList:
    case MenuState::ReinforcementRequestList:
    case MenuState::BreakAdviceList:
        // The difference is again the board row, so these three states have to keep the order of
        // the board. The DiplomacyRow states below join for the decide icon but light no row.
        lit(diplomacyBoard, s - MenuState::AllianceRequestList);
        [[fallthrough]];
    case MenuState::DiplomacyRow3:
    case MenuState::DiplomacyRow4:
    case MenuState::DiplomacyRow5:
    case MenuState::DiplomacyRow6:
        wholeAt(SheetOf("決定アイコン"), command_layout::kDecideIcon);
        break;
    case MenuState::Appoint: whole(appointBoard, 0, 408); break;
    case MenuState::AppointGovernor:
    case MenuState::AppointAdviser:
        lit(appointBoard, s - MenuState::AppointGovernor);
        wholeAt(SheetOf("決定アイコン"), command_layout::kDecideIcon);
        break;
    default: break;
    }
}

// Adds what depends on the game data to the boards already on the canvas: list marks, portraits
// and the settings' radio marks. It has to run after PaintBoards, whose frames would otherwise
// cover them.
void CommandScreenPainter::PaintScreenPictures(SpriteCanvas& canvas, CharacterList& characters,
                                               CountryList& countries, CityList& cities) {
    auto portrait = [&](const Character& c) {
        constexpr PicturePos at = command_layout::kPortrait;
        canvas.DrawCell(scene.GetImages().Get(c.GetPortraitName()), at.x, at.y, 0, 0, 1, 1,
                        kColourKey);
    };
    if (StrategyScene::IsPolicyList(screen.menuState)) {
        lists.PaintPolicyMarks(canvas, characters, countries, cities);
        return;
    }
    switch (screen.menuState) {
    case MenuState::Transfer:
    case MenuState::Sortie:
        if (screen.stepFlag == 0) lists.PaintDestinationMarks(canvas, countries, cities);
        else if (screen.stepFlag == 1) lists.PaintCheckMarks(canvas, characters, countries, cities);
        break;
    case MenuState::Retreat: lists.PaintRetreatMarks(canvas, characters, countries, cities); break;
    case MenuState::Hire:
    case MenuState::Dismiss:
    case MenuState::Train:
    case MenuState::CharacterInfo:
        // SheetSubject also picks the character for PaintCharacterSheet, so the portrait and the
        // figures belong to the same person. Without a subject the portrait is left out.
        if (const Character* c = SheetSubject(characters, countries, cities)) portrait(*c);
        break;
    case MenuState::CountryInfo:
        // infoIndex counts countries on this screen, whereas on the character information screen
        // it counts the characters in one city. A country without a king keeps its sheet but gets
        // no portrait.
        if (Country* country = countries.At(screen.infoIndex)) {
            if (Character* king = characters.FindByRankAndCountry(Rank::King, country->GetId()))
                portrait(*king);
        }
        break;
    case MenuState::Settings: PaintSettingsMarks(canvas); break;
    case MenuState::AllianceRequestList:
    case MenuState::ReinforcementRequestList:
    case MenuState::BreakAdviceList:
    case MenuState::DiplomacyRow3:
    case MenuState::DiplomacyRow4:
    case MenuState::DiplomacyRow5:
    case MenuState::DiplomacyRow6:
    case MenuState::AppointGovernor:
    case MenuState::AppointAdviser:
        lists.PaintDormantMarks(canvas, characters, countries, cities);
        break;
    default: break;
    }
}

// Chooses the mini-map marks by whose turn it is. On the turn of the country with controller 0,
// transfer and sortie mark just the two cities involved, and the other screens mark the owners and
// glow the shown own city.
void CommandScreenPainter::PaintOwnerMarks(SidePanelPainter& side, CountryList& countries,
                                           CityList& cities) {
    Country* acting = countries.FindById(scene.GetActingCountryId());
    if (acting && acting->GetController() == 0) {
        Country* player = countries.FindByController(0);
        City* shown = screen.ShownOwnCity(countries, cities);
        const bool move =
            screen.menuState == MenuState::Transfer || screen.menuState == MenuState::Sortie;
        if (move) {
            // A negative choiceIndex means no destination is chosen; the map then stays without
            // marks, the shown city's included.
            if (screen.choiceIndex < 0 || !player || !shown) return;
            const bool transfer = screen.menuState == MenuState::Transfer;
            side.Mark(*shown, 4);
            if (transfer) side.Glow(*shown);
            const auto [sx, sy] = shown->GetMapPosition();
            // choiceIndex is a rank among the cities NthNear finds around the shown city within
            // kNeighbourRange. It names the intended city only with the same centre, transfer flag
            // and range that were used when the choice was made.
            if (City* target = cities.NthNear(sx, sy, player->GetId(), transfer, screen.choiceIndex,
                                              StrategyScene::kNeighbourRange))
                side.Mark(*target, 3);
            return;
        }
        side.MarkOwners(cities);
        if (player && shown) side.Glow(*shown);
        return;
    }
    // Reached when the acting country's controller is not 0, or when no country has the acting id;
    // the id goes along to MarkOwners.
    side.MarkOwners(cities, scene.GetActingCountryId());
}

// Writes the texts of the current screen directly to hdc in window coordinates, unlike the panel
// pictures, whose x is reckoned from the panel's left edge. Paint calls it after both canvases are
// copied.
void CommandScreenPainter::PaintStateTexts(plat::DcHandle hdc, CharacterList& characters,
                                           CountryList& countries, CityList& cities) {
    if (StrategyScene::IsPolicyList(screen.menuState)) {
        lists.PaintPolicyTexts(hdc, characters, countries, cities);
        return;
    }
    switch (screen.menuState) {
    case MenuState::Main: PaintMainTexts(hdc, characters, countries, cities); break;
    case MenuState::Policy:
        PaintHelpLines(hdc);
        lists.PaintPolicyTexts(hdc, characters, countries, cities);
        break;
    case MenuState::Personnel:
    case MenuState::Info:
    case MenuState::System: PaintHelpLines(hdc); break;
    case 16:  // no board, the texts of the policy lists
        lists.PaintPolicyTexts(hdc, characters, countries, cities);
        break;
    case MenuState::Hire:
    case MenuState::Dismiss:
    case MenuState::Train: PaintCharacterSheet(hdc, characters, countries, cities); break;
    case MenuState::Transfer:
    case MenuState::Sortie:
        if (screen.stepFlag == 0) lists.PaintDestinationTexts(hdc, characters, countries, cities);
        else if (screen.stepFlag == 1) lists.PaintCheckTexts(hdc, characters, countries, cities);
        break;
    case MenuState::Retreat: lists.PaintRetreatTexts(hdc, characters, countries, cities); break;
    case MenuState::CharacterInfo:
        // The city under the pointer is described in the same spot of the window where the main
        // screen describes the shown own city; the two never meet, as they belong to different
        // states.
        PaintPointerCity(hdc, characters, cities);
        PaintCharacterSheet(hdc, characters, countries, cities);
        break;
    case MenuState::CountryInfo: PaintCountrySheet(hdc, characters, countries, cities); break;
    case MenuState::LoadList:
    case MenuState::SaveList: slotList(hdc); break;
    case MenuState::Settings: PaintSettingsTexts(hdc); break;
    case MenuState::AllianceRequestList:
    case MenuState::AppointGovernor:
    case MenuState::AppointAdviser:
        lists.PaintDormantTexts(hdc, characters, countries, cities);
        break;
    default: break;
    }
}

void CommandScreenPainter::PaintMainTexts(plat::DcHandle hdc, CharacterList& characters,
                                          CountryList& countries, CityList& cities) {
    int32_t riots = cities.CountRiots();
    // The cap keeps the messages to 15 lines: they start at y = 10 and step by 20, so the last one
    // stands at y = 290.
    if (riots > 15) riots = 15;
    for (int32_t i = 0; i < riots; ++i) {
        City* city = cities.NthRiot(i);
        if (city && city->IsRiot())
            PutText(hdc, 150, 10 + 20 * i, "%sで暴動が起きました！！", city->GetName());
    }
    // The riot messages above appear in any case, but the city figures need exactly one country
    // with controller 0 and an own city to show.
    if (countries.CountByController(0) != 1) return;
    Country* player = countries.FindByController(0);
    City* city = screen.ShownOwnCity(countries, cities);
    if (!player || !city) return;
    const auto [cx, cy] = city->GetMapPosition();
    PutText(hdc, 650, 240, "都市名：%s", city->GetName());
    PutText(hdc, 650, 270, "総人口：　　%5d", city->GetPopulation());
    PutText(hdc, 650, 285, "農業値：　　 %4d", city->GetAgriculture());
    PutText(hdc, 650, 300, "商業値：　　 %4d", city->GetCommerce());
    PutText(hdc, 650, 315, "工業値：　　 %4d", city->GetIndustry());
    PutText(hdc, 650, 330, "民心値：　　  %3d", city->GetSentiment());
    // Counts the characters of the player's country at the city's map position; those of other
    // countries are not included.
    PutText(hdc, 650, 360, "滞在数：　　  %3d",
            characters.CountAtPlaceOfCountry(cx, cy, player->GetId()));
}

void CommandScreenPainter::PaintHelpLines(plat::DcHandle hdc) {
    for (const HelpLines& h : kHelp) {
        if (h.state != screen.menuState || h.hover != screen.hoverId) continue;
        for (int32_t k = 0; k < 3; ++k) {
            // The three slots stand at y = 390, 410 and 430. A null slot prints nothing, and its
            // place stays empty.
            if (h.lines[k]) PutText(hdc, 150, 390 + 20 * k, "%s", h.lines[k]);
        }
        return;
    }
}

// Finds the character whose sheet the current screen shows, or null when there is none. Each
// screen counts its index through a different selection of characters, so an index is valid only
// for the state it was chosen in.
Character* CommandScreenPainter::SheetSubject(CharacterList& characters, CountryList& countries,
                                              CityList& cities) {
    switch (screen.menuState) {
    case MenuState::Hire: {
        // The position counts through the characters of kNoCountry, the pool for hiring. A
        // negative position means no candidate and must not reach NthOfCountry.
        const int32_t pos = screen.HirePoolPosition();
        return pos >= 0 ? characters.NthOfCountry(Character::kNoCountry, pos) : nullptr;
    }
    case MenuState::Dismiss:
    case MenuState::Train: {
        int32_t p = 0;
        MapPoint at{};
        if (!screen.ShownPlace(countries, cities, p, at)) return nullptr;
        // The king is left out of the count, so he can't come up for dismissal: with the king
        // first and two others after him in the city, choiceIndex 0 names the first of the others.
        // Training counts with NthAvailableAtPlace instead, so the same index may name someone
        // else there.
        if (screen.menuState == MenuState::Dismiss)
            return characters.NthAtPlaceOfCountryNotRank(at.x, at.y, p, Rank::King,
                                                         screen.choiceIndex);
        return characters.NthAvailableAtPlace(at.x, at.y, p, screen.choiceIndex);
    }
    case MenuState::CharacterInfo: {
        // This screen goes by shownCityId and that city's owner rather than by the own-city pager,
        // which is how it can show characters of other countries.
        City* city = cities.FindById(screen.shownCityId);
        if (!city) return nullptr;
        const auto [cx, cy] = city->GetMapPosition();
        return characters.NthAtPlaceOfCountry(cx, cy, city->GetOwner(), screen.infoIndex);
    }
    default: return nullptr;
    }
}

void CommandScreenPainter::PaintCharacterSheet(plat::DcHandle hdc, CharacterList& characters,
                                               CountryList& countries, CityList& cities) {
    Character* subject = SheetSubject(characters, countries, cities);
    if (!subject) return;
    // Remembers whose sheet was drawn last. The return above comes first, so a frame without a
    // subject leaves the earlier value in place.
    shownSheet = subject;
    const StatBlock& s = subject->stats;
    const bool info = screen.menuState == MenuState::CharacterInfo;

    PutText(hdc, 220, 15, "名前：　%s", s.GetName());
    PutText(hdc, 220, 45, "ＬＶ： %2d  経験値： %3d", s.GetLevel(), s.GetExp());
    PutText(hdc, 150, 100, "ＨＰ：      %4d  /  %4d", s.GetHp(), s.GetMaxHp());
    PutText(hdc, 150, 120, "ＳＰ：      %4d  /  %4d", s.GetSp(), s.GetMaxSp());
    PutText(hdc, 150, 160, "攻撃力：   %3d  攻撃技術： %3d", s.GetAttack(), s.GetAttackTechnique());
    PutText(hdc, 150, 180, "防御力：   %3d  防御技術： %3d", s.GetDefence(),
            s.GetDefenceTechnique());
    PutText(hdc, 150, 200, "器用さ：   %3d  回避力：   %3d", s.GetDexterity(), s.GetEvasion());
    PutText(hdc, 150, 220, "治癒力：   %3d  攻撃速度： %3d", s.GetHealingPower(),
            s.GetAttackSpeed());
    PutText(hdc, 150, 260, "攻撃回数：%5d 命中回数：%5d", s.GetAttackCount(), s.GetHitCount());
    PutText(hdc, 150, 280, "防衛回数：%5d 回避回数：%5d", s.GetDefendCount(), s.GetEvasionCount());
    // The information screen has kill count and combat power beside the rates, which leaves its
    // bottom line free for the salary. Dismiss and train show combat power on that bottom line
    // instead, and hire shows the cost there.
    if (info) {
        PutText(hdc, 150, 300, "命中率：  %3d%%  回避率：  %3d%%    撃破数：  %4d", s.GetHitRate(),
                s.GetEvasionRate(), s.GetKillCount());
        PutText(hdc, 150, 320, "会心率：  %3d%%  防御率：  %3d%%    戦闘力：  %4d",
                s.GetCriticalRate(), s.GetGuardRate(), s.GetCombatPower());
    } else {
        PutText(hdc, 150, 300, "命中率：  %3d%%  回避率：  %3d%%", s.GetHitRate(),
                s.GetEvasionRate());
        PutText(hdc, 150, 320, "会心率：  %3d%%  防御率：  %3d%%", s.GetCriticalRate(),
                s.GetGuardRate());
    }
    switch (screen.menuState) {
    case MenuState::Hire:
        // The cost is asked for by the same pool position that SheetSubject used, so it fits the
        // sheet above. The position can't be negative here: there would have been no subject, and
        // the method would have returned.
        PutText(hdc, 220, 355, "雇用費用：　%d",
                characters.GetHiringCost(Character::kNoCountry, screen.HirePoolPosition()));
        break;
    case MenuState::Dismiss:
    case MenuState::Train: PutText(hdc, 220, 355, "戦闘力：　%d", s.GetCombatPower()); break;
    // Only the character information screen gets here. The salary grows with the level: 20 per
    // level at level 5 prints 100.
    default: PutText(hdc, 220, 355, "俸禄費：　%d", s.GetSalaryPerLevel() * s.GetLevel()); break;
    }
    const SkillList& skills = subject->skills;
    // Skills run down a column of their own, 20 pixels apart, so the fourth stands at y = 75. k
    // advances past a null skill too, which leaves a gap instead of moving the rest up.
    for (int32_t k = 0; k < skills.GetCount(); ++k) {
        if (const Skill* skill = skills.At(k))
            PutText(hdc, 450, 15 + 20 * k, "%s", skill->GetName());
    }
    if (info) PutText(hdc, 150, 390, "※　地図で別国をクリックすると他国が見れます");
}

void CommandScreenPainter::PaintPointerCity(plat::DcHandle hdc, CharacterList& characters,
                                            CityList& cities) {
    if (screen.pointerOverCity != 1) return;
    // The city is looked up afresh from the pointer position, so the flag alone is not enough; if
    // no city lies there, nothing is printed.
    City* city = cities.FindAtMiniMap(screen.pointerX, screen.pointerY);
    if (!city) return;
    const int32_t owner = city->GetOwner();
    PutText(hdc, 650, 240, "都市名：%s", city->GetName());
    // A neutral city has no king to look up and gets a fixed text, and its count further down is a
    // fixed 0. For an owned city the line carries the king's name, not the country's, and stays
    // blank when there is no king.
    if (owner == City::kNeutral) PutText(hdc, 650, 255, "所有国：中立都市");
    else PutText(hdc, 650, 255, "所有国：%s", KingName(characters, owner));
    PutText(hdc, 650, 270, "民心値：　　%3d", city->GetSentiment());
    if (owner == City::kNeutral) {
        PutText(hdc, 650, 285, "滞在数：　　  0");
    } else {
        const auto [cx, cy] = city->GetMapPosition();
        PutText(hdc, 650, 285, "滞在数：　　%3d", characters.CountAtPlaceOfCountry(cx, cy, owner));
    }
}

void CommandScreenPainter::PaintCountrySheet(plat::DcHandle hdc, CharacterList& characters,
                                             CountryList& countries, CityList& cities) {
    // infoIndex is a position in the country list, not an id; the id needed by the lookups below
    // is read from the country found.
    Country* c = countries.At(screen.infoIndex);
    if (!c) return;
    const int32_t id = c->GetId();
    PutText(hdc, 220, 15, "国名：　%s", c->GetName());
    PutText(hdc, 220, 45, "国王名： %s", KingName(characters, id));
    PutText(hdc, 150, 100, "軍資金：              %8d", c->GetFunds());
    PutText(hdc, 150, 120, "人材数：                    %2d", c->GetPersonnel());
    PutText(hdc, 150, 160, "所有町数：                  %2d", c->GetCityCount());
    PutText(hdc, 150, 180, "農業値：                 %5d", c->GetAgriculture());
    PutText(hdc, 150, 200, "商業値：                 %5d", c->GetCommerce());
    PutText(hdc, 150, 220, "工業値：                 %5d", c->GetIndustry());
    // The 50 is part of the text and is not read from the country, so a different limit would have
    // to be changed here as well.
    PutText(hdc, 150, 240, "増築値：               %2d / 50", c->GetExtensionPoints());
    PutText(hdc, 150, 260, "最大人材数：                %2d", c->GetMaxPersonnel());
    PutText(hdc, 150, 280, "俸禄費合計：             %5d", characters.GetTotalSalary(id));
    // The cast on the first term makes the whole sum 64 bits wide, so three large incomes can't
    // overflow while being added.
    const int64_t income = static_cast<int64_t>(cities.GetAgricultureIncome(id)) +
                           cities.GetCommerceIncome(id) + cities.GetIndustryIncome(id);
    // Prints the mean of the three incomes with the fraction dropped: 100, 200 and 250 add up to
    // 550 and give 183. The cast back is needed because %5d expects an int, not a 64-bit value.
    PutText(hdc, 150, 300, "平均都市収入：           %5d", static_cast<int32_t>(income / 3));
}

void CommandScreenPainter::PaintSettingsMarks(SpriteCanvas& canvas) const {
    constexpr Sheet marks = SheetOf("思考チェック板");
    const Bitmap* sheet = scene.GetImages().Get(marks.name);
    // Each mark holds its radio button.
    auto radio = [&](const command_layout::HitRect& button, bool on) {
        const PicturePos at = PictureAt(button);
        // The sheet's columns are the two looks of a button: column 1 when it is on, column 0 when
        // it is off.
        canvas.DrawCell(sheet, at.x, at.y, on ? 1 : 0, 0, marks.cols, marks.rows, kColourKey);
    };
    // Speed values don't follow the order on screen: 0 is normal, 1 slow and 2 fast. Another value
    // would leave all three buttons off.
    radio(command_layout::kSlowSpeed, scene.GetSpeed() == 1);
    radio(command_layout::kNormalSpeed, scene.GetSpeed() == 0);
    radio(command_layout::kFastSpeed, scene.GetSpeed() == 2);
    // The flag says that music is off, so 0 lights the ON button and 1 the OFF button.
    radio(command_layout::kMusicOn, scene.IsMusicOff() == 0);
    radio(command_layout::kMusicOff, scene.IsMusicOff() == 1);
}

void CommandScreenPainter::PaintSettingsTexts(plat::DcHandle hdc) const {
    PutText(hdc, 150, 10, "　◎　ゲーム速度　◎");
    // The labels are set apart by full-width spaces inside the text, while the buttons take their
    // places from command_layout. Moving a button there means respacing this line, and the same
    // holds for the music labels below.
    PutText(hdc, 150, 50, "　　　低速　　　　　普通　　　　　高速");
    PutText(hdc, 150, 90, "　◎　ＢＧＭ　◎");
    PutText(hdc, 150, 130, "　　\t　ＯＮ　　　　　　　　　　　　ＯＦＦ");
}
