/*
 * Closes a finished field phase and prepares the next command phase. Run fixes the order of the
 * steps, and several depend on it: the calendar moves first, so income and city closing see the
 * new month; income is paid before orders change the values it is based on; orders are carried out
 * before the characters who gave them are freed. The autosave is last, so the slot holds the
 * completed month. Most sums go through saturating or capping helpers, so extreme values stop at a
 * limit instead of wrapping.
 */
#include "app/MonthEnd.h"

#include <algorithm>
#include <string>

#include "app/GameApp.h"
#include "platform/GameTimer.h"
#include "save/SaveFailure.h"
#include "save/SlotJournal.h"
#include "scenes/command/StrategyScene.h"
#include "world/City.h"
#include "world/Saturating.h"

namespace {

// kExtensionTarget and kLevelUpExp are thresholds that trigger a reward when reached; the other
// four are upper limits for stored values.
constexpr int32_t kPopulationCap = 999999;
constexpr int32_t kCityValueCap = 1000;
constexpr int32_t kSentimentCap = 100;
constexpr int32_t kExtensionTarget = 50;
constexpr int32_t kPersonnelCap = 25;
constexpr int32_t kLevelUpExp = 100;

// A fresh random integer from a to b inclusive.
int32_t Draw(int32_t a, int32_t b) { return GameApp::Random(b - a + 1, a); }

// value - drop, raised to 0 if below.
int32_t LowerToZero(int32_t value, int32_t drop) {
    // The difference is taken in 64 bits so that it cannot overflow before the comparison: 30 - 80
    // gives -50, returned as 0.
    return ClampToInt32(std::max<int64_t>(int64_t{value} - drop, 0));
}

// value + step, lowered to cap if above.
int32_t RaiseToCap(int32_t value, int32_t step, int32_t cap) {
    // 999 + 2 with a cap of 1000 gives 1000. A value already above the cap is brought down to it
    // as well.
    return ClampToInt32(std::min<int64_t>(int64_t{value} + step, cap));
}

}  // namespace

// Keeps references only, so the scenes and lists must outlive the object. The application builds a
// temporary one for each month.
MonthEnd::MonthEnd(StrategyScene& commandScene, FieldScene& fieldScene, CharacterList& characters,
                   CountryList& countries, CityList& cities)
    : commandScene(commandScene), fieldScene(fieldScene), characters(characters),
      countries(countries), cities(cities) {}

void MonthEnd::Run(plat::WindowHandle hwnd) {
    StartNextCommandPhase(hwnd);
    UpdateOwnCityPager();
    CountDownRecuperation();
    AdvanceCalendar();
    AddIncome();
    ApplyPendingDiplomacy();
    CloseCities();
    FreeCharactersAtPost();
    // The timer was stopped in the first step, so no tick interrupts the work above. It runs again
    // before the autosave, which is why a further month can end while a failure box is open.
    commandScene.RestartTimer(hwnd);
    Autosave();
}

void MonthEnd::StartNextCommandPhase(plat::WindowHandle hwnd) {
    plat::KillTimer(hwnd, plat::kGameTimerId);
    commandScene.SetMenuState(MenuState::Main);
    countries.ShuffleTurnOrder();
    commandScene.SetActingCountryIndex(0);
    commandScene.SetTurnIndex(0);
    // With no country (or a damaged turn order) the acting id stays as it is.
    if (const Country* first = countries.At(commandScene.GetTurnIndex())) {
        // The turn order is an index into the same list, not an id. If the country in slot 0 holds
        // 3, the country in slot 3 moves first, and its id is what gets stored.
        if (const Country* mover = countries.At(first->GetTurnOrder())) {
            commandScene.SetActingCountryId(mover->GetId());
        }
    }
    commandScene.SetTurnTick(10);
    commandScene.SetOwnCityIndex(0);
}

void MonthEnd::UpdateOwnCityPager() {
    // The count is renewed only when exactly one country has controller 0; otherwise the old count
    // stays. The pager rule is applied in both cases.
    if (countries.CountByController(0) == 1) {
        const Country* player = countries.FindByController(0);
        commandScene.SetOwnCityCount(cities.CountOfCountry(player->GetId()));
    }
    commandScene.ApplyOwnCityPagerRule();
}

void MonthEnd::CountDownRecuperation() {
    for (int i = 0; i < characters.GetCount(); ++i) {
        Character* c = characters.At(i);
        if (c->GetActionCode() != ActionCode::Recuperating) continue;
        const int32_t left = SaturatingAdd(c->GetRecuperation(), -1);
        // A count of 2 becomes 1 and the character stays; a count of 1 becomes 0 and the character
        // is freed in this same month end.
        c->SetRecuperationMonths(left);
        // A loaded count already at 0 or below ends too, instead of never.
        if (left <= 0) c->SetFree();
    }
}

void MonthEnd::AdvanceCalendar() {
    commandScene.SetMonth(SaturatingAdd(commandScene.GetMonth(), 1));
    fieldScene.SetMonth(SaturatingAdd(fieldScene.GetMonth(), 1));
    // Both scenes keep a month, but only the command scene's is tested. When it passes 12, both go
    // to 1, which also brings the two back into step.
    if (commandScene.GetMonth() > 12) {
        commandScene.SetMonth(1);
        fieldScene.SetMonth(1);
    }
    // Unlike the month, this does not restart with the year.
    commandScene.SetTurnCount(SaturatingAdd(commandScene.GetTurnCount(), 1));
}

void MonthEnd::AddIncome() {
    const int32_t month = commandScene.GetMonth();
    for (int i = 0; i < countries.GetCount(); ++i) {
        Country* country = countries.At(i);
        const int32_t id = country->GetId();
        int64_t income = 0;
        // City income is paid in months 3, 7 and 11, the country's own values in 1, 5 and 9; even
        // months pay nothing. Orders are applied later in Run, so a policy finished in month 3
        // does not raise that month's payment.
        if (month == 3) income = cities.GetAgricultureIncome(id);
        if (month == 7) income = cities.GetCommerceIncome(id);
        if (month == 11) income = cities.GetIndustryIncome(id);
        if (month == 3 || month == 7 || month == 11) {
            country->SetFunds(SaturatingAdd(country->GetFunds(), income));
        }
    }
    for (int i = 0; i < countries.GetCount(); ++i) {
        Country* country = countries.At(i);
        if (month == 1)
            country->SetFunds(SaturatingAdd(country->GetFunds(), country->GetAgriculture()));
        if (month == 5)
            country->SetFunds(SaturatingAdd(country->GetFunds(), country->GetCommerce()));
        if (month == 9)
            country->SetFunds(SaturatingAdd(country->GetFunds(), country->GetIndustry()));
    }
}

void MonthEnd::ApplyPendingDiplomacy() {
    for (int32_t r = 0; r < 7; ++r) {
        for (int32_t c = 0; c < 7; ++c) {
            // One mark is enough, at (r, c) or (c, r), since the alliance is set on both
            // countries.
            if (commandScene.IsAlliancePending(r, c) == 0) continue;
            Country* a = countries.FindById(r);
            Country* b = countries.FindById(c);
            if (a != nullptr && b != nullptr) {
                a->SetAllied(c);
                b->SetAllied(r);
            }
            // Cleared even when one of the two countries is gone, so the mark does not wait for a
            // later month.
            commandScene.ClearAlliancePending(r, c);
        }
    }
    // Breaks come after alliances: a pair marked for both ends the month with the break applied
    // last.
    for (int32_t r = 0; r < 7; ++r) {
        for (int32_t c = 0; c < 7; ++c) {
            if (commandScene.IsBreakPending(r, c) == 0) continue;
            Country* a = countries.FindById(r);
            Country* b = countries.FindById(c);
            if (a != nullptr && b != nullptr) {
                a->ClearAllied(c);
                b->ClearAllied(r);
            }
            commandScene.ClearBreakPending(r, c);
        }
    }
}

void MonthEnd::CloseCities() {
    for (int i = 0; i < cities.GetCount(); ++i) CloseCity(*cities.At(i));
}

void MonthEnd::CloseCity(City& city) {
    const int32_t month = commandScene.GetMonth();
    const MapPoint place = city.GetMapPosition();
    const int32_t ownerId = city.GetOwner();
    // A city whose owner has left the country list keeps only its own part.
    Country* owner = ownerId == City::kNeutral ? nullptr : countries.FindById(ownerId);

    // Only characters of the owner's country standing here count. The number is taken once, so
    // ApplyOrder must not move a character or change its country, or the k-th lookup would shift.
    const int n = characters.CountAtPlaceOfCountry(place.x, place.y, ownerId);
    for (int k = 0; k < n; ++k) {
        Character* c = characters.NthAtPlaceOfCountry(place.x, place.y, ownerId, k);
        ApplyOrder(*c, city, owner);
    }

    if (month == 1) {
        // Orders ran first, so an expansion finished in month 1 is paid out at once. Growth above
        // the cap is lost: 999990 + 45 becomes 999999 and the pending amount still goes to 0.
        const int64_t grown = int64_t{city.GetPopulation()} + city.GetPendingGrowth();
        city.SetPopulation(ClampToInt32(std::min<int64_t>(grown, kPopulationCap)));
        city.SetPendingGrowth(0);
    }

    city.ClearHired();
    // Cleared before the new roll, so a riot mark lasts until the next month's closing.
    city.ClearRiot();

    if (month == 2 || month == 6 || month == 10) {
        // The rules keep the sentiment at 1 or more; a lower one riots as 1 does.
        const int32_t r = GameApp::Random(std::max(city.GetSentiment(), 1), 1);
        if (r == 1 && ownerId != City::kNeutral) {
            if (owner != nullptr) {
                // A riot costs the country, not the city: each of the three values loses its own
                // draw of 50 to 100.
                owner->SetAgriculture(LowerToZero(owner->GetAgriculture(), Draw(50, 100)));
                owner->SetCommerce(LowerToZero(owner->GetCommerce(), Draw(50, 100)));
                owner->SetIndustry(LowerToZero(owner->GetIndustry(), Draw(50, 100)));
            }
            city.SetRiot();
        }
    }
}

void MonthEnd::ApplyOrder(Character& character, City& city, Country* owner) {
    switch (character.GetActionCode()) {
    case ActionCode::TerritoryExpansion:
        // Only stored here; CloseCity adds it to the population in month 1.
        city.SetPendingGrowth(SaturatingAdd(city.GetPendingGrowth(), Draw(20, 49)));
        break;
    case ActionCode::AgriculturePolicy:
    case ActionCode::CommercePolicy:
    case ActionCode::IndustryPolicy: {
        const ActionCode order = character.GetActionCode();
        if (owner != nullptr) {
            // Without an owner this draw and the country's gain are skipped, while the city still
            // gets its step of 1 or 2 and its loss of sentiment.
            const int32_t gain = Draw(20, 34);
            if (order == ActionCode::AgriculturePolicy) {
                owner->SetAgriculture(SaturatingAdd(owner->GetAgriculture(), gain));
            } else if (order == ActionCode::CommercePolicy) {
                owner->SetCommerce(SaturatingAdd(owner->GetCommerce(), gain));
            } else {
                owner->SetIndustry(SaturatingAdd(owner->GetIndustry(), gain));
            }
        }
        const int32_t step = Draw(1, 2);
        if (order == ActionCode::AgriculturePolicy) {
            city.SetAgriculture(RaiseToCap(city.GetAgriculture(), step, kCityValueCap));
        } else if (order == ActionCode::CommercePolicy) {
            city.SetCommerce(RaiseToCap(city.GetCommerce(), step, kCityValueCap));
        } else {
            city.SetIndustry(RaiseToCap(city.GetIndustry(), step, kCityValueCap));
        }
        const int32_t sentiment = SaturatingAdd(city.GetSentiment(), -int64_t{Draw(0, 2)});
        // The floor is 1, so the riot roll has a valid range: 2 - 2 gives 0, stored as 1.
        city.SetSentiment(sentiment <= 0 ? 1 : sentiment);
        break;
    }
    case ActionCode::Patrol:
        city.SetSentiment(RaiseToCap(city.GetSentiment(), Draw(1, 2), kSentimentCap));
        break;
    case ActionCode::Extension:
        if (owner != nullptr) {
            owner->SetExtensionPoints(SaturatingAdd(owner->GetExtensionPoints(), Draw(1, 2)));
            if (owner->GetExtensionPoints() >= kExtensionTarget) {
                if (owner->GetMaxPersonnel() < kPersonnelCap) {
                    owner->SetMaxPersonnel(owner->GetMaxPersonnel() + 1);
                }
                // Points above the target are not carried over: 49 + 2 = 51 adds one place and
                // restarts at 0. At 25 places the points restart without a gain.
                owner->SetExtensionPoints(0);
            }
        }
        break;
    case ActionCode::Training:
        character.stats.SetExp(SaturatingAdd(character.stats.GetExp(), Draw(5, 9)));
        // The level rises in the same month the threshold is reached: 94 + 6 = 100 is enough.
        if (character.stats.GetExp() >= kLevelUpExp) character.LevelUp();
        break;
    default: break;
    }
}

void MonthEnd::FreeCharactersAtPost() {
    for (int i = 0; i < characters.GetCount(); ++i) {
        Character* c = characters.At(i);
        // Characters away from home keep their action code. Recuperating ones are left out because
        // CountDownRecuperation decides when they are free.
        if (c->GetPosition() == c->GetHome() && c->GetActionCode() != ActionCode::Recuperating) {
            c->SetFree();
        }
    }
}

void MonthEnd::Autosave() {
    // One box for a failing autosave at a time: a month that ends inside the box of an
    // earlier failure adds none. A marker that cannot be removed fails every save the
    // same way until it is removed by hand: its box is shown once (until a save goes
    // through), later months write their stderr line only.
    static bool boxOpen = false;
    // Static, because each MonthEnd object lives for one Run while this must be remembered across
    // months.
    static std::string shownStuck;  // the stuck marker's box already shown
    SaveFailure failure;
    if (commandScene.SaveSlotQuietly(characters, countries, cities, 1, failure)) {
        // Forgetting the text lets the same stuck marker show its box again if it returns after a
        // good save.
        shownStuck.clear();
        return;
    }
    const bool stuck = SlotJournal::IsStuck(1);
    const std::string text = failure.Text();
    // The text is compared too, so a stuck failure with a different message still gets a box.
    if (boxOpen || (stuck && text == shownStuck)) return;
    if (stuck) shownStuck = text;
    boxOpen = true;
    plat::MessageBoxA(nullptr, text.c_str(), "", plat::kMbOk);
    boxOpen = false;
}
