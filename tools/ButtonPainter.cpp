/*
 * Paints button sheets as wooden bands 36 pixels high, a title menu sheet of 56-pixel bands and a
 * strip of seven check boxes. Bands are drawn from the top, but sheet rows count from the bottom,
 * so the pager loops turn a band into a row before asking PreviousShown and NextShown which arrows
 * are live. Strip lays the wood, and arrows and plates go over it, so it has to come first in a
 * band.
 */
#include "tools/ButtonPainter.h"

#include <cmath>

#include "tools/Style.h"

// The strokes are inset by half a pixel so that a 1-pixel line fills one pixel column instead of
// blurring over two: for w 132 the dark edge covers columns 0 and 131, the gold one columns 1 and
// 130. The wood is cut to whole pixels, so whole numbers keep it aligned with the edges.
void ButtonPainter::Strip(const Painter& p, double y, double w, double h) {
    cairo_t* cr = p.Cr();
    Style::Wood(p, 0, static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), Style::kWood,
                41);
    Painter::SetColour(cr, 0x1A0E06);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 0.5, y + 0.5, w - 1, h - 1);
    cairo_stroke(cr);
    Painter::SetColour(cr, Style::kGoldDark);
    cairo_rectangle(cr, 1.5, y + 1.5, w - 3, h - 3);
    cairo_stroke(cr);
}

void ButtonPainter::Pager(const Painter& p, Arrows arrows, const char* action) {
    const int w = p.Width();
    for (int band = 0; band < 4; ++band) {
        // Band 0 at y 0 is row 3 with both arrows live; band 3 at y 108 is row 0 with neither.
        int row = 3 - band;
        double y = band * 36.0;
        Strip(p, y, w, 36);
        auto state = [](bool on) { return on ? Style::Button::Normal : Style::Button::Disabled; };
        Style::Direction prev =
            arrows == Arrows::UpDown ? Style::Direction::Up : Style::Direction::Left;
        Style::Direction next =
            arrows == Arrows::UpDown ? Style::Direction::Down : Style::Direction::Right;
        // A dead arrow is still drawn, in its disabled look, so the four rows share one layout.
        Style::Arrow(p, 4, y + 4, 28, 28, prev, state(PreviousShown(row)));
        Style::Arrow(p, 40, y + 4, 28, 28, next, state(NextShown(row)));
        if (action) Style::PlateLabel(p, action, 76, y + 4, 120, 28, 18, Style::Button::Normal);
        else if (w > 76) {
            // Without a plate, a sheet wider than the arrow pair gets a gold rule in the plate's
            // place.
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
        // Row 0 greys both plates along with the arrows; rows 1 to 3 keep them live.
        Style::Button act = row == 0 ? Style::Button::Disabled : Style::Button::Normal;
        Style::PlateLabel(p, "決定", 76, y + 4, 92, 28, 18, act);
        Style::PlateLabel(p, "観戦", 176, y + 4, 92, 28, 18, act);
    }
}

void ButtonPainter::CheckMarks(const Painter& p) {
    cairo_t* cr = p.Cr();
    cairo_save(cr);
    // Shapes this small need hard pixel edges; the restore at the end brings the caller's
    // antialiasing back.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    auto box = [cr](double x, double y, double w, double h, uint32_t rgb) {
        Painter::SetColour(cr, rgb);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    };
    for (int c = 0; c < 7; ++c) {
        // an 8-pixel box at x 4..11, rows 2..9: inside a list row's click box
        // (cell x 4..15) and clear of a radio label 12 pixels to the right
        const double x = c * 16 + 4, y = 2;
        // Entry 5 is a filler that is not read, since the tick's cell skips the fill.
        const uint32_t fills[7] = {0xFFF8E8, 0xFFF8E8, 0x3060C8, 0x8C9098, 0x40A050, 0, 0x6A625A};
        if (c != 5) {
            box(x + 1, y + 1, 6, 6, fills[c]);
            // lit from the top left: the inner bottom and right a shade darker
            box(x + 1, y + 6, 6, 1, Painter::Shade(fills[c], 0.82));
            box(x + 6, y + 1, 1, 6, Painter::Shade(fills[c], 0.82));
            // These lines are 5 long against 6 for the shade, so the corners (x + 6, y + 1) and (x
            // + 1, y + 6) stay shaded.
            box(x + 1, y + 1, 5, 1, Painter::Mix(fills[c], 0x3A2410, 0.35));
            box(x + 1, y + 1, 1, 5, Painter::Mix(fills[c], 0x3A2410, 0.35));
        }
        // the tick's cell keeps the box's edge, open inside
        box(x, y, 8, 1, 0x3A2410);
        box(x, y + 7, 8, 1, 0x3A2410);
        box(x, y, 1, 8, 0x3A2410);
        box(x + 7, y, 1, 8, 0x3A2410);
        switch (c) {
        case 1:
            box(x + 2, y + 2, 4, 4, 0xB01414);
            box(x + 2, y + 5, 4, 1, 0x7A0A0A);
            box(x + 5, y + 2, 1, 4, 0x7A0A0A);
            box(x + 2, y + 2, 2, 1, 0xFF8A78);
            box(x + 2, y + 3, 1, 1, 0xFF8A78);
            break;
        case 2:
        case 4:
            // Two crossed bars make a 4 by 4 dot with its corners cut off.
            box(x + 3, y + 2, 2, 4, 0xFFFFFF);
            box(x + 2, y + 3, 4, 2, 0xFFFFFF);
            break;
        case 3: box(x + 2, y + 3, 4, 2, 0xFFFFFF); break;
        case 5:
            // a tick over the box, its stroke running up past the top right
            Painter::SetColour(cr, 0xC01010);
            // With x at 84 the tick reaches x 94 and y 0, still inside its cell of 80 to 95.
            cairo_move_to(cr, x + 1, y + 3);
            cairo_line_to(cr, x + 3, y + 5);
            cairo_line_to(cr, x + 9, y - 2);
            cairo_line_to(cr, x + 10, y);
            cairo_line_to(cr, x + 3, y + 8);
            cairo_line_to(cr, x, y + 5);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 6:
            for (int k = 0; k < 4; ++k) {
                box(x + 2 + k, y + 2 + k, 1, 1, 0xE8E0D0);
                box(x + 5 - k, y + 2 + k, 1, 1, 0xE8E0D0);
            }
            break;
        default: break;
        }
    }
    cairo_restore(cr);
}

void ButtonPainter::TitleButtons(const Painter& p) {
    for (int band = 0; band < 3; ++band) {
        int row = 2 - band;  // 2: none lit, 1: new game lit, 0: load lit
        double y = band * 56.0;
        Style::PlateLabel(p, "はじめから", 0, y, 116, 28, 17,
                          row == 1 ? Style::Button::Lit : Style::Button::Normal);
        Style::PlateLabel(p, "つづきから", 0, y + 28, 116, 28, 17,
                          row == 0 ? Style::Button::Lit : Style::Button::Normal);
    }
}
