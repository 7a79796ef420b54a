// The c file: a 32-bit count, then per character its 684-byte record and its skill block.
#include "world/CharacterList.h"

#include <cstring>
#include <vector>

#include "save/ByteReader.h"
#include "save/SaveFile.h"
#include "world/CountryList.h"

namespace {

bool IndexBelow(int32_t index, int count) { return index >= 0 && index < count; }

// The values that index a character's own skills during the field phase.
bool SkillIndicesValid(const Character& ch) {
    if (ch.IsAttacking() && ch.GetAttackKind() == 1 &&
        !IndexBelow(ch.GetTechniqueIndex(), ch.skills.CountOfKind(SkillKind::Technique)))
        return false;
    if (ch.IsBuffActive() &&
        !IndexBelow(ch.GetBuffSkillIndex(), ch.skills.CountOfKind(SkillKind::SelfBuff)))
        return false;
    return true;
}

}  // namespace

bool CharacterList::Load(const char* fileName) {
    std::vector<uint8_t> bytes;
    return SaveFile::Read(fileName, bytes) && LoadBytes(bytes);
}

bool CharacterList::LoadBytes(const std::vector<uint8_t>& bytes) {
    ByteReader in(bytes.data(), bytes.size());
    int32_t count = 0;
    if (!in.ReadInt32(count) || count < 0) return false;
    // Every character takes its record and a skill count at least.
    if (static_cast<size_t>(count) > in.Remaining() / (CharacterRecord::kSize + 4)) return false;
    CharacterList read;
    for (int32_t i = 0; i < count; ++i) {
        const uint8_t* p = in.Take(CharacterRecord::kSize);
        if (!p) return false;
        CharacterRecord record;
        std::memcpy(record.bytes.data(), p, CharacterRecord::kSize);
        if (!record.NamesKnown()) return false;
        if (record.Int(CharacterRecord::kStats + 44) < 1) return false;  // moveStep
        read.AddFromRecord(record);
        Character& ch = read.characters.back();
        if (!ch.skills.Read(in)) return false;
        if (!SkillIndicesValid(ch)) return false;
        ch.stats.RecomputeCombatPower();
    }
    if (!in.AtEnd()) return false;
    Swap(read);
    return true;
}

bool CharacterList::SaveTemporary(const char* fileName) {
    std::vector<uint8_t> bytes;
    return SaveBytes(bytes) && SaveFile::WriteTemporary(fileName, bytes);
}

bool CharacterList::SaveBytes(std::vector<uint8_t>& bytes) {
    bytes.assign(4, 0);
    RecordBytes::PutInt32(bytes.data(), GetCount());
    for (Character& ch : characters) {
        const CharacterRecord& r = ch.GetRecord();
        if (!r.NamesKnown()) return false;
        bytes.insert(bytes.end(), r.bytes.begin(), r.bytes.end());
        if (!ch.skills.Write(bytes)) return false;
    }
    return true;
}

bool CharacterList::Save(const char* fileName) {
    if (!SaveTemporary(fileName)) return false;
    if (SaveFile::Replace(fileName)) return true;
    SaveFile::Discard(fileName);
    return false;
}

bool CharacterList::HasOnlyCountriesOf(const CountryList& countries) const {
    for (const Character& ch : characters) {
        if (ch.GetCountry() != Character::kNoCountry && !countries.FindById(ch.GetCountry()))
            return false;
    }
    return true;
}
