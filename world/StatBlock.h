// The numbers of a character as fighter and employee: a name and 39 signed 32-bit values.
// A plain value; its name refers to a constant text.
#pragma once

#include <cstddef>
#include <cstdint>

// Keeps a character's numbers behind plain getters and setters that neither clamp nor check.
// Combat power and the four rates are cached results: after changing a stat call
// RecomputeCombatPower, and after changing a counter the matching update method. Copying is
// memberwise and shares the name pointer; Assign differs in resetting the cached results. Fields
// without a setter, such as the move step, change only when a whole block is built, reset or
// copied over.
class StatBlock {
public:
    // One name reference and 39 values: 4 + 39 * 4 = 160. CountryRecord leaves the same room
    // between its offsets 72 and 232.
    static constexpr size_t kImageSize = 160;  // forty fields of 4 bytes in a save image

    // A level 1 block with 80 HP, 10 SP and the empty name; its combat power is 27.
    StatBlock();
    // Base stats only: the administrative values, counters and rates are 0. The name pointer is
    // stored as given, so its text must outlive the block.
    StatBlock(const char* name, int32_t level, int32_t exp, int32_t maxHp, int32_t hp,
              int32_t maxSp, int32_t sp, int32_t attack, int32_t defence, int32_t dexterity,
              int32_t evasion, int32_t moveStep, int32_t attackSpeed, int32_t spare1,
              int32_t attackTechnique, int32_t defenceTechnique, int32_t healingPower);
    StatBlock(const char* name, int32_t level, int32_t exp, int32_t maxHp, int32_t hp,
              int32_t maxSp, int32_t sp, int32_t attack, int32_t defence, int32_t dexterity,
              int32_t evasion, int32_t moveStep, int32_t attackSpeed, int32_t spare1,
              int32_t attackTechnique, int32_t defenceTechnique, int32_t healingPower,
              int32_t spare2, int32_t act, int32_t cha, int32_t intel, int32_t inf,
              int32_t spare3, int32_t mak, int32_t movePattern, int32_t spare4,
              int32_t salaryPerLevel, int32_t hiringCostPerLevel);
    // The counters stand between spare2 and act, not at the end. They are int32_t like their
    // neighbours, so the compiler does not notice arguments in the wrong order.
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
    bool IsHealthy() const { return int64_t{hp_} >= 4 * int64_t{maxHp_} / 5; }
    // Hits per 100 attacks, 0 while no attacks are counted.
    void UpdateHitRate();
    // Criticals per 100 hits, so it depends on the hit counter, not on the attack counter.
    void UpdateCriticalRate();
    // Guards per 100 defends left after subtracting the evasions; 0 when that difference is 0.
    void UpdateGuardRate();
    // Evasions per 100 defends; a change to either counter affects the guard rate as well, so
    // update both.
    void UpdateEvasionRate();

    // Save image: the forty fields as they stand, the name as its reference.
    void WriteImage(uint8_t* out) const;
    // A block from a save image; a name reference that stands for no text gives the empty name.
    static StatBlock FromImage(const uint8_t* in);

    const char* GetName() const { return name_; }
    int32_t GetLevel() const { return level_; }
    int32_t GetExp() const { return exp_; }
    int32_t GetMaxHp() const { return maxHp_; }
    int32_t GetHp() const { return hp_; }
    int32_t GetMaxSp() const { return maxSp_; }
    int32_t GetSp() const { return sp_; }
    int32_t GetAttack() const { return attack_; }
    int32_t GetDefence() const { return defence_; }
    int32_t GetDexterity() const { return dexterity_; }
    int32_t GetEvasion() const { return evasion_; }
    int32_t GetMoveStep() const { return moveStep_; }
    int32_t GetAttackSpeed() const { return attackSpeed_; }
    int32_t GetSpare1() const { return spare1_; }
    int32_t GetAttackTechnique() const { return attackTechnique_; }
    int32_t GetDefenceTechnique() const { return defenceTechnique_; }
    int32_t GetHealingPower() const { return healingPower_; }
    int32_t GetSpare2() const { return spare2_; }
    // The value last computed or loaded; whether it is the short sum or the full formula depends
    // on the last method that set it.
    int32_t GetCombatPower() const { return combatPower_; }
    int32_t GetAttackCount() const { return attackCount_; }
    int32_t GetHitCount() const { return hitCount_; }
    int32_t GetHitRate() const { return hitRate_; }
    int32_t GetCriticalCount() const { return criticalCount_; }
    int32_t GetCriticalRate() const { return criticalRate_; }
    int32_t GetDefendCount() const { return defendCount_; }
    int32_t GetGuardCount() const { return guardCount_; }
    int32_t GetGuardRate() const { return guardRate_; }
    int32_t GetEvasionCount() const { return evasionCount_; }
    int32_t GetEvasionRate() const { return evasionRate_; }
    int32_t GetKillCount() const { return killCount_; }
    int32_t GetAct() const { return act_; }
    int32_t GetCha() const { return cha_; }
    int32_t GetInt() const { return int_; }
    int32_t GetInf() const { return inf_; }
    int32_t GetSpare3() const { return spare3_; }
    int32_t GetMak() const { return mak_; }
    int32_t GetMovePattern() const { return movePattern_; }
    int32_t GetSpare4() const { return spare4_; }
    int32_t GetSalaryPerLevel() const { return salaryPerLevel_; }
    int32_t GetHiringCostPerLevel() const { return hiringCostPerLevel_; }

    void SetLevel(int32_t v) { level_ = v; }
    void SetExp(int32_t v) { exp_ = v; }
    void SetMaxHp(int32_t v) { maxHp_ = v; }
    // Not held to max HP or to 0; callers that need such limits must apply them.
    void SetHp(int32_t v) { hp_ = v; }
    void SetMaxSp(int32_t v) { maxSp_ = v; }
    void SetSp(int32_t v) { sp_ = v; }
    // Attack, defence, dexterity and evasion enter both combat power formulas; a new value shows
    // in GetCombatPower only after a recompute.
    void SetAttack(int32_t v) { attack_ = v; }
    void SetDefence(int32_t v) { defence_ = v; }
    void SetDexterity(int32_t v) { dexterity_ = v; }
    void SetEvasion(int32_t v) { evasion_ = v; }
    void SetAttackSpeed(int32_t v) { attackSpeed_ = v; }
    void SetAttackTechnique(int32_t v) { attackTechnique_ = v; }
    void SetDefenceTechnique(int32_t v) { defenceTechnique_ = v; }
    void SetHealingPower(int32_t v) { healingPower_ = v; }
    // The counter setters replace the count rather than add to it, so counting one more means
    // reading the old value first.
    void SetAttackCount(int32_t v) { attackCount_ = v; }
    void SetHitCount(int32_t v) { hitCount_ = v; }
    void SetCriticalCount(int32_t v) { criticalCount_ = v; }
    void SetDefendCount(int32_t v) { defendCount_ = v; }
    void SetGuardCount(int32_t v) { guardCount_ = v; }
    void SetEvasionCount(int32_t v) { evasionCount_ = v; }
    void SetKillCount(int32_t v) { killCount_ = v; }

private:
    // Sums in 64 bits, kept as their low 32 bits, so loaded values cannot overflow.
    int32_t ShortCombatPower() const {
        // The cast of the first operand makes the whole chain of additions 64-bit; with attack
        // 2147483647 and defence 1 a 32-bit sum would overflow.
        return static_cast<int32_t>(int64_t(attack_) + defence_ + dexterity_ + evasion_);
    }

    // Has no initializer, so each constructor has to set it; it is saved as a NameTable reference,
    // not as a pointer.
    const char* name_;
    // The declarations follow the order of the save image, but saving goes by the lists in
    // WriteImage and FromImage, so a new saved field must be added to both, along with kImageSize
    // and the count of 39.
    int32_t level_ = 0;
    int32_t exp_ = 0;
    int32_t maxHp_ = 0;
    int32_t hp_ = 0;
    int32_t maxSp_ = 0;
    int32_t sp_ = 0;
    int32_t attack_ = 0;
    int32_t defence_ = 0;
    int32_t dexterity_ = 0;
    int32_t evasion_ = 0;
    int32_t moveStep_ = 0;
    int32_t attackSpeed_ = 0;
    int32_t spare1_ = 0;
    int32_t attackTechnique_ = 0;
    int32_t defenceTechnique_ = 0;
    int32_t healingPower_ = 0;
    int32_t spare2_ = 0;
    int32_t combatPower_ = 0;
    int32_t attackCount_ = 0;
    int32_t hitCount_ = 0;
    int32_t hitRate_ = 0;
    int32_t criticalCount_ = 0;
    int32_t criticalRate_ = 0;
    int32_t defendCount_ = 0;
    int32_t guardCount_ = 0;
    int32_t guardRate_ = 0;
    int32_t evasionCount_ = 0;
    int32_t evasionRate_ = 0;
    int32_t killCount_ = 0;
    int32_t act_ = 0;
    int32_t cha_ = 0;
    int32_t int_ = 0;
    int32_t inf_ = 0;
    int32_t spare3_ = 0;
    int32_t mak_ = 0;
    int32_t movePattern_ = 0;
    int32_t spare4_ = 0;
    int32_t salaryPerLevel_ = 0;
    int32_t hiringCostPerLevel_ = 0;
};
