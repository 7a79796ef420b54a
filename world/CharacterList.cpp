/*
 * Answers questions about the world's characters by scanning them in list order, and works out the
 * order they are drawn in. Most queries pass a small test to Count or Nth; where a Count and an
 * Nth method share a test, the numbers from 0 to the count minus 1 reach each match once. Those
 * numbers hold only while nobody joins, leaves or changes a tested value. The returned pointers
 * lead to the list's own characters, not to copies. ComputeDrawOrder must run before
 * FindByDrawOrder and again after characters move.
 */
#include "world/CharacterList.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "world/City.h"

namespace {

// Both coordinates must match exactly; there is no tolerance.
bool AtPlace(const Character& ch, int32_t x, int32_t y) {
    MapPoint p = ch.GetPosition();
    return p.x == x && p.y == y;
}

// The place (x, y) is the home, not the current position. Somebody standing anywhere else counts,
// however near.
bool AwayFromHome(const Character& ch, int32_t x, int32_t y) {
    MapPoint h = ch.GetHome();
    return h.x == x && h.y == y && !AtPlace(ch, x, y);
}

// The three states that take a character out of the NotEngaged queries.
bool Engaged(const Character& ch) {
    FieldState s = ch.GetFieldState();
    return s == FieldState::Fighting || s == FieldState::Defending || s == FieldState::Pursuing;
}

// Strictly inside the square of half-width r around (cx, cy); 64-bit so that no
// loaded coordinate can overflow.
bool InSquare(MapPoint p, MapPoint centre, int32_t r) {
    // Each axis is tested on its own, so corners count. With r 50 around (100, 100), (149, 149) is
    // inside and (150, 100) is not; r 0 matches nothing.
    return std::llabs(static_cast<int64_t>(p.x) - centre.x) < r &&
           std::llabs(static_cast<int64_t>(p.y) - centre.y) < r;
}

// Map point (px, 480 - qy) within x + left ..x + right and y .. y + 48, inclusive.
bool InBox(const Character& ch, int32_t px, int32_t qy, int32_t left, int32_t right) {
    MapPoint p = ch.GetPosition();
    // The second coordinate runs the other way from map y: qy 400 becomes map y 80, which hits a
    // character standing at y 50, whose box covers 50 to 98.
    int64_t mapY = 480 - static_cast<int64_t>(qy);
    return static_cast<int64_t>(p.x) + left <= px && px <= static_cast<int64_t>(p.x) + right &&
           p.y <= mapY && mapY <= static_cast<int64_t>(p.y) + 48;
}

// The name test keeps a character from being its own enemy. It also means that two characters of
// the same name are not enemies, whatever their countries.
bool IsEnemyOf(const Character& v, const Character& c) {
    return std::strcmp(v.GetName(), c.GetName()) != 0 && v.GetCountry() != c.GetCountry();
}

// Thinking characters are left out along with the defeated and the recuperating, so a unit can
// become a target only once it has taken up another state.
bool IsFightable(const Character& v) {
    FieldState s = v.GetFieldState();
    return s != FieldState::Thinking && s != FieldState::Defeated &&
           v.GetActionCode() != ActionCode::Recuperating;
}

// The map runs from 0 to 1919 on both axes, so characters at kOffMap fail here.
bool IsPlaced(const Character& v) {
    MapPoint p = v.GetPosition();
    return p.x >= 0 && p.x < 1920 && p.y >= 0 && p.y < 1920 &&
           v.GetFieldState() != FieldState::Defeated;
}

// The sum of both axis distances, not the straight line: (0, 0) to (3, 4) is 7. 64-bit for the
// same reason as InSquare.
int64_t Distance(MapPoint a, MapPoint b) {
    return std::llabs(static_cast<int64_t>(a.x) - b.x) +
           std::llabs(static_cast<int64_t>(a.y) - b.y);
}

}  // namespace

// Defined in this file only, so queries that use Count or Nth with a new test belong here too.
template <typename Test>
int CharacterList::Count(Test test) const {
    int count = 0;
    for (const Character& ch : characters) {
        if (test(ch)) ++count;
    }
    return count;
}

template <typename Test>
Character* CharacterList::Nth(int n, Test test) {
    // k counts matches, not characters, and starts at 0. A negative n, or one at or past the
    // number of matches, gives null.
    int k = 0;
    for (Character& ch : characters) {
        if (!test(ch)) continue;
        if (k == n) return &ch;
        ++k;
    }
    return nullptr;
}

// Appends at the end without looking for a duplicate name or id, so the numbers of earlier
// characters do not change. The result is always true.
bool CharacterList::Add(const char* name, const char* portraitName, const char* spriteName,
                        int32_t id, int32_t x, int32_t y, int32_t country, Rank rank,
                        int32_t createFlag) {
    characters.emplace_back(name, portraitName, spriteName, id, x, y, country, rank, createFlag);
    return true;
}

bool CharacterList::AddFromRecord(const CharacterRecord& record) {
    characters.emplace_back(record);
    return true;
}

// Scans from the start, so a loop over At costs quadratic time in the length of the list.
Character* CharacterList::At(int i) {
    return Nth(i, [](const Character&) { return true; });
}

// The cast only lets the scan above be used again. That scan changes nothing, and the result is
// const once more.
const Character* CharacterList::At(int i) const { return const_cast<CharacterList*>(this)->At(i); }

int CharacterList::CountOfCountry(int32_t c) const {
    return Count([&](const Character& ch) { return ch.GetCountry() == c; });
}

Character* CharacterList::NthOfCountry(int32_t c, int n) {
    return Nth(n, [&](const Character& ch) { return ch.GetCountry() == c; });
}

int CharacterList::CountOfRank(Rank r) const {
    return Count([&](const Character& ch) { return ch.GetRank() == r; });
}

Character* CharacterList::NthOfRank(Rank r, int n) {
    return Nth(n, [&](const Character& ch) { return ch.GetRank() == r; });
}

int CharacterList::CountOfRankAndCountry(Rank r, int32_t c) const {
    return Count([&](const Character& ch) { return ch.GetRank() == r && ch.GetCountry() == c; });
}

Character* CharacterList::NthOfRankAndCountry(Rank r, int32_t c, int n) {
    return Nth(n, [&](const Character& ch) { return ch.GetRank() == r && ch.GetCountry() == c; });
}

// The first match in list order, or null when the country has nobody of that rank.
Character* CharacterList::FindByRankAndCountry(Rank r, int32_t c) {
    return NthOfRankAndCountry(r, c, 0);
}

int CharacterList::CountAtPlaceOfCountry(int32_t x, int32_t y, int32_t c) const {
    return Count([&](const Character& ch) { return ch.GetCountry() == c && AtPlace(ch, x, y); });
}

Character* CharacterList::NthAtPlaceOfCountry(int32_t x, int32_t y, int32_t c, int n) {
    return Nth(n, [&](const Character& ch) { return ch.GetCountry() == c && AtPlace(ch, x, y); });
}

int CharacterList::CountAtPlaceOfCountryWithRank(int32_t x, int32_t y, int32_t c, Rank r) const {
    return Count([&](const Character& ch) {
        return ch.GetCountry() == c && AtPlace(ch, x, y) && ch.GetRank() == r;
    });
}

int CharacterList::CountAtPlaceOfCountryNotRank(int32_t x, int32_t y, int32_t c, Rank r) const {
    return Count([&](const Character& ch) {
        return ch.GetCountry() == c && AtPlace(ch, x, y) && ch.GetRank() != r;
    });
}

Character* CharacterList::NthAtPlaceOfCountryNotRank(int32_t x, int32_t y, int32_t c, Rank r,
                                                     int n) {
    return Nth(n, [&](const Character& ch) {
        return ch.GetCountry() == c && AtPlace(ch, x, y) && ch.GetRank() != r;
    });
}

int CharacterList::CountAtPlaceOfCountryWithAction(int32_t x, int32_t y, int32_t c,
                                                   ActionCode a) const {
    return Count([&](const Character& ch) {
        return ch.GetCountry() == c && AtPlace(ch, x, y) && ch.GetActionCode() == a;
    });
}

Character* CharacterList::NthAtPlaceOfCountryNotAction(int32_t x, int32_t y, int32_t c,
                                                       ActionCode a, int n) {
    return Nth(n, [&](const Character& ch) {
        return ch.GetCountry() == c && AtPlace(ch, x, y) && ch.GetActionCode() != a;
    });
}

namespace {
// Only these two orders tie a character down. Anyone with another order, such as Patrol, still
// counts as available.
bool Available(const Character& ch) {
    ActionCode a = ch.GetActionCode();
    return a != ActionCode::Recuperating && a != ActionCode::Training;
}
}  // namespace

int CharacterList::CountAvailableAtPlace(int32_t x, int32_t y, int32_t c) const {
    return Count([&](const Character& ch) {
        return ch.GetCountry() == c && AtPlace(ch, x, y) && Available(ch);
    });
}

Character* CharacterList::NthAvailableAtPlace(int32_t x, int32_t y, int32_t c, int n) {
    return Nth(n, [&](const Character& ch) {
        return ch.GetCountry() == c && AtPlace(ch, x, y) && Available(ch);
    });
}

// Stricter than the available queries: the order must be exactly Free, and the stats must report
// good health.
int CharacterList::CountHealthyFreeAtPlace(int32_t x, int32_t y, int32_t c) const {
    return Count([&](const Character& ch) {
        return ch.GetCountry() == c && AtPlace(ch, x, y) &&
               ch.GetActionCode() == ActionCode::Free && ch.stats.IsHealthy();
    });
}

int CharacterList::CountAwayFromHome(int32_t x, int32_t y, int32_t c) const {
    return Count(
        [&](const Character& ch) { return ch.GetCountry() == c && AwayFromHome(ch, x, y); });
}

Character* CharacterList::NthAwayFromHome(int32_t x, int32_t y, int32_t c, int n) {
    return Nth(n,
               [&](const Character& ch) { return ch.GetCountry() == c && AwayFromHome(ch, x, y); });
}

int CharacterList::CountAwayFromHomeNotEngaged(int32_t x, int32_t y, int32_t c) const {
    return Count([&](const Character& ch) {
        return ch.GetCountry() == c && AwayFromHome(ch, x, y) && !Engaged(ch);
    });
}

Character* CharacterList::NthAwayFromHomeNotEngaged(int32_t x, int32_t y, int32_t c, int n) {
    return Nth(n, [&](const Character& ch) {
        return ch.GetCountry() == c && AwayFromHome(ch, x, y) && !Engaged(ch);
    });
}

// Turns a position in the whole list into a number among the matches. With matches at list
// positions 1, 3 and 5, n 5 gives 2, and NthAtPlaceOfCountry with 2 is the character at position
// 5.
int CharacterList::CountAtPlaceOfCountryBefore(int n, int32_t c, int32_t x, int32_t y) const {
    int count = 0;
    int i = 0;
    for (const Character& ch : characters) {
        if (i++ >= n) break;
        if (ch.GetCountry() == c && AtPlace(ch, x, y)) ++count;
    }
    return count;
}

// Names are compared by their text, and the first of several equal ones wins. The argument must
// not be null, since strcmp reads it.
Character* CharacterList::FindByName(const char* name) {
    return Nth(0, [&](const Character& ch) { return std::strcmp(ch.GetName(), name) == 0; });
}

bool CharacterList::RemoveNthOfCountry(int32_t c, int n) {
    int k = 0;
    for (auto it = characters.begin(); it != characters.end(); ++it) {
        if (it->GetCountry() != c) continue;
        if (k == n) {
            // Destroys the character, so pointers to it must no longer be used. The iterator is
            // dead as well, hence the return straight away. Later members of the country move down
            // by one number.
            characters.erase(it);
            return true;
        }
        ++k;
    }
    return false;
}

int32_t CharacterList::GetHiringCost(int32_t c, int n) const {
    const Character* ch = const_cast<CharacterList*>(this)->NthOfCountry(c, n);
    // A number past the end costs 0, the same answer as for a rank without a price, so 0 does not
    // show that the character exists.
    if (!ch) return 0;
    const Rank r = ch->GetRank();
    if (r != Rank::Retainer && r != Rank::Soldier && r != Rank::Mercenary) return 0;
    // Multiplied in 64 bits, because both factors may be large in a loaded file.
    return static_cast<int32_t>(static_cast<int64_t>(ch->stats.GetHiringCostPerLevel()) *
                                ch->stats.GetLevel());
}

// Every rank counts, the king included, unlike in GetHiringCost.
int32_t CharacterList::GetTotalSalary(int32_t c) const {
    int64_t sum = 0;
    for (const Character& ch : characters) {
        if (ch.GetCountry() == c)
            sum += static_cast<int64_t>(ch.stats.GetSalaryPerLevel()) * ch.stats.GetLevel();
    }
    // Keeps the low 32 bits of the sum, so a total too large for int32 wraps: 4294967301 becomes
    // 5.
    return static_cast<int32_t>(static_cast<uint32_t>(sum));
}

// Uses the middle of the box, 12 to 36 across, where FindAtPoint uses the full 0 to 48. A hit here
// therefore means that FindAtPoint also has a real hit, though perhaps on an earlier character in
// the list.
bool CharacterList::IsAnyAtPoint(int32_t px, int32_t qy) const {
    return Count([&](const Character& ch) { return InBox(ch, px, qy, 12, 36); }) > 0;
}

Character* CharacterList::FindAtPoint(int32_t px, int32_t qy) {
    Character* hit = Nth(0, [&](const Character& ch) { return InBox(ch, px, qy, 0, 48); });
    if (hit) return hit;
    // With nobody at the point the last character is returned, and null only for an empty list.
    // Ask IsAnyAtPoint first when a real hit matters.
    return characters.empty() ? nullptr : &characters.back();
}

// True only if one character passes all three tests, so a recuperating enemy close by does not
// count.
bool CharacterList::IsFightableEnemyNear(const Character& c, int32_t r) const {
    return std::ranges::any_of(characters, [&](const Character& v) {
        return IsEnemyOf(v, c) && IsFightable(v) && InSquare(v.GetPosition(), c.GetPosition(), r);
    });
}

bool CharacterList::IsNearHome(const Character& c, int32_t r) const {
    return InSquare(c.GetPosition(), c.GetHome(), r);
}

// Anyone whose country differs from the owner's counts, whatever the field state or order.
bool CharacterList::IsEnemyNearCity(const City& city, int32_t r) const {
    return std::ranges::any_of(characters, [&](const Character& v) {
        return v.GetCountry() != city.GetOwner() &&
               InSquare(v.GetPosition(), city.GetMapPosition(), r);
    });
}

namespace {
// Shared by the count and the lookup below, so that their numbers agree.
bool OwnNearCity(const Character& v, const City& city, int32_t r) {
    return v.GetCountry() == city.GetOwner() &&
           InSquare(v.GetPosition(), city.GetMapPosition(), r) &&
           v.GetActionCode() != ActionCode::Recuperating;
}
}  // namespace

int CharacterList::CountOwnNearCity(const City& city, int32_t r) const {
    return Count([&](const Character& v) { return OwnNearCity(v, city, r); });
}

Character* CharacterList::NthOwnNearCity(const City& city, int n, int32_t r) {
    return Nth(n, [&](const Character& v) { return OwnNearCity(v, city, r); });
}

// The square picks the candidates and Distance ranks them: with r 50 around (0, 0), a unit at (49,
// 0) has 49 and beats one at (40, 40) with 80. If nobody qualifies, FindAtPoint supplies the
// result, so a non-null pointer does not prove that an enemy is near; IsFightableEnemyNear answers
// that.
Character* CharacterList::NearestEnemy(const Character& c, int32_t r, bool fightableOnly) {
    const MapPoint here = c.GetPosition();
    Character* winner = nullptr;
    MapPoint winnerAt;
    for (Character& v : characters) {
        if (!IsEnemyOf(v, c) || !InSquare(v.GetPosition(), here, r)) continue;
        if (fightableOnly && !IsFightable(v)) continue;
        // The strict comparison keeps the earlier character on a tie. winnerAt is read only once
        // there is a winner.
        if (!winner || Distance(here, v.GetPosition()) < Distance(here, winnerAt)) {
            winner = &v;
            winnerAt = v.GetPosition();
        }
    }
    if (winner) return winner;
    return FindAtPoint(here.x, here.y);
}

Character* CharacterList::FindNearestEnemy(const Character& c, int32_t r) {
    return NearestEnemy(c, r, false);
}

Character* CharacterList::FindNearestFightableEnemy(const Character& c, int32_t r) {
    return NearestEnemy(c, r, true);
}

// Compares each character with the whole list, so the cost is quadratic. Lower y gives a higher
// number: with n 3 and three placed characters at y 10, 20 and 30, the numbers are 2, 1 and 0.
void CharacterList::ComputeDrawOrder() {
    const int32_t n = GetCount();
    for (auto it = characters.begin(); it != characters.end(); ++it) {
        const MapPoint p0 = it->GetPosition();
        // Characters off the map get -1, which keeps them apart from the numbers given on the map.
        if (p0.x < 0 && p0.y < 0) {
            it->SetDrawOrder(-1);
            continue;
        }
        int32_t same = 0;
        // Starting at the character itself gives those on the same point different numbers: with
        // two on one point and n 2, the first has same 2 and gets 0, the second has same 1 and
        // gets 1.
        for (auto jt = it; jt != characters.end(); ++jt) {
            if (IsPlaced(*jt) && jt->GetPosition() == p0) ++same;
        }
        int32_t before = 0;
        for (const Character& v : characters) {
            if (!IsPlaced(v)) continue;
            MapPoint p = v.GetPosition();
            // On equal y the greater x comes first in this count, so the character further right
            // gets the higher number.
            if (p.y < p0.y || (p.y == p0.y && p.x > p0.x)) ++before;
        }
        it->SetDrawOrder(n - same - before);
    }
}

// Asking for -1 gives the first character off the map. A number nobody holds gives null, so a loop
// over draw numbers has to allow for gaps.
Character* CharacterList::FindByDrawOrder(int32_t k) {
    return Nth(0, [&](const Character& ch) { return ch.GetDrawOrder() == k; });
}
