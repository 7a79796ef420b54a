// The title screen picture with the "ZORVANTⅡ" logo.
#pragma once

#include "tools/Painter.h"

class TitlePainter {
public:
    static void Opening(const Painter& p);
    static void Logo(const Painter& p, double cx, double cy, double size);
};
