// The files of the save slots (slot 1 to 4): their names, whether a slot is
// whole, and the reading and writing of the four files of a slot.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "save/SaveFailure.h"
#include "save/StateRecord.h"
#include "world/CharacterList.h"
#include "world/CityList.h"
#include "world/CountryList.h"

class SlotFiles {
public:
    // Slot files are "datafile" + digit + kind ('t', 'k', 'b', 'c') + ".dat" in DATAFILE.
    // Writes "datafileNK.dat" into out (at least 16 bytes); false for a bad slot or kind.
    static bool SlotFileName(int32_t slot, char kind, char* out) {
        if (!IsSlot(slot)) return false;
        if (kind != 't' && kind != 'k' && kind != 'b' && kind != 'c') return false;
        std::snprintf(out, 16, "datafile%d%c.dat", static_cast<int>(slot), kind);
        return true;
    }
    // All four files of the slot open for reading (nothing is read into the game).
    static bool IsSlotComplete(int32_t slot);
    static constexpr int32_t kFirstSlot = 1, kLastSlot = 4;
    static constexpr bool IsSlot(int32_t slot) { return slot >= kFirstSlot && slot <= kLastSlot; }

    // Saves every file to a temporary, the t file last: the record with the digest of
    // the bytes the other three wrote (record itself is left as it is). Commits the four
    // through the slot journal only when all were written; otherwise the slot stays as
    // it was. Marks each failed file and notes the first failure's file and cause;
    // shows nothing. False on any failure or bad slot.
    static bool WriteSlot(int32_t slot, const StateRecord& record, CharacterList& characters,
                          CountryList& countries, CityList& cities, bool failed[4],
                          SaveFailure& failure);
    // Reads the slot's four files into the given lists, each file once, and checks their
    // ranges and the digest of the bytes read; marks the file each failure belongs to. True when
    // all four read and check. The caller runs the recovery first (SlotJournal::Recover): before a
    // load, and when a slot list opens.
    static bool ReadSlot(int32_t slot, StateRecord& record, CountryList& countries,
                         CityList& cities, CharacterList& characters, bool failed[4]);
    // The checks of a slot read from the bytes k, b, c: each file's ranges, then the
    // digest of a t file that carries one; marks the file each failure belongs to.
    static void CheckSlot(const StateRecord& record, const CountryList& countries,
                          const CityList& cities, const CharacterList& characters,
                          const std::vector<uint8_t>& k, const std::vector<uint8_t>& b,
                          const std::vector<uint8_t>& c, bool failed[4]);
    // ReadSlot into fresh lists, swapped with the given ones only when the slot reads and
    // checks whole; otherwise the given lists stay as they were.
    static bool ReadSlotInto(int32_t slot, StateRecord& record, CountryList& countries,
                             CityList& cities, CharacterList& characters, bool failed[4]);
};
