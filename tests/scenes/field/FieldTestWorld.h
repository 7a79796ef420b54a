// Small hand-built worlds for the field tests: a few countries, cities and
// characters, and the field scene ticking them without a window.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Headless.h"
#include "platform/Platform.h"
#include "scenes/field/FieldScene.h"
#include "tests/support/SmallWorld.h"
#include "world/Character.h"
#include "world/CharacterList.h"
#include "world/City.h"
#include "world/CityList.h"
#include "world/Country.h"
#include "world/CountryList.h"
#include "world/StatBlock.h"

namespace fieldtest {

// Distinct name texts: characters are told apart by their name reference.
inline const char* const kNames[] = {
    "u00", "u01", "u02", "u03", "u04", "u05", "u06", "u07", "u08", "u09", "u10", "u11",
    "u12", "u13", "u14", "u15", "u16", "u17", "u18", "u19", "u20", "u21", "u22", "u23",
};
inline const char* const kCityNames[] = {"c00", "c01", "c02", "c03", "c04", "c05", "c06", "c07"};
inline const char* const kCountryNames[] = {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7"};

struct Stats {
    int32_t level = 1, hp = 100, maxHp = 100, sp = 20, maxSp = 20;
    int32_t attack = 10, defence = 5, dexterity = 6, evasion = 6;
    int32_t moveStep = 3, attackSpeed = 0, attackTechnique = 0, defenceTechnique = 0;
    int32_t healingPower = 1, movePattern = 1;
};

// A fighter that never starts an attack and never hits.
inline Stats Idle() {
    Stats s;
    s.attackSpeed = -1000;
    s.dexterity = -1000;
    return s;
}

inline StatBlock MakeStats(const char* name, const Stats& s) {
    StatBlock b(name, s.level, 0, s.maxHp, s.hp, s.maxSp, s.sp, s.attack, s.defence, s.dexterity,
                s.evasion, s.moveStep, s.attackSpeed, 0, s.attackTechnique, s.defenceTechnique,
                s.healingPower, 0, 0, 0, 0, 0, 0, 0, s.movePattern, 0, 0, 0);
    return b;
}

class World : public support::SmallWorld {
public:
    FieldScene scene;

    // The headless layer is set up first: setting it up later would reseed the
    // generator behind a test's back.
    World() { plat::UseHeadlessBackend(plat::HeadlessConfig{}); }

    Country* AddCountry(int32_t id, int32_t cityCount = 0, int32_t personnel = 5) {
        SmallWorld::AddCountry({kCountryNames[id % 8], id, 1000, 25, personnel, 0, cityCount, 0, 0,
                                0, 0, id, 1, 0, 1, 0, 0});
        return countries.FindById(id);
    }

    City* AddCity(int32_t x, int32_t y, int32_t owner) {
        const int32_t id = cities.GetCount() + 1;
        // The mini-map dot sits where the minimap shows the city.
        SmallWorld::AddCity({kCityNames[(id - 1) % 8], id, 10000, 0, 100, 100, 100, 0, 0, 50, x, y,
                             4 + x / 10, 284 + y / 10, owner});
        return cities.FindById(id);
    }

    Character* AddCharacter(int32_t x, int32_t y, int32_t country, Rank rank = Rank::Retainer,
                            const Stats& s = Stats{}) {
        const int n = characters.GetCount();
        const char* name = kNames[n];
        return &SmallWorld::AddCharacter(
            {name, name, "民間兵A", 40 + n, x, y, country, static_cast<int32_t>(rank)},
            MakeStats(name, s), false);
    }

    // A character walking from (x, y) to the destination.
    Character* AddWalker(int32_t x, int32_t y, int32_t country, MapPoint dest,
                         Rank rank = Rank::Retainer, const Stats& s = Stats{}) {
        Character* c = AddCharacter(x, y, country, rank, s);
        c->SetDestination(dest.x, dest.y);
        c->SetSortie();
        c->SetMoving();
        return c;
    }

    void Tick(int times = 1) {
        for (int i = 0; i < times; ++i) scene.Tick(nullptr, 1, characters, countries, cities);
    }
};

}  // namespace fieldtest
