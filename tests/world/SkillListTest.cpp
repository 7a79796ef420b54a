/*
 * Exercises skills and the list that holds them: lookup by position and by kind, copying, and the
 * trip through records. A skill has live fields and a separate record image, and CommitRecord has
 * to run before the image reflects the live fields.
 */
#include <gtest/gtest.h>

#include "world/SkillList.h"

namespace {

// Everything but name, id and kind is fixed, since the lookup tests look at nothing else. Kind is
// the eighth number after the name.
void AddOfKind(SkillList& list, const char* name, int32_t id, int32_t kind) {
    list.Add(name, id, 2, 8, 5, 0, 40, 0, kind, 1, 2, 0, 25, 0, 3, 4);
}

TEST(SkillList, NthOfKindCountsOnlyThatKind) {
    SkillList list;
    AddOfKind(list, "スラッシュ", 10, 0);
    AddOfKind(list, "シールド", 72, 1);
    AddOfKind(list, "二段斬り", 12, 0);
    AddOfKind(list, "影縫い", 115, 2);
    AddOfKind(list, "一閃", 19, 0);

    EXPECT_EQ(list.CountOfKind(SkillKind::Technique), 3);
    EXPECT_EQ(list.CountOfKind(SkillKind::SelfBuff), 1);
    EXPECT_EQ(list.CountOfKind(SkillKind::Debuff), 1);
    // The index counts from 0 among skills of that kind. Techniques sit at list positions 0, 2 and
    // 4, so index 2 is the last one, id 19.
    ASSERT_NE(list.NthOfKind(SkillKind::Technique, 2), nullptr);
    EXPECT_EQ(list.NthOfKind(SkillKind::Technique, 2)->GetId(), 19);
    EXPECT_EQ(list.NthOfKind(SkillKind::SelfBuff, 1), nullptr);
    ASSERT_NE(list.NthOfKind(SkillKind::Debuff, 0), nullptr);
    EXPECT_EQ(list.NthOfKind(SkillKind::Debuff, 0)->GetId(), 115);
    EXPECT_EQ(list.NthOfKind(SkillKind::Technique, -1), nullptr);
}

TEST(SkillList, AtIsNullOutsideTheList) {
    SkillList list;
    EXPECT_EQ(list.At(0), nullptr);
    AddOfKind(list, "スラッシュ", 10, 0);
    EXPECT_NE(list.At(0), nullptr);
    EXPECT_EQ(list.At(list.GetCount()), nullptr);
    EXPECT_EQ(list.At(-1), nullptr);
}

TEST(Skill, CommitThenAddFromRecordGivesTheSameLiveFields) {
    Skill s("ギガスラッシュ", 21, 4, 33, 5, 1, 7, 2, 0, 3, 4, 5, 22, 6, 3, 4);
    EXPECT_EQ(s.GetRecord(), SkillRecord{});  // the image starts as zero bytes
    // Without this call the record would still be all zeros and the list would receive an empty
    // skill.
    s.CommitRecord();
    SkillList list;
    list.AddFromRecord(s.GetRecord());
    const Skill* back = list.At(0);
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->GetName(), "ギガスラッシュ");
    EXPECT_EQ(back->LiveRecord(), s.LiveRecord());  // all sixteen, reserves included
    EXPECT_EQ(back->GetPower(), 33);
    EXPECT_EQ(back->GetEffectRow(), 22);
    EXPECT_EQ(back->GetAttackFrames(), 4);
    EXPECT_EQ(s.GetRecord().Int(SkillRecord::kReserve2), 2);
    EXPECT_EQ(s.GetRecord().Int(SkillRecord::kAttackFrames), 4);
}

TEST(Skill, DefaultSkillIsEmpty) {
    Skill s;
    EXPECT_STREQ(s.GetName(), "");
    EXPECT_EQ(s.GetKind(), SkillKind::Technique);
    EXPECT_EQ(s.GetDuration(), 0);
    // The empty name is reference 0, so even the name field is zero.
    EXPECT_EQ(s.LiveRecord(), SkillRecord{});
}

TEST(Skill, BothHalvesTravelTogether) {
    Skill s("邪眼", 117, 8, 6, 0, 0, 30, 0, 2, 0, 5, 0, 25, 0, 0, 2);
    // Fills the image half, so that both halves have contents to compare.
    s.CommitRecord();
    uint8_t images[Skill::kImagesSize];
    s.WriteImages(images);
    Skill back = Skill::FromImages(images);
    EXPECT_EQ(back.GetRecord(), s.GetRecord());
    EXPECT_EQ(back.LiveRecord(), s.LiveRecord());
    EXPECT_EQ(back.GetDebuffStat(), StatCode::All);
}

TEST(SkillList, CopiesAreIndependent) {
    SkillList a;
    AddOfKind(a, "スラッシュ", 10, 0);
    SkillList b = a;
    // Adding to the copy must leave the source at one skill.
    AddOfKind(b, "一閃", 19, 0);
    EXPECT_EQ(a.GetCount(), 1);
    EXPECT_EQ(b.GetCount(), 2);
}

}  // namespace
