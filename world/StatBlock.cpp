/*
 * Builds, copies and saves a fighter's stats together with the figures derived from them. Combat
 * power and the four percentage rates are stored, not computed on reading, so after a stat or
 * counter changes the matching Recompute or Update method has to run. Assign copies a block but
 * resets those derived figures, while WriteImage and FromImage carry them as they are. The image
 * is a name reference followed by 39 integers, 160 bytes in all.
 */
#include "world/StatBlock.h"

#include "world/NameTable.h"
#include "world/RecordBytes.h"

// Starts with 80 hp, where SetDefaults gives 60; the other values both of them set here are the
// same.
StatBlock::StatBlock()
    : name(NameTable::Empty()), level(1), maxHp(80), hp(80), maxSp(10), sp(10), attack(10),
      defence(5), dexterity(6), evasion(6), moveStep(6), attackSpeed(10), spare1(46),
      attackTechnique(12), defenceTechnique(12), healingPower(1) {
    // Done in the body, once the stats above have their values.
    combatPower = ShortCombatPower();
}

// The innermost of the three value constructors: the longer ones delegate to it, so the combat
// power is set in this one place for all of them.
StatBlock::StatBlock(const char* name, int32_t level, int32_t exp, int32_t maxHp, int32_t hp,
                     int32_t maxSp, int32_t sp, int32_t attack, int32_t defence, int32_t dexterity,
                     int32_t evasion, int32_t moveStep, int32_t attackSpeed, int32_t spare1,
                     int32_t attackTechnique, int32_t defenceTechnique, int32_t healingPower)
    : name(name), level(level), exp(exp), maxHp(maxHp), hp(hp), maxSp(maxSp), sp(sp),
      attack(attack), defence(defence), dexterity(dexterity), evasion(evasion), moveStep(moveStep),
      attackSpeed(attackSpeed), spare1(spare1), attackTechnique(attackTechnique),
      defenceTechnique(defenceTechnique), healingPower(healingPower) {
    combatPower = ShortCombatPower();
}

StatBlock::StatBlock(const char* name, int32_t level, int32_t exp, int32_t maxHp, int32_t hp,
                     int32_t maxSp, int32_t sp, int32_t attack, int32_t defence, int32_t dexterity,
                     int32_t evasion, int32_t moveStep, int32_t attackSpeed, int32_t spare1,
                     int32_t attackTechnique, int32_t defenceTechnique, int32_t healingPower,
                     int32_t spare2, int32_t act, int32_t cha, int32_t intel, int32_t inf,
                     int32_t spare3, int32_t mak, int32_t movePattern, int32_t spare4,
                     int32_t salaryPerLevel, int32_t hiringCostPerLevel)
    : StatBlock(name, level, exp, maxHp, hp, maxSp, sp, attack, defence, dexterity, evasion,
                moveStep, attackSpeed, spare1, attackTechnique, defenceTechnique, healingPower) {
    // The parameters hide the fields of the same name, so without this-> the assignment would
    // leave the field untouched. The parameter intel has a different name from its field and needs
    // no prefix.
    this->spare2 = spare2;
    this->act = act;
    this->cha = cha;
    intelligence = intel;
    this->inf = inf;
    this->spare3 = spare3;
    this->mak = mak;
    this->movePattern = movePattern;
    this->spare4 = spare4;
    this->salaryPerLevel = salaryPerLevel;
    this->hiringCostPerLevel = hiringCostPerLevel;
}

// Adds the seven battle counters to the previous form. The rates are not parameters and are not
// computed here; the Update methods derive them from the counters.
StatBlock::StatBlock(const char* name, int32_t level, int32_t exp, int32_t maxHp, int32_t hp,
                     int32_t maxSp, int32_t sp, int32_t attack, int32_t defence, int32_t dexterity,
                     int32_t evasion, int32_t moveStep, int32_t attackSpeed, int32_t spare1,
                     int32_t attackTechnique, int32_t defenceTechnique, int32_t healingPower,
                     int32_t spare2, int32_t attackCount, int32_t hitCount, int32_t criticalCount,
                     int32_t defendCount, int32_t guardCount, int32_t evasionCount,
                     int32_t killCount, int32_t act, int32_t cha, int32_t intel, int32_t inf,
                     int32_t spare3, int32_t mak, int32_t movePattern, int32_t spare4,
                     int32_t salaryPerLevel, int32_t hiringCostPerLevel)
    : StatBlock(name, level, exp, maxHp, hp, maxSp, sp, attack, defence, dexterity, evasion,
                moveStep, attackSpeed, spare1, attackTechnique, defenceTechnique, healingPower,
                spare2, act, cha, intel, inf, spare3, mak, movePattern, spare4, salaryPerLevel,
                hiringCostPerLevel) {
    this->attackCount = attackCount;
    this->hitCount = hitCount;
    this->criticalCount = criticalCount;
    this->defendCount = defendCount;
    this->guardCount = guardCount;
    this->evasionCount = evasionCount;
    this->killCount = killCount;
}

// Resets the basic stats, movement pattern and pay, but leaves the battle counters, the rates and
// values such as act, cha and mak as they were. Assigning a fresh StatBlock replaces those too.
void StatBlock::SetDefaults() {
    name = NameTable::Empty();
    level = 1;
    exp = 0;
    maxHp = 60;
    hp = 60;
    maxSp = 10;
    sp = 10;
    attack = 10;
    defence = 5;
    dexterity = 6;
    evasion = 6;
    moveStep = 6;
    attackSpeed = 10;
    spare1 = 46;
    attackTechnique = 12;
    defenceTechnique = 12;
    healingPower = 1;
    // Comes after the stats are set, or it would be based on the old ones.
    combatPower = ShortCombatPower();
    movePattern = 0;
    spare4 = 0;
    salaryPerLevel = 0;
    hiringCostPerLevel = 0;
}

// Copies the stats and counters, then replaces the derived figures. A block with 3 hits in 4
// attacks and a hit rate of 75 yields a copy with the same counters and a rate of 0, until
// UpdateHitRate makes it 75 again. Plain assignment keeps the derived figures instead.
void StatBlock::Assign(const StatBlock& other) {
    *this = other;
    combatPower = other.ShortCombatPower();
    hitRate = 0;
    criticalRate = 0;
    guardRate = 0;
    evasionRate = 0;
}

void StatBlock::RecomputeCombatPower() {
    // The first term is 64-bit, which makes the whole chain of additions 64-bit, so large stats do
    // not overflow on the way. For the default block: (80 + 10) / 5 = 18, plus 10 + 5 + 6 + 6 + 10
    // = 37, plus (12 + 12) / 2 = 12, gives 67. It takes the maxima, so losing hp or sp does not
    // lower the power, and moveStep does not count.
    int64_t sum = (static_cast<int64_t>(maxHp) + maxSp) / 5 + attack + defence + dexterity +
                  evasion + attackSpeed +
                  (static_cast<int64_t>(attackTechnique) + defenceTechnique) / 2;
    combatPower = static_cast<int32_t>(sum);
}

namespace {
// count x 100 / divisor, 0 for a divisor of 0; the product in 64 bits.
int32_t Percent(int32_t count, int64_t divisor) {
    // Covers a fighter with no attacks or defences counted yet, whose rate is then 0.
    if (divisor == 0) return 0;
    // Multiplying before dividing keeps the fraction until the end, and the result is cut toward
    // zero: 1 of 3 gives 33. From about 21.5 million counts the product would no longer fit in 32
    // bits.
    return static_cast<int32_t>(static_cast<int64_t>(count) * 100 / divisor);
}
}  // namespace

void StatBlock::UpdateHitRate() { hitRate = Percent(hitCount, attackCount); }
// A share of the hits, not of the attacks: 10 attacks with 5 hits and 1 critical give 20.
void StatBlock::UpdateCriticalRate() { criticalRate = Percent(criticalCount, hitCount); }
void StatBlock::UpdateEvasionRate() { evasionRate = Percent(evasionCount, defendCount); }
void StatBlock::UpdateGuardRate() {
    // Evaded attacks leave nothing to guard, so they are taken out of the divisor. With 10
    // defences, 4 evasions and 3 guards, this gives 3 x 100 / 6 = 50; if all were evaded, the
    // divisor is 0 and so is the rate. The subtraction is done in 64 bits to avoid overflow.
    guardRate = Percent(guardCount, static_cast<int64_t>(defendCount) - evasionCount);
}

// Writes 160 bytes at out, which the caller must provide. The order of this array is the saved
// format and must match the pointer array in FromImage entry for entry; a swap in one of them
// would exchange two stats on loading.
void StatBlock::WriteImage(uint8_t* out) const {
    const int32_t values[39] = {level,
                                exp,
                                maxHp,
                                hp,
                                maxSp,
                                sp,
                                attack,
                                defence,
                                dexterity,
                                evasion,
                                moveStep,
                                attackSpeed,
                                spare1,
                                attackTechnique,
                                defenceTechnique,
                                healingPower,
                                spare2,
                                combatPower,
                                attackCount,
                                hitCount,
                                hitRate,
                                criticalCount,
                                criticalRate,
                                defendCount,
                                guardCount,
                                guardRate,
                                evasionCount,
                                evasionRate,
                                killCount,
                                act,
                                cha,
                                intelligence,
                                inf,
                                spare3,
                                mak,
                                movePattern,
                                spare4,
                                salaryPerLevel,
                                hiringCostPerLevel};
    RecordBytes::PutUint32(out, NameTable::RefOf(name));
    // The first four bytes hold the name, so value i starts at 4 + 4i: level at 4, combatPower (i
    // = 17) at 72, and hiringCostPerLevel (i = 38) at 156, ending at byte 159.
    for (size_t i = 0; i < 39; ++i) RecordBytes::PutInt32(out + 4 + 4 * i, values[i]);
}

// Takes the stored combat power and rates as they are, without recomputing. Country passes the
// result through Assign when it wants them reset.
StatBlock StatBlock::FromImage(const uint8_t* in) {
    StatBlock b;
    const char* name = NameTable::TextOf(RecordBytes::GetUint32(in));
    // An unknown reference falls back to the empty text, so name is not null for the code that
    // later reads it.
    b.name = name ? name : NameTable::Empty();
    // Pointers into b, in the order WriteImage uses, let one loop fill all the fields. They cover
    // every default the constructor set except the name, which is replaced just above.
    int32_t* fields[39] = {&b.level,
                           &b.exp,
                           &b.maxHp,
                           &b.hp,
                           &b.maxSp,
                           &b.sp,
                           &b.attack,
                           &b.defence,
                           &b.dexterity,
                           &b.evasion,
                           &b.moveStep,
                           &b.attackSpeed,
                           &b.spare1,
                           &b.attackTechnique,
                           &b.defenceTechnique,
                           &b.healingPower,
                           &b.spare2,
                           &b.combatPower,
                           &b.attackCount,
                           &b.hitCount,
                           &b.hitRate,
                           &b.criticalCount,
                           &b.criticalRate,
                           &b.defendCount,
                           &b.guardCount,
                           &b.guardRate,
                           &b.evasionCount,
                           &b.evasionRate,
                           &b.killCount,
                           &b.act,
                           &b.cha,
                           &b.intelligence,
                           &b.inf,
                           &b.spare3,
                           &b.mak,
                           &b.movePattern,
                           &b.spare4,
                           &b.salaryPerLevel,
                           &b.hiringCostPerLevel};
    for (size_t i = 0; i < 39; ++i) *fields[i] = RecordBytes::GetInt32(in + 4 + 4 * i);
    return b;
}
