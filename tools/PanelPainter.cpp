/*
 * Paints a game panel's artwork and small map marks, one picture per drawing method, at fixed
 * pixel positions on a Painter that the caller supplies. Each works from back to front, ground
 * first, then frames, lines and labels, so the order of calls decides what stays visible. No
 * picture depends on another having been painted. Changes of transform, antialiasing or fill rule
 * sit between a save and a restore, so later drawing is unaffected.
 */
#include "tools/PanelPainter.h"

#include <cmath>

#include "tools/ButtonPainter.h"
#include "tools/Style.h"

// The twelve colours repeat: cell 12 gives the colour of cell 0. The cell must not be negative, as
// % would keep its sign.
uint32_t PanelPainter::CountryColour(int cell) {
    const uint32_t colours[12] = {0xE8E4DC, 0x2A58E0, 0xE02828, 0x20B040, 0xF0C820, 0xA040D0,
                                  0x20C8D0, 0xF08020, 0xF070B0, 0x8A5A30, 0x303030, 0xFFFFFF};
    return colours[cell % 12];
}

void PanelPainter::Panel(const Painter& p) {
    Style::Wood(p, 0, 0, p.Width(), p.Height(), Style::kWoodDark, 53);
    cairo_t* cr = p.Cr();
    // mini-map bed (the map itself lies on window x 644..835, y 4..195)
    Painter::SetColour(cr, 0x0E0804);
    cairo_rectangle(cr, 2, 2, 196, 196);
    cairo_fill(cr);
    // a compass rose, seen only where no map lies over it
    cairo_pattern_t* sea = cairo_pattern_create_radial(100, 100, 10, 100, 100, 110);
    cairo_pattern_add_color_stop_rgb(sea, 0, 0.16, 0.24, 0.40);
    cairo_pattern_add_color_stop_rgb(sea, 1, 0.04, 0.06, 0.14);
    cairo_set_source(cr, sea);
    cairo_rectangle(cr, 4, 4, 192, 192);
    cairo_fill(cr);
    cairo_pattern_destroy(sea);
    cairo_save(cr);
    cairo_translate(cr, 100, 100);
    Painter::SetColour(cr, Style::kGoldDark);
    cairo_set_line_width(cr, 1);
    cairo_arc(cr, 0, 0, 62, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, 56, 0, 2 * M_PI);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        // Eight points 45 degrees apart, the even ones longer and wider. y grows downwards, so i =
        // 6 points north, with its tip at y = 100 - 72 = 28, just below the letter.
        double a = i * M_PI / 4, len = i % 2 ? 42 : 72, w = i % 2 ? 6 : 10;
        // Two triangles share each point's axis, one dark and one bright, which makes it look
        // folded. For i = 0 the dark one is (0, 0), (72, 0), (0, -10).
        for (int half = 0; half < 2; ++half) {
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, std::cos(a) * len, std::sin(a) * len);
            double side = half ? 1 : -1;
            cairo_line_to(cr, std::cos(a + side * M_PI / 2) * w, std::sin(a + side * M_PI / 2) * w);
            cairo_close_path(cr);
            Painter::SetColour(cr, half ? Style::kGold : Style::kGoldDark);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    p.CentredText("Ｎ", 100, 18, 14, Style::kGoldLight, 0x0E0804, 1.2);
    Style::GiltFrame(p, 0, 0, 200, 200, 4);
    // the reading area of the unit sheet and the city values
    Style::Parchment(p, 4, 202, 192, 228, 644, 202);
    Style::GiltFrame(p, 0, 198, 200, 236, 5);
    Style::Corners(p, 2, 200, 196, 232, 12);
    // the sheet's text starts at panel x 5: a 2-pixel gilt edge on the left there
    Style::Parchment(p, 2, 206, 4, 220, 644, 202);
    cairo_t* edge = p.Cr();
    cairo_save(edge);
    // Without antialiasing each one-pixel column is filled exactly: dark at x 0, gold at 1, then a
    // faint shadow at 2.
    cairo_set_antialias(edge, CAIRO_ANTIALIAS_NONE);
    Painter::SetColour(edge, 0x241405);
    cairo_rectangle(edge, 0, 206, 1, 220);
    cairo_fill(edge);
    Painter::SetColour(edge, Style::kGold);
    cairo_rectangle(edge, 1, 206, 1, 220);
    cairo_fill(edge);
    Painter::SetColour(edge, 0x3A2208, 0.35);
    cairo_rectangle(edge, 2, 206, 1, 220);
    cairo_fill(edge);
    cairo_restore(edge);
    // the crest below, under the phase board
    Style::GiltFrame(p, 0, 432, 200, 48, 4);
    p.CentredText("ZORVANTⅡ", 100, 456, 18, Style::kGoldLight, 0x1A0E06, 1.5);
}

void PanelPainter::CityBoard(const Painter& p) {
    Style::Parchment(p, 0, 0, p.Width(), p.Height(), 640, 196);
    cairo_t* cr = p.Cr();
    Painter::SetColour(cr, 0x8A6A3A, 0.14);
    cairo_rectangle(cr, 5, 5, 190, 30);
    cairo_fill(cr);
    Style::GiltLine(p, 8, 36.5, 192, 36.5);
    Style::GiltLine(p, 8, 157.5, 192, 157.5);
    Style::GiltFrame(p, 0, 0, 200, 200, 5);
    Style::Corners(p, 2, 2, 196, 196, 12);
}

void PanelPainter::FundsPager(const Painter& p) {
    cairo_t* cr = p.Cr();
    for (int band = 0; band < 4; ++band) {
        // Bands run from top to bottom but rows in reverse: band 0 at y 0 shows row 3, and band 3
        // at y 120 shows row 0.
        int row = 3 - band;
        double y = band * 40.0;
        ButtonPainter::Strip(p, y, 200, 40);
        // the funds field between the arrows, under "%7d Ｇ" at window (700, 405)
        Style::Parchment(p, 36, static_cast<int>(y) + 3, 128, 31, 676, 395);
        Painter::SetColour(cr, 0x3A2410);
        cairo_set_line_width(cr, 1);
        // Half-pixel corners put the one-pixel stroke on whole pixels, here columns 35 and 164,
        // just outside the field's 36 to 163.
        cairo_rectangle(cr, 35.5, y + 2.5, 129, 32);
        cairo_stroke(cr);
        Style::Inset(p, 36, y + 3, 128, 31);
        // a gold coin at the field's left
        cairo_arc(cr, 48, y + 18.5, 7, 0, 2 * M_PI);
        Painter::SetColour(cr, Style::kGold);
        cairo_fill_preserve(cr);
        Painter::SetColour(cr, Style::kGoldDark);
        cairo_stroke(cr);
        auto state = [](bool on) { return on ? Style::Button::Normal : Style::Button::Disabled; };
        Style::Arrow(p, 4, y + 4, 28, 28, Style::Direction::Left,
                     state(ButtonPainter::PreviousShown(row)));
        Style::Arrow(p, 168, y + 4, 28, 28, Style::Direction::Right,
                     state(ButtonPainter::NextShown(row)));
    }
}

void PanelPainter::PhaseBoard(const Painter& p, const char* label) {
    Style::Wood(p, 0, 0, 200, 48, 0x4A2A18, 61);
    cairo_t* cr = p.Cr();
    // The gradient spans the same y 6 to 42 as the rectangle it fills, which leaves 6 pixels of
    // wood on every side under the frame.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 6, 0, 42);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.50, 0.12, 0.10);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.26, 0.05, 0.04);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 6, 6, 188, 36);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Style::GiltFrame(p, 0, 0, 200, 48, 5);
    Style::GiltLine(p, 14, 38.5, 186, 38.5);
    p.CentredText(label, 100, 23, 22, Style::kGoldLight, 0x1A0604, 1.6);
}

void PanelPainter::ViewFrame(const Painter& p) {
    cairo_t* cr = p.Cr();
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    Painter::SetColour(cr, 0x101010);
    cairo_rectangle(cr, 0, 0, 64, 48);
    cairo_rectangle(cr, 3, 3, 58, 42);
    // Both rectangles turn the same way, so the default winding rule would fill the inside too;
    // even-odd leaves it empty. The first fill is a dark ring 3 pixels wide, and the second, under
    // the same rule, lays a one-pixel yellow ring along its middle.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    Painter::SetColour(cr, 0xFFE860);
    cairo_rectangle(cr, 1, 1, 62, 46);
    cairo_rectangle(cr, 2, 2, 60, 44);
    cairo_fill(cr);
    cairo_restore(cr);
}

void PanelPainter::OwnerMarks(const Painter& p) {
    cairo_t* cr = p.Cr();
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (int c = 0; c < 12; ++c) {
        Painter::SetColour(cr, 0x101010);
        cairo_rectangle(cr, c * 6, 0, 6, 6);
        cairo_fill(cr);
        // The inset leaves one pixel of the dark cell as a border on each side. A mark's position
        // is its colour index, so colour 3 starts at x 18.
        Painter::SetColour(cr, CountryColour(c));
        cairo_rectangle(cr, c * 6 + 1, 1, 4, 4);
        cairo_fill(cr);
        Painter::SetColour(cr, Painter::Mix(CountryColour(c), 0xFFFFFF, 0.55));
        cairo_rectangle(cr, c * 6 + 1, 1, 2, 1);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void PanelPainter::Halo(const Painter& p) {
    // a bold yellow ring edged in black, lit from the top left: it reads on
    // sea, grass and rock alike, around the 6-pixel mark at its centre
    cairo_t* cr = p.Cr();
    // The inner circle runs backwards so that the default winding rule leaves it as a hole; the
    // centre of the picture stays unpainted.
    auto ring = [cr](double outer, double inner) {
        cairo_new_path(cr);
        cairo_arc(cr, 10, 10, outer, 0, 2 * M_PI);
        cairo_arc_negative(cr, 10, 10, inner, 2 * M_PI, 0);
    };
    ring(10, 5.4);
    Painter::SetColour(cr, 0x140C02);
    cairo_fill(cr);
    // Lying within the first ring's 10 to 5.4, this one leaves a dark edge of 1.1 outside and 0.9
    // inside.
    ring(8.9, 6.3);
    cairo_pattern_t* g = cairo_pattern_create_linear(3, 3, 17, 17);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 1.0, 0.72);
    cairo_pattern_add_color_stop_rgb(g, 0.45, 1.0, 0.86, 0.10);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.86, 0.46, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_new_path(cr);
    // Angles grow clockwise on screen, so 189 to 261 degrees is the upper left. Radius 7.9 and
    // width 1.2 cover 7.3 to 8.5, which stays within the yellow ring.
    cairo_arc(cr, 10, 10, 7.9, M_PI * 1.05, M_PI * 1.45);
    Painter::SetColour(cr, 0xFFFFFF, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}
