#include "save/SlotRangeCheck.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

#include "media/PagerArrows.h"
#include "save/MenuState.h"
#include "world/Character.h"
#include "world/CharacterRecord.h"
#include "world/City.h"
#include "world/CityRecord.h"
#include "world/Country.h"
#include "world/CountryRecord.h"
#include "world/Skill.h"
#include "world/SkillList.h"
#include "world/SkillRecord.h"

namespace {

constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
// Map positions: the 1920x1920 field map; the pool of characters waits at -100.
constexpr int64_t kMapLo = -100, kMapHi = 1920;
// Mini-map dots on the side panel: the 192-pixel map drawn at (4, 284).
constexpr int64_t kMiniXLo = 4, kMiniXHi = 4 + 192, kMiniYLo = 284, kMiniYHi = 284 + 192;
// Counters the game adds to without saturating stay far below the int32 limits.
constexpr int64_t kCounterMax = 1000000000;

// A bound: base plus one of the slot's counts.
enum class Count { None, Countries, Cities, Characters };
struct Bound {
    int64_t base;
    Count plus = Count::None;
};

enum class Rule {
    Range,        // lo <= v <= hi
    MenuState,    // one of the menu states
    Arrows,       // one of the pager arrow states
    FieldState,   // one of the field states
    CountryId,    // the id of a country of the slot
    CountryIdOr,  // the same, or the value lo
};

struct Field {
    size_t offset;
    uint8_t size;  // 1 or 4
    Bound lo, hi;
    Rule rule = Rule::Range;
};

constexpr Field R(size_t offset, Bound lo, Bound hi) { return Field{offset, 4, lo, hi}; }
constexpr Field Flag(size_t offset) { return Field{offset, 1, {0}, {1}}; }
constexpr Field Any(size_t offset) { return Field{offset, 4, {kMin}, {kMax}}; }

// ---- t file (StateRecord) ----
using S = StateRecord;
// clang-format off
const Field kStateFields[] = {
    R(S::kPointerX, {0}, {65535}),     R(S::kPointerY, {0}, {65535}),
    R(S::kClickX, {0}, {65535}),       R(S::kClickY, {0}, {65535}),
    R(S::kRightClickX, {0}, {65535}),  R(S::kRightClickY, {0}, {65535}),
    R(S::kOwnCityIndex, {0}, {0, Count::Cities}),
    R(S::kOwnCityCount, {0}, {0, Count::Cities}),
    R(S::kChoiceIndex, {-1}, {0, Count::Characters}),
    R(S::kChoiceCount, {0}, {0, Count::Characters}),
    R(S::kActingIndex, {0}, {-1, Count::Countries}),
    R(S::kTurnIndex, {0}, {0, Count::Countries}),
    R(S::kTurnTick, {0}, {10}),
    R(S::kDiplomacyTarget, {-1}, {6}),
    Any(S::kSpareState),  // nothing reads it
    Field{S::kMenuState, 4, {0}, {0}, Rule::MenuState},
    // 0 only between an ending and the next game's first turn, when nothing saves.
    Field{S::kActingCountryId, 4, {0}, {0}, Rule::CountryId},
    Field{S::kOwnCityArrows, 4, {0}, {0}, Rule::Arrows},
    Field{S::kChoiceArrows, 4, {0}, {0}, Rule::Arrows},
    Flag(S::kPlayerTurn), Flag(S::kStepFlag), Flag(S::kDiplomacyStep),
    R(S::kMonth, {1}, {12}),
    R(S::kTurnCount, {1}, {kCounterMax}),  // one a month: centuries of play, room to go on
    Flag(S::kEndingPending),
    R(S::kSurvivorTurns, {0}, {kCounterMax}),
};
// clang-format on

// ---- k file (CountryRecord) ----
using K = CountryRecord;
// clang-format off
const Field kCountryFields[] = {
    R(K::kNumber, {0}, {6}),
    R(K::kFunds, {kMin}, {kMax}),  // a computer's pay may take funds below 0 month after month
    R(K::kMaxPersonnel, {0}, {kCounterMax}),
    R(K::kPersonnel, {0}, {0, Count::Characters}),
    Any(K::kReservedValue),
    R(K::kCityCount, {0}, {0, Count::Cities}),
    R(K::kStrength, {kMin}, {kMax}),
    R(K::kAgriculture, {0}, {kMax}), R(K::kCommerce, {0}, {kMax}), R(K::kIndustry, {0}, {kMax}),
    R(K::kExtensionPoints, {0}, {kCounterMax}),
    R(K::kId, {1}, {6}),
    R(K::kController, {0}, {1}),
    R(K::kDomesticTemper, {0}, {3}), Any(K::kReservedTemper),
    R(K::kAttackTemper, {0}, {3}), R(K::kHireTemper, {0}, {3}),
    R(K::kTurnOrder, {0}, {-1, Count::Countries}),
    R(K::kTurnsTaken, {0}, {kCounterMax}),
};
// clang-format on

// ---- stat block images (in k and c records), relative to the block ----
// clang-format off
const Field kStatFields[] = {
    R(4, {1}, {kCounterMax}),    // level
    R(8, {0}, {kMax}),           // exp
    R(12, {1}, {kMax}),          // maxHp
    R(16, {0}, {kMax}),          // hp
    R(20, {0}, {kMax}),          // maxSp
    Any(24),                     // sp: a character's own floor (SpFloorOf); templates' is 0
    // attack, defence, dexterity, evasion: the lowest a character starts with (12, 5, 6,
    // 6) less the strongest debuff a character can cast (6, 3, 3, 6); levels only add.
    R(28, {0}, {kMax}), R(32, {0}, {kMax}), R(36, {0}, {kMax}), R(40, {0}, {kMax}),
    R(44, {1}, {kMax}),          // moveStep
    // attackSpeed: 10 at the lowest start less a debuff (4); a level-up's cap of 50 under a
    // buff (6) leaves 44 when the buff ends.
    R(48, {0}, {kMax}),
    R(56, {0}, {kMax}), R(60, {0}, {kMax}), R(64, {0}, {kMax}),
    R(76, {0}, {kMax}), R(80, {0}, {kMax}),  // attack and hit counts
    R(84, {0}, {100}),                        // rates: written as 0, recomputed
    R(88, {0}, {kMax}), R(92, {0}, {100}),
    R(96, {0}, {kMax}), R(100, {0}, {kMax}), R(104, {0}, {100}),
    R(108, {0}, {kMax}), R(112, {0}, {100}), R(116, {0}, {kMax}),
    R(120, {0}, {kMax}), R(124, {0}, {kMax}), R(128, {0}, {kMax}), R(132, {0}, {kMax}),
    R(140, {0}, {kMax}),
    R(144, {0}, {kCounterMax}),  // movePattern
    R(152, {0}, {kCounterMax}), R(156, {0}, {kCounterMax}),  // salary, hiring cost per level
};
// clang-format on
// The soldier template of a country is a plain template: its counters stay 0 and its
// sp is never spent.
const Field kTemplateCounters[] = {R(24, {0}, {kMax}), R(76, {0}, {0}), R(80, {0}, {0}),
                                   R(88, {0}, {0}),    R(96, {0}, {0}), R(100, {0}, {0}),
                                   R(108, {0}, {0}),   R(116, {0}, {0})};

// ---- b file (CityRecord) ----
using B = CityRecord;
// clang-format off
const Field kCityFields[] = {
    R(B::kId, {1}, {kCounterMax}),
    R(B::kPopulation, {0}, {999999}),
    R(B::kPendingGrowth, {0}, {kCounterMax}),
    R(B::kAgriculture, {0}, {kCounterMax}), R(B::kCommerce, {0}, {kCounterMax}),
    R(B::kIndustry, {0}, {kCounterMax}),
    Any(B::kSpare1),
    R(B::kGovernorId, {0}, {kMax}), R(B::kAdviserId, {0}, {kMax}),
    R(B::kSentiment, {1}, {100}),
    Any(B::kSpare2),
    Any(B::kStrength),  // recomputed at the start of every turn
    R(B::kMapX, {0}, {kMapHi - 1}), R(B::kMapY, {0}, {kMapHi - 1}),
    R(B::kMiniX, {kMiniXLo}, {kMiniXHi}), R(B::kMiniY, {kMiniYLo}, {kMiniYHi}),
    Field{B::kOwner, 4, {City::kNeutral}, {0}, Rule::CountryIdOr},
    Flag(B::kHiredThisTurn), Flag(B::kRiot),
};
// clang-format on

// ---- c file (CharacterRecord) ----
using C = CharacterRecord;
// clang-format off
const Field kCharacterFields[] = {
    R(C::kId, {0}, {kMax}),
    R(C::kPosition, {kMapLo}, {kMapHi}), R(C::kPosition + 4, {kMapLo}, {kMapHi}),
    R(C::kDestination, {kMapLo}, {kMapHi}), R(C::kDestination + 4, {kMapLo}, {kMapHi}),
    R(C::kFightTarget, {kMapLo}, {kMapHi}), R(C::kFightTarget + 4, {kMapLo}, {kMapHi}),
    R(C::kStandPoint, {kMapLo}, {kMapHi}), R(C::kStandPoint + 4, {kMapLo}, {kMapHi}),
    R(C::kReservePointB, {kMapLo}, {kMapHi}), R(C::kReservePointB + 4, {kMapLo}, {kMapHi}),
    R(C::kReservePointC, {kMapLo}, {kMapHi}), R(C::kReservePointC + 4, {kMapLo}, {kMapHi}),
    R(C::kHome, {kMapLo}, {kMapHi}), R(C::kHome + 4, {kMapLo}, {kMapHi}),
    R(C::kRecuperationMonths, {0}, {kCounterMax}),
    R(C::kDrawOrder, {-1}, {0, Count::Characters}),  // -1 until first drawn
    R(C::kStepPhase, {0}, {3}),
    R(C::kAnimFrame, {0}, {3}),
    Field{C::kCountry, 4, {Character::kNoCountry}, {0}, Rule::CountryIdOr},
    Field{C::kFieldState, 4, {0}, {0}, Rule::FieldState},
    R(C::kActionCode, {0}, {17}),
    Field{C::kPreviousFieldState, 4, {0}, {0}, Rule::FieldState},
    Flag(C::kTicked),
    R(C::kRank, {0}, {3}),
    Flag(C::kReserveByte),
    R(C::kFightCounter, {0}, {kCounterMax}),
    R(C::kStrikeMark, {0}, {kCounterMax}),
    Flag(C::kAttacking),
    R(C::kAttackFrame, {0}, {kCounterMax}),
    R(C::kTechniqueIndex, {0}, {kCounterMax}),
    R(C::kEffectFrame, {0}, {kCounterMax}),
    R(C::kAttackKind, {0}, {1}),
    Flag(C::kBuffActive),
    R(C::kBuffSkillIndex, {0}, {kCounterMax}),
    R(C::kBuffTimer, {0}, {kCounterMax}),
    Flag(C::kDebuffed),
    R(C::kDebuffSkillIndex, {0}, {kCounterMax}),
    R(C::kDebuffTimer, {0}, {kCounterMax}),
    R(C::kStrikeRounds, {0}, {kCounterMax}),
};
// clang-format on

// ---- skill records (in the c file, and the live half of a debuff copy) ----
using K2 = SkillRecord;
// clang-format off
const Field kSkillFields[] = {
    R(K2::kId, {0}, {kMax}),
    R(K2::kSpCost, {0}, {kCounterMax}),
    R(K2::kPower, {0}, {kCounterMax}),
    R(K2::kHitBonus, {-kCounterMax}, {kCounterMax}),
    R(K2::kDuration, {0}, {kCounterMax}),
    R(K2::kKind, {0}, {2}),
    R(K2::kBuffStat, {0}, {5}), R(K2::kDebuffStat, {0}, {5}),
    R(K2::kEffectRow, {0}, {63}),
    R(K2::kEffectLastFrame, {0}, {63}),
    R(K2::kAttackFrames, {0}, {kCounterMax}),
};
// clang-format on

// clang-format off
constexpr int32_t F(FieldState s) { return static_cast<int32_t>(s); }
constexpr int32_t kFieldStates[] = {
    F(FieldState::Thinking), F(FieldState::Waiting),   F(FieldState::Moving),
    F(FieldState::Fighting), F(FieldState::Defending), F(FieldState::Pursuing),
    F(FieldState::Defeated), F(FieldState::Resting)};
constexpr int32_t kArrowStates[] = {ArrowState::Both, ArrowState::First, ArrowState::Last,
                                    ArrowState::Single};

// The slot's counts; -1 for a file that did not read, whose bounds are passed over.
struct Counts {
    int64_t countries, cities, characters;
    const CountryList* k;  // null when the k file did not read
};
// clang-format on

bool Known(const Bound& b, const Counts& n) {
    switch (b.plus) {
    case Count::Countries: return n.countries >= 0;
    case Count::Cities: return n.cities >= 0;
    case Count::Characters: return n.characters >= 0;
    case Count::None: break;
    }
    return true;
}

int64_t Resolve(const Bound& b, const Counts& n) {
    switch (b.plus) {
    case Count::Countries: return b.base + n.countries;
    case Count::Cities: return b.base + n.cities;
    case Count::Characters: return b.base + n.characters;
    case Count::None: break;
    }
    return b.base;
}

template <size_t N>
bool OneOf(int64_t v, const int32_t (&set)[N]) {
    return std::ranges::any_of(set, [v](int32_t s) { return v == s; });
}

int64_t ValueAt(const uint8_t* p, const Field& f) {
    if (f.size == 1) return p[f.offset];
    return RecordBytes::GetInt32(p + f.offset);
}

// Whether every field of the table holds a value in its range. A rule that needs a
// list the slot did not give is passed over.
template <size_t N>
bool InRange(const uint8_t* p, const Field (&table)[N], const Counts& n) {
    for (const Field& f : table) {
        const int64_t v = ValueAt(p, f);
        bool ok = true;
        switch (f.rule) {
        case Rule::Range: {
            if (!Known(f.lo, n) || !Known(f.hi, n)) break;
            const int64_t lo = Resolve(f.lo, n), hi = Resolve(f.hi, n);
            // A count-relative bound never reaches below a fixed one of 0.
            ok = v >= lo && v <= (hi < lo ? lo : hi);
            break;
        }
        case Rule::MenuState: ok = OneOf(v, MenuState::kLoadable); break;
        case Rule::Arrows: ok = OneOf(v, kArrowStates); break;
        case Rule::FieldState: ok = OneOf(v, kFieldStates); break;
        case Rule::CountryIdOr:
            if (v == f.lo.base) break;
            [[fallthrough]];
        case Rule::CountryId: ok = !n.k || n.k->FindById(static_cast<int32_t>(v)) != nullptr; break;
        }
        if (!ok) return false;
    }
    return true;
}

template <size_t N>
bool StatsInRange(const uint8_t* block, const Field (&table)[N]) {
    return InRange(block, table, Counts{0, 0, 0, nullptr});
}

bool CountriesInRange(const CountryList& k, const Counts& n) {
    for (int32_t i = 0; i < k.GetCount(); ++i) {
        // A loaded country's image is made here as a save would.
        Country copy = *k.At(i);
        copy.CommitRecord();
        const CountryRecord& r = copy.GetRecord();
        if (!InRange(r.bytes.data(), kCountryFields, n)) return false;
        if (!StatsInRange(r.bytes.data() + K::kSoldierStats, kStatFields) ||
            !StatsInRange(r.bytes.data() + K::kSoldierStats, kTemplateCounters))
            return false;
    }
    return true;
}

bool CitiesInRange(const CityList& b, const Counts& n) {
    for (int32_t i = 0; i < b.GetCount(); ++i) {
        City copy = *b.At(i);
        copy.CommitRecord();
        const CityRecord& r = copy.GetRecord();
        if (!InRange(r.bytes.data(), kCityFields, n)) return false;
    }
    return true;
}

// A technique is drawn while sp >= its cost, a buff and a debuff cast in the same
// decision are paid at once, and the strike pays the technique after them: sp goes no
// lower than the dearest technique, buff and debuff of the character's own skills.
int64_t SpFloorOf(const SkillList& skills) {
    int64_t dearest[3] = {0, 0, 0};
    for (int32_t j = 0; j < skills.GetCount(); ++j) {
        const Skill* s = skills.At(j);
        const auto kind = static_cast<size_t>(s->GetKind());
        if (kind < 3) dearest[kind] = std::max<int64_t>(dearest[kind], s->GetSpCost());
    }
    return -(dearest[0] + dearest[1] + dearest[2]);
}

bool CharactersInRange(const CharacterList& c, const Counts& n) {
    for (int32_t i = 0; i < c.GetCount(); ++i) {
        Character copy = *c.At(i);
        copy.CommitRecord();
        const CharacterRecord& r = copy.GetRecord();
        if (!InRange(r.bytes.data(), kCharacterFields, n)) return false;
        if (!StatsInRange(r.bytes.data() + C::kStats, kStatFields)) return false;
        if (r.Int(C::kStats + 24) < SpFloorOf(copy.skills)) return false;
        if (!InRange(r.bytes.data() + C::kDebuffSkillLive, kSkillFields, n)) return false;
        for (int32_t j = 0; j < copy.skills.GetCount(); ++j) {
            Skill* s = copy.skills.At(j);
            s->CommitRecord();
            if (!InRange(s->GetRecord().bytes.data(), kSkillFields, n)) return false;
        }
    }
    return true;
}

// The player's turn belongs to the player's country, before every country has had its turn.
bool PlayerTurnHolds(const StateRecord& t, const CountryList& k) {
    if (t.GetByte(S::kPlayerTurn) != 1) return true;
    const Country* acting = k.FindById(t.GetInt(S::kActingCountryId));
    return acting && acting->GetController() == 0 && t.GetInt(S::kTurnIndex) < k.GetCount();
}

}  // namespace

void SlotRangeCheck::Check(const StateRecord& t, const CountryList& k, const CityList& b,
                           const CharacterList& c, bool failed[4]) {
    const Counts n{failed[kK] ? -1 : k.GetCount(), failed[kB] ? -1 : b.GetCount(),
                   failed[kC] ? -1 : c.GetCount(), failed[kK] ? nullptr : &k};
    if (!failed[kT] && !InRange(t.Data(), kStateFields, n)) failed[kT] = true;
    if (!failed[kK] && !CountriesInRange(k, n)) failed[kK] = true;
    if (!failed[kB] && !CitiesInRange(b, n)) failed[kB] = true;
    if (!failed[kC] && !CharactersInRange(c, n)) failed[kC] = true;
    if (!failed[kT] && !failed[kK] && !PlayerTurnHolds(t, k)) failed[kT] = true;
}
