/*
 * Builds a hero's portrait back to front on a canvas of about 64 by 64 units with y growing
 * downward, from the choices held in a HeroLook. Paint is the entry point and sets the order:
 * backdrop, rear hair, shoulders, neck, face, front hair, headwear and frame, each layer covering
 * part of the one before. The layers share one cairo context, so the current path, source, line
 * width and clip pass from step to step. Most helpers expect an empty path on entry and consume
 * the path they build. Face works out the anchor heights for eyes, nose and mouth and hands them
 * to the small feature functions, which place their strokes relative to those anchors.
 */
#include "tools/PortraitPainter.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "tools/Style.h"

namespace {

void Rgb(cairo_t* cr, uint32_t c, double a = 1.0) { Painter::SetColour(cr, c, a); }

// Sets the source only; nothing is drawn and the current path is untouched, so a caller may build
// its path before or after this call. Both circles share one centre and the inner radius is 0, so
// the colour runs from inner at the centre to outer at distance r and stays outer beyond that.
void Radial(cairo_t* cr, double x, double y, double r, uint32_t inner, uint32_t outer) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    auto stop = [&](double t, uint32_t c) {
        cairo_pattern_add_color_stop_rgb(g, t, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0,
                                         (c & 255) / 255.0);
    };
    stop(0, inner);
    stop(1, outer);
    cairo_set_source(cr, g);
    // cairo_set_source took its own reference, so this drops only the local one and the gradient
    // lives on for as long as the context uses it.
    cairo_pattern_destroy(g);
}

}  // namespace

// Only Long and Ponytail have hair behind the head; the other styles draw nothing here. Must run
// before the shoulders and the face, which hide the inner and lower parts of these shapes.
void PortraitPainter::HairBack(cairo_t* cr, const HeroLook& look) {
    Rgb(cr, Painter::Shade(look.hairColour, 0.8));
    switch (look.hair) {
    case HeroLook::Hair::Long:
        cairo_move_to(cr, 18, 26);
        cairo_curve_to(cr, 14, 40, 14, 50, 12, 58);
        cairo_line_to(cr, 52, 58);
        cairo_curve_to(cr, 50, 50, 50, 40, 46, 26);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    case HeroLook::Hair::Ponytail:
        cairo_move_to(cr, 40, 20);
        cairo_curve_to(cr, 54, 22, 56, 40, 50, 52);
        cairo_curve_to(cr, 48, 40, 46, 30, 38, 26);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    default: break;
    }
}

// Puts the hair that lies over the forehead on top of the finished face. Each style in the switch
// only builds a closed path; the shared code after it fills that path, outlines it and adds the
// shine, so a new style must leave one closed path behind.
void PortraitPainter::HairFront(cairo_t* cr, const HeroLook& look) {
    uint32_t c = look.hairColour;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 10, 0, 32);
    // Dividing by 230 instead of 255 lightens the top, and by 400 darkens the bottom. A channel of
    // 200 would plainly be 0.78, but becomes 0.87 at y 10 and 0.50 at y 32. A channel above 230
    // gives more than 1, which cairo clamps.
    cairo_pattern_add_color_stop_rgb(g, 0, ((c >> 16) & 255) / 230.0, ((c >> 8) & 255) / 230.0,
                                     (c & 255) / 230.0);
    cairo_pattern_add_color_stop_rgb(g, 1, ((c >> 16) & 255) / 400.0, ((c >> 8) & 255) / 400.0,
                                     (c & 255) / 400.0);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
    switch (look.hair) {
    // Returns before the shared fill, outline and shine, none of which suit a bare head. Clearing
    // the path makes sure nothing is left over for the next fill or stroke.
    case HeroLook::Hair::Bald: cairo_new_path(cr); return;
    case HeroLook::Hair::Spiky:
        cairo_move_to(cr, 18, 30);
        cairo_line_to(cr, 14, 18);
        cairo_line_to(cr, 20, 20);
        cairo_line_to(cr, 19, 8);
        cairo_line_to(cr, 27, 15);
        cairo_line_to(cr, 31, 4);
        cairo_line_to(cr, 36, 14);
        cairo_line_to(cr, 44, 7);
        cairo_line_to(cr, 44, 18);
        cairo_line_to(cr, 51, 17);
        cairo_line_to(cr, 46, 30);
        cairo_curve_to(cr, 44, 22, 40, 21, 36, 24);
        cairo_line_to(cr, 32, 20);
        cairo_line_to(cr, 28, 24);
        cairo_curve_to(cr, 24, 21, 20, 23, 18, 30);
        cairo_close_path(cr);
        break;
    case HeroLook::Hair::Swept:
        cairo_move_to(cr, 19, 31);
        cairo_curve_to(cr, 14, 16, 24, 8, 34, 9);
        cairo_curve_to(cr, 44, 9, 50, 16, 46, 31);
        cairo_curve_to(cr, 44, 24, 42, 20, 38, 19);
        cairo_curve_to(cr, 32, 24, 26, 22, 22, 20);
        cairo_curve_to(cr, 21, 24, 20, 27, 19, 31);
        cairo_close_path(cr);
        break;
    case HeroLook::Hair::Long:
        cairo_move_to(cr, 18, 40);
        cairo_curve_to(cr, 12, 16, 24, 8, 32, 8);
        cairo_curve_to(cr, 42, 8, 52, 16, 46, 40);
        cairo_curve_to(cr, 44, 30, 44, 24, 40, 20);
        cairo_curve_to(cr, 34, 22, 28, 22, 24, 20);
        cairo_curve_to(cr, 20, 24, 20, 30, 18, 40);
        cairo_close_path(cr);
        break;
    default:  // short and ponytail
        cairo_move_to(cr, 19, 30);
        cairo_curve_to(cr, 15, 16, 24, 9, 32, 9);
        cairo_curve_to(cr, 41, 9, 49, 16, 45, 30);
        cairo_curve_to(cr, 44, 24, 42, 22, 40, 21);
        cairo_line_to(cr, 36, 23);
        cairo_line_to(cr, 33, 20);
        cairo_line_to(cr, 29, 23);
        cairo_line_to(cr, 25, 20);
        cairo_curve_to(cr, 22, 22, 20, 25, 19, 30);
        cairo_close_path(cr);
        break;
    }
    cairo_fill_preserve(cr);
    Rgb(cr, Painter::Shade(c, 0.35));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // shine
    Rgb(cr, 0xFFFFFF, 0.25);
    cairo_set_line_width(cr, 1.5);
    // In cairo, angles grow clockwise on screen because y points down, so negative angles lie
    // above the centre. This arc runs from about (23, 17) to (32, 13), on the upper left where the
    // light falls. The stroke before it emptied the path, so no stray line leads into the arc.
    cairo_arc(cr, 32, 24, 11, -2.5, -1.6);
    cairo_stroke(cr);
}

// Draws over the front hair, in fixed coordinates that follow neither the build nor the face
// shape. A head kind without a case here draws nothing.
void PortraitPainter::Headwear(cairo_t* cr, const HeroLook& look) {
    switch (look.head) {
    case HeroLook::Head::Crown:
    // Both crowns share the gold band and the jewels; the horns are added afterwards, so their
    // roots overlap the sides of the crown.
    case HeroLook::Head::HornCrown: {
        cairo_move_to(cr, 19, 17);
        cairo_line_to(cr, 18, 5);
        cairo_line_to(cr, 24, 11);
        cairo_line_to(cr, 28, 2);
        cairo_line_to(cr, 32, 9);
        cairo_line_to(cr, 36, 2);
        cairo_line_to(cr, 40, 11);
        cairo_line_to(cr, 46, 5);
        cairo_line_to(cr, 45, 17);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 2, 0, 17);
        cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.93, 0.55);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.72, 0.50, 0.12);
        cairo_set_source(cr, g);
        // The path is kept so that the same outline can be stroked. The source changes from
        // gradient to solid colour in between.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        Rgb(cr, 0x4A3008);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        Rgb(cr, 0xC01818);
        cairo_arc(cr, 32, 13.5, 2, 0, 2 * M_PI);
        cairo_fill(cr);
        Rgb(cr, 0x2050D0);
        cairo_arc(cr, 24.5, 14, 1.4, 0, 2 * M_PI);
        // The second arc is joined to the first by a straight line, since there is a current
        // point. Both circles start and end at angle 0 with the same y, so that line and the
        // implicit closing line coincide and enclose no area. Jewels at different heights would
        // need cairo_new_sub_path between them.
        cairo_arc(cr, 39.5, 14, 1.4, 0, 2 * M_PI);
        cairo_fill(cr);
        if (look.head == HeroLook::Head::HornCrown) {
            Rgb(cr, 0xE8E0C8);
            cairo_move_to(cr, 19, 14);
            cairo_curve_to(cr, 10, 12, 8, 4, 10, 0);
            cairo_curve_to(cr, 13, 6, 16, 9, 20, 10);
            cairo_fill(cr);
            cairo_move_to(cr, 45, 14);
            cairo_curve_to(cr, 54, 12, 56, 4, 54, 0);
            cairo_curve_to(cr, 51, 6, 48, 9, 44, 10);
            cairo_fill(cr);
        }
        break;
    }
    case HeroLook::Head::Tiara:
    case HeroLook::Head::Circlet:
        Rgb(cr, look.head == HeroLook::Head::Tiara ? 0xF0D060 : 0xD8D8E8);
        cairo_set_line_width(cr, 2);
        // The band passes over the forehead: centre y 31 less radius 14 puts its top at y 17,
        // which is where the stone is set below. The two angles add up to about minus pi, so both
        // ends come down to the same height, y 25.
        cairo_arc(cr, 32, 31, 14, -2.7, -0.44);
        cairo_stroke(cr);
        if (look.head == HeroLook::Head::Tiara) {
            cairo_move_to(cr, 28, 18);
            cairo_line_to(cr, 32, 11);
            cairo_line_to(cr, 36, 18);
            cairo_close_path(cr);
            Rgb(cr, 0xF0D060);
            cairo_fill(cr);
        }
        Rgb(cr, look.head == HeroLook::Head::Tiara ? 0xE03070 : 0x6030A0);
        cairo_arc(cr, 32, 17, 1.8, 0, 2 * M_PI);
        cairo_fill(cr);
        break;
    case HeroLook::Head::Helmet: {
        cairo_move_to(cr, 16, 26);
        cairo_curve_to(cr, 16, 10, 48, 10, 48, 26);
        cairo_line_to(cr, 52, 27);
        cairo_line_to(cr, 52, 29);
        cairo_line_to(cr, 12, 29);
        cairo_line_to(cr, 12, 27);
        cairo_close_path(cr);
        // The gradient runs across the helmet, not down it, with its brightest stop at 0.4, left
        // of the middle, which makes the metal look round and keeps to the light from the upper
        // left.
        cairo_pattern_t* g = cairo_pattern_create_linear(16, 0, 48, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.35, 0.36, 0.38);
        cairo_pattern_add_color_stop_rgb(g, 0.4, 0.78, 0.79, 0.80);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.30, 0.31, 0.33);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        Rgb(cr, 0x202020);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        break;
    }
    case HeroLook::Head::Bandana:
        Rgb(cr, look.trim);
        cairo_move_to(cr, 18, 24);
        cairo_curve_to(cr, 18, 10, 46, 10, 46, 24);
        cairo_line_to(cr, 46, 20);
        cairo_curve_to(cr, 40, 17, 24, 17, 18, 20);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_move_to(cr, 18, 18);
        cairo_curve_to(cr, 18, 8, 46, 8, 46, 20);
        cairo_line_to(cr, 46, 24);
        cairo_curve_to(cr, 40, 19, 24, 19, 18, 24);
        cairo_close_path(cr);
        cairo_fill(cr);
        // The loose end of the cloth, beyond the head on the viewer's right. The path is left
        // open; cairo_fill closes it by itself.
        cairo_move_to(cr, 45, 20);
        cairo_line_to(cr, 54, 26);
        cairo_line_to(cr, 52, 30);
        cairo_line_to(cr, 44, 23);
        cairo_fill(cr);
        break;
    default: break;
    }
}

namespace {

using Face = HeroFace;

// The outline of the face: half width at the cheeks, half width of the jaw, chin height.
struct Outline {
    // Cheek and jaw are distances from the centre line x = 32, but chin is a y on the canvas, so a
    // larger chin reaches lower: 49 for Long against 45.5 for Round.
    double cheek, jaw, chin;
    // Keeps the underside of the chin broad by pulling the curve handles outward; the corner
    // points stay the same.
    bool flatChin;
};

// The values follow the field order of Outline. A shape without its own case gets the default
// proportions, so a new shape still yields a usable face.
Outline OutlineOf(const HeroFace& f) {
    switch (f.shape) {
    case Face::Shape::Round: return {14, 10.5, 45.5, false};
    case Face::Shape::Square: return {14, 11.5, 47, true};
    case Face::Shape::Long: return {12, 7.5, 49, false};
    case Face::Shape::Gaunt: return {12.5, 6.5, 48.5, false};
    case Face::Shape::Heart: return {13.5, 5, 46, false};
    default: return {13, 8, 47, false};
    }
}

// Builds the closed outline clockwise from the left cheek, mirrored about x = 32, and leaves it as
// the current path for the caller to fill or clip. The handles at y 13 are not reached: the top of
// the skull lies at (27 + 3 * 13 + 3 * 13 + 27) / 8 = 16.5. The jaw corners sit 3 above the chin,
// so for Square the right one is (43.5, 44).
void FacePath(cairo_t* cr, const Outline& o) {
    const double l = 32 - o.cheek, r = 32 + o.cheek;
    cairo_move_to(cr, l, 27);
    cairo_curve_to(cr, l, 13, r, 13, r, 27);
    cairo_curve_to(cr, r, 34, 32 + o.jaw + 1.5, o.chin - 6, 32 + o.jaw, o.chin - 3);
    if (o.flatChin) {
        cairo_curve_to(cr, 32 + o.jaw - 1.5, o.chin - 0.5, 36, o.chin, 32, o.chin);
        cairo_curve_to(cr, 28, o.chin, 32 - o.jaw + 1.5, o.chin - 0.5, 32 - o.jaw, o.chin - 3);
    } else {
        cairo_curve_to(cr, 32 + o.jaw * 0.6, o.chin - 0.5, 34, o.chin, 32, o.chin);
        cairo_curve_to(cr, 30, o.chin, 32 - o.jaw * 0.6, o.chin - 0.5, 32 - o.jaw, o.chin - 3);
    }
    cairo_curve_to(cr, 32 - o.jaw - 1.5, o.chin - 6, l, 34, l, 27);
    cairo_close_path(cr);
}

// Takes a flat list of x, y pairs and strokes them as one connected line. The first pair is read
// without a check, so the list must hold at least one pair, and a leftover odd number at the end
// is ignored. The round cap stays set on the context until the restore that ends Face.
void Line(cairo_t* cr, uint32_t c, double width, std::initializer_list<double> xy, double a = 1.0) {
    Rgb(cr, c, a);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const auto* it = xy.begin();
    cairo_move_to(cr, it[0], it[1]);
    for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, it[i], it[i + 1]);
    cairo_stroke(cr);
}

void Curve(cairo_t* cr, uint32_t c, double width, double x0, double y0, double x1, double y1,
           double x2, double y2, double x3, double y3, double a = 1.0) {
    Rgb(cr, c, a);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    cairo_stroke(cr);
}

// Adds an ellipse to the path by drawing a unit circle under a scaled matrix. The matrix is
// restored before the caller strokes, so the pen keeps an even width; the path itself is not part
// of the saved state and survives the restore.
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// One eye at (ex, ey); side -1 is the viewer's left.
void Eye(cairo_t* cr, const HeroLook& look, double ex, double ey, int side) {
    const HeroFace& f = look.face;
    const uint32_t lid = 0x2A1A10, lidShade = Painter::Shade(look.skin, 0.72);
    // Applies only to the open round eyes below; Laughing and Sharp return earlier and look the
    // same at each age, without the lines added for age 2.
    const double youth = f.age == 0 ? 1.1 : 1.0;
    switch (f.eyes) {
    case Face::Eyes::Laughing:
        Curve(cr, lid, 1.3, ex - 2.8, ey + 0.6, ex - 1.2, ey - 1.6, ex + 1.2, ey - 1.6, ex + 2.8,
              ey + 0.6);
        Curve(cr, lidShade, 0.7, ex - 2, ey + 2.2, ex - 0.7, ey + 2.9, ex + 0.7, ey + 2.9, ex + 2,
              ey + 2.2);
        return;
    case Face::Eyes::Sharp: {
        // almond, its outer corner raised
        const double o = side * 3.2;
        cairo_move_to(cr, ex - o, ey + 0.6);
        cairo_curve_to(cr, ex - o * 0.4, ey - 1.5, ex + o * 0.5, ey - 2.0, ex + o, ey - 1.2);
        cairo_curve_to(cr, ex + o * 0.4, ey + 1.2, ex - o * 0.4, ey + 1.6, ex - o, ey + 0.6);
        cairo_close_path(cr);
        Rgb(cr, 0xF4F0E8);
        cairo_fill_preserve(cr);
        cairo_save(cr);
        // The clip takes over the almond path and empties it, so the iris and pupil start fresh
        // paths and are cut off at the lids. The restore lifts the clip before the lid line, which
        // runs past the outer corner.
        cairo_clip(cr);
        Rgb(cr, look.eyes);
        cairo_arc(cr, ex + 0.3 * side, ey - 0.2, 1.4, 0, 2 * M_PI);
        cairo_fill(cr);
        Rgb(cr, 0x080808);
        cairo_arc(cr, ex + 0.3 * side, ey - 0.2, 0.6, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_restore(cr);
        Curve(cr, lid, 1.2, ex - o, ey + 0.6, ex - o * 0.4, ey - 1.5, ex + o * 0.5, ey - 2.0,
              ex + o * 1.15, ey - 1.6);
        return;
    }
    default: break;
    }
    double rx = 3.0, ry = 1.8, iris = 1.6;
    switch (f.eyes) {
    case Face::Eyes::Wide: rx = 3.0, ry = 2.3, iris = 1.8; break;
    case Face::Eyes::Narrow: rx = 2.9, ry = 1.05, iris = 1.3; break;
    case Face::Eyes::Heavy: rx = 2.9, ry = 1.7, iris = 1.5; break;
    case Face::Eyes::Lashed: rx = 3.1, ry = 2.4, iris = 1.9; break;
    default: break;
    }
    // Youth raises the height and the iris but leaves the width alone, which makes the eye
    // rounder. Wide at age 0 goes from 2.3 to 2.53 high and from 1.8 to 1.98 in the iris, while rx
    // stays 3.0.
    ry *= youth;
    iris *= youth;
    Ellipse(cr, ex, ey, rx, ry);
    Rgb(cr, 0xF6F2EA);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Three discs make the iris: a shaded one, the plain eye colour set slightly lower, then the
    // pupil. With iris 1.6 the shaded rim shows 0.78 at the top but only 0.18 at the bottom, like
    // the shadow of the lid. The shift of 0.3 is not mirrored, so both eyes look the same way.
    Rgb(cr, Painter::Shade(look.eyes, 0.7));
    cairo_arc(cr, ex + 0.3, ey + 0.1, iris, 0, 2 * M_PI);
    cairo_fill(cr);
    Rgb(cr, look.eyes);
    cairo_arc(cr, ex + 0.3, ey + 0.4, iris * 0.7, 0, 2 * M_PI);
    cairo_fill(cr);
    Rgb(cr, 0x080808);
    cairo_arc(cr, ex + 0.3, ey + 0.1, iris * 0.42, 0, 2 * M_PI);
    cairo_fill(cr);
    if (f.eyes == Face::Eyes::Heavy) {
        // the upper lid hangs over half the eye
        Rgb(cr, lidShade);
        // Still inside the clip, so the rectangle takes the shape of the eye. With ry 1.7 it ends
        // at ey - 0.085, next to the ey - 0.1 used as top for the lid line; change the two
        // together.
        cairo_rectangle(cr, ex - rx, ey - ry, 2 * rx, ry * 0.95);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The glint is drawn outside the clip. It reaches up to ey - 1.15, which would stick out of a
    // Narrow eye of height 1.05, and on a Heavy eye it would land on the lid.
    if (f.eyes != Face::Eyes::Narrow && f.eyes != Face::Eyes::Heavy) {
        Rgb(cr, 0xFFFFFF);
        cairo_arc(cr, ex - 0.5, ey - 0.6, 0.55, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    const double top = f.eyes == Face::Eyes::Heavy ? ey - 0.1 : ey - ry;
    const double width = f.eyes == Face::Eyes::Lashed   ? 1.4
                         : f.eyes == Face::Eyes::Narrow ? 1.3
                                                        : 1.0;
    Curve(cr, lid, width, ex - rx - 0.3, ey + 0.2, ex - 1.2, top - 0.4, ex + 1.2, top - 0.4,
          ex + rx + 0.3, ey + 0.2);
    if (f.eyes == Face::Eyes::Lashed)
        Line(cr, lid, 1.0, {ex + side * (rx + 0.2), ey - 0.2, ex + side * (rx + 1.6), ey - 1.4});
    if (f.age == 2) {
        // crow's feet and bags
        Line(cr, lidShade, 0.6,
             {ex + side * (rx + 0.8), ey - 0.4, ex + side * (rx + 2.4), ey - 1.2});
        Line(cr, lidShade, 0.6,
             {ex + side * (rx + 0.8), ey + 0.8, ex + side * (rx + 2.4), ey + 1.6});
        Curve(cr, lidShade, 0.6, ex - 2.2, ey + ry + 1.0, ex - 1, ey + ry + 1.9, ex + 1,
              ey + ry + 1.9, ex + 2.2, ey + ry + 1.0);
    }
}

// Draws the brow above one eye, 4.6 over its centre. The side factor makes in the end near the
// nose and out the far end for either eye, so the shapes below are written once. The hair is
// whitened by look.old, which is separate from the face's age that controls the wrinkles.
void Brow(cairo_t* cr, const HeroLook& look, double ex, double ey, int side) {
    const HeroFace& f = look.face;
    const uint32_t c = look.old ? Painter::Mix(look.hairColour, 0xF0F0F0, 0.5)
                                : Painter::Shade(look.hairColour, 0.6);
    const double in = ex - side * 3.4, out = ex + side * 3.6, y = ey - 4.6;
    switch (f.brows) {
    case Face::Brows::Raised:
        Curve(cr, c, 1.5, in, y - 0.6, in + side * 2, y - 2.6, out - side * 2, y - 2.6, out,
              y - 0.6);
        break;
    case Face::Brows::Thin:
        Curve(cr, c, 0.8, in, y + 0.2, in + side * 2.4, y - 1.0, out - side * 1.5, y - 1.0, out,
              y + 0.2);
        break;
    case Face::Brows::Stern:
        // low and drawn together, a crease between them
        Line(cr, c, 2.1, {in, y + 1.4, out, y - 0.9});
        // The crease lies on the centre line, so it is drawn for one side only; otherwise the two
        // calls would stroke it twice.
        if (side < 0) Line(cr, Painter::Shade(look.skin, 0.7), 0.6, {32, y + 0.6, 32, y + 2.6});
        break;
    case Face::Brows::Bushy:
        Line(cr, c, 2.8, {in, y + 0.4, ex, y - 0.6, out, y + 0.5});
        for (int k = 0; k < 3; ++k) {
            // Three short tufts, starting 1.2, 3.4 and 5.6 from the inner end and leaning outward.
            double x = in + side * (1.2 + 2.2 * k);
            Line(cr, Painter::Shade(c, 0.8), 0.7, {x, y - 1.0, x + side * 1.4, y - 2.0});
        }
        break;
    case Face::Brows::Arched:
        Curve(cr, c, 1.0, in, y + 0.4, in + side * 1.4, y - 2.2, out - side * 1.5, y - 2.0,
              out + side * 0.3, y + 0.8);
        break;
    case Face::Brows::Uneven:
        // Deliberately not mirrored: the brow on the viewer's right is lifted and curved, the
        // other stays low and flat.
        if (side > 0)
            Curve(cr, c, 1.6, in, y - 0.4, in + side * 2, y - 3.0, out - side * 2, y - 3.2, out,
                  y - 1.4);
        else Line(cr, c, 1.6, {in, y + 0.6, out, y + 0.4});
        break;
    default: Line(cr, c, 1.7, {in, y + 0.2, out, y - 0.3}); break;
    }
}

// Expects top as the y of the bridge and tip as the y of the nose tip; the x values are fixed
// around 32. The shadow line mostly falls on the viewer's right and the light one near the middle,
// to agree with the light from the upper left. Button ignores top, and Long runs 1.5 below tip.
void Nose(cairo_t* cr, const HeroLook& look, double top, double tip) {
    const HeroFace& f = look.face;
    const uint32_t line = Painter::Shade(look.skin, 0.62), shade = Painter::Shade(look.skin, 0.8);
    const uint32_t light = Painter::Mix(look.skin, 0xFFFFFF, 0.35);
    switch (f.nose) {
    case Face::Nose::Button:
        Rgb(cr, shade, 0.8);
        cairo_arc(cr, 33, tip - 1, 1.8, 0, 2 * M_PI);
        cairo_fill(cr);
        Rgb(cr, light, 0.8);
        cairo_arc(cr, 32.3, tip - 1.6, 0.7, 0, 2 * M_PI);
        cairo_fill(cr);
        Line(cr, line, 0.8, {31, tip, 32, tip + 0.4});
        Line(cr, line, 0.8, {34, tip + 0.4, 35, tip});
        break;
    case Face::Nose::Broad:
        Line(cr, shade, 1.2, {33.5, top, 34.5, tip - 2});
        Curve(cr, line, 1.1, 29.2, tip - 1.5, 29.6, tip + 0.8, 31.2, tip + 0.6, 32, tip + 0.5);
        Curve(cr, line, 1.1, 32, tip + 0.5, 33, tip + 0.7, 35.6, tip + 1.0, 35.6, tip - 1.5);
        Rgb(cr, light, 0.8);
        cairo_arc(cr, 31.6, tip - 1.6, 1.0, 0, 2 * M_PI);
        cairo_fill(cr);
        break;
    case Face::Nose::Hooked:
        Curve(cr, line, 1.1, 32.2, top, 35.5, top + 2.5, 35.5, tip - 1, 33.2, tip + 0.6);
        Line(cr, line, 0.8, {33.2, tip + 0.6, 31.2, tip});
        Line(cr, light, 0.8, {31.6, top + 1, 32.2, tip - 2});
        break;
    case Face::Nose::Long:
        Line(cr, line, 1.0, {32.8, top, 33.8, tip + 1.5});
        Line(cr, line, 0.9, {33.8, tip + 1.5, 31.6, tip + 1.7});
        Line(cr, light, 0.8, {31.8, top + 1, 32.2, tip});
        break;
    case Face::Nose::Pointed:
        Line(cr, line, 1.0, {32.4, top, 35.2, tip});
        Line(cr, line, 0.9, {35.2, tip, 32.2, tip + 0.4});
        break;
    default:
        Line(cr, line, 1.0, {32.6, top, 33.6, tip});
        Line(cr, line, 0.9, {33.6, tip, 31.4, tip + 0.5});
        Line(cr, light, 0.8, {31.8, top + 1, 32.0, tip - 1.5});
        break;
    }
}

// Takes my as the height of the lip line. As y points down, corners above my curve the mouth into
// a smile and corners below it into a frown.
void Mouth(cairo_t* cr, const HeroLook& look, double my) {
    const HeroFace& f = look.face;
    const uint32_t lip = look.female ? 0xB83848 : Painter::Mix(0x7A3A2A, look.skin, 0.2);
    const uint32_t lower = Painter::Shade(look.skin, 0.78);
    switch (f.mouth) {
    case Face::Mouth::Grin:
    case Face::Mouth::Laugh: {
        const bool laugh = f.mouth == Face::Mouth::Laugh;
        cairo_move_to(cr, 27, my - 0.8);
        cairo_curve_to(cr, 30, my + 0.2, 34, my + 0.2, 37, my - 0.8);
        // The lower edge only approaches its handles. A laugh with handles at my + 4.5 opens to
        // about my + 3.2, and a grin with 2.8 to my + 1.9.
        cairo_curve_to(cr, 36, my + (laugh ? 4.5 : 2.8), 28, my + (laugh ? 4.5 : 2.8), 27,
                       my - 0.8);
        cairo_close_path(cr);
        Rgb(cr, 0x4A1410);
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        Rgb(cr, 0xF4F0E4);
        // The teeth are a plain rectangle and the tongue a whole disc, both larger than the part
        // that should show; the clip to the mouth opening gives them their shape.
        cairo_rectangle(cr, 26, my - 1.5, 12, laugh ? 1.9 : 1.7);
        cairo_fill(cr);
        if (laugh) {
            Rgb(cr, 0xC04848);
            cairo_arc(cr, 32, my + 4.2, 2.6, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        Curve(cr, lip, 0.8, 27, my - 0.8, 30, my + 0.2, 34, my + 0.2, 37, my - 0.8);
        Curve(cr, lower, 0.7, 25.8, my - 1.8, 26.4, my - 1.0, 26.8, my - 0.9, 27.2, my - 0.6);
        Curve(cr, lower, 0.7, 38.2, my - 1.8, 37.6, my - 1.0, 37.2, my - 0.9, 36.8, my - 0.6);
        break;
    }
    case Face::Mouth::Frown:
        Curve(cr, lip, 1.2, 28, my + 1.2, 30, my - 0.4, 34, my - 0.4, 36, my + 1.2);
        Line(cr, lower, 0.6, {28, my + 1.8, 27.2, my + 3.4});
        Line(cr, lower, 0.6, {36, my + 1.8, 36.8, my + 3.4});
        break;
    case Face::Mouth::Calm:
        Curve(cr, lip, 1.0, 29.5, my, 31, my + 0.4, 33, my + 0.4, 34.5, my);
        Curve(cr, lower, 0.8, 30.5, my + 1.8, 31.5, my + 2.3, 32.5, my + 2.3, 33.5, my + 1.8);
        break;
    case Face::Mouth::Smirk:
        Curve(cr, lip, 1.1, 28.5, my + 0.5, 31, my + 1.0, 34, my + 0.6, 36.5, my - 1.3);
        Line(cr, lower, 0.6, {36.5, my - 1.3, 37.4, my - 0.6});
        break;
    case Face::Mouth::Set:
        Line(cr, lip, 1.2, {28, my, 36, my});
        Line(cr, lower, 0.6, {27.2, my - 0.8, 27.2, my + 0.8});
        Line(cr, lower, 0.6, {36.8, my - 0.8, 36.8, my + 0.8});
        break;
    default:
        Curve(cr, lip, look.female ? 1.4 : 1.1, 28, my - 0.6, 30.5, my + 1.4, 33.5, my + 1.4, 36,
              my - 0.6);
        Curve(cr, lower, 0.7, 30.5, my + 2.4, 31.5, my + 2.8, 32.5, my + 2.8, 33.5, my + 2.4);
        break;
    }
}

// The beard hangs on the outline, so it follows the width of the cheeks and mostly the chin as
// well. Face calls this before Mouth, so the lips stay visible on top of it.
void Beard(cairo_t* cr, const HeroLook& look, const Outline& o) {
    const HeroFace& f = look.face;
    const uint32_t base = look.old ? 0xE4E2DE : look.hairColour;
    const double l = 32 - o.cheek, r = 32 + o.cheek;
    // Expects a closed path, fills it with a diagonal gradient from the upper left and then
    // strokes its edge, which leaves the path empty for strands.
    auto fillShaded = [&](double top, double bottom) {
        cairo_pattern_t* g = cairo_pattern_create_linear(l, top, r, bottom);
        const uint32_t a = Painter::Mix(base, 0xFFFFFF, 0.18), b = Painter::Shade(base, 0.6);
        cairo_pattern_add_color_stop_rgb(g, 0, ((a >> 16) & 255) / 255.0, ((a >> 8) & 255) / 255.0,
                                         (a & 255) / 255.0);
        cairo_pattern_add_color_stop_rgb(g, 1, ((b >> 16) & 255) / 255.0, ((b >> 8) & 255) / 255.0,
                                         (b & 255) / 255.0);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        Rgb(cr, Painter::Shade(base, 0.4));
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    };
    auto strands = [&](double top, double bottom, int n) {
        for (int k = 0; k < n; ++k) {
            // Spaces n hairs 2.6 apart and centred on x = 32. For n = 4 they start 3.9 and 1.3 to
            // either side, and each lower end drifts outward by 12 percent of its offset, so the
            // outer ones end about 4.4 from the centre.
            double x = 32 + (k - (n - 1) / 2.0) * 2.6;
            Line(cr, Painter::Shade(base, 0.7), 0.6, {x, top, x + (x - 32) * 0.12, bottom});
        }
    };
    switch (f.beard) {
    case Face::Beard::Full:
        cairo_move_to(cr, l + 0.5, 31);
        cairo_curve_to(cr, l + 1, 43, 26, o.chin + 5, 32, o.chin + 6);
        cairo_curve_to(cr, 38, o.chin + 5, r - 1, 43, r - 0.5, 31);
        // The way back forms the upper edge of the beard and dips to y 44.5 in the middle, which
        // leaves the cheeks, nose and mouth area bare. Bushy and Long are built the same way.
        cairo_curve_to(cr, r - 2, 38, 38, 44.5, 32, 44.5);
        cairo_curve_to(cr, 26, 44.5, l + 2, 38, l + 0.5, 31);
        cairo_close_path(cr);
        fillShaded(31, o.chin + 6);
        strands(46, o.chin + 4, 4);
        break;
    case Face::Beard::Bushy:
        cairo_move_to(cr, l - 1.5, 28);
        cairo_curve_to(cr, l - 2, 44, 24, o.chin + 9, 32, o.chin + 9);
        cairo_curve_to(cr, 40, o.chin + 9, r + 2, 44, r + 1.5, 28);
        cairo_curve_to(cr, r - 1, 37, 39, 45.5, 32, 45.5);
        cairo_curve_to(cr, 25, 45.5, l + 1, 37, l - 1.5, 28);
        cairo_close_path(cr);
        fillShaded(28, o.chin + 9);
        strands(47, o.chin + 7, 5);
        break;
    case Face::Beard::Long:
        cairo_move_to(cr, l + 1, 32);
        // This end is fixed at y 62 with a notch at 60, whatever the chin, so the two points stop
        // just where the frame begins.
        cairo_curve_to(cr, l + 1, 46, 26, 52, 28, 62);
        cairo_line_to(cr, 32, 60);
        cairo_line_to(cr, 36, 62);
        cairo_curve_to(cr, 38, 52, r - 1, 46, r - 1, 32);
        cairo_curve_to(cr, r - 2, 39, 38, 45, 32, 45);
        cairo_curve_to(cr, 26, 45, l + 2, 39, l + 1, 32);
        cairo_close_path(cr);
        fillShaded(32, 62);
        strands(47, 59, 4);
        break;
    case Face::Beard::Goatee:
        cairo_move_to(cr, 29, o.chin - 3.5);
        cairo_curve_to(cr, 29, o.chin + 1, 31, o.chin + 3.5, 32, o.chin + 4.5);
        cairo_curve_to(cr, 33, o.chin + 3.5, 35, o.chin + 1, 35, o.chin - 3.5);
        cairo_curve_to(cr, 33.5, o.chin - 2.5, 30.5, o.chin - 2.5, 29, o.chin - 3.5);
        cairo_close_path(cr);
        fillShaded(o.chin - 4, o.chin + 4);
        break;
    case Face::Beard::Stubble: {
        cairo_save(cr);
        // The face outline serves as the clip here, because both the paint and the scattered hairs
        // below cover a larger area than the jaw.
        FacePath(cr, o);
        cairo_clip(cr);
        const uint32_t c = Painter::Mix(base, look.skin, 0.35);
        // a shadow over the jaw, then a scatter of short hairs
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 36, 0, o.chin);
        cairo_pattern_add_color_stop_rgba(g, 0, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0,
                                          (c & 255) / 255.0, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.5, ((c >> 16) & 255) / 255.0,
                                          ((c >> 8) & 255) / 255.0, (c & 255) / 255.0, 0.28);
        cairo_pattern_add_color_stop_rgba(g, 1, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0,
                                          (c & 255) / 255.0, 0.4);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        // A fixed start value gives the same scatter on every repaint. It must not be zero, since
        // the shifts and xors below would then stay at zero and put all hairs on one spot.
        uint32_t h = 0x9E3779B9u;
        Rgb(cr, Painter::Shade(c, 0.7), 0.5);
        for (int k = 0; k < 70; ++k) {
            h ^= h << 13, h ^= h >> 17, h ^= h << 5;
            // Different bits of h choose the two coordinates: x runs from 18 to just under 47, y
            // from 38 to just under 50.
            const double x = 18 + (h % 2900) / 100.0, y = 38 + ((h >> 12) % 1200) / 100.0;
            // Keeps the area around the mouth free, so fewer than 70 hairs may be drawn. The step
            // of h comes before this test, so skipping does not stall the sequence.
            if (std::fabs(x - 32) < 4.5 && y < 44) continue;
            cairo_rectangle(cr, x, y, 0.6, 0.6);
        }
        // All hairs go into one path and are filled once, so overlapping squares do not add up to
        // a stronger colour at half opacity.
        cairo_fill(cr);
        cairo_restore(cr);
        break;
    }
    default: break;
    }
}

}  // namespace

// Draws everything that belongs to the head except hair and headwear, from the ears forward. It
// leaves the context as it found it, apart from the path, because the outer save and restore
// enclose the scale, line settings and clip.
void PortraitPainter::Face(cairo_t* cr, const HeroLook& look) {
    const HeroFace& f = look.face;
    const Outline o = OutlineOf(f);
    // broad faces for the big men, narrow ones for the slight
    cairo_save(cr);
    // Moves the centre to the origin so that the scale widens the face evenly about x = 32. A
    // build of 1 gives a factor of exactly 1, 1.2 gives about 1.035 and 0.8 about 0.97. Hair and
    // headwear are painted after the restore and are not scaled.
    cairo_translate(cr, 32, 32);
    cairo_scale(cr, 0.92 + 0.08 * look.build * look.build, 1.0);
    cairo_translate(cr, -32, -32);
    // ears
    for (int side = -1; side <= 1; side += 2) {
        // The ears come before the face, which then covers their inner halves. The two skin shades
        // differ because the light falls from the left.
        Ellipse(cr, 32 + side * (o.cheek - 0.5), 32, 2.6, 3.6);
        Rgb(cr, Painter::Shade(look.skin, side < 0 ? 0.9 : 0.76));
        cairo_fill_preserve(cr);
        Rgb(cr, Painter::Shade(look.skin, 0.5));
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    // face, lit from the upper left
    FacePath(cr, o);
    Radial(cr, 28, 27, 22, Painter::Mix(look.skin, 0xFFFFFF, 0.18),
           Painter::Shade(look.skin, 0.74));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // Confines the side shadow, hollow cheeks and blush to the face, and keeps the path so that
    // the shadow can fill it. The shadow is fully transparent up to x = 36 and strongest at the
    // right cheek.
    cairo_clip_preserve(cr);
    cairo_pattern_t* side = cairo_pattern_create_linear(36, 0, 32 + o.cheek, 0);
    cairo_pattern_add_color_stop_rgba(side, 0, 0.25, 0.12, 0.06, 0);
    cairo_pattern_add_color_stop_rgba(side, 1, 0.25, 0.12, 0.06, 0.28);
    cairo_set_source(cr, side);
    cairo_fill(cr);
    cairo_pattern_destroy(side);
    if (f.shape == Face::Shape::Gaunt) {
        Rgb(cr, Painter::Shade(look.skin, 0.7), 0.45);
        Ellipse(cr, 32 - o.cheek + 3, 39, 2, 3.5);
        Ellipse(cr, 32 + o.cheek - 3, 39, 2, 3.5);
        cairo_fill(cr);
    }
    if (f.ruddy || look.female) {
        // If both conditions hold, the cheeks take the female colour and the ruddy nose is still
        // added below.
        Rgb(cr, look.female ? 0xF08080 : 0xD85040, look.female ? 0.35 : 0.4);
        cairo_arc(cr, 32 - o.cheek + 5.5, 37, 2.7, 0, 2 * M_PI);
        cairo_arc(cr, 32 + o.cheek - 5.5, 37, 2.7, 0, 2 * M_PI);
        cairo_fill(cr);
        if (f.ruddy) {
            Rgb(cr, 0xD85040, 0.3);
            cairo_arc(cr, 33, 36, 2, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    Rgb(cr, Painter::Shade(look.skin, 0.48));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    const double ey = f.shape == Face::Shape::Long || f.shape == Face::Shape::Gaunt ? 30.5 : 31;
    for (int s = -1; s <= 1; s += 2) {
        // The eyeGap is half the distance between the eyes, measured from the centre line.
        Eye(cr, look, 32 + s * f.eyeGap, ey, s);
        Brow(cr, look, 32 + s * f.eyeGap, ey, s);
    }
    const double tip = f.shape == Face::Shape::Long    ? 38.5
                       : f.shape == Face::Shape::Round ? 36
                                                       : 37;
    Nose(cr, look, ey + 0.5, tip);
    // Keeps the mouth at least 5 above the chin. For Heart, with chin 46 and tip 37, the chin
    // decides: 41 rather than 41.5. For Long the nose decides, 43 rather than 44.
    const double my = std::min(o.chin - 5, tip + 4.5);
    if (f.age >= 1 && !look.female) {
        // the lines from nose to mouth
        const uint32_t c = Painter::Shade(look.skin, 0.72);
        // The same two lines serve both ages, at half the strength for the middle one.
        const double a = f.age == 2 ? 0.9 : 0.45;
        Curve(cr, c, 0.6, 29, tip - 0.5, 27.5, tip + 1.5, 27.5, my, 28, my + 1.5, a);
        Curve(cr, c, 0.6, 36, tip - 0.5, 37.5, tip + 1.5, 37.5, my, 37, my + 1.5, a);
    }
    if (f.age == 2) {
        const uint32_t c = Painter::Shade(look.skin, 0.66);
        // Forehead wrinkles. Front hair is painted later and may cover part of them.
        Curve(cr, c, 0.6, 25, 22.5, 29, 21.8, 35, 21.8, 39, 22.5);
        Curve(cr, c, 0.6, 26, 24.2, 29, 23.6, 35, 23.6, 38, 24.2);
    }
    if (f.freckles) {
        Rgb(cr, Painter::Shade(look.skin, 0.68), 0.8);
        const double dots[][2] = {{-5.6, 35}, {-4, 36.2}, {-6.8, 36.6}, {-3.6, 34.6},
                                  {5.6, 35},  {4, 36.2},  {6.8, 36.6},  {3.6, 34.6}};
        for (const auto& d : dots) {
            cairo_arc(cr, 32 + d[0], d[1], 0.45, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    if (f.mole) {
        Rgb(cr, 0x3A2014);
        cairo_arc(cr, 36.5, ey + 3.4, 0.6, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    if (look.scar) {
        Line(cr, 0x9A3030, 1.0, {36, ey - 6, 40.5, ey + 5});
        for (int k = 0; k < 3; ++k) {
            // Solves the scar line for x so that each stitch is centred on it. The line moves 4.5
            // sideways over a height of 11, so the stitches at ey - 3.5, ey and ey + 3.5 get x of
            // about 37.0, 38.5 and 39.9. Moving the ends of the scar means changing this formula
            // too.
            double y = ey - 3.5 + k * 3.5, x = 36 + (y - (ey - 6)) * 4.5 / 11;
            Line(cr, 0xC06060, 0.6, {x - 1.2, y + 0.4, x + 1.2, y - 0.4});
        }
    }
    Beard(cr, look, o);
    Mouth(cr, look, my);
    // Comes after Mouth so that the moustache lies over the upper lip. It hangs on my, not on the
    // nose, and so moves with the mouth.
    if (look.moustache) {
        const uint32_t c = look.old ? 0xE4E2DE : look.hairColour;
        cairo_move_to(cr, 25.5, my + 0.5);
        cairo_curve_to(cr, 27.5, my - 3, 31, my - 2.6, 32, my - 1.6);
        cairo_curve_to(cr, 33, my - 2.6, 36.5, my - 3, 38.5, my + 0.5);
        cairo_curve_to(cr, 35.5, my - 1, 33, my - 0.6, 32, my - 0.4);
        cairo_curve_to(cr, 31, my - 0.6, 28.5, my - 1, 25.5, my + 0.5);
        cairo_close_path(cr);
        Rgb(cr, Painter::Shade(c, 0.8));
        cairo_fill_preserve(cr);
        Rgb(cr, Painter::Shade(c, 0.45));
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Expects a context already set up so that the portrait covers 0 to 64 both ways; no scaling is
// done here. The order of the steps is the depth order, so moving one changes what hides what.
void PortraitPainter::Paint(const Painter& p, const HeroLook& look) {
    cairo_t* cr = p.Cr();
    Radial(cr, 32, 26, 44, Painter::Mix(look.cape, 0xFFFFFF, 0.35),
           Painter::Shade(look.cape, 0.35));
    // Paints everything inside the current clip and not just the 64 unit square, so it has to come
    // first.
    cairo_paint(cr);
    // light rays behind royalty
    if (look.head == HeroLook::Head::Crown || look.head == HeroLook::Head::HornCrown ||
        look.head == HeroLook::Head::Tiara) {
        Rgb(cr, 0xFFF0B0, 0.18);
        for (int i = 0; i < 12; ++i) {
            double a = i * M_PI / 6;
            cairo_move_to(cr, 32, 28);
            // Twelve wedges, each 0.2 radians wide, start every 30 degrees. Their length of 50 is
            // enough to pass the farthest corner, about 48 away from (32, 28).
            cairo_line_to(cr, 32 + std::cos(a) * 50, 28 + std::sin(a) * 50);
            cairo_line_to(cr, 32 + std::cos(a + 0.2) * 50, 28 + std::sin(a + 0.2) * 50);
            cairo_close_path(cr);
        }
        cairo_fill(cr);
    }
    HairBack(cr, look);
    // shoulders: cape, then armour
    double b = look.build;
    cairo_move_to(cr, 32 - 30 * b, 64);
    cairo_curve_to(cr, 32 - 28 * b, 52, 32 - 20 * b, 47, 32, 46);
    cairo_curve_to(cr, 32 + 20 * b, 47, 32 + 28 * b, 52, 32 + 30 * b, 64);
    cairo_close_path(cr);
    Rgb(cr, look.cape);
    cairo_fill(cr);
    cairo_move_to(cr, 32 - 20 * b, 64);
    cairo_curve_to(cr, 32 - 20 * b, 54, 32 - 14 * b, 50, 32, 50);
    cairo_curve_to(cr, 32 + 14 * b, 50, 32 + 20 * b, 54, 32 + 20 * b, 64);
    cairo_close_path(cr);
    // The bandana also selects the clothing: brown tones in place of grey metal, with the
    // highlight in the same spot.
    bool plain = look.head == HeroLook::Head::Bandana;
    cairo_pattern_t* g = cairo_pattern_create_linear(32 - 20 * b, 0, 32 + 20 * b, 0);
    if (plain) {
        cairo_pattern_add_color_stop_rgb(g, 0, 0.30, 0.20, 0.12);
        cairo_pattern_add_color_stop_rgb(g, 0.45, 0.55, 0.40, 0.26);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.25, 0.16, 0.10);
    } else {
        cairo_pattern_add_color_stop_rgb(g, 0, 0.20, 0.21, 0.24);
        cairo_pattern_add_color_stop_rgb(g, 0.45, 0.75, 0.77, 0.80);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.18, 0.19, 0.22);
    }
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Rgb(cr, look.trim);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 32 - 16 * b, 56);
    cairo_curve_to(cr, 32 - 8 * b, 52, 32 + 8 * b, 52, 32 + 16 * b, 56);
    cairo_stroke(cr);
    // The same three kinds of headwear as for the rays above; a new royal one has to be added in
    // both places.
    if (look.head == HeroLook::Head::Crown || look.head == HeroLook::Head::HornCrown ||
        look.head == HeroLook::Head::Tiara) {
        // ermine collar of the royal mantle
        cairo_move_to(cr, 32 - 26 * b, 60);
        cairo_curve_to(cr, 32 - 22 * b, 50, 32 - 12 * b, 47, 32, 47);
        cairo_curve_to(cr, 32 + 12 * b, 47, 32 + 22 * b, 50, 32 + 26 * b, 60);
        cairo_curve_to(cr, 32 + 18 * b, 55, 32 + 10 * b, 53, 32, 53);
        cairo_curve_to(cr, 32 - 10 * b, 53, 32 - 18 * b, 55, 32 - 26 * b, 60);
        cairo_close_path(cr);
        Rgb(cr, 0xF8F4EC);
        cairo_fill_preserve(cr);
        Rgb(cr, 0x8A8070);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        Rgb(cr, 0x181818);
        for (int k = -3; k <= 3; ++k) {
            // Seven dark marks follow the sag of the collar. At a build of 1 they run from x 12.5
            // to 51.5, and y goes from 51.5 in the middle to 55.1 at the ends.
            double x = 32 + k * 6.5 * b, y = 51.5 + std::abs(k) * 1.2;
            cairo_rectangle(cr, x - 0.7, y - 1, 1.4, 2.2);
        }
        cairo_fill(cr);
        // a chain of office
        Rgb(cr, 0xF0C840);
        cairo_set_line_width(cr, 1.2);
        // Positive angles lie below the centre, so this is the hanging lower part of the circle.
        // Its lowest point is 46 + 12 = 58, where the pendant is centred.
        cairo_arc(cr, 32, 46, 12, 0.5, M_PI - 0.5);
        cairo_stroke(cr);
        cairo_arc(cr, 32, 58, 2.4, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // neck
    Rgb(cr, Painter::Shade(look.skin, 0.75));
    // Reaches from behind the jaw down over the collar edge. Face must follow, as it covers the
    // top end, and a beard then falls over the neck and chest.
    cairo_rectangle(cr, 27, 42, 10, 9);
    cairo_fill(cr);
    Face(cr, look);
    HairFront(cr, look);
    Headwear(cr, look);
    // frame
    Rgb(cr, 0x1A0E04);
    cairo_set_line_width(cr, 1);
    // Drawn last to cover shapes that run to the edge, such as the horn tips. A line of width 1
    // centred on 0.5 fills exactly the band from 0 to 1, and the gold one fills the next, from 1
    // to 2.
    cairo_rectangle(cr, 0.5, 0.5, 63, 63);
    cairo_stroke(cr);
    Rgb(cr, Style::kGold);
    cairo_rectangle(cr, 1.5, 1.5, 61, 61);
    cairo_stroke(cr);
}
