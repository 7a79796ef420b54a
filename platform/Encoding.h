// CP932 <-> Unicode conversions through iconv (code page 932, not plain Shift-JIS).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

class Encoding {
public:
    // True for a byte that starts a two-byte CP932 character.
    static bool IsLeadByte(uint8_t b) {
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    }
    // Length in bytes of the character at text[i] (1 or 2; 1 for a lead byte at the end).
    static int CharLength(const char* text, int i, int byteCount);
    // The code point of one CP932 character of 1 or 2 bytes; 0 if it does not convert.
    static uint32_t CharToUnicode(const char* bytes, int length);
};

}  // namespace plat
