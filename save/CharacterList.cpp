// The c file: a 32-bit count, then per character its 684-byte record and its skill block.
#include "world/CharacterList.h"

#include <algorithm>
#include <vector>

#include "save/ByteReader.h"
#include "save/RecordFile.h"
#include "world/CountryList.h"

namespace {

bool IndexBelow(int32_t index, int count) { return index >= 0 && index < count; }

// The values that index a character's own skills during the field phase.
bool SkillIndicesValid(const Character& ch) {
    // An index is checked just while it is in use, so a stale one on an idle character passes.
    // With 3 techniques, 0 to 2 are valid.
    if (ch.IsAttacking() && ch.GetAttackKind() == 1 &&
        !IndexBelow(ch.GetTechniqueIndex(), ch.skills.CountOfKind(SkillKind::Technique)))
        return false;
    if (ch.IsBuffActive() &&
        !IndexBelow(ch.GetBuffSkillIndex(), ch.skills.CountOfKind(SkillKind::SelfBuff)))
        return false;
    return true;
}

}  // namespace

bool CharacterList::Load(const char* fileName) { return RecordFile::Load(fileName, *this); }

bool CharacterList::LoadBytes(const std::vector<uint8_t>& bytes) {
    // Everything goes into a fresh list that is swapped in at the end, so a file that fails
    // halfway leaves the current characters untouched.
    CharacterList read;
    auto readCharacter = [&](ByteReader& in) {
        CharacterRecord record;
        if (!RecordFile::Take(in, record)) return false;
        if (!record.NamesKnown()) return false;
        if (record.Int(CharacterRecord::kStats + 44) < 1) return false;  // moveStep
        read.AddFromRecord(record);
        // The skill block follows the record in the stream and fills this new entry in place. The
        // indices can be checked only after that, when the skill counts are known.
        Character& ch = read.characters.back();
        if (!ch.skills.Read(in)) return false;
        if (!SkillIndicesValid(ch)) return false;
        ch.stats.RecomputeCombatPower();
        return true;
    };
    // Every character takes its record and a skill count at least.
    if (!RecordFile::LoadBytes(bytes, CharacterRecord::kSize + 4, readCharacter)) return false;
    Swap(read);
    return true;
}

bool CharacterList::SaveTemporary(const char* fileName) {
    return RecordFile::SaveTemporary(fileName, *this);
}

bool CharacterList::SaveBytes(std::vector<uint8_t>& bytes) {
    return RecordFile::SaveBytes(bytes, characters, [](Character& ch, std::vector<uint8_t>& out) {
        const CharacterRecord& r = ch.GetRecord();
        // Refuses names that LoadBytes would refuse, then writes record and skills in the order
        // they are read back.
        if (!r.NamesKnown()) return false;
        out.insert(out.end(), r.bytes.begin(), r.bytes.end());
        return ch.skills.Write(out);
    });
}

bool CharacterList::Save(const char* fileName) {
    return RecordFile::Commit(fileName, SaveTemporary(fileName));
}

// Compares two lists, so it is a step of its own after loading. Characters without a country pass,
// and so does an empty list.
bool CharacterList::HasOnlyCountriesOf(const CountryList& countries) const {
    return std::ranges::all_of(characters, [&](const Character& ch) {
        return ch.GetCountry() == Character::kNoCountry || countries.FindById(ch.GetCountry());
    });
}
