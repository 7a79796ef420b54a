/*
 * Translates between name texts and the small numbers that stand for them in save images. TextOf
 * indexes the array directly, while RefOf searches a hash map built from the same array on its
 * first real lookup. Saving calls RefOf and loading calls TextOf, so a known name comes back as
 * the table's own constant, valid for the whole run, and an object can hold it as a bare pointer.
 */
#include "world/NameTable.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

// Append only: a text's position is its saved reference.
// clang-format off
const char* const kTexts[] = {
    "",
    // characters (heroes, civilian soldiers, mercenaries); the heroes' portraits too
    "アシュトン", "クリフ", "クロード", "ピピン", "ハンガス", "サムディン", "ザイル",
    "バッカス", "アージス", "ゴードン", "ロザン", "リリア", "ギース", "キース",
    "ゴルバ", "ネロス", "ダルム", "ソラド", "バルデ", "ベルモ", "ゾルト", "グロム",
    "モルド", "タズマ", "ヌバロ", "ボゼフ", "ゼノム", "ドーガ", "オズロ", "メグラ",
    "ザハロ", "ビラン", "ルドガ", "ヌガト", "ガシュト", "ボドム", "ダゴル", "ヤーボ",
    "ロムザ",
    "オルガン", "ドラム", "ピアノ", "フルート", "ギター", "バイオリン", "ベース",
    "カスタネット", "ハーモニカ",
    // shared portraits; also the civilian soldiers' stat template
    "民間兵", "傭兵",
    // sprite sheets
    "アシュトンA", "クリフA", "クロードA", "ピピンA", "ハンガスA", "サムディンA", "ザイルA",
    "バッカスA", "アージスA", "ゴードンA", "ロザンA", "リリアA", "ギースA", "キースA",
    "民間兵A", "傭兵A",
    // skills: techniques
    "スラッシュ", "クロススラッシュ", "二段斬り", "急所突き", "疾風の太刀", "十字斬り",
    "霞斬り", "ぶちかまし", "火炎斬り", "一閃", "天地一閃", "ギガスラッシュ", "破烈断",
    "餓狼剣", "幻影剣", "クロスファング", "妖艶の舞", "逆風の太刀", "空破斬", "雷鳴斬り",
    "神聖炎舞", "ソードラッシュ", "なぎ払い", "振り下ろし", "真空十字斬り",
    // skills: self buffs
    "ストレングス", "ハイストレングス", "シールド", "ハイシールド", "ヒット", "ハイヒット",
    "ドッジ", "ハイドッジ", "スピード", "ハイスピード", "神眼", "本気モード", "華麗な捌き",
    "ムーブバースト", "ファイアーウォール", "剛力", "覇者のオーラ", "天の加護", "獣化",
    "心眼", "秘めたる力", "ローズダンス", "瞬地", "闘魂",
    // skills: debuffs
    "パワーブレイク", "アーマーブレイク", "アームブレイク", "フットブレイク",
    "スピードブレイク", "影縫い", "幻影", "邪眼", "闘気", "大喝", "雄叫び", "スピンショック",
    "ボディショック", "ギガブレイク",
    // countries
    "ローハン王国", "レイン王国", "ムルディン王国", "バッカス王国", "ゴードン王国",
    "エスティア王国",
    // cities
    "ルーミル", "ハミルトン", "ラムール", "サウス", "カッサム", "イシス", "ダサール",
    "ミネルバ", "アテウス", "キープ", "セネビア", "ハシャール", "バルハン", "ローハン",
    "ヴェニス", "べロール", "ラシン", "クラップ", "ローン", "テニシャ", "ハーランド",
    "ムルディン", "フォルン",
};
// clang-format on

constexpr uint32_t kCount = sizeof(kTexts) / sizeof(kTexts[0]);

// The map is built once, on the first call, and shared afterwards. Its keys are views of the
// string constants, so no text is copied.
const std::unordered_map<std::string_view, uint32_t>& Index() {
    static const std::unordered_map<std::string_view, uint32_t> index = [] {
        std::unordered_map<std::string_view, uint32_t> m;
        // emplace keeps an existing key, so if a text stood in the table twice, its lowest index
        // would be its reference.
        for (uint32_t i = 0; i < kCount; ++i) m.emplace(kTexts[i], i);
        return m;
    }();
    return index;
}

}  // namespace

const char* NameTable::Empty() { return kTexts[0]; }

uint32_t NameTable::RefOf(const char* text) {
    // Settles null before strlen could read it, and gives the empty text its 0 without building
    // the map.
    if (text == nullptr || text[0] == '\0') return 0;
    const auto& index = Index();
    auto it = index.find(std::string_view(text, std::strlen(text)));
    // kUnknown lies far beyond the table, so feeding it to TextOf gives null and not some other
    // name.
    return it == index.end() ? kUnknown : it->second;
}

// The reference is unsigned, so a negative number from a record, once cast, is a huge value and
// also gives null.
const char* NameTable::TextOf(uint32_t ref) { return ref < kCount ? kTexts[ref] : nullptr; }

bool NameTable::IsKnown(uint32_t ref) { return ref < kCount; }

// Valid references run from 0 to one less than this.
uint32_t NameTable::Count() { return kCount; }
