// The field tick: every character decides by its field state and acts, then
// the sallies, the defeated and at most one elimination, then the repaint.
#include <cstdint>

#include "platform/WindowLayout.h"
#include "scenes/field/FieldScene.h"
#include "world/Character.h"
#include "world/City.h"
#include "world/Country.h"
#include "world/Saturating.h"

namespace {

// Whether the character's own country is allied with country k. No own
// country (the pool, or an id not in the list) is allied with nobody.
bool IsAllied(const Character& c, int32_t k, CountryList& countries) {
    // The lookup runs on each call, so a change of country or of relations counts from the next
    // test. A relation value of 1 alone means allied.
    const Country* own = countries.FindById(c.GetCountry());
    if (own == nullptr) return false;
    return own->GetRelation(k) == 1;
}

// The same test towards the country of a looked-up character.
bool IsAlliedWith(const Character& c, const Character* other, CountryList& countries) {
    // No character found counts as not allied. Callers that go on to fight or pursue must
    // therefore still ask whether an enemy is near.
    if (other == nullptr) return false;
    return IsAllied(c, other->GetCountry(), countries);
}

// Pass remember as false when the character is already pursuing. The remembered state is then
// still the one from before the pursuit, and DecideFight needs it to choose where to go back to.
void StartFighting(Character& c, bool remember) {
    if (remember) c.RememberState();
    c.SetFighting();
    c.SetFightCounter(0);
    c.SetStepPhase(0);
}

// Raises (sign 1) or lowers (sign -1) the stats named by a stat code.
void ApplyStat(StatBlock& s, StatCode code, int32_t power, int sign) {
    // The product is taken in 64 bits, so turning the sign of the lowest 32-bit power cannot
    // overflow. SaturatingAdd then takes the wide delta.
    const int64_t delta = int64_t{power} * sign;
    auto add = [delta](int32_t v) { return SaturatingAdd(v, delta); };
    const bool all = code == StatCode::All;
    if (all || code == StatCode::Attack) s.SetAttack(add(s.GetAttack()));
    if (all || code == StatCode::Defence) s.SetDefence(add(s.GetDefence()));
    if (all || code == StatCode::Dexterity) s.SetDexterity(add(s.GetDexterity()));
    if (all || code == StatCode::Evasion) s.SetEvasion(add(s.GetEvasion()));
    if (all || code == StatCode::AttackSpeed) s.SetAttackSpeed(add(s.GetAttackSpeed()));
}

}  // namespace

// A stored buff index that names no self buff clears the marks without
// touching the stats.
void FieldScene::EndBuff(Character& c) {
    // The active mark guards the stats: the power comes off once per buff, and a second call does
    // nothing. The stored index must not change while a buff runs, and UseSkills picks a new one
    // only when none is active.
    if (!c.IsBuffActive()) return;
    c.ClearBuffActive();
    c.SetBuffTimer(0);
    const Skill* buff = c.skills.NthOfKind(SkillKind::SelfBuff, c.GetBuffSkillIndex());
    if (buff != nullptr) ApplyStat(c.stats, buff->GetBuffStat(), buff->GetPower(), -1);
}

// Gives back what UseSkills took from this character. The skill is read from the debuffed
// character, not from the one who cast it, so the caster need not be present any more.
void FieldScene::EndDebuff(Character& c) {
    if (!c.IsDebuffed()) return;
    c.ClearDebuffed();
    c.SetDebuffTimer(0);
    const Skill& debuff = c.GetDebuffSkill();
    ApplyStat(c.stats, debuff.GetDebuffStat(), debuff.GetPower(), 1);
}

void FieldScene::Tick(plat::WindowHandle hwnd, uint32_t, CharacterList& characters,
                      CountryList& countries, CityList& cities) {
    // Both counters stop at their limit instead of wrapping. The phase counter restarts below when
    // a phase is full; the total is not reset here.
    phaseTickCount = SaturatingAdd(phaseTickCount, 1);
    totalTickCount = SaturatingAdd(totalTickCount, 1);
    pendingElimination = kNoElimination;

    const int32_t n = characters.GetCount();
    for (int32_t i = 0; i < n; ++i) {
        Character* c = characters.At(i);
        if (c == nullptr) continue;
        // Each character decides and acts before the next one is looked at, so later characters in
        // the list already see the moves and debuffs of earlier ones in the same tick.
        Decide(i, *c, characters, countries, cities);
        Act(i, *c, characters);
        CheckArrival(*c, characters, countries, cities);
    }

    Sally(characters, cities);
    HandleDefeated(characters, countries, cities);
    Eliminate(characters, countries, cities);

    redrawMode = FieldRedrawMode::All;
    // The view changes every tick; the panel only with the cities, the frame or the sheet.
    const bool panelUnchanged = hwnd != nullptr && PanelUnchanged(characters, cities);
    // Without a window, PanelUnchanged is not asked and the full client width is repainted.
    // Otherwise an unchanged panel limits the repaint to the view's width.
    Redraw(hwnd, 0, 0, panelUnchanged ? layout::kViewWidth : layout::kClientWidth,
           layout::kViewHeight);
    if (phaseTickCount == kPhaseTicks) {
        phaseDone = 1;
        phaseTickCount = 0;
    }
}

void FieldScene::Decide(int32_t index, Character& c, CharacterList& characters,
                        CountryList& countries, CityList& cities) {
    switch (c.GetFieldState()) {
    case FieldState::Waiting: {
        // A waiting character looks at who owns the city at its destination, not at who the enemy
        // is. An allied owner keeps it waiting; no city there counts as not allied, so it fights.
        if (!characters.IsFightableEnemyNear(c, 40)) break;
        const MapPoint dest = c.GetDestination();
        const City* city = cities.FindAtPlace(dest.x, dest.y);
        const bool allied = city != nullptr && IsAllied(c, city->GetOwner(), countries);
        if (!allied) StartFighting(c, true);
        break;
    }
    case FieldState::Moving: {
        // Two rings: an enemy within 60 is noticed and one within 40 is fought. At a distance of
        // 50 the character remembers Moving and pursues; an allied nearest enemy leaves it on its
        // way.
        if (!characters.IsFightableEnemyNear(c, 60)) break;
        if (IsAlliedWith(c, characters.FindNearestFightableEnemy(c, 60), countries)) break;
        if (characters.IsFightableEnemyNear(c, 40)) {
            StartFighting(c, true);
        } else {
            c.RememberState();
            c.SetPursuing();
        }
        break;
    }
    case FieldState::Fighting:
        // The order matters: DecideFight may already have left the fight, yet the attack timing
        // and the skills still run this tick. Act then goes by the new state.
        DecideFight(index, c, characters, countries);
        AttackTiming(c);
        UseSkills(c, characters);
        break;
    case FieldState::Defending: {
        const Character* nearest = characters.FindNearestFightableEnemy(c, 150);
        const bool allied = IsAlliedWith(c, nearest, countries);
        if (!allied && characters.IsFightableEnemyNear(c, 40)) {
            const Character* any = characters.FindNearestEnemy(c, 100);
            // The nearest enemy of the wider search, fightable or not, must also belong to another
            // country before the defender reacts.
            if (any != nullptr && any->GetCountry() != c.GetCountry()) StartFighting(c, true);
        } else if (!allied && characters.IsFightableEnemyNear(c, 100)) {
            const Character* any = characters.FindNearestEnemy(c, 100);
            if (any != nullptr && any->GetCountry() != c.GetCountry()) {
                c.RememberState();
                // The state is remembered in either case, but the defender leaves its post only
                // while it is within 150 of home.
                if (characters.IsNearHome(c, 150)) c.SetPursuing();
            }
        } else if (!characters.IsFightableEnemyNear(c, 150) && c.GetPosition() == c.GetHome()) {
            c.SetThinking();
            EndBuff(c);
            EndDebuff(c);
        }
        break;
    }
    case FieldState::Pursuing:
        // The remembered state splits pursuits in two: a defender's is tied to its home city, any
        // other to the road. Neither branch remembers anew, so the origin survives into the fight.
        if (c.GetPreviousFieldState() == FieldState::Defending) {
            if (!IsAlliedWith(c, characters.FindNearestFightableEnemy(c, 100), countries)) {
                if (characters.IsFightableEnemyNear(c, 40)) {
                    StartFighting(c, false);
                } else {
                    const MapPoint home = c.GetHome();
                    const City* city = cities.FindAtPlace(home.x, home.y);
                    // With no enemy within 40, the pursuit goes on only while the city at home has
                    // an enemy within 100. No city at home counts as not threatened, so the
                    // defender goes back.
                    const bool threatened =
                        city != nullptr && characters.IsEnemyNearCity(*city, 100);
                    if (!threatened) c.SetDefending();
                }
            } else if (IsAlliedWith(c, characters.FindNearestFightableEnemy(c, 40), countries)) {
                c.SetDefending();
            }
        } else {
            if (!IsAlliedWith(c, characters.FindNearestFightableEnemy(c, 40), countries)) {
                if (characters.IsFightableEnemyNear(c, 40)) {
                    StartFighting(c, false);
                } else if (!characters.IsFightableEnemyNear(c, 60)) {
                    c.SetMoving();
                }
            } else {
                c.SetMoving();
            }
        }
        break;
    default: break;
    }
}

void FieldScene::DecideFight(int32_t, Character& c, CharacterList& characters,
                             CountryList& countries) {
    const Character* nearest = characters.FindNearestFightableEnemy(c, 40);
    // With nobody in reach the last fight target stays as it was.
    if (nearest != nullptr) {
        const MapPoint p = nearest->GetPosition();
        c.SetFightTarget(p.x, p.y);
    }
    bool leave = false;
    if (characters.IsFightableEnemyNear(c, 40)) {
        leave = IsAlliedWith(c, nearest, countries);
    } else if (characters.IsFightableEnemyNear(c, 60)) {
        // The state is not remembered here, as that would store Fighting and lose the way back to
        // Defending or Moving.
        c.SetPursuing();
    } else {
        leave = true;
    }
    if (leave) {
        // Only a defender returns to Defending. A fight that began in Waiting also ends in Moving.
        if (c.GetPreviousFieldState() == FieldState::Defending) c.SetDefending();
        else c.SetMoving();
    }
}

void FieldScene::AttackTiming(Character& c) {
    if (!c.IsAttacking()) {
        if (Random(100, c.stats.GetAttackSpeed()) >= 100) {
            if (Random(100, 0) < 10) {
                const int32_t techniques = c.skills.CountOfKind(SkillKind::Technique);
                // Without a technique the blow is a normal one, and Random is not asked for an
                // index out of an empty range.
                if (techniques == 0) {
                    c.SetNormalAttack();
                } else {
                    c.SetTechniqueAttack();
                    c.SetTechniqueIndex(Random(techniques, 0));
                    const Skill* t =
                        c.skills.NthOfKind(SkillKind::Technique, c.GetTechniqueIndex());
                    // Too little SP turns the chosen technique back into a normal attack. The cost
                    // is only compared here, not deducted.
                    if (t != nullptr && c.stats.GetSp() < t->GetSpCost()) c.SetNormalAttack();
                }
            } else {
                c.SetNormalAttack();
            }
            c.SetAttacking();
            c.SetAttackFrame(0);
        } else {
            c.SetStepPhase(0);
        }
        // A new attack waits until the next tick for its effect frame, though Act already counts
        // its first attack frame in this one.
        return;
    }
    // An attack that began in an earlier tick. A stored technique index that
    // names no technique ends like a normal blow.
    int32_t length = 2;
    if (c.GetAttackKind() == 1) {
        const Skill* t = c.skills.NthOfKind(SkillKind::Technique, c.GetTechniqueIndex());
        if (t != nullptr) length = t->GetAttackFrames();
    }
    // Act adds one frame per fighting tick. A normal blow of length 2 starts at 0, leaves its
    // first tick at 1 and its second at 2, and is ended here in the third, where Act only aims
    // again.
    if (c.GetAttackFrame() >= length) {
        c.ClearAttacking();
        c.SetAttackFrame(0);
        c.SetEffectFrame(0);
        c.SetStepPhase(0);
    } else {
        c.SetEffectFrame(SaturatingAdd(c.GetEffectFrame(), 1));
    }
}

void FieldScene::UseSkills(Character& c, CharacterList& characters) {
    StatBlock& s = c.stats;
    if (!c.IsBuffActive()) {
        if (Random(100, 0) <= 2) {
            const int32_t buffs = c.skills.CountOfKind(SkillKind::SelfBuff);
            if (buffs > 0) {
                const int32_t index = Random(buffs, 0);
                const Skill* buff = c.skills.NthOfKind(SkillKind::SelfBuff, index);
                if (buff != nullptr && s.GetSp() >= buff->GetSpCost()) {
                    c.SetBuffActive();
                    c.SetBuffSkillIndex(index);
                    ApplyStat(s, buff->GetBuffStat(), buff->GetPower(), 1);
                    // Subtracting in 64 bits and clamping keeps SP in range even for a negative
                    // cost, which would raise it.
                    s.SetSp(ClampToInt32(int64_t{s.GetSp()} - buff->GetSpCost()));
                }
            }
        }
    }
    if (c.IsBuffActive()) {
        const Skill* buff = c.skills.NthOfKind(SkillKind::SelfBuff, c.GetBuffSkillIndex());
        // The timer must pass the duration, not just reach it. Counted from 0 with a duration of
        // 3, the buff works for four fighting ticks and ends when the fifth finds the timer at 4.
        if (buff == nullptr || c.GetBuffTimer() > buff->GetDuration()) EndBuff(c);
    }
    if (characters.IsFightableEnemyNear(c, 40)) {
        Character* e = characters.FindNearestFightableEnemy(c, 40);
        // An enemy carries one debuff at a time, because it holds a single debuff skill and
        // EndDebuff undoes exactly that one.
        if (e != nullptr && !e->IsDebuffed() && Random(100, 0) <= 2) {
            const int32_t debuffs = c.skills.CountOfKind(SkillKind::Debuff);
            if (debuffs > 0) {
                const int32_t index = Random(debuffs, 0);
                const Skill* debuff = c.skills.NthOfKind(SkillKind::Debuff, index);
                if (debuff != nullptr && s.GetSp() >= debuff->GetSpCost()) {
                    e->SetDebuffed();
                    c.SetDebuffSkillIndex(index);
                    // The enemy is given the skill itself, since an index would only have meaning
                    // in the caster's own skill list.
                    e->CopyDebuffSkill(*debuff);
                    ApplyStat(e->stats, debuff->GetDebuffStat(), debuff->GetPower(), -1);
                    s.SetSp(ClampToInt32(int64_t{s.GetSp()} - debuff->GetSpCost()));
                }
            }
        }
    }
    // This concerns the debuff laid on this character by another, so it is tested whether or not
    // an enemy is near.
    if (c.IsDebuffed() && c.GetDebuffTimer() > c.GetDebuffSkill().GetDuration()) EndDebuff(c);
}

void FieldScene::Act(int32_t index, Character& c, CharacterList& characters) {
    switch (c.GetFieldState()) {
    case FieldState::Thinking:
    case FieldState::Waiting:
    case FieldState::Moving:
    case FieldState::Defending: c.FieldTick(nullptr, 0); break;
    case FieldState::Fighting: {
        Character* enemy = characters.FindNearestFightableEnemy(c, 40);
        // Between attacks the fighter only follows the enemy with its target and takes no field
        // tick. During an attack the target is left to DecideFight.
        if (!c.IsAttacking()) {
            if (enemy != nullptr) {
                const MapPoint p = enemy->GetPosition();
                c.SetFightTarget(p.x, p.y);
            }
        } else {
            const MapPoint pos = c.GetPosition();
            // The spread is a flag, not a number of places: one or five countrymen counted at the
            // same spot both give 1.
            const int32_t spread =
                characters.CountAtPlaceOfCountryBefore(index, c.GetCountry(), pos.x, pos.y) > 0 ? 1
                                                                                                : 0;
            c.FieldTick(enemy, spread);
            c.SetAttackFrame(SaturatingAdd(c.GetAttackFrame(), 1));
        }
        if (c.IsBuffActive()) c.SetBuffTimer(SaturatingAdd(c.GetBuffTimer(), 1));
        if (c.IsDebuffed()) c.SetDebuffTimer(SaturatingAdd(c.GetDebuffTimer(), 1));
        break;
    }
    case FieldState::Pursuing: {
        // These are the distances at which Decide starts the pursuit: 100 from Defending, 60 from
        // Moving.
        const int32_t r = c.GetPreviousFieldState() == FieldState::Defending ? 100 : 60;
        c.FieldTick(characters.FindNearestFightableEnemy(c, r), 0);
        break;
    }
    default: break;
    }
}
