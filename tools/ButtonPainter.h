// Pagers (1 x 4 sheets: no arrow, next only, previous only, both), decide buttons,
// the check-mark strip and the title menu buttons.
#pragma once

#include "tools/Painter.h"

class ButtonPainter {
public:
    enum class Arrows { UpDown, LeftRight };
    // A pager sheet of four 36-pixel rows; action (may be null) fills x 76..195 of each row.
    static void Pager(const Painter& p, Arrows arrows, const char* action);
    static void DecideButton(const Painter& p);
    static void TitleChoicePager(const Painter& p);
    static void CheckMarks(const Painter& p);
    static void TitleButtons(const Painter& p);

    static bool PreviousShown(int sheetRow) { return sheetRow == 2 || sheetRow == 3; }
    static bool NextShown(int sheetRow) { return sheetRow == 1 || sheetRow == 3; }
    static void Strip(const Painter& p, double y, double w, double h);
};
