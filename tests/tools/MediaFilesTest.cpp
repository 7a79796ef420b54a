// The generator's output: every picture the scenes load, in the format and size their
// painters need, the three MIDI pieces, and identical files from two runs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "media/ColourKey.h"
#include "tools/MediaGenerator.h"

namespace fs = std::filesystem;

namespace {

std::string U8(const char8_t* s) { return std::string(reinterpret_cast<const char*>(s)); }

std::vector<uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

class ScratchDir {
public:
    ScratchDir() {
        std::string tmpl = (fs::temp_directory_path() / "zorvant-media-XXXXXX").string();
        path_ = mkdtemp(tmpl.data());
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// A decoded 24-bit picture, top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    uint32_t At(int x, int y) const {
        const uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
};

Picture Decode(const std::vector<uint8_t>& b) {
    Picture pic;
    pic.width = int(Le32(b, 18));
    pic.height = int(Le32(b, 22));
    size_t stride = (size_t(pic.width) * 3 + 3) & ~size_t(3);
    pic.rgb.resize(size_t(pic.width) * pic.height * 3);
    for (int y = 0; y < pic.height; ++y) {
        const uint8_t* row = &b[54 + size_t(pic.height - 1 - y) * stride];
        for (int x = 0; x < pic.width; ++x) {
            uint8_t* o = &pic.rgb[(size_t(y) * pic.width + x) * 3];
            o[0] = row[x * 3 + 2];
            o[1] = row[x * 3 + 1];
            o[2] = row[x * 3];
        }
    }
    return pic;
}

enum Use { Background, Sprite };

struct Expected {
    const char8_t* name;
    int width, height, cols, rows;
    Use use;
};

const int kSheetW = 144, kSheetH = 192;

const Expected kInventory[] = {
    // backgrounds, copied whole without the key
    {u8"思考フェーズ外枠", 640, 480, 1, 1, Background},
    {u8"タイトル外枠", 640, 480, 1, 1, Background},
    {u8"オープニングⅡ", 640, 480, 1, 1, Background},
    {u8"エンディング１０", 640, 480, 1, 1, Background},
    {u8"エンディング２０", 640, 480, 1, 1, Background},
    {u8"エンディング３０", 640, 480, 1, 1, Background},
    {u8"エンディング４０", 640, 480, 1, 1, Background},
    {u8"エンディング５０", 640, 480, 1, 1, Background},
    {u8"エンディング６０", 640, 480, 1, 1, Background},
    {u8"エンディング７０", 640, 480, 1, 1, Background},
    {u8"エンディング８０", 640, 480, 1, 1, Background},
    {u8"情報メイン外枠", 200, 480, 1, 1, Background},
    {u8"フィールドマップⅡ", 1920, 1920, 1, 1, Background},
    // panel pictures
    {u8"情報マップ", 192, 192, 1, 1, Background},
    {u8"情報マップ枠", 64, 48, 1, 1, Sprite},
    {u8"情報国色", 72, 6, 12, 1, Sprite},
    {u8"情報国色透過", 20, 20, 1, 1, Sprite},
    {u8"情報思考板", 200, 200, 1, 1, Sprite},
    {u8"選択資金アイコン", 200, 160, 1, 4, Sprite},
    {u8"思考フェーズ板", 200, 48, 1, 1, Sprite},
    {u8"行動フェーズ板", 200, 48, 1, 1, Sprite},
    // menu boards: one 36-pixel row per menu row
    {u8"思考メインメニュー板", 140, 216, 1, 1, Sprite},
    {u8"思考政策メニュー板", 140, 252, 1, 7, Sprite},
    {u8"思考人事メニュー板", 140, 252, 1, 7, Sprite},
    {u8"思考情報メニュー板", 140, 108, 1, 3, Sprite},
    {u8"思考システムメニュー板", 140, 108, 1, 3, Sprite},
    // frames at (140, 100)
    {u8"思考政策メニュー", 500, 380, 1, 1, Sprite},
    {u8"思考人物メニュー", 500, 380, 1, 1, Sprite},
    {u8"思考国メニュー", 500, 380, 1, 1, Sprite},
    {u8"思考出撃異動退却メニュー", 500, 380, 1, 1, Sprite},
    {u8"思考読込メニュー", 500, 380, 1, 1, Sprite},
    {u8"思考保存メニュー", 500, 380, 1, 1, Sprite},
    {u8"タイトル人物メニュー", 500, 380, 1, 1, Sprite},
    {u8"タイトル読込メニュー", 500, 380, 1, 1, Sprite},
    // pagers and buttons
    {u8"選択上下アイコン", 72, 144, 1, 4, Sprite},
    {u8"選択上下決定アイコン", 200, 144, 1, 4, Sprite},
    {u8"選択雇用アイコン", 200, 144, 1, 4, Sprite},
    {u8"選択解雇アイコン", 200, 144, 1, 4, Sprite},
    {u8"選択訓練アイコン", 200, 144, 1, 4, Sprite},
    {u8"選択非表示アイコン", 200, 144, 1, 4, Sprite},
    {u8"決定アイコン", 132, 36, 1, 1, Sprite},
    {u8"決定アイコン２", 272, 144, 1, 4, Sprite},
    {u8"思考チェック板", 112, 16, 7, 1, Sprite},
    {u8"オープニングアイコン", 116, 168, 1, 3, Sprite},
    // portraits
    {u8"アシュトン", 64, 64, 1, 1, Sprite}, {u8"クリフ", 64, 64, 1, 1, Sprite},
    {u8"ロザン", 64, 64, 1, 1, Sprite},     {u8"クロード", 64, 64, 1, 1, Sprite},
    {u8"ピピン", 64, 64, 1, 1, Sprite},     {u8"ハンガス", 64, 64, 1, 1, Sprite},
    {u8"サムディン", 64, 64, 1, 1, Sprite}, {u8"ザイル", 64, 64, 1, 1, Sprite},
    {u8"アージス", 64, 64, 1, 1, Sprite},   {u8"バッカス", 64, 64, 1, 1, Sprite},
    {u8"ゴードン", 64, 64, 1, 1, Sprite},   {u8"リリア", 64, 64, 1, 1, Sprite},
    {u8"ギース", 64, 64, 1, 1, Sprite},     {u8"キース", 64, 64, 1, 1, Sprite},
    {u8"民間兵", 64, 64, 1, 1, Sprite},     {u8"傭兵", 64, 64, 1, 1, Sprite},
    // field sprite sheets and effects
    {u8"アシュトンA", kSheetW, kSheetH, 3, 4, Sprite}, {u8"クリフA", kSheetW, kSheetH, 3, 4, Sprite},
    {u8"ロザンA", kSheetW, kSheetH, 3, 4, Sprite},     {u8"クロードA", kSheetW, kSheetH, 3, 4, Sprite},
    {u8"ピピンA", kSheetW, kSheetH, 3, 4, Sprite},     {u8"ハンガスA", kSheetW, kSheetH, 3, 4, Sprite},
    {u8"サムディンA", kSheetW, kSheetH, 3, 4, Sprite}, {u8"ザイルA", kSheetW, kSheetH, 3, 4, Sprite},
    {u8"アージスA", kSheetW, kSheetH, 3, 4, Sprite},   {u8"バッカスA", kSheetW, kSheetH, 3, 4, Sprite},
    {u8"ゴードンA", kSheetW, kSheetH, 3, 4, Sprite},   {u8"リリアA", kSheetW, kSheetH, 3, 4, Sprite},
    {u8"ギースA", kSheetW, kSheetH, 3, 4, Sprite},     {u8"キースA", kSheetW, kSheetH, 3, 4, Sprite},
    {u8"民間兵A", kSheetW, kSheetH, 3, 4, Sprite},     {u8"傭兵A", kSheetW, kSheetH, 3, 4, Sprite},
    {u8"エフェクトA", 192, 1248, 4, 26, Sprite},
    // ending sprites (one column, cell 0 at the top); sizes within the limits of their positions
    {u8"エンディング１１", 0, 0, 1, 5, Sprite},
    {u8"エンディング３１", 0, 0, 1, 3, Sprite},
    {u8"エンディング５１", 0, 0, 1, 1, Sprite},
    {u8"エンディング５２", 0, 0, 1, 1, Sprite},
    {u8"エンディング５３", 0, 0, 1, 3, Sprite},
    {u8"エンディング７１", 0, 0, 1, 1, Sprite},
    {u8"エンディング７２", 0, 0, 1, 1, Sprite},
    {u8"エンディング７３", 0, 0, 1, 1, Sprite},
};

// Where each ending sprite is drawn: cells must stay inside the 640x480 canvas.
struct EndingPlace {
    const char8_t* name;
    int x, y;
};
const EndingPlace kEndingPlaces[] = {
    {u8"エンディング１１", 262, 216}, {u8"エンディング３１", 268, 196}, {u8"エンディング５１", 214, 40},
    {u8"エンディング５２", 446, 260}, {u8"エンディング５３", 296, 290}, {u8"エンディング７１", 272, 120},
    {u8"エンディング７２", 446, 280}, {u8"エンディング７３", 114, 260},
};

const char* const kMusic[] = {"tessamorvind_4_field03.mid", "tessamorvind_4_field11.mid",
                              "tessamorvind_5_town23.mid"};

class MediaFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new ScratchDir();
        MediaGenerator generator(dir_->Path());
        ran_ = generator.Run();
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static fs::path PicturePath(const char8_t* name) {
        return dir_->Path() / "BITMAP" / (U8(name) + ".dat");
    }
    static ScratchDir* dir_;
    static bool ran_;
};
ScratchDir* MediaFilesTest::dir_ = nullptr;
bool MediaFilesTest::ran_ = false;

TEST_F(MediaFilesTest, EveryPictureIsA24BitBottomUpBmpOfItsSize) {
    ASSERT_TRUE(ran_);
    EXPECT_EQ(std::size(kInventory), 85u);
    for (const Expected& e : kInventory) {
        SCOPED_TRACE(U8(e.name));
        std::vector<uint8_t> b = ReadAll(PicturePath(e.name));
        ASSERT_GE(b.size(), 54u);
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        EXPECT_EQ(Le32(b, 10), 54u);   // pixels right after a 40-byte info header
        EXPECT_EQ(Le32(b, 14), 40u);
        int w = int(Le32(b, 18)), h = int(Le32(b, 22));
        EXPECT_GT(h, 0);               // positive height: bottom-up rows
        EXPECT_EQ(Le16(b, 26), 1);
        EXPECT_EQ(Le16(b, 28), 24);
        EXPECT_EQ(Le32(b, 30), 0u);    // BI_RGB
        size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
        EXPECT_EQ(b.size(), 54 + stride * size_t(h));
        EXPECT_EQ(Le32(b, 2), b.size());
        if (e.width) {
            EXPECT_EQ(w, e.width);
            EXPECT_EQ(h, e.height);
        }
        EXPECT_EQ(w % 4, 0);
        EXPECT_EQ(w % e.cols, 0);
        EXPECT_EQ(h % e.rows, 0);
    }
}

TEST_F(MediaFilesTest, BitmapFolderHoldsExactlyTheInventory) {
    ASSERT_TRUE(ran_);
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir_->Path() / "BITMAP")) found.push_back(entry.path().filename().string());
    EXPECT_EQ(found.size(), std::size(kInventory));
    for (const Expected& e : kInventory) EXPECT_TRUE(fs::exists(PicturePath(e.name))) << U8(e.name);
}

TEST_F(MediaFilesTest, BackgroundsHoldNoKeyColour) {
    ASSERT_TRUE(ran_);
    for (const Expected& e : kInventory) {
        if (e.use != Background) continue;
        SCOPED_TRACE(U8(e.name));
        Picture pic = Decode(ReadAll(PicturePath(e.name)));
        size_t keyed = 0;
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x) keyed += pic.At(x, y) == kColourKey;
        EXPECT_EQ(keyed, 0u);
    }
}

TEST_F(MediaFilesTest, SpriteSheetsKeyWithMagentaAndHoldTheArmourColour) {
    ASSERT_TRUE(ran_);
    for (const Expected& e : kInventory) {
        if (e.cols != 3 || e.rows != 4) continue;
        SCOPED_TRACE(U8(e.name));
        Picture pic = Decode(ReadAll(PicturePath(e.name)));
        // every cell has a figure, key colour around it, and armour in the fight rows (sheet rows 0, 1)
        for (int band = 0; band < 4; ++band)
            for (int col = 0; col < 3; ++col) {
                size_t key = 0, armour = 0;
                for (int y = band * 48; y < band * 48 + 48; ++y)
                    for (int x = col * 48; x < col * 48 + 48; ++x) {
                        key += pic.At(x, y) == kColourKey;
                        armour += pic.At(x, y) == 0x393939;
                    }
                EXPECT_GT(key, 48u * 48 / 3) << "band " << band << " col " << col;
                EXPECT_LT(key, 48u * 48) << "band " << band << " col " << col;
                if (band >= 2) {
                    EXPECT_GT(armour, 20u) << "band " << band << " col " << col;
                }
            }
    }
}

TEST_F(MediaFilesTest, SmallMarksLeaveTheirKeyedParts) {
    ASSERT_TRUE(ran_);
    // check marks: only the top-right 12x12 of each 16x16 cell is drawn
    Picture checks = Decode(ReadAll(PicturePath(u8"思考チェック板")));
    for (int cell = 0; cell < 7; ++cell)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                bool glyph = x >= 4 && y < 12;
                if (!glyph) {
                    EXPECT_EQ(checks.At(cell * 16 + x, y), kColourKey) << cell << " " << x << "," << y;
                }
            }
    // cell 5 (drawn over 0, 3 and 6) keeps a see-through interior
    size_t open = 0;
    for (int y = 1; y < 11; ++y)
        for (int x = 5; x < 15; ++x) open += checks.At(5 * 16 + x, y) == kColourKey;
    EXPECT_GT(open, 30u);
    // the view frame and the halo are hollow
    Picture frame = Decode(ReadAll(PicturePath(u8"情報マップ枠")));
    EXPECT_EQ(frame.At(32, 24), kColourKey);
    EXPECT_NE(frame.At(0, 0), kColourKey);
    EXPECT_NE(frame.At(63, 47), kColourKey);
    Picture halo = Decode(ReadAll(PicturePath(u8"情報国色透過")));
    for (int y = 6; y < 14; ++y)
        for (int x = 6; x < 14; ++x) EXPECT_EQ(halo.At(x, y), kColourKey);
    EXPECT_NE(halo.At(10, 1), kColourKey);
}

TEST_F(MediaFilesTest, EndingSpritesStayInsideTheCanvas) {
    ASSERT_TRUE(ran_);
    for (const EndingPlace& place : kEndingPlaces) {
        SCOPED_TRACE(U8(place.name));
        int rows = 1;
        for (const Expected& e : kInventory)
            if (U8(e.name) == U8(place.name)) rows = e.rows;
        Picture pic = Decode(ReadAll(PicturePath(place.name)));
        EXPECT_LE(place.x + pic.width, 640);
        EXPECT_LE(place.y + pic.height / rows, 480);
    }
}

TEST_F(MediaFilesTest, MenuRowsAreButtonsUnderTheirHitRectangles) {
    ASSERT_TRUE(ran_);
    // the rim of each 28-pixel button face lies on the hit rectangle [4, 136) x [36k + 4, 36k + 32)
    const char8_t* boards[] = {u8"思考メインメニュー板", u8"思考政策メニュー板", u8"思考人事メニュー板",
                               u8"思考情報メニュー板", u8"思考システムメニュー板"};
    for (const char8_t* name : boards) {
        SCOPED_TRACE(U8(name));
        Picture pic = Decode(ReadAll(PicturePath(name)));
        for (int top = 0; top < pic.height; top += 36) {
            uint32_t rim = pic.At(70, top + 4);
            int r = rim >> 16, g = (rim >> 8) & 255, b = rim & 255;
            EXPECT_LT(r + g + b, 120) << "row at " << top;  // the dark outer rim of the face
        }
    }
}

void CheckStandardMidi(const std::vector<uint8_t>& b) {
    ASSERT_GE(b.size(), 14u);
    ASSERT_EQ(std::string(b.begin(), b.begin() + 4), "MThd");
    auto be32 = [&](size_t at) {
        return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
    };
    auto be16 = [&](size_t at) { return uint32_t(b[at]) << 8 | b[at + 1]; };
    ASSERT_EQ(be32(4), 6u);
    EXPECT_EQ(be16(8), 1u);
    uint32_t tracks = be16(10), division = be16(12);
    ASSERT_GT(tracks, 1u);
    ASSERT_GT(division, 0u);
    ASSERT_EQ(division & 0x8000, 0u);
    size_t at = 14;
    uint32_t notes = 0, longest = 0, tempoUs = 0;
    bool tempoFound = false;
    for (uint32_t t = 0; t < tracks; ++t) {
        ASSERT_LE(at + 8, b.size());
        ASSERT_EQ(std::string(b.begin() + at, b.begin() + at + 4), "MTrk");
        size_t end = at + 8 + be32(at + 4);
        ASSERT_LE(end, b.size());
        at += 8;
        uint32_t tick = 0;
        uint8_t status = 0;
        bool ended = false;
        int sounding[16][128] = {};
        while (at < end) {
            uint32_t delta = 0;
            for (int k = 0; k < 4; ++k) {
                uint8_t c = b[at++];
                delta = delta << 7 | (c & 0x7F);
                if (!(c & 0x80)) break;
            }
            tick += delta;
            ASSERT_FALSE(ended) << "events after the end of the track";
            if (b[at] & 0x80) status = b[at++];
            ASSERT_NE(status, 0) << "running status without a status";
            if (status == 0xFF) {
                uint8_t type = b[at++];
                uint32_t len = b[at++];
                if (type == 0x51) {
                    ASSERT_EQ(len, 3u);
                    tempoUs = uint32_t(b[at]) << 16 | uint32_t(b[at + 1]) << 8 | b[at + 2];
                    tempoFound = true;
                }
                if (type == 0x2F) {
                    ended = true;
                    EXPECT_EQ(len, 0u);
                }
                at += len;
                continue;
            }
            ASSERT_NE(status, 0xF0);
            int kind = status >> 4, ch = status & 15;
            int data = (kind == 0xC || kind == 0xD) ? 1 : 2;
            uint8_t d1 = b[at], d2 = data == 2 ? b[at + 1] : 0;
            ASSERT_LT(d1, 128);
            ASSERT_LT(d2, 128);
            at += size_t(data);
            if (kind == 0x9 && d2 > 0) {
                ++notes;
                EXPECT_EQ(sounding[ch][d1], 0) << "key " << int(d1) << " struck again while sounding, track "
                                               << t << " tick " << tick;
                ++sounding[ch][d1];
            } else if (kind == 0x8 || (kind == 0x9 && d2 == 0)) {
                --sounding[ch][d1];
            }
        }
        EXPECT_TRUE(ended) << "track " << t << " has no end-of-track";
        EXPECT_EQ(at, end);
        for (auto& chan : sounding)
            for (int n : chan) EXPECT_EQ(n, 0) << "a note is left sounding in track " << t;
        longest = std::max(longest, tick);
    }
    EXPECT_EQ(at, b.size());
    EXPECT_GT(notes, 200u);
    ASSERT_TRUE(tempoFound);
    double seconds = double(longest) / division * tempoUs / 1e6;
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 180.0);
}

TEST_F(MediaFilesTest, MusicFilesAreStandardMidiOfOneToThreeMinutes) {
    ASSERT_TRUE(ran_);
    for (const char* name : kMusic) {
        SCOPED_TRACE(name);
        CheckStandardMidi(ReadAll(dir_->Path() / "MUSIC" / name));
    }
}

TEST_F(MediaFilesTest, TwoRunsWriteIdenticalFiles) {
    ASSERT_TRUE(ran_);
    ScratchDir second;
    ASSERT_TRUE(MediaGenerator(second.Path()).Run());
    size_t compared = 0;
    for (const char* sub : {"BITMAP", "MUSIC"})
        for (const auto& entry : fs::directory_iterator(dir_->Path() / sub)) {
            fs::path other = second.Path() / sub / entry.path().filename();
            ASSERT_TRUE(fs::exists(other)) << entry.path().filename();
            EXPECT_TRUE(ReadAll(entry.path()) == ReadAll(other)) << entry.path().filename();
            ++compared;
        }
    EXPECT_EQ(compared, 85u + 3u);
}

TEST_F(MediaFilesTest, ContactSheetIsAPngOfEveryPicture) {
    ASSERT_TRUE(ran_);
    ScratchDir out;
    MediaGenerator generator(out.Path() / "game");
    ASSERT_TRUE(generator.Run());
    EXPECT_EQ(generator.Pictures().size(), 85u);
    fs::path sheet = out.Path() / "sheet.png";
    ASSERT_TRUE(generator.WriteContactSheet(sheet));
    std::vector<uint8_t> b = ReadAll(sheet);
    ASSERT_GE(b.size(), 24u);
    EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 4), "PNG");
    uint32_t width = uint32_t(b[16]) << 24 | uint32_t(b[17]) << 16 | uint32_t(b[18]) << 8 | b[19];
    EXPECT_GE(width, 1920u);  // wide enough for the field map at full size
}

TEST(MediaGeneratorTest, ReportsAFolderItCannotWrite) {
    ScratchDir dir;
    fs::path blocked = dir.Path() / "file";
    std::ofstream(blocked) << "x";
    EXPECT_FALSE(MediaGenerator(blocked).Run());
}

}  // namespace
