/*
 * Keeps skills by value in adding order and finds them by position, either overall or within one
 * kind. Nodes of the list stay where they are, so a returned pointer holds while further skills
 * are added, until the list is cleared or destroyed.
 */
#include "world/SkillList.h"

bool SkillList::Add(const char* name, int32_t id, int32_t spCost, int32_t power, int32_t hitBonus,
                    int32_t reserve1, int32_t duration, int32_t reserve2, int32_t kind,
                    int32_t buffStat, int32_t debuffStat, int32_t reserve3, int32_t effectRow,
                    int32_t reserve4, int32_t effectLastFrame, int32_t attackFrames) {
    skills.emplace_back(name, id, spCost, power, hitBonus, reserve1, duration, reserve2, kind,
                        buffStat, debuffStat, reserve3, effectRow, reserve4, effectLastFrame,
                        attackFrames);
    return true;
}

// The new skill has live fields but a zero image until it is committed.
bool SkillList::AddFromRecord(const SkillRecord& record) {
    skills.emplace_back(record);
    return true;
}

Skill* SkillList::At(int n) {
    if (n < 0) return nullptr;
    for (Skill& s : skills) {
        if (n-- == 0) return &s;
    }
    return nullptr;
}

const Skill* SkillList::At(int n) const { return const_cast<SkillList*>(this)->At(n); }

int SkillList::CountOfKind(SkillKind kind) const {
    int count = 0;
    for (const Skill& s : skills) {
        if (s.GetKind() == kind) ++count;
    }
    return count;
}

Skill* SkillList::NthOfKind(SkillKind kind, int n) {
    int k = 0;
    for (Skill& s : skills) {
        if (s.GetKind() != kind) continue;
        // k counts the matches passed so far, from 0. For kinds technique, buff, technique, asking
        // for technique 1 returns the third skill; a negative n matches nothing and gives null.
        if (k == n) return &s;
        ++k;
    }
    return nullptr;
}

const Skill* SkillList::NthOfKind(SkillKind kind, int n) const {
    return const_cast<SkillList*>(this)->NthOfKind(kind, n);
}
