// A person of the world and its unit on the field map: save image, identity, points,
// orders, field state, attack/buff/debuff state, two stat blocks and its learned skills.
#pragma once

#include <cstdint>

#include "world/CharacterRecord.h"
#include "world/MapPoint.h"
#include "world/Skill.h"
#include "world/SkillList.h"
#include "world/StatBlock.h"

// Activity on the field map; any other value is shown as unknown.
enum class FieldState : int32_t {
    // The numbers skip 6 and 8, so do not loop over them as a dense range. The roster treats
    // Fighting, Defending and Pursuing as engaged, Thinking and Defeated as not fightable, and
    // Defeated also as not placed for the draw order.
    Thinking = 0, Waiting = 1, Moving = 2, Fighting = 3, Defending = 4, Pursuing = 5,
    Defeated = 7, Resting = 9
};

// A character's order for the month.
enum class ActionCode : int32_t {
    // Separate from FieldState: a character carries both at once. The roster leaves out
    // Recuperating and Training when it looks for available characters, and a Recuperating one is
    // neither a fightable enemy nor counted with its own side near a city.
    Away = 0, Idle = 1, Free = 2, TerritoryExpansion = 3, AgriculturePolicy = 4,
    CommercePolicy = 5, IndustryPolicy = 6, Patrol = 7, Extension = 8, Research = 9,
    Production = 10, AllianceRequest = 11, ReinforcementRequest = 12, BreakAdvice = 13,
    Training = 14, Transfer = 15, Sortie = 16, Recuperating = 17
};

enum class Rank : int32_t { King = 0, Retainer = 1, Soldier = 2, Mercenary = 3 };

// The inline setters store what they are given without a range check, and most change a single
// field, so putting on a debuff with its skill, index and timer takes several calls. The stats and
// skills members are open to direct change.
class Character {
public:
    // An ordinary number in comparisons: two characters with 11 share a country and so are not
    // enemies, while one with 11 and one serving country 3 pass the country half of the enemy
    // test.
    static constexpr int32_t kNoCountry = 11;  // the pool of characters that can be hired
    // Two negative coordinates are what makes CharacterList::ComputeDrawOrder give -1. The point
    // (-100, -100) also lies outside the 0..1919 range that the roster asks of a placed character.
    static constexpr int32_t kOffMap = -100;   // both coordinates of a point not on the map

    // The command scene's sheet character.
    Character();
    // A character of a new world.
    Character(const char* name, const char* portraitName, const char* spriteName, int32_t id,
              int32_t x, int32_t y, int32_t country, Rank rank, int32_t createFlag);
    // A character rebuilt from a save image; its skills start empty.
    explicit Character(const CharacterRecord& record);

    void LevelUp();
    void JoinCountry(int32_t x, int32_t y, int32_t countryId);
    void LeaveCountry();
    void ClearPositions();
    void ResetFieldState();
    void SetStats(const StatBlock& block) { stats = block; }
    // Fills the skill alone. The debuffed flag, the skill index and the timer keep their values
    // and need their own calls.
    void CopyDebuffSkill(const Skill& skill) { debuffSkill_ = skill; }
    // Call it before a state setter, since those overwrite fieldState_ without saving it. From
    // Moving, RememberState and then SetFighting leaves Moving as the previous state; in the
    // reverse order both read Fighting.
    void RememberState() { previousFieldState_ = fieldState_; }
    // Fills the save image from the live fields (the skills are saved separately).
    void CommitRecord();
    // The inline setters change the live fields and not this image, so call CommitRecord first or
    // recent changes are absent from it. The reference points into the character and ends with it.
    const CharacterRecord& GetRecord() const { return record_; }

    static int32_t Random(int32_t range, int32_t base);

    // Field-state setters; each also shows the first sprite column.
    void SetThinking() { SetFieldState(FieldState::Thinking); }
    void SetMoving() { SetFieldState(FieldState::Moving); }
    void SetFighting() { SetFieldState(FieldState::Fighting); }
    void SetDefending() { SetFieldState(FieldState::Defending); }
    void SetPursuing() { SetFieldState(FieldState::Pursuing); }
    void SetDefeated() { SetFieldState(FieldState::Defeated); }

    void SetIdle() { actionCode_ = ActionCode::Idle; }
    void SetFree() { actionCode_ = ActionCode::Free; }
    void SetTerritoryExpansion() { actionCode_ = ActionCode::TerritoryExpansion; }
    void SetAgriculturePolicy() { actionCode_ = ActionCode::AgriculturePolicy; }
    void SetCommercePolicy() { actionCode_ = ActionCode::CommercePolicy; }
    void SetIndustryPolicy() { actionCode_ = ActionCode::IndustryPolicy; }
    void SetPatrol() { actionCode_ = ActionCode::Patrol; }
    void SetExtension() { actionCode_ = ActionCode::Extension; }
    void SetResearch() { actionCode_ = ActionCode::Research; }
    void SetProduction() { actionCode_ = ActionCode::Production; }
    void SetAllianceRequest() { actionCode_ = ActionCode::AllianceRequest; }
    void SetReinforcementRequest() { actionCode_ = ActionCode::ReinforcementRequest; }
    void SetBreakAdvice() { actionCode_ = ActionCode::BreakAdvice; }
    void SetTraining() { actionCode_ = ActionCode::Training; }
    void SetTransfer() { actionCode_ = ActionCode::Transfer; }
    void SetSortie() { actionCode_ = ActionCode::Sortie; }
    void SetRecuperating() { actionCode_ = ActionCode::Recuperating; }

    // Leaves the destination, the stand point and the draw order as they were; after moves,
    // CharacterList::ComputeDrawOrder has to run again for the numbers to match the map.
    void SetPosition(int32_t x, int32_t y) { position_ = {x, y}; }
    void SetDestination(int32_t x, int32_t y) { destination_ = {x, y}; }
    void SetFightTarget(int32_t x, int32_t y) { fightTarget_ = {x, y}; }
    void SetHome(int32_t x, int32_t y) { home_ = {x, y}; }
    void SetCountry(int32_t countryId) { country_ = countryId; }
    // Changes the country alone: rank, home and position remain, so a character put into the
    // hiring pool this way keeps its old rank unless SetMercenary is called too.
    void ClearCountry() { country_ = kNoCountry; }
    void SetMercenary() { rank_ = Rank::Mercenary; }
    void SetRecuperationMonths(int32_t n) { recuperationMonths_ = n; }
    void SetDrawOrder(int32_t n) { drawOrder_ = n; }
    void SetStepPhase(int32_t n) { stepPhase_ = n; }
    void SetFightCounter(int32_t n) { fightCounter_ = n; }
    void Check() { ticked_ = 1; }
    void Uncheck() { ticked_ = 0; }
    void SetAttacking() { attacking_ = 1; }
    void ClearAttacking() { attacking_ = 0; }
    void SetAttackFrame(int32_t n) { attackFrame_ = n; }
    void SetTechniqueIndex(int32_t n) { techniqueIndex_ = n; }
    void SetEffectFrame(int32_t n) { effectFrame_ = n; }
    void SetNormalAttack() { attackKind_ = 0; }
    // Kind 1 goes with techniqueIndex_, which this call does not set. After SetNormalAttack that
    // index still holds its former value, so check the kind before using the index.
    void SetTechniqueAttack() { attackKind_ = 1; }
    void SetBuffActive() { buffActive_ = 1; }
    void ClearBuffActive() { buffActive_ = 0; }
    void SetBuffSkillIndex(int32_t n) { buffSkillIndex_ = n; }
    // Storing 0 does not clear buffActive_; the caller keeps flag and timer in step. The debuff
    // timer and its flag are just as independent.
    void SetBuffTimer(int32_t n) { buffTimer_ = n; }
    void SetDebuffed() { debuffed_ = 1; }
    void ClearDebuffed() { debuffed_ = 0; }
    void SetDebuffSkillIndex(int32_t n) { debuffSkillIndex_ = n; }
    void SetDebuffTimer(int32_t n) { debuffTimer_ = n; }
    // The mark takes 0 for hit, 1 for guarded and 2 for done. Since 0 is also the field's default
    // initializer, a mark of 0 alone is no proof that a strike took place.
    void SetStrikeMarkHit() { strikeMark_ = 0; }
    void SetStrikeMarkGuarded() { strikeMark_ = 1; }
    void SetStrikeMarkDone() { strikeMark_ = 2; }
    // For the field behaviours' walks and fights.
    void SetPursuitTarget(int32_t x, int32_t y) { pursuitTarget_ = {x, y}; }
    void SetStandPoint(int32_t x, int32_t y) { standPoint_ = {x, y}; }
    void SetAnimFrame(int32_t n) { animFrame_ = n; }

    const char* GetName() const { return name_; }
    const char* GetPortraitName() const { return portraitName_; }
    const char* GetSpriteName() const { return spriteName_; }
    int32_t GetId() const { return id_; }
    MapPoint GetPosition() const { return position_; }
    MapPoint GetDestination() const { return destination_; }
    MapPoint GetFightTarget() const { return fightTarget_; }
    MapPoint GetStandPoint() const { return standPoint_; }
    MapPoint GetPursuitTarget() const { return pursuitTarget_; }
    MapPoint GetHome() const { return home_; }
    int32_t GetRecuperation() const { return recuperationMonths_; }
    int32_t GetDrawOrder() const { return drawOrder_; }
    int32_t GetStepPhase() const { return stepPhase_; }
    int32_t GetAnimFrame() const { return animFrame_; }
    int32_t GetCountry() const { return country_; }
    FieldState GetFieldState() const { return fieldState_; }
    ActionCode GetActionCode() const { return actionCode_; }
    FieldState GetPreviousFieldState() const { return previousFieldState_; }
    bool IsChecked() const { return ticked_ != 0; }
    Rank GetRank() const { return rank_; }
    int32_t GetFightCounter() const { return fightCounter_; }
    int32_t GetStrikeMark() const { return strikeMark_; }
    bool IsAttacking() const { return attacking_ != 0; }
    int32_t GetAttackFrame() const { return attackFrame_; }
    int32_t GetTechniqueIndex() const { return techniqueIndex_; }
    int32_t GetEffectFrame() const { return effectFrame_; }
    int32_t GetAttackKind() const { return attackKind_; }
    bool IsBuffActive() const { return buffActive_ != 0; }
    int32_t GetBuffSkillIndex() const { return buffSkillIndex_; }
    int32_t GetBuffTimer() const { return buffTimer_; }
    bool IsDebuffed() const { return debuffed_ != 0; }
    int32_t GetDebuffSkillIndex() const { return debuffSkillIndex_; }
    Skill& GetDebuffSkill() { return debuffSkill_; }
    const Skill& GetDebuffSkill() const { return debuffSkill_; }
    int32_t GetDebuffTimer() const { return debuffTimer_; }
    int32_t GetStrikeRounds() const { return strikeRounds_; }
    const StatBlock& GetReserveStats() const { return reserveStats_; }

    // Field behaviours and the strike: defined with the field phase (scenes/field/).
    MapPoint FieldTick(Character* enemy, int spreadFlag);
    MapPoint FieldThink();
    MapPoint FieldWait();
    MapPoint FieldMove();
    MapPoint FieldDefend();
    MapPoint FieldPursue(Character* enemy);
    MapPoint FieldFight(Character* enemy, int spreadFlag);
    MapPoint ComputeStep(int pattern, int32_t targetX, int32_t targetY);
    void Strike(Character& defender);

private:
    // Restarts the animation even when the state stays the same: a unit on animFrame_ 3 that is
    // set to Moving again goes back to 0. previousFieldState_ is left to RememberState.
    void SetFieldState(FieldState state) { fieldState_ = state; animFrame_ = 0; }

    CharacterRecord record_;
    // These three are bare pointers and the class declares no destructor, so destroying a
    // character does not free the texts, and a copied character points at the same ones. Their
    // storage must outlive the characters that refer to it.
    const char* name_;
    const char* portraitName_;
    const char* spriteName_;
    int32_t id_ = 0;
    MapPoint position_;
    MapPoint reservePointA_;
    MapPoint destination_;
    MapPoint fightTarget_;
    MapPoint standPoint_;
    MapPoint reservePointB_;
    MapPoint reservePointC_;
    MapPoint reservePointD_;
    MapPoint pursuitTarget_;
    MapPoint home_;
    const char* reserveText_;

public:
    StatBlock stats;  // the working stat block, read and changed by every phase

private:
    StatBlock reserveStats_;
    int32_t recuperationMonths_ = 0;
    int32_t reserveInt1_ = 0;
    int32_t reserveInt2_ = 0;
    int32_t drawOrder_ = 0;
    int32_t stepPhase_ = 0;
    int32_t animFrame_ = 0;
    int32_t country_ = 0;
    FieldState fieldState_ = FieldState::Thinking;
    ActionCode actionCode_ = ActionCode::Away;
    FieldState previousFieldState_ = FieldState::Thinking;
    int32_t reserveInt3_ = 0;
    // Stored as a byte and tested against 0, so IsChecked reads true for any non-zero value.
    // attacking_, buffActive_ and debuffed_ work the same way.
    uint8_t ticked_ = 0;
    Rank rank_ = Rank::King;
    int32_t createFlag_ = 0;
    int32_t reserveInt4_ = 0;
    uint8_t reserveByte_ = 0;
    int32_t fightCounter_ = 0;
    int32_t strikeMark_ = 0;
    uint8_t attacking_ = 0;
    int32_t attackFrame_ = 0;
    int32_t reserveInt5_ = 0;
    int32_t techniqueIndex_ = 0;
    int32_t effectFrame_ = 0;
    int32_t reserveInt6_ = 0;
    int32_t reserveInt7_ = 0;
    int32_t attackKind_ = 0;
    uint8_t buffActive_ = 0;
    int32_t buffSkillIndex_ = 0;
    int32_t buffTimer_ = 0;
    uint8_t debuffed_ = 0;
    int32_t debuffSkillIndex_ = 0;
    int32_t reserveInt8_ = 0;
    Skill debuffSkill_;
    int32_t debuffTimer_ = 0;
    // Has a getter but no setter, so outside code can read it while changes come from the class's
    // own members.
    int32_t strikeRounds_ = 0;

public:
    SkillList skills;  // the skills it has learned
};
