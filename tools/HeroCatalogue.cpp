/*
 * Holds the fixed table of character looks and hands out its rows by index. Each row is a
 * positional initialiser, so its values must follow the field order of HeroLook and, inside
 * F{...}, of HeroFace. The scoped enums make the compiler reject a hair style in a weapon's place,
 * but the five colours in a row and the five flags after them have matching types, so swapping two
 * of those compiles silently. The outer beard and moustache flags are set apart from the face's
 * own beard style, and a row may use one without the other.
 */
#include "tools/HeroCatalogue.h"

namespace {
using H = HeroLook::Hair;
using D = HeroLook::Head;
using W = HeroLook::Weapon;
using F = HeroFace;
using FS = HeroFace::Shape;
using FE = HeroFace::Eyes;
using FB = HeroFace::Brows;
using FN = HeroFace::Nose;
using FM = HeroFace::Mouth;
using FD = HeroFace::Beard;
// clang-format off
const HeroLook kHeroes[] = {
    {"アシュトン", H::Swept, D::Crown, W::Sword, 0xF2D2B0, 0xE8C050, 0x3060C0, 0x2848A8, 0xE8C040, false, false, false, false, false, 1.0, F{FS::Oval, FE::Bright, FB::Straight, FN::Straight, FM::Smile, FD::None, 0, 6.0, false, false, false}},
    {"クリフ", H::Short, D::None, W::Sword, 0xEAC8A4, 0x7A4A24, 0x4A7A30, 0x3A7A3A, 0xC8B070, false, false, false, false, false, 1.0, F{FS::Round, FE::Wide, FB::Raised, FN::Button, FM::Grin, FD::None, 0, 6.2, true, false, false}},
    {"ロザン", H::Long, D::Circlet, W::Spear, 0xF0D4BC, 0xD8D8E8, 0x7040A0, 0x5A3A8A, 0xD0D0E0, false, false, false, false, false, 1.0, F{FS::Long, FE::Heavy, FB::Thin, FN::Long, FM::Calm, FD::None, 1, 5.6, false, false, false}},
    {"クロード", H::Short, D::Crown, W::Greatsword, 0xE4C09C, 0x2A2020, 0x402010, 0xA82020, 0xE8C040, true, true, false, false, false, 1.05, F{FS::Square, FE::Narrow, FB::Stern, FN::Broad, FM::Frown, FD::Full, 1, 6.2, false, false, false}},
    {"ピピン", H::Spiky, D::None, W::Dagger, 0xF4D8B8, 0xE87830, 0x308040, 0x7AAA3A, 0xE0D090, false, false, false, false, false, 0.9, F{FS::Heart, FE::Wide, FB::Arched, FN::Button, FM::Smirk, FD::None, 0, 5.8, true, false, false}},
    {"ハンガス", H::Bald, D::None, W::Axe, 0xD8A880, 0x6A4028, 0x503020, 0x7A5030, 0xA08050, true, true, false, false, false, 1.25, F{FS::Square, FE::Narrow, FB::Bushy, FN::Broad, FM::Grin, FD::Bushy, 1, 6.6, false, true, false}},
    {"サムディン", H::Long, D::Crown, W::Spear, 0xE8C8A8, 0xE8E8E8, 0x306060, 0x1E7A6A, 0xE8C040, true, true, false, true, false, 1.0, F{FS::Long, FE::Heavy, FB::Bushy, FN::Long, FM::Calm, FD::Long, 2, 6.0, false, false, false}},
    {"ザイル", H::Short, D::None, W::Greatsword, 0xE0BC98, 0x181820, 0x802020, 0x2A2A38, 0xA02828, false, false, false, false, true, 1.05, F{FS::Gaunt, FE::Sharp, FB::Thin, FN::Hooked, FM::Smirk, FD::Stubble, 1, 5.6, false, false, false}},
    {"アージス", H::Ponytail, D::None, W::Spear, 0xECC8A4, 0xC03A20, 0x805020, 0xD07020, 0xF0D080, false, false, false, false, false, 1.0, F{FS::Oval, FE::Sharp, FB::Straight, FN::Pointed, FM::Set, FD::None, 0, 5.8, false, false, false}},
    {"バッカス", H::Short, D::HornCrown, W::Axe, 0xDCAA84, 0xB04020, 0x603018, 0x8A2A1A, 0xE8C040, true, true, false, false, false, 1.2, F{FS::Round, FE::Laughing, FB::Bushy, FN::Broad, FM::Laugh, FD::Full, 1, 6.8, false, true, false}},
    {"ゴードン", H::Swept, D::Crown, W::Greatsword, 0xE2BE9C, 0x8A8A90, 0x304070, 0x5A2A7A, 0xE8C040, false, true, false, true, false, 1.05, F{FS::Gaunt, FE::Narrow, FB::Stern, FN::Hooked, FM::Frown, FD::None, 2, 5.8, false, false, false}},
    {"リリア", H::Long, D::Tiara, W::Rapier, 0xF8E0CC, 0xF0C8A0, 0x3070C0, 0xE8E0F0, 0xE0A0C0, false, false, true, false, false, 0.9, F{FS::Heart, FE::Lashed, FB::Arched, FN::Button, FM::Smile, FD::None, 0, 6.0, false, false, false}},
    {"ギース", H::Spiky, D::None, W::Sword, 0xEECCA8, 0xF0E070, 0x208080, 0x1A8A8A, 0xD0E0E0, false, false, false, false, false, 1.0, F{FS::Long, FE::Bright, FB::Uneven, FN::Pointed, FM::Smirk, FD::Goatee, 0, 6.4, false, false, false}},
    {"キース", H::Swept, D::None, W::Rapier, 0xF0D0B0, 0x3050A0, 0x204080, 0x203A70, 0xB0C0E0, false, false, false, false, false, 0.95, F{FS::Oval, FE::Heavy, FB::Thin, FN::Straight, FM::Smirk, FD::None, 0, 5.6, false, false, true}},
    {"民間兵", H::Short, D::Helmet, W::Spear, 0xE4C0A0, 0x5A4030, 0x403020, 0x8A7A5A, 0xA09070, false, false, false, false, false, 1.0, F{FS::Round, FE::Bright, FB::Straight, FN::Button, FM::Calm, FD::Stubble, 1, 6.0, false, true, false}},
    {"傭兵", H::Short, D::Bandana, W::Axe, 0xD4AC88, 0x3A2A20, 0x504030, 0x6A4A30, 0x9A2A20, false, true, false, false, true, 1.1, F{FS::Square, FE::Narrow, FB::Bushy, FN::Broad, FM::Grin, FD::Stubble, 1, 6.2, false, false, false}},
};
// clang-format on
}  // namespace

// Derived from the array itself, so a new row is counted with nothing else to update. Valid
// indices for At run from 0 to Count() - 1, which is 0 to 15 with the present rows.
size_t HeroCatalogue::Count() { return sizeof(kHeroes) / sizeof(kHeroes[0]); }

// Does no range check, so the caller must keep index below Count(). The reference points into a
// constant table that lasts as long as the program, so it can be kept without copying the row. The
// index is simply the row's place in the table: inserting a row in the middle shifts the index of
// each row after it.
const HeroLook& HeroCatalogue::At(size_t index) { return kHeroes[index]; }
