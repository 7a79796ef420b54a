// Mouse input of the command scene: the menu state machine, the hover id of the
// help lines, the own-city pager and the end-of-phase confirmation.
#include "scenes/command/StrategyScene.h"

#include "platform/GameTimer.h"
#include "platform/MousePosition.h"
#include "platform/WindowLayout.h"
#include "world/City.h"
#include "world/Country.h"

namespace {

// Turns mouse messages into changes of menuState and of the indexes that go with each screen. A
// click first passes ClickBranch, then a switch on menuState; states the switch does not name go
// on to PlayerLeftClick or PlayerRightClick, and these run only in the player's own turn. An
// accepted click ends with a redraw of the whole client area, while a mouse move redraws just the
// part whose content changed. The information and system menus stop the game timer when entered
// from the main menu and restart it when left, both under the same test, MenusHoldTimer. The pager
// and list helpers keep an index and its arrow state in step, since the arrow state is what bounds
// the index.
constexpr int32_t kNoHover = 99;

// Hover ids of the menu rows 0 to 7; -1 leaves the hover id unchanged.
const int32_t kPolicyHover[8] = {MenuState::TerritoryExpansionList,
                                 MenuState::AgricultureList,
                                 MenuState::CommerceList,
                                 MenuState::IndustryList,
                                 MenuState::PatrolList,
                                 MenuState::ExtensionList,
                                 -1,
                                 kNoHover};
// Row 3 holds -1, so moving from row 2 onto it keeps the help of Train on screen, whereas row 7
// holds kNoHover and clears it.
const int32_t kPersonnelHover[8] = {
    MenuState::Hire,     MenuState::Dismiss, MenuState::Train,   -1,
    MenuState::Transfer, MenuState::Sortie,  MenuState::Retreat, kNoHover};
const int32_t kInfoHover[8] = {MenuState::CharacterInfo,
                               MenuState::CountryInfo,
                               kNoHover,
                               kNoHover,
                               kNoHover,
                               kNoHover,
                               kNoHover,
                               kNoHover};
const int32_t kSystemHover[8] = {MenuState::LoadList,
                                 MenuState::SaveList,
                                 MenuState::Settings,
                                 kNoHover,
                                 kNoHover,
                                 kNoHover,
                                 kNoHover,
                                 kNoHover};

}  // namespace

// The result is used as an index into the hover tables, which have 8 entries, so kMenuRows must
// not exceed 8. The callers test for -1 before they use it.
int32_t StrategyScene::MenuRowAt(int32_t x, int32_t y) {
    for (int32_t k = 0; k < command_layout::kMenuRows; ++k) {
        if (command_layout::MenuRow(k).Contains(x, y)) return k;
    }
    return -1;
}

// Controller 0 marks the player's country and controller 1 a computer country (see ClickBranch).
// The callers test the result for null.
Country* StrategyScene::PlayerCountry(CountryList& countries) {
    return countries.FindByController(0);
}

// Speed 0 is the normal one, 1 the slow one and 2 the fast one, as SettingsClick sets them; a
// longer period means a slower game.
uint32_t StrategyScene::TimerPeriod(int32_t speed) {
    switch (speed) {
    case 0: return 100;
    case 1: return 200;
    case 2: return 50;
    default: return 0;
    }
}

// A speed that TimerPeriod does not know gives period 0, and then no timer is set.
void StrategyScene::RestartTimer(plat::WindowHandle hwnd) {
    if (const uint32_t period = TimerPeriod(speed))
        plat::SetTimer(hwnd, plat::kGameTimerId, period);
}

bool StrategyScene::StepPager(int32_t x, int32_t y, int32_t& index, int32_t count,
                              int32_t& arrows) {
    // StepArrows takes arrows by value and changes only index, so the arrow state has to be worked
    // out again from the new index after a successful step.
    const bool stepped =
        StepArrows(x, y, command_layout::kPagerPrevious, command_layout::kPagerNext, index, arrows);
    if (stepped) arrows = ArrowState::For(index, count);
    return stepped;
}

// Steps index by the arrow under the pointer, unless the arrows rule that step out.
bool StrategyScene::StepArrows(int32_t x, int32_t y, const command_layout::HitRect& previous,
                               const command_layout::HitRect& next, int32_t& index,
                               int32_t arrows) {
    // The index itself is not checked against a range here. First or Single blocks the step below
    // 0 and Last or Single the step past the end, so a caller must refresh arrows after each step
    // and whenever the count changes.
    if (previous.Contains(x, y)) {
        if (arrows == ArrowState::First || arrows == ArrowState::Single) return false;
        index -= 1;
        return true;
    }
    if (next.Contains(x, y)) {
        if (arrows == ArrowState::Last || arrows == ArrowState::Single) return false;
        index += 1;
        return true;
    }
    return false;
}

// A list that fits on the page, an empty one included, gets Single, which makes StepList refuse
// both directions.
int32_t StrategyScene::ListStateFor(int32_t count) {
    return count <= command_layout::kListRows ? ListArrowState::Single : ListArrowState::First;
}

// Moves the window of visible rows by one entry. It reads and writes the member listArrows, so
// that must have been set for this list, as ListStateFor does for offset 0, before the first step.
bool StrategyScene::StepList(bool previous, int32_t& offset, int32_t count) {
    if (previous) {
        if (listArrows == ListArrowState::Single || listArrows == ListArrowState::First)
            return false;
        offset -= 1;
    } else {
        if (listArrows == ListArrowState::Single || listArrows == ListArrowState::Last)
            return false;
        offset += 1;
    }
    // With kListRows + 2 entries the offsets 0, 1 and 2 give First, Both and Last: at offset 2 the
    // last visible row is the last entry.
    if (count > command_layout::kListRows && offset == 0) listArrows = ListArrowState::First;
    else if (offset + command_layout::kListRows == count) listArrows = ListArrowState::Last;
    else listArrows = ListArrowState::Both;
    return true;
}

// True for a click on either arrow.
bool StrategyScene::ClickListArrows(int32_t x, int32_t y, const command_layout::HitRect& previous,
                                    const command_layout::HitRect& next, int32_t& offset,
                                    int32_t count) {
    // The click counts as used even when StepList refuses the step, so the caller does not go on
    // to treat it as a click on something else.
    if (previous.Contains(x, y)) {
        StepList(true, offset, count);
        return true;
    }
    if (next.Contains(x, y)) {
        StepList(false, offset, count);
        return true;
    }
    return false;
}

// The result is a row on the visible page, not an entry of the list; the scroll offset is not
// added here.
int32_t StrategyScene::ListRowAt(int32_t x, int32_t y, int32_t rows) {
    for (int32_t i = 0; i < rows; ++i) {
        if (command_layout::CheckBox(i).Contains(x, y)) return i;
    }
    return -1;
}

// From the first check box's top to the last box's bottom.
bool StrategyScene::InCheckColumn(int32_t x, int32_t y, int32_t rows) {
    // Without this test an empty list would ask for CheckBox(-1) below.
    if (rows <= 0) return false;
    const command_layout::HitRect first = command_layout::CheckBox(0);
    // The rectangle is filled in the order left, right, top, bottom. It also covers any gaps
    // between the boxes, for which ListRowAt gives -1.
    return command_layout::HitRect{first.left, first.right, first.top,
                                   command_layout::CheckBox(rows - 1).bottom}
        .Contains(x, y);
}

void StrategyScene::OnMouseMove(plat::WindowHandle hwnd, uint32_t lParam,
                                CharacterList& /*characters*/, CountryList& /*countries*/,
                                CityList& cities) {
    const int32_t s = menuState;
    // The other states show nothing that follows the pointer, so they leave before pointerX and
    // pointerY are updated.
    if (s != MenuState::Policy && s != MenuState::Personnel && s != MenuState::Info &&
        s != MenuState::System && s != MenuState::CharacterInfo)
        return;
    const auto [x, y] = plat::MousePositionOf(lParam);
    pointerX = x;
    pointerY = y;

    if (s == MenuState::CharacterInfo) {
        const bool hit = cities.IsMiniMapHit(x, y);
        // Redraws only when the pointer enters or leaves a city of the mini-map, not on each move,
        // and then only the side panel right of the view.
        if (pointerOverCity == 0 && hit) {
            pointerOverCity = 1;
            Redraw(hwnd, layout::kViewWidth, 0, layout::kClientWidth, layout::kViewHeight);
        } else if (pointerOverCity == 1 && !hit) {
            pointerOverCity = 0;
            Redraw(hwnd, layout::kViewWidth, 0, layout::kClientWidth, layout::kViewHeight);
        }
        return;
    }

    const int32_t* table = s == MenuState::Policy      ? kPolicyHover
                           : s == MenuState::Personnel ? kPersonnelHover
                           : s == MenuState::Info      ? kInfoHover
                                                       : kSystemHover;
    const int32_t row = MenuRowAt(x, y);
    // Off the menu the id becomes kNoHover, which clears the help; a -1 from the table returns
    // below and leaves the shown help as it is.
    const int32_t id = row < 0 ? kNoHover : table[row];
    if (id < 0) return;
    if (id != hoverId) {
        hoverId = id;
        constexpr command_layout::HitRect help = command_layout::kHelpArea;
        Redraw(hwnd, help.left, help.top, help.right, help.bottom);
    }
}

// True when clicks count now: the player's turn, or a computer country's turn.
bool StrategyScene::ClickBranch(CountryList& countries, bool& playerBranch) {
    Country* player = PlayerCountry(countries);
    // Written before either return, so the caller can rely on it whenever the result is true. It
    // compares ids, and with no player country it is false.
    playerBranch = player && player->GetId() == actingCountryId;
    if (playerBranch) return true;
    // Outside the player's turn a click counts only if the acting country exists and has
    // controller 1; with an unknown id or another controller it is dropped.
    Country* acting = countries.FindById(actingCountryId);
    return acting && acting->GetController() == 1;
}

// Whether entering the information or system menu stops timer 1 and leaving it
// restarts it: always outside the player's own turn (its turn stops the timer itself).
bool StrategyScene::MenusHoldTimer(bool playerBranch) const {
    // After EndPhase the acting id can still be the player's while playerTurn is already 0 and the
    // timer runs again, so the menus have to hold it in that case too.
    return !playerBranch || playerTurn == 0;
}

bool StrategyScene::IsPolicyList(int32_t state) {
    // A range test: it relies on the policy list states lying next to each other in MenuState,
    // with no other state between these two.
    return state >= MenuState::TerritoryExpansionList && state <= MenuState::ProductionList;
}

void StrategyScene::OnLeftClick(plat::WindowHandle hwnd, uint32_t lParam, CharacterList& characters,
                                CountryList& countries, CityList& cities) {
    const auto [x, y] = plat::MousePositionOf(lParam);
    bool playerBranch = false;
    if (!ClickBranch(countries, playerBranch)) return;
    clickX = x;
    clickY = y;

    // The menus and screens that work in every turn first; the rest only in the player's.
    const int32_t row = MenuRowAt(x, y);
    switch (menuState) {
    case MenuState::Main:
        // Rows 2 and 4 open in a computer country's turn as well; rows 0, 1 and 5 need the
        // player's turn. A click on row 3 does nothing.
        if (row == 2 || row == 4) {
            menuState = row == 2 ? MenuState::Info : MenuState::System;
            // Stopped so that the game does not advance while the menu is open. OnRightClick
            // restarts it on the way back to Main.
            if (MenusHoldTimer(playerBranch)) plat::KillTimer(hwnd, plat::kGameTimerId);
        } else if (playerBranch) {
            if (row == 0) menuState = MenuState::Policy;
            else if (row == 1) menuState = MenuState::Personnel;
            else if (row == 5) EndPhase(hwnd, characters, countries);
            else if (row < 0) StepOwnCityPager(x, y);
        }
        break;
    case MenuState::Info: InfoMenuClick(row, characters, countries, cities); break;
    case MenuState::System: SystemMenuClick(row); break;
    case MenuState::CharacterInfo: CharacterInfoClick(x, y, characters, cities); break;
    case MenuState::CountryInfo: StepPager(x, y, infoIndex, infoCount, infoArrows); break;
    case MenuState::LoadList: LoadListClick(x, y, characters, countries, cities); break;
    case MenuState::SaveList: SaveListClick(x, y, characters, countries, cities); break;
    case MenuState::Settings: SettingsClick(x, y); break;
    default:
        if (playerBranch) PlayerLeftClick(x, y, row, characters, countries, cities);
        break;
    }
    Redraw(hwnd, 0, 0, layout::kClientWidth, layout::kViewHeight);
}

void StrategyScene::PlayerLeftClick(int32_t x, int32_t y, int32_t row, CharacterList& characters,
                                    CountryList& countries, CityList& cities) {
    if (IsPolicyList(menuState)) {
        PolicyListClick(x, y, characters, countries, cities);
        return;
    }
    switch (menuState) {
    case MenuState::Policy: PolicyMenuClick(x, y, row, characters, countries, cities); break;
    case MenuState::Personnel: PersonnelMenuClick(x, y, row, characters, countries, cities); break;
    case MenuState::Hire: HireClick(x, y, characters, countries, cities); break;
    case MenuState::Dismiss: DismissClick(x, y, characters, countries, cities); break;
    case MenuState::Train: TrainClick(x, y, characters, countries, cities); break;
    case MenuState::Transfer:
    case MenuState::Sortie: MoveScreenClick(x, y, characters, countries, cities); break;
    case MenuState::Retreat: RetreatClick(x, y, characters, countries, cities); break;
    default: break;
    }
}

void StrategyScene::StepOwnCityPager(int32_t x, int32_t y) {
    // After a refused step or a miss the arrow state stays untouched; otherwise a Single state
    // would be overwritten below.
    if (!StepArrows(x, y, command_layout::kOwnCityPrevious, command_layout::kOwnCityNext,
                    ownCityIndex, ownCityArrows))
        return;
    // With three cities the indexes 0, 1 and 2 give First, Both and Last. Single cannot arise
    // here, because StepArrows refuses to step from it.
    if (ownCityIndex == 0) ownCityArrows = ArrowState::First;
    else if (ownCityIndex == ownCityCount - 1) ownCityArrows = ArrowState::Last;
    else ownCityArrows = ArrowState::Both;
}

void StrategyScene::EndPhase(plat::WindowHandle hwnd, CharacterList& characters,
                             CountryList& countries) {
    // Only once per turn: after the Yes the turn belongs to the next country.
    if (playerTurn != 1) return;
    Country* player = PlayerCountry(countries);
    if (!player) return;
    const int32_t id = player->GetId();
    const int32_t upkeep = characters.GetTotalSalary(id);
    // Funds equal to the salaries are enough: with 500 against 500 the phase can end and leaves 0.
    if (player->GetFunds() < upkeep) {
        plat::MessageBoxA(hwnd, "雇用費を払えません！！", "", plat::kMbOk);
        return;
    }
    const int32_t answer =
        plat::MessageBoxA(hwnd, "思考フェーズを終了しますか？", "", plat::kMbYesNo);
    if (answer != plat::kIdYes) {
        menuState = MenuState::Main;
        return;
    }
    // The box ran its own message loop: look the country up again.
    player = countries.FindById(id);
    // The phase may have ended while the box was open; without the second test of playerTurn the
    // salaries could be paid twice.
    if (!player || playerTurn != 1) return;
    // The salaries are added up again instead of using upkeep, which dates from before the box.
    player->SetFunds(player->GetFunds() - characters.GetTotalSalary(id));
    // From here on a further EndPhase returns at its first test, and MenusHoldTimer lets the menus
    // stop the timer started on the next line.
    playerTurn = 0;
    RestartTimer(hwnd);
    turnIndex += 1;
    player->SetTurnsTaken(player->GetTurnsTaken() + 1);
}

void StrategyScene::OnRightClick(plat::WindowHandle hwnd, uint32_t lParam,
                                 CharacterList& characters, CountryList& countries,
                                 CityList& cities) {
    const auto [x, y] = plat::MousePositionOf(lParam);
    bool playerBranch = false;
    if (!ClickBranch(countries, playerBranch)) return;
    rightClickX = x;
    rightClickY = y;

    // A right click goes back one level: a screen to its menu, a menu to Main. States not listed
    // here are left to the player's branch.
    switch (menuState) {
    case MenuState::Policy:
    case MenuState::Diplomacy:
    case MenuState::Personnel:
    case MenuState::PhaseDone: menuState = MenuState::Main; break;
    case MenuState::Info:
    case MenuState::System:
        menuState = MenuState::Main;
        // The period is read from speed at this moment, so a speed chosen on the settings screen
        // takes effect here. In the player's own turn the timer stays off until EndPhase starts
        // it.
        if (MenusHoldTimer(playerBranch)) RestartTimer(hwnd);
        break;
    case MenuState::CharacterInfo:
    case MenuState::CountryInfo: menuState = MenuState::Info; break;
    case MenuState::LoadList:
    case MenuState::SaveList:
    case MenuState::Settings: menuState = MenuState::System; break;
    default:
        if (playerBranch) PlayerRightClick(x, y, characters, countries, cities);
        break;
    }
    Redraw(hwnd, 0, 0, layout::kClientWidth, layout::kViewHeight);
}

void StrategyScene::PlayerRightClick(int32_t x, int32_t y, CharacterList& characters,
                                     CountryList& countries, CityList& cities) {
    if (IsPolicyList(menuState)) {
        PolicyListRightClick(x, y, characters, countries, cities);
        return;
    }
    switch (menuState) {
    case MenuState::AllianceRequestList:
    case MenuState::ReinforcementRequestList:
    case MenuState::BreakAdviceList:
    case MenuState::DiplomacyRow3:
    case MenuState::DiplomacyRow4:
    case MenuState::DiplomacyRow5:
    case MenuState::DiplomacyRow6: menuState = MenuState::Diplomacy; break;
    case MenuState::Hire:
    case MenuState::Dismiss:
    case MenuState::Train:
    case MenuState::Appoint: menuState = MenuState::Personnel; break;
    case MenuState::Transfer:
    case MenuState::Sortie: MoveScreenRightClick(x, y, characters, countries, cities); break;
    case MenuState::Retreat: RetreatRightClick(x, y, characters, countries, cities); break;
    case MenuState::AppointGovernor:
    case MenuState::AppointAdviser: menuState = MenuState::Appoint; break;
    default: break;
    }
}
