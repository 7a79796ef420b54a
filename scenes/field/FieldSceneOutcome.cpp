// The steps of the field tick that change owners and membership: arrival at
// a city (rest or capture), sallies, the defeated, and elimination.
#include <cstdint>

#include "scenes/field/FieldScene.h"
#include "world/Character.h"
#include "world/City.h"
#include "world/Country.h"
#include "world/Saturating.h"

namespace {

// Personnel and city counts of a country that may not be in the list.
void AddPersonnel(CountryList& countries, int32_t id, int32_t delta) {
    // Null for an id not in the list; the change is then dropped.
    Country* country = countries.FindById(id);
    if (country != nullptr) country->SetPersonnel(SaturatingAdd(country->GetPersonnel(), delta));
}

void AddCityCount(CountryList& countries, int32_t id, int32_t delta) {
    Country* country = countries.FindById(id);
    if (country != nullptr) country->SetCityCount(SaturatingAdd(country->GetCityCount(), delta));
}

}  // namespace

// There is one slot per tick: a later mark replaces an earlier one, and Eliminate empties it.
void FieldScene::MarkElimination(int32_t countryId, CountryList& countries) {
    // Only a country of the list can be eliminated (never the pool).
    if (countries.FindById(countryId) != nullptr) pendingElimination = countryId;
}

void FieldScene::CheckArrival(Character& c, CharacterList& characters, CountryList& countries,
                              CityList& cities) {
    if (c.GetFieldState() != FieldState::Moving) return;
    // FieldMove leaves an arrived character in Moving on its destination, so this holds again on
    // later ticks until its state changes.
    if (!(c.GetPosition() == c.GetDestination())) return;
    if (c.GetActionCode() == ActionCode::Recuperating) return;
    const MapPoint dest = c.GetDestination();
    City* city = cities.FindAtPlace(dest.x, dest.y);
    if (city == nullptr) return;
    // Any city of another owner, neutral ones included, changes hands at once and without a draw.
    if (city->GetOwner() != c.GetCountry()) {
        Capture(c, *city, characters, countries, cities);
        return;
    }
    // Passes for 91 to 100, one tick in ten on average, so a character stays a while in its own
    // city before it goes back to thinking.
    if (Random(100, 1) > 90) {
        EndBuff(c);
        EndDebuff(c);
        c.SetThinking();
    }
}

void FieldScene::Capture(Character& c, City& city, CharacterList& characters,
                         CountryList& countries, CityList& cities) {
    const int32_t owner = city.GetOwner();
    const MapPoint at = city.GetMapPosition();
    // Counted once before the loop, because each defender moved away lowers the number at this
    // place.
    const int32_t defenders = characters.CountAtPlaceOfCountry(at.x, at.y, owner);
    for (int32_t i = 0; i < defenders; ++i) {
        // The city being lost still carries the old owner's name at this point, so it is left out
        // by its place.
        const int32_t others = cities.CountOfCountryExcept(owner, at.x, at.y);
        if (others > 0) {
            const int32_t k = Random(others, 0);
            const City* refuge = cities.NthOfCountryExcept(owner, at.x, at.y, k);
            // Index 0 on each round: the defender moved last is no longer here, so the next one
            // has become the first.
            Character* d = characters.NthAtPlaceOfCountry(at.x, at.y, owner, 0);
            if (refuge != nullptr && d != nullptr) {
                const MapPoint p = refuge->GetMapPosition();
                d->SetHome(p.x, p.y);
                d->SetPosition(p.x, p.y);
            }
        } else {
            // With no other city to flee to, the defenders stay and the owner is marked. Eliminate
            // decides later in the tick.
            MarkElimination(owner, countries);
        }
    }
    AddCityCount(countries, c.GetCountry(), 1);
    // The neutral owner is no country and has no city count to lower.
    if (owner != City::kNeutral) AddCityCount(countries, owner, -1);
    city.SetOwner(c.GetCountry());
}

void FieldScene::Sally(CharacterList& characters, CityList& cities) {
    const int32_t count = cities.GetCount();
    for (int32_t i = 0; i < count; ++i) {
        City* city = cities.At(i);
        // Only cities with an enemy within 150 can send someone out.
        if (city == nullptr || !characters.IsEnemyNearCity(*city, 150)) continue;
        const MapPoint at = city->GetMapPosition();
        const int32_t owner = city->GetOwner();
        const int32_t n = characters.CountAtPlaceOfCountry(at.x, at.y, owner);
        // The draw comes before the test of n, so a random number is used up even for a city
        // without defenders. It passes for 81 to 100, one time in five.
        if (Random(100, 1) > 80 && n > 0) {
            const int32_t k = Random(n, 0);
            Character* d = characters.NthAtPlaceOfCountry(at.x, at.y, owner, k);
            // If the one picked is recuperating, nobody else is tried for this city in this tick.
            if (d != nullptr && d->GetActionCode() != ActionCode::Recuperating) d->SetDefending();
        }
    }
}

void FieldScene::HandleDefeated(CharacterList& characters, CountryList& countries,
                                CityList& cities) {
    const int32_t n = characters.GetCount();
    for (int32_t i = 0; i < n; ++i) {
        Character* d = characters.At(i);
        if (d == nullptr || d->GetFieldState() != FieldState::Defeated) continue;
        // Read before LeaveCountry, since the counts and city searches below need the country the
        // character fought for.
        const int32_t country = d->GetCountry();
        // A defeated mercenary leaves with full HP and SP, and the continue spares it the
        // recuperation below.
        if (d->GetRank() == Rank::Mercenary) {
            EndBuff(*d);
            EndDebuff(*d);
            AddPersonnel(countries, country, -1);
            d->LeaveCountry();
            d->stats.SetHp(d->stats.GetMaxHp());
            d->stats.SetSp(d->stats.GetMaxSp());
            continue;
        }
        const MapPoint home = d->GetHome();
        const City* homeCity = cities.FindAtPlace(home.x, home.y);
        // First choice is the home city, as long as the country still owns it; the home then stays
        // the same.
        if (homeCity != nullptr && homeCity->GetOwner() == country) {
            d->SetPosition(home.x, home.y);
        } else if (const int32_t owned = cities.CountOfCountry(country); owned >= 1) {
            // Otherwise one of the country's remaining cities is drawn, and it becomes the new
            // home as well.
            const int32_t k = Random(owned, 0);
            const City* refuge = cities.NthOfCountry(country, k);
            if (refuge != nullptr) {
                const MapPoint p = refuge->GetMapPosition();
                d->SetHome(p.x, p.y);
                d->SetPosition(p.x, p.y);
            }
        } else if (d->GetRank() == Rank::King) {
            // A king is marked only when his country has no city left; with one, he withdraws like
            // the others.
            MarkElimination(country, countries);
        } else if (d->GetRank() == Rank::Retainer) {
            // A retainer without a city becomes a mercenary before leaving, so he can be hired
            // under the new rank.
            AddPersonnel(countries, country, -1);
            d->SetMercenary();
            d->LeaveCountry();
        } else {
            d->LeaveCountry();
        }
        EndBuff(*d);
        EndDebuff(*d);
        // Reached by all ranks but mercenaries, whether they found a refuge or left their country.
        // The draw gives 2 to 5 months.
        d->SetThinking();
        d->SetRecuperating();
        d->SetRecuperationMonths(Random(4, 2));
    }
}

void FieldScene::Eliminate(CharacterList& characters, CountryList& countries, CityList& cities) {
    if (pendingElimination == kNoElimination) return;
    // The mark is taken and cleared before the city test, so a country that is spared carries no
    // mark into the next tick.
    const int32_t x = pendingElimination;
    pendingElimination = kNoElimination;
    // A country that took a city again later in the tick lives on.
    if (cities.CountOfCountry(x) > 0) return;

    // Kings leave the list altogether. After a removal the next member moves up to index i, so i
    // advances only past those who stay.
    for (int32_t i = 0;;) {
        const Character* c = characters.NthOfCountry(x, i);
        if (c == nullptr) break;
        if (c->GetRank() == Rank::King) characters.RemoveNthOfCountry(x, i);
        else ++i;
    }
    // Counted after the kings are gone, so it covers just the members to be released.
    const int32_t members = characters.CountOfCountry(x);
    for (int32_t i = 0; i < members; ++i) {
        // LeaveCountry takes the member out of the country, so the next one is found at index 0
        // again.
        Character* c = characters.NthOfCountry(x, 0);
        if (c == nullptr) break;
        if (c->GetRank() == Rank::Retainer) c->SetMercenary();
        c->LeaveCountry();
    }
    // The country goes last, when no member is left that belongs to it.
    countries.RemoveById(x);
}
