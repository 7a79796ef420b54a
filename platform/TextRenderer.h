// CP932 text in the Mincho face, rasterised by FreeType: the known Debian file of the
// face where fontconfig accepts it alone, else fontconfig's match for the face;
// monochrome, synthetic bold (the glyph twice, one pixel apart) and italic (a shear),
// laid out by byte class: 8 px per single-byte and 16 px per double-byte character
// at a 16 px em. The baseline is 14 px below the top of the cell.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Platform.h"

namespace plat {

// Where text goes: a pixel buffer, a clip rectangle and an optional per-pixel mask
// (1 = may be written) with its own stride.
struct PixelTarget {
    uint32_t* pixels;
    int stride;
    Rect clip;
    const uint8_t* mask;
    int maskStride;
};

struct FontSpec {
    std::string face;  // CP932, as given to CreateFontA; "" = the game's Mincho
    int em = 16;
    bool bold = false;
    bool italic = false;
};

class TextRenderer {
public:
    static constexpr int kBaseline = 14;        // at a 16 px em
    static constexpr int kItalicShear = 13107;  // 0.2 in 16.16

    static TextRenderer& Get();
    // Draws only glyph pixels, in the colour given.
    void Draw(const PixelTarget& target, const FontSpec& font, int x, int y, const char* text,
              int byteCount, uint32_t color);
    // The width of the laid-out text in pixels.
    static int Width(const FontSpec& font, const char* text, int byteCount);
    // The font file that draws the face ("" if none was found).
    std::string FontFile(const std::string& face = std::string());

private:
    struct Glyph {
        int left = 0, top = 0, width = 0, height = 0;  // top: rows above the baseline
        std::vector<uint8_t> bits;                     // width x height, 1 = ink
    };
    struct Face {
        void* ftFace = nullptr;  // FT_Face, null if nothing was found
        std::string file;
        std::map<std::tuple<uint32_t, int, bool, bool>, Glyph> glyphs;
    };
    TextRenderer() = default;
    Face& FaceFor(const std::string& cp932Face);
    const Glyph& GlyphFor(Face& face, uint32_t codepoint, const FontSpec& font);

    bool started = false;
    void* library = nullptr;  // FT_Library
    std::map<std::string, Face> faces;
};

}  // namespace plat
