// An ordered list of skills held by value: the master catalogue, or a character's own.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "world/Skill.h"

class ByteReader;

class SkillList {
public:
    SkillList() = default;

    bool Add(const char* name, int32_t id, int32_t spCost, int32_t power, int32_t hitBonus,
             int32_t reserve1, int32_t duration, int32_t reserve2, int32_t kind, int32_t buffStat,
             int32_t debuffStat, int32_t reserve3, int32_t effectRow, int32_t reserve4,
             int32_t effectLastFrame, int32_t attackFrames);
    bool AddFromRecord(const SkillRecord& record);
    int GetCount() const { return static_cast<int>(skills.size()); }
    // The skill at position n; null outside 0..count-1.
    Skill* At(int n);
    const Skill* At(int n) const;
    int CountOfKind(SkillKind kind) const;
    // The n-th skill of the kind in list order; null when there are n or fewer.
    Skill* NthOfKind(SkillKind kind, int n);
    const Skill* NthOfKind(SkillKind kind, int n) const;
    void Clear() { skills.clear(); }

    // One skill block of a c file: a 32-bit count, then 64-byte records (defined in save/).
    // Read refuses a short block or an unknown name and then leaves the list unchanged.
    bool Read(ByteReader& in);
    // Appends the block, committing every skill just before it is written.
    bool Write(std::vector<uint8_t>& out);

private:
    std::list<Skill> skills;
};
