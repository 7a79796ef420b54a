// A technique, self buff or debuff: its save image followed by sixteen live fields.
#pragma once

#include <cstddef>
#include <cstdint>

#include "world/SkillRecord.h"

enum class SkillKind : int32_t { Technique = 0, SelfBuff = 1, Debuff = 2 };

// The values that a buff raises or a debuff lowers.
enum class StatCode : int32_t {
    Attack = 0,
    Defence = 1,
    Dexterity = 2,
    Evasion = 3,
    AttackSpeed = 4,
    All = 5
};

class Skill {
public:
    static constexpr size_t kImagesSize =
        2 * SkillRecord::kSize;  // both halves, as a character saves them

    Skill();
    Skill(const char* name, int32_t id, int32_t spCost, int32_t power, int32_t hitBonus,
          int32_t reserve1, int32_t duration, int32_t reserve2, int32_t kind, int32_t buffStat,
          int32_t debuffStat, int32_t reserve3, int32_t effectRow, int32_t reserve4,
          int32_t effectLastFrame, int32_t attackFrames);
    // Live fields from a record (the image stays zero bytes); an unknown name gives the empty name.
    explicit Skill(const SkillRecord& record);

    // Copies the sixteen live fields into the save image.
    void CommitRecord();
    const SkillRecord& GetRecord() const { return record; }
    // The live fields in record layout, without touching the image.
    SkillRecord LiveRecord() const;
    // Both halves as 128 bytes: the image as it stands, then the live fields.
    void WriteImages(uint8_t* out) const;
    // A skill from 128 bytes: the image copied raw, the live half decoded.
    static Skill FromImages(const uint8_t* in);

    const char* GetName() const { return name; }
    int32_t GetId() const { return id; }
    int32_t GetSpCost() const { return spCost; }
    int32_t GetPower() const { return power; }
    int32_t GetHitBonus() const { return hitBonus; }
    int32_t GetDuration() const { return duration; }
    SkillKind GetKind() const { return static_cast<SkillKind>(kind); }
    StatCode GetBuffStat() const { return static_cast<StatCode>(buffStat); }
    StatCode GetDebuffStat() const { return static_cast<StatCode>(debuffStat); }
    int32_t GetEffectRow() const { return effectRow; }
    int32_t GetEffectLastFrame() const { return effectLastFrame; }
    int32_t GetAttackFrames() const { return attackFrames; }

private:
    SkillRecord record;
    const char* name;
    int32_t id = 0;
    int32_t spCost = 0;
    int32_t power = 0;
    int32_t hitBonus = 0;
    int32_t reserve1 = 0;
    int32_t duration = 0;
    int32_t reserve2 = 0;
    int32_t kind = 0;
    int32_t buffStat = 0;
    int32_t debuffStat = 0;
    int32_t reserve3 = 0;
    int32_t effectRow = 0;
    int32_t reserve4 = 0;
    int32_t effectLastFrame = 0;
    int32_t attackFrames = 0;
};
