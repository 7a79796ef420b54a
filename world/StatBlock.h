// The numbers of a character as fighter and employee: a name and 39 signed 32-bit values.
// A plain value; its name refers to a constant text.
#pragma once

#include <cstddef>
#include <cstdint>

// Holds one character's stats as a name pointer and plain integers, most of them read and changed
// through inline accessors. Combat power and the four rates are derived values stored beside their
// inputs: a setter writes its one field and leaves them as they were, so the matching recompute or
// update call has to follow a change before the derived value is read. Assign differs from the
// implicit copy, which keeps combat power and rates unchanged. WriteImage and FromImage carry the
// block to and from a fixed-size byte image.
class StatBlock {
public:
    // One 4-byte slot for the name plus 39 × 4 bytes for the values. Where pointers take 8 bytes
    // the object itself is larger, so sizeof(StatBlock) can't stand in for this. The image
    // functions receive no length; the buffer must hold this many bytes. A new saved field changes
    // the size.
    static constexpr size_t kImageSize = 160;  // forty fields of 4 bytes in a save image

    StatBlock();
    // The numeric parameters share one type, so swapped arguments compile silently. Note that each
    // maximum comes before its current value.
    StatBlock(const char* name, int32_t level, int32_t exp, int32_t maxHp, int32_t hp,
              int32_t maxSp, int32_t sp, int32_t attack, int32_t defence, int32_t dexterity,
              int32_t evasion, int32_t moveStep, int32_t attackSpeed, int32_t spare1,
              int32_t attackTechnique, int32_t defenceTechnique, int32_t healingPower);
    // Takes spare2 and the administrative values too, but no battle counters.
    StatBlock(const char* name, int32_t level, int32_t exp, int32_t maxHp, int32_t hp,
              int32_t maxSp, int32_t sp, int32_t attack, int32_t defence, int32_t dexterity,
              int32_t evasion, int32_t moveStep, int32_t attackSpeed, int32_t spare1,
              int32_t attackTechnique, int32_t defenceTechnique, int32_t healingPower,
              int32_t spare2, int32_t act, int32_t cha, int32_t intel, int32_t inf, int32_t spare3,
              int32_t mak, int32_t movePattern, int32_t spare4, int32_t salaryPerLevel,
              int32_t hiringCostPerLevel);
    // The seven counters sit between spare2 and act, so arguments written for the shorter form
    // can't just be extended at the end. Combat power and the rates are not parameters here
    // either.
    StatBlock(const char* name, int32_t level, int32_t exp, int32_t maxHp, int32_t hp,
              int32_t maxSp, int32_t sp, int32_t attack, int32_t defence, int32_t dexterity,
              int32_t evasion, int32_t moveStep, int32_t attackSpeed, int32_t spare1,
              int32_t attackTechnique, int32_t defenceTechnique, int32_t healingPower,
              int32_t spare2, int32_t attackCount, int32_t hitCount, int32_t criticalCount,
              int32_t defendCount, int32_t guardCount, int32_t evasionCount, int32_t killCount,
              int32_t act, int32_t cha, int32_t intel, int32_t inf, int32_t spare3, int32_t mak,
              int32_t movePattern, int32_t spare4, int32_t salaryPerLevel,
              int32_t hiringCostPerLevel);

    // The second default set; counters, rates, administrative values, spare2 and spare3 stay.
    void SetDefaults();
    // Copies every field; combat power becomes the short sum, the four rates 0.
    void Assign(const StatBlock& other);
    // Combat power by the full formula.
    void RecomputeCombatPower();
    // HP at least 4/5 of max HP, truncated toward zero; 64-bit for every value.
    bool IsHealthy() const { return int64_t{hp} >= 4 * int64_t{maxHp} / 5; }
    // The rate is stored, not worked out on reading: GetHitRate returns whatever was last written,
    // which is 0 after Assign.
    void UpdateHitRate();
    void UpdateCriticalRate();
    void UpdateGuardRate();
    void UpdateEvasionRate();

    // Save image: the forty fields as they stand, the name as its reference.
    void WriteImage(uint8_t* out) const;
    // A block from a save image; a name reference that stands for no text gives the empty name.
    static StatBlock FromImage(const uint8_t* in);

    // Hands out the stored pointer, not a copy of the text.
    const char* GetName() const { return name; }
    int32_t GetLevel() const { return level; }
    int32_t GetExp() const { return exp; }
    int32_t GetMaxHp() const { return maxHp; }
    int32_t GetHp() const { return hp; }
    int32_t GetMaxSp() const { return maxSp; }
    int32_t GetSp() const { return sp; }
    int32_t GetAttack() const { return attack; }
    int32_t GetDefence() const { return defence; }
    int32_t GetDexterity() const { return dexterity; }
    int32_t GetEvasion() const { return evasion; }
    int32_t GetMoveStep() const { return moveStep; }
    int32_t GetAttackSpeed() const { return attackSpeed; }
    int32_t GetSpare1() const { return spare1; }
    int32_t GetAttackTechnique() const { return attackTechnique; }
    int32_t GetDefenceTechnique() const { return defenceTechnique; }
    int32_t GetHealingPower() const { return healingPower; }
    int32_t GetSpare2() const { return spare2; }
    // Depends on what ran last: the short sum after Assign, the full formula after
    // RecomputeCombatPower.
    int32_t GetCombatPower() const { return combatPower; }
    int32_t GetAttackCount() const { return attackCount; }
    int32_t GetHitCount() const { return hitCount; }
    int32_t GetHitRate() const { return hitRate; }
    int32_t GetCriticalCount() const { return criticalCount; }
    int32_t GetCriticalRate() const { return criticalRate; }
    int32_t GetDefendCount() const { return defendCount; }
    int32_t GetGuardCount() const { return guardCount; }
    int32_t GetGuardRate() const { return guardRate; }
    int32_t GetEvasionCount() const { return evasionCount; }
    int32_t GetEvasionRate() const { return evasionRate; }
    int32_t GetKillCount() const { return killCount; }
    int32_t GetAct() const { return act; }
    int32_t GetCha() const { return cha; }
    // Since int is a keyword, the field can't be named in the style of act and cha.
    int32_t GetInt() const { return intelligence; }
    int32_t GetInf() const { return inf; }
    int32_t GetSpare3() const { return spare3; }
    int32_t GetMak() const { return mak; }
    int32_t GetMovePattern() const { return movePattern; }
    int32_t GetSpare4() const { return spare4; }
    int32_t GetSalaryPerLevel() const { return salaryPerLevel; }
    int32_t GetHiringCostPerLevel() const { return hiringCostPerLevel; }

    void SetLevel(int32_t v) { level = v; }
    void SetExp(int32_t v) { exp = v; }
    // Leaves hp alone, which can flip IsHealthy. With hp 100, a maximum of 126 gives 504 / 5 = 100
    // and still passes; 127 gives 508 / 5 = 101 and fails.
    void SetMaxHp(int32_t v) { maxHp = v; }
    // No clamping: values below zero or above maxHp are stored as given.
    void SetHp(int32_t v) { hp = v; }
    void SetMaxSp(int32_t v) { maxSp = v; }
    void SetSp(int32_t v) { sp = v; }
    // Attack, defence, dexterity and evasion feed the short sum, yet setting them doesn't touch
    // combatPower.
    void SetAttack(int32_t v) { attack = v; }
    void SetDefence(int32_t v) { defence = v; }
    void SetDexterity(int32_t v) { dexterity = v; }
    void SetEvasion(int32_t v) { evasion = v; }
    void SetAttackSpeed(int32_t v) { attackSpeed = v; }
    void SetAttackTechnique(int32_t v) { attackTechnique = v; }
    void SetDefenceTechnique(int32_t v) { defenceTechnique = v; }
    void SetHealingPower(int32_t v) { healingPower = v; }
    // Changing a counter leaves the stored rates as they are.
    void SetAttackCount(int32_t v) { attackCount = v; }
    void SetHitCount(int32_t v) { hitCount = v; }
    void SetCriticalCount(int32_t v) { criticalCount = v; }
    void SetDefendCount(int32_t v) { defendCount = v; }
    void SetGuardCount(int32_t v) { guardCount = v; }
    void SetEvasionCount(int32_t v) { evasionCount = v; }
    void SetKillCount(int32_t v) { killCount = v; }

private:
    // Sums in 64 bits, kept as their low 32 bits, so loaded values cannot overflow.
    int32_t ShortCombatPower() const {
        // The first cast widens the whole left-to-right chain. For example, 2147483647 + 1 + 0 + 0
        // is 2147483648 in 64 bits and is kept as -2147483648, so huge inputs can give a negative
        // power.
        return static_cast<int32_t>(static_cast<int64_t>(attack) + defence + dexterity + evasion);
    }

    // Not owned, so the text must outlive the block and its copies. It has no default initializer,
    // unlike the numbers, so every constructor has to set it.
    const char* name;
    // The zeros from here on apply to whatever a constructor's initializer list leaves out.
    int32_t level = 0;
    int32_t exp = 0;
    int32_t maxHp = 0;
    int32_t hp = 0;
    int32_t maxSp = 0;
    int32_t sp = 0;
    int32_t attack = 0;
    int32_t defence = 0;
    int32_t dexterity = 0;
    int32_t evasion = 0;
    int32_t moveStep = 0;
    int32_t attackSpeed = 0;
    int32_t spare1 = 0;
    int32_t attackTechnique = 0;
    int32_t defenceTechnique = 0;
    int32_t healingPower = 0;
    int32_t spare2 = 0;
    // Derived, but still one of the forty saved fields, as are the rates below.
    int32_t combatPower = 0;
    int32_t attackCount = 0;
    int32_t hitCount = 0;
    int32_t hitRate = 0;
    int32_t criticalCount = 0;
    int32_t criticalRate = 0;
    int32_t defendCount = 0;
    int32_t guardCount = 0;
    int32_t guardRate = 0;
    int32_t evasionCount = 0;
    int32_t evasionRate = 0;
    int32_t killCount = 0;
    int32_t act = 0;
    int32_t cha = 0;
    int32_t intelligence = 0;
    int32_t inf = 0;
    int32_t spare3 = 0;
    int32_t mak = 0;
    int32_t movePattern = 0;
    int32_t spare4 = 0;
    int32_t salaryPerLevel = 0;
    int32_t hiringCostPerLevel = 0;
};
