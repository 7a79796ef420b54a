/*
 * Answers queries by walking the city list in the order of adding and testing each city with a
 * predicate. Counting and picking methods that pair up use the same predicate, so n from 0 to
 * count - 1 finds a city. Changing an owner or a riot flag between such calls shifts the
 * positions. Returned pointers stay valid while cities are added, since list nodes don't move, but
 * Clear ends them.
 */
#include "world/CityList.h"

#include <cstdlib>

namespace {

// Callers inside the class write ::At, because the member At hides this function.
bool At(const City& city, int32_t x, int32_t y) { return city.GetMapPosition() == MapPoint{x, y}; }

// A dot at (10, 20) covers window x 650 to 655 and y 455 to 460; y is flipped. The 64-bit sums
// can't overflow on extreme coordinates.
bool MiniMapHit(const City& city, int32_t px, int32_t py) {
    MapPoint m = city.GetMiniMapPosition();
    return 640 + static_cast<int64_t>(m.x) <= px && px <= 645 + static_cast<int64_t>(m.x) &&
           475 - static_cast<int64_t>(m.y) <= py && py <= 480 - static_cast<int64_t>(m.y);
}

// Tests a square, not a circle: with r = 3, offsets up to 2 on both axes match. An r of 0 or less
// matches nothing.
bool Near(const City& city, int32_t x, int32_t y, int32_t owner, bool sameOwner, int32_t r) {
    if (At(city, x, y)) return false;
    MapPoint p = city.GetMapPosition();
    if (std::llabs(static_cast<int64_t>(p.x) - x) >= r ||
        std::llabs(static_cast<int64_t>(p.y) - y) >= r)
        return false;
    return (owner == city.GetOwner()) == sameOwner;
}

}  // namespace

template <typename Test>
int CityList::Count(Test test) const {
    int count = 0;
    for (const City& city : cities) {
        if (test(city)) ++count;
    }
    return count;
}

// Here k counts the matches passed so far. A negative n never equals it, so the result is null
// after a full walk.
template <typename Test>
City* CityList::Nth(int n, Test test) {
    int k = 0;
    for (City& city : cities) {
        if (!test(city)) continue;
        if (k == n) return &city;
        ++k;
    }
    return nullptr;
}

bool CityList::Add(const char* name, int32_t id, int32_t population, int32_t pendingGrowth,
                   int32_t agriculture, int32_t commerce, int32_t industry, int32_t governorId,
                   int32_t adviserId, int32_t sentiment, int32_t mapX, int32_t mapY, int32_t miniX,
                   int32_t miniY, int32_t owner) {
    cities.emplace_back(name, id, population, pendingGrowth, agriculture, commerce, industry,
                        governorId, adviserId, sentiment, mapX, mapY, miniX, miniY, owner);
    return true;
}

// Duplicate ids or places are accepted; the lookups then return the city added first.
bool CityList::AddFromRecord(const CityRecord& record) {
    cities.emplace_back(record);
    return true;
}

City* CityList::At(int i) {
    return Nth(i, [](const City&) { return true; });
}

// Casting const away is harmless here, as Nth only reads the list and the result is const again.
const City* CityList::At(int i) const { return const_cast<CityList*>(this)->At(i); }

City* CityList::FindAtPlace(int32_t x, int32_t y) {
    return Nth(0, [&](const City& c) { return ::At(c, x, y); });
}

City* CityList::FindById(int32_t id) {
    return Nth(0, [&](const City& c) { return c.GetId() == id; });
}

bool CityList::IsMiniMapHit(int32_t px, int32_t py) const {
    return Count([&](const City& c) { return MiniMapHit(c, px, py); }) > 0;
}

City* CityList::FindAtMiniMap(int32_t px, int32_t py) {
    return Nth(0, [&](const City& c) { return MiniMapHit(c, px, py); });
}

int CityList::CountOfCountry(int32_t owner) const {
    return Count([&](const City& c) { return c.GetOwner() == owner; });
}

City* CityList::NthOfCountry(int32_t owner, int n) {
    return Nth(n, [&](const City& c) { return c.GetOwner() == owner; });
}

int CityList::CountOfCountryExcept(int32_t owner, int32_t x, int32_t y) const {
    return Count([&](const City& c) { return c.GetOwner() == owner && !::At(c, x, y); });
}

City* CityList::NthOfCountryExcept(int32_t owner, int32_t x, int32_t y, int n) {
    return Nth(n, [&](const City& c) { return c.GetOwner() == owner && !::At(c, x, y); });
}

// With sameOwner false, neutral cities count as well, unless owner is itself kNeutral.
int CityList::CountNear(int32_t x, int32_t y, int32_t owner, bool sameOwner, int32_t r) const {
    return Count([&](const City& c) { return Near(c, x, y, owner, sameOwner, r); });
}

City* CityList::NthNear(int32_t x, int32_t y, int32_t owner, bool sameOwner, int n, int32_t r) {
    return Nth(n, [&](const City& c) { return Near(c, x, y, owner, sameOwner, r); });
}

int CityList::CountRiots() const {
    return Count([](const City& c) { return c.IsRiot(); });
}

City* CityList::NthRiot(int n) {
    return Nth(n, [](const City& c) { return c.IsRiot(); });
}

namespace {
// Each city's share value x population / 1000 in 64 bits; the sum kept as its low 32 bits.
template <typename Value>
int32_t Income(const std::list<City>& cities, int32_t owner, Value value) {
    int64_t sum = 0;
    for (const City& c : cities) {
        // Dividing per city drops each remainder: two cities with value 1 and population 1500 give
        // 1 + 1 = 2, not 3.
        if (c.GetOwner() == owner) sum += static_cast<int64_t>(value(c)) * c.GetPopulation() / 1000;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(sum));
}
}  // namespace

// An owner without cities gets 0.
int32_t CityList::GetAgricultureIncome(int32_t owner) const {
    return Income(cities, owner, [](const City& c) { return c.GetAgriculture(); });
}

int32_t CityList::GetCommerceIncome(int32_t owner) const {
    return Income(cities, owner, [](const City& c) { return c.GetCommerce(); });
}

int32_t CityList::GetIndustryIncome(int32_t owner) const {
    return Income(cities, owner, [](const City& c) { return c.GetIndustry(); });
}
