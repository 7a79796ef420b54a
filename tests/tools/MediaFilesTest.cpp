// The generator's output: every picture the scenes load, in the format and size their
// painters need, the three MIDI pieces, and identical files from two runs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "media/ColourKey.h"
#include "media/MediaManifest.h"
#include "platform/Platform.h"
#include "tools/MediaGenerator.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty vector and no error, which is why the header checks
// assert a size before they index.
std::vector<uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

// Reads little-endian, as BMP headers are stored: bytes 36 00 00 00 in hex give 54. The casts come
// before the shifts so that a high top byte does not land in the sign bit of an int. The caller
// ensures that four bytes exist at the offset.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// Owns a new folder under the system's temporary path and deletes it with its contents at the end
// of its life. Unlike the game directory helper, it leaves the working directory alone. mkdtemp
// writes the final name over the X characters, so it needs a modifiable string.
class ScratchDir {
public:
    ScratchDir() {
        std::string tmpl = (fs::temp_directory_path() / "zorvant-media-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~ScratchDir() {
        // The error code overload keeps a failed removal from throwing out of a destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    const fs::path& Path() const { return path; }

private:
    fs::path path;
};

// A decoded 24-bit picture, top row first.
struct Decoded {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    // Packs the pixel as 0xRRGGBB, so it compares directly with the key colour and with literals.
    // The coordinates must lie inside the picture.
    uint32_t At(int x, int y) const {
        const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
    }
};

// Trusts the header layout that the BMP format test checks: pixels at byte 54, 24 bits each,
// positive height.
Decoded Decode(const std::vector<uint8_t>& b) {
    Decoded pic;
    pic.width = static_cast<int>(Le32(b, 18));
    pic.height = static_cast<int>(Le32(b, 22));
    // Rows in the file are padded to a multiple of four bytes: a width of 5 needs 15 bytes and
    // takes 16. The decoded rows carry no padding.
    size_t stride = (static_cast<size_t>(pic.width) * 3 + 3) & ~static_cast<size_t>(3);
    pic.rgb.resize(static_cast<size_t>(pic.width) * pic.height * 3);
    for (int y = 0; y < pic.height; ++y) {
        // The file stores the bottom row first, so with a height of 10 the output row 0 comes from
        // file row 9.
        const uint8_t* row = &b[54 + static_cast<size_t>(pic.height - 1 - y) * stride];
        for (int x = 0; x < pic.width; ++x) {
            uint8_t* o = &pic.rgb[(static_cast<size_t>(y) * pic.width + x) * 3];
            // The file holds blue, green, red; the swap gives red, green, blue.
            o[0] = row[x * 3 + 2];
            o[1] = row[x * 3 + 1];
            o[2] = row[static_cast<size_t>(x) * 3];
        }
    }
    return pic;
}

using media_manifest::Picture;

// The file the game opens for a picture named in the manifest (CP932 here).
std::string FileName(const char* name) { return plat::Cp932ToUtf8(name) + ".dat"; }

const Picture& Manifest(const char* name) {
    const Picture* picture = media_manifest::Find(name);
    EXPECT_NE(picture, nullptr) << plat::Cp932ToUtf8(name);
    // An unknown name is recorded as a failure, and this static stand-by entry is returned, so the
    // reference outlives the call and callers need no null check.
    static const Picture kNone{"", 0, 0, 1, 1, false, 0};
    return picture ? *picture : kNone;
}

// Where each ending sprite is drawn: cells must stay inside the ending's backgrounds.
struct EndingPlace {
    const char* name;
    int x, y;
};
const EndingPlace kEndingPlaces[] = {
    {"エンディング１１", 262, 216}, {"エンディング３１", 268, 196}, {"エンディング５１", 214, 40},
    {"エンディング５２", 446, 260}, {"エンディング５３", 296, 290}, {"エンディング７１", 272, 120},
    {"エンディング７２", 446, 280}, {"エンディング７３", 114, 260},
};

// The generator runs once for the whole suite and the tests share its output folder, so they must
// only read from it. Its result is kept in a flag, and each test asserts that flag before it looks
// at the files.
class MediaFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new ScratchDir();
        MediaGenerator generator(dir->Path());
        ran = generator.Run();
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    static fs::path PicturePath(const char* name) {
        return dir->Path() / "BITMAP" / FileName(name);
    }
    static ScratchDir* dir;
    static bool ran;
};
ScratchDir* MediaFilesTest::dir = nullptr;
bool MediaFilesTest::ran = false;

TEST_F(MediaFilesTest, EveryPictureIsA24BitBottomUpBmpOfItsSize) {
    ASSERT_TRUE(ran);
    EXPECT_EQ(media_manifest::kPictureCount, 85u);
    for (const Picture& e : media_manifest::kPictures) {
        SCOPED_TRACE(plat::Cp932ToUtf8(e.name));
        std::vector<uint8_t> b = ReadAll(PicturePath(e.name));
        ASSERT_GE(b.size(), 54u);
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        EXPECT_EQ(Le32(b, 10), 54u);  // pixels right after a 40-byte info header
        EXPECT_EQ(Le32(b, 14), 40u);
        int w = static_cast<int>(Le32(b, 18)), h = static_cast<int>(Le32(b, 22));
        EXPECT_GT(h, 0);  // positive height: bottom-up rows
        EXPECT_EQ(Le16(b, 26), 1);
        EXPECT_EQ(Le16(b, 28), 24);
        EXPECT_EQ(Le32(b, 30), 0u);  // BI_RGB
        size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~static_cast<size_t>(3);
        // The size must match exactly, with nothing after the last row: 640 by 480 would be 54 +
        // 1920 * 480 = 921654 bytes.
        EXPECT_EQ(b.size(), 54 + stride * static_cast<size_t>(h));
        EXPECT_EQ(Le32(b, 2), b.size());
        EXPECT_EQ(w, e.width);
        EXPECT_EQ(h, e.height);
        // A width divisible by four makes the row length divisible by four too, so these files
        // have no row padding.
        EXPECT_EQ(w % 4, 0);
        // The sheet must split into whole cells, since cell sizes are found by integer division.
        EXPECT_EQ(w % e.cols, 0);
        EXPECT_EQ(h % e.rows, 0);
    }
}

TEST_F(MediaFilesTest, BitmapFolderHoldsExactlyTheInventory) {
    ASSERT_TRUE(ran);
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir->Path() / "BITMAP"))
        found.push_back(entry.path().filename().string());
    // Equal counts together with the presence of every manifest name leave no room for a stray
    // file, as long as the names are distinct.
    EXPECT_EQ(found.size(), media_manifest::kPictureCount);
    for (const Picture& e : media_manifest::kPictures)
        EXPECT_TRUE(fs::exists(PicturePath(e.name))) << plat::Cp932ToUtf8(e.name);
}

TEST_F(MediaFilesTest, BackgroundsHoldNoKeyColour) {
    ASSERT_TRUE(ran);
    for (const Picture& e : media_manifest::kPictures) {
        // Keyed pictures contain the key colour on purpose. In the others one such pixel is a
        // failure.
        if (e.keyed) continue;
        SCOPED_TRACE(plat::Cp932ToUtf8(e.name));
        Decoded pic = Decode(ReadAll(PicturePath(e.name)));
        size_t keyed = 0;
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x) keyed += pic.At(x, y) == kColourKey;
        EXPECT_EQ(keyed, 0u);
    }
}

TEST_F(MediaFilesTest, SpriteSheetsKeyWithMagentaAndHoldTheArmourColour) {
    ASSERT_TRUE(ran);
    const Picture& soldiers = Manifest("民間兵A");
    for (const Picture& e : media_manifest::kPictures) {
        // Sheets are picked by sharing the soldier sheet's grid and width, not by name, so a new
        // sheet of that shape is checked as well. Height is not compared; the cell height comes
        // from each sheet itself.
        if (e.cols != soldiers.cols || e.rows != soldiers.rows || e.width != soldiers.width)
            continue;
        SCOPED_TRACE(plat::Cp932ToUtf8(e.name));
        Decoded pic = Decode(ReadAll(PicturePath(e.name)));
        // every cell has a figure, key colour around it, and armour in the fight rows (sheet rows
        // 0, 1)
        const int cw = e.width / e.cols, ch = e.height / e.rows;
        const size_t cell = static_cast<size_t>(cw) * static_cast<size_t>(ch);
        for (int band = 0; band < e.rows; ++band)
            for (int col = 0; col < e.cols; ++col) {
                size_t key = 0, armour = 0;
                for (int y = band * ch; y < band * ch + ch; ++y)
                    for (int x = col * cw; x < col * cw + cw; ++x) {
                        key += pic.At(x, y) == kColourKey;
                        armour += pic.At(x, y) == 0x393939;
                    }
                // More than a third of the cell must be key colour, and fewer than all of it, so
                // that something is drawn. A 48 by 48 cell has 2304 pixels and passes with 769 to
                // 2303 key pixels.
                EXPECT_GT(key, cell / 3) << "band " << band << " col " << col;
                EXPECT_LT(key, cell) << "band " << band << " col " << col;
                // Bands count from the top of the picture, because decoding puts the top row
                // first.
                if (band >= 2) {
                    EXPECT_GT(armour, 20u) << "band " << band << " col " << col;
                }
            }
    }
}

TEST_F(MediaFilesTest, SmallMarksLeaveTheirKeyedParts) {
    ASSERT_TRUE(ran);
    // check marks: only the top-right three quarters of each square cell are drawn
    const Picture& marks = Manifest("思考チェック板");
    const int side = marks.width / marks.cols, glyphSide = side * 3 / 4;
    // The loops below use the side for both axes, so the cells have to be square.
    ASSERT_EQ(marks.height / marks.rows, side);
    Decoded checks = Decode(ReadAll(PicturePath(marks.name)));
    for (int cell = 0; cell < marks.cols; ++cell)
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // For a side of 20 the glyph side is 15: drawing may appear at x 5 to 19 and y 0
                // to 14, and the remaining 175 pixels must be key colour.
                bool glyph = x >= side - glyphSide && y < glyphSide;
                if (!glyph) {
                    EXPECT_EQ(checks.At(cell * side + x, y), kColourKey)
                        << cell << " " << x << "," << y;
                }
            }
    // cell 5 (drawn over 0, 3 and 6) keeps a see-through interior
    size_t open = 0;
    // Looks at a 10 by 10 block within the cell and wants more than 30 of its 100 pixels open, so
    // the marks beneath stay visible.
    for (int y = 1; y < 11; ++y)
        for (int x = 5; x < 15; ++x) open += checks.At(5 * side + x, y) == kColourKey;
    EXPECT_GT(open, 30u);
    // the view frame and the halo are hollow
    const Picture& frameSize = Manifest("情報マップ枠");
    Decoded frame = Decode(ReadAll(PicturePath(frameSize.name)));
    EXPECT_EQ(frame.At(frameSize.width / 2, frameSize.height / 2), kColourKey);
    EXPECT_NE(frame.At(0, 0), kColourKey);
    EXPECT_NE(frame.At(frameSize.width - 1, frameSize.height - 1), kColourKey);
    Decoded halo = Decode(ReadAll(PicturePath("情報国色透過")));
    // The whole 8 by 8 middle must be key colour, while the single point checked after it shows
    // that a ring is drawn above.
    for (int y = 6; y < 14; ++y)
        for (int x = 6; x < 14; ++x) EXPECT_EQ(halo.At(x, y), kColourKey);
    EXPECT_NE(halo.At(10, 1), kColourKey);
}

TEST_F(MediaFilesTest, EndingSpritesStayInsideTheCanvas) {
    ASSERT_TRUE(ran);
    const Picture& canvas = Manifest("エンディング１０");
    for (const EndingPlace& place : kEndingPlaces) {
        SCOPED_TRACE(plat::Cp932ToUtf8(place.name));
        // Only the height is divided: rows are stacked cells of which one has to fit, while the
        // full picture width counts.
        const int rows = Manifest(place.name).rows;
        Decoded pic = Decode(ReadAll(PicturePath(place.name)));
        // Position plus width is one past the last column, so equality still fits.
        EXPECT_LE(place.x + pic.width, canvas.width);
        EXPECT_LE(place.y + pic.height / rows, canvas.height);
    }
}

TEST_F(MediaFilesTest, MenuRowsAreButtonsUnderTheirHitRectangles) {
    ASSERT_TRUE(ran);
    // the rim of each 28-pixel button face lies on the hit rectangle [4, 136) x [36k + 4, 36k + 32)
    const char* boards[] = {"思考メインメニュー板", "思考政策メニュー板", "思考人事メニュー板",
                            "思考情報メニュー板", "思考システムメニュー板"};
    for (const char* name : boards) {
        SCOPED_TRACE(plat::Cp932ToUtf8(name));
        Decoded pic = Decode(ReadAll(PicturePath(name)));
        for (int top = 0; top < pic.height; top += 36) {
            // Samples the first line of each hit rectangle at its middle column: the second row
            // starts at 36 and is read at y 40.
            uint32_t rim = pic.At(70, top + 4);
            const uint32_t r = rim >> 16, g = (rim >> 8) & 255, b = rim & 255;
            EXPECT_LT(r + g + b, 120) << "row at " << top;  // the dark outer rim of the face
        }
    }
}

// Walks every event of the file, checking structure as it goes and collecting note count, longest
// track and tempo for the checks at the end. A failed assertion ends only this walk, and the
// caller goes on to the next file.
void CheckStandardMidi(const std::vector<uint8_t>& b) {
    ASSERT_GE(b.size(), 14u);
    ASSERT_EQ(std::string(b.begin(), b.begin() + 4), "MThd");
    // MIDI stores numbers with the high byte first, the reverse of the BMP readers above.
    auto be32 = [&](size_t at) {
        return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
               static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3];
    };
    auto be16 = [&](size_t at) { return static_cast<uint32_t>(b[at]) << 8 | b[at + 1]; };
    ASSERT_EQ(be32(4), 6u);
    EXPECT_EQ(be16(8), 1u);
    uint32_t tracks = be16(10), division = be16(12);
    ASSERT_GT(tracks, 1u);
    ASSERT_GT(division, 0u);
    // With the top bit clear the division is ticks per quarter note, which the length formula at
    // the end depends on.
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
        // Counts open notes per channel and key, starting afresh for each track, so a note must be
        // released in the track that struck it.
        int sounding[16][128] = {};
        while (at < end) {
            uint32_t delta = 0;
            // Delta times carry seven bits per byte, and a set high bit means another byte
            // follows, four at most: 81 48 in hex gives 1 * 128 + 72 = 200 ticks.
            for (int k = 0; k < 4; ++k) {
                uint8_t c = b[at++];
                delta = delta << 7 | (c & 0x7F);
                if (!(c & 0x80)) break;
            }
            tick += delta;
            ASSERT_FALSE(ended) << "events after the end of the track";
            // A byte below 128 here is already data: the previous status still applies, and the
            // position must not advance.
            if (b[at] & 0x80) status = b[at++];
            ASSERT_NE(status, 0) << "running status without a status";
            if (status == 0xFF) {
                uint8_t type = b[at++];
                uint32_t len = b[at++];
                if (type == 0x51) {
                    ASSERT_EQ(len, 3u);
                    // Three bytes give microseconds per quarter note: 07 A1 20 in hex is 500000. A
                    // later tempo event replaces an earlier one.
                    tempoUs = static_cast<uint32_t>(b[at]) << 16 |
                              static_cast<uint32_t>(b[at + 1]) << 8 | b[at + 2];
                    tempoFound = true;
                }
                if (type == 0x2F) {
                    ended = true;
                    EXPECT_EQ(len, 0u);
                }
                at += len;
                continue;
            }
            // System exclusive data has its own length and would be misread by the fixed one or
            // two data bytes below.
            ASSERT_NE(status, 0xF0);
            int kind = status >> 4, ch = status & 15;
            // Program change and channel pressure carry one data byte, the other channel messages
            // two. A wrong count would shift every later event.
            int data = (kind == 0xC || kind == 0xD) ? 1 : 2;
            uint8_t d1 = b[at], d2 = data == 2 ? b[at + 1] : 0;
            ASSERT_LT(d1, 128);
            ASSERT_LT(d2, 128);
            at += static_cast<size_t>(data);
            // A note-on with velocity 0 is a release by the MIDI standard, so it is counted in the
            // branch below.
            if (kind == 0x9 && d2 > 0) {
                ++notes;
                EXPECT_EQ(sounding[ch][d1], 0)
                    << "key " << static_cast<int>(d1) << " struck again while sounding, track " << t
                    << " tick " << tick;
                ++sounding[ch][d1];
            } else if (kind == 0x8 || (kind == 0x9 && d2 == 0)) {
                // A release without a matching strike takes the count below zero, which the check
                // after the track reports.
                --sounding[ch][d1];
            }
        }
        EXPECT_TRUE(ended) << "track " << t << " has no end-of-track";
        // The last event must end exactly where the chunk length says, neither short nor over.
        EXPECT_EQ(at, end);
        for (auto& chan : sounding)
            for (int n : chan) EXPECT_EQ(n, 0) << "a note is left sounding in track " << t;
        // The tracks of a format 1 file play together, so the piece lasts as long as its longest
        // track, not their sum.
        longest = std::max(longest, tick);
    }
    EXPECT_EQ(at, b.size());
    EXPECT_GT(notes, 200u);
    ASSERT_TRUE(tempoFound);
    // Ticks over division give quarter notes: 96000 ticks at 480 are 200 quarters, and at 500000
    // microseconds each that is 100 seconds.
    double seconds = static_cast<double>(longest) / division * tempoUs / 1e6;
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 180.0);
}

TEST_F(MediaFilesTest, MusicFilesAreStandardMidiOfOneToThreeMinutes) {
    ASSERT_TRUE(ran);
    for (const char* name : media_manifest::kMusicFiles) {
        SCOPED_TRACE(name);
        CheckStandardMidi(ReadAll(dir->Path() / "MUSIC" / name));
    }
}

TEST_F(MediaFilesTest, TwoRunsWriteIdenticalFiles) {
    ASSERT_TRUE(ran);
    ScratchDir second;
    ASSERT_TRUE(MediaGenerator(second.Path()).Run());
    size_t compared = 0;
    for (const char* sub : {"BITMAP", "MUSIC"})
        for (const auto& entry : fs::directory_iterator(dir->Path() / sub)) {
            fs::path other = second.Path() / sub / entry.path().filename();
            ASSERT_TRUE(fs::exists(other)) << entry.path().filename();
            // Comparing inside a boolean check keeps the file bytes out of the failure message.
            EXPECT_TRUE(ReadAll(entry.path()) == ReadAll(other)) << entry.path().filename();
            ++compared;
        }
    // The total guards against an empty folder, where the loop would compare nothing and still
    // pass.
    EXPECT_EQ(compared, media_manifest::kPictureCount + std::size(media_manifest::kMusicFiles));
}

TEST_F(MediaFilesTest, ContactSheetIsAPngOfEveryPicture) {
    ASSERT_TRUE(ran);
    ScratchDir out;
    // The game folder does not exist yet, so the run has to create it along with its subfolders.
    MediaGenerator generator(out.Path() / "game");
    ASSERT_TRUE(generator.Run());
    EXPECT_EQ(generator.Pictures().size(), media_manifest::kPictureCount);
    fs::path sheet = out.Path() / "sheet.png";
    ASSERT_TRUE(generator.WriteContactSheet(sheet));
    std::vector<uint8_t> b = ReadAll(sheet);
    ASSERT_GE(b.size(), 24u);
    // Byte 0 of the PNG signature is not a letter, so the name is read from bytes 1 to 3.
    EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 4), "PNG");
    // The width follows 8 signature bytes, 4 of chunk length and 4 of chunk type, high byte first.
    uint32_t width = static_cast<uint32_t>(b[16]) << 24 | static_cast<uint32_t>(b[17]) << 16 |
                     static_cast<uint32_t>(b[18]) << 8 | b[19];
    EXPECT_GE(width, 1920u);  // wide enough for the field map at full size
}

TEST(MediaGeneratorTest, ReportsAFolderItCannotWrite) {
    ScratchDir dir;
    // An ordinary file takes the place of the output folder, so no subfolder can be made beneath
    // it and the run must return false.
    fs::path blocked = dir.Path() / "file";
    std::ofstream(blocked) << "x";
    EXPECT_FALSE(MediaGenerator(blocked).Run());
}

}  // namespace
