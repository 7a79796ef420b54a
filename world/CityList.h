// The cities of a world in the order of adding, with lookups by place, id, mini-map dot,
// owner and neighbourhood, the riots and a country's incomes. Null when nothing matches.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "world/City.h"

class CityList {
public:
    CityList() = default;

    bool Add(const char* name, int32_t id, int32_t population, int32_t pendingGrowth,
             int32_t agriculture, int32_t commerce, int32_t industry, int32_t governorId,
             int32_t adviserId, int32_t sentiment, int32_t mapX, int32_t mapY, int32_t miniX,
             int32_t miniY, int32_t owner);
    bool AddFromRecord(const CityRecord& record);
    void Clear() { cities.clear(); }
    void Swap(CityList& other) { cities.swap(other.cities); }
    int GetCount() const { return static_cast<int>(cities.size()); }
    City* At(int i);
    const City* At(int i) const;

    City* FindAtPlace(int32_t x, int32_t y);
    City* FindById(int32_t id);
    // Window point on a city's 6x6 mini-map dot, every bound inclusive.
    bool IsMiniMapHit(int32_t px, int32_t py) const;
    City* FindAtMiniMap(int32_t px, int32_t py);
    int CountOfCountry(int32_t owner) const;
    City* NthOfCountry(int32_t owner, int n);
    // Cities of the owner other than one at exactly (x, y).
    int CountOfCountryExcept(int32_t owner, int32_t x, int32_t y) const;
    City* NthOfCountryExcept(int32_t owner, int32_t x, int32_t y, int n);
    // Cities other than one at (x, y) strictly inside the square r around it whose
    // (owner == city's owner) equals sameOwner.
    int CountNear(int32_t x, int32_t y, int32_t owner, bool sameOwner, int32_t r) const;
    City* NthNear(int32_t x, int32_t y, int32_t owner, bool sameOwner, int n, int32_t r);
    int CountRiots() const;
    City* NthRiot(int n);
    // Sum over the owner's cities of value x population / 1000, divided per city.
    int32_t GetAgricultureIncome(int32_t owner) const;
    int32_t GetCommerceIncome(int32_t owner) const;
    int32_t GetIndustryIncome(int32_t owner) const;

    // The b file "DATAFILE/<fileName>" (defined in save/); see CharacterList::Load and Save.
    bool Load(const char* fileName);
    bool Save(const char* fileName);
    bool SaveTemporary(const char* fileName);
    // The b file's bytes: LoadBytes as Load from bytes already read; SaveBytes the bytes
    // SaveTemporary writes (false where Save would fail).
    bool LoadBytes(const std::vector<uint8_t>& bytes);
    bool SaveBytes(std::vector<uint8_t>& bytes);

private:
    template <typename Test>
    int Count(Test test) const;
    template <typename Test>
    City* Nth(int n, Test test);

    std::list<City> cities;
};
