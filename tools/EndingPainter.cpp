/*
 * Paints the pictures of the ending: whole scenes laid out for 640 by 480, and smaller sprites or
 * stacked animation cells to be placed over them. Pictures are built from back to front, so the
 * order of the blocks decides what covers what. A shape is usually filled with its path kept and
 * then outlined, which uses the path up, so shapes needed more than once are small lambdas that
 * lay the path again. Random details come from fixed seeds, and the draws within a picture share
 * one sequence, so an extra draw changes the details after it.
 */
#include "tools/EndingPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/Rng.h"
#include "tools/Scenery.h"
#include "tools/Style.h"
#include "tools/TitlePainter.h"

namespace {
void Rgb(cairo_t* cr, uint32_t c, double a = 1.0) { Painter::SetColour(cr, c, a); }
// The stroke consumes the path. It therefore comes last for a shape, and callers that clip or draw
// the same shape again must rebuild it.
void Outline(cairo_t* cr, double w = 1.5) {
    Rgb(cr, 0x140C08);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}
void Stop(cairo_pattern_t* g, double t, uint32_t c, double a = 1.0) {
    cairo_pattern_add_color_stop_rgba(g, t, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0,
                                      (c & 255) / 255.0, a);
}
// Fills the current path with a linear gradient from a to b along (x0, y0) -> (x1, y1).
void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t a, uint32_t b,
                bool preserve = true) {
    // Beyond its two ends a cairo gradient goes on in the end colours, so the line may be shorter
    // than the shape. The path is kept by default for an Outline to follow; pass false when
    // nothing follows, or the next arc would be joined to it.
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    Stop(g, 0, a);
    Stop(g, 1, b);
    cairo_set_source(cr, g);
    if (preserve) cairo_fill_preserve(cr);
    else cairo_fill(cr);
    cairo_pattern_destroy(g);
}
// The centre given here is that of the light, not of the shape: callers shift it a little from the
// middle of a ball to place the gleam. Outside r the outer colour carries on.
void FillRadial(cairo_t* cr, double x, double y, double r, uint32_t inner, uint32_t outer,
                bool preserve = true) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    Stop(g, 0, inner);
    Stop(g, 1, outer);
    cairo_set_source(cr, g);
    if (preserve) cairo_fill_preserve(cr);
    else cairo_fill(cr);
    cairo_pattern_destroy(g);
}
}  // namespace

// Works from the back wall forwards: window light, pillars, banners, steps, floor, carpet and the
// throne last, so that it stands in front of them.
void EndingPainter::ThroneRoom(const Painter& p) {
    cairo_t* cr = p.Cr();
    Scenery::Sky(p, 0x3A1A14, 0x5A2A1E, 0x2A120C, 0.5);
    // tall window of light behind the throne (the top band stays light)
    cairo_rectangle(cr, 200, 0, 240, 60);
    Rgb(cr, 0xF4E8C8);
    cairo_fill(cr);
    Scenery::Glow(p, 320, 40, 260, 0xFFE8B0, 0.55);
    for (int i = 0; i < 4; ++i) {
        // Pillars stand at x 40, 200, 360 and 520. The brightest stop lies at 40 percent rather
        // than in the middle, which makes the flat bar look round.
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
    // banners between the pillars, their folds lit from the window behind the throne
    for (int i = 0; i < 3; i += 2) {
        const double x = 96 + i * 160;
        // The lambda is needed again for the dark edge, since the clip below uses the path up.
        auto banner = [&] {
            cairo_move_to(cr, x, 80);
            cairo_line_to(cr, x + 48, 80);
            cairo_line_to(cr, x + 48, 260);
            cairo_line_to(cr, x + 24, 236);
            cairo_line_to(cr, x, 260);
            cairo_close_path(cr);
        };
        banner();
        const bool rightSide = i == 2;  // the light falls on the edge nearer the middle
        cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + 48, 0);
        for (int k = 0; k <= 6; ++k) {
            // The cosine comes round every third stop, so fold runs 1, 0.25, 0.25, 1 and gives
            // bright crests at k 0, 3 and 6. On the left banner the mix is 0.70 at k 0, 0.41 at k
            // 1 and 1.0 at k 6, the edge nearer the window.
            double fold = 0.5 + 0.5 * std::cos(k * M_PI / 1.5);
            double side = rightSide ? 1 - k / 6.0 : k / 6.0;
            Stop(g, k / 6.0,
                 Painter::Mix(0x4A0608, 0xD83028,
                              std::clamp(0.25 + fold * 0.45 + side * 0.3, 0.0, 1.0)));
        }
        cairo_set_source(cr, g);
        // The path has to survive the fill, because the clip that follows is made from it and
        // holds the weave, border and crown inside the cloth.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        cairo_save(cr);
        cairo_clip(cr);
        Rgb(cr, 0x000000, 0.1);
        cairo_set_line_width(cr, 0.6);
        for (double y = 82; y < 262; y += 3) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 48, y);
        }
        cairo_stroke(cr);
        // a gold lion-crown device and a border
        Rgb(cr, Style::kGold);
        cairo_set_line_width(cr, 2);
        cairo_rectangle(cr, x + 5, 86, 38, 136);
        cairo_stroke(cr);
        cairo_move_to(cr, x + 12, 150);
        cairo_line_to(cr, x + 11, 134);
        cairo_line_to(cr, x + 18, 142);
        cairo_line_to(cr, x + 24, 128);
        cairo_line_to(cr, x + 30, 142);
        cairo_line_to(cr, x + 37, 134);
        cairo_line_to(cr, x + 36, 150);
        cairo_close_path(cr);
        FillLinear(cr, x + 11, 128, x + 37, 150, 0xFFF0A0, 0xA87018);
        Outline(cr, 1);
        cairo_restore(cr);
        // the rod and its finials
        cairo_rectangle(cr, x - 6, 76, 60, 5);
        FillLinear(cr, 0, 76, 0, 81, 0xFFE8A0, 0x8A6010);
        Outline(cr, 0.8);
        // Drawn after the restore, so that the clip does not cut off the outer half of the edge
        // line.
        banner();
        Rgb(cr, 0x1A0A04);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        for (int k = 0; k < 3; ++k) {
            // The middle tassel hangs 20 pixels higher to follow the notch: y 238 to 248, against
            // 258 to 268 at the sides.
            cairo_move_to(cr, x + 8 + k * 16, 260 - (k == 1 ? 20 : 0) - 2);
            Rgb(cr, Style::kGoldLight);
            cairo_line_to(cr, x + 8 + k * 16, 268 - (k == 1 ? 20 : 0));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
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
    // The carpet widens from 100 pixels at the top step to 300 at the lower edge, which gives the
    // depth. It goes over both steps and floor, so it follows them.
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

// The cells share one figure; only the cape, the sword arm and the extras of single cells depend
// on the cell number.
void EndingPainter::King(const Painter& p) {
    // five cells of 160x200: standing, lifting, sword high, sword high with a gleam, cape in the
    // wind
    cairo_t* cr = p.Cr();
    for (int cell = 0; cell < 5; ++cell) {
        cairo_save(cr);
        // Clip and shift belong to one cell and are undone by its restore; without that the next
        // cell would be clipped away entirely.
        cairo_rectangle(cr, 0, cell * 200, 160, 200);
        cairo_clip(cr);
        cairo_translate(cr, 0, cell * 200);
        // Wind pulls mainly at the left hem, by twice its value: the corner moves from x 30 to 18
        // in cell 3 and to 2 in cell 4, still inside the cell.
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
        double hx = cell == 0   ? 106
                    : cell == 1 ? 118
                                : 110,
               hy = cell == 0   ? 140
                    : cell == 1 ? 84
                                : 40;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Rgb(cr, 0x140C08);
        // The arm is stroked twice along the same line, 13 wide in dark and 10 wide in steel,
        // which leaves an outline of 1.5 on either side.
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
        // From here the hand is the origin and the blade runs along x from 8 to 78, so one drawing
        // of sword, guard and grip serves all the poses.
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
                cairo_line_to(cr, tx + std::cos(a) * (i % 2 ? 8 : 16),
                              ty + std::sin(a) * (i % 2 ? 8 : 16));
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
    // The map is fitted to 360 by 360 whatever its size; one of 720 by 720 is halved. The two
    // scales are separate, so a map that is not square is stretched, and neither side may be zero.
    cairo_scale(cr, 360.0 / map.Width(), 360.0 / map.Height());
    cairo_set_source_surface(cr, map.Surface(), 0, 0);
    // The filter belongs to the source pattern, so it can be set only after the surface has become
    // the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    // The frame starts 4 pixels outside the map and is 8 larger, so it surrounds the print evenly.
    Style::GiltFrame(p, 136, 32, 368, 368, 5);
    p.CentredText("大陸は一つの旗のもとに統べられた", 320, 428, 22, 0x3A1A08, 0xF8ECD0, 1.0);
}

void EndingPainter::Festival(const Painter& p) {
    cairo_t* cr = p.Cr();
    Scenery::Sky(p, 0x1A2050, 0x6A3A6A, 0xE89050, 0.7);
    Scenery::Stars(p, 60, 160, 31);
    Scenery::Ridge(p, 330, 26, 140, 0x3A2A3A, 32);
    // Houses, windows and crowd draw from this one sequence in turn, so a change to the houses
    // also rearranges the crowd.
    Rng rng(33);
    for (int i = 0; i < 14; ++i) {
        // Houses start every 48 pixels while their widths run from 34 to 52, so some overlap and
        // some leave a gap, as in a real row of roofs.
        double x = i * 48 + rng.Range(-8, 8), w = rng.Range(34, 52), h = rng.Range(50, 110);
        double base = 420;
        // Wall and roof share a path and a colour, so they merge into one silhouette.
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
            // Both control points of the cord hang 40 below its ends, which makes its sag exactly
            // 40 * 3 * t * (1 - t): about 4.8 at the first lantern and 30 at the middle of the
            // cord. A change to the curve above must be repeated here, or the lanterns leave the
            // cord.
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
        // Heads start as high as y 418, so some rise above the dark ground at 420 and break its
        // straight edge.
        double x = rng.Range(0, 640), y = rng.Range(418, 440), r = rng.Range(7, 10);
        Rgb(cr, 0x120A0E);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
        // About two in five raise an arm, drawn in the colour of the head.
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
    // three cells of 120x200: the flag in three phases of its wave, hanging from the pole's right,
    // lit warm from the lanterns and the afterglow on its left
    cairo_t* cr = p.Cr();
    for (int cell = 0; cell < 3; ++cell) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, cell * 200, 120, 200);
        cairo_clip(cr);
        cairo_translate(cr, 0, cell * 200);
        // 2.1 radians is close to a third of a full turn, so the three phases are evenly spread
        // and the third leads back into the first.
        const double ph = cell * 2.1;
        // The swing grows with x, from 0 at the pole to 6 pixels at x 112, so the laced edge stays
        // still while the free edge waves.
        auto wave = [ph](double x) { return std::sin(x / 22.0 + ph) * 6 * x / 112; };
        auto cloth = [&] {
            cairo_move_to(cr, 0, 12);
            for (int x = 0; x <= 112; x += 4) cairo_line_to(cr, x, 12 + wave(x));
            // The lower edge runs back from right to left, so the outline closes without crossing
            // itself. Both edges use the same wave, which keeps the cloth 72 pixels high
            // throughout.
            for (int x = 112; x >= 0; x -= 4) cairo_line_to(cr, x, 84 + wave(x));
            cairo_close_path(cr);
        };
        cloth();
        // the folds: light where the cloth turns to the left, shadow where it turns away
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 112, 0);
        for (int k = 0; k <= 16; ++k) {
            // slope follows the steepness of the wave, with the same growth towards the free edge.
            double x = k * 7.0, slope = std::cos(x / 22.0 + ph) * x / 112;
            // At the pole the slope is 0 and the shade 0.78. At the free edge it could reach 0.21
            // or 1.11, so the clamp holds it between 0.35 and 1.
            double shade = std::clamp(0.78 - slope * 0.45 - x / 112 * 0.12, 0.35, 1.0);
            // Seventeen stops, 7 pixels apart, end at 112, the same length as the gradient and the
            // cloth.
            Stop(g, k / 16.0, Painter::Mix(0x3A0608, 0xF04030, shade));
        }
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        cairo_save(cr);
        // The clip keeps weave and border on the cloth and also uses up the path, which is why
        // cloth is laid again for the outline.
        cairo_clip(cr);
        // the weave of the cloth
        Rgb(cr, 0x000000, 0.08);
        cairo_set_line_width(cr, 0.6);
        for (int y = 14; y < 86; y += 3) {
            cairo_move_to(cr, 0, y);
            for (int x = 0; x <= 112; x += 8) cairo_line_to(cr, x, y + wave(x));
        }
        cairo_stroke(cr);
        // a gold border inside the edge
        Rgb(cr, 0xE8B840);
        cairo_set_line_width(cr, 3);
        // The border runs 5 pixels inside the top edge, down at x 108 and back along the bottom.
        // It stays open at the pole, where the cloth is laced.
        cairo_move_to(cr, 0, 17);
        for (int x = 0; x <= 108; x += 4) cairo_line_to(cr, x, 17 + wave(x));
        cairo_line_to(cr, 108, 79 + wave(108));
        for (int x = 108; x >= 0; x -= 4) cairo_line_to(cr, x, 79 + wave(x));
        cairo_stroke(cr);
        cairo_restore(cr);
        cloth();
        Outline(cr, 1.5);
        // a golden crown on the cloth, riding the wave
        const double cy = 48 + wave(56) * 0.5;
        auto crown = [&] {
            cairo_move_to(cr, 40, cy + 12);
            cairo_line_to(cr, 38, cy - 10);
            cairo_line_to(cr, 48, cy);
            cairo_line_to(cr, 56, cy - 14);
            cairo_line_to(cr, 64, cy);
            cairo_line_to(cr, 74, cy - 10);
            cairo_line_to(cr, 72, cy + 12);
            cairo_close_path(cr);
        };
        crown();
        FillLinear(cr, 38, cy - 14, 74, cy + 12, 0xFFF0A0, 0xB07A18);
        Outline(cr, 1.2);
        Rgb(cr, 0x8A5A10);
        cairo_rectangle(cr, 40, cy + 6, 32, 2);
        cairo_fill(cr);
        for (int k = 0; k < 3; ++k) {
            // The balls sit on the three points of the crown at x 38, 56 and 74, the middle one 4
            // higher like its point.
            cairo_arc(cr, 38 + k * 18, cy - 11 - (k == 1 ? 4 : 0), 2, 0, 2 * M_PI);
            // No outline follows, so the path is dropped here; otherwise a line would run from
            // this ball to the next.
            FillRadial(cr, 37.5 + k * 18, cy - 12 - (k == 1 ? 4 : 0), 2.4, 0xFFFFFF, 0xC8A030,
                       false);
        }
        cairo_arc(cr, 56, cy + 2, 2.6, 0, 2 * M_PI);
        FillRadial(cr, 55, cy + 1, 3, 0xFF9080, 0x901010, false);
        // pole rings where the flag is laced on
        for (int k = 0; k < 4; ++k) {
            cairo_arc(cr, 1, 16 + k * 22, 2.4, 0, 2 * M_PI);
            FillRadial(cr, 0.3, 15.3 + k * 22, 2.8, 0xFFE8A0, 0x8A6010);
            Outline(cr, 0.6);
        }
        cairo_restore(cr);
    }
}
// line2 may be null. line1 then stands alone at y 240, the middle of the sheet; with two lines
// they go 22 above and below it, at 218 and 262.
void EndingPainter::Scroll(const Painter& p, const char* line1, const char* line2) {
    cairo_t* cr = p.Cr();
    Scenery::Sky(p, 0x08081A, 0x18183A, 0x0A0A18, 0.5);
    Scenery::Stars(p, 220, 480, 61);
    Style::Parchment(p, 90, 150, 460, 180, 90, 150);
    Style::GiltFrame(p, 90, 150, 460, 180, 6);
    Style::Corners(p, 94, 154, 452, 172, 16);
    for (int side = 0; side < 2; ++side) {
        // The rods lie 6 pixels outside the paper's edges at 90 and 550, and they stand 10 above
        // and below it.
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
        // Both knobs share one path. The line joining them runs down and back at the same x, so it
        // encloses nothing and the fill does not show it.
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
            // The radii of a cloud's five puffs are 10, 13, 16, 13 and 10, which makes it thickest
            // in the middle.
            cairo_arc(cr, x + k * 14, y + (k % 2) * 5, 16 - std::abs(k - 2) * 3, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    // The ridges are laid from the hazy blue one at the back to the darkest green in front. They
    // carry seeds of their own, so they do not disturb the clouds and flowers.
    Scenery::Ridge(p, 320, 30, 200, 0x7AA8C8, 52);
    Scenery::Ridge(p, 360, 26, 160, 0x6AA858, 53);
    Scenery::Ridge(p, 410, 18, 120, 0x4A9040, 54);
    for (int i = 0; i < 120; ++i) {
        double x = rng.Range(0, 640), y = rng.Range(420, 480);
        // One flower in three is white, the rest yellow.
        Rgb(cr, i % 3 ? 0xFFF080 : 0xFFFFFF);
        cairo_arc(cr, x, y, 1.8, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// Built in layers: the trunk with its bark, the crown over its upper end, then apples and grass on
// top.
void EndingPainter::Tree(const Painter& p) {
    // 260x300 at canvas (214, 40): window x 214..473, y 140..439; the sun stands to the upper right
    cairo_t* cr = p.Cr();
    Rng rng(55);
    // trunk with flared roots and two boughs into the crown
    auto trunk = [&] {
        // The trunk's path is laid once for the fill and clip and again for the outline, so it
        // starts from an empty path.
        cairo_new_path(cr);
        cairo_move_to(cr, 56, 299);
        cairo_curve_to(cr, 70, 292, 76, 270, 76, 240);
        cairo_curve_to(cr, 76, 200, 72, 170, 58, 132);
        cairo_line_to(cr, 70, 128);
        cairo_curve_to(cr, 80, 150, 86, 160, 90, 168);
        cairo_curve_to(cr, 96, 150, 110, 132, 130, 118);
        cairo_line_to(cr, 138, 126);
        cairo_curve_to(cr, 118, 146, 106, 170, 104, 200);
        cairo_curve_to(cr, 102, 240, 104, 276, 124, 299);
        cairo_close_path(cr);
    };
    trunk();
    FillLinear(cr, 70, 0, 110, 0, 0x3A2414, 0x9A7048);
    cairo_save(cr);
    cairo_clip(cr);
    // bark: long wavy furrows, darker on the shaded left
    for (int k = 0; k < 11; ++k) {
        double x = 66 + k * 5.2 + rng.Range(-1, 1);
        Rgb(cr, k < 5 ? 0x24140A : 0x4A2E18, 0.75);
        cairo_set_line_width(cr, rng.Range(0.8, 1.6));
        cairo_move_to(cr, x, 300);
        // Furrow 5 climbs straight, those to either side lean away from it with height: the outer
        // two are 16.8 pixels further out at y 132. This makes the bark follow the spreading
        // boughs.
        for (double y = 300; y > 120; y -= 12)
            cairo_line_to(cr, x + std::sin(y / 17.0 + k) * 1.6 + (300 - y) * (k - 5) * 0.02, y);
        cairo_stroke(cr);
    }
    Rgb(cr, 0xD8B080, 0.35);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 100, 296);
    cairo_curve_to(cr, 96, 250, 98, 210, 104, 178);
    cairo_stroke(cr);
    // the crown's shadow across the top of the trunk
    cairo_rectangle(cr, 40, 110, 120, 70);
    FillLinear(cr, 0, 130, 0, 182, 0x102008, 0x102008, false);
    cairo_restore(cr);
    trunk();
    Outline(cr, 2);
    // the crown: clumps of leaves, outlined as one, lit from the upper right
    struct Clump {
        double x, y, r;
    };
    std::vector<Clump> clumps;
    // Centre and radius of each clump. Together they reach from x 12 to 242 and y 4 to 170, which
    // leaves room for the outline on the 260 by 300 canvas.
    const Clump base[] = {{128, 66, 52}, {78, 84, 46},   {176, 92, 44}, {120, 118, 50},
                          {64, 130, 34}, {186, 136, 34}, {96, 40, 36},  {160, 44, 38},
                          {40, 104, 28}, {216, 112, 26}};
    for (const Clump& c : base) clumps.push_back(c);
    auto crown = [&] {
        cairo_new_path(cr);
        for (const Clump& c : clumps) {
            // Without a new sub-path, lines would join one circle to the next and show in the
            // outline.
            cairo_new_sub_path(cr);
            cairo_arc(cr, c.x, c.y, c.r, 0, 2 * M_PI);
        }
    };
    crown();
    Rgb(cr, 0x0E1E08);
    cairo_set_line_width(cr, 5);
    // The stroke comes before the fill on purpose. The fill covers the inner half of the line and
    // the arcs inside other clumps, so only a rim of 2.5 pixels around the whole crown is left.
    cairo_stroke_preserve(cr);
    Rgb(cr, 0x1E4A18);
    cairo_fill(cr);
    // each clump shaded, then dappled with leaves
    std::vector<size_t> order(clumps.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Lower clumps are painted first and higher ones over them. The heights in the table all
    // differ, so the order is the same with any sort.
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return clumps[a].y > clumps[b].y; });
    crown();
    // Shading and leaves are held inside the crown, so the dark rim just drawn stays whole.
    cairo_save(cr);
    cairo_clip(cr);
    for (size_t i : order) {
        const Clump& c = clumps[i];
        cairo_arc(cr, c.x, c.y, c.r, 0, 2 * M_PI);
        // The light's centre is shifted by 0.4 r to the right and 0.45 r up. With its small
        // starting radius it stays well inside the outer circle, which the gradient needs to cover
        // the clump.
        cairo_pattern_t* g = cairo_pattern_create_radial(c.x + c.r * 0.4, c.y - c.r * 0.45,
                                                         c.r * 0.1, c.x, c.y, c.r * 1.05);
        Stop(g, 0, 0x8ACA50);
        Stop(g, 0.55, 0x3E8A2C);
        Stop(g, 1, 0x1E4A18);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // the rim where one clump lies over the next
        cairo_arc(cr, c.x, c.y, c.r - 1, M_PI * 0.15, M_PI * 1.05);
        Rgb(cr, 0x12300C, 0.55);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 900; ++i) {
        // Each clump is equally likely whatever its size, so the small ones are covered more
        // densely.
        const Clump& c =
            clumps[static_cast<size_t>(rng.Int(0, static_cast<int>(clumps.size()) - 1))];
        // The square root spreads the leaves evenly over the disc; a plain random radius would
        // crowd them at the centre.
        double a = rng.Range(0, 2 * M_PI), r = std::sqrt(rng.Uniform()) * c.r;
        double x = c.x + std::cos(a) * r, y = c.y + std::sin(a) * r;
        // About 0.88 at the upper right rim, 0 in the middle and -0.88 at the lower left. The
        // limits below turn that into light, middle and dark leaves.
        double lit = ((x - c.x) - (y - c.y)) / (1.6 * c.r);  // towards the upper right
        uint32_t col = lit > 0.25 ? 0xB8E070 : lit > -0.2 ? 0x5AA03A : 0x163A12;
        Rgb(cr, col, 0.7);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.Range(0, M_PI));
        cairo_scale(cr, 3.2, 1.6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // Only the path needs the turn and stretch; it is kept through the restore and filled as
        // an ellipse of 6.4 by 3.2.
        cairo_restore(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // a few apples on the sunny side
    for (int i = 0; i < 7; ++i) {
        double x = rng.Range(110, 220), y = rng.Range(50, 140);
        cairo_arc(cr, x, y, 3.6, 0, 2 * M_PI);
        FillRadial(cr, x + 1.2, y - 1.2, 4, 0xFF7060, 0xA01818);
        Outline(cr, 0.8);
    }
    // grass tufts at the foot
    for (int i = 0; i < 26; ++i) {
        // Tufts stand 4 pixels apart from x 40 to 140 with their feet on the lower edge, so they
        // hide where the roots end.
        double x = 40 + i * 4 + rng.Range(-2, 2), h = rng.Range(5, 12);
        Rgb(cr, i % 3 ? 0x3A7A2A : 0x6AAA3A);
        cairo_set_line_width(cr, 1.6);
        cairo_move_to(cr, x, 300);
        cairo_line_to(cr, x + rng.Range(-3, 3), 300 - h);
        cairo_stroke(cr);
    }
}
// The halo lies under the rays and the disc comes last. The rays start at radius 28, just outside
// the disc of 27, so its edge stays clear.
void EndingPainter::Sun(const Painter& p) {
    // 120x120 at canvas (446, 260): a warm disc with soft rays and a glowing halo (dithered)
    cairo_t* cr = p.Cr();
    Scenery::Glow(p, 60, 60, 60, 0xFFE890, 0.9);
    for (int i = 0; i < 16; ++i) {
        // Long broad rays of 56 alternate with short narrow ones of 44. The longest stay inside
        // the half width of 60, and the added 0.1 tilts the whole ring.
        double a = i * M_PI / 8 + 0.1, len = i % 2 ? 44 : 56, w = i % 2 ? 0.09 : 0.13;
        cairo_move_to(cr, 60 + std::cos(a - w) * 28, 60 + std::sin(a - w) * 28);
        cairo_line_to(cr, 60 + std::cos(a) * len, 60 + std::sin(a) * len);
        cairo_line_to(cr, 60 + std::cos(a + w) * 28, 60 + std::sin(a + w) * 28);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(60, 60, 26, 60, 60, len);
        // Each ray fades to nothing exactly at its tip, so the gradient has to use that ray's own
        // length.
        Stop(g, 0, 0xFFE070, 0.95);
        Stop(g, 1, 0xFFB030, 0.0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    cairo_arc(cr, 60, 60, 27, 0, 2 * M_PI);
    // The light's centre sits 6 pixels up and left of the disc's, which makes the disc look like a
    // ball.
    cairo_pattern_t* g = cairo_pattern_create_radial(54, 54, 2, 60, 60, 27);
    Stop(g, 0, 0xFFFFF4);
    Stop(g, 0.55, 0xFFF0A0);
    Stop(g, 0.9, 0xFFC840);
    Stop(g, 1, 0xF09A20);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Rgb(cr, 0xD87A10, 0.9);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // a bright rim on the upper left of the disc
    cairo_arc(cr, 60, 60, 23, M_PI * 1.05, M_PI * 1.55);
    Rgb(cr, 0xFFFFFF, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}
void EndingPainter::Doves(const Painter& p) {
    // three cells of 160x100: gliding, wings up, wings down; flying to the right, lit from above
    // right
    cairo_t* cr = p.Cr();
    for (int cell = 0; cell < 3; ++cell) {
        cairo_save(cr);
        // A cell is closed off before it is shifted, as with the king and the flag, so that no
        // wing reaches into the next phase.
        cairo_rectangle(cr, 0, cell * 100, 160, 100);
        cairo_clip(cr);
        cairo_translate(cr, 0, cell * 100);
        // The three birds keep their places in all the cells, so that only their wings move; the
        // third is drawn smaller, at 0.8.
        const double bx[3] = {40, 100, 70}, by[3] = {40, 30, 70};
        for (int b = 0; b < 3; ++b) {
            double x = bx[b], y = by[b], s = b == 2 ? 0.8 : 1.0;
            // This single value sets the pose. Negative raises the wings, as y grows downwards:
            // the near tip lies at -11.6 gliding, -27.6 with wings up and 14 with wings down. For
            // the highest bird at y 30 the raised tip still falls inside the cell.
            double wing = cell == 0 ? -6 : cell == 1 ? -16 : 10;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, s, s);
            // The far wing comes first in duller greys, so that the body covers its root.
            auto farWing = [&] {
                cairo_move_to(cr, 2, -2);
                cairo_curve_to(cr, 0, -2 + wing * 0.8, -6, -4 + wing * 1.1, -12, -3 + wing * 1.3);
                cairo_curve_to(cr, -6, 0 + wing * 0.4, 0, 1, 8, -1);
                cairo_close_path(cr);
            };
            farWing();
            FillLinear(cr, 0, -4 + wing, 0, 2, 0xC8CCD8, 0x8A90A4);
            Outline(cr, 1);
            // body: a plump teardrop with a tail fan
            cairo_move_to(cr, -16, -1);
            cairo_line_to(cr, -22, -4);
            cairo_line_to(cr, -21, 2);
            cairo_close_path(cr);
            FillLinear(cr, -22, -4, -16, 2, 0xF4F4FA, 0xA8AEC0);
            Outline(cr, 1);
            cairo_move_to(cr, -17, 0);
            cairo_curve_to(cr, -8, -7, 10, -7, 18, -3);
            cairo_curve_to(cr, 22, -2, 23, 1, 20, 2.5);
            cairo_curve_to(cr, 10, 6, -6, 5, -17, 0);
            cairo_close_path(cr);
            FillLinear(cr, 8, -7, 2, 6, 0xFFFFFF, 0x9AA2B8);
            Outline(cr, 1);
            cairo_arc(cr, 16, -2.5, 4.6, 0, 2 * M_PI);
            FillLinear(cr, 18, -7, 14, 2, 0xFFFFFF, 0xA8AEC0);
            Outline(cr, 1);
            // near wing with its primaries spread
            auto nearWing = [&] {
                cairo_move_to(cr, -4, -2);
                cairo_curve_to(cr, -8, -2 + wing, -16, -4 + wing * 1.3, -24, -2 + wing * 1.6);
                cairo_curve_to(cr, -12, 2 + wing * 0.5, 0, 3, 8, -1);
                cairo_close_path(cr);
            };
            nearWing();
            FillLinear(cr, 0, -4 + wing * 1.4, 0, 3, 0xFFFFFF, 0xB4BACC);
            Outline(cr, 1);
            cairo_save(cr);
            // The outline has used up the wing's path, so it is laid again as a clip for the
            // feather lines.
            nearWing();
            cairo_clip(cr);
            Rgb(cr, 0x6A7088, 0.8);
            cairo_set_line_width(cr, 0.7);
            for (int f = 1; f <= 3; ++f) {
                double t = f / 4.0;
                // The feather lines are tied to the wing value as well, so they follow the pose
                // without a drawing of their own for each cell.
                cairo_move_to(cr, -4 - 14 * t, -1 + wing * t * 0.9);
                cairo_line_to(cr, -10 - 12 * t, -2 + wing * (0.9 + t * 0.6));
            }
            cairo_stroke(cr);
            cairo_restore(cr);
            // eye and beak
            Rgb(cr, 0x101018);
            cairo_arc(cr, 16, -2.5, 1.0, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_move_to(cr, 21, -1);
            cairo_line_to(cr, 26, 0.5);
            cairo_line_to(cr, 21, 2);
            cairo_close_path(cr);
            FillLinear(cr, 21, -1, 21, 2, 0xFFC040, 0xC07010);
            Outline(cr, 0.7);
            cairo_restore(cr);
        }
        cairo_restore(cr);
    }
}
void EndingPainter::Sunset(const Painter& p) {
    cairo_t* cr = p.Cr();
    Scenery::Sky(p, 0x2A2A6A, 0xC86A6A, 0xF8C070, 0.62);
    // The glow is centred on the horizon at y 330 and painted before the sea, which then hides its
    // lower half.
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
        // The glints fade from 0.5 near the horizon to 0.11 at y 472.5. They scatter around x 200,
        // below the glow, to form its reflection.
        Rgb(cr, 0xFFE0A0, 0.5 - i * 0.01);
        cairo_rectangle(cr, 200 - w / 2 + rng.Range(-20, 20), y, w, 1.2);
        cairo_fill(cr);
    }
    // The ridge is painted last, as dark land in front of the water.
    Scenery::Ridge(p, 432, 16, 140, 0x2A1A2A, 72);
}

void EndingPainter::Citadel(const Painter& p) {
    // 300x260 at canvas (272, 120): window x 272..571, y 100..359; the setting sun lies to the
    // lower left, so stone faces turned left catch its light and the rest stands in shadow
    cairo_t* cr = p.Cr();
    // Towers are given in small units measured from x0 and upwards from ground, and s turns them
    // into pixels. The first, 80 wide and 38 high around 50, becomes a wall from x 31 to 199 with
    // its top at y 160.2.
    const double x0 = 10, ground = 240, s = 2.1;
    struct Tower {
        double cx, w, h;
        bool spire;
    };
    // Later entries are painted over earlier ones, so the broad low wall comes first and the slim
    // towers stand before it.
    const Tower towers[] = {{50, 80, 38, false}, {14, 14, 62, true}, {86, 14, 62, true},
                            {50, 22, 82, true},  {32, 10, 52, true}, {68, 10, 52, true}};
    auto body = [&](const Tower& t) {
        double left = x0 + (t.cx - t.w / 2) * s, top = ground - t.h * s;
        cairo_rectangle(cr, left, top, t.w * s, t.h * s);
        // Battlements are 4 units wide with gaps of 4. The whole number of 4-unit places decides
        // how many fit: two on a tower of 14, three on 22, one on 10.
        for (int k = 0; k < static_cast<int>(t.w / 4); k += 2)
            cairo_rectangle(cr, left + k * 4 * s, top - 3 * s, 4 * s, 3 * s);
    };
    auto roof = [&](const Tower& t) {
        double left = x0 + (t.cx - t.w / 2) * s, top = ground - t.h * s;
        cairo_move_to(cr, left - 2 * s, top);
        // The roof's height is 0.45 of the wall's, and its eaves stand out 2 units on both sides.
        // The slates and the gold ball below repeat the 0.45, so it must be changed in all of
        // them.
        cairo_line_to(cr, left + t.w * s / 2, top - t.h * 0.45 * s);
        cairo_line_to(cr, left + t.w * s + 2 * s, top);
        cairo_close_path(cr);
    };
    // the silhouette's outline first, drawn wide under everything
    for (const Tower& t : towers) {
        body(t);
        if (t.spire) roof(t);
    }
    Rgb(cr, 0x0C0810);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Rng rng(73);
    for (const Tower& t : towers) {
        double left = x0 + (t.cx - t.w / 2) * s, top = ground - t.h * s, w = t.w * s;
        body(t);
        cairo_pattern_t* g = cairo_pattern_create_linear(left, 0, left + w, 0);
        // The light fades within the first 18 percent from the left, so just a narrow strip of
        // wall faces the sun.
        Stop(g, 0, 0x9A6A6A);
        Stop(g, 0.18, 0x5E4656);
        Stop(g, 1, 0x2A1E30);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        cairo_save(cr);
        cairo_clip(cr);
        // courses of stone with staggered joints
        Rgb(cr, 0x1A1222, 0.55);
        cairo_set_line_width(cr, 0.8);
        int row = 0;
        // Courses are laid upwards from the ground and run 8 pixels past the wall's top, enough
        // for the battlements of 6.3. Every second row shifts its joints by 6, half a stone.
        for (double y = ground; y > top - 8; y -= 7, ++row) {
            cairo_move_to(cr, left, y + 0.5);
            cairo_line_to(cr, left + w, y + 0.5);
            for (double x = left + (row % 2 ? 6 : 0); x < left + w; x += 12) {
                cairo_move_to(cr, x + 0.5, y);
                cairo_line_to(cr, x + 0.5, y - 7);
            }
        }
        cairo_stroke(cr);
        // weathered stones, a little lighter or darker
        for (int i = 0; i < static_cast<int>(w * t.h * s / 90); ++i) {
            double x = left + rng.Range(0, w), y = rng.Range(top - 6, ground);
            Rgb(cr, rng.Chance(0.5) ? 0xC08A7A : 0x140C1A, 0.18);
            // Rounding down to a grid of 6 by 7 makes the patches meet as whole blocks or fall on
            // each other instead of overlapping by parts.
            cairo_rectangle(cr, std::floor(x / 6) * 6, std::floor(y / 7) * 7, 6, 7);
            cairo_fill(cr);
        }
        // the warm rim on the sunward edge
        cairo_rectangle(cr, left, top - 3 * s, 2.5, t.h * s + 3 * s);
        Rgb(cr, 0xFFB080, 0.55);
        cairo_fill(cr);
        cairo_restore(cr);
        if (t.spire) {
            // Roof and wall each need their path again for the outline, after the clip has
            // consumed it.
            roof(t);
            cairo_pattern_t* r = cairo_pattern_create_linear(left - 2 * s, 0, left + w + 2 * s, 0);
            Stop(r, 0, 0xB05A4A);
            Stop(r, 0.45, 0x6A2A3A);
            // The stops at 0.45 and 0.5 lie close together, so the colour turns sharply at the
            // ridge from the lit side to the dark one.
            Stop(r, 0.5, 0x3A1A2A);
            Stop(r, 1, 0x1E0E1A);
            cairo_set_source(cr, r);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(r);
            cairo_save(cr);
            cairo_clip(cr);
            // rows of slates
            Rgb(cr, 0x10080E, 0.45);
            cairo_set_line_width(cr, 0.7);
            for (double y = top; y > top - t.h * 0.45 * s; y -= 5) {
                cairo_move_to(cr, left - 4, y);
                cairo_line_to(cr, left + w + 4, y);
            }
            cairo_stroke(cr);
            cairo_restore(cr);
            roof(t);
            Outline(cr, 1.2);
            Rgb(cr, Style::kGold);
            cairo_arc(cr, left + w / 2, top - t.h * 0.45 * s, 1.8, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        body(t);
        Outline(cr, 1.2);
    }
    // lit windows, each in a dark arched recess with a glow
    const double win[][2] = {{36, 100},  {36, 62},  {74, 88}, {112, 150}, {112, 112}, {150, 88},
                             {188, 100}, {188, 62}, {50, 30}, {82, 44},   {142, 44},  {172, 30}};
    for (const auto& wnd : win) {
        // The second number of a window is its height above the ground, so 100 means y 140. These
        // are plain pixels, not tower units.
        double wx = wnd[0], wy = ground - wnd[1];
        Scenery::Glow(p, wx + 2.5, wy + 3, 9, 0xFFC060, 0.35);
        cairo_move_to(cr, wx, wy + 7);
        cairo_line_to(cr, wx, wy + 2.5);
        // With y downwards, the arc from pi to two pi passes over the top. The path joins it to
        // the sides, for a window 5 wide and 7 high.
        cairo_arc(cr, wx + 2.5, wy + 2.5, 2.5, M_PI, 2 * M_PI);
        cairo_line_to(cr, wx + 5, wy + 7);
        cairo_close_path(cr);
        FillLinear(cr, 0, wy, 0, wy + 7, 0xFFF0B0, 0xF0A040);
        Outline(cr, 0.8);
    }
    // the gate with its portcullis
    cairo_arc(cr, x0 + 50 * s, ground - 10 * s, 7 * s, M_PI, 2 * M_PI);
    cairo_line_to(cr, x0 + 57 * s, ground);
    cairo_line_to(cr, x0 + 43 * s, ground);
    cairo_close_path(cr);
    FillLinear(cr, 0, ground - 17 * s, 0, ground, 0x3A1A10, 0x0A0408);
    Outline(cr, 1.2);
    Rgb(cr, 0x8A6A4A, 0.7);
    cairo_set_line_width(cr, 1);
    for (int k = 1; k < 5; ++k) {
        // Four bars divide the opening of 14 units into five. The outer ones lie 4.2 from the
        // middle, where the arch is 15.6 high, so bars of 15 stay inside it.
        double gx = x0 + (43 + k * 2.8) * s;
        cairo_move_to(cr, gx, ground - 15 * s);
        cairo_line_to(cr, gx, ground);
    }
    cairo_stroke(cr);
    // the rock it stands on, rising out of the sea: lit ledges on the left, dark clefts
    auto rock = [&] {
        cairo_move_to(cr, 0, 260);
        cairo_curve_to(cr, 20, 236, 60, 232, 115, 230);
        cairo_curve_to(cr, 180, 230, 230, 236, 260, 260);
        cairo_close_path(cr);
    };
    rock();
    FillLinear(cr, 30, 232, 220, 258, 0x6A4A4E, 0x140C16);
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = 0; i < 18; ++i) {
        double x = rng.Range(10, 250), y = rng.Range(234, 258);
        // Cracks left of x 110 are light ledges facing the sun, the others dark clefts.
        Rgb(cr, x < 110 ? 0xC08A70 : 0x0A060C, 0.4);
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.Range(8, 20), y + rng.Range(-2, 3));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    rock();
    Outline(cr, 1.5);
}
void EndingPainter::Pennant(const Painter& p) {
    // 80x100 at canvas (446, 280): window x 446..525, y 100..199, on the right spire
    cairo_t* cr = p.Cr();
    const double x = 16, y = 10, w = 58, h = 30, wave = 5;
    // the staff, lit on its left
    cairo_rectangle(cr, x - 1.5, y - 6, 3, h * 2.2 + 6);
    FillLinear(cr, x - 1.5, 0, x + 1.5, 0, 0xC8A070, 0x3A2414);
    Outline(cr, 0.8);
    cairo_arc(cr, x, y - 7, 3, 0, 2 * M_PI);
    FillRadial(cr, x - 1, y - 8, 3.4, 0xFFF0A0, 0xB08020);
    Outline(cr, 0.8);
    // a swallow-tailed pennant in the evening wind
    auto cloth = [&] {
        cairo_move_to(cr, x + 1.5, y);
        cairo_curve_to(cr, x + w * 0.33, y + wave, x + w * 0.66, y - wave, x + w, y + wave * 0.5);
        cairo_line_to(cr, x + w - 12, y + h * 0.5 + wave * 0.3);
        cairo_line_to(cr, x + w, y + h + wave * 0.5);
        // The lower edge is drawn from right to left, so its control points come in reverse order.
        // It repeats the wave of the upper edge 30 pixels below; changed alone, it would make the
        // cloth swell or pinch.
        cairo_curve_to(cr, x + w * 0.66, y + h - wave, x + w * 0.33, y + h + wave, x + 1.5, y + h);
        cairo_close_path(cr);
    };
    cloth();
    cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
    for (int k = 0; k <= 6; ++k) {
        // The step of 1.9 does not fit evenly into a turn, so the folds look irregular: 1, 0.34,
        // 0.10, 0.92 for the first four stops.
        double lit = 0.5 + 0.5 * std::cos(k * 1.9);
        Stop(g, k / 6.0, Painter::Mix(0x6A0C10, 0xF04A30, lit));
    }
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_clip(cr);
    // a gold hem along the top and bottom
    Rgb(cr, 0xE8B840);
    cairo_set_line_width(cr, 2);
    // The hem follows the same two curves, 1.5 pixels inside them. The clip trims its line at the
    // cloth's edge.
    cairo_move_to(cr, x + 1.5, y + 1.5);
    cairo_curve_to(cr, x + w * 0.33, y + wave + 1.5, x + w * 0.66, y - wave + 1.5, x + w,
                   y + wave * 0.5 + 1.5);
    cairo_move_to(cr, x + 1.5, y + h - 1.5);
    cairo_curve_to(cr, x + w * 0.33, y + h + wave - 1.5, x + w * 0.66, y + h - wave - 1.5, x + w,
                   y + h + wave * 0.5 - 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    cloth();
    Outline(cr, 1.2);
    // the sun badge
    cairo_arc(cr, 40, 25, 6, 0, 2 * M_PI);
    FillRadial(cr, 38, 23, 7, 0xFFF4B0, 0xD09018);
    Outline(cr, 0.8);
}
void EndingPainter::Rainbow(const Painter& p) {
    // 520x200 at canvas (114, 260): window x 114..633, y 20..219 (dithered, so its bands stay soft)
    cairo_t* cr = p.Cr();
    // The centre lies far below the 200-pixel canvas, so only the top of the circle shows; the
    // outer band's crown is at y 30.
    const double cx = 260, cy = 330, r0 = 300;
    const uint32_t bands[7] = {0xF03A3A, 0xFA8A30, 0xFAE04A, 0x54C85A,
                               0x3AA0E0, 0x4A5AD0, 0x9048C8};
    for (int i = 0; i < 7; ++i) {
        // Bands are 6.5 apart but 7.2 wide, so neighbours overlap by 0.7 and no background shows
        // between them.
        double r = r0 - i * 6.5;
        // The arcs are long enough for both ends to fall outside the canvas, so the bands run off
        // its edges without showing a cut end.
        cairo_arc(cr, cx, cy, r, M_PI * 1.12, M_PI * 1.88);
        // brighter at the crown of the arc, fading into the haze at the feet
        cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - r, 0, 200);
        Stop(g, 0, Painter::Mix(bands[i], 0xFFFFFF, 0.12), 0.82);
        Stop(g, 0.7, bands[i], 0.62);
        Stop(g, 1, bands[i], 0.1);
        cairo_set_source(cr, g);
        cairo_set_line_width(cr, 7.2);
        cairo_stroke(cr);
        cairo_pattern_destroy(g);
    }
    // a thin bright edge along the outer red, as sunlight catches it
    cairo_arc(cr, cx, cy, r0 + 3.2, M_PI * 1.14, M_PI * 1.86);
    Rgb(cr, 0xFFFFFF, 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}
// Sky, stars and glow are laid first, so that the logo and closing words stand clear on them.
void EndingPainter::Finale(const Painter& p) {
    Scenery::Sky(p, 0x040410, 0x14102A, 0x040408, 0.5);
    Scenery::Stars(p, 300, 480, 81);
    Scenery::Glow(p, 320, 200, 260, 0x6A4A9A, 0.4);
    TitlePainter::Logo(p, 320, 190, 72);
    // The line runs from 170 to 470 and so shares the middle, x 320, with the logo and the text; a
    // move of one needs a move of the others.
    Style::GiltLine(p, 170, 256.5, 470, 256.5);
    p.CentredText("～ 完 ～", 320, 310, 30, Style::kGoldLight, 0x1A0A02, 1.5);
}
