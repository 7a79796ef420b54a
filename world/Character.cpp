/*
 * Builds characters, raises their level, moves them in and out of countries and copies their live
 * state to the save image. The record constructor and CommitRecord are the two directions of
 * saving and use the same CharacterRecord offsets. Play works on the live fields; the image in the
 * record member is brought up to date by CommitRecord, which must run before GetRecord is used for
 * saving. JoinCountry and LeaveCountry share ClearPositions and ResetFieldState to drop old points
 * and orders.
 */
#include "world/Character.h"

#include <algorithm>

#include "platform/Platform.h"
#include "world/NameTable.h"
#include "world/Saturating.h"

namespace {

// When TextOf gives null, the table's empty text takes its place, so that null never reaches the
// name fields.
const char* TextOrEmpty(uint32_t ref) {
    const char* text = NameTable::TextOf(ref);
    return text ? text : NameTable::Empty();
}

// A point takes eight bytes in the image, x at offset and y four bytes later. PutPoint must keep
// the same layout.
MapPoint PointAt(const CharacterRecord& r, size_t offset) {
    return {r.Int(offset), r.Int(offset + 4)};
}

void PutPoint(CharacterRecord& r, size_t offset, MapPoint p) {
    r.SetInt(offset, p.x);
    r.SetInt(offset + 4, p.y);
}

}  // namespace

// Fields left out of the list take their initial values from the header, so the order here is
// Away. Being Defeated keeps this character out of IsPlaced and IsFightable in the character list.
Character::Character()
    : name(NameTable::Empty()), portraitName(NameTable::Empty()), spriteName(NameTable::Empty()),
      reserveText(NameTable::Empty()), country(kNoCountry), fieldState(FieldState::Defeated),
      rank(Rank::Soldier), createFlag(1) {
    stats.SetDefaults();
}

// Home is the starting position. The stats are not among the arguments, so the caller has to fill
// them afterwards, for instance with SetStats.
Character::Character(const char* name, const char* portraitName, const char* spriteName, int32_t id,
                     int32_t x, int32_t y, int32_t country, Rank rank, int32_t createFlag)
    : name(name), portraitName(portraitName), spriteName(spriteName),
      id(id), position{x, y}, home{x, y}, reserveText(NameTable::Empty()), country(country),
      fieldState(FieldState::Thinking), actionCode(ActionCode::Free),
      previousFieldState(FieldState::Thinking), reserveInt3(2), rank(rank), createFlag(createFlag) {
}

// Not every saved field is read back: pursuitTarget, createFlag, reserveStats, reservePointA,
// reservePointD and reserveInt1 to reserveInt4 keep their initial values, and reserveText becomes
// empty. The record member is not filled from r either; it holds this character's image only after
// CommitRecord.
Character::Character(const CharacterRecord& r)
    : name(TextOrEmpty(r.Int(CharacterRecord::kName))),
      portraitName(TextOrEmpty(r.Int(CharacterRecord::kPortraitName))),
      spriteName(TextOrEmpty(r.Int(CharacterRecord::kSpriteName))),
      reserveText(NameTable::Empty()) {
    using R = CharacterRecord;
    id = r.Int(R::kId);
    position = PointAt(r, R::kPosition);
    destination = PointAt(r, R::kDestination);
    fightTarget = PointAt(r, R::kFightTarget);
    standPoint = PointAt(r, R::kStandPoint);
    reservePointB = PointAt(r, R::kReservePointB);
    reservePointC = PointAt(r, R::kReservePointC);
    home = PointAt(r, R::kHome);
    stats.Assign(StatBlock::FromImage(r.bytes.data() + R::kStats));
    recuperationMonths = r.Int(R::kRecuperationMonths);
    drawOrder = r.Int(R::kDrawOrder);
    stepPhase = r.Int(R::kStepPhase);
    animFrame = r.Int(R::kAnimFrame);
    country = r.Int(R::kCountry);
    // The casts check nothing. The enums are based on int32_t, so a number without a name survives
    // loading and is written back unchanged.
    fieldState = static_cast<FieldState>(r.Int(R::kFieldState));
    actionCode = static_cast<ActionCode>(r.Int(R::kActionCode));
    previousFieldState = static_cast<FieldState>(r.Int(R::kPreviousFieldState));
    ticked = r.Byte(R::kTicked);
    rank = static_cast<Rank>(r.Int(R::kRank));
    reserveByte = r.Byte(R::kReserveByte);
    fightCounter = r.Int(R::kFightCounter);
    strikeMark = r.Int(R::kStrikeMark);
    attacking = r.Byte(R::kAttacking);
    attackFrame = r.Int(R::kAttackFrame);
    reserveInt5 = r.Int(R::kReserveInt5);
    techniqueIndex = r.Int(R::kTechniqueIndex);
    effectFrame = r.Int(R::kEffectFrame);
    reserveInt6 = r.Int(R::kReserveInt6);
    reserveInt7 = r.Int(R::kReserveInt7);
    attackKind = r.Int(R::kAttackKind);
    buffActive = r.Byte(R::kBuffActive);
    buffSkillIndex = r.Int(R::kBuffSkillIndex);
    buffTimer = r.Int(R::kBuffTimer);
    debuffed = r.Byte(R::kDebuffed);
    debuffSkillIndex = r.Int(R::kDebuffSkillIndex);
    reserveInt8 = r.Int(R::kReserveInt8);
    debuffSkill = Skill::FromImages(r.bytes.data() + R::kDebuffSkill);
    debuffTimer = r.Int(R::kDebuffTimer);
    strikeRounds = r.Int(R::kStrikeRounds);
}

// Texts are stored as NameTable references, because a pointer from this run means nothing in the
// next one. A new field that must survive a save needs a line here and one in the record
// constructor.
void Character::CommitRecord() {
    using R = CharacterRecord;
    CharacterRecord& r = record;
    r.SetInt(R::kName, static_cast<int32_t>(NameTable::RefOf(name)));
    r.SetInt(R::kPortraitName, static_cast<int32_t>(NameTable::RefOf(portraitName)));
    r.SetInt(R::kSpriteName, static_cast<int32_t>(NameTable::RefOf(spriteName)));
    r.SetInt(R::kId, id);
    PutPoint(r, R::kPosition, position);
    PutPoint(r, R::kReservePointA, reservePointA);
    PutPoint(r, R::kDestination, destination);
    PutPoint(r, R::kFightTarget, fightTarget);
    PutPoint(r, R::kStandPoint, standPoint);
    PutPoint(r, R::kReservePointB, reservePointB);
    PutPoint(r, R::kReservePointC, reservePointC);
    PutPoint(r, R::kReservePointD, reservePointD);
    PutPoint(r, R::kPursuitTarget, pursuitTarget);
    PutPoint(r, R::kHome, home);
    r.SetInt(R::kReserveText, static_cast<int32_t>(NameTable::RefOf(reserveText)));
    // One scratch block serves both stat images, so the working stats must be written out before
    // reserveStats replaces them in it.
    StatBlock image;
    image.Assign(stats);
    image.WriteImage(r.bytes.data() + R::kStats);
    image.Assign(reserveStats);
    image.WriteImage(r.bytes.data() + R::kReserveStats);
    r.SetInt(R::kRecuperationMonths, recuperationMonths);
    r.SetInt(R::kReserveInt1, reserveInt1);
    r.SetInt(R::kReserveInt2, reserveInt2);
    r.SetInt(R::kDrawOrder, drawOrder);
    r.SetInt(R::kStepPhase, stepPhase);
    r.SetInt(R::kAnimFrame, animFrame);
    r.SetInt(R::kCountry, country);
    r.SetInt(R::kFieldState, static_cast<int32_t>(fieldState));
    r.SetInt(R::kActionCode, static_cast<int32_t>(actionCode));
    r.SetInt(R::kPreviousFieldState, static_cast<int32_t>(previousFieldState));
    r.SetInt(R::kReserveInt3, reserveInt3);
    r.SetByte(R::kTicked, ticked);
    r.SetInt(R::kRank, static_cast<int32_t>(rank));
    r.SetInt(R::kCreateFlag, createFlag);
    r.SetInt(R::kReserveInt4, reserveInt4);
    r.SetByte(R::kReserveByte, reserveByte);
    r.SetInt(R::kFightCounter, fightCounter);
    r.SetInt(R::kStrikeMark, strikeMark);
    r.SetByte(R::kAttacking, attacking);
    r.SetInt(R::kAttackFrame, attackFrame);
    r.SetInt(R::kReserveInt5, reserveInt5);
    r.SetInt(R::kTechniqueIndex, techniqueIndex);
    r.SetInt(R::kEffectFrame, effectFrame);
    r.SetInt(R::kReserveInt6, reserveInt6);
    r.SetInt(R::kReserveInt7, reserveInt7);
    r.SetInt(R::kAttackKind, attackKind);
    r.SetByte(R::kBuffActive, buffActive);
    r.SetInt(R::kBuffSkillIndex, buffSkillIndex);
    r.SetInt(R::kBuffTimer, buffTimer);
    r.SetByte(R::kDebuffed, debuffed);
    r.SetInt(R::kDebuffSkillIndex, debuffSkillIndex);
    r.SetInt(R::kReserveInt8, reserveInt8);
    debuffSkill.WriteImages(r.bytes.data() + R::kDebuffSkill);
    r.SetInt(R::kDebuffTimer, debuffTimer);
    r.SetInt(R::kStrikeRounds, strikeRounds);
}

// Gives base to base + range - 1 as long as Rand() is not negative: Random(5, 10) gives 10 to 14.
// A range of 0 would divide by zero.
int32_t Character::Random(int32_t range, int32_t base) { return base + plat::Rand() % range; }

// Each level brings 10 to 14 max HP and 3 to 5 max SP, then three independent draws that may hit
// the same stat more than once. Experience starts again from 0, so any surplus is dropped.
void Character::LevelUp() {
    // Values from a file may stand near the int32 bounds: the raises saturate.
    stats.SetLevel(SaturatingAdd(stats.GetLevel(), 1));
    stats.SetMaxHp(SaturatingAdd(stats.GetMaxHp(), Random(5, 10)));
    stats.SetMaxSp(SaturatingAdd(stats.GetMaxSp(), Random(3, 3)));
    for (int i = 0; i < 3; ++i) {
        // The draw is 1 to 16 and the width of each branch is its chance: attack takes 4 to 8, so
        // 5 in 16, while dexterity takes only 11, so 1 in 16.
        int32_t r = Random(16, 1);
        if (r <= 2) {
            stats.SetMaxHp(SaturatingAdd(stats.GetMaxHp(), Random(5, 10)));
        } else if (r == 3) {
            stats.SetMaxSp(SaturatingAdd(stats.GetMaxSp(), Random(3, 3)));
        } else if (r <= 8) {
            stats.SetAttack(SaturatingAdd(stats.GetAttack(), 1));
        } else if (r <= 10) {
            stats.SetDefence(SaturatingAdd(stats.GetDefence(), 1));
        } else if (r == 11) {
            stats.SetDexterity(SaturatingAdd(stats.GetDexterity(), 1));
        } else if (r == 12) {
            stats.SetEvasion(SaturatingAdd(stats.GetEvasion(), 1));
        } else if (r == 13) {
            // The sum is capped, not the raise: 99 + 3 gives 100. A value loaded above the cap is
            // brought down to it here.
            stats.SetAttackTechnique(
                std::min(SaturatingAdd(stats.GetAttackTechnique(), Random(3, 1)), 100));
        } else if (r == 14) {
            stats.SetDefenceTechnique(
                std::min(SaturatingAdd(stats.GetDefenceTechnique(), Random(3, 1)), 100));
        } else if (r == 15) {
            stats.SetAttackSpeed(std::min(SaturatingAdd(stats.GetAttackSpeed(), 1), 50));
        } else {
            stats.SetHealingPower(
                std::min(SaturatingAdd(stats.GetHealingPower(), Random(3, 1)), 100));
        }
    }
    stats.SetExp(0);
}

// Sets every point except standPoint, which keeps its value. Home goes too, so a caller that wants
// a home must set it afterwards.
void Character::ClearPositions() {
    const MapPoint off{kOffMap, kOffMap};
    position = off;
    reservePointA = off;
    destination = off;
    fightTarget = off;
    reservePointB = off;
    reservePointC = off;
    reservePointD = off;
    pursuitTarget = off;
    home = off;
}

// Puts back the state, order and reserveInt3 that a character of a new world starts with. Attack,
// buff and debuff fields are not touched.
void Character::ResetFieldState() {
    fieldState = FieldState::Thinking;
    previousFieldState = FieldState::Thinking;
    animFrame = 0;
    fightCounter = 0;
    actionCode = ActionCode::Free;
    reserveInt3 = 2;
    ticked = 0;
}

// The points are cleared first because ClearPositions would otherwise wipe the new position and
// home.
void Character::JoinCountry(int32_t x, int32_t y, int32_t countryId) {
    ClearPositions();
    position = {x, y};
    home = {x, y};
    ResetFieldState();
    country = countryId;
    stats.RecomputeCombatPower();
}

// The character stays in the list, off the map and in the hiring pool, with its rank, stats and
// skills unchanged.
void Character::LeaveCountry() {
    ClearPositions();
    ResetFieldState();
    country = kNoCountry;
}
