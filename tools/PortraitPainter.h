// Bust portraits of the characters.
#pragma once

#include "tools/HeroCatalogue.h"
#include "tools/Painter.h"

// Keeps Paint as the single public way in; the hair, headwear and face steps are private and take
// a bare cairo context plus the look.
class PortraitPainter {
public:
    static void Paint(const Painter& p, const HeroLook& look);

private:
    static void HairBack(cairo_t* cr, const HeroLook& look);
    static void HairFront(cairo_t* cr, const HeroLook& look);
    static void Headwear(cairo_t* cr, const HeroLook& look);
    static void Face(cairo_t* cr, const HeroLook& look);
};
