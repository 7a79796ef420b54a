/*
 * Builds skills and moves them between live fields and the 64-byte record layout. The getters
 * return the live fields; record_ is a separate snapshot, set by CommitRecord or FromImages, so
 * the two may differ. WriteImages and FromImages carry both halves as they are, which lets a skill
 * make a round trip without its snapshot being refreshed.
 */
#include "world/Skill.h"

#include <cstring>

#include "world/NameTable.h"

Skill::Skill() : name_(NameTable::Empty()) {}

// The name pointer is stored, not copied, so its text must outlive the skill; a text that
// NameTable does not hold is saved as kUnknown.
Skill::Skill(const char* name, int32_t id, int32_t spCost, int32_t power, int32_t hitBonus,
             int32_t reserve1, int32_t duration, int32_t reserve2, int32_t kind,
             int32_t buffStat, int32_t debuffStat, int32_t reserve3, int32_t effectRow,
             int32_t reserve4, int32_t effectLastFrame, int32_t attackFrames)
    : name_(name), id_(id), spCost_(spCost), power_(power), hitBonus_(hitBonus),
      reserve1_(reserve1), duration_(duration), reserve2_(reserve2), kind_(kind),
      buffStat_(buffStat), debuffStat_(debuffStat), reserve3_(reserve3), effectRow_(effectRow),
      reserve4_(reserve4), effectLastFrame_(effectLastFrame), attackFrames_(attackFrames) {}

Skill::Skill(const SkillRecord& r) {
    // The cast brings a stored -1 back to 0xFFFFFFFF, for which TextOf returns null, and the next
    // line then uses the empty name.
    const char* name = NameTable::TextOf(static_cast<uint32_t>(r.Int(SkillRecord::kName)));
    name_ = name ? name : NameTable::Empty();
    id_ = r.Int(SkillRecord::kId);
    spCost_ = r.Int(SkillRecord::kSpCost);
    power_ = r.Int(SkillRecord::kPower);
    hitBonus_ = r.Int(SkillRecord::kHitBonus);
    reserve1_ = r.Int(SkillRecord::kReserve1);
    duration_ = r.Int(SkillRecord::kDuration);
    reserve2_ = r.Int(SkillRecord::kReserve2);
    kind_ = r.Int(SkillRecord::kKind);
    buffStat_ = r.Int(SkillRecord::kBuffStat);
    debuffStat_ = r.Int(SkillRecord::kDebuffStat);
    reserve3_ = r.Int(SkillRecord::kReserve3);
    effectRow_ = r.Int(SkillRecord::kEffectRow);
    reserve4_ = r.Int(SkillRecord::kReserve4);
    effectLastFrame_ = r.Int(SkillRecord::kEffectLastFrame);
    attackFrames_ = r.Int(SkillRecord::kAttackFrames);
}

SkillRecord Skill::LiveRecord() const {
    SkillRecord r;
    // A name is saved as a table position because a pointer would mean nothing in the next run.
    r.SetInt(SkillRecord::kName, static_cast<int32_t>(NameTable::RefOf(name_)));
    r.SetInt(SkillRecord::kId, id_);
    r.SetInt(SkillRecord::kSpCost, spCost_);
    r.SetInt(SkillRecord::kPower, power_);
    r.SetInt(SkillRecord::kHitBonus, hitBonus_);
    r.SetInt(SkillRecord::kReserve1, reserve1_);
    r.SetInt(SkillRecord::kDuration, duration_);
    r.SetInt(SkillRecord::kReserve2, reserve2_);
    r.SetInt(SkillRecord::kKind, kind_);
    r.SetInt(SkillRecord::kBuffStat, buffStat_);
    r.SetInt(SkillRecord::kDebuffStat, debuffStat_);
    r.SetInt(SkillRecord::kReserve3, reserve3_);
    r.SetInt(SkillRecord::kEffectRow, effectRow_);
    r.SetInt(SkillRecord::kReserve4, reserve4_);
    r.SetInt(SkillRecord::kEffectLastFrame, effectLastFrame_);
    r.SetInt(SkillRecord::kAttackFrames, attackFrames_);
    return r;
}

void Skill::CommitRecord() { record_ = LiveRecord(); }

void Skill::WriteImages(uint8_t* out) const {
    // out needs room for 128 bytes: the snapshot goes to bytes 0 to 63, the fresh encoding to 64
    // to 127. Call CommitRecord first if both halves should match.
    std::memcpy(out, record_.bytes.data(), SkillRecord::kSize);
    SkillRecord live = LiveRecord();
    std::memcpy(out + SkillRecord::kSize, live.bytes.data(), SkillRecord::kSize);
}

Skill Skill::FromImages(const uint8_t* in) {
    SkillRecord live;
    std::memcpy(live.bytes.data(), in + SkillRecord::kSize, SkillRecord::kSize);
    Skill s(live);
    // Must follow the construction, which leaves record_ zeroed; the raw copy keeps the snapshot
    // even where it differs from the live half.
    std::memcpy(s.record_.bytes.data(), in, SkillRecord::kSize);
    return s;
}
