/*
 * Paints the fixed artwork of a 640 by 480 window with cairo and the Style helpers: a wooden
 * column 140 pixels wide on the left, paper on the right, and the frames that lie on the paper.
 * Both backgrounds share RightPaper, while Frame works in its own coordinates, with x 0 at window
 * x 140. Layers go on from back to front, so the order of calls is part of the picture. Frame ends
 * by cutting transparent holes, through which whatever lies beneath can show.
 */
#include "tools/BoardPainter.h"

#include <algorithm>
#include <cmath>

#include "tools/Style.h"

void BoardPainter::MenuBoard(const Painter& p, const std::vector<const char*>& labels) {
    // The board is as tall as its rows, 36 pixels each, so four labels give 144. A null label
    // still takes its row and is drawn as an empty socket.
    int h = static_cast<int>(labels.size()) * 36;
    Style::Wood(p, 0, 0, 140, h, Style::kWood, 17);
    cairo_t* cr = p.Cr();
    Painter::SetColour(cr, 0x1A0E06);
    cairo_rectangle(cr, 0, 0, 1, h);
    cairo_rectangle(cr, 139, 0, 1, h);
    cairo_fill(cr);
    Painter::SetColour(cr, Style::kGoldDark);
    cairo_rectangle(cr, 137, 0, 2, h);
    cairo_fill(cr);
    for (size_t k = 0; k < labels.size(); ++k) {
        double top = 36.0 * static_cast<double>(k);
        // the row's recess, then its button face on [4, 136) x [top + 4, top + 32)
        Painter::SetColour(cr, 0x1A0E06, 0.6);
        cairo_rectangle(cr, 2, top + 2, 136, 32);
        cairo_fill(cr);
        if (labels[k]) {
            Style::PlateLabel(p, labels[k], 4, top + 4, 132, 28, 17, Style::Button::Normal);
        } else {
            Style::Socket(p, 4, top + 4, 132, 28);
            cairo_save(cr);
            Painter::SetColour(cr, 0x6A5438);
            cairo_set_line_width(cr, 1);
            // With a width of 1, a line at y + 18.5 covers exactly one row of pixels; at a whole y
            // it would smear over two.
            cairo_move_to(cr, 30, top + 18.5);
            cairo_line_to(cr, 110, top + 18.5);
            cairo_stroke(cr);
            cairo_arc(cr, 70, top + 18.5, 3, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
}

void BoardPainter::RightPaper(const Painter& p) {
    Style::Parchment(p, 140, 0, 500, 480, 0, 0);
    cairo_t* cr = p.Cr();
    // soft darkening toward the edges of the paper
    cairo_pattern_t* g = cairo_pattern_create_linear(140, 0, 160, 0);
    // The tint fades from 35 percent at the paper's left edge to nothing 20 pixels in, so the
    // strip ends without a visible step.
    cairo_pattern_add_color_stop_rgba(g, 0, 0.35, 0.22, 0.08, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.35, 0.22, 0.08, 0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 140, 0, 20, 480);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // help area below the frames
    Style::GiltLine(p, 146, 382.5, 634, 382.5);
    Style::GiltFrame(p, 140, 0, 500, 480, 5);
}

void BoardPainter::CommandBackground(const Painter& p, const Painter* map) {
    Style::Wood(p, 0, 0, 140, 480, Style::kWoodDark, 29);
    cairo_t* cr = p.Cr();
    // carved crest in the lower part of the column, below the tallest board
    cairo_save(cr);
    cairo_translate(cr, 70, 390);
    Painter::SetColour(cr, 0x000000, 0.35);
    cairo_move_to(cr, -34, -44);
    cairo_line_to(cr, 34, -44);
    cairo_curve_to(cr, 34, 10, 20, 30, 0, 46);
    cairo_curve_to(cr, -20, 30, -34, 10, -34, -44);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 70, 388);
    cairo_move_to(cr, -32, -42);
    cairo_line_to(cr, 32, -42);
    cairo_curve_to(cr, 32, 10, 18, 28, 0, 44);
    cairo_curve_to(cr, -18, 28, -32, 10, -32, -42);
    cairo_close_path(cr);
    Painter::SetColour(cr, 0x5A1A16);
    cairo_fill_preserve(cr);
    Painter::SetColour(cr, Style::kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Painter::SetColour(cr, Style::kGold);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 0, -30);
    cairo_line_to(cr, 0, 28);
    cairo_move_to(cr, -18, -10);
    cairo_line_to(cr, 18, -10);
    cairo_stroke(cr);
    cairo_restore(cr);
    p.CentredText("ZORVANTⅡ", 70, 458, 15, Style::kGoldLight, 0x1A0E06, 1.5);
    RightPaper(p);
    if (!map) return;
    // the continent, printed faintly in the middle of the paper (clear of the list's check
    // boxes, the portrait box and the pager band, where frames let the paper show)
    const int size = 300, left = 270, top = 40;
    Painter print(size, size);
    cairo_t* pc = print.Cr();
    // cairo fixes a source to the scale in force when it is set, so the scale has to come before
    // the source. Each axis has its own factor, so a map that is not square is stretched to 300 by
    // 300.
    cairo_scale(pc, static_cast<double>(size) / map->Width(),
                static_cast<double>(size) / map->Height());
    cairo_set_source_surface(pc, map->Surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(pc), CAIRO_FILTER_GOOD);
    cairo_paint(pc);
    // The loop works on pixel memory directly. Both surfaces are flushed first, since p's paper is
    // read as well as written, and p is marked dirty at the end so that cairo takes note of the
    // change.
    print.Flush();
    p.Flush();
    for (int y = 0; y < size; ++y) {
        const uint32_t* src = print.Row(y);
        uint32_t* dst = p.Row(top + y);
        for (int x = 0; x < size; ++x) {
            double dx = (x - size / 2.0) / (size / 2.0), dy = (y - size / 2.0) / (size / 2.0);
            // A fourth-power radius makes a square with rounded corners. The print has full
            // strength up to r = 5/6, which is 125 pixels from the centre along an axis, and is
            // gone at r = 1; a corner has r of about 1.19 and gets no print.
            double r = std::pow(std::pow(std::fabs(dx), 4) + std::pow(std::fabs(dy), 4), 0.25);
            double fade = std::clamp((1.0 - r) * 6.0, 0.0, 1.0);
            uint32_t s = src[x];
            double lum =
                (0.3 * ((s >> 16) & 255) + 0.59 * ((s >> 8) & 255) + 0.11 * (s & 255)) / 255.0;
            // The map can only darken: a white pixel gives factor 1 and leaves the paper, a black
            // one at full fade gives 0.70.
            double k = 1.0 - (1.0 - lum) * 0.30 * fade;
            uint32_t d = dst[left + x];
            // The result is limited to 255 and cut to a whole number before the shift back, so no
            // channel spills into the next.
            auto c = [&](int shift, double extra) {
                return static_cast<uint32_t>(
                           std::clamp(((d >> shift) & 255) * k * extra, 0.0, 255.0))
                       << shift;
            };
            dst[left + x] = 0xFF000000u | c(16, 1.0) | c(8, 0.99) | c(0, 0.97 + 0.03 * (1 - fade));
        }
    }
    p.MarkDirty();
}

void BoardPainter::TitleBackground(const Painter& p) {
    Style::Wood(p, 0, 0, 140, 480, Style::kWoodDark, 31);
    cairo_t* cr = p.Cr();
    // a hanging banner
    cairo_save(cr);
    Painter::SetColour(cr, 0x000000, 0.35);
    cairo_move_to(cr, 22, 24);
    cairo_line_to(cr, 124, 24);
    cairo_line_to(cr, 124, 420);
    cairo_line_to(cr, 73, 392);
    cairo_line_to(cr, 22, 420);
    cairo_fill(cr);
    cairo_move_to(cr, 18, 20);
    cairo_line_to(cr, 120, 20);
    cairo_line_to(cr, 120, 416);
    cairo_line_to(cr, 69, 388);
    cairo_line_to(cr, 18, 416);
    // A fill would close the outline by itself, but the stroke needs the closing edge for the gold
    // border to be complete.
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(18, 0, 120, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.06, 0.07);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.62, 0.12, 0.12);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.34, 0.05, 0.06);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Painter::SetColour(cr, Style::kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Painter::SetColour(cr, 0x3A2410);
    cairo_rectangle(cr, 10, 14, 118, 8);
    cairo_fill(cr);
    Painter::SetColour(cr, Style::kGold);
    cairo_arc(cr, 10, 18, 5, 0, 2 * M_PI);
    // cairo joins the second arc to the first with a line, but both begin and end at y 18, so it
    // encloses no area and the fill shows just two knobs.
    cairo_arc(cr, 128, 18, 5, 0, 2 * M_PI);
    cairo_fill(cr);
    // crown
    cairo_translate(cr, 69, 120);
    cairo_move_to(cr, -30, 18);
    cairo_line_to(cr, -34, -16);
    cairo_line_to(cr, -16, 2);
    cairo_line_to(cr, 0, -24);
    cairo_line_to(cr, 16, 2);
    cairo_line_to(cr, 34, -16);
    cairo_line_to(cr, 30, 18);
    cairo_close_path(cr);
    Painter::SetColour(cr, Style::kGold);
    cairo_fill_preserve(cr);
    Painter::SetColour(cr, 0x3A2208);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int i = -1; i <= 1; ++i) {
        Painter::SetColour(cr, i == 0 ? 0x2050C0 : 0xC02020);
        cairo_arc(cr, i * 16, 10, 4, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    const char* words[] = {"六", "国", "争", "覇"};
    for (int i = 0; i < 4; ++i)
        p.CentredText(words[i], 69, 200 + i * 40, 28, Style::kGoldLight, 0x2A0604, 1.5);
    RightPaper(p);
}

void BoardPainter::Frame(const Painter& p, FrameKind kind, const Holes& holes,
                         const char* slotLabel) {
    // frame pixel (u, t) is window (140 + u, t)
    Style::Parchment(p, 0, 0, p.Width(), p.Height(), 140, 0);
    cairo_t* cr = p.Cr();
    auto band = [&](double y, double h) {
        Painter::SetColour(cr, 0x8A6A3A, 0.13);
        cairo_rectangle(cr, 8, y, 484, h);
        cairo_fill(cr);
    };
    if (kind == FrameKind::List) {
        band(7, 22);
        Style::GiltLine(p, 10, 29.5, 490, 29.5);
        // Shades every other one of the 15 rows, eight in all, the last from y 310 to 330.
        for (int i = 0; i < 15; i += 2) {
            Painter::SetColour(cr, 0x8A6A3A, 0.08);
            cairo_rectangle(cr, 44, 30 + 20 * i, 446, 20);
            cairo_fill(cr);
        }
        Style::GiltLine(p, 10, 331.5, 490, 331.5);
    } else if (kind == FrameKind::Person || kind == FrameKind::Country ||
               kind == FrameKind::TitleCountry) {
        Style::Inset(p, 3, 3, 66, 66);
        Painter::SetColour(cr, 0x8A6A3A, 0.12);
        // the title's country sheet lists four skills at y 15..91: its header runs lower
        const double head = kind == FrameKind::TitleCountry ? 95.5 : 88.5;
        cairo_rectangle(cr, 76, 8, 416, head - 26.5);
        cairo_fill(cr);
        if (kind != FrameKind::TitleCountry) Style::GiltLine(p, 76, 36.5, 300, 36.5);
        Style::GiltLine(p, 10, head, 490, head);
        if (kind == FrameKind::Person) {
            Style::GiltLine(p, 296.5, 10, 296.5, 330);
            Style::GiltLine(p, 10, 345.5, 490, 345.5);
        } else if (kind == FrameKind::Country) {
            // the country sheet's lines run on from y 160 to 300 without a gap
            Style::GiltLine(p, 10, 148.5, 490, 148.5);
        } else {
            Style::GiltLine(p, 10, 250.5, 490, 250.5);
        }
    } else if (kind == FrameKind::Slots) {
        for (int k = 0; k < 4; ++k) {
            // Tops are 10, 105, 200 and 295. The last slot is cut to 75 pixels so that it ends at
            // 370, inside the frame's edge.
            double top = 10 + 95 * k, h = k == 3 ? 370 - top : 88;
            Painter::SetColour(cr, 0x8A6A3A, 0.14);
            cairo_rectangle(cr, 8, top, 484, h);
            cairo_fill(cr);
            Style::Inset(p, 8, top, 484, h);
            Style::GiltLine(p, 12, top + 0.5, 488, top + 0.5);
            double b = 20 + 95 * k;
            Style::PlateLabel(p, slotLabel, 376, b + 43, 120, 28, 17, Style::Button::Normal);
        }
    }
    Style::GiltFrame(p, 0, 0, p.Width(), p.Height(), 6);
    Style::Corners(p, 2, 2, 496, 376, 16);
    if (kind == FrameKind::Slots) {
        // the fourth button rests on the bottom edge
        Style::PlateLabel(p, slotLabel, 376, 20 + 95 * 3 + 43, 120, 28, 17, Style::Button::Normal);
    }
    cairo_save(cr);
    // Clears to transparent instead of painting. It has to come after all other drawing, which
    // would otherwise fill the holes, and the restore below keeps later drawing from erasing as
    // well.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // pagerLeft is a window x, and 0 or less means no pager hole. A value of 440 would open x 300
    // to 500 and y 344 to 380 in the frame.
    if (holes.pagerLeft > 0)
        cairo_rectangle(cr, holes.pagerLeft - 140, 344, 640 - holes.pagerLeft, 36);
    if (holes.portrait) cairo_rectangle(cr, 4, 4, 64, 64);
    if (holes.checks)
        for (int i = 0; i < 15; ++i) cairo_rectangle(cr, 20, 32 + 20 * i, 16, 16);
    cairo_fill(cr);
    cairo_restore(cr);
}
