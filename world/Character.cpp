/*
 * Moves a character between its live fields and a byte record with fixed offsets, and changes
 * those fields on a level gain and on joining or leaving a country. One constructor reads a
 * CharacterRecord, and CommitRecord writes the fields into record_, so later changes need another
 * commit to show there. Names travel as NameTable references and points as two neighbouring 32-bit
 * numbers. JoinCountry and LeaveCountry are built on the same two reset helpers.
 */
#include "world/Character.h"

#include <algorithm>

#include "platform/Platform.h"
#include "world/NameTable.h"
#include "world/Saturating.h"

namespace {

// A reference that TextOf answers with null becomes the table's empty text, so the constructor
// below gets a usable pointer for every name.
const char* TextOrEmpty(uint32_t ref) {
    const char* text = NameTable::TextOf(ref);
    return text ? text : NameTable::Empty();
}

// y sits 4 bytes after x, the same layout that PutPoint writes; the two must change together.
MapPoint PointAt(const CharacterRecord& r, size_t offset) {
    return {r.Int(offset), r.Int(offset + 4)};
}

void PutPoint(CharacterRecord& r, size_t offset, MapPoint p) {
    r.SetInt(offset, p.x);
    r.SetInt(offset + 4, p.y);
}

}  // namespace

// A default character is Defeated and belongs to no country until JoinCountry places it. Its texts
// start as the table's empty text, because CommitRecord passes them to RefOf.
Character::Character()
    : name_(NameTable::Empty()), portraitName_(NameTable::Empty()),
      spriteName_(NameTable::Empty()), reserveText_(NameTable::Empty()),
      country_(kNoCountry), fieldState_(FieldState::Defeated), rank_(Rank::Soldier),
      createFlag_(1) {
    stats.SetDefaults();
}

// The given point becomes both the current position and the home. The character starts in the
// Thinking state, ready to act, and unlike the default constructor this one does not call
// SetDefaults on the stats.
Character::Character(const char* name, const char* portraitName, const char* spriteName,
                     int32_t id, int32_t x, int32_t y, int32_t country, Rank rank,
                     int32_t createFlag)
    : name_(name), portraitName_(portraitName), spriteName_(spriteName), id_(id),
      position_{x, y}, home_{x, y}, reserveText_(NameTable::Empty()), country_(country),
      fieldState_(FieldState::Thinking), actionCode_(ActionCode::Free),
      previousFieldState_(FieldState::Thinking), reserveInt3_(2), rank_(rank),
      createFlag_(createFlag) {}

// Reads a subset of what CommitRecord writes. Reserve points A and D, the pursuit target, the
// reserve text and stats, reserveInt1_ to reserveInt4_ and createFlag_ are not taken from the
// record, so a later commit stores whatever the object holds for them.
Character::Character(const CharacterRecord& r)
    : name_(TextOrEmpty(r.Int(CharacterRecord::kName))),
      portraitName_(TextOrEmpty(r.Int(CharacterRecord::kPortraitName))),
      spriteName_(TextOrEmpty(r.Int(CharacterRecord::kSpriteName))),
      reserveText_(NameTable::Empty()) {
    using R = CharacterRecord;
    id_ = r.Int(R::kId);
    position_ = PointAt(r, R::kPosition);
    destination_ = PointAt(r, R::kDestination);
    fightTarget_ = PointAt(r, R::kFightTarget);
    standPoint_ = PointAt(r, R::kStandPoint);
    reservePointB_ = PointAt(r, R::kReservePointB);
    reservePointC_ = PointAt(r, R::kReservePointC);
    home_ = PointAt(r, R::kHome);
    stats.Assign(StatBlock::FromImage(r.bytes.data() + R::kStats));
    recuperationMonths_ = r.Int(R::kRecuperationMonths);
    drawOrder_ = r.Int(R::kDrawOrder);
    stepPhase_ = r.Int(R::kStepPhase);
    animFrame_ = r.Int(R::kAnimFrame);
    country_ = r.Int(R::kCountry);
    fieldState_ = static_cast<FieldState>(r.Int(R::kFieldState));
    actionCode_ = static_cast<ActionCode>(r.Int(R::kActionCode));
    previousFieldState_ = static_cast<FieldState>(r.Int(R::kPreviousFieldState));
    ticked_ = r.Byte(R::kTicked);
    rank_ = static_cast<Rank>(r.Int(R::kRank));
    reserveByte_ = r.Byte(R::kReserveByte);
    fightCounter_ = r.Int(R::kFightCounter);
    strikeMark_ = r.Int(R::kStrikeMark);
    attacking_ = r.Byte(R::kAttacking);
    attackFrame_ = r.Int(R::kAttackFrame);
    reserveInt5_ = r.Int(R::kReserveInt5);
    techniqueIndex_ = r.Int(R::kTechniqueIndex);
    effectFrame_ = r.Int(R::kEffectFrame);
    reserveInt6_ = r.Int(R::kReserveInt6);
    reserveInt7_ = r.Int(R::kReserveInt7);
    attackKind_ = r.Int(R::kAttackKind);
    buffActive_ = r.Byte(R::kBuffActive);
    buffSkillIndex_ = r.Int(R::kBuffSkillIndex);
    buffTimer_ = r.Int(R::kBuffTimer);
    debuffed_ = r.Byte(R::kDebuffed);
    debuffSkillIndex_ = r.Int(R::kDebuffSkillIndex);
    reserveInt8_ = r.Int(R::kReserveInt8);
    debuffSkill_ = Skill::FromImages(r.bytes.data() + R::kDebuffSkill);
    debuffTimer_ = r.Int(R::kDebuffTimer);
    strikeRounds_ = r.Int(R::kStrikeRounds);
}

void Character::CommitRecord() {
    using R = CharacterRecord;
    // The offsets here must match those read by the record constructor. A new field that should
    // survive a round trip needs a line in both places.
    CharacterRecord& r = record_;
    r.SetInt(R::kName, static_cast<int32_t>(NameTable::RefOf(name_)));
    r.SetInt(R::kPortraitName, static_cast<int32_t>(NameTable::RefOf(portraitName_)));
    r.SetInt(R::kSpriteName, static_cast<int32_t>(NameTable::RefOf(spriteName_)));
    r.SetInt(R::kId, id_);
    PutPoint(r, R::kPosition, position_);
    PutPoint(r, R::kReservePointA, reservePointA_);
    PutPoint(r, R::kDestination, destination_);
    PutPoint(r, R::kFightTarget, fightTarget_);
    PutPoint(r, R::kStandPoint, standPoint_);
    PutPoint(r, R::kReservePointB, reservePointB_);
    PutPoint(r, R::kReservePointC, reservePointC_);
    PutPoint(r, R::kReservePointD, reservePointD_);
    PutPoint(r, R::kPursuitTarget, pursuitTarget_);
    PutPoint(r, R::kHome, home_);
    r.SetInt(R::kReserveText, static_cast<int32_t>(NameTable::RefOf(reserveText_)));
    StatBlock image;
    image.Assign(stats);
    image.WriteImage(r.bytes.data() + R::kStats);
    // The same scratch block is reused, so the first image must already be written before this
    // Assign replaces its contents.
    image.Assign(reserveStats_);
    image.WriteImage(r.bytes.data() + R::kReserveStats);
    r.SetInt(R::kRecuperationMonths, recuperationMonths_);
    r.SetInt(R::kReserveInt1, reserveInt1_);
    r.SetInt(R::kReserveInt2, reserveInt2_);
    r.SetInt(R::kDrawOrder, drawOrder_);
    r.SetInt(R::kStepPhase, stepPhase_);
    r.SetInt(R::kAnimFrame, animFrame_);
    r.SetInt(R::kCountry, country_);
    r.SetInt(R::kFieldState, static_cast<int32_t>(fieldState_));
    r.SetInt(R::kActionCode, static_cast<int32_t>(actionCode_));
    r.SetInt(R::kPreviousFieldState, static_cast<int32_t>(previousFieldState_));
    r.SetInt(R::kReserveInt3, reserveInt3_);
    r.SetByte(R::kTicked, ticked_);
    r.SetInt(R::kRank, static_cast<int32_t>(rank_));
    r.SetInt(R::kCreateFlag, createFlag_);
    r.SetInt(R::kReserveInt4, reserveInt4_);
    r.SetByte(R::kReserveByte, reserveByte_);
    r.SetInt(R::kFightCounter, fightCounter_);
    r.SetInt(R::kStrikeMark, strikeMark_);
    r.SetByte(R::kAttacking, attacking_);
    r.SetInt(R::kAttackFrame, attackFrame_);
    r.SetInt(R::kReserveInt5, reserveInt5_);
    r.SetInt(R::kTechniqueIndex, techniqueIndex_);
    r.SetInt(R::kEffectFrame, effectFrame_);
    r.SetInt(R::kReserveInt6, reserveInt6_);
    r.SetInt(R::kReserveInt7, reserveInt7_);
    r.SetInt(R::kAttackKind, attackKind_);
    r.SetByte(R::kBuffActive, buffActive_);
    r.SetInt(R::kBuffSkillIndex, buffSkillIndex_);
    r.SetInt(R::kBuffTimer, buffTimer_);
    r.SetByte(R::kDebuffed, debuffed_);
    r.SetInt(R::kDebuffSkillIndex, debuffSkillIndex_);
    r.SetInt(R::kReserveInt8, reserveInt8_);
    debuffSkill_.WriteImages(r.bytes.data() + R::kDebuffSkill);
    r.SetInt(R::kDebuffTimer, debuffTimer_);
    r.SetInt(R::kStrikeRounds, strikeRounds_);
}

// The result lies between base and base + range - 1 as long as plat::Rand() is not negative:
// Random(5, 10) gives 10 to 14 and Random(3, 3) gives 3 to 5. range must not be 0, as it is the
// divisor.
int32_t Character::Random(int32_t range, int32_t base) { return base + plat::Rand() % range; }

void Character::LevelUp() {
    // Values from a file may stand near the int32 bounds: the raises saturate.
    stats.SetLevel(SaturatingAdd(stats.GetLevel(), 1));
    stats.SetMaxHp(SaturatingAdd(stats.GetMaxHp(), Random(5, 10)));
    stats.SetMaxSp(SaturatingAdd(stats.GetMaxSp(), Random(3, 3)));
    // Three independent draws from 1 to 16 add to the sure gains above, and one stat may win more
    // than once. Out of 16, HP has 2 chances, SP 1, attack 5, defence 2 and the other six stats 1
    // each.
    for (int i = 0; i < 3; ++i) {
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
            // The cap comes after the sum: 99 plus a draw of 3 is 102 and is stored as 100. A
            // value already above the cap is brought down to it as well.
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
    // Experience restarts at zero, so any surplus over the level is not carried on.
    stats.SetExp(0);
}

// Takes the character off the map by moving its points to kOffMap. standPoint_ is the one map
// point that keeps its value.
void Character::ClearPositions() {
    const MapPoint off{kOffMap, kOffMap};
    position_ = off;
    reservePointA_ = off;
    destination_ = off;
    fightTarget_ = off;
    reservePointB_ = off;
    reservePointC_ = off;
    reservePointD_ = off;
    pursuitTarget_ = off;
    home_ = off;
}

// Restores the state in which the creating constructor starts a character, including 2 for
// reserveInt3_. Attack, buff and debuff fields are left as they are.
void Character::ResetFieldState() {
    fieldState_ = FieldState::Thinking;
    previousFieldState_ = FieldState::Thinking;
    animFrame_ = 0;
    fightCounter_ = 0;
    actionCode_ = ActionCode::Free;
    reserveInt3_ = 2;
    ticked_ = 0;
}

void Character::JoinCountry(int32_t x, int32_t y, int32_t countryId) {
    // Clearing has to come first, since it also overwrites position_ and home_, which the next two
    // lines set. The other points stay off the map.
    ClearPositions();
    position_ = {x, y};
    home_ = {x, y};
    ResetFieldState();
    country_ = countryId;
    stats.RecomputeCombatPower();
}

// Position and home both end off the map. The state becomes Thinking, not Defeated, and the stats
// are untouched, so a later JoinCountry can place the same character again.
void Character::LeaveCountry() {
    ClearPositions();
    ResetFieldState();
    country_ = kNoCountry;
}
