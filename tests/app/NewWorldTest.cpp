/*
 * Checks that building a new world yields exactly the fixed starting data and leaves no trace of
 * an earlier game. The world is read in two forms: as text lines compared with a stored listing,
 * where a difference can be read, and as a byte snapshot for comparing two builds with each other.
 * Other tests compare the lists with the starting tables, pick out single records, and check that
 * a build uses no random number and resets the scenes. The harness supplies an application whose
 * world already exists, so tests that need an untouched one build it again first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/StartingWorld.h"
#include "tests/support/AppHarness.h"
#include "world/City.h"
#include "world/NameTable.h"

namespace {

// Compares the characters; == on two such pointers would compare addresses. Neither pointer may be
// null.
bool SameText(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// Appends by length, so zero bytes inside a record are kept and do not end the text.
void AppendBytes(std::string& out, const uint8_t* data, size_t size) {
    out.append(reinterpret_cast<const char*>(data), size);
}

// Every value of the five world lists, as bytes: two worlds are the same when
// their snapshots are equal.
std::string Snapshot(GameApp& app) {
    std::string out;
    CharacterList& characters = app.GetCharacters();
    for (int i = 0; i < characters.GetCount(); ++i) {
        // The record is brought up to date on a copy, so taking a snapshot does not change the
        // application's own object.
        Character copy = *characters.At(i);
        copy.CommitRecord();
        AppendBytes(out, copy.GetRecord().bytes.data(), copy.GetRecord().bytes.size());
        // Skills are kept beside the character record and have to be added one by one; the mark
        // after them separates one character from the next.
        for (int k = 0; k < copy.skills.GetCount(); ++k) {
            const SkillRecord live = copy.skills.At(k)->LiveRecord();
            AppendBytes(out, live.bytes.data(), live.bytes.size());
        }
        out += '|';
    }
    // Looks up each template by the name in its table row, so all those names must be present. A
    // template beyond the table would not be visited, which is why the total count is added below.
    for (const StartingWorld::TemplateRow& row : StartingWorld::Templates()) {
        uint8_t image[StatBlock::kImageSize];
        app.GetStatTemplates().FindByName(row.name)->WriteImage(image);
        AppendBytes(out, image, sizeof image);
    }
    out += std::to_string(app.GetStatTemplates().GetCount()) + '|';
    SkillList& catalogue = app.GetSkillCatalogue();
    for (int i = 0; i < catalogue.GetCount(); ++i) {
        const SkillRecord live = catalogue.At(i)->LiveRecord();
        AppendBytes(out, live.bytes.data(), live.bytes.size());
    }
    CountryList& countries = app.GetCountries();
    for (int i = 0; i < countries.GetCount(); ++i) {
        Country copy = *countries.At(i);
        copy.CommitRecord();
        AppendBytes(out, copy.GetRecord().bytes.data(), copy.GetRecord().bytes.size());
        // Relations, strength and turns taken are added next to the record bytes. The relation
        // index runs from 0 to 6, one more than the six countries, whose ids start at 1.
        for (int k = 0; k <= 6; ++k) out += static_cast<char>(copy.GetRelation(k));
        out += std::to_string(copy.GetStrength()) + ',' + std::to_string(copy.GetTurnsTaken());
    }
    CityList& cities = app.GetCities();
    for (int i = 0; i < cities.GetCount(); ++i) {
        const CityRecord live = cities.At(i)->LiveRecord();
        AppendBytes(out, live.bytes.data(), live.bytes.size());
    }
    return out;
}

// The starting world as the lines of StartingWorldLines.inc: every record of
// the lists in list order, its fields in declaration order.
constexpr const char* kExpectedWorld[] = {
#include "tests/app/StartingWorldLines.inc"
};

// Builds one line with a bar before each field: kind Y, name A and the values 1 and 2 give
// "Y|A|1|2". The values are widened to 64 bits so that differing integer types fit one list.
std::string Join(char kind, const char* name, std::initializer_list<int64_t> values) {
    std::string line(1, kind);
    line += '|';
    line += name;
    for (int64_t v : values) line += '|' + std::to_string(v);
    return line;
}

// Used for working blocks with kind S and for templates with kind T. The order of the values is
// the format of the stored listing; moving one here makes every such line differ.
std::string StatLine(char kind, const StatBlock& s) {
    return Join(kind, s.GetName(),
                {s.GetLevel(),
                 s.GetExp(),
                 s.GetMaxHp(),
                 s.GetHp(),
                 s.GetMaxSp(),
                 s.GetSp(),
                 s.GetAttack(),
                 s.GetDefence(),
                 s.GetDexterity(),
                 s.GetEvasion(),
                 s.GetMoveStep(),
                 s.GetAttackSpeed(),
                 s.GetSpare1(),
                 s.GetAttackTechnique(),
                 s.GetDefenceTechnique(),
                 s.GetHealingPower(),
                 s.GetSpare2(),
                 s.GetCombatPower(),
                 s.GetAttackCount(),
                 s.GetHitCount(),
                 s.GetHitRate(),
                 s.GetCriticalCount(),
                 s.GetCriticalRate(),
                 s.GetDefendCount(),
                 s.GetGuardCount(),
                 s.GetGuardRate(),
                 s.GetEvasionCount(),
                 s.GetEvasionRate(),
                 s.GetKillCount(),
                 s.GetAct(),
                 s.GetCha(),
                 s.GetInt(),
                 s.GetInf(),
                 s.GetSpare3(),
                 s.GetMak(),
                 s.GetMovePattern(),
                 s.GetSpare4(),
                 s.GetSalaryPerLevel(),
                 s.GetHiringCostPerLevel()});
}

// The enum values are cast to numbers, as the listing holds numbers only.
std::string SkillLine(const Skill& k) {
    return Join('K', k.GetName(),
                {k.GetId(), k.GetSpCost(), k.GetPower(), k.GetHitBonus(), k.GetDuration(),
                 static_cast<int32_t>(k.GetKind()), static_cast<int32_t>(k.GetBuffStat()),
                 static_cast<int32_t>(k.GetDebuffStat()), k.GetEffectRow(), k.GetEffectLastFrame(),
                 k.GetAttackFrames()});
}

// The five lists as lines in the form of kExpectedWorld.
std::vector<std::string> WorldLines(GameApp& app) {
    // The sequence of lines is part of the comparison: each character with its stat block and
    // skills, then templates, catalogue, countries with their soldier block, and cities. One line
    // too many shifts all that follow.
    std::vector<std::string> lines;
    CharacterList& characters = app.GetCharacters();
    for (int i = 0; i < characters.GetCount(); ++i) {
        const Character& c = *characters.At(i);
        std::string line =
            std::string("C|") + c.GetName() + '|' + c.GetPortraitName() + '|' + c.GetSpriteName();
        // A range-based loop over a braced list needs elements of a single type, hence the
        // explicit conversion of each one. This line has three texts before its numbers, so it
        // cannot go through Join.
        for (int64_t v :
             {int64_t{c.GetId()}, int64_t{c.GetPosition().x}, int64_t{c.GetPosition().y},
              int64_t{c.GetHome().x}, int64_t{c.GetHome().y}, int64_t{c.GetCountry()},
              int64_t{static_cast<int32_t>(c.GetRank())},
              int64_t{static_cast<int32_t>(c.GetActionCode())},
              int64_t{static_cast<int32_t>(c.GetFieldState())}}) {
            line += '|' + std::to_string(v);
        }
        lines.push_back(line);
        lines.push_back(StatLine('S', c.stats));
        for (int k = 0; k < c.skills.GetCount(); ++k) lines.push_back(SkillLine(*c.skills.At(k)));
    }
    // The templates by name: each character's, then the soldier template.
    std::vector<const char*> templateNames;
    templateNames.reserve(characters.GetCount() + 1);
    for (int i = 0; i < characters.GetCount(); ++i) {
        templateNames.push_back(characters.At(i)->GetName());
    }
    templateNames.push_back("民間兵");
    for (const char* name : templateNames) {
        const StatBlock* t = app.GetStatTemplates().FindByName(name);
        // A template that is not found becomes a line of its own, so the comparison reports it
        // instead of reading through a null pointer.
        lines.push_back(t != nullptr ? StatLine('T', *t) : std::string("T|missing"));
    }
    SkillList& catalogue = app.GetSkillCatalogue();
    for (int i = 0; i < catalogue.GetCount(); ++i) lines.push_back(SkillLine(*catalogue.At(i)));
    CountryList& countries = app.GetCountries();
    for (int i = 0; i < countries.GetCount(); ++i) {
        const Country& k = *countries.At(i);
        std::string line =
            Join('N', k.GetName(),
                 {k.GetNumber(), k.GetFunds(), k.GetMaxPersonnel(), k.GetPersonnel(),
                  k.GetReservedValue(), k.GetCityCount(), k.GetAgriculture(), k.GetCommerce(),
                  k.GetIndustry(), k.GetExtensionPoints(), k.GetId(), k.GetController(),
                  k.GetDomesticTemper(), k.GetReservedTemper(), k.GetAttackTemper(),
                  k.GetHireTemper(), k.GetStrength(), k.GetTurnOrder(), k.GetTurnsTaken()});
        line += '|';
        // The seven relations are written without separators as one last field, so a country with
        // none reads "0000000".
        for (int r = 0; r <= 6; ++r) line += std::to_string(k.GetRelation(r));
        lines.push_back(line);
        lines.push_back(StatLine('S', k.GetSoldierStats()));
    }
    CityList& cities = app.GetCities();
    for (int i = 0; i < cities.GetCount(); ++i) {
        const City& y = *cities.At(i);
        lines.push_back(
            Join('Y', y.GetName(),
                 {y.GetId(), y.GetPopulation(), y.GetPendingGrowth(), y.GetAgriculture(),
                  y.GetCommerce(), y.GetIndustry(), y.GetGovernor(), y.GetAdviser(),
                  y.GetSentiment(), y.GetMapPosition().x, y.GetMapPosition().y,
                  y.GetMiniMapPosition().x, y.GetMiniMapPosition().y, y.GetOwner(), y.GetStrength(),
                  y.IsHiredThisTurn() ? 1 : 0, y.IsRiot() ? 1 : 0}));
    }
    return lines;
}

// The reference stays bound to the harness's application, and tests rebuild the world through it.
// Pointers to single records are fetched again by the tests after such a rebuild.
class NewWorldTest : public ::testing::Test {
protected:
    AppHarness harness;
    GameApp& app = harness.App();
};

// The totals fit together: 49 templates are one for each of the 48 characters plus the shared
// soldier, and the catalogue's 63 skills split into 25, 24 and 14 by kind. The 73 skills owned by
// characters are counted apart from the catalogue.
TEST_F(NewWorldTest, HoldsTheCountsOfTheTables) {
    EXPECT_EQ(app.GetCharacters().GetCount(), 48);
    EXPECT_EQ(app.GetStatTemplates().GetCount(), 49);
    EXPECT_EQ(app.GetSkillCatalogue().GetCount(), 63);
    EXPECT_EQ(app.GetCountries().GetCount(), 6);
    EXPECT_EQ(app.GetCities().GetCount(), 23);
    int ownSkills = 0;
    for (int i = 0; i < app.GetCharacters().GetCount(); ++i) {
        const int n = app.GetCharacters().At(i)->skills.GetCount();
        EXPECT_GE(n, 1) << i;
        ownSkills += n;
    }
    EXPECT_EQ(ownSkills, 73);
    EXPECT_EQ(app.GetSkillCatalogue().CountOfKind(SkillKind::Technique), 25);
    EXPECT_EQ(app.GetSkillCatalogue().CountOfKind(SkillKind::SelfBuff), 24);
    EXPECT_EQ(app.GetSkillCatalogue().CountOfKind(SkillKind::Debuff), 14);
}

TEST_F(NewWorldTest, BuildsExactlyTheStartingWorld) {
    // A fresh build: window creation has drawn a turn order since the first one.
    app.NewWorld(harness.Hwnd());
    const std::vector<std::string> actual = WorldLines(app);
    const std::vector<std::string> expected(std::begin(kExpectedWorld), std::end(kExpectedWorld));
    // A wrong length is reported but does not stop the test. The loop runs to the shorter of the
    // two lists, so the first differing line is still shown and neither list is read past its end.
    EXPECT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        EXPECT_EQ(actual[i], expected[i]) << "line " << i;
    }
}

TEST_F(NewWorldTest, CharactersFollowTheCharacterTable) {
    const auto rows = StartingWorld::Characters();
    // Stops the test on a mismatch, because the row index is also used for the list below.
    // Characters must therefore stand in table order.
    ASSERT_EQ(app.GetCharacters().GetCount(), static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const Character& c = *app.GetCharacters().At(static_cast<int>(i));
        EXPECT_TRUE(SameText(c.GetName(), rows[i].name)) << i;
        EXPECT_TRUE(SameText(c.GetPortraitName(), rows[i].portrait)) << i;
        EXPECT_TRUE(SameText(c.GetSpriteName(), rows[i].sprite)) << i;
        EXPECT_EQ(c.GetId(), rows[i].id) << i;
        EXPECT_EQ(c.GetPosition(), (MapPoint{rows[i].x, rows[i].y})) << i;
        // Home and position start from the same table point: everybody begins at their post.
        EXPECT_EQ(c.GetHome(), (MapPoint{rows[i].x, rows[i].y})) << i;
        EXPECT_EQ(c.GetCountry(), rows[i].country) << i;
        EXPECT_EQ(static_cast<int32_t>(c.GetRank()), rows[i].rank) << i;
        EXPECT_EQ(c.GetActionCode(), ActionCode::Free) << i;
        EXPECT_EQ(c.GetFieldState(), FieldState::Thinking) << i;
        // The working block is its template under its own name.
        EXPECT_TRUE(SameText(c.stats.GetName(), rows[i].name)) << i;
    }
}

TEST_F(NewWorldTest, AshtonIsKingOfCountryOneWithHisThreeSkills) {
    Character* ashton = app.GetCharacters().FindByName("アシュトン");
    ASSERT_NE(ashton, nullptr);
    EXPECT_EQ(ashton->GetCountry(), 1);
    EXPECT_EQ(ashton->GetRank(), Rank::King);
    EXPECT_EQ(ashton->GetPosition(), (MapPoint{1114, 723}));
    EXPECT_EQ(ashton->stats.GetLevel(), 6);
    EXPECT_EQ(ashton->stats.GetMaxHp(), 201);
    EXPECT_EQ(ashton->stats.GetHp(), 201);
    EXPECT_EQ(ashton->stats.GetCombatPower(), 47);
    EXPECT_EQ(ashton->stats.GetMoveStep(), 3);
    ASSERT_EQ(ashton->skills.GetCount(), 3);
    EXPECT_TRUE(SameText(ashton->skills.At(0)->GetName(), "クロススラッシュ"));
    // A character's skill carries its own power, which may differ from the catalogue entry, so the
    // two are checked separately.
    EXPECT_EQ(ashton->skills.At(0)->GetPower(), 14);
    EXPECT_EQ(ashton->skills.At(0)->GetId(), 11);
    EXPECT_TRUE(SameText(ashton->skills.At(1)->GetName(), "ギガスラッシュ"));
    EXPECT_EQ(ashton->skills.At(1)->GetPower(), 33);
    EXPECT_TRUE(SameText(ashton->skills.At(2)->GetName(), "華麗な捌き"));
    EXPECT_EQ(ashton->skills.At(2)->GetKind(), SkillKind::SelfBuff);
    // The catalogue keeps its own value.
    EXPECT_EQ(app.GetSkillCatalogue().At(1)->GetPower(), 16);
}

// Current SP is a starting value of its own, not a copy of the maximum: 22 of 30. A build that
// simply filled it up would fail here.
TEST_F(NewWorldTest, FluteStartsWithSpBelowItsMaximum) {
    Character* flute = app.GetCharacters().FindByName("フルート");
    ASSERT_NE(flute, nullptr);
    EXPECT_EQ(flute->stats.GetSp(), 22);
    EXPECT_EQ(flute->stats.GetMaxSp(), 30);
    EXPECT_EQ(flute->stats.GetHp(), 173);
}

// Both characters have id 41, so an id does not identify a character. The checks on name, skill
// and power would fail if one of them had received the other's template or skill through the
// shared id.
TEST_F(NewWorldTest, SoldiersSharingAnIdKeepTheirOwnTemplateAndSkill) {
    Character* gorba = app.GetCharacters().FindByName("ゴルバ");
    Character* belmo = app.GetCharacters().FindByName("ベルモ");
    ASSERT_NE(gorba, nullptr);
    ASSERT_NE(belmo, nullptr);
    EXPECT_EQ(gorba->GetId(), 41);
    EXPECT_EQ(belmo->GetId(), 41);
    EXPECT_TRUE(SameText(gorba->stats.GetName(), "ゴルバ"));
    EXPECT_TRUE(SameText(belmo->stats.GetName(), "ベルモ"));
    ASSERT_EQ(gorba->skills.GetCount(), 1);
    ASSERT_EQ(belmo->skills.GetCount(), 1);
    EXPECT_TRUE(SameText(gorba->skills.At(0)->GetName(), "スラッシュ"));
    EXPECT_EQ(gorba->skills.At(0)->GetPower(), 6);
    EXPECT_TRUE(SameText(belmo->skills.At(0)->GetName(), "急所突き"));
    EXPECT_EQ(belmo->skills.At(0)->GetPower(), 14);
    EXPECT_EQ(gorba->stats.GetSpare1(), 46);
    EXPECT_EQ(gorba->stats.GetHiringCostPerLevel(), 400);
}

TEST_F(NewWorldTest, EveryCountryHasTheCivilianSoldierTemplate) {
    ASSERT_EQ(app.GetCountries().GetCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const Country& k = *app.GetCountries().At(i);
        // Ids start at 1 and follow list order, so the country at index 2 has id 3.
        EXPECT_EQ(k.GetId(), i + 1);
        EXPECT_EQ(k.GetController(), 1) << i;
        EXPECT_EQ(k.GetStrength(), 0) << i;
        EXPECT_EQ(k.GetTurnsTaken(), 0) << i;
        // Each country is asked for its own soldier block, and all six must hold the same starting
        // values.
        const StatBlock& s = k.GetSoldierStats();
        EXPECT_TRUE(SameText(s.GetName(), "民間兵")) << i;
        EXPECT_EQ(s.GetMaxHp(), 170) << i;
        EXPECT_EQ(s.GetAttack(), 10) << i;
        EXPECT_EQ(s.GetSalaryPerLevel(), 20) << i;
        EXPECT_EQ(s.GetHiringCostPerLevel(), 0) << i;
        for (int r = 0; r <= 6; ++r) EXPECT_EQ(k.GetRelation(r), 0) << i;
    }
    EXPECT_EQ(app.GetCountries().At(0)->GetFunds(), 11000);
    EXPECT_EQ(app.GetCountries().At(2)->GetDomesticTemper(), 3);
}

TEST_F(NewWorldTest, TheSixCapitalsAreOwnedAndTheRestNeutral) {
    struct Capital {
        int32_t cityId;
        int32_t owner;
    };
    // Pairs of city id and owner id, one capital for each country.
    const Capital capitals[] = {{14, 1}, {16, 2}, {22, 3}, {9, 4}, {5, 5}, {1, 6}};
    int neutral = 0;
    for (int i = 0; i < app.GetCities().GetCount(); ++i) {
        const City& city = *app.GetCities().At(i);
        EXPECT_EQ(city.GetId(), i + 1);
        EXPECT_FALSE(city.IsHiredThisTurn());
        EXPECT_FALSE(city.IsRiot());
        EXPECT_EQ(city.GetPendingGrowth(), 0);
        if (city.GetOwner() == City::kNeutral) ++neutral;
    }
    // 23 cities less the 6 capitals.
    EXPECT_EQ(neutral, 17);
    int personnel = 0;
    for (const Capital& cap : capitals) {
        City* city = app.GetCities().FindById(cap.cityId);
        ASSERT_NE(city, nullptr);
        EXPECT_EQ(city->GetOwner(), cap.owner) << cap.cityId;
        // Each country must have a king, and he must stand exactly on the map position of its
        // capital. Orders depend on that equality of positions.
        Character* king = app.GetCharacters().FindByRankAndCountry(Rank::King, cap.owner);
        ASSERT_NE(king, nullptr);
        EXPECT_EQ(king->GetPosition(), city->GetMapPosition()) << cap.cityId;
        EXPECT_EQ(app.GetCities().CountOfCountry(cap.owner), 1);
        personnel += app.GetCountries().FindById(cap.owner)->GetPersonnel();
    }
    // The sum over the six countries, collected in the loop above.
    EXPECT_EQ(personnel, 14);
    EXPECT_EQ(app.GetCities().FindById(1)->GetGovernor(), 1);
    EXPECT_EQ(app.GetCities().FindById(14)->GetPopulation(), 8500);
}

// Gathers every name used by the starting tables, including portrait and sprite names, and
// requires a reference for each. Both the unknown value and 0 are rejected.
TEST_F(NewWorldTest, EveryNameOfTheTablesHasANameReference) {
    std::vector<const char*> names;
    for (const auto& row : StartingWorld::Characters()) {
        names.insert(names.end(), {row.name, row.portrait, row.sprite});
    }
    for (const auto& row : StartingWorld::Templates()) names.push_back(row.name);
    for (const auto& row : StartingWorld::Skills()) names.push_back(row.name);
    for (const auto& row : StartingWorld::Countries()) names.push_back(row.name);
    for (const auto& row : StartingWorld::Cities()) names.push_back(row.name);
    for (const char* name : names) {
        const uint32_t ref = NameTable::RefOf(name);
        EXPECT_NE(ref, NameTable::kUnknown) << NameTable::Count();
        EXPECT_NE(ref, 0u);
    }
}

TEST_F(NewWorldTest, ASecondBuildAfterChangesGivesTheSameWorld) {
    // Window creation has already drawn a turn order; a build leaves every one 0.
    for (int i = 0; i < app.GetCountries().GetCount(); ++i) {
        EXPECT_NE(app.GetCountries().At(i)->GetTurnOrder(), 100);
    }
    app.NewWorld(harness.Hwnd());
    // Taken from a fresh build, so the turn order drawn at window creation is not part of the
    // reference.
    const std::string first = Snapshot(app);
    for (int i = 0; i < app.GetCountries().GetCount(); ++i) {
        EXPECT_EQ(app.GetCountries().At(i)->GetTurnOrder(), 0);
    }

    // A game in progress: everything the phases change.
    Character* ashton = app.GetCharacters().FindByName("アシュトン");
    // The changes reach each of the five lists, and include added and removed entries as well as
    // altered values. A build that only overwrote fields without emptying the lists would leave
    // some of them behind.
    ashton->LevelUp();
    ashton->SetPosition(500, 500);
    ashton->SetTraining();
    ashton->skills.Add("スラッシュ", 10, 1, 8, 5, 0, 0, 0, 0, 0, 0, 0, 25, 0, 1, 2);
    app.GetCharacters().FindByName("フルート")->JoinCountry(1114, 723, 1);
    app.GetCharacters().RemoveNthOfCountry(6, 0);
    app.GetCountries().At(0)->SetFunds(1);
    app.GetCountries().At(1)->SetAllied(3);
    app.GetCountries().ShuffleTurnOrder();
    app.GetCountries().RemoveById(5);
    app.GetCities().At(0)->SetOwner(1);
    app.GetCities().At(2)->SetRiot();
    app.GetCities().At(3)->MarkHired();
    app.GetStatTemplates().FindByName("民間兵")->SetAttack(99);
    app.GetSkillCatalogue().Add("extra", 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // Shows that the snapshot notices the changes; without this, equality after the rebuild would
    // prove nothing. Comparing inside the macro as a bool keeps the raw bytes out of the failure
    // message.
    ASSERT_FALSE(Snapshot(app) == first);

    app.NewWorld(harness.Hwnd());
    EXPECT_TRUE(Snapshot(app) == first);
}

// After the same seed the first number must still be the next one once the world is built. A
// single draw during the build would move the sequence on and change the number returned here.
TEST_F(NewWorldTest, DrawsNoRandomNumber) {
    plat::SRand(77);
    const int32_t expected = plat::Rand();
    plat::SRand(77);
    app.NewWorld(harness.Hwnd());
    EXPECT_EQ(plat::Rand(), expected);
}

TEST_F(NewWorldTest, ResetsTheScenes) {
    // Every value is moved away from its starting state first, so that a field the build leaves
    // out would keep the value given here.
    app.GetCommandScene().SetMonth(7);
    app.GetCommandScene().SetTurnCount(40);
    app.GetCommandScene().SetSpeed(2);
    app.GetCommandScene().SetMusicOff(1);
    app.GetCommandScene().SetEndingPending(1);
    app.GetFieldScene().SetMonth(7);
    app.GetFieldScene().SetPhaseDone(1);
    app.GetTitleScene().SetState(TitleState::SlotList);
    app.GetTitleScene().MarkLoaded();
    app.NewWorld(harness.Hwnd());
    EXPECT_EQ(app.GetCommandScene().GetMonth(), 1);
    EXPECT_EQ(app.GetCommandScene().GetTurnCount(), 1);
    EXPECT_EQ(app.GetCommandScene().GetSpeed(), 0);
    EXPECT_EQ(app.GetCommandScene().IsMusicOff(), 1);  // the music switch is kept
    EXPECT_EQ(app.GetCommandScene().IsEndingPending(), 0);
    EXPECT_EQ(app.GetFieldScene().GetMonth(), 1);
    EXPECT_EQ(app.GetFieldScene().IsPhaseDone(), 0);
    EXPECT_EQ(app.GetTitleScene().GetState(), 0);
    EXPECT_EQ(app.GetTitleScene().IsSaveLoaded(), 0);
    // The ending scene starts in state 1, unlike the title scene, which goes back to 0.
    EXPECT_EQ(app.GetEndingScene().GetState(), 1);
}

}  // namespace
