/*
 * Answers which own city, character, hire candidate or list rows the command screens show at the
 * moment. City lookups start from the country with controller 0 and ownCityIndex, and the
 * character lookups go through ShownPlace, so a missing country or city ends as null, zero or
 * false.
 */
#include "scenes/command/CommandScreen.h"

#include "scenes/command/CommandLayout.h"
#include "world/Character.h"
#include "world/CharacterList.h"
#include "world/City.h"
#include "world/CityList.h"
#include "world/Country.h"
#include "world/CountryList.h"

City* CommandScreen::ShownOwnCity(CountryList& countries, CityList& cities) const {
    Country* player = countries.FindByController(0);
    if (!player) return nullptr;
    return cities.NthOfCountry(player->GetId(), ownCityIndex);
}

bool CommandScreen::ShownPlace(CountryList& countries, CityList& cities, int32_t& player,
                               MapPoint& at) const {
    Country* p = countries.FindByController(0);
    City* city = ShownOwnCity(countries, cities);
    if (!p || !city) return false;
    player = p->GetId();
    at = city->GetMapPosition();
    return true;
}

int32_t CommandScreen::CityCharacterCount(CharacterList& characters, CountryList& countries,
                                          CityList& cities) const {
    int32_t p = 0;
    MapPoint at{};
    if (!ShownPlace(countries, cities, p, at)) return 0;
    return characters.CountAtPlaceOfCountry(at.x, at.y, p);
}

Character* CommandScreen::CityCharacter(int32_t n, CharacterList& characters,
                                        CountryList& countries, CityList& cities) const {
    int32_t p = 0;
    MapPoint at{};
    if (!ShownPlace(countries, cities, p, at)) return nullptr;
    return characters.NthAtPlaceOfCountry(at.x, at.y, p, n);
}

// With stepFlag 1 the choice picks from hireCandidates, and the range check guards its four slots;
// otherwise choiceIndex is itself the position and is returned unchecked.
int32_t CommandScreen::HirePoolPosition() const {
    if (stepFlag == 1) {
        if (choiceIndex < 0 || choiceIndex >= 4) return -1;
        return hireCandidates[choiceIndex];
    }
    return choiceIndex;
}

int32_t CommandScreen::ShownRows(int32_t offset, int32_t count) {
    // With 20 entries and 15 visible rows, offset 0 gives 15 and offset 12 gives 8; an offset past
    // the count gives 0.
    int32_t rows = count - offset;
    if (rows > command_layout::kListRows) rows = command_layout::kListRows;
    return rows < 0 ? 0 : rows;
}
