// The eight ending pictures and their sprites (one-column sheets, cell 0 at the top).
#pragma once

#include "tools/Painter.h"

// Declares a stateless set of drawing routines for the ending pictures and their sprite sheets,
// each given the Painter it works on by its caller. With only static methods and no data members,
// the class keeps nothing between calls. UnitedLand is the only one that takes a second Painter,
// and Scroll the only one that takes text.
class EndingPainter {
public:
    static void ThroneRoom(const Painter& p);                      // エンディング１０
    static void King(const Painter& p);                            // １１: 5 cells
    static void UnitedLand(const Painter& p, const Painter& map);  // ２０
    static void Festival(const Painter& p);                        // ３０
    static void Flag(const Painter& p);                            // ３１: 3 cells
    // Two ending numbers share this routine, so their wording comes in as arguments and a layout
    // change here shows in both.
    static void Scroll(const Painter& p, const char* line1, const char* line2);  // ４０, ６０
    static void Meadow(const Painter& p);                                        // ５０
    static void Tree(const Painter& p);                                          // ５１
    static void Sun(const Painter& p);                                           // ５２
    static void Doves(const Painter& p);                                         // ５３: 3 cells
    static void Sunset(const Painter& p);                                        // ７０
    static void Citadel(const Painter& p);                                       // ７１
    static void Pennant(const Painter& p);                                       // ７２
    static void Rainbow(const Painter& p);                                       // ７３
    static void Finale(const Painter& p);                                        // ８０
};
