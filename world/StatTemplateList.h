// The named stat blocks from which a new world gives its characters their starting values.
#pragma once

#include <cstdint>
#include <list>

#include "world/StatBlock.h"

class StatTemplateList {
public:
    StatTemplateList() = default;

    bool Add(const char* name, int32_t level, int32_t exp, int32_t maxHp, int32_t hp, int32_t maxSp,
             int32_t sp, int32_t attack, int32_t defence, int32_t dexterity, int32_t evasion,
             int32_t moveStep, int32_t attackSpeed, int32_t spare1, int32_t attackTechnique,
             int32_t defenceTechnique, int32_t healingPower, int32_t spare2, int32_t attackCount,
             int32_t hitCount, int32_t criticalCount, int32_t defendCount, int32_t guardCount,
             int32_t evasionCount, int32_t killCount, int32_t act, int32_t cha, int32_t intel,
             int32_t inf, int32_t spare3, int32_t mak, int32_t movePattern, int32_t spare4,
             int32_t salaryPerLevel, int32_t hiringCostPerLevel);
    // The first template whose name text equals the given one; null if none.
    StatBlock* FindByName(const char* name);
    int GetCount() const { return static_cast<int>(blocks.size()); }
    void Clear() { blocks.clear(); }

private:
    std::list<StatBlock> blocks;
};
