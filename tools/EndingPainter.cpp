#include "tools/EndingPainter.h"

#include <algorithm>
#include <cmath>

#include "tools/Rng.h"
#include "tools/Scenery.h"
#include "tools/Style.h"
#include "tools/TitlePainter.h"

namespace {
void Rgb(cairo_t* cr, uint32_t c, double a = 1.0) { Painter::SetColour(cr, c, a); }
void Outline(cairo_t* cr, double w = 1.5) {
    Rgb(cr, 0x140C08);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}
}  // namespace

void EndingPainter::ThroneRoom(const Painter& p) {
    cairo_t* cr = p.Cr();
    Scenery::Sky(p, 0x3A1A14, 0x5A2A1E, 0x2A120C, 0.5);
    // tall window of light behind the throne (the top band stays light)
    cairo_rectangle(cr, 200, 0, 240, 60);
    Rgb(cr, 0xF4E8C8);
    cairo_fill(cr);
    Scenery::Glow(p, 320, 40, 260, 0xFFE8B0, 0.55);
    for (int i = 0; i < 4; ++i) {
        double x = 40 + i * 160;
        cairo_rectangle(cr, x - 22, 0, 44, 480);
        cairo_pattern_t* g = cairo_pattern_create_linear(x - 22, 0, x + 22, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.25, 0.18, 0.14);
        cairo_pattern_add_color_stop_rgb(g, 0.4, 0.62, 0.52, 0.42);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.20, 0.14, 0.10);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        Rgb(cr, Style::kGold);
        cairo_rectangle(cr, x - 26, 70, 52, 8);
        cairo_rectangle(cr, x - 26, 440, 52, 10);
        cairo_fill(cr);
    }
    // banners between the pillars
    for (int i = 0; i < 3; i += 2) {
        double x = 96 + i * 160;
        cairo_move_to(cr, x, 80);
        cairo_line_to(cr, x + 48, 80);
        cairo_line_to(cr, x + 48, 260);
        cairo_line_to(cr, x + 24, 236);
        cairo_line_to(cr, x, 260);
        cairo_close_path(cr);
        Rgb(cr, 0xA01818);
        cairo_fill_preserve(cr);
        Rgb(cr, Style::kGold);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // steps and carpet
    for (int k = 0; k < 4; ++k) {
        Rgb(cr, Painter::Mix(0x6A5A4A, 0x9A8A76, k / 3.0));
        cairo_rectangle(cr, 150 - k * 20, 250 + k * 14, 340 + k * 40, 14);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 306, 640, 174);
    Rgb(cr, 0x4A3226);
    cairo_fill(cr);
    cairo_move_to(cr, 270, 250);
    cairo_line_to(cr, 370, 250);
    cairo_line_to(cr, 470, 480);
    cairo_line_to(cr, 170, 480);
    cairo_close_path(cr);
    Rgb(cr, 0x9A1A1A);
    cairo_fill_preserve(cr);
    Rgb(cr, Style::kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // the throne
    cairo_move_to(cr, 290, 250);
    cairo_line_to(cr, 290, 120);
    cairo_curve_to(cr, 300, 96, 340, 96, 350, 120);
    cairo_line_to(cr, 350, 250);
    cairo_close_path(cr);
    Rgb(cr, Style::kGold);
    cairo_fill_preserve(cr);
    Outline(cr);
    cairo_rectangle(cr, 300, 130, 40, 90);
    Rgb(cr, 0x8A1414);
    cairo_fill(cr);
}

void EndingPainter::King(const Painter& p) {
    // five cells of 160x200: standing, lifting, sword high, sword high with a gleam, cape in the wind
    cairo_t* cr = p.Cr();
    for (int cell = 0; cell < 5; ++cell) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, cell * 200, 160, 200);
        cairo_clip(cr);
        cairo_translate(cr, 0, cell * 200);
        double wind = cell == 4 ? 14 : (cell == 3 ? 6 : 0);
        // cape
        cairo_move_to(cr, 58, 70);
        cairo_curve_to(cr, 40 - wind, 120, 34 - wind * 1.5, 160, 30 - wind * 2, 192);
        cairo_line_to(cr, 118 - wind, 192);
        cairo_curve_to(cr, 112, 150, 106, 110, 102, 70);
        cairo_close_path(cr);
        Rgb(cr, 0xA01C1C);
        cairo_fill_preserve(cr);
        Outline(cr);
        // legs and body
        cairo_rectangle(cr, 64, 140, 14, 52);
        cairo_rectangle(cr, 84, 140, 14, 52);
        Rgb(cr, 0x3A3A44);
        cairo_fill_preserve(cr);
        Outline(cr);
        cairo_move_to(cr, 58, 72);
        cairo_line_to(cr, 102, 72);
        cairo_line_to(cr, 100, 146);
        cairo_line_to(cr, 60, 146);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(58, 0, 102, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.35, 0.36, 0.42);
        cairo_pattern_add_color_stop_rgb(g, 0.45, 0.86, 0.88, 0.92);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.30, 0.31, 0.36);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        Outline(cr);
        Rgb(cr, Style::kGold);
        cairo_rectangle(cr, 60, 124, 40, 6);
        cairo_fill(cr);
        // head and crown
        cairo_arc(cr, 80, 52, 17, 0, 2 * M_PI);
        Rgb(cr, 0xF0CCA8);
        cairo_fill_preserve(cr);
        Outline(cr);
        cairo_move_to(cr, 62, 46);
        cairo_curve_to(cr, 62, 26, 98, 26, 98, 46);
        cairo_line_to(cr, 92, 40);
        cairo_line_to(cr, 68, 40);
        cairo_close_path(cr);
        Rgb(cr, 0xD8A840);
        cairo_fill(cr);
        cairo_move_to(cr, 66, 38);
        cairo_line_to(cr, 64, 20);
        cairo_line_to(cr, 73, 29);
        cairo_line_to(cr, 80, 16);
        cairo_line_to(cr, 87, 29);
        cairo_line_to(cr, 96, 20);
        cairo_line_to(cr, 94, 38);
        cairo_close_path(cr);
        Rgb(cr, 0xF8D040);
        cairo_fill_preserve(cr);
        Outline(cr, 1);
        Rgb(cr, 0x201010);
        cairo_rectangle(cr, 72, 52, 3, 4);
        cairo_rectangle(cr, 85, 52, 3, 4);
        cairo_fill(cr);
        // sword arm
        double angle = cell == 0 ? 1.35 : cell == 1 ? 0.2 : -1.45;
        double hx = cell == 0 ? 106 : cell == 1 ? 118 : 110, hy = cell == 0 ? 140 : cell == 1 ? 84 : 40;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Rgb(cr, 0x140C08);
        cairo_set_line_width(cr, 13);
        cairo_move_to(cr, 100, 80);
        cairo_line_to(cr, hx, hy);
        cairo_stroke(cr);
        Rgb(cr, 0x9A9AA6);
        cairo_set_line_width(cr, 10);
        cairo_move_to(cr, 100, 80);
        cairo_line_to(cr, hx, hy);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, hx, hy);
        cairo_rotate(cr, angle);
        cairo_rectangle(cr, 8, -4, 70, 8);
        Rgb(cr, 0xE8EEF6);
        cairo_fill_preserve(cr);
        Outline(cr, 1);
        Rgb(cr, Style::kGold);
        cairo_rectangle(cr, 4, -12, 6, 24);
        cairo_rectangle(cr, -8, -3, 12, 6);
        cairo_fill(cr);
        cairo_restore(cr);
        if (cell == 3) {
            double tx = hx + std::cos(angle) * 72, ty = hy + std::sin(angle) * 72;
            for (int i = 0; i < 8; ++i) {
                double a = i * M_PI / 4;
                cairo_move_to(cr, tx, ty);
                cairo_line_to(cr, tx + std::cos(a) * (i % 2 ? 8 : 16), ty + std::sin(a) * (i % 2 ? 8 : 16));
            }
            Rgb(cr, 0xFFFFE0);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
}

void EndingPainter::UnitedLand(const Painter& p, const Painter& map) {
    cairo_t* cr = p.Cr();
    Style::Wood(p, 0, 0, p.Width(), p.Height(), Style::kWoodDark, 71);
    Style::Parchment(p, 20, 16, 600, 448, 20, 16);
    Style::GiltFrame(p, 20, 16, 600, 448, 7);
    Style::Corners(p, 24, 20, 592, 440, 20);
    cairo_save(cr);
    cairo_translate(cr, 140, 36);
    cairo_scale(cr, 360.0 / map.Width(), 360.0 / map.Height());
    cairo_set_source_surface(cr, map.Surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    Style::GiltFrame(p, 136, 32, 368, 368, 5);
    p.CentredText("大陸は一つの旗のもとに統べられた", 320, 428, 22, 0x3A1A08, 0xF8ECD0, 1.0);
}

void EndingPainter::Festival(const Painter& p) {
    cairo_t* cr = p.Cr();
    Scenery::Sky(p, 0x1A2050, 0x6A3A6A, 0xE89050, 0.7);
    Scenery::Stars(p, 60, 160, 31);
    Scenery::Ridge(p, 330, 26, 140, 0x3A2A3A, 32);
    Rng rng(33);
    for (int i = 0; i < 14; ++i) {
        double x = i * 48 + rng.Range(-8, 8), w = rng.Range(34, 52), h = rng.Range(50, 110);
        double base = 420;
        cairo_rectangle(cr, x, base - h, w, h);
        cairo_move_to(cr, x - 4, base - h);
        cairo_line_to(cr, x + w / 2, base - h - 26);
        cairo_line_to(cr, x + w + 4, base - h);
        cairo_close_path(cr);
        Rgb(cr, 0x2A1A22);
        cairo_fill(cr);
        for (int k = 0; k < 3; ++k) {
            Rgb(cr, 0xFFC860);
            cairo_rectangle(cr, x + 6 + k * 12, base - h + 16 + rng.Range(0, 20), 6, 8);
            cairo_fill(cr);
        }
    }
    // lantern strings
    for (int s = 0; s < 3; ++s) {
        double y0 = 250 + s * 30;
        Rgb(cr, 0x2A1A10);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, 0, y0);
        cairo_curve_to(cr, 200, y0 + 40, 440, y0 + 40, 640, y0);
        cairo_stroke(cr);
        for (int k = 0; k < 12; ++k) {
            double t = (k + 0.5) / 12, x = t * 640;
            double y = y0 + 40 * 3 * t * (1 - t) * 1.0;
            Scenery::Glow(p, x, y + 6, 12, 0xFFB040, 0.7);
            Rgb(cr, k % 2 ? 0xE83A2A : 0xF8C040);
            cairo_arc(cr, x, y + 6, 4.5, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    // the crowd
    cairo_rectangle(cr, 0, 420, 640, 60);
    Rgb(cr, 0x1A1014);
    cairo_fill(cr);
    for (int i = 0; i < 40; ++i) {
        double x = rng.Range(0, 640), y = rng.Range(418, 440), r = rng.Range(7, 10);
        Rgb(cr, 0x120A0E);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
        if (rng.Chance(0.4)) {
            cairo_set_line_width(cr, 3);
            cairo_move_to(cr, x + 4, y + 4);
            cairo_line_to(cr, x + 10, y - 18);
            cairo_stroke(cr);
        }
    }
    // the flag pole of the festival square (the waving flag hangs at window x 268..)
    Rgb(cr, 0x3A2A1A);
    cairo_rectangle(cr, 264, 90, 5, 330);
    cairo_fill(cr);
    Rgb(cr, Style::kGold);
    cairo_arc(cr, 266.5, 88, 5, 0, 2 * M_PI);
    cairo_fill(cr);
}

void EndingPainter::Flag(const Painter& p) {
    // three cells of 120x200: the flag in three phases of its wave, hanging from the pole's right
    cairo_t* cr = p.Cr();
    for (int cell = 0; cell < 3; ++cell) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, cell * 200, 120, 200);
        cairo_clip(cr);
        cairo_translate(cr, 0, cell * 200);
        double ph = cell * 2.1;
        cairo_move_to(cr, 0, 12);
        for (int x = 0; x <= 112; x += 4)
            cairo_line_to(cr, x, 12 + std::sin(x / 22.0 + ph) * 6 * x / 112);
        for (int x = 112; x >= 0; x -= 4)
            cairo_line_to(cr, x, 84 + std::sin(x / 22.0 + ph) * 6 * x / 112);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 112, 0);
        for (int k = 0; k <= 8; ++k) {
            double shade = 0.8 + 0.2 * std::sin(k * 14.0 / 8 + ph);
            cairo_pattern_add_color_stop_rgb(g, k / 8.0, 0.8 * shade, 0.12 * shade, 0.12 * shade);
        }
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        Outline(cr, 1.5);
        // a golden crown on the cloth
        double cy = 48 + std::sin(56 / 22.0 + ph) * 3;
        cairo_move_to(cr, 40, cy + 12);
        cairo_line_to(cr, 38, cy - 10);
        cairo_line_to(cr, 48, cy);
        cairo_line_to(cr, 56, cy - 14);
        cairo_line_to(cr, 64, cy);
        cairo_line_to(cr, 74, cy - 10);
        cairo_line_to(cr, 72, cy + 12);
        cairo_close_path(cr);
        Rgb(cr, 0xF8D040);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void EndingPainter::Scroll(const Painter& p, const char* line1, const char* line2) {
    cairo_t* cr = p.Cr();
    Scenery::Sky(p, 0x08081A, 0x18183A, 0x0A0A18, 0.5);
    Scenery::Stars(p, 220, 480, 61);
    Style::Parchment(p, 90, 150, 460, 180, 90, 150);
    Style::GiltFrame(p, 90, 150, 460, 180, 6);
    Style::Corners(p, 94, 154, 452, 172, 16);
    for (int side = 0; side < 2; ++side) {
        double x = side ? 556 : 84;
        cairo_rectangle(cr, x - 10, 140, 20, 200);
        cairo_pattern_t* g = cairo_pattern_create_linear(x - 10, 0, x + 10, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.30, 0.18, 0.08);
        cairo_pattern_add_color_stop_rgb(g, 0.5, 0.66, 0.46, 0.24);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.28, 0.16, 0.07);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        Rgb(cr, Style::kGold);
        cairo_arc(cr, x, 138, 7, 0, 2 * M_PI);
        cairo_arc(cr, x, 342, 7, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    p.CentredText(line1, 320, line2 ? 218 : 240, 24, 0x2A1406, 0xFFF4DC, 1.0);
    if (line2) p.CentredText(line2, 320, 262, 24, 0x2A1406, 0xFFF4DC, 1.0);
}

void EndingPainter::Meadow(const Painter& p) {
    cairo_t* cr = p.Cr();
    Scenery::Sky(p, 0x3A7AD0, 0x8AC0F0, 0xD8ECF8, 0.7);
    Rng rng(51);
    for (int i = 0; i < 7; ++i) {
        double x = rng.Range(0, 640), y = rng.Range(40, 200);
        for (int k = 0; k < 5; ++k) {
            Rgb(cr, 0xFFFFFF, 0.85);
            cairo_arc(cr, x + k * 14, y + (k % 2) * 5, 16 - std::abs(k - 2) * 3, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    Scenery::Ridge(p, 320, 30, 200, 0x7AA8C8, 52);
    Scenery::Ridge(p, 360, 26, 160, 0x6AA858, 53);
    Scenery::Ridge(p, 410, 18, 120, 0x4A9040, 54);
    for (int i = 0; i < 120; ++i) {
        double x = rng.Range(0, 640), y = rng.Range(420, 480);
        Rgb(cr, i % 3 ? 0xFFF080 : 0xFFFFFF);
        cairo_arc(cr, x, y, 1.8, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void EndingPainter::Tree(const Painter& p) {
    // 260x300 at canvas (214, 40): window x 214..473, y 140..439
    cairo_t* cr = p.Cr();
    cairo_move_to(cr, 72, 300);
    cairo_curve_to(cr, 78, 240, 76, 200, 70, 150);
    cairo_line_to(cr, 106, 150);
    cairo_curve_to(cr, 102, 200, 100, 240, 110, 300);
    cairo_close_path(cr);
    Rgb(cr, 0x5A3A20);
    cairo_fill_preserve(cr);
    Outline(cr, 2);
    Rng rng(55);
    const uint32_t greens[3] = {0x2A6A2A, 0x3A8A34, 0x5AAA44};
    for (int layer = 0; layer < 3; ++layer)
        for (int i = 0; i < 16; ++i) {
            double a = rng.Range(0, 2 * M_PI), r = rng.Range(0, 80);
            double x = 90 + std::cos(a) * r * 0.95, y = 100 + std::sin(a) * r * 0.8 - layer * 6;
            Rgb(cr, greens[layer]);
            cairo_arc(cr, x, y, rng.Range(24, 38) - layer * 5, 0, 2 * M_PI);
            cairo_fill(cr);
        }
}

void EndingPainter::Sun(const Painter& p) {
    // 120x120 at canvas (446, 260)
    Scenery::Glow(p, 60, 60, 60, 0xFFE890, 1.0);
    cairo_t* cr = p.Cr();
    cairo_arc(cr, 60, 60, 26, 0, 2 * M_PI);
    Rgb(cr, 0xFFF8D0);
    cairo_fill(cr);
}

void EndingPainter::Doves(const Painter& p) {
    // three cells of 160x100: gliding, wings up, wings down; flying to the right
    cairo_t* cr = p.Cr();
    for (int cell = 0; cell < 3; ++cell) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, cell * 100, 160, 100);
        cairo_clip(cr);
        cairo_translate(cr, 0, cell * 100);
        const double bx[3] = {40, 100, 70}, by[3] = {40, 30, 70};
        for (int b = 0; b < 3; ++b) {
            double x = bx[b], y = by[b], s = b == 2 ? 0.8 : 1.0;
            double wing = cell == 0 ? 0 : cell == 1 ? -14 : 10;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, s, s);
            cairo_move_to(cr, -16, 0);
            cairo_curve_to(cr, -6, -5, 10, -5, 18, -2);
            cairo_line_to(cr, 22, 0);
            cairo_curve_to(cr, 10, 5, -6, 5, -16, 0);
            cairo_close_path(cr);
            Rgb(cr, 0xFFFFFF);
            cairo_fill_preserve(cr);
            Outline(cr, 1);
            cairo_move_to(cr, -4, -2);
            cairo_curve_to(cr, -8, -2 + wing, -16, -4 + wing * 1.3, -22, -2 + wing * 1.6);
            cairo_curve_to(cr, -10, 2 + wing * 0.5, 0, 2, 6, -1);
            cairo_close_path(cr);
            Rgb(cr, 0xF0F0F8);
            cairo_fill_preserve(cr);
            Outline(cr, 1);
            Rgb(cr, 0xF0A020);
            cairo_move_to(cr, 22, 0);
            cairo_line_to(cr, 26, 1);
            cairo_line_to(cr, 22, 2);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        cairo_restore(cr);
    }
}

void EndingPainter::Sunset(const Painter& p) {
    cairo_t* cr = p.Cr();
    Scenery::Sky(p, 0x2A2A6A, 0xC86A6A, 0xF8C070, 0.62);
    Scenery::Glow(p, 200, 330, 180, 0xFFD090, 0.8);
    cairo_rectangle(cr, 0, 330, 640, 150);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 330, 0, 480);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.85, 0.55, 0.45);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.20, 0.16, 0.35);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Rng rng(71);
    for (int i = 0; i < 40; ++i) {
        double y = 336 + i * 3.5, w = rng.Range(20, 90);
        Rgb(cr, 0xFFE0A0, 0.5 - i * 0.01);
        cairo_rectangle(cr, 200 - w / 2 + rng.Range(-20, 20), y, w, 1.2);
        cairo_fill(cr);
    }
    Scenery::Ridge(p, 432, 16, 140, 0x2A1A2A, 72);
}

void EndingPainter::Citadel(const Painter& p) {
    // 300x260 at canvas (272, 120): window x 272..571, y 100..359
    Scenery::Castle(p, 10, 240, 2.1, 0x2A1E2E, 0xFFD070);
    // the rock it stands on, rising out of the sea
    cairo_t* cr = p.Cr();
    cairo_move_to(cr, 0, 260);
    cairo_curve_to(cr, 20, 236, 60, 232, 115, 230);
    cairo_curve_to(cr, 180, 230, 230, 236, 260, 260);
    cairo_close_path(cr);
    Rgb(cr, 0x1E1622);
    cairo_fill(cr);
}

void EndingPainter::Pennant(const Painter& p) {
    // 80x100 at canvas (446, 280): window x 446..525, y 100..199, on the right spire
    Scenery::Banner(p, 16, 10, 58, 30, 5, 0xC81E1E);
    cairo_t* cr = p.Cr();
    Rgb(cr, 0xF8D040);
    cairo_arc(cr, 45, 26, 6, 0, 2 * M_PI);
    cairo_fill(cr);
}

void EndingPainter::Rainbow(const Painter& p) {
    // 520x200 at canvas (114, 260): window x 114..633, y 20..219
    cairo_t* cr = p.Cr();
    const uint32_t bands[6] = {0xE83030, 0xF89030, 0xF8E040, 0x40C050, 0x4080E0, 0x8040C0};
    for (int i = 0; i < 6; ++i) {
        Rgb(cr, bands[i], 0.55);
        cairo_set_line_width(cr, 7);
        cairo_arc(cr, 260, 330, 300 - i * 7, M_PI * 1.12, M_PI * 1.88);
        cairo_stroke(cr);
    }
}

void EndingPainter::Finale(const Painter& p) {
    Scenery::Sky(p, 0x040410, 0x14102A, 0x040408, 0.5);
    Scenery::Stars(p, 300, 480, 81);
    Scenery::Glow(p, 320, 200, 260, 0x6A4A9A, 0.4);
    TitlePainter::Logo(p, 320, 190, 72);
    Style::GiltLine(p, 170, 256.5, 470, 256.5);
    p.CentredText("～ 完 ～", 320, 310, 30, Style::kGoldLight, 0x1A0A02, 1.5);
}
