/*
 * Fills the empty save image and tests whether a record's name references are known to NameTable.
 */
#include "world/CharacterRecord.h"

#include <algorithm>
#include <initializer_list>

#include "world/NameTable.h"
#include "world/StatBlock.h"

CharacterRecord::CharacterRecord() {
    // The array starts zeroed, so only the two stat images need writing.
    StatBlock defaults;
    defaults.WriteImage(bytes.data() + kStats);
    defaults.WriteImage(bytes.data() + kReserveStats);
    // The default skill's live half (empty name, all values 0) is zero bytes.
}

bool CharacterRecord::NamesKnown() const {
    // The stat block at kStats begins with a reference too.
    const std::initializer_list<size_t> offsets = {kName, kPortraitName, kSpriteName, kStats,
                                                   kDebuffSkillLive};
    return std::ranges::all_of(offsets, [this](size_t offset) {
        return NameTable::IsKnown(RecordBytes::GetUint32(bytes.data() + offset));
    });
}
