// How each character picture looks: the 14 heroes, the civilian soldier and the mercenary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The features of a portrait's face, one set per character.
struct HeroFace {
    enum class Shape { Oval, Round, Square, Long, Gaunt, Heart } shape;
    enum class Eyes { Bright, Wide, Narrow, Heavy, Laughing, Sharp, Lashed } eyes;
    enum class Brows { Straight, Raised, Thin, Stern, Bushy, Arched, Uneven } brows;
    enum class Nose { Straight, Button, Broad, Hooked, Long, Pointed } nose;
    enum class Mouth { Smile, Grin, Frown, Calm, Laugh, Smirk, Set } mouth;
    enum class Beard { None, Full, Long, Goatee, Stubble, Bushy } beard;
    int age;        // 0 youth, 1 grown, 2 old
    double eyeGap;  // half the distance between the eyes
    bool freckles;
    bool ruddy;
    bool mole;
};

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
    HeroFace face;
};

class HeroCatalogue {
public:
    static size_t Count();
    static const HeroLook& At(size_t index);
};
