#include "world/CharacterRecord.h"

#include "world/NameTable.h"
#include "world/StatBlock.h"

CharacterRecord::CharacterRecord() {
    StatBlock defaults;
    defaults.WriteImage(bytes.data() + kStats);
    defaults.WriteImage(bytes.data() + kReserveStats);
    // The default skill's live half (empty name, all values 0) is zero bytes.
}

bool CharacterRecord::NamesKnown() const {
    for (size_t offset : {kName, kPortraitName, kSpriteName, kStats, kDebuffSkillLive}) {
        if (!NameTable::IsKnown(RecordBytes::GetUint32(bytes.data() + offset))) return false;
    }
    return true;
}
