/*
 * Lays out CP932 text cell by cell and writes its ink pixels into a caller's buffer. Drawing
 * resolves the face name to an open FreeType face, finds or rasterises a bitmap for each visible
 * character, then clips and masks it pixel by pixel. Faces and glyphs stay in maps inside the one
 * renderer object, so font lookup and rasterising are paid for on first use. Failures stay there
 * too: a face without a font, or a glyph without bits, draws nothing and is not tried again.
 */
#include "platform/TextRenderer.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstdio>
#include <cstring>

#include "platform/Encoding.h"

namespace plat {

namespace {

constexpr char kFontFace[] =
    "\xef\xbc\xad\xef\xbc\xb3 \xe6\x98\x8e\xe6\x9c\x9d";  // the game's face, UTF-8
constexpr char kFallbackFamily[] = "IPAMincho";
constexpr char kFallbackFile[] = "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf";
// Where Debian puts the Mincho face: its own package, then the Mincho alternative.
constexpr const char* kKnownFiles[] = {kFallbackFile,
                                       "/usr/share/fonts/truetype/fonts-japanese-mincho.ttf"};

// The file of the best Japanese match for the family in the configuration (null: the
// system's), or "" if it covers no kana.
std::string Match(FcConfig* config, const char* family) {
    std::string file;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    // Both substitutions have to run before the match, which expects a completed pattern.
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    // The match returns the closest font even when the family is not installed, hence the checks
    // on coverage and spacing below.
    FcPattern* font = FcFontMatch(config, pat, &result);
    if (font != nullptr) {
        FcChar8* path = nullptr;
        FcCharSet* cs = nullptr;
        // Stays proportional if the font states no spacing, so such a font is refused.
        int spacing = FC_PROPORTIONAL;
        FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
        bool kana = FcPatternGetCharSet(font, FC_CHARSET, 0, &cs) == FcResultMatch &&
                    FcCharSetHasChar(cs, 0x3042) && FcCharSetHasChar(cs, 0x660E);
        // A proportional face would not keep the game's columns; want dual or mono.
        if (kana && spacing != FC_PROPORTIONAL &&
            FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch) {
            // The path belongs to the pattern, so it is copied before the pattern is destroyed.
            file = reinterpret_cast<const char*>(path);
        }
        FcPatternDestroy(font);
    }
    FcPatternDestroy(pat);
    return file;
}

// The first known Mincho file that passes the match, each asked of a configuration that
// holds only that file: no system configuration read, no font cache of other programs.
const std::string& KnownMincho() {
    // Runs once per process; an empty result is kept as well.
    static const std::string found = [] {
        for (const char* known : kKnownFiles) {
            FcConfig* config = FcConfigCreate();
            std::string file;
            if (config != nullptr &&
                FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(known)))
                file = Match(config, kFallbackFamily);
            if (config != nullptr) FcConfigDestroy(config);
            if (!file.empty()) return file;
        }
        return std::string();
    }();
    return found;
}

}  // namespace

TextRenderer& TextRenderer::Get() {
    // Never deleted, so no destructor runs at exit while other static objects may still draw.
    static TextRenderer* r = new TextRenderer;  // lives as long as the process
    return *r;
}

TextRenderer::Face& TextRenderer::FaceFor(const std::string& cp932Face) {
    auto it = faces.find(cp932Face);
    if (it != faces.end()) return it->second;
    // The entry goes in before anything can fail, so a failed search is remembered as a null
    // ftFace. Map references stay valid when other faces are added.
    Face& f = faces[cp932Face];
    if (!started) {
        started = true;
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) == 0) library = lib;
        else std::fprintf(stderr, "text: FreeType does not start\n");
    }
    if (library == nullptr) return f;
    std::vector<std::string> candidates{KnownMincho()};
    // Fontconfig's system setup is consulted only if no known file passed; otherwise that file
    // serves whatever face name was asked for.
    if (candidates.front().empty() && FcInit()) {
        std::string family = cp932Face.empty() ? std::string(kFontFace) : Cp932ToUtf8(cp932Face);
        candidates.push_back(Match(nullptr, family.c_str()));
        candidates.push_back(Match(nullptr, kFallbackFamily));
    }
    // Last resort: opened by path even if fontconfig refused it or did not start.
    candidates.push_back(kFallbackFile);
    for (const std::string& c : candidates) {
        if (c.empty()) continue;
        FT_Face face = nullptr;
        if (FT_New_Face(static_cast<FT_Library>(library), c.c_str(), 0, &face) == 0) {
            f.ftFace = face;
            f.file = c;
            return f;
        }
    }
    std::fprintf(stderr, "text: no Mincho font found; the game cannot start without one\n");
    return f;
}

std::string TextRenderer::FontFile(const std::string& face) { return FaceFor(face).file; }

const TextRenderer::Glyph& TextRenderer::GlyphFor(Face& f, uint32_t codepoint,
                                                  const FontSpec& font) {
    // The face is not part of the key because each Face has its own glyph map.
    auto key = std::make_tuple(codepoint, font.em, font.bold, font.italic);
    auto it = f.glyphs.find(key);
    if (it != f.glyphs.end()) return it->second;
    Glyph& g = f.glyphs[key];
    FT_Face face = static_cast<FT_Face>(f.ftFace);
    FT_UInt index = FT_Get_Char_Index(face, codepoint);
    // Index 0 means the font lacks the character, which leaves an empty glyph. Embedded bitmaps
    // are refused because the shear needs an outline.
    if (index == 0 || FT_Set_Pixel_Sizes(face, 0, font.em) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return g;
    }
    if (font.italic) {
        // x grows by 0.2 of the height above the baseline: a point 10 px up moves 2 px right, and
        // the baseline stays put.
        FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
        FT_Outline_Transform(&face->glyph->outline, &shear);
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) return g;
    const FT_Bitmap& bm = face->glyph->bitmap;
    // Bold needs one more column for the shifted copy of the last one.
    int extra = font.bold ? 1 : 0;
    g.left = face->glyph->bitmap_left;
    g.top = face->glyph->bitmap_top;
    g.width = static_cast<int>(bm.width) + extra;
    g.height = static_cast<int>(bm.rows);
    g.bits.assign(static_cast<size_t>(g.width) * g.height, 0);
    for (int r = 0; r < g.height; ++r) {
        const uint8_t* row = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
        for (int c = 0; c < static_cast<int>(bm.width); ++c) {
            // Pixels are packed eight to a byte, highest bit first: column 10 is byte 1, mask
            // 0x20.
            if (row[c >> 3] & (0x80 >> (c & 7))) {
                g.bits[static_cast<size_t>(r) * g.width + c] = 1;
                if (font.bold) g.bits[static_cast<size_t>(r) * g.width + c + 1] = 1;
            }
        }
    }
    return g;
}

int TextRenderer::Width(const FontSpec& font, const char* text, int byteCount) {
    int w = 0;
    for (int i = 0; i < byteCount;) {
        int len = Encoding::CharLength(text, i, byteCount);
        // Must agree with the advance in Draw. At em 16, two double-byte characters and one
        // single-byte make 40 px.
        w += len == 2 ? font.em : font.em / 2;
        i += len;
    }
    return w;
}

void TextRenderer::Draw(const PixelTarget& t, const FontSpec& font, int x, int y, const char* text,
                        int byteCount, uint32_t color) {
    if (text == nullptr || byteCount <= 0) return;
    Face& face = FaceFor(font.face);
    if (face.ftFace == nullptr) return;
    // Scales with the size: at em 24 the baseline is 14 * 24 / 16 = 21 px below y.
    int baseline = y + kBaseline * font.em / 16;
    int pen = x;
    for (int i = 0; i < byteCount;) {
        int len = Encoding::CharLength(text, i, byteCount);
        int advance = len == 2 ? font.em : font.em / 2;
        // Unsigned, so that lead bytes from 0x80 up do not compare as below a space. The test
        // allows two ems of slack on the left for ink beyond its cell: with em 16 and a clip
        // starting at 100, pen 68 is skipped and 69 is drawn.
        uint8_t b = static_cast<uint8_t>(text[i]);
        // Control characters (the TAB among them) and spaces leave a blank cell.
        if (b > 0x20 && pen < t.clip.right && pen + 2 * font.em > t.clip.left) {
            uint32_t cp = Encoding::CharToUnicode(text + i, len);
            if (cp != 0) {
                const Glyph& g = GlyphFor(face, cp, font);
                int gx = pen + g.left;
                int gy = baseline - g.top;
                for (int r = 0; r < g.height; ++r) {
                    int py = gy + r;
                    // The clip is the only bounds check, so it must lie within both the pixel
                    // buffer and the mask.
                    if (py < t.clip.top || py >= t.clip.bottom) continue;
                    for (int c = 0; c < g.width; ++c) {
                        int px = gx + c;
                        if (px < t.clip.left || px >= t.clip.right) continue;
                        if (!g.bits[static_cast<size_t>(r) * g.width + c]) continue;
                        if (t.mask != nullptr &&
                            !t.mask[static_cast<size_t>(py) * t.maskStride + px])
                            continue;
                        t.pixels[static_cast<ptrdiff_t>(py) * t.stride + px] = color;
                    }
                }
            }
        }
        // Blank, clipped and missing characters advance too, which keeps the columns aligned.
        pen += advance;
        i += len;
    }
}

}  // namespace plat
