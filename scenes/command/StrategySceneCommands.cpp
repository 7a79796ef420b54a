// The player's commands: the policy lists and the personnel screens (hire,
// dismiss, train, transfer, sortie, retreat).
#include "scenes/command/StrategyScene.h"

#include <vector>

#include "world/Character.h"
#include "world/City.h"
#include "world/Country.h"

namespace {

// Action codes that no policy list and no check list may change.
bool IsBusy(int32_t code) { return code == 14 || code == 17; }
// Codes 11 and 13 are barred from the policy lists but not from the transfer and sortie check
// lists, which test IsBusy alone.
bool IsPolicyLocked(int32_t code) { return code == 14 || code == 17 || code == 11 || code == 13; }

int32_t Code(const Character& c) { return static_cast<int32_t>(c.GetActionCode()); }

bool OnDecide(int32_t x, int32_t y) { return command_layout::kDecide.Contains(x, y); }

// The open list's menu state chooses the policy, so the caller passes menuState itself. A state
// that is no policy list changes nothing.
void GivePolicy(Character& c, int32_t state) {
    switch (state) {
    case MenuState::TerritoryExpansionList: c.SetTerritoryExpansion(); break;
    case MenuState::AgricultureList: c.SetAgriculturePolicy(); break;
    case MenuState::CommerceList: c.SetCommercePolicy(); break;
    case MenuState::IndustryList: c.SetIndustryPolicy(); break;
    case MenuState::PatrolList: c.SetPatrol(); break;
    case MenuState::ExtensionList: c.SetExtension(); break;
    case MenuState::ResearchList: c.SetResearch(); break;
    case MenuState::ProductionList: c.SetProduction(); break;
    default: break;
    }
}

}  // namespace

// ---- policy menu and lists ----

void StrategyScene::PolicyMenuClick(int32_t x, int32_t y, int32_t row, CharacterList& characters,
                                    CountryList& countries, CityList& cities) {
    City* city = ShownOwnCity(countries, cities);
    Country* player = PlayerCountry(countries);
    // Rows 0 to 3 are added to the first list state, so the four states from
    // TerritoryExpansionList on must keep consecutive values in the order of the menu rows. Row 2
    // opens the state two above the first.
    if (row >= 0 && row <= 3) {
        if (city) menuState = MenuState::TerritoryExpansionList + row;
    } else if (row == 4) {
        // A city already at sentiment 100 has no use for a patrol, so the row does nothing there.
        if (city && city->GetSentiment() < 100) menuState = MenuState::PatrolList;
    } else if (row == 5) {
        // The extension list opens while the country's personnel limit is below 25; at 25 the row
        // does nothing.
        if (city && player && player->GetMaxPersonnel() < 25) menuState = MenuState::ExtensionList;
    } else if (row < 0) {
        // A click off the rows may hit the pager and change the shown city, which is why the city
        // is looked up again below.
        StepOwnCityPager(x, y);
    }

    // The list is prepared for the (possibly new) shown city on every click.
    city = ShownOwnCity(countries, cities);
    // Cleared before the lookup, so a missing city or player leaves an empty list and not the
    // count of an earlier city.
    policyListOffset = 0;
    policyListCount = 0;
    if (city && player) {
        const auto [cx, cy] = city->GetMapPosition();
        policyListCount = characters.CountAtPlaceOfCountry(cx, cy, player->GetId());
    }
    listArrows = ListStateFor(policyListCount);
}

void StrategyScene::PolicyListClick(int32_t x, int32_t y, CharacterList& characters,
                                    CountryList& countries, CityList& cities) {
    // Arrows are tried first, so a click that scrolls the list cannot also give a policy to a
    // character.
    if (ClickListArrows(x, y, command_layout::kPolicyListPrevious, command_layout::kPolicyListNext,
                        policyListOffset, policyListCount))
        return;
    Character* c = PolicyRowCharacter(x, y, characters, countries, cities);
    if (!c || IsPolicyLocked(Code(*c))) return;
    c->SetThinking();
    GivePolicy(*c, menuState);
}

void StrategyScene::PolicyListRightClick(int32_t x, int32_t y, CharacterList& characters,
                                         CountryList& countries, CityList& cities) {
    // A right click on a row takes the policy back and leaves the list open. A right click outside
    // the check column returns to the policy menu, and one inside the column but off the boxes
    // does nothing.
    Character* c = PolicyRowCharacter(x, y, characters, countries, cities);
    if (c && !IsPolicyLocked(Code(*c))) {
        c->SetThinking();
        c->SetFree();
    }
    if (!InCheckColumn(
            x, y, ShownRows(policyListOffset, CityCharacterCount(characters, countries, cities))))
        menuState = MenuState::Policy;
}

// Turns a click into a character by adding the scroll offset to the visible row: with offset 8,
// row 2 is the character at position 10. Gives null when the click is on no row, so callers must
// test the result.
Character* StrategyScene::PolicyRowCharacter(int32_t x, int32_t y, CharacterList& characters,
                                             CountryList& countries, CityList& cities) {
    const int32_t count = CityCharacterCount(characters, countries, cities);
    const int32_t row = ListRowAt(x, y, ShownRows(policyListOffset, count));
    if (row < 0) return nullptr;
    return CityCharacter(policyListOffset + row, characters, countries, cities);
}

// ---- personnel menu ----

void StrategyScene::PersonnelMenuClick(int32_t x, int32_t y, int32_t row, CharacterList& characters,
                                       CountryList& countries, CityList& cities) {
    if (row < 0) {
        StepOwnCityPager(x, y);
        return;
    }
    City* city = ShownOwnCity(countries, cities);
    Country* player = PlayerCountry(countries);
    if (!city || !player) return;
    // The row numbers are positions in the menu; rows 3 and 7 have no personnel command and fall
    // through to the default.
    switch (row) {
    case 0: OpenHire(characters, *player, *city); break;
    case 1: OpenDismiss(characters, *player, *city); break;
    case 2: OpenTrain(characters, *player, *city); break;
    case 4: OpenMoveScreen(MenuState::Transfer, characters, *player, *city, cities); break;
    case 5: OpenMoveScreen(MenuState::Sortie, characters, *player, *city, cities); break;
    case 6: OpenRetreat(characters, *player, *city); break;
    default: break;
    }
}

// ---- hire ----

void StrategyScene::OpenHire(CharacterList& characters, Country& player, City& city) {
    const auto [cx, cy] = city.GetMapPosition();
    const int32_t p = player.GetId();
    // Hiring needs someone of the player's country with the Free action in the city, a city that
    // has not hired this turn, room under the personnel limit and at least one character without a
    // country. If one of these fails, the menu stays as it is.
    if (characters.CountAtPlaceOfCountryWithAction(cx, cy, p, ActionCode::Free) <= 0) return;
    if (city.IsHiredThisTurn() != 0) return;
    if (player.GetMaxPersonnel() <= player.GetPersonnel()) return;
    const int32_t pool = characters.CountOfCountry(Character::kNoCountry);
    if (pool <= 0) return;

    menuState = MenuState::Hire;
    choiceIndex = 0;
    choiceCount = pool;
    for (int32_t& h : hireCandidates) h = 0;
    if (pool > 4) {
        // Draws all four positions again until no two are equal. This ends only because the pool
        // holds more than four: with five, 120 of the 625 possible draws are distinct, so about
        // five rounds are expected. choiceCount keeps the full pool size, and stepFlag 1 records
        // that the four drawn positions are in use.
        for (;;) {
            for (int32_t& h : hireCandidates) h = Random(choiceCount, 0);
            bool distinct = true;
            for (int i = 0; i < 4; ++i)
                for (int j = i + 1; j < 4; ++j)
                    if (hireCandidates[i] == hireCandidates[j]) distinct = false;
            if (distinct) break;
        }
        stepFlag = 1;
    } else {
        stepFlag = 0;
    }
    choiceArrows = ArrowState::For(0, choiceCount);
}

// A pool of 30 offers 4 entries and a pool of 3 offers 3. The move screens use the same stepFlag
// as their step number, so it has this meaning on the hire screen alone.
int32_t StrategyScene::HireEntryCount() const { return stepFlag == 1 ? 4 : choiceCount; }

void StrategyScene::HireClick(int32_t x, int32_t y, CharacterList& characters,
                              CountryList& countries, CityList& cities) {
    if (StepPager(x, y, choiceIndex, HireEntryCount(), choiceArrows)) return;
    if (!OnDecide(x, y)) return;
    Country* player = PlayerCountry(countries);
    City* city = ShownOwnCity(countries, cities);
    // A negative position means there is no candidate, and the click is then ignored.
    const int32_t pos = HirePoolPosition();
    Character* candidate = pos >= 0 ? characters.NthOfCountry(Character::kNoCountry, pos) : nullptr;
    if (!player || !city || !candidate) return;
    // The cost must be read before JoinCountry, because pos counts within the characters without a
    // country and the candidate leaves that group on joining.
    const int32_t cost = characters.GetHiringCost(Character::kNoCountry, pos);
    if (player->GetFunds() < cost) return;  // the screen stays open; the city is not marked
    player->SetFunds(player->GetFunds() - cost);
    player->SetPersonnel(player->GetPersonnel() + 1);
    const auto [cx, cy] = city->GetMapPosition();
    candidate->JoinCountry(cx, cy, player->GetId());
    menuState = MenuState::Personnel;
    // The mark makes OpenHire refuse this city until it is cleared, which limits a city to one
    // hire a turn.
    city->MarkHired();
}

// ---- dismiss and train ----

// Opens a one-at-a-time choice of n entries; none leaves the menu as it is.
void StrategyScene::OpenChoice(int32_t state, int32_t n) {
    if (n <= 0) return;
    menuState = state;
    choiceIndex = 0;
    choiceCount = n;
    choiceArrows = ArrowState::For(0, n);
}

// Steps the choice pager or takes the decide button; true with both looked up.
bool StrategyScene::DecideChoice(int32_t x, int32_t y, CountryList& countries, CityList& cities,
                                 Country*& player, City*& city) {
    // False covers a click that paged, a click off the button and a missing player or city. One of
    // the two pointers may already be set by then, so callers use them only after true.
    if (StepPager(x, y, choiceIndex, choiceCount, choiceArrows)) return false;
    if (!OnDecide(x, y)) return false;
    player = PlayerCountry(countries);
    city = ShownOwnCity(countries, cities);
    return player && city;
}

void StrategyScene::OpenDismiss(CharacterList& characters, Country& player, City& city) {
    const auto [cx, cy] = city.GetMapPosition();
    // The King is left out of the count and so cannot be dismissed. DismissClick has to search
    // with the same filter, or choiceIndex would point at someone other than the entry shown.
    OpenChoice(MenuState::Dismiss,
               characters.CountAtPlaceOfCountryNotRank(cx, cy, player.GetId(), Rank::King));
}

void StrategyScene::DismissClick(int32_t x, int32_t y, CharacterList& characters,
                                 CountryList& countries, CityList& cities) {
    Country* player = nullptr;
    City* city = nullptr;
    if (!DecideChoice(x, y, countries, cities, player, city)) return;
    const auto [cx, cy] = city->GetMapPosition();
    Character* c =
        characters.NthAtPlaceOfCountryNotRank(cx, cy, player->GetId(), Rank::King, choiceIndex);
    // The chosen entry may no longer exist; the screen then stays open and the personnel count is
    // untouched.
    if (!c) return;
    c->LeaveCountry();
    player->SetPersonnel(player->GetPersonnel() - 1);
    menuState = MenuState::Personnel;
}

void StrategyScene::OpenTrain(CharacterList& characters, Country& player, City& city) {
    const auto [cx, cy] = city.GetMapPosition();
    // TrainClick looks up choiceIndex among the same available characters that are counted here,
    // so the two queries must stay in step.
    OpenChoice(MenuState::Train, characters.CountAvailableAtPlace(cx, cy, player.GetId()));
}

void StrategyScene::TrainClick(int32_t x, int32_t y, CharacterList& characters,
                               CountryList& countries, CityList& cities) {
    Country* player = nullptr;
    City* city = nullptr;
    if (!DecideChoice(x, y, countries, cities, player, city)) return;
    const auto [cx, cy] = city->GetMapPosition();
    Character* c = characters.NthAvailableAtPlace(cx, cy, player->GetId(), choiceIndex);
    if (!c) return;
    c->SetThinking();
    c->SetTraining();
    menuState = MenuState::Personnel;
}

// ---- transfer and sortie ----

// A check list of n rows, shown from its top.
void StrategyScene::OpenCheckList(int32_t n) {
    checkListOffset = 0;
    checkListCount = n;
    listArrows = ListStateFor(n);
}

void StrategyScene::OpenMoveScreen(int32_t state, CharacterList& characters, Country& player,
                                   City& city, CityList& cities) {
    const auto [cx, cy] = city.GetMapPosition();
    const int32_t p = player.GetId();
    const bool same = state == MenuState::Transfer;
    // A transfer looks for near cities of the player's own country, a sortie for the others. With
    // no such city, or nobody in this one, the screen does not open.
    if (cities.CountNear(cx, cy, p, same, kNeighbourRange) <= 0) return;
    const int32_t n = characters.CountAtPlaceOfCountry(cx, cy, p);
    if (n <= 0) return;
    menuState = state;
    stepFlag = 0;
    if (same) transferTargetChosen = 0;
    else sortieTargetChosen = 0;
    // No destination is chosen yet, and -1 matches no row.
    choiceIndex = -1;
    for (int32_t k = 0; k < n; ++k) {
        // Ticks live on the characters themselves, so old ones are removed here; otherwise the
        // decide button would send people ticked on an earlier screen.
        if (Character* c = characters.NthAtPlaceOfCountry(cx, cy, p, k)) c->Uncheck();
    }
    OpenCheckList(n);
}

void StrategyScene::MoveScreenClick(int32_t x, int32_t y, CharacterList& characters,
                                    CountryList& countries, CityList& cities) {
    Country* player = PlayerCountry(countries);
    City* city = ShownOwnCity(countries, cities);
    if (!player || !city) return;
    const auto [cx, cy] = city->GetMapPosition();
    const int32_t p = player->GetId();
    const bool transfer = menuState == MenuState::Transfer;
    // Bound by reference so that the first step below sets the flag of the screen that is open.
    uint8_t& chosen = transfer ? transferTargetChosen : sortieTargetChosen;

    // Step 0 picks the destination and step 1 the characters. Every click in step 0 returns from
    // this block, so the click that moves on to step 1 cannot also tick someone.
    if (stepFlag == 0) {
        const int32_t m = cities.CountNear(cx, cy, p, transfer, kNeighbourRange);
        const int32_t row = ListRowAt(x, y, m);
        if (row >= 0) {
            City* target = cities.NthNear(cx, cy, p, transfer, row, kNeighbourRange);
            if (!target) return;
            const int32_t owner = target->GetOwner();
            // A sortie may go to a neutral city or to a country whose relation is 0. A click on
            // another city is ignored and an earlier choice stands.
            if (!transfer && owner != City::kNeutral && player->GetRelation(owner) != 0) return;
            choiceIndex = row;
            chosen = 1;
        } else if (OnDecide(x, y) && chosen) {
            stepFlag = 1;
        }
        return;
    }

    const int32_t count = characters.CountAtPlaceOfCountry(cx, cy, p);
    const int32_t row = ListRowAt(x, y, ShownRows(checkListOffset, count));
    if (row >= 0) {
        Character* c = characters.NthAtPlaceOfCountry(cx, cy, p, checkListOffset + row);
        // A left click only ticks, so a second one changes nothing; the right click removes the
        // tick.
        if (c && !IsBusy(Code(*c))) c->Check();
        return;
    }
    if (ClickListArrows(x, y, command_layout::kCheckListPrevious, command_layout::kCheckListNext,
                        checkListOffset, checkListCount))
        return;
    if (!OnDecide(x, y)) return;
    // The destination was kept as a row number, not as a city, so this query must use the same
    // arguments as the one in step 0 to find the same city.
    City* target = cities.NthNear(cx, cy, p, transfer, choiceIndex, kNeighbourRange);
    if (target) {
        const auto [tx, ty] = target->GetMapPosition();
        // Runs over everyone in the city, not just the visible rows, so ticks made before
        // scrolling count as well.
        for (int32_t k = 0; k < count; ++k) {
            Character* c = characters.NthAtPlaceOfCountry(cx, cy, p, k);
            if (!c || !c->IsChecked()) continue;
            c->SetDestination(tx, ty);
            if (transfer) c->SetTransfer();
            else c->SetSortie();
            c->SetMoving();
            c->Uncheck();
        }
    }
    // Reached even with nobody ticked or no city found; the screen then closes without sending
    // anyone.
    menuState = MenuState::Personnel;
}

void StrategyScene::MoveScreenRightClick(int32_t x, int32_t y, CharacterList& characters,
                                         CountryList& countries, CityList& cities) {
    // The right click walks back one step at a time: from the destinations to the personnel menu,
    // from the characters to the destinations.
    if (stepFlag == 0) {
        menuState = MenuState::Personnel;
        return;
    }
    int32_t p = 0;
    MapPoint at{};
    if (!ShownPlace(countries, cities, p, at)) {
        stepFlag = 0;
        return;
    }
    const auto [cx, cy] = at;
    const int32_t count = characters.CountAtPlaceOfCountry(cx, cy, p);
    const int32_t rows = ShownRows(checkListOffset, count);
    const int32_t row = ListRowAt(x, y, rows);
    if (row >= 0) {
        Character* c = characters.NthAtPlaceOfCountry(cx, cy, p, checkListOffset + row);
        if (c && !IsBusy(Code(*c))) c->Uncheck();
        return;
    }
    // A click between the boxes is taken as a near miss and does not go back a step.
    if (InCheckColumn(x, y, rows)) return;
    // Going back removes the ticks but keeps the chosen destination, so the decide button can lead
    // straight on again.
    stepFlag = 0;
    for (int32_t k = 0; k < count; ++k) {
        Character* c = characters.NthAtPlaceOfCountry(cx, cy, p, k);
        if (c && c->IsChecked() && !IsBusy(Code(*c))) c->Uncheck();
    }
}

// ---- retreat ----

void StrategyScene::OpenRetreat(CharacterList& characters, Country& player, City& city) {
    const auto [cx, cy] = city.GetMapPosition();
    const int32_t p = player.GetId();
    if (characters.CountAwayFromHome(cx, cy, p) <= 0) return;
    // People away from home may all be engaged, so this second count decides whether there is
    // anyone to list. RetreatClick uses the same query for its rows.
    const int32_t n = characters.CountAwayFromHomeNotEngaged(cx, cy, p);
    if (n <= 0) return;
    menuState = MenuState::Retreat;
    for (int32_t k = 0; k < n; ++k) {
        if (Character* c = characters.NthAwayFromHomeNotEngaged(cx, cy, p, k)) c->Uncheck();
    }
    OpenCheckList(n);
}

void StrategyScene::RetreatClick(int32_t x, int32_t y, CharacterList& characters,
                                 CountryList& countries, CityList& cities) {
    int32_t p = 0;
    MapPoint at{};
    if (!ShownPlace(countries, cities, p, at)) return;
    const auto [cx, cy] = at;
    const int32_t count = characters.CountAwayFromHomeNotEngaged(cx, cy, p);
    const int32_t row = ListRowAt(x, y, ShownRows(checkListOffset, count));
    if (row >= 0) {
        if (Character* c = characters.NthAwayFromHomeNotEngaged(cx, cy, p, checkListOffset + row))
            c->Check();
        return;
    }
    if (ClickListArrows(x, y, command_layout::kCheckListPrevious, command_layout::kCheckListNext,
                        checkListOffset, checkListCount))
        return;
    if (!OnDecide(x, y)) return;
    // The ticked characters are gathered before one is changed, so that the positions k stay valid
    // if a moving character drops out of the query. Were the one at 0 to drop out during a single
    // loop, the one at 1 would slide to 0 and be skipped.
    std::vector<Character*> sent;
    for (int32_t k = 0; k < count; ++k) {
        Character* c = characters.NthAwayFromHomeNotEngaged(cx, cy, p, k);
        if (c && c->IsChecked()) sent.push_back(c);
    }
    for (Character* c : sent) {
        // A retreat has no destination step; each character goes to its own home, so one decision
        // can send people to different cities.
        const auto [hx, hy] = c->GetHome();
        c->SetDestination(hx, hy);
        c->SetMoving();
        c->Uncheck();
    }
    menuState = MenuState::Personnel;
}

void StrategyScene::RetreatRightClick(int32_t x, int32_t y, CharacterList& characters,
                                      CountryList& countries, CityList& cities) {
    int32_t p = 0;
    MapPoint at{};
    // Stays 0 when no own city is shown, so the last test below then measures the click against a
    // column without rows.
    int32_t rows = 0;
    if (ShownPlace(countries, cities, p, at)) {
        const auto [cx, cy] = at;
        rows = ShownRows(checkListOffset, characters.CountAwayFromHomeNotEngaged(cx, cy, p));
        const int32_t row = ListRowAt(x, y, rows);
        if (row >= 0) {
            Character* c = characters.NthAwayFromHomeNotEngaged(cx, cy, p, checkListOffset + row);
            if (c && c->IsChecked()) c->Uncheck();
            // A right click on a row ends here whether or not there was a tick to remove, so it
            // never closes the screen.
            return;
        }
    }
    if (!InCheckColumn(x, y, rows)) menuState = MenuState::Personnel;
}
