/*
 * Tests how a stat block derives, copies and stores its values. Combat power has a short form, the
 * sum of attack, defence, dexterity and evasion, which construction and Assign give, and a full
 * form that RecomputeCombatPower brings in. The rates do not follow the counters by themselves, so
 * a test calls the Update methods before it reads them. The last test covers the template list's
 * search by name.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "world/StatBlock.h"
#include "world/StatTemplateList.h"

namespace {

// A block with the given fighting values and counters (34-value form).
StatBlock Block(const char* name, int32_t attack, int32_t defence, int32_t dexterity,
                int32_t evasion, int32_t attacks = 0, int32_t hits = 0, int32_t criticals = 0,
                int32_t defends = 0, int32_t guards = 0, int32_t evasions = 0) {
    // The fixed values feed expected results below: salary 30, hiring cost 400, and the 150, 20,
    // 12, 16 and 14 that the full combat power adds to the four arguments.
    return StatBlock(name, 3, 0, 150, 150, 20, 20, attack, defence, dexterity, evasion, 3, 12, 46,
                     16, 14, 33, 0, attacks, hits, criticals, defends, guards, evasions, 0, 50, 50,
                     50, 50, 50, 50, 1, 0, 30, 400);
}

TEST(StatBlock, DefaultBlockHasShortCombatPowerUntilRecomputed) {
    StatBlock b;
    EXPECT_STREQ(b.GetName(), "");
    EXPECT_EQ(b.GetLevel(), 1);
    EXPECT_EQ(b.GetMaxHp(), 80);
    EXPECT_EQ(b.GetHp(), 80);
    EXPECT_EQ(b.GetSpare1(), 46);
    EXPECT_EQ(b.GetMovePattern(), 0);
    EXPECT_EQ(b.GetCombatPower(), 27);
    // The constructor leaves the sum of the four fighting values, 27; the full formula adds
    // another 40 from the rest of the block.
    b.RecomputeCombatPower();
    EXPECT_EQ(b.GetCombatPower(), 67);
}

TEST(StatBlock, TemplateCombatPowerIsTheShortSumWhateverTheOtherValues) {
    StatBlock b = Block("x", 20, 10, 8, 7);
    EXPECT_EQ(b.GetCombatPower(), 45);
    EXPECT_EQ(b.GetSalaryPerLevel(), 30);
    EXPECT_EQ(b.GetHiringCostPerLevel(), 400);
    b.RecomputeCombatPower();
    // (150 + 20) / 5 + 45 + 12 + (16 + 14) / 2
    EXPECT_EQ(b.GetCombatPower(), 34 + 45 + 12 + 15);
}

TEST(StatBlock, SixteenAndTwentySevenValueFormsLeaveTheRestZero) {
    StatBlock s16("a", 2, 5, 90, 80, 12, 11, 9, 4, 5, 6, 3, 11, 46, 13, 14, 2);
    EXPECT_EQ(s16.GetCombatPower(), 24);
    EXPECT_EQ(s16.GetSalaryPerLevel(), 0);
    EXPECT_EQ(s16.GetMovePattern(), 0);
    // This form has no counters: the value for GetSpare2 is followed directly by the one for
    // GetAct, so the attack count stays 0.
    StatBlock s27("b", 2, 5, 90, 80, 12, 11, 9, 4, 5, 6, 3, 11, 46, 13, 14, 2, 7, 61, 62, 63, 64, 8,
                  65, 2, 9, 20, 300);
    EXPECT_EQ(s27.GetSpare2(), 7);
    EXPECT_EQ(s27.GetAct(), 61);
    EXPECT_EQ(s27.GetMak(), 65);
    EXPECT_EQ(s27.GetMovePattern(), 2);
    EXPECT_EQ(s27.GetSpare4(), 9);
    EXPECT_EQ(s27.GetHiringCostPerLevel(), 300);
    EXPECT_EQ(s27.GetAttackCount(), 0);
}

TEST(StatBlock, AssignClearsRatesAndKeepsCounters) {
    StatBlock src = Block("src", 20, 10, 8, 7, 10, 5, 1, 10, 3, 4);
    src.UpdateHitRate();
    src.UpdateCriticalRate();
    src.UpdateGuardRate();
    src.UpdateEvasionRate();
    src.RecomputeCombatPower();
    // 5 hits in 10 attacks give 50, 1 critical in 5 hits gives 20, 3 guards in the 10 - 4 blows
    // not evaded give 50, and 4 evasions in 10 defends give 40.
    ASSERT_EQ(src.GetHitRate(), 50);
    ASSERT_EQ(src.GetCriticalRate(), 20);
    ASSERT_EQ(src.GetGuardRate(), 50);
    ASSERT_EQ(src.GetEvasionRate(), 40);

    StatBlock copy;
    copy.Assign(src);
    // Compares pointers, not texts: Assign has to take over the same name pointer.
    EXPECT_EQ(copy.GetName(), src.GetName());
    EXPECT_EQ(copy.GetHitRate(), 0);
    EXPECT_EQ(copy.GetCriticalRate(), 0);
    EXPECT_EQ(copy.GetGuardRate(), 0);
    EXPECT_EQ(copy.GetEvasionRate(), 0);
    EXPECT_EQ(copy.GetCombatPower(), 45);
    EXPECT_EQ(copy.GetAttackCount(), 10);
    EXPECT_EQ(copy.GetEvasionCount(), 4);

    copy.UpdateHitRate();
    copy.UpdateCriticalRate();
    copy.UpdateGuardRate();
    copy.UpdateEvasionRate();
    EXPECT_EQ(copy.GetHitRate(), 50);
    EXPECT_EQ(copy.GetCriticalRate(), 20);
    EXPECT_EQ(copy.GetGuardRate(), 50);
    EXPECT_EQ(copy.GetEvasionRate(), 40);

    StatBlock plain = src;  // a plain copy keeps everything
    EXPECT_EQ(plain.GetHitRate(), 50);
    EXPECT_EQ(plain.GetCombatPower(), src.GetCombatPower());
}

struct RateCase {
    int32_t attacks, hits, criticals, defends, guards, evasions;
    int32_t hitRate, criticalRate, guardRate, evasionRate;
};

class StatBlockRates : public testing::TestWithParam<RateCase> {};

TEST_P(StatBlockRates, FollowTheCountersWithZeroForZeroDivisors) {
    const RateCase& c = GetParam();
    StatBlock b =
        Block("r", 1, 1, 1, 1, c.attacks, c.hits, c.criticals, c.defends, c.guards, c.evasions);
    b.UpdateHitRate();
    b.UpdateCriticalRate();
    b.UpdateGuardRate();
    b.UpdateEvasionRate();
    EXPECT_EQ(b.GetHitRate(), c.hitRate);
    EXPECT_EQ(b.GetCriticalRate(), c.criticalRate);
    EXPECT_EQ(b.GetGuardRate(), c.guardRate);
    EXPECT_EQ(b.GetEvasionRate(), c.evasionRate);
}

// The first row gives 3 * 100 / 7 = 42. In the third, 5 defends less 5 evasions leave a zero
// divisor for the guard rate, which becomes 0 despite 3 guards. In the last, 3 guards over 5 - 1
// blows give 75.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatBlockRates,
    testing::Values(RateCase{7, 3, 0, 0, 0, 0, 42, 0, 0, 0},     // truncated, not rounded
                    RateCase{0, 0, 0, 0, 0, 0, 0, 0, 0, 0},      // nothing struck
                    RateCase{4, 3, 1, 5, 3, 5, 75, 33, 0, 100},  // every blow evaded
                    RateCase{4, 0, 0, 5, 3, 1, 0, 0, 75, 20}));  // guards per blow not evaded

TEST(StatBlock, SetDefaultsKeepsCountersAndAdministrativeValues) {
    StatBlock b = Block("d", 20, 10, 8, 7, 10, 5, 1, 10, 3, 4);
    b.UpdateHitRate();
    // SetDefaults gives 60 HP where the default constructor gives 80. It leaves the counters, the
    // hit rate already worked out and the value of GetAct alone, but salary 30 and hiring cost 400
    // drop to 0.
    b.SetDefaults();
    EXPECT_STREQ(b.GetName(), "");
    EXPECT_EQ(b.GetMaxHp(), 60);
    EXPECT_EQ(b.GetHp(), 60);
    EXPECT_EQ(b.GetAttack(), 10);
    EXPECT_EQ(b.GetCombatPower(), 27);
    EXPECT_EQ(b.GetMoveStep(), 6);
    EXPECT_EQ(b.GetMovePattern(), 0);
    EXPECT_EQ(b.GetSalaryPerLevel(), 0);
    EXPECT_EQ(b.GetHiringCostPerLevel(), 0);
    EXPECT_EQ(b.GetAttackCount(), 10);
    EXPECT_EQ(b.GetHitCount(), 5);
    EXPECT_EQ(b.GetHitRate(), 50);
    EXPECT_EQ(b.GetAct(), 50);
}

TEST(StatBlock, ImageHoldsTheFortyFieldsInOrder) {
    StatBlock b = Block("ゴルバ", 20, 10, 8, 7, 10, 5, 1, 10, 3, 4);
    uint8_t image[StatBlock::kImageSize];
    // Fields take four bytes each, so field n starts at 4 * n: attack, number 7, is at 28 and the
    // last, number 39, at 156. The low byte comes first, so the one-byte checks are enough for
    // small values, and 400, or 0x190, is stored as 0x90 and then 1.
    b.WriteImage(image);
    StatBlock back = StatBlock::FromImage(image);
    EXPECT_STREQ(back.GetName(), "ゴルバ");
    EXPECT_EQ(image[4], 3);             // level
    EXPECT_EQ(image[28], 20);           // attack
    EXPECT_EQ(image[156], 400 & 0xFF);  // hiring cost per level, little-endian
    EXPECT_EQ(image[157], 400 >> 8);
    EXPECT_EQ(back.GetHiringCostPerLevel(), 400);
    EXPECT_EQ(back.GetEvasionCount(), 4);
    EXPECT_EQ(back.GetCombatPower(), 45);
}

TEST(StatTemplateList, FindByNameTakesTheFirstAndComparesTexts) {
    StatTemplateList list;
    EXPECT_EQ(list.FindByName("クリフ"), nullptr);
    list.Add("クリフ", 4, 0, 180, 180, 28, 28, 17, 7, 9, 8, 3, 13, 0, 21, 16, 36, 0, 0, 0, 0, 0, 0,
             0, 0, 78, 74, 32, 62, 45, 45, 2, 0, 40, 600);
    list.Add("クリフ", 9, 0, 180, 180, 28, 28, 17, 7, 9, 8, 3, 13, 0, 21, 16, 36, 0, 0, 0, 0, 0, 0,
             0, 0, 78, 74, 32, 62, 45, 45, 2, 0, 40, 600);
    // A buffer with its own address would make a search by pointer fail, so the texts have to be
    // compared. Of the two entries with that name the first, at level 4, must win over the one at
    // level 9.
    char name[32];
    std::strcpy(name, "クリフ");  // another pointer to the same text
    StatBlock* found = list.FindByName(name);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetLevel(), 4);
    EXPECT_EQ(found->GetCombatPower(), 41);
    EXPECT_EQ(list.FindByName("ザイル"), nullptr);
}

}  // namespace
