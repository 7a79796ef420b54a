/*
 * Paints a sheet of 26 effect rows with four 48-pixel frames each, 192 by 1248 pixels in all.
 * Paint walks the row table, clips and shifts the context to one cell, and hands it to Frame,
 * which draws in local coordinates from 0 to 48 with the stroke, star, glow, flame and bolt
 * helpers. Frame seeds its own random generator from the row and frame number, so a cell comes out
 * the same on each run and does not depend on the cells painted before it.
 */
#include "tools/EffectPainter.h"

#include <cmath>

#include "tools/Rng.h"

namespace {

void Rgb(cairo_t* cr, uint32_t c, double a = 1.0) { Painter::SetColour(cr, c, a); }

// A crescent swept from angle a0 to a1 around (cx, cy): glow, colour, white core.
void Crescent(cairo_t* cr, double cx, double cy, double r, double a0, double a1, double width,
              uint32_t colour) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The passes narrow from a translucent halo to a white core: a width of 5.5 gives strokes of
    // 12.1, 5.5 and 2.2. The halo therefore reaches 1.1 times the width to either side of the
    // curve.
    const double widths[3] = {width * 2.2, width, width * 0.4};
    const double alphas[3] = {0.35, 1.0, 1.0};
    for (int pass = 0; pass < 3; ++pass) {
        Rgb(cr, pass == 2 ? 0xFFFFFF : colour, alphas[pass]);
        cairo_set_line_width(cr, widths[pass]);
        // An arc is joined by a straight line to a current point, so any leftover path has to go
        // first.
        cairo_new_path(cr);
        // cairo_arc adds full turns to an end angle that is smaller than the start and would sweep
        // the long way round. The negative form keeps a backward stroke, such as 1.55 to 0.65,
        // short.
        if (a1 >= a0) cairo_arc(cr, cx, cy, r, a0, a1);
        else cairo_arc_negative(cr, cx, cy, r, a0, a1);
        cairo_stroke(cr);
    }
}

// Uses the same halo, colour and core passes as Crescent. The round caps carry the halo 1.1 times
// the width beyond both end points.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, uint32_t colour) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double widths[3] = {width * 2.2, width, width * 0.4};
    const double alphas[3] = {0.35, 1.0, 1.0};
    for (int pass = 0; pass < 3; ++pass) {
        Rgb(cr, pass == 2 ? 0xFFFFFF : colour, alphas[pass]);
        cairo_set_line_width(cr, widths[pass]);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_stroke(cr);
    }
}

void Star(cairo_t* cr, double cx, double cy, double r, int points, uint32_t colour, double alpha) {
    cairo_new_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between r and 0.38 r, and the first points straight up because y grows
        // downwards. Four points give eight corners, 45 degrees apart.
        double a = i * M_PI / points - M_PI / 2;
        double rr = (i & 1) ? r * 0.38 : r;
        if (i == 0) cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        else cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    Rgb(cr, colour, alpha);
    cairo_fill(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double r, uint32_t colour, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    double cred = ((colour >> 16) & 255) / 255.0, cg = ((colour >> 8) & 255) / 255.0,
           cb = (colour & 255) / 255.0;
    // White in the middle turns to the colour at 35 percent of the radius and is fully transparent
    // at the rim, so the filled circle shows no edge.
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.35, cred, cg, cb, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, cred, cg, cb, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Flame(cairo_t* cr, double x, double base, double h, double w, uint32_t outer, uint32_t inner) {
    for (int pass = 0; pass < 2; ++pass) {
        // The inner flame stands on the same base at 0.55 of the size: for h 34 the tips are 34
        // and 18.7 above the base.
        double s = pass == 0 ? 1.0 : 0.55;
        cairo_move_to(cr, x - w * s, base);
        cairo_curve_to(cr, x - w * s, base - h * 0.5 * s, x - w * 0.2, base - h * 0.6, x + w * 0.1,
                       base - h * s);
        cairo_curve_to(cr, x + w * 0.4 * s, base - h * 0.55, x + w * s, base - h * 0.4 * s,
                       x + w * s, base);
        cairo_close_path(cr);
        Rgb(cr, pass == 0 ? outer : inner, pass == 0 ? 0.95 : 1.0);
        cairo_fill(cr);
    }
}

void Bolt(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, double width) {
    const int n = 7;
    double px[n + 1], py[n + 1];
    // The 8 points are fixed before the strokes, so that halo, body and core follow the same
    // zigzag. The two ends take no jitter and stay exactly where the caller put them.
    for (int i = 0; i <= n; ++i) {
        double t = static_cast<double>(i) / n;
        px[i] = x0 + (x1 - x0) * t + (i > 0 && i < n ? rng.Range(-5, 5) : 0);
        py[i] = y0 + (y1 - y0) * t + (i > 0 && i < n ? rng.Range(-3, 3) : 0);
    }
    const double widths[3] = {width * 3, width * 1.4, width * 0.5};
    const uint32_t colours[3] = {0x6080FF, 0xFFF060, 0xFFFFFF};
    const double alphas[3] = {0.35, 1.0, 1.0};
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    for (int pass = 0; pass < 3; ++pass) {
        Rgb(cr, colours[pass], alphas[pass]);
        cairo_set_line_width(cr, widths[pass]);
        cairo_move_to(cr, px[0], py[0]);
        for (int i = 1; i <= n; ++i) cairo_line_to(cr, px[i], py[i]);
        cairo_stroke(cr);
    }
}

}  // namespace

void EffectPainter::Frame(cairo_t* cr, Kind kind, int f, int row) {
    // f * 7 + 5 runs from 5 to 26, less than the row step of 131, so no two cells share a seed.
    // Adding or reordering a draw in a case changes the look of that effect only.
    Rng rng(static_cast<uint64_t>(row) * 131 + static_cast<uint64_t>(f) * 7 + 5);
    const double grow = (f + 1) / 4.0;     // 0.25 .. 1
    // Frames 0 to 3 give 0.5, 1, 0.5, 1, while grow climbs through 0.25, 0.5, 0.75 and 1.
    const double two = (f % 2 + 1) / 2.0;  // two-frame loops: 0.5, 1
    switch (kind) {
    case Kind::Slash:
    case Kind::DoubleSlash: {
        // Frames 0 and 1 are the down stroke at half and full sweep; frames 2 and 3 show the
        // return stroke at 0.6 and full sweep.
        if (kind == Kind::DoubleSlash && f >= 2) {
            // the return stroke, from the lower left up to the right
            double t = f == 2 ? 0.6 : 1.0;
            Crescent(cr, 6, 6, 36, 1.55, 1.55 - 1.5 * t, 5.5, 0x60B0FF);
        } else {
            double t = kind == Kind::Slash ? grow : two;
            Crescent(cr, 4, 44, 36, -1.5, -1.5 + 1.5 * t, 5.5, 0x80C8FF);
        }
        break;
    }
    case Kind::Burst:
    case Kind::Impact: {
        // Impact runs 0.5, 1, 1, 1.2, so it strikes fast and swells once more at the end; Burst
        // just follows grow.
        double t = kind == Kind::Impact ? (f < 2 ? two : 0.6 + 0.2 * f) : grow;
        Glow(cr, 24, 24, 8 + 14 * t, kind == Kind::Impact ? 0xFF9030 : 0xFFD060, 0.9);
        Star(cr, 24, 24, 8 + 14 * t, 8, 0xFFFFFF, 0.95);
        Rgb(cr, 0xFFC040);
        cairo_set_line_width(cr, 1.5);
        cairo_arc(cr, 24, 24, 10 + 12 * t, 0, 2 * M_PI);
        cairo_stroke(cr);
        // Six sparks at random angles start 8 pixels from the centre and end at 14 + 8t, or 23.6
        // in the last frame.
        if (kind == Kind::Impact)
            for (int i = 0; i < 6; ++i) {
                double a = rng.Range(0, 2 * M_PI);
                Line(cr, 24 + std::cos(a) * 8, 24 + std::sin(a) * 8,
                     24 + std::cos(a) * (14 + 8 * t), 24 + std::sin(a) * (14 + 8 * t), 1.5,
                     0xFFE080);
            }
        break;
    }
    case Kind::ReverseWind:
    case Kind::Gale: {
        uint32_t c = kind == Kind::Gale ? 0x60E090 : 0x50D0D0;
        double t = grow;
        for (int i = 0; i < 3; ++i) {
            double y = 12 + i * 11;
            // Gale runs from the left edge to the right and ReverseWind is its mirror, with the
            // start of each streak staggered by 3 pixels.
            double x0 = kind == Kind::Gale ? 4 + i * 3 : 44 - i * 3;
            double x1 = kind == Kind::Gale ? x0 + 40 * t : x0 - 40 * t;
            // ReverseWind has x1 left of x0, so the absolute value keeps the radius positive. It
            // grows from 11 to 26 over the frames.
            Crescent(cr, (x0 + x1) / 2, y + 14, std::fabs(x1 - x0) / 2 + 6, -2.3, -0.85, 2.8, c);
        }
        break;
    }
    case Kind::Pillar: {
        // w is half the beam's width: 7, 10, 12, 9, so the beam swells over three frames and thins
        // in the last.
        double w = f < 2 ? 4 + 6 * two : 12 - (f - 2) * 3;
        Glow(cr, 24, 24, 24, 0xFFE070, 0.6);
        Rgb(cr, 0xFFD040, 0.9);
        cairo_rectangle(cr, 24 - w, 0, 2 * w, 48);
        cairo_fill(cr);
        Rgb(cr, 0xFFFFFF);
        cairo_rectangle(cr, 24 - w * 0.4, 0, w * 0.8, 48);
        cairo_fill(cr);
        Star(cr, 24, 40, 10 + 4 * f, 4, 0xFFFFFF, 1.0);
        break;
    }
    case Kind::Sparkle:
    case Kind::Light:
        for (int i = 0; i < 6; ++i) {
            // The places are drawn anew for each frame, so the stars jump about and twinkle rather
            // than grow on the spot.
            double x = rng.Range(6, 42), y = rng.Range(6, 42);
            Star(cr, x, y, 3 + 5 * grow * rng.Range(0.6, 1.0), 4,
                 kind == Kind::Light ? 0xFFFFD0 : 0xC0E8FF, 1.0);
        }
        Glow(cr, 24, 24, 10 + 8 * grow, 0xFFFFA0, 0.5);
        break;
    case Kind::Shatter: {
        Glow(cr, 24, 34, 10 + 12 * grow, 0xFF7020, 0.8);
        Rgb(cr, 0x301808);
        cairo_set_line_width(cr, 2);
        for (int i = 0; i < 5; ++i) {
            // The five cracks fan over the upper half circle in steps of 45 degrees, and 12
            // against 20 flattens them. They are gathered into one path and stroked once.
            double a = M_PI + i * M_PI / 4;
            cairo_move_to(cr, 24, 38);
            cairo_line_to(cr, 24 + std::cos(a) * 20 * grow + rng.Range(-3, 3),
                          38 + std::sin(a) * 12 * grow);
        }
        cairo_stroke(cr);
        for (int i = 0; i < 6; ++i) {
            // Scaling the random offset by grow throws the fragments up and outwards: at most 4.5
            // pixels sideways in frame 0, 18 in frame 3.
            double x = 24 + rng.Range(-18, 18) * grow, y = 38 - rng.Range(4, 26) * grow;
            Rgb(cr, 0x8A6A4A);
            cairo_rectangle(cr, x, y, 4, 3);
            cairo_fill(cr);
        }
        Line(cr, 6, 38, 42, 38, 2.5, 0xFFA040);
        break;
    }
    case Kind::HolyFire:
    case Kind::FireSlash: {
        if (kind == Kind::FireSlash) Crescent(cr, 4, 44, 36, -1.5, -1.5 + 1.5 * two, 5.5, 0xFF6020);
        int n = kind == Kind::HolyFire ? 4 : 3;
        for (int i = 0; i < n; ++i) {
            // The flames share 28 pixels whatever their number: four stand at 10, 19.3, 28.7 and
            // 38, three at 10, 24 and 38, before the jitter.
            double x = 10 + i * (28.0 / (n - 1)) + rng.Range(-2, 2);
            double h =
                (kind == Kind::HolyFire ? 18 + 16 * grow : 20 + 12 * two) * rng.Range(0.75, 1.0);
            Flame(cr, x, 46, h, 7, kind == Kind::HolyFire ? 0xFFC030 : 0xE84010,
                  kind == Kind::HolyFire ? 0xFFFFE0 : 0xFFD040);
        }
        break;
    }
    case Kind::Fangs:
    case Kind::CrossFang: {
        double t = grow;
        for (int i = 0; i < 3; ++i) {
            double o = (i - 1) * 8;
            Line(cr, 10 + o, 6, 10 + o + 26 * t, 6 + 34 * t, 2.4,
                 kind == Kind::Fangs ? 0xE02020 : 0xF04040);
            // The crossing strokes start in frame 2 and lag a quarter behind the first set, at 0.5
            // and then 0.75 of their length.
            if (kind == Kind::CrossFang && f >= 2)
                Line(cr, 38 + o, 6, 38 + o - 26 * (t - 0.25), 6 + 34 * (t - 0.25), 2.4, 0xF0F0FF);
        }
        break;
    }
    case Kind::Ice:
    case Kind::Water: {
        uint32_t c = kind == Kind::Ice ? 0xA0E0FF : 0x4090FF;
        for (int i = 0; i < 5; ++i) {
            // The bases are 8 wide and 8 apart, so the spikes form an unbroken row from x 4 to 44;
            // only their heights are random.
            double x = 8 + i * 8, h = (10 + rng.Range(0, 14)) * grow;
            cairo_move_to(cr, x - 4, 46);
            cairo_line_to(cr, x, 46 - h);
            cairo_line_to(cr, x + 4, 46);
            cairo_close_path(cr);
            Rgb(cr, c);
            cairo_fill(cr);
        }
        Glow(cr, 24, 36, 16, c, 0.5);
        break;
    }
    case Kind::Phantom:
        // Strokes add up: one in frame 0, four in frame 3, each 9 pixels below the last.
        for (int i = 0; i <= f; ++i) {
            double y = 10 + i * 9;
            Line(cr, 4 + i * 3, y, 40 + i * 2, y + 4, 2.2, 0xB060FF);
            Star(cr, 40 + i * 2, y + 4, 4, 4, 0xFFFFFF, 1.0);
        }
        break;
    case Kind::DownSlash:
        // The first two frames are one falling cut whose end reaches y 25 and then 46.
        if (f < 2) {
            Line(cr, 30, 2, 22, 4 + 42 * two, 4.5, 0x90B0FF);
        } else {
            Line(cr, 6, 6, 42, 42, 4, 0xA0F0FF);
            Line(cr, 42, 6, 6 + 36 * (f == 2 ? 0.5 : 1.0), 6 + 36 * (f == 2 ? 0.5 : 1.0), 4,
                 0xA0F0FF);
            Glow(cr, 24, 24, 12, 0xFFFFFF, 0.6);
        }
        break;
    case Kind::Dark:
        Glow(cr, 24, 24, 10 + 12 * grow, 0x6020A0, 0.9);
        Star(cr, 24, 24, 6 + 12 * grow, 6, 0x301050, 1.0);
        break;
    case Kind::Petals:
        for (int i = 0; i < 9; ++i) {
            // The petals lie on a spiral that turns by 0.5 radians a frame and opens with grow.
            // The outermost ends 23.6 from the centre, just inside the cell.
            double a = i * 0.7 + f * 0.5, r = 6 + i * 2.2 * grow;
            double x = 24 + std::cos(a) * r, y = 24 + std::sin(a) * r;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, a * 2);
            cairo_scale(cr, 3.2, 1.8);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            // The path keeps its stretched shape after the restore. The colour has to be set after
            // it, since the restore would bring the old one back.
            cairo_restore(cr);
            Rgb(cr, i % 2 ? 0xFF80C0 : 0xFFC0E0);
            cairo_fill(cr);
        }
        Glow(cr, 24, 24, 8, 0xFF60A0, 0.4);
        break;
    case Kind::Lightning:
        Bolt(cr, rng, 14 + f * 3, 0, 26 + f * 2, 46, 1.6);
        // The second bolt joins from frame 1, its top drifting left while that of the first drifts
        // right.
        if (f >= 1) Bolt(cr, rng, 34 - f * 2, 0, 20 + f * 3, 46, 1.2);
        Glow(cr, 24, 44, 10 + 3 * f, 0xFFF080, 0.6);
        break;
    case Kind::Mist:
        Glow(cr, 24, 26, 20, 0xE0E8F0, 0.55);
        Crescent(cr, 4, 44, 36, -1.5, -1.5 + 1.5 * two, 4.0, 0xD0E0F0);
        break;
    case Kind::Flash:
        if (f < 2) {
            Line(cr, 2, 24, 2 + 44 * two, 24, 3.5, 0xFFF8C0);
            Star(cr, 2 + 44 * two, 24, 6, 4, 0xFFFFFF, 1.0);
        } else {
            Line(cr, 4, 4, 44, 44, 3.5, 0xFFF0A0);
            Line(cr, 44, 4, 4 + 40 * (f == 2 ? 0.5 : 1.0), 4 + 40 * (f == 2 ? 0.5 : 1.0), 3.5,
                 0xFFF0A0);
        }
        break;
    case Kind::GigaSlash:
        Glow(cr, 24, 24, 10 + 12 * grow, 0x80A0FF, 0.6);
        // At width 9 the halo is 19.8 wide and runs over the cell's right edge, where the clip in
        // Paint cuts it.
        Crescent(cr, 2, 46, 40, -1.55, -1.55 + 1.6 * grow, 9, 0x4080FF);
        break;
    case Kind::Rush:
        // Two streaks in frame 0 rise to five in frame 3.
        for (int i = 0; i < 2 + f; ++i) {
            double y = 8 + rng.Range(0, 32);
            double x0 = rng.Range(0, 10);
            Line(cr, x0, y, x0 + 30 + rng.Range(0, 10), y, 1.8, 0xE0E8FF);
        }
        Star(cr, 38, 24, 6 + 2 * f, 4, 0xFFFFFF, 1.0);
        break;
    case Kind::Cross:
        // The strokes meet in the centre at half length and form the full cross in every second
        // frame.
        Line(cr, 6, 6, 6 + 36 * two, 6 + 36 * two, 3.5, 0xFF6060);
        Line(cr, 42, 6, 42 - 36 * two, 6 + 36 * two, 3.5, 0x6080FF);
        break;
    }
}

void EffectPainter::Paint(const Painter& p) {
    // The index here is the sheet row and also feeds the seed. An entry put in the middle would
    // move the later rows and change their random details, so new effects belong at the end, with
    // the row count raised here and below.
    static const Kind kRows[26] = {
        Kind::Slash,      Kind::Burst,     Kind::ReverseWind, Kind::Pillar, Kind::Sparkle,
        Kind::Shatter,    Kind::HolyFire,  Kind::Fangs,       Kind::Ice,    Kind::FireSlash,
        Kind::Phantom,    Kind::DownSlash, Kind::Water,       Kind::Dark,   Kind::Light,
        Kind::Petals,     Kind::Lightning, Kind::Mist,        Kind::Gale,   Kind::Flash,
        Kind::CrossFang,  Kind::Impact,    Kind::GigaSlash,   Kind::Rush,   Kind::Cross,
        Kind::DoubleSlash};
    cairo_t* cr = p.Cr();
    for (int row = 0; row < 26; ++row) {
        int band = 25 - row;  // row 0 is the bottom band
        for (int f = 0; f < 4; ++f) {
            cairo_save(cr);
            // The clip keeps halos out of the neighbouring cells. It is set in sheet coordinates
            // before the shift, and a clip can only shrink, so the restore is needed before the
            // next cell.
            cairo_rectangle(cr, f * 48, band * 48, 48, 48);
            cairo_clip(cr);
            cairo_translate(cr, f * 48, band * 48);
            Frame(cr, kRows[row], f, row);
            cairo_restore(cr);
        }
    }
}
