// Small BMP and MIDI files built in memory for the media tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace testfiles {

// Members in the order in which a BMP file stores a pixel.
struct Bgr {
    uint8_t b, g, r;
};
// Has to stay in this namespace, where gtest's EXPECT_EQ finds it through its argument type.
inline bool operator==(Bgr a, Bgr c) { return a.b == c.b && a.g == c.g && a.r == c.r; }

// Little-endian, as BMP fields are. The vector must already reach past at + 1; nothing is
// appended.
inline void Put16(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    v[at] = x & 0xFF;
    v[at + 1] = (x >> 8) & 0xFF;
}
inline void Put32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    for (int i = 0; i < 4; ++i) v[at + i] = (x >> (8 * i)) & 0xFF;
}

// A 24-bit BMP; pixel(x, y) with y counted from the bottom row (file order).
inline std::vector<uint8_t> Bmp24(int w, int h, const std::function<Bgr(int, int)>& pixel) {
    // BMP rows are padded to 4 bytes: w = 5 gives 15, then 18 & ~3 = 16.
    const int row = (w * 3 + 3) & ~3;
    std::vector<uint8_t> v(54 + static_cast<size_t>(row) * h, 0);
    v[0] = 'B';
    v[1] = 'M';
    Put32(v, 2, static_cast<uint32_t>(v.size()));
    // Pixels start after the 14-byte file header and the 40-byte info header.
    Put32(v, 10, 54);
    Put32(v, 14, 40);
    Put32(v, 18, static_cast<uint32_t>(w));
    // A positive height means that rows run from the bottom up.
    Put32(v, 22, static_cast<uint32_t>(h));
    Put16(v, 26, 1);
    Put16(v, 28, 24);
    Put32(v, 34, static_cast<uint32_t>(row * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Bgr c = pixel(x, y);
            uint8_t* p = v.data() + 54 + static_cast<ptrdiff_t>(y) * row + ptrdiff_t{3} * x;
            p[0] = c.b;
            p[1] = c.g;
            p[2] = c.r;
        }
    }
    return v;
}

// An 8-bit BMP with a full 256-entry palette (entry i = palette(i)).
inline std::vector<uint8_t> Bmp8(int w, int h, const std::function<uint8_t(int, int)>& index,
                                 const std::function<Bgr(int)>& palette) {
    // One byte per pixel, padded likewise: w = 5 gives 8.
    const int row = (w + 3) & ~3;
    std::vector<uint8_t> v(54 + 1024 + static_cast<size_t>(row) * h, 0);
    v[0] = 'B';
    v[1] = 'M';
    Put32(v, 2, static_cast<uint32_t>(v.size()));
    Put32(v, 10, 54 + 1024);
    Put32(v, 14, 40);
    Put32(v, 18, static_cast<uint32_t>(w));
    Put32(v, 22, static_cast<uint32_t>(h));
    Put16(v, 26, 1);
    Put16(v, 28, 8);
    Put32(v, 34, static_cast<uint32_t>(row * h));
    Put32(v, 46, 256);
    for (int i = 0; i < 256; ++i) {
        Bgr c = palette(i);
        v[54 + 4 * i] = c.b;
        v[55 + 4 * i] = c.g;
        v[56 + 4 * i] = c.r;
        // This byte of a palette entry is reserved in the format and is no part of the colour.
        v[57 + 4 * i] = 0x77;
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) v[54 + 1024 + y * row + x] = index(x, y);
    return v;
}

// The folder must exist: a stream that fails to open writes nothing and raises no error. An
// existing file is replaced.
inline void WriteFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Writes BITMAP/<name>.dat below the current directory (name in CP932).
inline void WriteDat(const char* cp932Name, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories("BITMAP");
    WriteFile(std::filesystem::path("BITMAP") / (plat::Cp932ToUtf8(cp932Name) + ".dat"), bytes);
}

// A format-0 MIDI file at 480 ticks per quarter and 120 bpm: one note of
// noteTicks, the track ending at lengthTicks (480 ticks = 0.5 s).
inline std::vector<uint8_t> Midi(int lengthTicks = 480, int noteTicks = 240, int program = 0) {
    // MIDI variable-length number: groups of 7 bits, highest first, with the top bit set on each
    // byte but the last. The groups are collected lowest first and emitted in reverse: 240 becomes
    // 0x81 0x70. Five bytes hold any 32-bit value.
    auto varlen = [](std::vector<uint8_t>& t, uint32_t v) {
        uint8_t buf[5];
        int n = 0;
        buf[n++] = v & 0x7F;
        while ((v >>= 7) != 0) buf[n++] = 0x80 | (v & 0x7F);
        while (n > 0) t.push_back(buf[--n]);
    };
    std::vector<uint8_t> t;
    varlen(t, 0);
    t.insert(t.end(), {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});  // tempo 500000
    varlen(t, 0);
    t.insert(t.end(), {0xC0, static_cast<uint8_t>(program)});
    varlen(t, 0);
    t.insert(t.end(), {0x90, 60, 120});
    varlen(t, static_cast<uint32_t>(noteTicks));
    t.insert(t.end(), {0x80, 60, 0});
    // Events carry the time since the one before, so only the rest of the length follows the
    // note's end. noteTicks must not exceed lengthTicks, or the negative difference becomes a huge
    // unsigned one.
    varlen(t, static_cast<uint32_t>(lengthTicks - noteTicks));
    t.insert(t.end(), {0xFF, 0x2F, 0x00});
    std::vector<uint8_t> v = {'M', 'T', 'h', 'd',  0,    0,   0,   6,   0,
                              0,   0,   1,   0x01, 0xE0, 'M', 'T', 'r', 'k'};
    // The chunk length precedes the events, so they are built first in t. MIDI stores it highest
    // byte first, unlike the BMP fields above.
    const uint32_t n = static_cast<uint32_t>(t.size());
    v.insert(v.end(), {static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16),
                       static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)});
    v.insert(v.end(), t.begin(), t.end());
    return v;
}

}  // namespace testfiles
