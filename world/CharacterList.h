// The roster: every character of a world, in the order of adding, with the queries of
// the phases. Lookups return null when nothing matches; n and positions count from 0.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "world/Character.h"

class City;
class CountryList;

class CharacterList {
public:
    CharacterList() = default;

    bool Add(const char* name, const char* portraitName, const char* spriteName, int32_t id,
             int32_t x, int32_t y, int32_t country, Rank rank, int32_t createFlag);
    bool AddFromRecord(const CharacterRecord& record);
    void Clear() { characters.clear(); }
    void Swap(CharacterList& other) { characters.swap(other.characters); }
    int GetCount() const { return static_cast<int>(characters.size()); }
    Character* At(int i);
    const Character* At(int i) const;

    int CountOfCountry(int32_t c) const;
    Character* NthOfCountry(int32_t c, int n);
    int CountOfRank(Rank r) const;
    Character* NthOfRank(Rank r, int n);
    int CountOfRankAndCountry(Rank r, int32_t c) const;
    Character* NthOfRankAndCountry(Rank r, int32_t c, int n);
    Character* FindByRankAndCountry(Rank r, int32_t c);
    int CountAtPlaceOfCountry(int32_t x, int32_t y, int32_t c) const;
    Character* NthAtPlaceOfCountry(int32_t x, int32_t y, int32_t c, int n);
    int CountAtPlaceOfCountryWithRank(int32_t x, int32_t y, int32_t c, Rank r) const;
    int CountAtPlaceOfCountryNotRank(int32_t x, int32_t y, int32_t c, Rank r) const;
    Character* NthAtPlaceOfCountryNotRank(int32_t x, int32_t y, int32_t c, Rank r, int n);
    int CountAtPlaceOfCountryWithAction(int32_t x, int32_t y, int32_t c, ActionCode a) const;
    Character* NthAtPlaceOfCountryNotAction(int32_t x, int32_t y, int32_t c, ActionCode a, int n);
    // Neither Recuperating nor Training.
    int CountAvailableAtPlace(int32_t x, int32_t y, int32_t c) const;
    Character* NthAvailableAtPlace(int32_t x, int32_t y, int32_t c, int n);
    // Free, with hp at least 4/5 of maxHp.
    int CountHealthyFreeAtPlace(int32_t x, int32_t y, int32_t c) const;
    // Home at (x, y), standing elsewhere.
    int CountAwayFromHome(int32_t x, int32_t y, int32_t c) const;
    Character* NthAwayFromHome(int32_t x, int32_t y, int32_t c, int n);
    // As above, and neither Fighting, Defending nor Pursuing.
    int CountAwayFromHomeNotEngaged(int32_t x, int32_t y, int32_t c) const;
    Character* NthAwayFromHomeNotEngaged(int32_t x, int32_t y, int32_t c, int n);
    // Among list positions 0..n-1 only.
    int CountAtPlaceOfCountryBefore(int n, int32_t c, int32_t x, int32_t y) const;
    // The first character whose name text equals the given one.
    Character* FindByName(const char* name);
    // Erases the n-th character of country c; false if it has n or fewer.
    bool RemoveNthOfCountry(int32_t c, int n);
    int32_t GetHiringCost(int32_t c, int n) const;
    int32_t GetTotalSalary(int32_t c) const;

    // Map queries. (px, qy): map x and window y less the view offset; map y is 480 - qy.
    bool IsAnyAtPoint(int32_t px, int32_t qy) const;
    Character* FindAtPoint(int32_t px, int32_t qy);
    bool IsFightableEnemyNear(const Character& c, int32_t r) const;
    bool IsNearHome(const Character& c, int32_t r) const;
    bool IsEnemyNearCity(const City& city, int32_t r) const;
    int CountOwnNearCity(const City& city, int32_t r) const;
    Character* NthOwnNearCity(const City& city, int n, int32_t r);
    Character* FindNearestEnemy(const Character& c, int32_t r);
    Character* FindNearestFightableEnemy(const Character& c, int32_t r);
    void ComputeDrawOrder();
    Character* FindByDrawOrder(int32_t k);

    // The c file "DATAFILE/<fileName>" (defined in save/). Load reads into a new roster and
    // swaps it in only when the whole file is sound; otherwise false and nothing changes.
    bool Load(const char* fileName);
    // Writes the file through a temporary that replaces it only when complete.
    bool Save(const char* fileName);
    // Writes "DATAFILE/<fileName>.tmp" completely; SaveFile::Replace or Discard finishes it.
    bool SaveTemporary(const char* fileName);
    // The c file's bytes: LoadBytes as Load from bytes already read; SaveBytes the bytes
    // SaveTemporary writes (false where Save would fail).
    bool LoadBytes(const std::vector<uint8_t>& bytes);
    bool SaveBytes(std::vector<uint8_t>& bytes);
    // True if every character serves a country of the list or none (country 11).
    bool HasOnlyCountriesOf(const CountryList& countries) const;

private:
    template <typename Test>
    int Count(Test test) const;
    template <typename Test>
    Character* Nth(int n, Test test);
    Character* NearestEnemy(const Character& c, int32_t r, bool fightableOnly);

    std::list<Character> characters;
};
