// The field behaviours of Character: thinking, walking to a destination or the
// home post, pursuit, the fight beside an enemy and the resolution of a blow.
#include <cstdint>
#include <cstdlib>

#include "platform/Platform.h"
#include "world/Character.h"
#include "world/Saturating.h"

namespace {

// Both axes share these bounds. On a map 1920 wide they keep a position 48 from either edge, since
// 1920 - 48 = 1872.
constexpr int32_t kMapMin = 48;
constexpr int32_t kMapMax = 1872;

int32_t ClampMap(int32_t v) {
    if (v < kMapMin) return kMapMin;
    if (v > kMapMax) return kMapMax;
    return v;
}

// One axis of a step towards a target, never past it.
int32_t StepAxis(int32_t v, int32_t step, int32_t target) {
    // The difference is taken in 64 bits because two far-apart int32 values can overflow an int32.
    // With v = 100 and step = 7, a target of 105 gives 105 exactly, while a target of 120 gives
    // 107. Landing exactly on the target is what lets the callers test arrival with ==.
    const int64_t d = int64_t{target} - v;
    if (d > 0) return d <= step ? target : SaturatingAdd(v, step);
    if (d < 0) return -d <= step ? target : ClampToInt32(int64_t{v} - step);
    return v;
}

// base + rand() % range for a base that may lie near the int32 bounds.
int64_t WideRandom(int32_t range, int64_t base) { return base + plat::Rand() % range; }

// The axes advance independently, so a walker can finish one axis and go on straight along the
// other.
MapPoint StepTowards(MapPoint pos, MapPoint step, MapPoint target) {
    return MapPoint{StepAxis(pos.x, step.x, target.x), StepAxis(pos.y, step.y, target.y)};
}

// Experience for a landed blow by the level difference d = defender - attacker.
int32_t HitExp(int64_t d) {
    // A defender four levels above the attacker gives 3. From equal level down to nine below it is
    // still 1, and a defender ten or more levels below gives nothing.
    if (d >= 8) return 5;
    if (d >= 4) return 3;
    if (d >= 1) return 2;
    if (d >= -9) return 1;
    return 0;
}

// Experience for a defeat by the level difference.
int32_t KillExp(int64_t d) {
    // Strike adds this on top of the HitExp of the same blow: a hit that defeats an equal opponent
    // brings 1 + 50 = 51.
    if (d >= 3) return 80;
    if (d >= 1) return 60;
    if (d == 0) return 50;
    if (d >= -2) return 20;
    if (d >= -5) return 10;
    return 5;
}

// A double truncated toward zero, held in the int32 range.
int32_t Truncate(double v) {
    // The bounds are tested before the cast because converting a double outside the int32 range is
    // undefined behaviour.
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// The getter and setter passed must belong to the same stat. The 64-bit delta lets callers negate
// any int32 cost or damage, INT32_MIN included.
void AddTo(StatBlock& s, int32_t (StatBlock::*get)() const, void (StatBlock::*set)(int32_t),
           int64_t delta) {
    (s.*set)(SaturatingAdd((s.*get)(), delta));
}

// Offset of the standing point beside an enemy, for dx = own x - enemy x and
// dy = own y - enemy y. Sets keep where the standing point keeps its value.
MapPoint StandOffset(int32_t dx, int32_t dy, int32_t spread, bool& keep) {
    // The 16 points of the circle of radius 35, in the order of the directions.
    static const MapPoint kCircle[16] = {
        {-35, 0}, {-30, -10}, {-20, -20}, {-10, -30}, {0, -35}, {10, -30}, {20, -20}, {30, -10},
        {35, 0},  {30, 10},   {20, 20},   {10, 30},   {0, 35},  {-10, 30}, {-20, 20}, {-30, 10},
    };
    // -1 stands for "no direction matched". The sign of dy picks the half of the circle and dx the
    // point on it, so the result lies on the side where the character already is.
    int index = -1;
    if (dy == 0) {
        if (dx < 0) index = 0;
        else if (dx > 0) index = 8;
    } else if (dy < 0) {
        // Only dx is measured here, however large dy is. The bands leave gaps: dx of 1 to 4 either
        // side of zero, or beyond 34, matches nothing. For example dx = -20, dy = -18 gives index
        // 2, the point (-20, -20).
        if (dx >= -34 && dx <= -25) index = 1;
        else if (dx >= -24 && dx <= -15) index = 2;
        else if (dx >= -14 && dx <= -5) index = 3;
        else if (dx == 0) index = 4;
        else if (dx >= 5 && dx <= 14) index = 5;
        else if (dx >= 15 && dx <= 24) index = 6;
        else if (dx >= 25 && dx <= 34) index = 7;
    } else {
        // The bands run from right to left here so that the indexes go on round the circle in
        // order, which the step to the next index below relies on.
        if (dx >= 25 && dx <= 34) index = 9;
        else if (dx >= 15 && dx <= 24) index = 10;
        else if (dx >= 5 && dx <= 14) index = 11;
        else if (dx == 0) index = 12;
        else if (dx >= -14 && dx <= -5) index = 13;
        else if (dx >= -24 && dx <= -15) index = 14;
        else if (dx >= -34 && dx <= -25) index = 15;
    }
    keep = false;
    // Reached in the gaps between the bands and when both stand on the same spot. With spread set,
    // the old standing point is kept; without it, the zero offset makes the enemy's own position
    // the standing point.
    if (index < 0) {
        keep = spread != 0;
        return MapPoint{0, 0};
    }
    // Spread moves on to the next point of the circle, and the modulo takes 15 back to 0. A
    // character at (-20, -20) from its enemy is sent to (-10, -30), and from there to (0, -35), so
    // it circles the enemy.
    if (spread != 0) index = (index + 1) % 16;
    return kCircle[index];
}

// The walk cycle of the move, defend and pursue behaviours. The branches run
// as written: a phase outside 0..3 runs none of them.
void WalkCycle(Character& c, MapPoint step, MapPoint target) {
    // Four calls make one cycle with the frames 0, 1, 0, 2. The position changes only in phases 1
    // and 3, so a character covers its step on every second call.
    switch (c.GetStepPhase()) {
    case 0:
        c.SetAnimFrame(0);
        c.SetStepPhase(1);
        break;
    case 1: {
        c.SetAnimFrame(1);
        const MapPoint p = StepTowards(c.GetPosition(), step, target);
        c.SetPosition(p.x, p.y);
        c.SetStepPhase(2);
        break;
    }
    case 2:
        c.SetAnimFrame(0);
        c.SetStepPhase(3);
        break;
    case 3: {
        c.SetAnimFrame(2);
        const MapPoint p = StepTowards(c.GetPosition(), step, target);
        c.SetPosition(p.x, p.y);
        c.SetStepPhase(0);
        break;
    }
    default: break;
    }
    // A phase above 3 is brought back to 0 after the switch, so the cycle starts again on the next
    // call.
    if (c.GetStepPhase() > 3) c.SetStepPhase(0);
}

void ClampToMap(Character& c) {
    const MapPoint p = c.GetPosition();
    c.SetPosition(ClampMap(p.x), ClampMap(p.y));
}

}  // namespace

// Only the fight and the pursuit use the enemy, and both accept null. A state without a case here,
// such as Defeated, leaves the position as it is.
MapPoint Character::FieldTick(Character* enemy, int spreadFlag) {
    switch (fieldState) {
    case FieldState::Thinking: return FieldThink();
    case FieldState::Waiting: return FieldWait();
    case FieldState::Moving: return FieldMove();
    case FieldState::Fighting: return FieldFight(enemy, spreadFlag);
    case FieldState::Defending: return FieldDefend();
    case FieldState::Pursuing: return FieldPursue(enemy);
    default: return position;
    }
}

MapPoint Character::FieldThink() {
    // The test is != and not <, so HP above the maximum comes in here too. With 120 of 100, a
    // successful draw raises it to 121 and the cap then sets it to 100.
    if (stats.GetHp() != stats.GetMaxHp()) {
        const int32_t r = Random(100, 1);
        if (r < stats.GetHealingPower()) {
            AddTo(stats, &StatBlock::GetHp, &StatBlock::SetHp, 1);
            if (stats.GetHp() > stats.GetMaxHp()) stats.SetHp(stats.GetMaxHp());
        }
    }
    // SP recovers by the same pattern, but against a fixed threshold that no stat of the character
    // shifts.
    if (stats.GetSp() != stats.GetMaxSp()) {
        const int32_t r = Random(10, 1);
        if (r > 9) {
            AddTo(stats, &StatBlock::GetSp, &StatBlock::SetSp, 1);
            if (stats.GetSp() > stats.GetMaxSp()) stats.SetSp(stats.GetMaxSp());
        }
    }
    return position;
}

MapPoint Character::FieldWait() { return position; }

MapPoint Character::FieldMove() {
    if (fieldState != FieldState::Moving) return position;
    // Copied first, so that SetHome below gets the place just reached whatever the state reset
    // does to the fields.
    const MapPoint dest = destination;
    bool arrive = position == dest;
    if (!arrive) {
        const MapPoint step = ComputeStep(stats.GetMovePattern(), dest.x, dest.y);
        WalkCycle(*this, step, dest);
        // Tested again after the step, so an arrival is handled in the same tick in which the last
        // step lands.
        arrive = position == dest;
    }
    if (arrive) {
        // The place reached becomes the new home, the post FieldDefend later returns to. SetMoving
        // follows the reset because FieldScene::CheckArrival looks only at characters in the
        // Moving state.
        ResetFieldState();
        SetMoving();
        SetHome(dest.x, dest.y);
    }
    // The clamp comes after the arrival test, so a destination outside the bounds still counts as
    // reached when the step lands on it.
    ClampToMap(*this);
    return position;
}

MapPoint Character::FieldDefend() {
    if (fieldState != FieldState::Defending) return position;
    // Same course as FieldMove with the home post as target, except that arriving leaves the home
    // unchanged.
    const MapPoint post = home;
    bool atHome = position == post;
    if (!atHome) {
        const MapPoint step = ComputeStep(stats.GetMovePattern(), post.x, post.y);
        WalkCycle(*this, step, post);
        atHome = position == post;
    }
    if (atHome) {
        ResetFieldState();
        SetDefending();
    }
    ClampToMap(*this);
    return position;
}

MapPoint Character::FieldPursue(Character* enemy) {
    if (enemy == nullptr) return position;  // only an empty roster gives none
    // Taken anew on each call because the enemy moves too. The painter also reads it to turn the
    // unit towards its prey.
    pursuitTarget = enemy->GetPosition();
    // Pursuit uses pattern 1, the random split, whatever the character's own move pattern is. It
    // has no arrival test; on the enemy's spot the step simply changes nothing.
    const MapPoint step = ComputeStep(1, pursuitTarget.x, pursuitTarget.y);
    WalkCycle(*this, step, pursuitTarget);
    ClampToMap(*this);
    return position;
}

// Returns step lengths without direction; StepAxis takes the direction from the target. The
// patterns divide a total of the move step plus 2 between the axes.
MapPoint Character::ComputeStep(int pattern, int32_t targetX, int32_t targetY) {
    const int32_t m = stats.GetMoveStep();
    const int32_t full = SaturatingAdd(m, 2);
    // An unknown pattern gives a zero step: the walk cycle still animates, but the character stays
    // where it is.
    if (pattern < 1 || pattern > 3) return MapPoint{0, 0};
    // On a line with the target the whole total goes to the other axis. These two returns also
    // guarantee that neither distance is zero in the division below.
    if (position.x == targetX) return MapPoint{0, full};
    if (position.y == targetY) return MapPoint{full, 0};
    if (pattern == 1) {
        // A move step below 1 (from a file) still draws from a range of 1; a
        // huge one cannot overflow the sum.
        const int32_t sx = ClampToInt32(WideRandom(m < 1 ? 1 : m, 2));
        return MapPoint{sx, ClampToInt32(int64_t{full} - sx)};
    }
    const int64_t ax = std::llabs(int64_t{targetX} - position.x);
    const int64_t ay = std::llabs(int64_t{targetY} - position.y);
    if (ax == ay) return MapPoint{SaturatingAdd(m, 1), 1};
    // Whole-number ratio of the longer to the shorter distance, at least 1. It selects k, the
    // share of the 2 extra points that goes to the longer axis.
    const int64_t q = ax > ay ? ax / ay : ay / ax;
    int32_t k;
    // For a move step of 5 and distances 90 and 40, q is 2: pattern 2 takes k = 0 and steps 5 and
    // 2, pattern 3 takes k = 1 and steps 6 and 1. Where k is 2, the shorter axis gets no step.
    if (pattern == 2) k = q == 1 ? 1 : q == 2 ? 0 : q == 3 ? 1 : 2;
    else k = q == 1 ? 2 : q == 2 ? 1 : q == 3 ? 0 : 1;
    const int32_t major = SaturatingAdd(m, k);
    const int32_t minor = ClampToInt32(int64_t{full} - major);
    if (ax > ay) return MapPoint{major, minor};
    return MapPoint{minor, major};
}

MapPoint Character::FieldFight(Character* enemy, int spreadFlag) {
    if (fieldState != FieldState::Fighting) return position;
    if (enemy == nullptr) return position;  // only an empty roster gives none
    const MapPoint ep = enemy->GetPosition();
    const int32_t dx = ClampToInt32(int64_t{position.x} - ep.x);
    const int32_t dy = ClampToInt32(int64_t{position.y} - ep.y);
    bool keep = false;
    const MapPoint off = StandOffset(dx, dy, spreadFlag, keep);
    // When keep is set the zero offset means nothing, and the standing point of an earlier call
    // stays in force.
    if (!keep) standPoint = {SaturatingAdd(ep.x, off.x), SaturatingAdd(ep.y, off.y)};
    fightTarget = ep;
    const int32_t walk = SaturatingAdd(stats.GetMoveStep(), 3);
    const MapPoint step{walk, walk};
    // Phase 0 moves and strikes, phase 1 counts the round, then phases 2 and 3 alternate. Nothing
    // in this switch leads back to 0, so a new blow needs stepPhase to be reset elsewhere.
    switch (stepPhase) {
    case 0:
        animFrame = 2;
        position = StepTowards(position, step, standPoint);
        Strike(*enemy);
        stepPhase = 1;
        break;
    case 1:
        animFrame = 0;
        stepPhase = 2;
        strikeRounds = SaturatingAdd(strikeRounds, 1);
        break;
    case 2:
        animFrame = 2;
        stepPhase = 3;
        break;
    case 3:
        animFrame = 0;
        position = StepTowards(position, step, standPoint);
        stepPhase = 2;
        break;
    default: break;
    }
    if (stepPhase > 3) stepPhase = 0;
    ClampToMap(*this);
    return position;
}

void Character::Strike(Character& defender) {
    StatBlock& a = stats;
    StatBlock& d = defender.stats;
    // Positive when the defender is the higher one. Fixed before any experience is added, so both
    // rewards rest on the levels at the start of the blow.
    const int64_t levelDiff = int64_t{d.GetLevel()} - a.GetLevel();

    // A stored technique index that names no technique gives a normal blow.
    const Skill* technique = nullptr;
    if (attackKind == 1) technique = skills.NthOfKind(SkillKind::Technique, techniqueIndex);
    // Kept in 64 bits and allowed to go negative; the floor of 0 is applied only after critical
    // and guard.
    int64_t damage = int64_t{a.GetAttack()} - d.GetDefence();
    if (technique != nullptr) {
        damage += technique->GetPower();
        // Paid before the hit roll, so a technique that misses costs its SP as well.
        AddTo(a, &StatBlock::GetSp, &StatBlock::SetSp, -int64_t{technique->GetSpCost()});
    }
    AddTo(a, &StatBlock::GetAttackCount, &StatBlock::SetAttackCount, 1);
    AddTo(d, &StatBlock::GetDefendCount, &StatBlock::SetDefendCount, 1);

    // Each point of dexterity over evasion adds 3. At equal values the sum below is 100 to 199,
    // and 49 of the 100 draws exceed 150. A lead of 17 gives 151 and hits on any draw; a lag of 17
    // gives 49 and cannot hit without a bonus.
    int64_t hit = (int64_t{a.GetDexterity()} - d.GetEvasion()) * 3 + 100;
    if (technique != nullptr) hit += technique->GetHitBonus();

    if (WideRandom(100, hit) > 150) {
        AddTo(a, &StatBlock::GetExp, &StatBlock::SetExp, HitExp(levelDiff));
        SetStrikeMarkHit();
        int32_t dmg = ClampToInt32(damage);
        // An attack technique of 30 passes for draws 71 to 99, which is 29 in 100; a value of 1 or
        // less cannot pass.
        if (WideRandom(100, a.GetAttackTechnique()) > 100) {
            const int32_t extra = Random(5, 0);
            dmg = Truncate(extra + dmg * 1.5);
            AddTo(a, &StatBlock::GetCriticalCount, &StatBlock::SetCriticalCount, 1);
            if (int64_t{a.GetLevel()} <= int64_t{d.GetLevel()} + 20)
                AddTo(a, &StatBlock::GetExp, &StatBlock::SetExp, 1);
        }
        // The guard works on the damage after the critical: 21 with an extra of 3 becomes 34, and
        // halving with an extra of -2 leaves 15.
        if (WideRandom(100, d.GetDefenceTechnique()) > 100) {
            const int32_t extra = Random(5, -4);
            dmg = Truncate(extra + dmg * 0.5);
            AddTo(d, &StatBlock::GetGuardCount, &StatBlock::SetGuardCount, 1);
            if (int64_t{d.GetLevel()} <= int64_t{a.GetLevel()} + 20)
                AddTo(d, &StatBlock::GetExp, &StatBlock::SetExp, 1);
            SetStrikeMarkGuarded();
        }
        // Without this floor a defence above the attack would give the defender HP. A blow of 0
        // damage still counts as a hit.
        if (dmg < 0) dmg = 0;
        AddTo(a, &StatBlock::GetHitCount, &StatBlock::SetHitCount, 1);
        AddTo(d, &StatBlock::GetHp, &StatBlock::SetHp, -int64_t{dmg});
    } else {
        AddTo(d, &StatBlock::GetEvasionCount, &StatBlock::SetEvasionCount, 1);
    }
    SetStrikeMarkDone();

    if (d.GetHp() <= 0) {
        AddTo(a, &StatBlock::GetExp, &StatBlock::SetExp, KillExp(levelDiff));
        AddTo(a, &StatBlock::GetKillCount, &StatBlock::SetKillCount, 1);
        d.SetHp(0);
        // The state is remembered before SetDefeated, while fieldState still holds what the
        // defender was doing. FieldScene::HandleDefeated later picks up the Defeated state.
        defender.RememberState();
        defender.SetDefeated();
    }
    // The rates are refreshed last, once all counts of this blow are in.
    a.UpdateHitRate();
    a.UpdateCriticalRate();
    d.UpdateEvasionRate();
    d.UpdateGuardRate();
    // Only the attacker is tested here; experience the defender gained by guarding does not raise
    // its level in this call.
    if (a.GetExp() >= 100) LevelUp();
}
