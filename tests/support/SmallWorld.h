// A hand-made world for a test: the three lists and the adds the tests make to
// them. A record is given whole, as the starting world's tables hold it, or
// taken from those tables with a field or two changed.
#pragma once

#include <cstdint>

#include "app/StartingWorld.h"
#include "world/Character.h"
#include "world/CharacterList.h"
#include "world/City.h"
#include "world/CityList.h"
#include "world/Country.h"
#include "world/CountryList.h"
#include "world/StatBlock.h"

namespace support {

struct SmallWorld {
    using CountryRow = StartingWorld::CountryRow;
    using CityRow = StartingWorld::CityRow;
    using CharacterRow = StartingWorld::CharacterRow;

    CharacterList characters;
    CountryList countries;
    CityList cities;

    Country& AddCountry(const CountryRow& k) {
        countries.Add(k.name, k.number, k.funds, k.maxPersonnel, k.personnel, k.reservedValue,
                      k.cityCount, k.agriculture, k.commerce, k.industry, k.extensionPoints, k.id,
                      k.controller, k.domesticTemper, k.reservedTemper, k.attackTemper,
                      k.hireTemper);
        return *countries.At(countries.GetCount() - 1);
    }
    City& AddCity(const CityRow& b) {
        cities.Add(b.name, b.id, b.population, b.pendingGrowth, b.agriculture, b.commerce,
                   b.industry, b.governor, b.adviser, b.sentiment, b.mapX, b.mapY, b.miniMapX,
                   b.miniMapY, b.owner);
        return *cities.At(cities.GetCount() - 1);
    }
    Character& AddCharacter(const CharacterRow& r) {
        characters.Add(r.name, r.portrait, r.sprite, r.id, r.x, r.y, r.country,
                       static_cast<Rank>(r.rank), 1);
        return *characters.At(characters.GetCount() - 1);
    }
    // With its stats, and their combat power worked out unless told not to.
    Character& AddCharacter(const CharacterRow& r, const StatBlock& stats,
                            bool computePower = true) {
        Character& c = AddCharacter(r);
        c.SetStats(stats);
        if (computePower) c.stats.RecomputeCombatPower();
        return c;
    }

    // A country under the name of the starting world's country id (1..6, then again),
    // its economies at 2800, reserved value and temper 0 and 1, no extension points.
    Country& AddPlainCountry(int32_t id, int32_t controller, int32_t funds, int32_t maxPersonnel,
                             int32_t personnel, int32_t domesticTemper, int32_t attackTemper,
                             int32_t hireTemper, int32_t cityCount = 1) {
        const char* name = StartingWorld::Countries()[static_cast<size_t>((id - 1) % 6)].name;
        return AddCountry({name, id, funds, maxPersonnel, personnel, 0, cityCount, 2800, 2800, 2800,
                           0, id, controller, domesticTemper, 1, attackTemper, hireTemper});
    }
    // The starting world's city of that id with another owner and sentiment.
    City& AddStartingCity(int32_t id, int32_t owner, int32_t sentiment) {
        CityRow b = StartingCity(id);
        b.owner = owner;
        b.sentiment = sentiment;
        return AddCity(b);
    }

    // Rows of the starting world's tables: a city by its id (1..23), a character by its
    // row (1..48).
    static CityRow StartingCity(int32_t id) {
        return StartingWorld::Cities()[static_cast<size_t>(id - 1)];
    }
    static CharacterRow StartingCharacter(int row) {
        return StartingWorld::Characters()[static_cast<size_t>(row - 1)];
    }
};

}  // namespace support
