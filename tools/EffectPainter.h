// The technique effect sheet: rows of square frames, striking left to right.
#pragma once

#include "tools/Painter.h"

class EffectPainter {
public:
    static void Paint(const Painter& p);

private:
    // The table in Paint, not this order, decides which sheet row a kind fills.
    enum class Kind {
        Slash,
        Burst,
        ReverseWind,
        Pillar,
        Sparkle,
        Shatter,
        HolyFire,
        Fangs,
        Ice,
        FireSlash,
        Phantom,
        DownSlash,
        Water,
        Dark,
        Light,
        Petals,
        Lightning,
        Mist,
        Gale,
        Flash,
        CrossFang,
        Impact,
        GigaSlash,
        Rush,
        Cross,
        DoubleSlash
    };
    // Draws in local 48 by 48 coordinates, so the caller shifts and clips first; row only varies
    // the random seed.
    static void Frame(cairo_t* cr, Kind kind, int frame, int row);
};
