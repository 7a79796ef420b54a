/*
 * Paints landscape pieces straight onto the Painter's cairo context, each call covering what lies
 * beneath it, so a caller layers them from back to front, starting with the sky. Nothing here
 * saves or restores the context, so the source colour and, after Banner, the line width stay
 * changed for the next drawing. Stars and ridges take their variety from a seed passed in, the
 * castle windows from one worked out from its position.
 */
#include "tools/Scenery.h"

#include <cmath>

#include "tools/Rng.h"
#include "tools/ValueNoise.h"

namespace {
void Stop(cairo_pattern_t* g, double t, uint32_t c, double a = 1.0) {
    cairo_pattern_add_color_stop_rgba(g, t, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0,
                                      (c & 255) / 255.0, a);
}
}  // namespace

void Scenery::Sky(const Painter& p, uint32_t top, uint32_t middle, uint32_t bottom, double mid) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, p.Height());
    Stop(g, 0, top);
    Stop(g, mid, middle);
    Stop(g, 1, bottom);
    cairo_set_source(p.Cr(), g);
    cairo_paint(p.Cr());
    cairo_pattern_destroy(g);
}

void Scenery::Stars(const Painter& p, int count, double maxY, uint32_t seed) {
    Rng rng(seed);
    cairo_t* cr = p.Cr();
    for (int i = 0; i < count; ++i) {
        // The order of the draws is part of the picture: x, y, size, then brightness, four per
        // star.
        double x = rng.Range(0, p.Width()), y = rng.Range(0, maxY);
        double r = rng.Chance(0.1) ? 1.3 : 0.6;
        // Stars fade towards maxY, which must not be zero: the factor is 1 at the top, 0.7 halfway
        // and 0.4 at maxY.
        Painter::SetColour(cr, 0xFFFFF0, rng.Range(0.4, 1.0) * (1 - y / maxY * 0.6));
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void Scenery::Glow(const Painter& p, double x, double y, double r, uint32_t colour, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    Stop(g, 0, colour, alpha);
    Stop(g, 1, colour, 0);
    cairo_set_source(p.Cr(), g);
    cairo_arc(p.Cr(), x, y, r, 0, 2 * M_PI);
    cairo_fill(p.Cr());
    cairo_pattern_destroy(g);
}

void Scenery::Ridge(const Painter& p, double baseY, double amplitude, double roughness,
                    uint32_t colour, uint32_t seed) {
    ValueNoise noise(seed);
    cairo_t* cr = p.Cr();
    cairo_move_to(cr, 0, p.Height());
    for (int x = 0; x <= p.Width(); x += 2) {
        double n = noise.Fractal(x / roughness, 0.5, 5);
        cairo_line_to(cr, x, baseY - n * amplitude);
    }
    cairo_line_to(cr, p.Width(), p.Height());
    cairo_close_path(cr);
    Painter::SetColour(cr, colour);
    cairo_fill(cr);
}

void Scenery::Castle(const Painter& p, double x, double groundY, double s, uint32_t colour,
                     uint32_t windows) {
    cairo_t* cr = p.Cr();
    auto tower = [&](double cx, double w, double h, bool spire) {
        double left = x + (cx - w / 2) * s, top = groundY - h * s;
        cairo_rectangle(cr, left, top, w * s, h * s);
        // Battlements fill every other 4-unit slot: a width of 14 gives int(3.5) = 3 slots, so
        // blocks at k = 0 and 2.
        for (int k = 0; k < static_cast<int>(w / 4); k += 2)
            cairo_rectangle(cr, left + k * 4 * s, top - 3 * s, 4 * s, 3 * s);
        if (spire) {
            cairo_move_to(cr, left - 2 * s, top);
            cairo_line_to(cr, left + w * s / 2, top - h * 0.45 * s);
            cairo_line_to(cr, left + w * s + 2 * s, top);
            cairo_close_path(cr);
        }
    };
    tower(50, 80, 38, false);
    tower(14, 14, 62, true);
    tower(86, 14, 62, true);
    tower(50, 22, 82, true);
    tower(32, 10, 52, true);
    tower(68, 10, 52, true);
    Painter::SetColour(cr, colour);
    // The outlines wind the same way, so their overlaps stay solid in this single fill.
    cairo_fill(cr);
    // At x = 360 and groundY = 340 the seed is 5020; moving the castle rearranges its windows.
    Rng rng(static_cast<uint64_t>(x * 13 + groundY));
    Painter::SetColour(cr, windows);
    for (int i = 0; i < 14; ++i) {
        double wx = x + rng.Range(12, 88) * s, wy = groundY - rng.Range(8, 60) * s;
        cairo_rectangle(cr, wx, wy, 2.2 * s, 3.4 * s);
    }
    cairo_fill(cr);
    // gate
    Painter::SetColour(cr, 0x000000, 0.6);
    // From pi to 2 pi the arc passes over the top, as y points down; it ends where the rectangle
    // starts, so the translucent halves don't darken each other.
    cairo_arc(cr, x + 50 * s, groundY - 10 * s, 7 * s, M_PI, 2 * M_PI);
    cairo_rectangle(cr, x + 43 * s, groundY - 10 * s, 14 * s, 10 * s);
    cairo_fill(cr);
}

void Scenery::Banner(const Painter& p, double x, double y, double w, double h, double wave,
                     uint32_t colour) {
    cairo_t* cr = p.Cr();
    Painter::SetColour(cr, 0x3A2A1A);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x, y - 4);
    cairo_line_to(cr, x, y + h * 2.2);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + w * 0.33, y + wave, x + w * 0.66, y - wave, x + w, y + wave * 0.5);
    cairo_line_to(cr, x + w, y + h + wave * 0.5);
    // Retraces the top curve in reverse, h lower, so the cloth keeps its height along the wave.
    cairo_curve_to(cr, x + w * 0.66, y + h - wave, x + w * 0.33, y + h + wave, x, y + h);
    cairo_close_path(cr);
    Painter::SetColour(cr, colour);
    cairo_fill(cr);
}
