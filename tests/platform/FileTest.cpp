/*
 * Checks the conversions between CP932, which the program's strings use, and UTF-8, which file
 * names on disk use, then the file functions built around them. The file tests work on real files
 * in the temporary folder, with the process id in the names so that runs side by side do not
 * collide. One of them changes the current folder, which the whole process shares, and has to put
 * it back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/Headless.h"
#include "platform/Platform.h"
#include "tests/support/HeadlessWindow.h"

namespace fs = std::filesystem;

TEST(Encoding, UsesCodePage932) {
    // These two pairs tell code page 932 from plain Shift_JIS, which maps 81 7C to U+2212 and has
    // no 87 55.
    EXPECT_EQ(plat::Cp932ToUtf8("\x81\x7C"), "\xEF\xBC\x8D");  // full-width minus U+FF0D
    EXPECT_EQ(plat::Cp932ToUtf8("\x87\x55"), "\xE2\x85\xA1");  // Roman two U+2161
    EXPECT_EQ(std::string("ZORVANTⅡ"), "ZORVANT\x87\x55");     // literals are CP932 at run time
    EXPECT_EQ(plat::Cp932ToUtf8("ZORVANTⅡ"), "ZORVANT\xE2\x85\xA1");
    EXPECT_EQ(plat::Utf8ToCp932("\xE3\x83\xAB"), "ル");
    EXPECT_EQ(plat::Cp932ToUtf8(plat::Utf8ToCp932("\xE6\x98\x8E\xE6\x9C\x9D")),
              "\xE6\x98\x8E\xE6\x9C\x9D");
    EXPECT_EQ(plat::Cp932ToUtf8("A\x81"), "A?");  // a cut character does not stop the rest
}

TEST(Files, ReadWholeFileOpensTheUtf8NameOfACp932Path) {
    fs::path dir = fs::temp_directory_path() / ("plat-files-" + std::to_string(getpid()));
    fs::create_directories(dir / "BITMAP");
    {
        // The inner block closes the stream, so the two bytes are on disk before they are read.
        std::ofstream f(dir / "BITMAP" /
                            "\xE3\x83\x95\xE3\x82\xA3\xE3\x83\xBC\xE3\x83\xAB\xE3\x83\x89\xE3\x83"
                            "\x9E\xE3\x83\x83\xE3\x83\x97\xE2\x85\xA1.dat",
                        std::ios::binary);
        f << "BM";
    }
    fs::path old = fs::current_path();
    fs::current_path(dir);
    // Starts non-empty to show that a read replaces old contents and a failed one clears them.
    std::vector<uint8_t> bytes{9};
    EXPECT_TRUE(plat::ReadWholeFile("BITMAP/フィールドマップⅡ.dat", bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{'B', 'M'}));
    EXPECT_FALSE(plat::ReadWholeFile("BITMAP/無い.dat", bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(plat::ReadWholeFile("BITMAP", bytes));  // a folder is not a file
    // Compared with the current path rather than dir, which may contain a symbolic link.
    EXPECT_EQ(plat::Cp932ToUtf8(plat::CurrentDirectory()), fs::current_path().string());
    // Leave the folder before removing it, or later tests would run in a deleted one.
    fs::current_path(old);
    fs::remove_all(dir);
}

TEST(Files, DumpFrameWritesTheClientArea) {
    support::HeadlessWindow::Options options;
    options.windowClass = "c";
    options.title = "t";
    options.width = 646;
    options.settle = false;
    const support::HeadlessWindow window(&support::HeadlessWindow::Ignore, options);
    ASSERT_NE(window.Handle(), nullptr);
    fs::path png = fs::temp_directory_path() / ("plat-frame-" + std::to_string(getpid()) + ".png");
    fs::path bmp = fs::temp_directory_path() / ("plat-frame-" + std::to_string(getpid()) + ".bmp");
    // The same call writes either format; the file name's ending decides.
    ASSERT_TRUE(plat::headless::DumpFrame(png.string()));
    ASSERT_TRUE(plat::headless::DumpFrame(bmp.string()));
    std::ifstream p(png, std::ios::binary);
    std::vector<uint8_t> head(24);
    p.read(reinterpret_cast<char*>(head.data()), 24);
    EXPECT_EQ(std::vector<uint8_t>(head.begin(), head.begin() + 8),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    // Width and height are big-endian, at offsets 16 and 20, which is why 24 bytes are read.
    EXPECT_EQ(head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19], 640);
    EXPECT_EQ(head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23], 480);
    // Stored blocks: the size is fixed by the pixel count.
    EXPECT_GT(fs::file_size(png), 480u * (640 * 3 + 1));
    // A row of 640 * 3 = 1920 bytes is a multiple of 4, so no padding is added to the 54 header
    // bytes and the pixels.
    EXPECT_EQ(fs::file_size(bmp), 54u + 480 * 640 * 3);
    fs::remove(png);
    fs::remove(bmp);
}
