/*
 * Builds a character portrait by laying shapes over one another, back to front, at fixed positions
 * on a 64x64 grid that does not adapt to the surface size. Paint drives the sequence: background,
 * hair behind the shoulders, clothing, neck, face, front hair, headgear, frame. Later layers hide
 * the edges of earlier ones, so the order is part of the picture. HeroLook alone selects shapes
 * and colours. The helpers share one cairo context and may leave its source and line width
 * changed, but they return with an empty path, since a leftover one would be joined to the next
 * shape.
 */
#include "tools/PortraitPainter.h"

#include <cmath>

#include "tools/Style.h"

namespace {

void Rgb(cairo_t* cr, uint32_t c, double a = 1.0) { Painter::SetColour(cr, c, a); }

// Only sets the current source; the caller paints with it. The context holds its own reference to
// the pattern, so dropping ours straight away is correct. Beyond radius r the outer colour simply
// continues, because cairo gradients pad by default.
void Radial(cairo_t* cr, double x, double y, double r, uint32_t inner, uint32_t outer) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    auto stop = [&](double t, uint32_t c) {
        // Splits 0xRRGGBB into the 0..1 channels cairo expects: 0xFF8000 becomes 1.0, 0.50, 0.0.
        cairo_pattern_add_color_stop_rgb(g, t, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0);
    };
    stop(0, inner);
    stop(1, outer);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

}  // namespace

// Has to run before the cape is painted, so that the cape covers the lower part of the long
// strands, which reach down to y 58. Styles without hair behind the head take the default branch
// and draw nothing.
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
    default:
        break;
    }
}

// Runs after Face so the fringe lies over the forehead. The gradient is set as the source first,
// then the switch leaves one closed outline as the current path, and the shared code below fills
// and outlines it.
void PortraitPainter::HairFront(cairo_t* cr, const HeroLook& look) {
    uint32_t c = look.hairColour;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 10, 0, 32);
    // Dividing by 230 instead of 255 brightens the top, and dividing by 400 darkens the bottom: a
    // channel of 200 runs from 0.87 down to 0.50, against a true 0.78. Channels above 230 go past
    // 1.0, which cairo clamps.
    cairo_pattern_add_color_stop_rgb(g, 0, ((c >> 16) & 255) / 230.0, ((c >> 8) & 255) / 230.0, (c & 255) / 230.0);
    cairo_pattern_add_color_stop_rgb(g, 1, ((c >> 16) & 255) / 400.0, ((c >> 8) & 255) / 400.0, (c & 255) / 400.0);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
    // The outlines go round the outer silhouette first and come back along the hairline, so the
    // filled area is a cap that leaves the face below it uncovered.
    switch (look.hair) {
    case HeroLook::Hair::Bald:
        // Returning here also skips the outline and the shine, which would otherwise appear on
        // bare skin.
        cairo_new_path(cr);
        return;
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
    // The path is kept so that the stroke below can outline the same shape.
    cairo_fill_preserve(cr);
    Rgb(cr, Painter::Shade(c, 0.35));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // shine
    Rgb(cr, 0xFFFFFF, 0.25);
    cairo_set_line_width(cr, 1.5);
    // With y pointing down, angles from -2.5 to -1.6 give a short arc at the upper left, from
    // about (23, 17) to (32, 13).
    cairo_arc(cr, 32, 24, 11, -2.5, -1.6);
    cairo_stroke(cr);
}

// Runs last of the head layers, because headgear has to cover both the front hair and the
// forehead.
void PortraitPainter::Headwear(cairo_t* cr, const HeroLook& look) {
    switch (look.head) {
    case HeroLook::Head::Crown:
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
        // cairo_arc joins on to the previous circle with a straight line. Both circles start at
        // angle 0 on the same y, so that line encloses no area and the fill shows two separate
        // gems; stroking this path would reveal it.
        cairo_arc(cr, 39.5, 14, 1.4, 0, 2 * M_PI);
        cairo_fill(cr);
        // The horns are added over the finished crown and overlap its sides. Their outlines are
        // left open, as cairo_fill closes them itself.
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
        // The two angles mirror each other about the vertical, so the band ends level at both
        // temples, near y 25. Its top is at 31 - 14 = 17, which is where the centre stone is
        // placed further down.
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
        // The rim ends at y 29, low enough to hide the brows that Face has already drawn at about
        // y 26.
        cairo_move_to(cr, 16, 26);
        cairo_curve_to(cr, 16, 10, 48, 10, 48, 26);
        cairo_line_to(cr, 52, 27);
        cairo_line_to(cr, 52, 29);
        cairo_line_to(cr, 12, 29);
        cairo_line_to(cr, 12, 27);
        cairo_close_path(cr);
        // The gradient runs sideways to make the metal look round, with the highlight at 16 + 0.4
        // * 32 = 28.8, a little left of the middle.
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
        // The loose end of the knot, hanging out past the right side of the head.
        cairo_move_to(cr, 45, 20);
        cairo_line_to(cr, 54, 26);
        cairo_line_to(cr, 52, 30);
        cairo_line_to(cr, 44, 23);
        cairo_fill(cr);
        break;
    default:
        break;
    }
}

// Draws the whole head from the neck up, including beard and moustache, with features stacked in
// order: ears, skin, eyes, brows, nose, mouth, then marks of age, scars and facial hair.
void PortraitPainter::Face(cairo_t* cr, const HeroLook& look) {
    double jaw = look.female ? 0.9 : 1.0;
    // broad faces for the big men, narrow ones for the slight
    cairo_save(cr);
    // Moving to x 32, scaling and moving back widens the face about its own centre line; a bare
    // scale would also push it sideways.
    cairo_translate(cr, 32, 32);
    // Build counts squared here, yet its effect stays small: 1.0 leaves the width alone, 1.2 gives
    // about 1.035 and 0.8 about 0.97. Height is unaffected.
    cairo_scale(cr, 0.92 + 0.08 * look.build * look.build, 1.0);
    cairo_translate(cr, -32, -32);
    // ears
    Rgb(cr, Painter::Shade(look.skin, 0.85));
    // Painted before the face, which then covers their inner halves.
    cairo_arc(cr, 18.5, 32, 3, 0, 2 * M_PI);
    cairo_arc(cr, 45.5, 32, 3, 0, 2 * M_PI);
    cairo_fill(cr);
    // face
    cairo_move_to(cr, 19, 26);
    cairo_curve_to(cr, 19, 14, 45, 14, 45, 26);
    cairo_curve_to(cr, 45, 38, 40 * jaw + 4 * (1 - jaw), 46, 32, 47);
    cairo_curve_to(cr, 24 * jaw + 28 * (1 - jaw), 46, 19, 38, 19, 26);
    cairo_close_path(cr);
    // The gradient is centred up and to the left of the face's middle, so the light seems to come
    // from there. Changing the source does not disturb the path under construction.
    Radial(cr, 29, 28, 20, Painter::Mix(look.skin, 0xFFFFFF, 0.15), Painter::Shade(look.skin, 0.78));
    cairo_fill_preserve(cr);
    Rgb(cr, Painter::Shade(look.skin, 0.5));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // eyes
    for (int side = -1; side <= 1; side += 2) {
        // The eye centres fall at x 26 and x 38.
        double ex = 32 + side * 6;
        Rgb(cr, 0xFFFFFF);
        cairo_save(cr);
        // A unit circle under a scale becomes an ellipse 6 wide and 3.4 or 4.4 high. Points are
        // transformed as they are added, so the shape survives the restore that comes before the
        // fill.
        cairo_translate(cr, ex, 31);
        cairo_scale(cr, 3.0, look.female ? 2.2 : 1.7);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
        Rgb(cr, look.eyes);
        // The iris is shifted 0.4 to the right in both eyes rather than mirrored, so they look in
        // the same direction.
        cairo_arc(cr, ex + 0.4, 31.2, 1.6, 0, 2 * M_PI);
        cairo_fill(cr);
        Rgb(cr, 0x101010);
        cairo_arc(cr, ex + 0.4, 31.2, 0.7, 0, 2 * M_PI);
        cairo_fill(cr);
        Rgb(cr, 0x2A1A10);
        cairo_set_line_width(cr, look.female ? 0.9 : 1.1);
        cairo_move_to(cr, ex - 3.2, 30);
        cairo_curve_to(cr, ex - 1, 28.6, ex + 1, 28.6, ex + 3.2, 30);
        cairo_stroke(cr);
        // brows
        Rgb(cr, Painter::Shade(look.hairColour, 0.6));
        // Brows use the hair colour whatever the hairstyle, so hairColour matters for a bald look
        // too.
        cairo_set_line_width(cr, look.female ? 0.9 : 1.8);
        cairo_move_to(cr, ex - 3.5, 26.5);
        cairo_line_to(cr, ex + 3.5, 26.0);
        cairo_stroke(cr);
    }
    // nose and mouth
    Rgb(cr, Painter::Shade(look.skin, 0.65));
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 32.5, 31);
    cairo_line_to(cr, 33.5, 37);
    cairo_line_to(cr, 31.5, 37.5);
    cairo_stroke(cr);
    Rgb(cr, look.female ? 0xC04050 : 0x7A3A2A);
    cairo_set_line_width(cr, look.female ? 1.4 : 1.1);
    cairo_move_to(cr, 28.5, 41);
    cairo_curve_to(cr, 30.5, 42.2, 33.5, 42.2, 35.5, 41);
    cairo_stroke(cr);
    if (look.female) {
        Rgb(cr, 0xF08080, 0.35);
        // Both cheeks go into one path and one fill; the joining line has no area, as with the
        // ears.
        cairo_arc(cr, 24.5, 36, 2.5, 0, 2 * M_PI);
        cairo_arc(cr, 39.5, 36, 2.5, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    if (look.old) {
        Rgb(cr, Painter::Shade(look.skin, 0.6));
        cairo_set_line_width(cr, 0.6);
        // One forehead crease and two cheek lines. Each begins with a move, so a single stroke
        // draws them unconnected.
        cairo_move_to(cr, 24, 23.5);
        cairo_line_to(cr, 40, 23.5);
        cairo_move_to(cr, 23, 35);
        cairo_line_to(cr, 25, 39);
        cairo_move_to(cr, 41, 35);
        cairo_line_to(cr, 39, 39);
        cairo_stroke(cr);
    }
    if (look.scar) {
        Rgb(cr, 0xA03030);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, 36, 25);
        cairo_line_to(cr, 41, 36);
        cairo_stroke(cr);
    }
    // Age turns only the beard and moustache pale. Head hair and brows keep hairColour, so a
    // grey-haired look needs that set as well.
    uint32_t beard = look.old ? 0xE8E8E8 : look.hairColour;
    if (look.beard) {
        // The outer edge drops to y 53 below the chin, while the inner edge returns through y 44,
        // just under the mouth, so the lips stay visible.
        cairo_move_to(cr, 19, 32);
        cairo_curve_to(cr, 20, 44, 26, 52, 32, 53);
        cairo_curve_to(cr, 38, 52, 44, 44, 45, 32);
        cairo_curve_to(cr, 43, 38, 40, 44, 32, 44);
        cairo_curve_to(cr, 24, 44, 21, 38, 19, 32);
        cairo_close_path(cr);
        Rgb(cr, Painter::Shade(beard, 0.85));
        cairo_fill(cr);
    }
    if (look.moustache) {
        cairo_move_to(cr, 26, 41);
        cairo_curve_to(cr, 28, 38, 31, 38.5, 32, 39.5);
        cairo_curve_to(cr, 33, 38.5, 36, 38, 38, 41);
        cairo_curve_to(cr, 35, 40, 33, 40.5, 32, 41);
        cairo_curve_to(cr, 31, 40.5, 29, 40, 26, 41);
        cairo_close_path(cr);
        // Uses a different shade factor from the beard, so the moustache stands out when both are
        // drawn.
        Rgb(cr, Painter::Shade(beard, 0.75));
        cairo_fill(cr);
    }
    // Ends the build scaling here; the hair and headgear drawn next use unscaled coordinates.
    cairo_restore(cr);
}

// The entry point. It covers the whole surface first, so whatever was there before is lost.
void PortraitPainter::Paint(const Painter& p, const HeroLook& look) {
    cairo_t* cr = p.Cr();
    // The corners lie up to about 50 from this centre, beyond the radius of 44, and take the plain
    // outer colour.
    Radial(cr, 32, 26, 44, Painter::Mix(look.cape, 0xFFFFFF, 0.35), Painter::Shade(look.cape, 0.35));
    cairo_paint(cr);
    // light rays behind royalty
    if (look.head == HeroLook::Head::Crown || look.head == HeroLook::Head::HornCrown ||
        look.head == HeroLook::Head::Tiara) {
        Rgb(cr, 0xFFF0B0, 0.18);
        // Twelve wedges, one every 30 degrees and 0.2 radians wide. A length of 50 carries them
        // past the farthest corner, about 48 away. Filling them together applies the transparency
        // once.
        for (int i = 0; i < 12; ++i) {
            double a = i * M_PI / 6;
            cairo_move_to(cr, 32, 28);
            cairo_line_to(cr, 32 + std::cos(a) * 50, 28 + std::sin(a) * 50);
            cairo_line_to(cr, 32 + std::cos(a + 0.2) * 50, 28 + std::sin(a + 0.2) * 50);
            cairo_close_path(cr);
        }
        cairo_fill(cr);
    }
    HairBack(cr, look);
    // shoulders: cape, then armour
    double b = look.build;
    // Clothing widths scale with build about x 32. At 1.0 the cape spans 2 to 62 at the bottom
    // edge; a build above about 1.07 runs off the picture and is cut off there.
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
    // The bandana doubles as the sign for simple clothing: brown stops replace the grey metal
    // ones.
    bool plain = look.head == HeroLook::Head::Bandana;
    // The gradient spans exactly the width of the armour, so the highlight at 0.45 stays just left
    // of centre for any build.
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
    if (look.head == HeroLook::Head::Crown || look.head == HeroLook::Head::HornCrown ||
        look.head == HeroLook::Head::Tiara) {
        // ermine collar of the royal mantle
        cairo_move_to(cr, 32 - 26 * b, 60);
        // The collar follows the shoulders out and returns along a lower, flatter curve, leaving a
        // band that lies over both cape and armour.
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
            // The dark tails spread with build and sink towards the shoulders: at build 1.0, k = 3
            // lands at x 51.5, y 55.1.
            double x = 32 + k * 6.5 * b, y = 51.5 + std::abs(k) * 1.2;
            cairo_rectangle(cr, x - 0.7, y - 1, 1.4, 2.2);
        }
        cairo_fill(cr);
        // a chain of office
        Rgb(cr, 0xF0C840);
        cairo_set_line_width(cr, 1.2);
        // Only the lower part of the circle is drawn. It bottoms out at 46 + 12 = 58, which is
        // where the pendant is centred. The chain keeps its size whatever the build.
        cairo_arc(cr, 32, 46, 12, 0.5, M_PI - 0.5);
        cairo_stroke(cr);
        cairo_arc(cr, 32, 58, 2.4, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // neck
    Rgb(cr, Painter::Shade(look.skin, 0.75));
    // Drawn after the clothing, to cover the inner collar, and before the face, whose chin at y 47
    // hides its top.
    cairo_rectangle(cr, 27, 42, 10, 9);
    cairo_fill(cr);
    Face(cr, look);
    HairFront(cr, look);
    Headwear(cr, look);
    // frame
    Rgb(cr, 0x1A0E04);
    cairo_set_line_width(cr, 1);
    // Half-pixel coordinates let a line of width 1 fill exactly one pixel row or column instead of
    // blurring over two.
    cairo_rectangle(cr, 0.5, 0.5, 63, 63);
    cairo_stroke(cr);
    Rgb(cr, Style::kGold);
    // One pixel further in, still using the line width of 1 set above.
    cairo_rectangle(cr, 1.5, 1.5, 61, 61);
    cairo_stroke(cr);
}
