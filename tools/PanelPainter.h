// The side panel and what is drawn on it: the command board, the own-city pager,
// the phase boards, the mini-map view frame and the owner marks.
#pragma once

#include "tools/Painter.h"

class PanelPainter {
public:
    static void Panel(const Painter& p);
    static void CityBoard(const Painter& p);
    static void FundsPager(const Painter& p);  // four rows
    static void PhaseBoard(const Painter& p, const char* label);
    static void ViewFrame(const Painter& p);   // hollow
    static void OwnerMarks(const Painter& p);  // one square cell per owner
    static void Halo(const Painter& p);        // a ring
    static uint32_t CountryColour(int cell);
};
