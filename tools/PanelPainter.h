// The 200x480 side panel and what is drawn on it: the command board, the own-city pager,
// the phase boards, the mini-map view frame and the owner marks.
#pragma once

#include "tools/Painter.h"

class PanelPainter {
public:
    static void Panel(const Painter& p);                       // 200x480
    static void CityBoard(const Painter& p);                   // 200x200
    static void FundsPager(const Painter& p);                  // 200x160, four 40-pixel rows
    static void PhaseBoard(const Painter& p, const char* label);  // 200x48
    static void ViewFrame(const Painter& p);                   // 64x48, hollow
    static void OwnerMarks(const Painter& p);                  // 72x6, twelve 6x6 cells
    static void Halo(const Painter& p);                        // 20x20 ring
    static uint32_t CountryColour(int cell);
};
