/*
 * Draws the button sheets of the menus with cairo: pagers, decide buttons, check marks and title
 * buttons. The pagers and the decide button lay down a wooden strip first and then put arrows and
 * label plates on it. Sheets with several rows number them from the bottom up, so band 0 at the
 * top holds the highest row, and the row alone decides which arrows or plates look enabled or lit.
 * Nothing is kept between calls.
 */
#include "tools/ButtonPainter.h"

#include <cmath>

#include "tools/Style.h"

void ButtonPainter::Strip(const Painter& p, double y, double w, double h) {
    cairo_t* cr = p.Cr();
    Style::Wood(p, 0, int(y), int(w), int(h), Style::kWood, 41);
    Painter::SetColour(cr, 0x1A0E06);
    cairo_set_line_width(cr, 1);
    // The half-pixel offset centres the 1-pixel stroke on a pixel row, so the border stays crisp;
    // the gold line at 1.5 sits just inside the dark one.
    cairo_rectangle(cr, 0.5, y + 0.5, w - 1, h - 1);
    cairo_stroke(cr);
    Painter::SetColour(cr, Style::kGoldDark);
    cairo_rectangle(cr, 1.5, y + 1.5, w - 3, h - 3);
    cairo_stroke(cr);
}

void ButtonPainter::Pager(const Painter& p, Arrows arrows, const char* action) {
    const int w = p.Width();
    for (int band = 0; band < 4; ++band) {
        // Band 0 at the top is row 3 with both arrows on; below it come row 2 (previous), row 1
        // (next) and row 0 (neither). An arrow that is off is still drawn, in the disabled look.
        int row = 3 - band;
        double y = band * 36.0;
        Strip(p, y, w, 36);
        auto state = [](bool on) { return on ? Style::Button::Normal : Style::Button::Disabled; };
        Style::Direction prev = arrows == Arrows::UpDown ? Style::Direction::Up : Style::Direction::Left;
        Style::Direction next = arrows == Arrows::UpDown ? Style::Direction::Down : Style::Direction::Right;
        Style::Arrow(p, 4, y + 4, 28, 28, prev, state(PreviousShown(row)));
        Style::Arrow(p, 40, y + 4, 28, 28, next, state(NextShown(row)));
        // An action plate needs a sheet at least 196 wide; without one, a gold rule fills the
        // space to the right of the arrows, which end at x 67.
        if (action) Style::PlateLabel(p, action, 76, y + 4, 120, 28, 18, Style::Button::Normal);
        else if (w > 76) {
            cairo_t* cr = p.Cr();
            Painter::SetColour(cr, Style::kGoldDark);
            cairo_set_line_width(cr, 1);
            cairo_move_to(cr, 84, y + 18.5);
            cairo_line_to(cr, w - 10, y + 18.5);
            cairo_stroke(cr);
        }
    }
}

void ButtonPainter::DecideButton(const Painter& p) {
    Strip(p, 0, 132, 36);
    Style::PlateLabel(p, "決定", 8, 4, 120, 28, 18, Style::Button::Normal);
}

void ButtonPainter::TitleChoicePager(const Painter& p) {
    for (int band = 0; band < 4; ++band) {
        int row = 3 - band;
        double y = band * 36.0;
        Strip(p, y, 272, 36);
        auto state = [](bool on) { return on ? Style::Button::Normal : Style::Button::Disabled; };
        Style::Arrow(p, 4, y + 4, 28, 28, Style::Direction::Left, state(PreviousShown(row)));
        Style::Arrow(p, 40, y + 4, 28, 28, Style::Direction::Right, state(NextShown(row)));
        // Row 0 has neither arrow, and there the two plates are disabled as well; in the other
        // rows both stay normal.
        Style::Button act = row == 0 ? Style::Button::Disabled : Style::Button::Normal;
        Style::PlateLabel(p, "決定", 76, y + 4, 92, 28, 18, act);
        Style::PlateLabel(p, "観戦", 176, y + 4, 92, 28, 18, act);
    }
}

void ButtonPainter::CheckMarks(const Painter& p) {
    cairo_t* cr = p.Cr();
    cairo_save(cr);
    // Without antialiasing the slanted tick and cross get hard pixel edges; the save and restore
    // pair keeps this setting from reaching the caller's later drawing.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (int c = 0; c < 7; ++c) {
        double x = c * 16 + 4;  // glyph box: x 4..15, rows 0..11 of the cell
        const uint32_t fills[7] = {0xFFF8E8, 0xFFF8E8, 0x3060C8, 0x8C9098, 0x40A050, 0, 0x6A625A};
        if (c != 5) {
            Painter::SetColour(cr, fills[c]);
            cairo_rectangle(cr, x + 1, 1, 10, 10);
            cairo_fill(cr);
        }
        Painter::SetColour(cr, 0x3A2410);
        cairo_rectangle(cr, x, 0, 12, 1);
        cairo_rectangle(cr, x, 11, 12, 1);
        cairo_rectangle(cr, x, 0, 1, 12);
        cairo_rectangle(cr, x + 11, 0, 1, 12);
        cairo_fill(cr);
        Painter::SetColour(cr, 0xB89858);
        cairo_rectangle(cr, x + 1, 1, 10, 1);
        cairo_rectangle(cr, x + 1, 1, 1, 10);
        // Cell 5 has no filled box, so its highlight path is thrown away; left in place, it would
        // be filled red together with the tick below.
        if (c != 5) cairo_fill(cr);
        else cairo_new_path(cr);
        switch (c) {
        case 1:
            Painter::SetColour(cr, 0xC01818);
            cairo_rectangle(cr, x + 3, 3, 6, 6);
            cairo_fill(cr);
            Painter::SetColour(cr, 0xFF8070);
            cairo_rectangle(cr, x + 4, 4, 2, 2);
            cairo_fill(cr);
            break;
        case 2:
        case 4:
            Painter::SetColour(cr, 0xFFFFFF);
            // The two bars overlap in the middle; cairo's default winding rule still fills the
            // overlap, giving a solid plus.
            cairo_rectangle(cr, x + 5, 3, 2, 6);
            cairo_rectangle(cr, x + 3, 5, 6, 2);
            cairo_fill(cr);
            break;
        case 3:
            Painter::SetColour(cr, 0xFFFFFF);
            cairo_rectangle(cr, x + 3, 5, 6, 2);
            cairo_fill(cr);
            break;
        case 5:
            Painter::SetColour(cr, 0xC01010);
            cairo_move_to(cr, x + 2, 5);
            cairo_line_to(cr, x + 5, 9);
            cairo_line_to(cr, x + 12, -1);
            cairo_line_to(cr, x + 12, 2);
            cairo_line_to(cr, x + 5, 11);
            cairo_line_to(cr, x + 1, 7);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 6:
            Painter::SetColour(cr, 0xE8E0D0);
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, x + 3, 3);
            cairo_line_to(cr, x + 9, 9);
            cairo_move_to(cr, x + 9, 3);
            cairo_line_to(cr, x + 3, 9);
            cairo_stroke(cr);
            break;
        default:
            break;
        }
    }
    cairo_restore(cr);
}

void ButtonPainter::TitleButtons(const Painter& p) {
    for (int band = 0; band < 3; ++band) {
        int row = 2 - band;  // 2: none lit, 1: new game lit, 0: load lit
        double y = band * 56.0;
        Style::PlateLabel(p, "はじめから", 0, y, 116, 28, 17, row == 1 ? Style::Button::Lit : Style::Button::Normal);
        Style::PlateLabel(p, "つづきから", 0, y + 28, 116, 28, 17, row == 0 ? Style::Button::Lit : Style::Button::Normal);
    }
}
