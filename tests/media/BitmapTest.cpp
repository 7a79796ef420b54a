/*
 * Builds small BMP files in memory, writes them as .dat pictures and checks what Bitmap,
 * ImageEntry and ImageStore make of them. Good files must come out as 24-bit rows, bottom row
 * first, whatever their own depth; bad ones must leave nothing loaded and show one message box.
 * The fixture collects the boxes in a list that the tests inspect after loading. A file has to be
 * written before the load that reads it, and several tests rewrite or remove it between loads to
 * see whether a picture is shared, kept or read anew.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "media/Bitmap.h"
#include "media/ImageEntry.h"
#include "media/ImageStore.h"
#include "tests/media/MediaFixture.h"
#include "tests/media/TestFiles.h"

using testfiles::Bgr;

namespace {

const char* const kNotBmp = "24 or 8 ビットBMPファイルしか読み込めません";
const char* const kNoFile = "ファイルが開けません";

// Gives neighbouring pixels different colours, so that swapped axes, rows or channels show up: (4,
// 2) is 14, 102, 206. The last channel stays below 256 while x + y is at most 55.
Bgr Ramp(int x, int y) {
    return {static_cast<uint8_t>(10 + x), static_cast<uint8_t>(100 + y),
            static_cast<uint8_t>(200 + x + y)};
}

// Here y counts the stored rows, so 0 is the bottom of the picture. With a stride of 16, pixel (1,
// 2) starts at byte 2 * 16 + 3 = 35.
Bgr PixelAt(const Bitmap& b, int x, int y) {
    const uint8_t* p = b.Pixels() + static_cast<ptrdiff_t>(y) * b.LB() + ptrdiff_t{3} * x;
    return {p[0], p[1], p[2]};
}

class BitmapLoad : public MediaFixture {};

// The file's row and the loaded row are each padded to four bytes but differ by depth. At width 5
// an 8-bit file row takes 8 bytes, while its converted row needs 15 and is padded to 16.
struct SizeCase {
    int width;
    int bits;
    int fileRow;
    int lb;
};

class BitmapSizes : public MediaFixture, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BitmapSizes, RowsConvertedBottomUpWithPaddedStride) {
    const SizeCase c = GetParam();
    const int h = 3;
    // Both depths describe the same picture, so one pixel check serves them. In the 8-bit file
    // pixel (4, 2) stores index 24, and palette entry 24 is Ramp(4, 2); this works because the
    // widths stay below 10.
    std::vector<uint8_t> file =
        c.bits == 24
            ? testfiles::Bmp24(c.width, h, Ramp)
            : testfiles::Bmp8(
                  c.width, h, [](int x, int y) { return static_cast<uint8_t>(x + 10 * y); },
                  [](int i) { return Ramp(i % 10, i / 10); });
    // The pixels start at 54 without a palette, and at 54 + 256 * 4 = 1078 with one.
    ASSERT_EQ(file.size(), (c.bits == 8 ? 1078u : 54u) + static_cast<size_t>(c.fileRow) * h);
    testfiles::WriteDat("pic", file);

    Bitmap b;
    ASSERT_TRUE(b.LoadDat("pic"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(b.LB(), c.lb);
    EXPECT_EQ(b.PB(), 3);
    EXPECT_EQ(b.Width(), c.width);
    EXPECT_EQ(b.Height(), h);
    // The bitmap remembers the depth of the file, while its header describes the converted pixels.
    EXPECT_EQ(b.BitCount(), c.bits);
    EXPECT_EQ(b.Header()->bitCount, 24);
    // The block holds the rows and nothing more.
    EXPECT_EQ(b.PixelAreaSize(), static_cast<size_t>(c.lb * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < c.width; ++x) EXPECT_EQ(PixelAt(b, x, y), Ramp(x, y)) << x << "," << y;
        // The bytes that fill up a row must be zero: at width 5 that is byte 15, at width 1 byte
        // 3.
        for (int k = 3 * c.width; k < c.lb; ++k) EXPECT_EQ(b.Pixels()[y * c.lb + k], 0) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, BitmapSizes,
                         ::testing::Values(SizeCase{5, 24, 16, 16}, SizeCase{5, 8, 8, 16},
                                           SizeCase{4, 24, 12, 12}, SizeCase{4, 8, 4, 12},
                                           SizeCase{1, 24, 4, 4}, SizeCase{1, 8, 4, 4}));

// The pixels hold the indices 0 and 255 in the bottom row and 1 above the first. For (1, 1) the
// sum 256 wraps to 0, and that pixel is not checked.
TEST_F(BitmapLoad, EightBitFileKeepsItsHeaderAreaAndBitCount) {
    std::vector<uint8_t> file = testfiles::Bmp8(
        2, 2, [](int x, int y) { return static_cast<uint8_t>(255 * x + y); },
        [](int i) {
            return Bgr{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                       static_cast<uint8_t>(i / 2)};
        });
    testfiles::Put32(file, 34, 12345);  // biSizeImage as the file says
    testfiles::WriteDat("eight", file);
    Bitmap b;
    ASSERT_TRUE(b.LoadDat("eight"));
    // 40 bytes of header and room for 256 palette entries of 4 bytes. The room is kept though the
    // pixels no longer need a palette, and it is zeroed, as the loop below checks.
    EXPECT_EQ(b.HeaderAreaSize(), 1064u);
    EXPECT_EQ(b.Pixels(), b.Block() + 1064);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(b.Header()), b.Block());
    EXPECT_EQ(b.BitCount(), 8);
    EXPECT_EQ(b.Header()->bitCount, 24);
    EXPECT_EQ(b.Header()->sizeImage, 12345u);
    EXPECT_EQ(b.Header()->clrUsed, 256u);
    EXPECT_EQ(b.Header()->width, 2);
    for (int k = 40; k < 1064; ++k) ASSERT_EQ(b.Block()[k], 0);
    EXPECT_EQ(PixelAt(b, 0, 0), (Bgr{0, 255, 0}));
    EXPECT_EQ(PixelAt(b, 1, 0), (Bgr{255, 0, 127}));
    EXPECT_EQ(PixelAt(b, 0, 1), (Bgr{1, 254, 0}));
}

TEST_F(BitmapLoad, TwentyFourBitFileHasFortyByteHeaderArea) {
    testfiles::WriteDat("tf", testfiles::Bmp24(3, 2, Ramp));
    Bitmap b;
    ASSERT_TRUE(b.LoadDat("tf"));
    EXPECT_EQ(b.HeaderAreaSize(), 40u);
    EXPECT_EQ(b.Pixels(), b.Block() + 40);
    EXPECT_EQ(b.Header()->size, 40u);
}

TEST_F(BitmapLoad, PaletteEntriesPastTheFileAreBlack) {
    // Two palette entries, the pixels right after them; index 255 lies past the end.
    std::vector<uint8_t> file(54 + 8 + 4, 0);
    // The fields set are the pixel start at 10, the header size at 14, the width at 18, the height
    // at 22 and the depth at 28. The file has 66 bytes: 54 of headers, 8 of palette and one row of
    // three indices padded to 4. Entry 255 would start at 54 + 4 * 255 = 1074, far past the end,
    // and has to be read as black rather than fetched.
    file[0] = 'B';
    file[1] = 'M';
    testfiles::Put32(file, 10, 62);
    testfiles::Put32(file, 14, 40);
    testfiles::Put32(file, 18, 3);
    testfiles::Put32(file, 22, 1);
    testfiles::Put16(file, 28, 8);
    file[54] = 1;
    file[55] = 2;
    file[56] = 3;
    file[58] = 4;
    file[59] = 5;
    file[60] = 6;
    file[62] = 0;
    file[63] = 1;
    file[64] = 255;
    testfiles::WriteDat("short palette", file);
    Bitmap b;
    ASSERT_TRUE(b.LoadDat("short palette"));
    EXPECT_EQ(PixelAt(b, 0, 0), (Bgr{1, 2, 3}));
    EXPECT_EQ(PixelAt(b, 1, 0), (Bgr{4, 5, 6}));
    EXPECT_EQ(PixelAt(b, 2, 0), (Bgr{0, 0, 0}));
}

TEST_F(BitmapLoad, MissingFileShowsBoxWithTheNameAsCaption) {
    ImageStore store;
    EXPECT_FALSE(store.Load("エンディング１０"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(boxes[0].owned);
    EXPECT_EQ(boxes[0].text, kNoFile);
    EXPECT_EQ(boxes[0].caption, "エンディング１０");
    EXPECT_EQ(boxes[0].type, plat::kMbOk);
    // A failed load must not leave an empty entry behind under the name.
    EXPECT_EQ(store.Get("エンディング１０"), nullptr);
    EXPECT_EQ(store.Count(), 0u);
}

TEST_F(BitmapLoad, UnreadableFileShowsTheOpenBox) {
    // A folder with the picture's file name exists but cannot be read as a file, which reaches the
    // same box by another way than a missing name.
    std::filesystem::create_directory(std::filesystem::path("BITMAP") /
                                      (plat::Cp932ToUtf8("フォルダ") + ".dat"));
    Bitmap b;
    EXPECT_FALSE(b.LoadDat("フォルダ"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kNoFile);
}

TEST_F(BitmapLoad, JapaneseNameFindsItsUtf8File) {
    testfiles::WriteDat("フィールドマップⅡ", testfiles::Bmp24(4, 4, Ramp));
    ImageStore store;
    EXPECT_TRUE(store.Load("フィールドマップⅡ"));
    ASSERT_NE(store.Get("フィールドマップⅡ"), nullptr);
    EXPECT_EQ(store.Get("フィールドマップⅡ")->Width(), 4);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BitmapLoad, DuplicateNameKeepsTheFirstPicture) {
    testfiles::WriteDat("dup", testfiles::Bmp24(2, 2, [](int, int) { return Bgr{1, 1, 1}; }));
    ImageStore store;
    ASSERT_TRUE(store.Load("dup"));
    const Bitmap* first = store.Get("dup");
    // The file now holds another picture, yet loading the name again succeeds without reading it
    // in: the pointer handed out before stays valid and shows the old pixels.
    testfiles::WriteDat("dup", testfiles::Bmp24(3, 3, [](int, int) { return Bgr{9, 9, 9}; }));
    EXPECT_TRUE(store.Load("dup"));
    EXPECT_EQ(store.Get("dup"), first);
    EXPECT_EQ(first->Width(), 2);
    EXPECT_EQ(PixelAt(*first, 0, 0), (Bgr{1, 1, 1}));
    EXPECT_EQ(store.Count(), 1u);
}

TEST_F(BitmapLoad, StoresNamingTheSameFileShareOnePicture) {
    testfiles::WriteDat("shared", testfiles::Bmp24(2, 2, Ramp));
    ImageStore a;
    ImageStore b;
    ASSERT_TRUE(a.Load("shared"));
    ASSERT_TRUE(b.Load("shared"));
    // Equal pointers, not just equal pixels: the second store uses the picture that the first one
    // loaded.
    EXPECT_EQ(a.Get("shared"), b.Get("shared"));
    EXPECT_EQ(b.Count(), 1u);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BitmapLoad, ChangedOrMissingFileIsReadAgain) {
    testfiles::WriteDat("changing", testfiles::Bmp24(2, 2, [](int, int) { return Bgr{1, 1, 1}; }));
    ImageStore first;
    ASSERT_TRUE(first.Load("changing"));
    // The new file differs in size as well as in pixels. Sharing has to stop here, but the picture
    // held by the first store may not be altered in place, since that store still hands it out.
    testfiles::WriteDat("changing", testfiles::Bmp24(3, 3, [](int, int) { return Bgr{9, 9, 9}; }));
    ImageStore second;
    ASSERT_TRUE(second.Load("changing"));
    ASSERT_NE(second.Get("changing"), first.Get("changing"));
    EXPECT_EQ(second.Get("changing")->Width(), 3);
    EXPECT_EQ(PixelAt(*second.Get("changing"), 0, 0), (Bgr{9, 9, 9}));
    EXPECT_EQ(first.Get("changing")->Width(), 2);  // the first store keeps what it loaded

    // Two stores still hold pictures of this name, but a new load depends on the file and fails
    // without it. The single box also shows that the earlier loads raised none.
    std::filesystem::remove(std::filesystem::path("BITMAP") / "changing.dat");
    ImageStore third;
    EXPECT_FALSE(third.Load("changing"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kNoFile);
    EXPECT_EQ(third.Get("changing"), nullptr);
}

TEST_F(BitmapLoad, GetOfUnknownNameIsNullAndAddsNothing) {
    testfiles::WriteDat("a", testfiles::Bmp24(1, 1, Ramp));
    ImageStore store;
    store.Load("a");
    // The lookup must not insert the name it fails to find, as operator[] of a map would; the
    // count below stays at 1.
    EXPECT_EQ(store.Get("b"), nullptr);
    EXPECT_EQ(store.Get(""), nullptr);
    EXPECT_EQ(store.Count(), 1u);
    EXPECT_NE(store.Get("a"), nullptr);
}

TEST_F(BitmapLoad, EntryMovesItsBitmap) {
    testfiles::WriteDat("m", testfiles::Bmp24(1, 1, Ramp));
    ImageEntry a("m");
    ASSERT_NE(a.GetBitmap(), nullptr);
    const Bitmap* b = a.GetBitmap();
    ImageEntry c(std::move(a));
    // The same address after the move means that pointers taken from the old entry go on pointing
    // at the live picture.
    EXPECT_EQ(c.GetBitmap(), b);
    // The moved-from entry is empty.
    EXPECT_EQ(a.GetBitmap(), nullptr);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(c.GetName(), "m");
    // An entry whose file is missing can still be constructed; it keeps its name and has no
    // bitmap.
    ImageEntry missing("nothing here");
    EXPECT_EQ(missing.GetBitmap(), nullptr);
    EXPECT_EQ(missing.GetName(), "nothing here");
}

TEST_F(BitmapLoad, BiggerInfoHeaderOnTwentyFourBitsIsRead) {
    // A 24-bit file with a 108-byte header: the pixels follow at bfOffBits.
    std::vector<uint8_t> small = testfiles::Bmp24(2, 1, Ramp);
    // The first 54 bytes come from the small file and the other 68 stay zero. With the pixels
    // moved to 14 + 108 = 122, a reader that assumed offset 54 would find zeros instead of the
    // ramp.
    std::vector<uint8_t> file(14 + 108, 0);
    std::copy(small.begin(), small.begin() + 54, file.begin());
    testfiles::Put32(file, 14, 108);
    testfiles::Put32(file, 10, 122);
    file.insert(file.end(), small.begin() + 54, small.end());
    testfiles::WriteDat("v4", file);
    Bitmap b;
    ASSERT_TRUE(b.LoadDat("v4"));
    EXPECT_EQ(PixelAt(b, 1, 0), Ramp(1, 0));
}

// ---- damaged files ----

struct Damage {
    // Also becomes the test's name with every character but letters and digits turned into an
    // underscore, so two entries must still differ after that.
    const char* what;
    // Receives a complete, valid 4x4 file and spoils it in place.
    std::function<void(std::vector<uint8_t>&)> apply;
    // The depth of the file that is spoiled, 24 or 8.
    int bits = 24;
};

std::vector<Damage> DamagedFiles() {
    using V = std::vector<uint8_t>;
    // The offsets are those of the BMP headers: 10 pixel start, 14 header size, 18 width, 22
    // height, 28 depth, 30 compression. The files have 102 bytes at 24 bits and 1094 at 8 bits
    // before the damage.
    return {
        {"empty", [](V& v) { v.clear(); }},
        {"shorter than the headers", [](V& v) { v.resize(53); }},
        {"headers only", [](V& v) { v.resize(54); }},
        {"not BM", [](V& v) { v[1] = 'A'; }},
        {"16 bits", [](V& v) { testfiles::Put16(v, 28, 16); }},
        {"32 bits", [](V& v) { testfiles::Put16(v, 28, 32); }},
        {"1 bit", [](V& v) { testfiles::Put16(v, 28, 1); }},
        {"core header", [](V& v) { testfiles::Put32(v, 14, 12); }},
        {"8-bit with a bigger header", [](V& v) { testfiles::Put32(v, 14, 108); }, 8},
        {"RLE8", [](V& v) { testfiles::Put32(v, 30, 1); }, 8},
        {"bit fields", [](V& v) { testfiles::Put32(v, 30, 3); }},
        {"top-down", [](V& v) { testfiles::Put32(v, 22, static_cast<uint32_t>(-4)); }},
        {"negative width", [](V& v) { testfiles::Put32(v, 18, static_cast<uint32_t>(-4)); }},
        {"zero width", [](V& v) { testfiles::Put32(v, 18, 0); }},
        {"zero height", [](V& v) { testfiles::Put32(v, 22, 0); }},
        {"width too big", [](V& v) { testfiles::Put32(v, 18, 32769); }},
        {"height too big", [](V& v) { testfiles::Put32(v, 22, 32769); }},
        {"overflowing size",
         [](V& v) {
             // The pixels would take 3 * 32768 * 32768 = 3221225472 bytes, more than an int32_t
             // can hold.
             testfiles::Put32(v, 18, 32768);
             testfiles::Put32(v, 22, 32768);
         }},
        {"size overflowing 32 bits",
         [](V& v) {
             // Here a single row, 3 * 0x7FFFFFFF bytes, already exceeds 32 bits.
             testfiles::Put32(v, 18, 0x7FFFFFFF);
             testfiles::Put32(v, 22, 0x7FFFFFFF);
         }},
        {"rows cut short", [](V& v) { v.pop_back(); }},
        {"8-bit rows cut short", [](V& v) { v.pop_back(); }, 8},
        {"8-bit palette cut short", [](V& v) { v.resize(54 + 512); }, 8},
        {"pixel offset past the end",
         [](V& v) { testfiles::Put32(v, 10, static_cast<uint32_t>(v.size())); }},
        {"pixel offset huge", [](V& v) { testfiles::Put32(v, 10, 0xFFFFFFFF); }},
    };
}

class BitmapDamaged : public MediaFixture, public ::testing::WithParamInterface<Damage> {};

TEST_P(BitmapDamaged, IsRefusedWithTheFormatBoxAndNotStored) {
    const Damage& d = GetParam();
    std::vector<uint8_t> file = d.bits == 24
                                    ? testfiles::Bmp24(4, 4, Ramp)
                                    : testfiles::Bmp8(
                                          4, 4, [](int x, int) { return static_cast<uint8_t>(x); },
                                          [](int i) {
                                              return Bgr{static_cast<uint8_t>(i), 0, 0};
                                          });
    // Works on this test's own copy; the parameter itself stays unchanged.
    d.apply(file);
    testfiles::WriteDat("壊れた絵", file);
    ImageStore store;
    EXPECT_FALSE(store.Load("壊れた絵"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kNotBmp);
    EXPECT_EQ(boxes[0].caption, "壊れた絵");
    EXPECT_FALSE(boxes[0].owned);
    EXPECT_EQ(store.Get("壊れた絵"), nullptr);
    EXPECT_EQ(store.Count(), 0u);

    Bitmap b;
    // The same bytes are given straight to the decoder, without store or file. In the empty case
    // the size is 0 and data() may be null, and the answer must be the same.
    EXPECT_EQ(b.Decode(file.data(), file.size()), Bitmap::DecodeResult::NotSupported);
    EXPECT_FALSE(b.IsLoaded());
}

INSTANTIATE_TEST_SUITE_P(Table, BitmapDamaged, ::testing::ValuesIn(DamagedFiles()),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                             std::string n;
                             // Test names may not contain spaces or hyphens: "8-bit rows cut
                             // short" becomes "8_bit_rows_cut_short". The cast is needed because
                             // isalnum is undefined for negative values.
                             for (const char* p = info.param.what; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

}  // namespace
