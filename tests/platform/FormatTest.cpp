/*
 * Checks the wsprintfA family against exact expected strings. Most tests go through Fmt, which
 * hands its arguments to wvsprintfA as a va_list and also checks the returned length, so each of
 * those cases covers both. Widths and lengths are bytes of CP932, not characters.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <ostream>
#include <string>

#include "platform/Platform.h"

using plat::wsprintfA;

namespace {

// The buffer holds the 1024 bytes that output is limited to, plus the closing NUL.
std::string Fmt(const char* format, ...) {
    char buf[1025];
    va_list args;
    va_start(args, format);
    int32_t n = plat::wvsprintfA(buf, format, args);
    va_end(args);
    EXPECT_EQ(n, static_cast<int32_t>(std::strlen(buf)));
    return std::string(buf, n);
}

}  // namespace

TEST(Format, StringWidthsCountCp932Bytes) {
    // Four katakana are eight bytes: two blanks of padding make ten.
    EXPECT_EQ(Fmt("%10s", "ルーミル"), "  ルーミル");
    EXPECT_EQ(Fmt("%-10s|", "ルーミル"), "ルーミル  |");
    EXPECT_EQ(Fmt("%10s", "ルーミル").size(), 10u);
    EXPECT_EQ(Fmt("%-10s", "ABCDEFGHIJKL"), "ABCDEFGHIJKL");  // never cut
    EXPECT_EQ(Fmt("%s", ""), "");
}

// One directive with one value. PrintTo lets a failing case show its format and number instead of
// raw bytes.
struct FormatCase {
    const char* format;
    int32_t value;
    const char* expected;
    friend void PrintTo(const FormatCase& c, std::ostream* os) {
        *os << c.format << " " << c.value;
    }
};

class IntFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(IntFormat, Formats) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(Fmt(c.format, c.value), c.expected);
}

// The sign counts towards the width (-5 in three columns gets one blank), and a number too long
// for its width is printed whole. INT32_MIN is here because its negation does not fit 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Directives, IntFormat,
    ::testing::Values(FormatCase{"%d", 0, "0"}, FormatCase{"%d", -42, "-42"},
                      FormatCase{"%d", INT32_MIN, "-2147483648"}, FormatCase{"%2d", 5, " 5"},
                      FormatCase{"%3d", -5, " -5"}, FormatCase{"%4d", 12345, "12345"},
                      FormatCase{"%5d", 100, "  100"}, FormatCase{"%7d Ｇ", 1500, "   1500 Ｇ"},
                      FormatCase{"%8d", -1, "      -1"}, FormatCase{"%-4d|", 7, "7   |"},
                      FormatCase{"%03d", 7, "007"}, FormatCase{"%3d%%", 50, " 50%"},
                      FormatCase{"現在の月 = %d", 12, "現在の月 = 12"},
                      FormatCase{"時間間隔  = %4d", 99, "時間間隔  =   99"},
                      FormatCase{"%u", -1, "4294967295"}, FormatCase{"%x", 255, "ff"},
                      FormatCase{"%ld", 9, "9"}));

TEST(Format, MixedArgumentsAndLiteralPercent) {
    EXPECT_EQ(Fmt("%sで暴動が起きました！！", "ルーミル"), "ルーミルで暴動が起きました！！");
    EXPECT_EQ(Fmt("%4d %3d %3d", 1, 22, 333), "   1  22 333");
    EXPECT_EQ(Fmt("100%%"), "100%");
    // An unknown directive keeps its percent sign, and so does a percent at the very end, where no
    // letter follows.
    EXPECT_EQ(Fmt("%q"), "%q");  // not a directive: copied
    EXPECT_EQ(Fmt("end%"), "end%");
}

TEST(Format, OutputStopsAt1024Bytes) {
    std::string big(3000, 'a');
    char buf[1100];
    // The filler shows where writing stops: 1024 letters, the NUL at index 1024, and index 1025
    // still 'x'.
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(wsprintfA(buf, "%s", big.c_str()), 1024);
    EXPECT_EQ(buf[1024], '\0');
    EXPECT_EQ(buf[1025], 'x');
}
