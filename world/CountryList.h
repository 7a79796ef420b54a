// The countries in the order of adding, with lookups by id, controller and name and the
// monthly shuffle of the turn order. Null when nothing matches.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "world/Country.h"

class CountryList {
public:
    CountryList() = default;

    bool Add(const char* name, int32_t number, int32_t funds, int32_t maxPersonnel,
             int32_t personnel, int32_t reservedValue, int32_t cityCount, int32_t agriculture,
             int32_t commerce, int32_t industry, int32_t extensionPoints, int32_t id,
             int32_t controller, int32_t domesticTemper, int32_t reservedTemper,
             int32_t attackTemper, int32_t hireTemper);
    bool AddFromRecord(const CountryRecord& record);
    void Clear() { countries.clear(); }
    void Swap(CountryList& other) { countries.swap(other.countries); }
    int GetCount() const { return static_cast<int>(countries.size()); }
    Country* At(int i);
    const Country* At(int i) const;
    Country* FindById(int32_t id);
    const Country* FindById(int32_t id) const;
    Country* FindByController(int32_t controller);
    int CountByController(int32_t controller) const;
    Country* FindByName(const char* name);
    // Removes every country with that id; the others keep their order.
    bool RemoveById(int32_t id);
    // Gives the countries a random permutation of 0..n-1, drawing with Random(n, 0).
    void ShuffleTurnOrder();
    static int32_t Random(int32_t range, int32_t base);

    // The k file "DATAFILE/<fileName>" (defined in save/); see CharacterList::Load and Save.
    bool Load(const char* fileName);
    bool Save(const char* fileName);
    bool SaveTemporary(const char* fileName);
    // The k file's bytes: LoadBytes as Load from bytes already read; SaveBytes the bytes
    // SaveTemporary writes (false where Save would fail).
    bool LoadBytes(const std::vector<uint8_t>& bytes);
    bool SaveBytes(std::vector<uint8_t>& bytes);

private:
    std::list<Country> countries;
};
