/*
 * Paints a character sheet of 3 columns by 4 bands of 48-pixel cells. Paint picks a pose and a
 * front or back view for each cell, clips to it and moves the origin to its corner; Figure then
 * builds the body from back to front and calls Head and Weapon. Sizes inside Figure are cell
 * pixels with y growing downwards, and the figures face right. Colour, line width and path are
 * shared state of the one cairo context, so a step has to set what it needs after a call to
 * Outline.
 */
#include "tools/UnitSheetPainter.h"

#include <cmath>

namespace {
void Rgb(cairo_t* cr, uint32_t c, double a = 1.0) { Painter::SetColour(cr, c, a); }
// Strokes the current path and uses it up, so a shape must be filled first with
// cairo_fill_preserve. It leaves its dark colour and width behind.
void Outline(cairo_t* cr, double w = 0.9) {
    Rgb(cr, 0x141010);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}
}  // namespace

void UnitSheetPainter::Weapon(cairo_t* cr, const HeroLook& look, double hx, double hy,
                              double angle) {
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    // Turning after the move makes the hand the pivot. Negative angles point up: -1.05 sends the
    // weapon about half its length right and 0.87 of it up.
    cairo_rotate(cr, angle);  // the weapon points along +x from the hand
    // The steel starts 3 ahead of the hand and the point reaches 2 beyond its straight edges, so
    // len 15 ends at 20.
    auto blade = [&](double len, double width, uint32_t steel) {
        cairo_move_to(cr, 3, -width / 2);
        cairo_line_to(cr, 3 + len, -width / 2);
        cairo_line_to(cr, 5 + len, 0);
        cairo_line_to(cr, 3 + len, width / 2);
        cairo_line_to(cr, 3, width / 2);
        cairo_close_path(cr);
        Rgb(cr, steel);
        cairo_fill_preserve(cr);
        Outline(cr, 0.8);
        Rgb(cr, 0xFFFFFF);
        cairo_set_line_width(cr, 0.8);
        cairo_move_to(cr, 4, -width / 4);
        cairo_line_to(cr, 2 + len, -width / 4);
        cairo_stroke(cr);
    };
    // Takes lengths behind and ahead of the hand: grip(9, 16) makes a 25-pixel spear shaft held
    // nearer its rear.
    auto grip = [&](double back, double front) {
        Rgb(cr, 0x5A3418);
        cairo_rectangle(cr, -back, -1.2, back + front, 2.4);
        cairo_fill_preserve(cr);
        Outline(cr, 0.6);
    };
    switch (look.weapon) {
    case HeroLook::Weapon::Sword:
    case HeroLook::Weapon::Greatsword: {
        bool great = look.weapon == HeroLook::Weapon::Greatsword;
        grip(3, 3);
        blade(great ? 19 : 15, great ? 4.2 : 3.2, 0xD8E0EC);
        // The guard goes on last because it hides the seam at x = 3 where grip and blade meet.
        Rgb(cr, 0xE0B840);
        cairo_rectangle(cr, 2, great ? -4.5 : -3.5, 2, great ? 9 : 7);
        cairo_fill_preserve(cr);
        Outline(cr, 0.6);
        break;
    }
    case HeroLook::Weapon::Rapier:
    case HeroLook::Weapon::Dagger: {
        bool dagger = look.weapon == HeroLook::Weapon::Dagger;
        grip(2.5, 3);
        blade(dagger ? 8 : 17, dagger ? 3 : 1.8, 0xE8EEF4);
        Rgb(cr, 0xE0B840);
        cairo_arc(cr, 2.5, 0, 2.4, 0, 2 * M_PI);
        cairo_fill_preserve(cr);
        Outline(cr, 0.5);
        break;
    }
    case HeroLook::Weapon::Axe:
        grip(4, 15);
        // a bearded blade on one side of the haft, a spike on the other
        cairo_move_to(cr, 10, -1);
        cairo_line_to(cr, 8.5, -6);
        cairo_curve_to(cr, 11, -9.5, 15, -9.5, 17.5, -7.5);
        cairo_curve_to(cr, 16, -5, 15.5, -3, 15.5, -1);
        cairo_close_path(cr);
        Rgb(cr, 0xC8D0D8);
        cairo_fill_preserve(cr);
        Outline(cr, 0.8);
        Rgb(cr, 0xFFFFFF);
        cairo_set_line_width(cr, 0.8);
        cairo_move_to(cr, 10, -7);
        cairo_curve_to(cr, 12, -8.6, 15, -8.6, 16.8, -7.2);
        cairo_stroke(cr);
        cairo_move_to(cr, 12, 1);
        cairo_line_to(cr, 13, 4);
        cairo_line_to(cr, 14.5, 1);
        cairo_close_path(cr);
        Rgb(cr, 0xA8B0B8);
        cairo_fill(cr);
        break;
    case HeroLook::Weapon::Spear:
        grip(9, 16);
        cairo_move_to(cr, 16, -2.2);
        cairo_line_to(cr, 22, 0);
        cairo_line_to(cr, 16, 2.2);
        cairo_close_path(cr);
        Rgb(cr, 0xD8E0EC);
        cairo_fill_preserve(cr);
        Outline(cr, 0.7);
        // The collar in the trim colour spans 14.5 to 16.5 and covers the joint at 16 between
        // shaft and spearhead.
        Rgb(cr, look.trim);
        cairo_rectangle(cr, 14.5, -1.6, 2, 3.2);
        cairo_fill(cr);
        break;
    }
    cairo_restore(cr);
}

// Draws the head around the skull centre (cx, cy) in layers: rear hair, skull, face, hair cap or
// strands, then headwear. The back flag swaps the face for hair, while headwear looks the same in
// both views.
void UnitSheetPainter::Head(cairo_t* cr, const HeroLook& look, bool back, double cx, double cy) {
    double r = 8.5;
    // hair mass behind
    if (look.hair == HeroLook::Hair::Long) {
        Rgb(cr, Painter::Shade(look.hairColour, 0.8));
        cairo_move_to(cr, cx - 8, cy - 2);
        cairo_curve_to(cr, cx - 11, cy + 6, cx - 9, cy + 12, cx - 6, cy + 15);
        cairo_line_to(cr, cx + (back ? 6 : 1), cy + 14);
        cairo_line_to(cr, cx + (back ? 8 : 1), cy);
        cairo_close_path(cr);
        cairo_fill_preserve(cr);
        Outline(cr, 0.7);
    }
    if (look.hair == HeroLook::Hair::Ponytail) {
        Rgb(cr, Painter::Shade(look.hairColour, 0.85));
        cairo_move_to(cr, cx - 6, cy - 5);
        cairo_curve_to(cr, cx - 16, cy - 3, cx - 15, cy + 8, cx - 13, cy + 11);
        cairo_curve_to(cr, cx - 10, cy + 5, cx - 8, cy + 1, cx - 5, cy);
        cairo_close_path(cr);
        cairo_fill_preserve(cr);
        Outline(cr, 0.7);
    }
    // skull / face
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    Rgb(cr, back ? Painter::Shade(look.hairColour, 0.9) : look.skin);
    // From behind, the skull takes the hair colour, but a bald head replaces that source with skin
    // before anything is painted.
    if (back && look.hair == HeroLook::Hair::Bald) Rgb(cr, look.skin);
    cairo_fill_preserve(cr);
    Outline(cr);
    if (!back) {
        // eyes look to the right
        Rgb(cr, 0x201818);
        cairo_rectangle(cr, cx + 3, cy - 1, 1.8, 3);
        cairo_rectangle(cr, cx - 2.5, cy - 1, 1.6, 3);
        cairo_fill(cr);
        Rgb(cr, Painter::Shade(look.skin, 0.7));
        cairo_rectangle(cr, cx + 1, cy + 4.5, 3, 1);
        cairo_fill(cr);
        if (look.beard) {
            Rgb(cr, look.old ? 0xE8E8E8 : look.hairColour);
            cairo_move_to(cr, cx - 6, cy + 2);
            cairo_curve_to(cr, cx - 4, cy + 11, cx + 5, cy + 11, cx + 7, cy + 2);
            // The beard's upper edge stays at cy + 6, below the mouth, which ends at cy + 5.5.
            cairo_line_to(cr, cx + 5, cy + 6);
            cairo_line_to(cr, cx - 4, cy + 6);
            cairo_close_path(cr);
            cairo_fill_preserve(cr);
            Outline(cr, 0.6);
        }
    }
    // hair cap
    if (look.hair != HeroLook::Hair::Bald && !back) {
        Rgb(cr, look.hairColour);
        cairo_move_to(cr, cx - r - 0.5, cy + 2);
        if (look.hair == HeroLook::Hair::Spiky) {
            cairo_line_to(cr, cx - r - 3, cy - 5);
            cairo_line_to(cr, cx - 5, cy - 7);
            cairo_line_to(cr, cx - 4, cy - 12);
            cairo_line_to(cr, cx, cy - 8.5);
            cairo_line_to(cr, cx + 4, cy - 12);
            cairo_line_to(cr, cx + 5, cy - 7);
            cairo_line_to(cr, cx + 10, cy - 6);
            cairo_line_to(cr, cx + 7, cy - 3);
        } else {
            cairo_curve_to(cr, cx - r - 1, cy - 11, cx + r + 1, cy - 12, cx + r + 0.5, cy - 2);
            cairo_line_to(cr, cx + 5, cy - 4.5);
            cairo_line_to(cr, cx + 3, cy - 2.5);
            cairo_line_to(cr, cx + 1, cy - 4.5);
            cairo_line_to(cr, cx - 3, cy - 3.5);
        }
        cairo_line_to(cr, cx - 4, cy + 3);
        cairo_close_path(cr);
        cairo_fill_preserve(cr);
        Outline(cr, 0.7);
    }
    if (back && look.hair != HeroLook::Hair::Bald) {
        // strands falling from the crown, a shine, and the ear peeking out on the right
        Rgb(cr, Painter::Shade(look.hairColour, 0.7));
        cairo_set_line_width(cr, 0.9);
        for (int k = -2; k <= 2; ++k) {
            cairo_move_to(cr, cx + k * 1.5, cy - 6);
            cairo_curve_to(cr, cx + k * 3.2, cy - 1, cx + k * 3.6, cy + 3, cx + k * 3.4, cy + 7);
        }
        cairo_stroke(cr);
        Rgb(cr, Painter::Mix(look.hairColour, 0xFFFFFF, 0.45));
        cairo_set_line_width(cr, 1.3);
        cairo_arc(cr, cx - 1, cy - 1, r - 3, 3.7, 4.5);
        cairo_stroke(cr);
        Rgb(cr, Painter::Shade(look.skin, 0.9));
        cairo_rectangle(cr, cx + r - 1.5, cy, 2, 3);
        cairo_fill(cr);
    }
    // The glint in the right eye is painted after the hair cap, so the fringe can't cover it.
    if (!back) {
        Rgb(cr, 0xFFFFFF);
        cairo_rectangle(cr, cx + 3.4, cy - 0.6, 0.8, 0.8);
        cairo_fill(cr);
    }
    // Headwear comes last so that it lies over hair and skull; a kind without a case here adds
    // nothing.
    switch (look.head) {
    case HeroLook::Head::Crown:
    case HeroLook::Head::HornCrown:
        cairo_move_to(cr, cx - 6, cy - 6);
        cairo_line_to(cr, cx - 6.5, cy - 13);
        cairo_line_to(cr, cx - 3, cy - 9.5);
        cairo_line_to(cr, cx, cy - 14);
        cairo_line_to(cr, cx + 3, cy - 9.5);
        cairo_line_to(cr, cx + 6.5, cy - 13);
        cairo_line_to(cr, cx + 6, cy - 6);
        cairo_close_path(cr);
        Rgb(cr, 0xF0C838);
        cairo_fill_preserve(cr);
        Outline(cr, 0.7);
        Rgb(cr, 0xD01818);
        cairo_rectangle(cr, cx - 1, cy - 9, 2, 2);
        cairo_fill(cr);
        if (look.head == HeroLook::Head::HornCrown) {
            Rgb(cr, 0xF0E8D0);
            cairo_move_to(cr, cx - 6, cy - 8);
            cairo_curve_to(cr, cx - 12, cy - 9, cx - 12, cy - 14, cx - 11, cy - 16);
            cairo_line_to(cr, cx - 7, cy - 11);
            cairo_close_path(cr);
            cairo_move_to(cr, cx + 6, cy - 8);
            cairo_curve_to(cr, cx + 12, cy - 9, cx + 12, cy - 14, cx + 11, cy - 16);
            cairo_line_to(cr, cx + 7, cy - 11);
            cairo_close_path(cr);
            cairo_fill_preserve(cr);
            Outline(cr, 0.6);
        }
        break;
    case HeroLook::Head::Tiara:
    case HeroLook::Head::Circlet:
        Rgb(cr, look.head == HeroLook::Head::Tiara ? 0xF0D050 : 0xE0E0F0);
        cairo_rectangle(cr, cx - 7, cy - 6, 14, 2);
        cairo_fill(cr);
        cairo_move_to(cr, cx - 2, cy - 6);
        cairo_line_to(cr, cx, cy - 10);
        cairo_line_to(cr, cx + 2, cy - 6);
        cairo_fill(cr);
        break;
    case HeroLook::Head::Helmet:
        cairo_move_to(cr, cx - r - 1, cy + 1);
        cairo_curve_to(cr, cx - r - 1, cy - 12, cx + r + 1, cy - 12, cx + r + 1, cy + 1);
        cairo_line_to(cr, cx + r + 3, cy + 1);
        cairo_line_to(cr, cx + r + 3, cy + 2.5);
        cairo_line_to(cr, cx - r - 3, cy + 2.5);
        cairo_line_to(cr, cx - r - 3, cy + 1);
        cairo_close_path(cr);
        Rgb(cr, kArmour);
        cairo_fill_preserve(cr);
        Outline(cr, 0.7);
        Rgb(cr, 0x8A8A90);
        cairo_rectangle(cr, cx - 2, cy - 8, 4, 1.2);
        cairo_fill(cr);
        break;
    case HeroLook::Head::Bandana:
        Rgb(cr, look.trim);
        cairo_move_to(cr, cx - r, cy - 2);
        cairo_curve_to(cr, cx - r, cy - 11, cx + r, cy - 11, cx + r, cy - 2);
        cairo_line_to(cr, cx + r, cy - 4);
        cairo_line_to(cr, cx - r, cy - 4);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_move_to(cr, cx - r, cy - 3);
        cairo_line_to(cr, cx - r - 6, cy + 1);
        cairo_line_to(cr, cx - r - 5, cy + 3);
        cairo_line_to(cr, cx - r + 1, cy - 1);
        cairo_fill(cr);
        break;
    default: break;
    }
}

// Builds one figure in a 48 by 48 cell around x = 24. The painting order carries the depth:
// shadow, far leg, cape, armour, near leg, shoulder guards, head, then weapon and arm.
void UnitSheetPainter::Figure(cairo_t* cr, const HeroLook& look, bool back, Pose pose) {
    // Build widens the torso and the back view of the cape; head, legs and arm keep their size,
    // though the shoulder and hand move out with it.
    double b = look.build;
    // In the two steps the body rises by 1 pixel while the feet stay at y = 42, so the legs
    // stretch and the walk bobs.
    double bob = (pose == Pose::StepA || pose == Pose::StepB) ? -1 : 0;
    double lean = pose == Pose::Strike ? 2 : (pose == Pose::Raise ? -1 : 0);
    // shadow
    cairo_save(cr);
    cairo_translate(cr, 24, 45);
    // Scaling a unit circle gives a flat ellipse 24 wide and 5.2 high. The path keeps its shape
    // when the transform is restored, so the fill can follow afterwards.
    cairo_scale(cr, 12, 2.6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    Rgb(cr, 0x2A2418, 0.7);
    cairo_fill(cr);
    // legs: (hip x, foot x) for the far and the near leg
    double farFoot = 21, nearFoot = 27;
    // StepA spreads the feet 14 apart and StepB crosses them, with the far foot 4 ahead of the
    // near one.
    if (pose == Pose::StepA) farFoot = 17, nearFoot = 31;
    if (pose == Pose::StepB) farFoot = 26, nearFoot = 22;
    if (pose == Pose::Strike) farFoot = 16, nearFoot = 32;
    if (pose == Pose::Raise) farFoot = 19, nearFoot = 29;
    auto leg = [&](double hip, double foot, double shade) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Rgb(cr, 0x141010);
        // The wide dark stroke goes under a narrower coloured one, leaving an outline of 0.8 on
        // both sides.
        cairo_set_line_width(cr, 6.2);
        cairo_move_to(cr, hip, 33 + bob);
        cairo_line_to(cr, foot, 42);
        cairo_stroke(cr);
        Rgb(cr, Painter::Shade(look.cape, 0.55 * shade));
        cairo_set_line_width(cr, 4.6);
        cairo_move_to(cr, hip, 33 + bob);
        // 37.5 is halfway between hip 33 and foot 42, and half the bob keeps the knee on that
        // line; cloth covers the thigh and armour the shin.
        cairo_line_to(cr, (hip + foot) / 2, 37.5 + bob / 2);
        cairo_stroke(cr);
        Rgb(cr, kArmour);
        cairo_move_to(cr, (hip + foot) / 2, 37.5 + bob / 2);
        cairo_line_to(cr, foot, 42);
        cairo_stroke(cr);
        Rgb(cr, 0x3A2214);
        cairo_rectangle(cr, foot - 2.5, 41.5, 6, 3);
        cairo_fill_preserve(cr);
        Outline(cr, 0.6);
    };
    // The far leg is drawn now, with a lower shade factor for its thigh, so that cape and armour
    // cover its top.
    leg(22 + lean * 0.3, farFoot, 0.8);
    // cape behind the body
    Rgb(cr, Painter::Shade(look.cape, 0.8));
    if (back) {
        cairo_move_to(cr, 24 - 8 * b + lean, 21 + bob);
        cairo_line_to(cr, 24 + 8 * b + lean, 21 + bob);
        cairo_line_to(cr, 24 + 10 * b, 39);
        cairo_line_to(cr, 24 - 10 * b - 2, 40);
    } else {
        cairo_move_to(cr, 18 + lean, 21 + bob);
        // The cape trails on the left, and StepA swings its hem 2 pixels further back, from x = 9
        // to 7.
        cairo_curve_to(cr, 12, 28, 10, 34, 9 + (pose == Pose::StepA ? -2 : 0), 39);
        cairo_line_to(cr, 20, 37);
        cairo_line_to(cr, 22 + lean, 23 + bob);
    }
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    Outline(cr);
    // body armour
    double tx = 24 + lean, ty = 22 + bob;
    cairo_move_to(cr, tx - 7 * b, ty);
    cairo_line_to(cr, tx + 7 * b, ty);
    cairo_line_to(cr, tx + 6 * b, ty + 12);
    cairo_line_to(cr, tx - 6 * b, ty + 12);
    cairo_close_path(cr);
    Rgb(cr, kArmour);
    cairo_fill_preserve(cr);
    Outline(cr);
    if (back) {
        // the cape hangs over the back
        cairo_move_to(cr, tx - 6.5 * b, ty + 1);
        cairo_line_to(cr, tx + 6.5 * b, ty + 1);
        cairo_line_to(cr, tx + 8 * b, ty + 17);
        cairo_line_to(cr, tx - 8 * b - 1, ty + 18);
        cairo_close_path(cr);
        Rgb(cr, look.cape);
        cairo_fill_preserve(cr);
        Outline(cr);
        Rgb(cr, look.trim);
        cairo_rectangle(cr, tx - 6.5 * b, ty + 1, 13 * b, 1.5);
        cairo_fill(cr);
    } else {
        Rgb(cr, 0x8C8C94);
        cairo_rectangle(cr, tx + 1, ty + 2, 1.2, 7);
        cairo_fill(cr);
        Rgb(cr, look.trim);
        cairo_rectangle(cr, tx - 6 * b, ty + 9.5, 12 * b, 2.5);
        cairo_fill(cr);
        Rgb(cr, 0xE8C040);
        cairo_rectangle(cr, tx - 1, ty + 9.5, 2.5, 2.5);
        cairo_fill(cr);
    }
    // near leg in front of the body
    leg(26 + lean * 0.3, nearFoot, 1.0);
    // shoulder guards
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, tx + side * 6.5 * b, ty + 2, 3.6, 0, 2 * M_PI);
        Rgb(cr, kArmour);
        cairo_fill_preserve(cr);
        Outline(cr, 0.7);
    }
    // arm and weapon
    double sx = tx + 6 * b, sy = ty + 3;
    // Each branch of the switch sets all three, which start out uninitialised; a new pose falls to
    // the default unless it gets its own case.
    double hx, hy, angle;
    switch (pose) {
    // The raised hand is 7 above the shoulder and the weapon tips slightly past upright, since -pi
    // / 2 is about -1.57; the strike points it down and forward.
    case Pose::Raise: hx = sx + 3.5, hy = sy - 7, angle = -1.8; break;
    case Pose::Strike: hx = sx + 2.5, hy = sy + 1, angle = 0.6; break;
    default:
        hx = sx + 3,
        hy = sy + 7 +
             (pose == Pose::StepA   ? -1
              : pose == Pose::StepB ? 1
                                    : 0),
        angle = -1.05;
        break;
    }
    // A spear at rest or in a step is held steeper, about 77 degrees instead of 60.
    if (look.weapon == HeroLook::Weapon::Spear && pose != Pose::Raise && pose != Pose::Strike)
        angle = -1.35;
    auto arm = [&] {
        // The weapon goes first, so the hand painted last closes over its grip.
        Weapon(cr, look, hx, hy, angle);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Rgb(cr, 0x141010);
        cairo_set_line_width(cr, 4.6);
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, hx, hy);
        cairo_stroke(cr);
        Rgb(cr, kArmour);
        cairo_set_line_width(cr, 3.2);
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, hx, hy);
        cairo_stroke(cr);
        Rgb(cr, look.skin);
        cairo_arc(cr, hx, hy, 1.8, 0, 2 * M_PI);
        cairo_fill_preserve(cr);
        Outline(cr, 0.6);
    };
    // The head comes before the arm, so a raised arm and weapon pass in front of it. It follows
    // 0.8 of the lean.
    Head(cr, look, back, 24 + lean * 0.8, 13 + bob);
    arm();
    if (pose == Pose::Strike) {
        Rgb(cr, 0xFFFFFF, 0.9);
        cairo_set_line_width(cr, 1.6);
        // The sweep is a pale arc of radius 14 near the hand, from steeply upwards at -1.2 to
        // below level at 0.75, and lies over everything else.
        cairo_arc(cr, hx - 2, hy - 3, 14, -1.2, 0.75);
        cairo_stroke(cr);
    }
}

void UnitSheetPainter::Paint(const Painter& p, const HeroLook& look) {
    cairo_t* cr = p.Cr();
    const Pose walk[3] = {Pose::Stand, Pose::StepA, Pose::StepB};
    const Pose fight[3] = {Pose::Raise, Pose::Raise, Pose::Strike};
    for (int band = 0; band < 4; ++band) {
        for (int col = 0; col < 3; ++col) {
            cairo_save(cr);
            // The clip is set in sheet coordinates before the origin moves, and the restore undoes
            // both for the next cell. It matters because figures overshoot: a greatsword strike
            // with build 1 has the hand at x = 34.5 and the tip near 54, past the 48-pixel cell.
            cairo_rectangle(cr, col * 48, band * 48, 48, 48);
            cairo_clip(cr);
            cairo_translate(cr, col * 48, band * 48);
            // Bands 0 and 1 walk, 2 and 3 fight, with the back view in the odd ones; band 2,
            // column 2 is a front strike at (96, 96).
            bool back = band == 1 || band == 3;
            Figure(cr, look, back, band < 2 ? walk[col] : fight[col]);
            cairo_restore(cr);
        }
    }
}
