// The values a slot may hold: one table of ranges per file, each range the values
// the game itself produces (flags 0 or 1, states, indices, ids, counts, positions on
// the 1920x1920 map and the mini-map, funds and counters within their saturation).
// A slot with any value outside its range is refused. What the list loaders check
// on their own (turn orders, skill indices) is not checked again.
#pragma once

#include "save/StateRecord.h"
#include "world/CharacterList.h"
#include "world/CityList.h"
#include "world/CountryList.h"

class SlotRangeCheck {
public:
    enum File { kT = 0, kK = 1, kB = 2, kC = 3 };

    // Marks in failed[] each file with a value outside its table. Files already
    // marked are not checked; a check that needs another file's lists is left out
    // while that file is marked.
    static void Check(const StateRecord& t, const CountryList& k, const CityList& b,
                      const CharacterList& c, bool failed[4]);
};
