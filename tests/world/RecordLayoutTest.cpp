// Every field of the save images at its own offset: a record filled with a distinct value
// per field, rebuilt into a live object, read through the getters and committed again.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "world/Character.h"
#include "world/City.h"
#include "world/Country.h"
#include "world/NameTable.h"
#include "world/SkillList.h"

namespace {

// The value that the tests store at a record offset.
int32_t V(size_t offset) { return 100000 + static_cast<int32_t>(offset); }

// Records hold a name as its table reference, not as text, so a name written into a record has to
// be in NameTable; another text would store the kUnknown reference.
int32_t Ref(const char* text) { return static_cast<int32_t>(NameTable::RefOf(text)); }

// A block with every field set and rates and combat power that a load must not keep.
StatBlock OddBlock(const char* name) {
    // The counters are 20 attacks, 9 hits, 4 criticals, 12 defends, 3 guards and 5 evasions. The
    // updates below turn them into hit, critical, guard and evasion rates of 45, 44, 42 and 41, so
    // a load that failed to clear a rate would show a non-zero value.
    StatBlock b(name, 7, 55, 230, 190, 31, 29, 21, 9, 12, 10, 4, 15, 46, 33, 25, 40, 3, 20, 9, 4,
                12, 3, 5, 2, 61, 62, 63, 64, 65, 66, 2, 67, 40, 600);
    b.UpdateHitRate();
    b.UpdateCriticalRate();
    b.UpdateGuardRate();
    b.UpdateEvasionRate();
    // Replaces the short sum 21 + 9 + 12 + 10 = 52 with the larger full formula, so the tests can
    // tell a kept combat power from one reset by the load.
    b.RecomputeCombatPower();
    return b;
}

// The image a commit writes for a block: through Assign.
void AssignedImage(const StatBlock& b, uint8_t* out) {
    // Assign zeroes the rates and sets combat power back to the short sum while the counters stay,
    // so this image differs from one written straight from the block.
    StatBlock image;
    image.Assign(b);
    image.WriteImage(out);
}

// Pairs a record offset with a getter. The lambdas in the table capture nothing, which lets them
// convert to this plain function pointer.
struct IntField {
    size_t offset;
    int32_t (*get)(const Character&);
};

// The getter checks cover the load and the byte comparison after CommitRecord covers the save.
// Both are needed, because a load and a commit that shared the same wrong offset would still give
// back equal bytes.
TEST(CharacterRecordLayout, RecordConstructorRestoresTheMarkedFieldsAndCommitWritesThemBack) {
    using R = CharacterRecord;
    CharacterRecord in;
    // Each four-byte word gets a value of its own, for example 100024 at offset 24, so a getter
    // that reads a neighbouring word fails. This fill has to come first, because the fields that
    // need meaningful content are overwritten afterwards.
    for (size_t off = 0; off < R::kSize; off += 4) in.SetInt(off, V(off));
    // The fill values are far above the table's 159 entries, so the text fields need real
    // references before the load.
    in.SetInt(R::kName, Ref("クリフ"));
    in.SetInt(R::kPortraitName, Ref("クリフ"));
    in.SetInt(R::kSpriteName, Ref("クリフA"));
    in.SetInt(R::kReserveText, Ref("クリフ"));
    OddBlock("クリフ").WriteImage(in.bytes.data() + R::kStats);
    OddBlock("ザイル").WriteImage(in.bytes.data() + R::kReserveStats);
    for (size_t off : {R::kTicked, R::kReserveByte, R::kAttacking, R::kBuffActive, R::kDebuffed}) {
        // The flag is the first byte of its word and the other three are marked with 0xAB. The
        // flags must still read as true, and the commit must give zeros where the marks were.
        in.SetInt(off, 0);
        in.SetByte(off, 1);
        for (size_t pad = off + 1; pad < off + 4; ++pad) in.bytes[pad] = 0xAB;  // reserved
    }
    // The debuff copy: an image half of any bytes, a live half of a known skill.
    for (size_t off = R::kDebuffSkill; off < R::kDebuffSkillLive; ++off)
        in.bytes[off] = static_cast<uint8_t>(off);
    // The image half filled above must come back from the commit byte for byte. The live half is
    // what the getters read, so it holds a real skill whose name, hit bonus 1 and attack frames 9
    // can be checked after the load.
    Skill jagan("邪眼", 117, 8, 6, 1, 2, 30, 3, 2, 4, 5, 6, 25, 7, 8, 9);
    std::memcpy(in.bytes.data() + R::kDebuffSkillLive, jagan.LiveRecord().bytes.data(), 64);

    Character c(in);
    EXPECT_STREQ(c.GetName(), "クリフ");
    EXPECT_STREQ(c.GetPortraitName(), "クリフ");
    EXPECT_STREQ(c.GetSpriteName(), "クリフA");
    const IntField ints[] = {
        {R::kId, [](const Character& x) { return x.GetId(); }},
        {R::kPosition, [](const Character& x) { return x.GetPosition().x; }},
        {R::kPosition + 4, [](const Character& x) { return x.GetPosition().y; }},
        {R::kDestination, [](const Character& x) { return x.GetDestination().x; }},
        {R::kDestination + 4, [](const Character& x) { return x.GetDestination().y; }},
        {R::kFightTarget, [](const Character& x) { return x.GetFightTarget().x; }},
        {R::kFightTarget + 4, [](const Character& x) { return x.GetFightTarget().y; }},
        {R::kStandPoint, [](const Character& x) { return x.GetStandPoint().x; }},
        {R::kStandPoint + 4, [](const Character& x) { return x.GetStandPoint().y; }},
        {R::kHome, [](const Character& x) { return x.GetHome().x; }},
        {R::kHome + 4, [](const Character& x) { return x.GetHome().y; }},
        {R::kRecuperationMonths, [](const Character& x) { return x.GetRecuperation(); }},
        {R::kDrawOrder, [](const Character& x) { return x.GetDrawOrder(); }},
        {R::kStepPhase, [](const Character& x) { return x.GetStepPhase(); }},
        {R::kAnimFrame, [](const Character& x) { return x.GetAnimFrame(); }},
        {R::kCountry, [](const Character& x) { return x.GetCountry(); }},
        {R::kFieldState,
         [](const Character& x) { return static_cast<int32_t>(x.GetFieldState()); }},
        {R::kActionCode,
         [](const Character& x) { return static_cast<int32_t>(x.GetActionCode()); }},
        {R::kPreviousFieldState,
         [](const Character& x) { return static_cast<int32_t>(x.GetPreviousFieldState()); }},
        {R::kRank, [](const Character& x) { return static_cast<int32_t>(x.GetRank()); }},
        {R::kFightCounter, [](const Character& x) { return x.GetFightCounter(); }},
        {R::kStrikeMark, [](const Character& x) { return x.GetStrikeMark(); }},
        {R::kAttackFrame, [](const Character& x) { return x.GetAttackFrame(); }},
        {R::kTechniqueIndex, [](const Character& x) { return x.GetTechniqueIndex(); }},
        {R::kEffectFrame, [](const Character& x) { return x.GetEffectFrame(); }},
        {R::kAttackKind, [](const Character& x) { return x.GetAttackKind(); }},
        {R::kBuffSkillIndex, [](const Character& x) { return x.GetBuffSkillIndex(); }},
        {R::kBuffTimer, [](const Character& x) { return x.GetBuffTimer(); }},
        {R::kDebuffSkillIndex, [](const Character& x) { return x.GetDebuffSkillIndex(); }},
        {R::kDebuffTimer, [](const Character& x) { return x.GetDebuffTimer(); }},
        {R::kStrikeRounds, [](const Character& x) { return x.GetStrikeRounds(); }},
    };
    for (const IntField& f : ints) EXPECT_EQ(f.get(c), V(f.offset)) << "offset " << f.offset;
    EXPECT_EQ(c.GetPursuitTarget(), (MapPoint{0, 0}));  // not restored
    EXPECT_TRUE(c.IsChecked());
    EXPECT_TRUE(c.IsAttacking());
    EXPECT_TRUE(c.IsBuffActive());
    EXPECT_TRUE(c.IsDebuffed());
    // Combat power comes back as the short sum 52 and the hit rate as 0, although the record held
    // the full power and a rate of 45. The kill count of 2 is kept.
    EXPECT_EQ(c.stats.GetCombatPower(), 21 + 9 + 12 + 10);
    EXPECT_EQ(c.stats.GetHitRate(), 0);
    EXPECT_EQ(c.stats.GetKillCount(), 2);
    EXPECT_EQ(c.GetReserveStats().GetMaxHp(), 80);  // keeps the defaults
    EXPECT_STREQ(c.GetDebuffSkill().GetName(), "邪眼");
    EXPECT_EQ(c.GetDebuffSkill().GetHitBonus(), 1);
    EXPECT_EQ(c.GetDebuffSkill().GetAttackFrames(), 9);

    // Committed again: what was restored comes back, the rest is 0 or the defaults.
    CharacterRecord want = in;
    // Half-open byte ranges that do not survive the round trip, such as [24, 32) for two ints. The
    // input had non-zero values there, and the commit must give zeros.
    for (auto [from, to] : {std::pair<size_t, size_t>{24, 32},
                            {72, 88},
                            {96, 100},
                            {424, 432},
                            {460, 464},
                            {472, 480}}) {
        for (size_t off = from; off < to; ++off) want.bytes[off] = 0;
    }
    for (size_t off : {R::kTicked, R::kReserveByte, R::kAttacking, R::kBuffActive, R::kDebuffed}) {
        for (size_t pad = off + 1; pad < off + 4; ++pad) want.bytes[pad] = 0;
    }
    // The loaded stats come back as Assign would leave them, and the reserve stats as a default
    // block, whatever the input record held there.
    AssignedImage(OddBlock("クリフ"), want.bytes.data() + R::kStats);
    StatBlock().WriteImage(want.bytes.data() + R::kReserveStats);
    c.CommitRecord();
    for (size_t off = 0; off < R::kSize; ++off) {
        EXPECT_EQ(c.GetRecord().bytes[off], want.bytes[off]) << "offset " << off;
    }
}

// The record constructor does not restore the pursuit target, so the round trip above sees only
// zeros for it. Here the object is built from arguments and given its target through the setter,
// which lets the commit be checked with real values.
TEST(CharacterRecordLayout, CommitPutsTheUnrestoredFieldsAtTheirOffsets) {
    using R = CharacterRecord;
    Character c("クリフ", "クリフ", "クリフA", 2, 1114, 723, 1, Rank::Retainer, 1);
    c.SetPursuitTarget(1300, 900);
    c.CommitRecord();
    const CharacterRecord& r = c.GetRecord();
    EXPECT_EQ(r.Int(R::kPursuitTarget), 1300);
    EXPECT_EQ(r.Int(R::kPursuitTarget + 4), 900);
    EXPECT_EQ(r.Int(R::kReserveInt3), 2);
    EXPECT_EQ(r.Int(R::kCreateFlag), 1);
    EXPECT_EQ(r.Int(R::kReservePointA), 0);
    EXPECT_EQ(r.Int(R::kReserveText), 0);
    EXPECT_EQ(r.Int(R::kRank), 1);
    EXPECT_EQ(r.Int(R::kActionCode), 2);
}

// The same round trip as for characters, with one difference: apart from the soldier stats, each
// byte of the record must survive, so no range is zeroed in the expected copy.
TEST(CountryRecordLayout, EveryFieldAtItsOffset) {
    using R = CountryRecord;
    CountryRecord in;
    for (size_t off = 0; off < R::kSize; off += 4) in.SetInt(off, V(off));
    in.SetInt(R::kName, Ref("レイン王国"));
    OddBlock("民間兵").WriteImage(in.bytes.data() + R::kSoldierStats);

    Country c(in);
    EXPECT_STREQ(c.GetName(), "レイン王国");
    const struct {
        size_t offset;
        int32_t (*get)(const Country&);
    } ints[] = {
        {R::kNumber, [](const Country& x) { return x.GetNumber(); }},
        {R::kFunds, [](const Country& x) { return x.GetFunds(); }},
        {R::kMaxPersonnel, [](const Country& x) { return x.GetMaxPersonnel(); }},
        {R::kPersonnel, [](const Country& x) { return x.GetPersonnel(); }},
        {R::kReservedValue, [](const Country& x) { return x.GetReservedValue(); }},
        {R::kCityCount, [](const Country& x) { return x.GetCityCount(); }},
        {R::kStrength, [](const Country& x) { return x.GetStrength(); }},
        {R::kAgriculture, [](const Country& x) { return x.GetAgriculture(); }},
        {R::kCommerce, [](const Country& x) { return x.GetCommerce(); }},
        {R::kIndustry, [](const Country& x) { return x.GetIndustry(); }},
        {R::kExtensionPoints, [](const Country& x) { return x.GetExtensionPoints(); }},
        {R::kId, [](const Country& x) { return x.GetId(); }},
        {R::kController, [](const Country& x) { return x.GetController(); }},
        {R::kDomesticTemper, [](const Country& x) { return x.GetDomesticTemper(); }},
        {R::kReservedTemper, [](const Country& x) { return x.GetReservedTemper(); }},
        {R::kAttackTemper, [](const Country& x) { return x.GetAttackTemper(); }},
        {R::kHireTemper, [](const Country& x) { return x.GetHireTemper(); }},
        {R::kTurnOrder, [](const Country& x) { return x.GetTurnOrder(); }},
        {R::kTurnsTaken, [](const Country& x) { return x.GetTurnsTaken(); }},
    };
    for (const auto& f : ints) EXPECT_EQ(f.get(c), V(f.offset)) << "offset " << f.offset;
    EXPECT_STREQ(c.GetSoldierStats().GetName(), "民間兵");
    EXPECT_EQ(c.GetSoldierStats().GetCombatPower(), 21 + 9 + 12 + 10);
    EXPECT_EQ(c.GetSoldierStats().GetGuardRate(), 0);
    // The record was filled with non-zero values, yet relations 0 to 6 read 0 after the load, so
    // they are not taken from it.
    for (int32_t k = 0; k <= 6; ++k) EXPECT_EQ(c.GetRelation(k), 0);

    CountryRecord want = in;
    AssignedImage(OddBlock("民間兵"), want.bytes.data() + R::kSoldierStats);
    c.CommitRecord();
    for (size_t off = 0; off < R::kSize; ++off) {
        EXPECT_EQ(c.GetRecord().bytes[off], want.bytes[off]) << "offset " << off;
    }
}

TEST(CityRecordLayout, EveryFieldAtItsOffset) {
    using R = CityRecord;
    CityRecord in;
    for (size_t off = 0; off < R::kDataSize - 2; off += 4) in.SetInt(off, V(off));
    in.SetInt(R::kName, Ref("ラムール"));
    // The flags are single bytes and are set after the int fill, so that the fill cannot write
    // over them. Bytes 74 and 75 get a mark that the commit must replace with zeros.
    in.SetByte(R::kHiredThisTurn, 1);
    in.SetByte(R::kRiot, 1);
    in.SetByte(74, 0xEE);
    in.SetByte(75, 0xEE);

    City c(in);
    EXPECT_STREQ(c.GetName(), "ラムール");
    const struct {
        size_t offset;
        int32_t (*get)(const City&);
    } ints[] = {
        {R::kId, [](const City& x) { return x.GetId(); }},
        {R::kPopulation, [](const City& x) { return x.GetPopulation(); }},
        {R::kPendingGrowth, [](const City& x) { return x.GetPendingGrowth(); }},
        {R::kAgriculture, [](const City& x) { return x.GetAgriculture(); }},
        {R::kCommerce, [](const City& x) { return x.GetCommerce(); }},
        {R::kIndustry, [](const City& x) { return x.GetIndustry(); }},
        {R::kGovernorId, [](const City& x) { return x.GetGovernor(); }},
        {R::kAdviserId, [](const City& x) { return x.GetAdviser(); }},
        {R::kSentiment, [](const City& x) { return x.GetSentiment(); }},
        {R::kStrength, [](const City& x) { return x.GetStrength(); }},
        {R::kMapX, [](const City& x) { return x.GetMapPosition().x; }},
        {R::kMapY, [](const City& x) { return x.GetMapPosition().y; }},
        {R::kMiniX, [](const City& x) { return x.GetMiniMapPosition().x; }},
        {R::kMiniY, [](const City& x) { return x.GetMiniMapPosition().y; }},
        {R::kOwner, [](const City& x) { return x.GetOwner(); }},
    };
    for (const auto& f : ints) EXPECT_EQ(f.get(c), V(f.offset)) << "offset " << f.offset;
    EXPECT_TRUE(c.IsHiredThisTurn());
    EXPECT_TRUE(c.IsRiot());
    // Loading does not copy the record into the snapshot, so GetRecord is of use only after
    // CommitRecord has written the live fields into it.
    EXPECT_EQ(c.GetRecord(), CityRecord{});  // the snapshot starts as zero bytes

    // The spares come back too; the reserved bytes of the snapshot stay 0.
    CityRecord want = in;
    want.SetByte(74, 0);
    want.SetByte(75, 0);
    c.CommitRecord();
    EXPECT_EQ(c.GetRecord(), want);
}

TEST(SkillRecordLayout, EveryLiveFieldAtItsOffset) {
    SkillRecord in;
    for (size_t off = 0; off < SkillRecord::kSize; off += 4) in.SetInt(off, V(off));
    in.SetInt(SkillRecord::kName, Ref("影縫い"));
    SkillList list;
    list.AddFromRecord(in);
    const Skill& s = *list.At(0);
    EXPECT_STREQ(s.GetName(), "影縫い");
    EXPECT_EQ(s.GetId(), V(SkillRecord::kId));
    EXPECT_EQ(s.GetSpCost(), V(SkillRecord::kSpCost));
    EXPECT_EQ(s.GetPower(), V(SkillRecord::kPower));
    EXPECT_EQ(s.GetHitBonus(), V(SkillRecord::kHitBonus));
    EXPECT_EQ(s.GetDuration(), V(SkillRecord::kDuration));
    // The enum fields carry values above 100000 here, so the load has to pass the stored number
    // through without mapping or limiting it.
    EXPECT_EQ(static_cast<int32_t>(s.GetKind()), V(SkillRecord::kKind));
    EXPECT_EQ(static_cast<int32_t>(s.GetBuffStat()), V(SkillRecord::kBuffStat));
    EXPECT_EQ(static_cast<int32_t>(s.GetDebuffStat()), V(SkillRecord::kDebuffStat));
    EXPECT_EQ(s.GetEffectRow(), V(SkillRecord::kEffectRow));
    EXPECT_EQ(s.GetEffectLastFrame(), V(SkillRecord::kEffectLastFrame));
    EXPECT_EQ(s.GetAttackFrames(), V(SkillRecord::kAttackFrames));
    // CommitRecord changes the skill, and s is a const reference into the list, so the commit runs
    // on a copy. The whole record is compared, so the copy must also carry the words that no
    // getter above checks.
    Skill copy = s;
    copy.CommitRecord();
    EXPECT_EQ(copy.GetRecord(), in);  // the reserves too
}

}  // namespace
