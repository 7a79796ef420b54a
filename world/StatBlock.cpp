/*
 * Builds a character's numbers, derives combat power and percentage rates from them, and converts
 * the whole set to and from a 160-byte image. Derived values are stored, not computed on reading:
 * changing a stat or counter leaves them as they were until the matching method runs.
 * Constructors, SetDefaults and Assign use the short combat power, four stats added up, while
 * RecomputeCombatPower replaces it with the fuller formula. WriteImage and FromImage carry the
 * derived values as they stand.
 */
#include "world/StatBlock.h"

#include "world/NameTable.h"
#include "world/RecordBytes.h"

// Fields not listed take the 0 from their declarations. HP starts at 80 here but at 60 in
// SetDefaults, so the two are not interchangeable.
StatBlock::StatBlock()
    : name_(NameTable::Empty()), level_(1), maxHp_(80), hp_(80), maxSp_(10), sp_(10),
      attack_(10), defence_(5), dexterity_(6), evasion_(6), moveStep_(6), attackSpeed_(10),
      spare1_(46), attackTechnique_(12), defenceTechnique_(12), healingPower_(1) {
    // Runs after the four stats are set: 10 + 5 + 6 + 6 = 27.
    combatPower_ = ShortCombatPower();
}

StatBlock::StatBlock(const char* name, int32_t level, int32_t exp, int32_t maxHp, int32_t hp,
                     int32_t maxSp, int32_t sp, int32_t attack, int32_t defence,
                     int32_t dexterity, int32_t evasion, int32_t moveStep, int32_t attackSpeed,
                     int32_t spare1, int32_t attackTechnique, int32_t defenceTechnique,
                     int32_t healingPower)
    : name_(name), level_(level), exp_(exp), maxHp_(maxHp), hp_(hp), maxSp_(maxSp), sp_(sp),
      attack_(attack), defence_(defence), dexterity_(dexterity), evasion_(evasion),
      moveStep_(moveStep), attackSpeed_(attackSpeed), spare1_(spare1),
      attackTechnique_(attackTechnique), defenceTechnique_(defenceTechnique),
      healingPower_(healingPower) {
    combatPower_ = ShortCombatPower();
}

StatBlock::StatBlock(const char* name, int32_t level, int32_t exp, int32_t maxHp, int32_t hp,
                     int32_t maxSp, int32_t sp, int32_t attack, int32_t defence,
                     int32_t dexterity, int32_t evasion, int32_t moveStep, int32_t attackSpeed,
                     int32_t spare1, int32_t attackTechnique, int32_t defenceTechnique,
                     int32_t healingPower, int32_t spare2, int32_t act, int32_t cha,
                     int32_t intel, int32_t inf, int32_t spare3, int32_t mak,
                     int32_t movePattern, int32_t spare4, int32_t salaryPerLevel,
                     int32_t hiringCostPerLevel)
    : StatBlock(name, level, exp, maxHp, hp, maxSp, sp, attack, defence, dexterity, evasion,
                moveStep, attackSpeed, spare1, attackTechnique, defenceTechnique,
                healingPower) {
    // The delegated constructor has already set the base values and combat power, and none of the
    // fields below enters that sum, so it stays right.
    spare2_ = spare2;
    act_ = act;
    cha_ = cha;
    int_ = intel;
    inf_ = inf;
    spare3_ = spare3;
    mak_ = mak;
    movePattern_ = movePattern;
    spare4_ = spare4;
    salaryPerLevel_ = salaryPerLevel;
    hiringCostPerLevel_ = hiringCostPerLevel;
}

StatBlock::StatBlock(const char* name, int32_t level, int32_t exp, int32_t maxHp, int32_t hp,
                     int32_t maxSp, int32_t sp, int32_t attack, int32_t defence,
                     int32_t dexterity, int32_t evasion, int32_t moveStep, int32_t attackSpeed,
                     int32_t spare1, int32_t attackTechnique, int32_t defenceTechnique,
                     int32_t healingPower, int32_t spare2, int32_t attackCount,
                     int32_t hitCount, int32_t criticalCount, int32_t defendCount,
                     int32_t guardCount, int32_t evasionCount, int32_t killCount, int32_t act,
                     int32_t cha, int32_t intel, int32_t inf, int32_t spare3, int32_t mak,
                     int32_t movePattern, int32_t spare4, int32_t salaryPerLevel,
                     int32_t hiringCostPerLevel)
    : StatBlock(name, level, exp, maxHp, hp, maxSp, sp, attack, defence, dexterity, evasion,
                moveStep, attackSpeed, spare1, attackTechnique, defenceTechnique, healingPower,
                spare2, act, cha, intel, inf, spare3, mak, movePattern, spare4, salaryPerLevel,
                hiringCostPerLevel) {
    // The counters are taken as given, but the four rates stay 0 until their update methods run.
    attackCount_ = attackCount;
    hitCount_ = hitCount;
    criticalCount_ = criticalCount;
    defendCount_ = defendCount;
    guardCount_ = guardCount;
    evasionCount_ = evasionCount;
    killCount_ = killCount;
}

void StatBlock::SetDefaults() {
    name_ = NameTable::Empty();
    level_ = 1;
    exp_ = 0;
    maxHp_ = 60;
    hp_ = 60;
    maxSp_ = 10;
    sp_ = 10;
    attack_ = 10;
    defence_ = 5;
    dexterity_ = 6;
    evasion_ = 6;
    moveStep_ = 6;
    attackSpeed_ = 10;
    spare1_ = 46;
    attackTechnique_ = 12;
    defenceTechnique_ = 12;
    healingPower_ = 1;
    // Must come after the four stats above, which it reads; the result is 27.
    combatPower_ = ShortCombatPower();
    movePattern_ = 0;
    spare4_ = 0;
    salaryPerLevel_ = 0;
    hiringCostPerLevel_ = 0;
}

void StatBlock::Assign(const StatBlock& other) {
    *this = other;
    // The plain copy brought over the other block's stored power, which may come from the full
    // formula, and its rates; these lines reset them. The counters stay copied, so the update
    // methods can rebuild the rates.
    combatPower_ = other.ShortCombatPower();
    hitRate_ = 0;
    criticalRate_ = 0;
    guardRate_ = 0;
    evasionRate_ = 0;
}

void StatBlock::RecomputeCombatPower() {
    // The two divisions truncate separately. With the default constructor's values, (80 + 10) / 5
    // = 18, the five plain stats add 37, and (12 + 12) / 2 = 12, giving 67 against 27 by the short
    // sum. The casts keep the additions in 64 bits.
    int64_t sum = (int64_t(maxHp_) + maxSp_) / 5 + attack_ + defence_ + dexterity_ + evasion_ +
                  attackSpeed_ + (int64_t(attackTechnique_) + defenceTechnique_) / 2;
    combatPower_ = static_cast<int32_t>(sum);
}

namespace {
// count x 100 / divisor, 0 for a divisor of 0; the product in 64 bits.
int32_t Percent(int32_t count, int64_t divisor) {
    if (divisor == 0) return 0;
    // Truncates toward zero: 7 hits in 9 attacks give 700 / 9 = 77.
    return static_cast<int32_t>(int64_t(count) * 100 / divisor);
}
}  // namespace

// Each rate reads counters only, never another rate, so the four updates can run in any order.
void StatBlock::UpdateHitRate() { hitRate_ = Percent(hitCount_, attackCount_); }
void StatBlock::UpdateCriticalRate() { criticalRate_ = Percent(criticalCount_, hitCount_); }
void StatBlock::UpdateEvasionRate() { evasionRate_ = Percent(evasionCount_, defendCount_); }
void StatBlock::UpdateGuardRate() {
    // Evasions are taken out of the base: 10 defends, 4 evasions and 3 guards give 300 / 6 = 50.
    // The cast comes before the subtraction so that it cannot overflow 32 bits.
    guardRate_ = Percent(guardCount_, int64_t(defendCount_) - evasionCount_);
}

void StatBlock::WriteImage(uint8_t* out) const {
    // This order is the save format and must match the list in FromImage entry by entry; swapping
    // two entries in just one of them would exchange those values on loading.
    const int32_t values[39] = {
        level_, exp_, maxHp_, hp_, maxSp_, sp_, attack_, defence_, dexterity_, evasion_,
        moveStep_, attackSpeed_, spare1_, attackTechnique_, defenceTechnique_, healingPower_,
        spare2_, combatPower_, attackCount_, hitCount_, hitRate_, criticalCount_, criticalRate_,
        defendCount_, guardCount_, guardRate_, evasionCount_, evasionRate_, killCount_, act_,
        cha_, int_, inf_, spare3_, mak_, movePattern_, spare4_, salaryPerLevel_,
        hiringCostPerLevel_};
    RecordBytes::PutUint32(out, NameTable::RefOf(name_));
    // The name takes bytes 0 to 3, so value i starts at 4 + 4 * i: combat power, i = 17, is at 72,
    // and the last, i = 38, ends at byte 159.
    for (int i = 0; i < 39; ++i) RecordBytes::PutInt32(out + 4 + 4 * i, values[i]);
}

StatBlock StatBlock::FromImage(const uint8_t* in) {
    StatBlock b;
    const char* name = NameTable::TextOf(RecordBytes::GetUint32(in));
    b.name_ = name ? name : NameTable::Empty();
    int32_t* fields[39] = {
        &b.level_, &b.exp_, &b.maxHp_, &b.hp_, &b.maxSp_, &b.sp_, &b.attack_, &b.defence_,
        &b.dexterity_, &b.evasion_, &b.moveStep_, &b.attackSpeed_, &b.spare1_,
        &b.attackTechnique_, &b.defenceTechnique_, &b.healingPower_, &b.spare2_,
        &b.combatPower_, &b.attackCount_, &b.hitCount_, &b.hitRate_, &b.criticalCount_,
        &b.criticalRate_, &b.defendCount_, &b.guardCount_, &b.guardRate_, &b.evasionCount_,
        &b.evasionRate_, &b.killCount_, &b.act_, &b.cha_, &b.int_, &b.inf_, &b.spare3_,
        &b.mak_, &b.movePattern_, &b.spare4_, &b.salaryPerLevel_, &b.hiringCostPerLevel_};
    // Overwrites the numbers that the constructor set, combat power and rates included; nothing is
    // recomputed or range-checked.
    for (int i = 0; i < 39; ++i) *fields[i] = RecordBytes::GetInt32(in + 4 + 4 * i);
    return b;
}
