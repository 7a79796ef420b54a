/*
 * Converts a skill between live fields and 64-byte records, and keeps a separate saved image
 * beside the live fields. The two may differ: LiveRecord encodes the current fields, CommitRecord
 * makes the image match them, and WriteImages stores both as they stand. FromImages restores both
 * halves, so a difference between them survives saving and loading.
 */
#include "world/Skill.h"

#include <cstring>

#include "world/NameTable.h"

Skill::Skill() : name(NameTable::Empty()) {}

// The name pointer is kept, not the text, so it must outlive the skill. The image stays zero until
// CommitRecord.
Skill::Skill(const char* name, int32_t id, int32_t spCost, int32_t power, int32_t hitBonus,
             int32_t reserve1, int32_t duration, int32_t reserve2, int32_t kind, int32_t buffStat,
             int32_t debuffStat, int32_t reserve3, int32_t effectRow, int32_t reserve4,
             int32_t effectLastFrame, int32_t attackFrames)
    : name(name), id(id), spCost(spCost), power(power), hitBonus(hitBonus), reserve1(reserve1),
      duration(duration), reserve2(reserve2), kind(kind), buffStat(buffStat),
      debuffStat(debuffStat), reserve3(reserve3), effectRow(effectRow), reserve4(reserve4),
      effectLastFrame(effectLastFrame), attackFrames(attackFrames) {}

Skill::Skill(const SkillRecord& r) {
    const char* text = NameTable::TextOf(static_cast<uint32_t>(r.Int(SkillRecord::kName)));
    name = text ? text : NameTable::Empty();
    id = r.Int(SkillRecord::kId);
    spCost = r.Int(SkillRecord::kSpCost);
    power = r.Int(SkillRecord::kPower);
    hitBonus = r.Int(SkillRecord::kHitBonus);
    reserve1 = r.Int(SkillRecord::kReserve1);
    duration = r.Int(SkillRecord::kDuration);
    reserve2 = r.Int(SkillRecord::kReserve2);
    // Kept as a plain integer, so a number outside SkillKind is also written back unchanged.
    kind = r.Int(SkillRecord::kKind);
    buffStat = r.Int(SkillRecord::kBuffStat);
    debuffStat = r.Int(SkillRecord::kDebuffStat);
    reserve3 = r.Int(SkillRecord::kReserve3);
    effectRow = r.Int(SkillRecord::kEffectRow);
    reserve4 = r.Int(SkillRecord::kReserve4);
    effectLastFrame = r.Int(SkillRecord::kEffectLastFrame);
    attackFrames = r.Int(SkillRecord::kAttackFrames);
}

SkillRecord Skill::LiveRecord() const {
    SkillRecord r;
    // A name outside the table becomes kUnknown here and loads as the empty name.
    r.SetInt(SkillRecord::kName, static_cast<int32_t>(NameTable::RefOf(name)));
    r.SetInt(SkillRecord::kId, id);
    r.SetInt(SkillRecord::kSpCost, spCost);
    r.SetInt(SkillRecord::kPower, power);
    r.SetInt(SkillRecord::kHitBonus, hitBonus);
    r.SetInt(SkillRecord::kReserve1, reserve1);
    r.SetInt(SkillRecord::kDuration, duration);
    r.SetInt(SkillRecord::kReserve2, reserve2);
    r.SetInt(SkillRecord::kKind, kind);
    r.SetInt(SkillRecord::kBuffStat, buffStat);
    r.SetInt(SkillRecord::kDebuffStat, debuffStat);
    r.SetInt(SkillRecord::kReserve3, reserve3);
    r.SetInt(SkillRecord::kEffectRow, effectRow);
    r.SetInt(SkillRecord::kReserve4, reserve4);
    r.SetInt(SkillRecord::kEffectLastFrame, effectLastFrame);
    r.SetInt(SkillRecord::kAttackFrames, attackFrames);
    return r;
}

void Skill::CommitRecord() { record = LiveRecord(); }

// Needs room for 128 bytes at out. It does not commit first, so a skill that was never committed
// writes 64 zero bytes before its live half.
void Skill::WriteImages(uint8_t* out) const {
    std::memcpy(out, record.bytes.data(), SkillRecord::kSize);
    SkillRecord live = LiveRecord();
    std::memcpy(out + SkillRecord::kSize, live.bytes.data(), SkillRecord::kSize);
}

Skill Skill::FromImages(const uint8_t* in) {
    SkillRecord live;
    // The live half comes second, so the read starts at byte 64.
    std::memcpy(live.bytes.data(), in + SkillRecord::kSize, SkillRecord::kSize);
    Skill s(live);
    // The constructor leaves the image zero, so it is filled afterwards. If the image holds power
    // 10 and the live half 12, GetPower returns 12 and the 10 stays in the record.
    std::memcpy(s.record.bytes.data(), in, SkillRecord::kSize);
    return s;
}
