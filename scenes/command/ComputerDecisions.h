// The turn of a computer country: per city a hire, a sortie, a transfer and
// the domestic orders, drawn by fixed tables and chance.
#pragma once

#include <cstdint>

#include "world/CharacterList.h"
#include "world/CityList.h"
#include "world/CountryList.h"

class City;
class Country;

class ComputerDecisions {
public:
    // The acting country: its list position and its id.
    ComputerDecisions(int32_t actingIndex, int32_t actingCountryId)
        : actingIndex(actingIndex), actingCountryId(actingCountryId) {}

    void Run(CharacterList& characters, CountryList& countries, CityList& cities);
    // The decisions for the acting country's cityIndex-th city.
    bool Hire(CharacterList& characters, CountryList& countries, CityList& cities,
              int32_t cityIndex);
    void Sortie(CharacterList& characters, CountryList& countries, CityList& cities,
                int32_t cityIndex, int32_t own, int32_t targetIndex);
    void Transfer(CharacterList& characters, CountryList& countries, CityList& cities,
                  int32_t cityIndex, int32_t own, int32_t ownNeighbours);
    void Domestic(CharacterList& characters, Country& country, City& city);

private:
    int32_t actingIndex;
    int32_t actingCountryId;
};
