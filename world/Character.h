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
    // These numbers go into the save image as they stand, so a state must keep its number. 6 and 8
    // have no name here.
    Thinking = 0,
    Waiting = 1,
    Moving = 2,
    Fighting = 3,
    Defending = 4,
    Pursuing = 5,
    // Defeated characters are left out of the fightable and placed tests in the character list,
    // but they stay in the list and still count for their country.
    Defeated = 7,
    Resting = 9
};

// A character's order for the month.
enum class ActionCode : int32_t {
    // Saved by number like the field states, so new orders need new numbers. Away is also the
    // initial value of a character whose constructor sets no order.
    Away = 0,
    Idle = 1,
    // The order that ResetFieldState gives, so a character is Free after both joining and leaving
    // a country.
    Free = 2,
    TerritoryExpansion = 3,
    AgriculturePolicy = 4,
    CommercePolicy = 5,
    IndustryPolicy = 6,
    Patrol = 7,
    Extension = 8,
    Research = 9,
    Production = 10,
    AllianceRequest = 11,
    ReinforcementRequest = 12,
    BreakAdvice = 13,
    // Training makes a character unavailable at its place, but unlike Recuperating it does not
    // keep it out of fights.
    Training = 14,
    Transfer = 15,
    Sortie = 16,
    Recuperating = 17
};

// Saved by number. The list's hiring cost is 0 for King and for any number without a name here.
enum class Rank : int32_t { King = 0, Retainer = 1, Soldier = 2, Mercenary = 3 };

// Holds each value twice: in the live fields, which the setters and getters use, and in the record
// image, which lags behind until CommitRecord.
class Character {
public:
    // This is an ordinary country value to the list, so asking for the characters of country 11
    // gives the pool itself.
    static constexpr int32_t kNoCountry = 11;  // the pool of characters that can be hired
    // Both coordinates are negative, which is what the draw order looks for when it gives a
    // character -1.
    static constexpr int32_t kOffMap = -100;   // both coordinates of a point not on the map

    // The command scene's sheet character.
    Character();
    // A character of a new world.
    Character(const char* name, const char* portraitName, const char* spriteName, int32_t id,
              int32_t x, int32_t y, int32_t country, Rank rank, int32_t createFlag);
    // A character rebuilt from a save image; its skills start empty.
    explicit Character(const CharacterRecord& record);

    // Changes only the stats; field state, order and position stay as they are.
    void LevelUp();
    void JoinCountry(int32_t x, int32_t y, int32_t countryId);
    void LeaveCountry();
    void ClearPositions();
    void ResetFieldState();
    void SetStats(const StatBlock& block) { stats = block; }
    void CopyDebuffSkill(const Skill& skill) { debuffSkill = skill; }
    // The state setters leave previousFieldState alone, so call this before changing state if the
    // old one is still needed.
    void RememberState() { previousFieldState = fieldState; }
    // Fills the save image from the live fields (the skills are saved separately).
    void CommitRecord();
    // Shows the state at the last CommitRecord. Later changes to the live fields are not in it.
    const CharacterRecord& GetRecord() const { return record; }

    static int32_t Random(int32_t range, int32_t base);

    // Field-state setters; each also shows the first sprite column.
    void SetThinking() { SetFieldState(FieldState::Thinking); }
    // None of these setters checks whether the change from the current state makes sense; that is
    // up to the caller.
    void SetMoving() { SetFieldState(FieldState::Moving); }
    void SetFighting() { SetFieldState(FieldState::Fighting); }
    void SetDefending() { SetFieldState(FieldState::Defending); }
    void SetPursuing() { SetFieldState(FieldState::Pursuing); }
    void SetDefeated() { SetFieldState(FieldState::Defeated); }

    // The order setters change actionCode only, so the field state and the points stay as they
    // were.
    void SetIdle() { actionCode = ActionCode::Idle; }
    void SetFree() { actionCode = ActionCode::Free; }
    void SetTerritoryExpansion() { actionCode = ActionCode::TerritoryExpansion; }
    void SetAgriculturePolicy() { actionCode = ActionCode::AgriculturePolicy; }
    void SetCommercePolicy() { actionCode = ActionCode::CommercePolicy; }
    void SetIndustryPolicy() { actionCode = ActionCode::IndustryPolicy; }
    void SetPatrol() { actionCode = ActionCode::Patrol; }
    void SetExtension() { actionCode = ActionCode::Extension; }
    void SetResearch() { actionCode = ActionCode::Research; }
    void SetProduction() { actionCode = ActionCode::Production; }
    void SetAllianceRequest() { actionCode = ActionCode::AllianceRequest; }
    void SetReinforcementRequest() { actionCode = ActionCode::ReinforcementRequest; }
    void SetBreakAdvice() { actionCode = ActionCode::BreakAdvice; }
    void SetTraining() { actionCode = ActionCode::Training; }
    void SetTransfer() { actionCode = ActionCode::Transfer; }
    void SetSortie() { actionCode = ActionCode::Sortie; }
    void SetRecuperating() { actionCode = ActionCode::Recuperating; }

    void SetPosition(int32_t x, int32_t y) { position = {x, y}; }
    void SetDestination(int32_t x, int32_t y) { destination = {x, y}; }
    void SetFightTarget(int32_t x, int32_t y) { fightTarget = {x, y}; }
    void SetHome(int32_t x, int32_t y) { home = {x, y}; }
    void SetCountry(int32_t countryId) { country = countryId; }
    // Changes the country alone. LeaveCountry also takes the character off the map and resets its
    // field state.
    void ClearCountry() { country = kNoCountry; }
    void SetMercenary() { rank = Rank::Mercenary; }
    void SetRecuperationMonths(int32_t n) { recuperationMonths = n; }
    void SetDrawOrder(int32_t n) { drawOrder = n; }
    void SetStepPhase(int32_t n) { stepPhase = n; }
    void SetFightCounter(int32_t n) { fightCounter = n; }
    // The mark stays until Uncheck or ResetFieldState removes it, and it is saved with the
    // character.
    void Check() { ticked = 1; }
    void Uncheck() { ticked = 0; }
    void SetAttacking() { attacking = 1; }
    void ClearAttacking() { attacking = 0; }
    void SetAttackFrame(int32_t n) { attackFrame = n; }
    void SetTechniqueIndex(int32_t n) { techniqueIndex = n; }
    void SetEffectFrame(int32_t n) { effectFrame = n; }
    void SetNormalAttack() { attackKind = 0; }
    void SetTechniqueAttack() { attackKind = 1; }
    void SetBuffActive() { buffActive = 1; }
    void ClearBuffActive() { buffActive = 0; }
    void SetBuffSkillIndex(int32_t n) { buffSkillIndex = n; }
    void SetBuffTimer(int32_t n) { buffTimer = n; }
    void SetDebuffed() { debuffed = 1; }
    void ClearDebuffed() { debuffed = 0; }
    void SetDebuffSkillIndex(int32_t n) { debuffSkillIndex = n; }
    void SetDebuffTimer(int32_t n) { debuffTimer = n; }
    // strikeMark is 0 for hit, 1 for guarded and 2 for done. It starts at 0, so a fresh character
    // reads the same as one marked hit.
    void SetStrikeMarkHit() { strikeMark = 0; }
    void SetStrikeMarkGuarded() { strikeMark = 1; }
    void SetStrikeMarkDone() { strikeMark = 2; }
    // For the field behaviours' walks and fights.
    void SetPursuitTarget(int32_t x, int32_t y) { pursuitTarget = {x, y}; }
    void SetStandPoint(int32_t x, int32_t y) { standPoint = {x, y}; }
    // Call this after a state setter, not before, because the state setters put the frame back to
    // 0.
    void SetAnimFrame(int32_t n) { animFrame = n; }

    const char* GetName() const { return name; }
    const char* GetPortraitName() const { return portraitName; }
    const char* GetSpriteName() const { return spriteName; }
    int32_t GetId() const { return id; }
    MapPoint GetPosition() const { return position; }
    MapPoint GetDestination() const { return destination; }
    MapPoint GetFightTarget() const { return fightTarget; }
    MapPoint GetStandPoint() const { return standPoint; }
    MapPoint GetPursuitTarget() const { return pursuitTarget; }
    MapPoint GetHome() const { return home; }
    int32_t GetRecuperation() const { return recuperationMonths; }
    int32_t GetDrawOrder() const { return drawOrder; }
    int32_t GetStepPhase() const { return stepPhase; }
    int32_t GetAnimFrame() const { return animFrame; }
    int32_t GetCountry() const { return country; }
    FieldState GetFieldState() const { return fieldState; }
    ActionCode GetActionCode() const { return actionCode; }
    FieldState GetPreviousFieldState() const { return previousFieldState; }
    bool IsChecked() const { return ticked != 0; }
    Rank GetRank() const { return rank; }
    int32_t GetFightCounter() const { return fightCounter; }
    int32_t GetStrikeMark() const { return strikeMark; }
    bool IsAttacking() const { return attacking != 0; }
    int32_t GetAttackFrame() const { return attackFrame; }
    int32_t GetTechniqueIndex() const { return techniqueIndex; }
    int32_t GetEffectFrame() const { return effectFrame; }
    int32_t GetAttackKind() const { return attackKind; }
    bool IsBuffActive() const { return buffActive != 0; }
    int32_t GetBuffSkillIndex() const { return buffSkillIndex; }
    int32_t GetBuffTimer() const { return buffTimer; }
    bool IsDebuffed() const { return debuffed != 0; }
    int32_t GetDebuffSkillIndex() const { return debuffSkillIndex; }
    // Gives access to this character's own copy, so changes made through the reference affect this
    // character's debuff and its next save image.
    Skill& GetDebuffSkill() { return debuffSkill; }
    const Skill& GetDebuffSkill() const { return debuffSkill; }
    int32_t GetDebuffTimer() const { return debuffTimer; }
    int32_t GetStrikeRounds() const { return strikeRounds; }
    const StatBlock& GetReserveStats() const { return reserveStats; }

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
    // The frame belongs to the state being left, so it starts again at 0, even when the state set
    // is the current one.
    void SetFieldState(FieldState state) {
        fieldState = state;
        animFrame = 0;
    }

    // No constructor fills this, not even the one that takes a record.
    CharacterRecord record;
    // The texts are not owned and must outlive the character. These three pointers have no initial
    // value, so every constructor has to set them.
    const char* name;
    const char* portraitName;
    const char* spriteName;
    int32_t id = 0;
    MapPoint position;
    MapPoint reservePointA;
    MapPoint destination;
    MapPoint fightTarget;
    MapPoint standPoint;
    MapPoint reservePointB;
    MapPoint reservePointC;
    MapPoint reservePointD;
    MapPoint pursuitTarget;
    MapPoint home;
    const char* reserveText;

public:
    // Public, so other code changes it directly and no setter of this class sees the change.
    // Combat power is recomputed on joining a country.
    StatBlock stats;  // the working stat block, read and changed by every phase

private:
    // Written to the save image but not read back by the record constructor.
    StatBlock reserveStats;
    int32_t recuperationMonths = 0;
    int32_t reserveInt1 = 0;
    int32_t reserveInt2 = 0;
    int32_t drawOrder = 0;
    int32_t stepPhase = 0;
    int32_t animFrame = 0;
    // The initial 0 differs from kNoCountry, so a constructor must choose the country itself.
    int32_t country = 0;
    FieldState fieldState = FieldState::Thinking;
    ActionCode actionCode = ActionCode::Away;
    FieldState previousFieldState = FieldState::Thinking;
    // 2 in a new world and after ResetFieldState, 0 after loading, because the record constructor
    // does not read it.
    int32_t reserveInt3 = 0;
    // A byte, as in the save image. Any value other than 0 counts as checked, and a loaded value
    // such as 5 is written back as 5.
    uint8_t ticked = 0;
    Rank rank = Rank::King;
    int32_t createFlag = 0;
    int32_t reserveInt4 = 0;
    uint8_t reserveByte = 0;
    int32_t fightCounter = 0;
    int32_t strikeMark = 0;
    uint8_t attacking = 0;
    int32_t attackFrame = 0;
    int32_t reserveInt5 = 0;
    int32_t techniqueIndex = 0;
    int32_t effectFrame = 0;
    int32_t reserveInt6 = 0;
    int32_t reserveInt7 = 0;
    // 0 is a normal attack and 1 a technique attack.
    int32_t attackKind = 0;
    uint8_t buffActive = 0;
    int32_t buffSkillIndex = 0;
    int32_t buffTimer = 0;
    uint8_t debuffed = 0;
    int32_t debuffSkillIndex = 0;
    int32_t reserveInt8 = 0;
    // Held by value, because the save image contains the skill itself next to its index.
    Skill debuffSkill;
    int32_t debuffTimer = 0;
    int32_t strikeRounds = 0;

public:
    SkillList skills;  // the skills it has learned
};
