// How each character picture looks: the 14 heroes, the civilian soldier and the mercenary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct HeroLook {
    const char* name;  // portrait name; the sprite sheet is name + "A"
    enum class Hair { Short, Long, Spiky, Bald, Ponytail, Swept } hair;
    enum class Head { None, Crown, HornCrown, Tiara, Helmet, Bandana, Circlet } head;
    enum class Weapon { Sword, Axe, Spear, Rapier, Dagger, Greatsword } weapon;
    uint32_t skin;
    uint32_t hairColour;
    uint32_t eyes;
    uint32_t cape;
    uint32_t trim;
    bool beard;
    bool moustache;
    bool female;
    bool old;
    bool scar;
    double build;  // 1.0 normal, wider above
};

class HeroCatalogue {
public:
    static size_t Count();
    static const HeroLook& At(size_t index);
};
