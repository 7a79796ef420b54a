/*
 * Builds the starting world from the StartingWorld tables, saves it to a slot and turns files or
 * lists into byte vectors that tests can compare. The usual order is BuildNewWorld, StartGame,
 * then SaveAll. A list's own Save relies on committed records, so a test that changes the world
 * and skips SaveAll calls CommitAll first. The Fingerprint functions append element after element
 * in list order, so a different order gives a different result.
 */
#include "SaveTestWorld.h"

#include <fstream>
#include <iterator>

#include "app/StartingWorld.h"
#include "platform/Platform.h"

namespace savetest {

namespace {

// The power is passed apart from the row because a character's own skill may replace the
// catalogue's value.
void AddSkill(SkillList& list, const StartingWorld::SkillRow& s, int32_t power) {
    list.Add(s.name, s.id, s.spCost, power, s.hitBonus, 0, s.duration, 0, s.kind, s.buffStat,
             s.debuffStat, 0, s.effectRow, 0, s.effectLastFrame, s.attackFrames);
}

}  // namespace

// Clears the lists first, so the same world can be built again. The order matters: own skills and
// stats are attached to characters found by name, and soldier stats to countries found by name, so
// those must already be in their lists.
void BuildNewWorld(World& w) {
    w.characters.Clear();
    w.cities.Clear();
    w.countries.Clear();
    w.templates.Clear();
    w.catalogue.Clear();
    for (const auto& row : StartingWorld::Characters()) w.AddCharacter(row);
    for (const auto& t : StartingWorld::Templates()) {
        w.templates.Add(t.name, t.level, 0, t.maxHp, t.maxHp, t.maxSp, t.sp, t.attack, t.defence,
                        t.dexterity, t.evasion, 3, t.attackSpeed, t.spare1, t.attackTechnique,
                        t.defenceTechnique, t.healingPower, 0, 0, 0, 0, 0, 0, 0, 0, t.act, t.cha,
                        t.intel, t.inf, t.spare3, t.mak, t.movePattern, 0, t.salaryPerLevel,
                        t.hiringCostPerLevel);
    }
    for (const auto& s : StartingWorld::Skills()) AddSkill(w.catalogue, s, s.power);
    for (const auto& own : StartingWorld::OwnSkills()) {
        const StartingWorld::SkillRow* s = StartingWorld::FindSkill(own.skill);
        Character* c = w.characters.FindByName(own.character);
        // A row whose skill or character is not found is skipped without a failure.
        if (!s || !c) continue;
        // kCataloguePower marks a row without a power of its own, which then takes the one from
        // the skill table.
        AddSkill(c->skills, *s, own.power == StartingWorld::kCataloguePower ? s->power : own.power);
    }
    for (const char* name : StartingWorld::StatOrder()) {
        const StatBlock* stats = w.templates.FindByName(name);
        Character* c = w.characters.FindByName(name);
        // Needs both a template and a character of that name; otherwise the character's stats stay
        // as they were added.
        if (stats && c) c->SetStats(*stats);
    }
    for (const auto& k : StartingWorld::Countries()) w.AddCountry(k);
    const StatBlock* soldier = w.templates.FindByName(StartingWorld::SoldierTemplateName());
    for (const auto& k : StartingWorld::Countries()) {
        Country* country = w.countries.FindByName(k.name);
        if (country && soldier) country->SetSoldierStats(*soldier);
    }
    for (const auto& b : StartingWorld::Cities()) w.AddCity(b);
}

void StartGame(World& w) {
    // The fixed seed gives the same turn order on every run, so saved bytes can be compared
    // between runs.
    plat::SRand(1);
    w.countries.ShuffleTurnOrder();
}

void CommitAll(World& w) {
    for (int i = 0; i < w.countries.GetCount(); ++i) w.countries.At(i)->CommitRecord();
    for (int i = 0; i < w.cities.GetCount(); ++i) w.cities.At(i)->CommitRecord();
    for (int i = 0; i < w.characters.GetCount(); ++i) w.characters.At(i)->CommitRecord();
}

bool SaveAll(World& w, int slot) {
    CommitAll(w);
    bool ok = w.countries.Save(FileName(slot, 'k').c_str());
    // The Save call stands before "&& ok" so that it runs even after a failure: if the k file
    // fails, b and c are still written and the result stays false.
    ok = w.cities.Save(FileName(slot, 'b').c_str()) && ok;
    ok = w.characters.Save(FileName(slot, 'c').c_str()) && ok;
    return ok;
}

std::string FileName(int slot, char kind) {
    return "datafile" + std::to_string(slot) + kind + ".dat";
}

// A missing file gives an empty vector and no error, so two missing files compare as equal.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Commits as it goes, which is why the list is not const. Relations 0 to 6 follow the record of
// each country, one byte apiece.
std::vector<uint8_t> Fingerprint(CountryList& list) {
    std::vector<uint8_t> out;
    for (int i = 0; i < list.GetCount(); ++i) {
        Country& c = *list.At(i);
        c.CommitRecord();
        out.insert(out.end(), c.GetRecord().bytes.begin(), c.GetRecord().bytes.end());
        for (int k = 0; k <= 6; ++k) out.push_back(c.GetRelation(k));
    }
    return out;
}

std::vector<uint8_t> Fingerprint(CityList& list) {
    std::vector<uint8_t> out;
    for (int i = 0; i < list.GetCount(); ++i) {
        // Takes the live record, so no CommitRecord is needed and the stored record is not touched
        // here.
        CityRecord r = list.At(i)->LiveRecord();
        out.insert(out.end(), r.bytes.begin(), r.bytes.end());
    }
    return out;
}

std::vector<uint8_t> Fingerprint(CharacterList& list) {
    std::vector<uint8_t> out;
    for (int i = 0; i < list.GetCount(); ++i) {
        Character& c = *list.At(i);
        c.CommitRecord();
        out.insert(out.end(), c.GetRecord().bytes.begin(), c.GetRecord().bytes.end());
        for (int j = 0; j < c.skills.GetCount(); ++j) {
            SkillRecord r = c.skills.At(j)->LiveRecord();
            out.insert(out.end(), r.bytes.begin(), r.bytes.end());
        }
        // One byte of the combat power is kept: 300 would go in as 44.
        out.push_back(static_cast<uint8_t>(c.stats.GetCombatPower()));
    }
    return out;
}

}  // namespace savetest
