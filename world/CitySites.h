// Where the 23 cities of the starting world stand: the starting world's city
// positions and the media generator's map. Data only, shared by the game and
// tools/make_media; the names are in each unit's execution charset, so the
// table is non-inline constexpr (one copy per unit).
#pragma once

struct CitySite {
    const char* name;
    int mapX;  // lower-left of the city's square on the field map, y up from the map's bottom
    int mapY;
    int miniX;  // panel point of the city's owner mark
    int miniY;
    bool capital;
};

constexpr CitySite kCitySites[] = {
    {"ルーミル", 96, 1776, 13, 462, true},      {"ハミルトン", 528, 1728, 56, 457, false},
    {"ラムール", 144, 1344, 18, 419, false},    {"サウス", 624, 1392, 66, 424, false},
    {"カッサム", 912, 1584, 95, 443, true},     {"イシス", 108, 1061, 14, 391, false},
    {"ダサール", 1008, 1152, 104, 400, false},  {"ミネルバ", 1391, 1026, 144, 387, false},
    {"アテウス", 1761, 1412, 180, 426, true},   {"キープ", 1344, 1736, 138, 458, false},
    {"セネビア", 154, 773, 19, 362, false},     {"ハシャール", 500, 1006, 54, 385, false},
    {"バルハン", 800, 910, 84, 375, false},     {"ローハン", 1114, 723, 115, 357, true},
    {"ヴェニス", 209, 441, 25, 329, false},     {"べロール", 359, 119, 40, 296, true},
    {"ラシン", 705, 435, 74, 328, false},       {"クラップ", 766, 145, 80, 299, false},
    {"ローン", 1154, 389, 119, 323, false},     {"テニシャ", 1338, 139, 143, 298, false},
    {"ハーランド", 1632, 459, 167, 330, false}, {"ムルディン", 1708, 91, 175, 294, true},
    {"フォルン", 1749, 736, 179, 358, false},
};
