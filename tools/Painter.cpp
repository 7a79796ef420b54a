/*
 * Draws shapes' colours and Mincho labels through cairo on one ARGB32 surface, then converts its
 * premultiplied pixels to packed RGB bytes. Both text calls select the font, work out a baseline
 * origin and hand over to one routine that strokes and fills. Both exports flush pending drawing
 * before reading rows, and shift a painted colour that equals the key, so that in keyed output
 * only cut-out pixels carry it.
 */
#include "tools/Painter.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "media/ColourKey.h"

namespace {

const char* kMinchoPath = "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf";

// Asks fontconfig only when the fixed path is absent. Fontconfig answers with its nearest match,
// so this may be another face; an empty string means no file was found.
std::string FindMincho() {
    if (std::filesystem::exists(kMinchoPath)) return kMinchoPath;
    std::string found;
    if (!FcInit()) return found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("IPAMincho"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        found = reinterpret_cast<const char*>(file);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}

// Built on the first call, then shared by every Painter. The FreeType library and face stay in
// statics because the cairo face keeps using them; if either fails to open, cairo's serif face
// stands in.
cairo_font_face_t* MinchoFace() {
    static cairo_font_face_t* face = [] {
        static FT_Library library = nullptr;
        static FT_Face ftFace = nullptr;
        std::string path = FindMincho();
        if (!path.empty() && FT_Init_FreeType(&library) == 0 &&
            FT_New_Face(library, path.c_str(), 0, &ftFace) == 0)
            return cairo_ft_font_face_create_for_ft_face(ftFace, 0);
        return cairo_toy_font_face_create("serif", CAIRO_FONT_SLANT_NORMAL,
                                          CAIRO_FONT_WEIGHT_NORMAL);
    }();
    return face;
}

const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

}  // namespace

Painter::Painter(int width, int height)
    : width(width), height(height),
      surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr(cairo_create(surface)) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

Painter::~Painter() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

void Painter::SetColour(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0,
                          (rgb & 255) / 255.0, alpha);
}

// t = 0 gives a and t = 1 gives b; results are rounded and clamped per channel. For example 0x30
// towards 0xFF at 0.55 is 48 + 113.85, which becomes 162.
uint32_t Painter::Mix(uint32_t a, uint32_t b, double t) {
    uint32_t out = 0;
    for (int s = 0; s <= 16; s += 8) {
        double ca = (a >> s) & 255, cb = (b >> s) & 255;
        out |= static_cast<uint32_t>(std::clamp(std::lround(ca + (cb - ca) * t), 0L, 255L)) << s;
    }
    return out;
}

uint32_t Painter::Shade(uint32_t rgb, double factor) {
    uint32_t out = 0;
    for (int s = 0; s <= 16; s += 8) {
        double c = ((rgb >> s) & 255) * factor;
        out |= static_cast<uint32_t>(std::clamp(std::lround(c), 0L, 255L)) << s;
    }
    return out;
}

void Painter::SelectFont(double size) const {
    cairo_set_font_face(cr, MinchoFace());
    cairo_set_font_size(cr, size);
}

void Painter::CentredText(const std::string& text, double cx, double cy, double size, uint32_t fill,
                          uint32_t outline, double outlineWidth, bool bold) const {
    SelectFont(size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // The bearings run from the text origin to the ink box, so subtracting them centres the ink
    // itself. With cx 100, bearing 2 and width 40, x is 78 and the ink spans 80 to 120.
    double x = cx - ext.x_bearing - ext.width / 2;
    double y = cy - ext.y_bearing - ext.height / 2;
    PaintText(text, x, y, size, fill, outline, outlineWidth, bold);
}

void Painter::Text(const std::string& text, double x, double y, double size, uint32_t fill,
                   uint32_t outline, double outlineWidth, bool bold) const {
    SelectFont(size);
    PaintText(text, x, y + size * 0.88, size, fill, outline, outlineWidth, bold);
}

void Painter::PaintText(const std::string& text, double x, double y, double size, uint32_t fill,
                        uint32_t outline, double outlineWidth, bool bold) const {
    cairo_save(cr);
    // cairo_save does not cover the current path, so a leftover one would be painted along with
    // the text.
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (outlineWidth > 0) {
        SetColour(cr, outline);
        // Half of a stroke falls inside the glyph and is covered by the fill, hence the doubling;
        // bold adds the width of its own stroke. At size 18, width 1.5 and bold, 4 pixels put 2
        // outside, of which bold covers 0.5.
        cairo_set_line_width(cr, outlineWidth * 2 + (bold ? size / 18 : 0));
        cairo_stroke_preserve(cr);
    }
    SetColour(cr, fill);
    if (bold) {
        cairo_set_line_width(cr, size / 18);
        cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

// The stride is in bytes and may exceed width * 4, so it is applied before the cast. y must lie in
// 0..height - 1.
uint32_t* Painter::Row(int y) const {
    return reinterpret_cast<uint32_t*>(
        cairo_image_surface_get_data(surface) +
        static_cast<size_t>(y) * static_cast<size_t>(cairo_image_surface_get_stride(surface)));
}

std::vector<uint8_t> Painter::OpaqueRgb() const {
    Flush();
    std::vector<uint8_t> out(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    uint8_t* o = out.data();
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = Row(y);
        for (int x = 0; x < width; ++x) {
            // Premultiplied channels already are the colour over black, so alpha is simply
            // dropped: half-covered white, 0x80808080, gives 128, 128, 128.
            uint32_t p = row[x];
            uint8_t r = static_cast<uint8_t>(p >> 16), g = static_cast<uint8_t>(p >> 8),
                    b = static_cast<uint8_t>(p);
            if (IsColourKey(r, g, b)) r = b = 254;
            *o++ = r;
            *o++ = g;
            *o++ = b;
        }
    }
    return out;
}

std::vector<uint8_t> Painter::KeyedRgb(bool dither) const {
    Flush();
    std::vector<uint8_t> out(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    uint8_t* o = out.data();
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = Row(y);
        for (int x = 0; x < width; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            // The matrix holds 0 to 15 once each, so dithered thresholds run from 8 to 233 in
            // steps of 15. Alpha 128 passes for entries 0 to 8, which keeps 9 pixels in 16.
            int threshold = dither ? 8 + kBayer[y & 3][x & 3] * 15 : 128;
            if (static_cast<int>(a) < threshold || a == 0) {
                *o++ = kColourKeyRed;
                *o++ = kColourKeyGreen;
                *o++ = kColourKeyBlue;
                continue;
            }
            // A kept pixel becomes fully opaque, so the premultiplication is undone, with a / 2
            // for rounding: alpha 128 and channel 64 give 16384 / 128 = 128. The test above
            // ensures that a is not zero.
            uint32_t r = std::min(255u, (((p >> 16) & 255) * 255 + a / 2) / a);
            uint32_t g = std::min(255u, (((p >> 8) & 255) * 255 + a / 2) / a);
            uint32_t b = std::min(255u, ((p & 255) * 255 + a / 2) / a);
            if (IsColourKey(r, g, b)) r = b = 254;
            *o++ = static_cast<uint8_t>(r);
            *o++ = static_cast<uint8_t>(g);
            *o++ = static_cast<uint8_t>(b);
        }
    }
    return out;
}

void Painter::Draw(const Painter& source, double x, double y) const {
    cairo_save(cr);
    cairo_set_source_surface(cr, source.Surface(), x, y);
    cairo_paint(cr);
    cairo_restore(cr);
}
