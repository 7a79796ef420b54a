// One picture being painted: a cairo ARGB surface with the Mincho face for labels,
// and its conversion to the game's opaque or colour-keyed BMP pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class Painter {
public:
    Painter(int width, int height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    cairo_t* Cr() const { return cr; }
    cairo_surface_t* Surface() const { return surface; }
    int Width() const { return width; }
    int Height() const { return height; }

    static void SetColour(cairo_t* cr, uint32_t rgb, double alpha = 1.0);
    static uint32_t Mix(uint32_t a, uint32_t b, double t);
    static uint32_t Shade(uint32_t rgb, double factor);

    // Labels in the Mincho face. Centred: the ink box is centred on (cx, cy).
    void SelectFont(double size) const;
    void CentredText(const std::string& text, double cx, double cy, double size, uint32_t fill,
                     uint32_t outline, double outlineWidth, bool bold = true) const;
    // Left-aligned, y is the top of the em box.
    void Text(const std::string& text, double x, double y, double size, uint32_t fill,
              uint32_t outline, double outlineWidth, bool bold = true) const;

    // Premultiplied 0xAARRGGBB access; call Flush before and MarkDirty after direct writes.
    uint32_t* Row(int y) const;
    void Flush() const { cairo_surface_flush(surface); }
    void MarkDirty() const { cairo_surface_mark_dirty(surface); }

    // Top-down R, G, B bytes. Opaque: composed over black, never the key colour.
    // Keyed: pixels below half coverage (or, dithered, below an ordered threshold) become 0xFF00FF.
    std::vector<uint8_t> OpaqueRgb() const;
    std::vector<uint8_t> KeyedRgb(bool dither) const;

    // Copies a finished picture in (source over).
    void Draw(const Painter& source, double x, double y) const;

private:
    // Fills (and outlines) the text with its baseline origin at (x, y); the font is selected.
    void PaintText(const std::string& text, double x, double y, double size, uint32_t fill,
                   uint32_t outline, double outlineWidth, bool bold) const;

    int width;
    int height;
    cairo_surface_t* surface;
    cairo_t* cr;
};
