// The common look of boards, frames and buttons: dark wood, parchment and gilt edges.
#pragma once

#include <cstdint>

#include "tools/Painter.h"

class Style {
public:
    static constexpr uint32_t kGold = 0xD9B24A;
    static constexpr uint32_t kGoldLight = 0xFBEBA8;
    static constexpr uint32_t kGoldDark = 0x7A5818;
    static constexpr uint32_t kInk = 0x2A1808;
    static constexpr uint32_t kWood = 0x5A3720;
    static constexpr uint32_t kWoodDark = 0x2E1B0F;
    static constexpr uint32_t kLacquer = 0x7C2420;
    static constexpr uint32_t kParchment = 0xF2E4C2;

    enum class Button { Normal, Lit, Disabled };
    enum class Direction { Left, Right, Up, Down };

    // Textures written pixel by pixel; the pattern follows window coordinates
    // (originX, originY) so that two pictures sharing an origin join seamlessly.
    static void Parchment(const Painter& p, int x, int y, int w, int h, int originX, int originY,
                          uint32_t base = kParchment);
    static void Wood(const Painter& p, int x, int y, int w, int h, uint32_t base, uint32_t seed);
    static void Fill(const Painter& p, int x, int y, int w, int h, uint32_t rgb);

    static void RoundedRect(const Painter& p, double x, double y, double w, double h, double r);
    static void GiltFrame(const Painter& p, double x, double y, double w, double h, double width);
    static void GiltLine(const Painter& p, double x0, double y0, double x1, double y1);
    static void Inset(const Painter& p, double x, double y, double w, double h);
    static void Corners(const Painter& p, double x, double y, double w, double h, double size);

    // A label button filling (x, y, w, h).
    static void Plate(const Painter& p, double x, double y, double w, double h, Button state);
    static void PlateLabel(const Painter& p, const char* text, double x, double y, double w,
                           double h, double size, Button state);
    static void Arrow(const Painter& p, double x, double y, double w, double h, Direction d,
                      Button state);
    static void Socket(const Painter& p, double x, double y, double w, double h);
};
