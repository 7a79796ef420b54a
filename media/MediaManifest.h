// Every picture and music file of the game: what the scenes load and what the
// media generator writes. Data only, shared by the game and tools/make_media.
//
// The names are plain literals, so each translation unit holds them in its own
// execution charset (CP932 in the game, UTF-8 in the generator). The tables are
// therefore non-inline constexpr: every unit keeps its own copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "media/ColourKey.h"

namespace media_manifest {

// The colour a keyed picture leaves see-through (0xRRGGBB).
using ::kColourKey;

// The scenes that load a picture at window creation.
enum Scene : uint8_t {
    kTitle = 1,
    kCommand = 2,
    kField = 4,
    kEnding = 8,
};

struct Picture {
    const char* name;  // the file is BITMAP/<name>.dat
    int width, height;
    int cols, rows;  // the grid of equal cells the painters draw from
    bool keyed;      // kColourKey pixels are see-through; otherwise copied whole, key-free
    uint8_t scenes;  // Scene bits
};

constexpr uint8_t kTitleAndEnding = kTitle | kEnding;
constexpr uint8_t kPanelScenes = kTitle | kCommand | kField;
constexpr uint8_t kPortraitScenes = kTitle | kCommand;

// In the order the scenes load them: each scene loads its pictures in table order.
constexpr Picture kPictures[] = {
    {"オープニングⅡ", 640, 480, 1, 1, false, kTitleAndEnding},
    {"オープニングアイコン", 116, 168, 1, 3, true, kTitleAndEnding},
    // the ending: backgrounds and sprites (one column, cell 0 at the top)
    {"エンディング１０", 640, 480, 1, 1, false, kEnding},
    {"エンディング１１", 160, 1000, 1, 5, true, kEnding},
    {"エンディング２０", 640, 480, 1, 1, false, kEnding},
    {"エンディング３０", 640, 480, 1, 1, false, kEnding},
    {"エンディング３１", 120, 600, 1, 3, true, kEnding},
    {"エンディング４０", 640, 480, 1, 1, false, kEnding},
    {"エンディング５０", 640, 480, 1, 1, false, kEnding},
    {"エンディング５１", 260, 300, 1, 1, true, kEnding},
    {"エンディング５２", 120, 120, 1, 1, true, kEnding},
    {"エンディング５３", 160, 300, 1, 3, true, kEnding},
    {"エンディング６０", 640, 480, 1, 1, false, kEnding},
    {"エンディング７０", 640, 480, 1, 1, false, kEnding},
    {"エンディング７１", 300, 260, 1, 1, true, kEnding},
    {"エンディング７２", 80, 100, 1, 1, true, kEnding},
    {"エンディング７３", 520, 200, 1, 1, true, kEnding},
    {"エンディング８０", 640, 480, 1, 1, false, kEnding},
    // screens, the field map and the panel
    {"思考フェーズ外枠", 640, 480, 1, 1, false, kCommand},
    {"フィールドマップⅡ", 1920, 1920, 1, 1, false, kField},
    {"情報メイン外枠", 200, 480, 1, 1, false, kPanelScenes},
    {"タイトル外枠", 640, 480, 1, 1, false, kTitle},
    {"タイトル読込メニュー", 500, 380, 1, 1, true, kTitle},
    {"タイトル人物メニュー", 500, 380, 1, 1, true, kTitle},
    {"決定アイコン２", 272, 144, 1, 4, true, kTitle},
    {"情報マップ", 192, 192, 1, 1, false, kPanelScenes},
    {"情報思考板", 200, 200, 1, 1, true, kCommand},
    {"情報国色", 72, 6, 12, 1, true, kPanelScenes},
    {"情報マップ枠", 64, 48, 1, 1, true, kField},
    {"情報国色透過", 20, 20, 1, 1, true, kPortraitScenes},
    {"選択資金アイコン", 200, 160, 1, 4, true, kCommand},
    {"思考フェーズ板", 200, 48, 1, 1, true, kCommand},
    {"行動フェーズ板", 200, 48, 1, 1, true, kField},
    // command menus: boards of 36-pixel rows, frames at (140, 100), pagers and buttons
    {"思考チェック板", 112, 16, 7, 1, true, kCommand},
    {"思考メインメニュー板", 140, 216, 1, 1, true, kCommand},
    {"思考政策メニュー板", 140, 252, 1, 7, true, kCommand},
    {"思考人事メニュー板", 140, 252, 1, 7, true, kCommand},
    {"思考政策メニュー", 500, 380, 1, 1, true, kCommand},
    {"思考人物メニュー", 500, 380, 1, 1, true, kCommand},
    {"思考国メニュー", 500, 380, 1, 1, true, kCommand},
    {"思考出撃異動退却メニュー", 500, 380, 1, 1, true, kCommand},
    {"選択上下アイコン", 72, 144, 1, 4, true, kCommand},
    {"選択上下決定アイコン", 200, 144, 1, 4, true, kCommand},
    {"選択雇用アイコン", 200, 144, 1, 4, true, kCommand},
    {"選択解雇アイコン", 200, 144, 1, 4, true, kCommand},
    {"選択訓練アイコン", 200, 144, 1, 4, true, kCommand},
    {"決定アイコン", 132, 36, 1, 1, true, kCommand},
    {"思考情報メニュー板", 140, 108, 1, 3, true, kCommand},
    {"選択非表示アイコン", 200, 144, 1, 4, true, kCommand},
    {"思考システムメニュー板", 140, 108, 1, 3, true, kCommand},
    {"思考読込メニュー", 500, 380, 1, 1, true, kCommand},
    {"思考保存メニュー", 500, 380, 1, 1, true, kCommand},
    // portraits
    {"アシュトン", 64, 64, 1, 1, false, kPortraitScenes},
    {"クリフ", 64, 64, 1, 1, false, kPortraitScenes},
    {"ロザン", 64, 64, 1, 1, false, kPortraitScenes},
    {"クロード", 64, 64, 1, 1, false, kPortraitScenes},
    {"ピピン", 64, 64, 1, 1, false, kPortraitScenes},
    {"ハンガス", 64, 64, 1, 1, false, kPortraitScenes},
    {"サムディン", 64, 64, 1, 1, false, kPortraitScenes},
    {"ザイル", 64, 64, 1, 1, false, kPortraitScenes},
    {"アージス", 64, 64, 1, 1, false, kPortraitScenes},
    {"バッカス", 64, 64, 1, 1, false, kPortraitScenes},
    {"ゴードン", 64, 64, 1, 1, false, kPortraitScenes},
    {"リリア", 64, 64, 1, 1, false, kPortraitScenes},
    {"ギース", 64, 64, 1, 1, false, kPortraitScenes},
    {"キース", 64, 64, 1, 1, false, kPortraitScenes},
    {"民間兵", 64, 64, 1, 1, false, kPortraitScenes},
    {"傭兵", 64, 64, 1, 1, false, kPortraitScenes},
    // field sprite sheets (columns: frames, rows: facings) and the effects
    {"アシュトンA", 144, 192, 3, 4, true, kField},
    {"クリフA", 144, 192, 3, 4, true, kField},
    {"ロザンA", 144, 192, 3, 4, true, kField},
    {"クロードA", 144, 192, 3, 4, true, kField},
    {"ピピンA", 144, 192, 3, 4, true, kField},
    {"ハンガスA", 144, 192, 3, 4, true, kField},
    {"サムディンA", 144, 192, 3, 4, true, kField},
    {"ザイルA", 144, 192, 3, 4, true, kField},
    {"アージスA", 144, 192, 3, 4, true, kField},
    {"バッカスA", 144, 192, 3, 4, true, kField},
    {"ゴードンA", 144, 192, 3, 4, true, kField},
    {"リリアA", 144, 192, 3, 4, true, kField},
    {"ギースA", 144, 192, 3, 4, true, kField},
    {"キースA", 144, 192, 3, 4, true, kField},
    {"民間兵A", 144, 192, 3, 4, true, kField},
    {"傭兵A", 144, 192, 3, 4, true, kField},
    {"エフェクトA", 192, 1248, 4, 26, true, kField},
};

constexpr size_t kPictureCount = sizeof(kPictures) / sizeof(kPictures[0]);

// The picture of that name, or null.
static constexpr const Picture* Find(std::string_view name) {
    for (const Picture& p : kPictures) {
        if (name == p.name) return &p;
    }
    return nullptr;
}

// A picture as a painter names it: the name its scene's store knows it by and
// its grid of cells.
struct Sheet {
    const char* name;
    int cols, rows;
};

// Boards the command painter draws by row that no scene loads and no file holds:
// they draw nothing, but their rows are counted on their grids.
constexpr Sheet kUnloadedBoards[] = {
    {"思考外交メニュー板", 1, 7},
    {"思考人事任命メニュー板", 1, 2},
};

// The named picture with its grid, taken when compiling: a name that is neither a
// picture nor an unloaded board does not compile.
static consteval Sheet SheetOf(std::string_view name) {
    if (const Picture* p = Find(name)) return {p->name, p->cols, p->rows};
    for (const Sheet& s : kUnloadedBoards) {
        if (name == s.name) return s;
    }
    throw "no picture of that name";
}

// MUSIC/ files: the title theme, the second piece, the ending piece.
constexpr const char* kTitleMusic = "tessamorvind_4_field03.mid";
constexpr const char* kSecondMusic = "tessamorvind_4_field11.mid";
constexpr const char* kEndingMusic = "tessamorvind_5_town23.mid";
constexpr const char* kMusicFiles[] = {kTitleMusic, kSecondMusic, kEndingMusic};

}  // namespace media_manifest
