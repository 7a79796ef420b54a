// Field sprite sheets: square cells, facing right. Rows from the top: walking seen
// from the front, walking seen from behind, fighting from the front, fighting from behind;
// columns are the animation frames. Armour is exactly RGB(57, 57, 57) for the fight tints.
#pragma once

#include "tools/HeroCatalogue.h"
#include "tools/Painter.h"

class UnitSheetPainter {
public:
    static constexpr uint32_t kArmour = 0x393939;
    static void Paint(const Painter& p, const HeroLook& look);

private:
    enum class Pose { Stand, StepA, StepB, Raise, Strike };
    static void Figure(cairo_t* cr, const HeroLook& look, bool back, Pose pose);
    static void Weapon(cairo_t* cr, const HeroLook& look, double hx, double hy, double angle);
    static void Head(cairo_t* cr, const HeroLook& look, bool back, double cx, double cy);
};
