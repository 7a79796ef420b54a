// Command boards (menu rows of 36 pixels), screen frames and the parchment backgrounds.
#pragma once

#include <vector>

#include "tools/Painter.h"

class BoardPainter {
public:
    // One menu board: rows from the top, a null label marks an inert row.
    static void MenuBoard(const Painter& p, const std::vector<const char*>& labels);

    enum class FrameKind { List, Person, Country, Slots, TitleCountry };
    struct Holes {
        int pagerLeft = 0;      // window x where the pager band begins (0: no hole)
        bool portrait = false;  // the 64x64 portrait box
        bool checks = false;    // the 15 check-mark cells
    };
    // A frame drawn at window (140, 0); slot frames carry their four buttons.
    static void Frame(const Painter& p, FrameKind kind, const Holes& holes, const char* slotLabel);

    // With a map, a faint print of the continent lies on the paper
    static void CommandBackground(const Painter& p, const Painter* map);
    static void TitleBackground(const Painter& p);

private:
    static void RightPaper(const Painter& p);
};
