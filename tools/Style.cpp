/*
 * Draws board textures, frames and buttons in two ways. Parchment and Wood compute pixels and
 * write them into the Painter's rows between Flush and MarkDirty; the rest goes through cairo,
 * mostly inside cairo_save and cairo_restore so that colours, widths and transforms don't leak to
 * the caller. SetGold supplies the shared gilt gradient, and RoundedRect leaves a path for its
 * caller to fill or stroke. PlateLabel and Arrow build on Plate, while a disabled Arrow falls back
 * to an empty Socket.
 */
#include "tools/Style.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/ValueNoise.h"

namespace {

constexpr int kPaperW = 840;
constexpr int kPaperH = 480;

uint32_t Pack(double r, double g, double b) {
    // Clamping keeps a brightened channel from spilling into its neighbour: 242 * 1.063 rounds to
    // 257 and is stored as 255.
    auto c = [](double v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    return 0xFF000000u | (c(r) << 16) | (c(g) << 8) | c(b);
}

void SetGold(const Painter& p, double x0, double y0, double x1, double y1) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(g, 0.0, 0.99, 0.93, 0.62);
    cairo_pattern_add_color_stop_rgb(g, 0.35, 0.85, 0.66, 0.25);
    cairo_pattern_add_color_stop_rgb(g, 0.6, 0.62, 0.43, 0.10);
    cairo_pattern_add_color_stop_rgb(g, 1.0, 0.93, 0.78, 0.38);
    cairo_set_source(p.Cr(), g);
    // The context holds its own reference after cairo_set_source, so the pattern can be released
    // here. Its coordinates stay tied to the transform in force at that call, which is why Corners
    // and Arrow call this after moving the origin.
    cairo_pattern_destroy(g);
}

}  // namespace

void Style::Fill(const Painter& p, int x, int y, int w, int h, uint32_t rgb) {
    cairo_t* cr = p.Cr();
    cairo_save(cr);
    // SOURCE replaces the pixels instead of blending with them; the save and restore around it
    // bring the former operator back.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    Painter::SetColour(cr, rgb);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Style::Parchment(const Painter& p, int x, int y, int w, int h, int originX, int originY,
                      uint32_t base) {
    // the grain of the paper over the whole window, made once
    static const std::vector<float> paper = [] {
        const ValueNoise noise(7);
        const ValueNoise fibre(11);
        std::vector<float> t(static_cast<size_t>(kPaperW) * kPaperH);
        for (int wy = 0; wy < kPaperH; ++wy)
            for (int wx = 0; wx < kPaperW; ++wx) {
                double n = noise.Fractal(wx / 90.0, wy / 90.0, 4);
                // Two stretched noises cross: the first varies fast along x and slowly along y,
                // giving upright fibres, the second gives level ones.
                double f = fibre.At(wx / 1.7, wy / 9.0) * 0.5 + fibre.At(wx / 13.0, wy / 2.1) * 0.5;
                t[static_cast<size_t>(wy) * kPaperW + wx] =
                    static_cast<float>(1.0 + n * 0.045 + f * 0.018);
            }
        return t;
    }();
    // Cairo may hold pending drawing, so it is flushed before the rows are written directly, and
    // told afterwards that the pixels changed.
    p.Flush();
    double br = (base >> 16) & 255, bg = (base >> 8) & 255, bb = base & 255;
    // These writes bypass cairo's clipping, so the rectangle is cut to the picture here; one that
    // lies outside paints nothing.
    for (int yy = std::max(0, y); yy < std::min(p.Height(), y + h); ++yy) {
        uint32_t* row = p.Row(yy);
        // The second modulo keeps negative window positions in the tile: -5 % 480 is -5, plus 480
        // is 475.
        int wy = ((originY + yy) % kPaperH + kPaperH) % kPaperH;
        for (int xx = std::max(0, x); xx < std::min(p.Width(), x + w); ++xx) {
            int wx = ((originX + xx) % kPaperW + kPaperW) % kPaperW;
            double k = paper[static_cast<size_t>(wy) * kPaperW + wx];
            row[xx] = Pack(br * k, bg * k, bb * (k - 0.01));
        }
    }
    p.MarkDirty();
}

void Style::Wood(const Painter& p, int x, int y, int w, int h, uint32_t base, uint32_t seed) {
    ValueNoise noise(seed);
    p.Flush();
    double br = (base >> 16) & 255, bg = (base >> 8) & 255, bb = base & 255;
    for (int yy = std::max(0, y); yy < std::min(p.Height(), y + h); ++yy) {
        uint32_t* row = p.Row(yy);
        for (int xx = std::max(0, x); xx < std::min(p.Width(), x + w); ++xx) {
            double warp = noise.Fractal(xx / 160.0, yy / 40.0, 3) * 9.0;
            double grain = std::sin((yy + warp) * 0.9 + noise.At(xx / 30.0, yy / 6.0) * 2.0);
            double fine = noise.At(xx / 2.5, yy * 1.3);
            // Squaring the sine doubles the number of bands, one about every 3.5 rows, and keeps
            // the grain term between 0 and 0.12.
            double k = 0.86 + 0.12 * grain * grain + 0.05 * fine;
            row[xx] = Pack(br * k, bg * k, bb * k);
        }
    }
    p.MarkDirty();
}

void Style::RoundedRect(const Painter& p, double x, double y, double w, double h, double r) {
    cairo_t* cr = p.Cr();
    // A radius over half the shorter side would make the corner arcs overlap; a 10 by 6 box asked
    // for 4 gets 3.
    r = std::min(r, std::min(w, h) / 2);
    // Without a fresh subpath, cairo would join an earlier current point to the first arc with a
    // line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void Style::GiltFrame(const Painter& p, double x, double y, double w, double h, double width) {
    cairo_t* cr = p.Cr();
    cairo_save(cr);
    // dark bed, gold band, light inner bead
    Painter::SetColour(cr, 0x241405);
    cairo_set_line_width(cr, width);
    // A stroke lies half on each side of its path, so the inset of width / 2 keeps the band inside
    // the box. At width 10 the bed covers 0 to 10 from the edge and the gold 1.9 to 8.1, leaving
    // dark rims.
    cairo_rectangle(cr, x + width / 2, y + width / 2, w - width, h - width);
    cairo_stroke(cr);
    SetGold(p, x, y, x + w * 0.3, y + h);
    cairo_set_line_width(cr, width * 0.62);
    cairo_rectangle(cr, x + width / 2, y + width / 2, w - width, h - width);
    cairo_stroke(cr);
    Painter::SetColour(cr, kGoldLight, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x + width * 0.28, y + width * 0.28, w - width * 0.56, h - width * 0.56);
    cairo_stroke(cr);
    Painter::SetColour(cr, 0x3A2208);
    cairo_rectangle(cr, x + width - 0.5, y + width - 0.5, w - 2 * width + 1, h - 2 * width + 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Style::GiltLine(const Painter& p, double x0, double y0, double x1, double y1) {
    cairo_t* cr = p.Cr();
    cairo_save(cr);
    Painter::SetColour(cr, 0x3A2208);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    // The gradient runs across a level line, 2 pixels either way; the dark stroke below shows 0.7
    // pixels on both sides of the gold.
    SetGold(p, x0, y0 - 2, x0, y0 + 2);
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Style::Inset(const Painter& p, double x, double y, double w, double h) {
    cairo_t* cr = p.Cr();
    cairo_save(cr);
    cairo_set_line_width(cr, 1);
    Painter::SetColour(cr, 0x7A5A30, 0.8);
    // Dark above and left, light below and right reads as a hollow lit from the top left; the
    // half-pixel offsets centre 1-pixel lines on pixels.
    cairo_move_to(cr, x + 0.5, y + h - 0.5);
    cairo_line_to(cr, x + 0.5, y + 0.5);
    cairo_line_to(cr, x + w - 0.5, y + 0.5);
    cairo_stroke(cr);
    Painter::SetColour(cr, 0xFFF8E0, 0.8);
    cairo_move_to(cr, x + w - 0.5, y + 0.5);
    cairo_line_to(cr, x + w - 0.5, y + h - 0.5);
    cairo_line_to(cr, x + 0.5, y + h - 0.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Style::Corners(const Painter& p, double x, double y, double w, double h, double size) {
    cairo_t* cr = p.Cr();
    const double cx[4] = {x, x + w, x, x + w};
    const double cy[4] = {y, y, y + h, y + h};
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i marks the right-hand corners and bit 1 the lower ones, matching cx and cy;
        // mirroring there turns the one drawing inwards. For i = 3 both axes flip.
        double sx = (i & 1) ? -1 : 1, sy = (i & 2) ? -1 : 1;
        cairo_save(cr);
        cairo_translate(cr, cx[i], cy[i]);
        cairo_scale(cr, sx, sy);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, size, 0);
        cairo_curve_to(cr, size * 0.6, size * 0.15, size * 0.35, size * 0.35, size * 0.3,
                       size * 0.3);
        cairo_curve_to(cr, size * 0.35, size * 0.35, size * 0.15, size * 0.6, 0, size);
        cairo_close_path(cr);
        SetGold(p, 0, 0, size, size);
        cairo_fill_preserve(cr);
        Painter::SetColour(cr, 0x3A2208);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_arc(cr, size * 0.22, size * 0.22, size * 0.12, 0, 2 * M_PI);
        Painter::SetColour(cr, 0x9A1A14);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void Style::Plate(const Painter& p, double x, double y, double w, double h, Button state) {
    cairo_t* cr = p.Cr();
    cairo_save(cr);
    uint32_t top = 0x9C3A2C, bottom = 0x4E1410;
    if (state == Button::Lit) top = 0xD8663E, bottom = 0x8A2A16;
    if (state == Button::Disabled) top = 0x77706A, bottom = 0x45403C;
    // Three nested shapes leave 1 pixel of dark rim and 2 of gilt around the face. A 100 by 30
    // plate gets a 93 by 23 face, so w and h must exceed 7.
    RoundedRect(p, x + 0.5, y + 0.5, w - 1, h - 1, 4);
    Painter::SetColour(cr, 0x1E0F05);
    cairo_fill(cr);
    RoundedRect(p, x + 1.5, y + 1.5, w - 3, h - 3, 3);
    if (state == Button::Disabled) {
        Painter::SetColour(cr, 0x9A948C);
    } else {
        SetGold(p, x, y, x + w * 0.2, y + h);
    }
    cairo_fill(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y + 3, 0, y + h - 3);
    auto stop = [&](double t, uint32_t c) {
        cairo_pattern_add_color_stop_rgb(g, t, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0,
                                         (c & 255) / 255.0);
    };
    stop(0, Painter::Mix(top, 0xFFFFFF, 0.15));
    stop(0.45, top);
    stop(1, bottom);
    RoundedRect(p, x + 3.5, y + 3.5, w - 7, h - 7, 2);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (state == Button::Lit) {
        RoundedRect(p, x + 3.5, y + 3.5, w - 7, h - 7, 2);
        Painter::SetColour(cr, 0xFFF2B0, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void Style::PlateLabel(const Painter& p, const char* text, double x, double y, double w, double h,
                       double size, Button state) {
    Plate(p, x, y, w, h, state);
    uint32_t fill =
        state == Button::Disabled ? 0xC8C2BA : (state == Button::Lit ? 0xFFFFE8 : 0xFCEBB0);
    uint32_t outline = state == Button::Disabled ? 0x3A3632 : 0x2A0A04;
    p.CentredText(text, x + w / 2, y + h / 2, size, fill, outline, 1.4);
}

void Style::Socket(const Painter& p, double x, double y, double w, double h) {
    cairo_t* cr = p.Cr();
    cairo_save(cr);
    RoundedRect(p, x + 0.5, y + 0.5, w - 1, h - 1, 4);
    Painter::SetColour(cr, 0x1E0F05);
    cairo_fill(cr);
    RoundedRect(p, x + 2.5, y + 2.5, w - 5, h - 5, 3);
    Painter::SetColour(cr, 0x4A3A2A);
    cairo_fill_preserve(cr);
    Painter::SetColour(cr, 0x6A5438);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Style::Arrow(const Painter& p, double x, double y, double w, double h, Direction d,
                  Button state) {
    if (state == Button::Disabled) {
        Socket(p, x, y, w, h);
        return;
    }
    Plate(p, x, y, w, h, state);
    cairo_t* cr = p.Cr();
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    // The head is drawn pointing right and then turned; as y grows downwards, positive angles turn
    // clockwise, so Down is +pi / 2 and the remaining case, Up, is -pi / 2.
    double angle = d == Direction::Right  ? 0
                   : d == Direction::Down ? M_PI / 2
                   : d == Direction::Left ? M_PI
                                          : -M_PI / 2;
    cairo_rotate(cr, angle);
    double s = std::min(w, h) * 0.30;
    cairo_move_to(cr, s * 1.05, 0);
    cairo_line_to(cr, -s * 0.75, -s * 1.0);
    cairo_line_to(cr, -s * 0.75, s * 1.0);
    cairo_close_path(cr);
    SetGold(p, -s, -s, s, s);
    cairo_fill_preserve(cr);
    Painter::SetColour(cr, 0x2A0A04);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}
