/*
 * Composes the title picture from back to front in fixed coordinates for a 640 by 480 picture:
 * sky, lights, far hills, castle, mist, near hills, swords, logo, rule and plinth. Later steps
 * paint over earlier ones, so their order decides what hides what. Logo measures its text first,
 * then layers glow, shadow, outline and gilded letters; Opening centres it on the point where the
 * swords cross.
 */
#include "tools/TitlePainter.h"

#include <cmath>

#include "tools/Scenery.h"
#include "tools/Style.h"

void TitlePainter::Logo(const Painter& p, double cx, double cy, double size) {
    cairo_t* cr = p.Cr();
    const char* text = "ZORVANTⅡ";
    p.SelectFont(size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    // Centres the ink rather than the pen position: with cx 320, x_bearing 4 and width 200, the
    // pen starts at 216 and the letters cover 220 to 420.
    double x = cx - ext.x_bearing - ext.width / 2, y = cy - ext.y_bearing - ext.height / 2;
    Scenery::Glow(p, cx, cy, ext.width * 0.7, 0xFFC060, 0.35);
    cairo_save(cr);
    cairo_move_to(cr, x + 3, y + 4);
    cairo_text_path(cr, text);
    Painter::SetColour(cr, 0x000000, 0.6);
    cairo_fill(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text);
    // Round joins stop the thick outline from spiking at sharp corners of the letters.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Painter::SetColour(cr, 0x1A0A02);
    cairo_set_line_width(cr, size / 9);
    // The path is preserved through both strokes and the last fill uses it up. At size 82 the dark
    // stroke is about 9.1 wide and the gold one 2.7, leaving a dark rim of about 3.2.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g =
        cairo_pattern_create_linear(0, cy - ext.height / 2, 0, cy + ext.height / 2);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.97, 0.78);
    cairo_pattern_add_color_stop_rgb(g, 0.45, 0.95, 0.76, 0.30);
    cairo_pattern_add_color_stop_rgb(g, 0.55, 0.70, 0.46, 0.10);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.98, 0.84, 0.45);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, size / 30);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void TitlePainter::Opening(const Painter& p) {
    cairo_t* cr = p.Cr();
    Scenery::Sky(p, 0x0A0A2A, 0x5A2050, 0xE87A3A, 0.62);
    Scenery::Stars(p, 160, 220, 9);
    Scenery::Glow(p, 470, 300, 220, 0xFFB060, 0.55);
    Scenery::Glow(p, 470, 300, 46, 0xFFF0C0, 1.0);
    Scenery::Ridge(p, 318, 60, 160, 0x4A2A5A, 21);
    Scenery::Ridge(p, 352, 46, 120, 0x341E42, 22);
    Scenery::Castle(p, 360, 340, 1.6, 0x1E1226, 0xFFD070);
    // evening mist in the valley below the castle
    for (int band = 0; band < 3; ++band) {
        // The bands start 14 apart but are 22 high, so neighbours overlap by 8, with peak alphas
        // of 0.22, 0.17 and 0.12.
        double y = 338 + band * 14;
        cairo_pattern_t* mist = cairo_pattern_create_linear(0, y - 10, 0, y + 12);
        cairo_pattern_add_color_stop_rgba(mist, 0, 1.0, 0.80, 0.75, 0);
        cairo_pattern_add_color_stop_rgba(mist, 0.5, 1.0, 0.80, 0.75, 0.22 - band * 0.05);
        cairo_pattern_add_color_stop_rgba(mist, 1, 1.0, 0.80, 0.75, 0);
        cairo_set_source(cr, mist);
        cairo_rectangle(cr, 0, y - 10, 640, 22);
        cairo_fill(cr);
        cairo_pattern_destroy(mist);
    }
    Scenery::Ridge(p, 392, 30, 90, 0x1A0E1C, 23);
    Scenery::Ridge(p, 436, 22, 70, 0x0E0810, 24);
    // crossed swords behind the logo
    cairo_save(cr);
    cairo_translate(cr, 320, 150);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        // The inner save gives both swords the same upright frame, so they lean equally to either
        // side and cross at the origin.
        cairo_rotate(cr, side * 0.62);
        cairo_rectangle(cr, -4, -130, 8, 210);
        cairo_pattern_t* g = cairo_pattern_create_linear(-4, 0, 4, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.58, 0.64);
        cairo_pattern_add_color_stop_rgb(g, 0.5, 0.95, 0.97, 1.0);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.45, 0.48, 0.54);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        Painter::SetColour(cr, Style::kGold);
        cairo_rectangle(cr, -20, 80, 40, 7);
        cairo_rectangle(cr, -3.5, 87, 7, 26);
        cairo_fill(cr);
        cairo_arc(cr, 0, 117, 6, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    Logo(p, 320, 150, 82);
    // ornamental rule under the logo
    Style::GiltLine(p, 140, 210.5, 500, 210.5);
    cairo_save(cr);
    cairo_translate(cr, 320, 210.5);
    // Turned by 45 degrees, the 12-pixel square becomes a diamond about 17 wide.
    cairo_rotate(cr, M_PI / 4);
    Painter::SetColour(cr, Style::kGold);
    cairo_rectangle(cr, -6, -6, 12, 12);
    cairo_fill(cr);
    Painter::SetColour(cr, 0xA01818);
    cairo_rectangle(cr, -3, -3, 6, 6);
    cairo_fill(cr);
    cairo_restore(cr);
    // stone plinth behind the two buttons (window 262..377, 424..479)
    cairo_move_to(cr, 236, 480);
    cairo_line_to(cr, 250, 414);
    cairo_line_to(cr, 390, 414);
    cairo_line_to(cr, 404, 480);
    cairo_close_path(cr);
    Painter::SetColour(cr, 0x2A2430);
    cairo_fill_preserve(cr);
    Painter::SetColour(cr, Style::kGoldDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}
