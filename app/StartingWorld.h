// The starting world of every new game, as fixed data: the characters, their
// stat templates, the skill catalogue, the characters' own skills, the
// countries and the cities, each table in the order GameApp::NewWorld adds it.
#pragma once

#include <cstdint>
#include <span>

class StartingWorld {
public:
    // CharacterList::Add(name, portrait, sprite, id, x, y, country, rank, 1).
    struct CharacterRow {
        const char* name;
        const char* portrait;
        const char* sprite;
        int32_t id, x, y, country, rank;
    };

    // The values of the 34-value StatBlock constructor that differ between
    // templates. The rest are the same for all: exp 0, hp = maxHp, moveStep 3,
    // spare2 0, the seven battle counters 0, spare4 0.
    struct TemplateRow {
        const char* name;
        int32_t level, maxHp, maxSp, sp, attack, defence, dexterity, evasion, attackSpeed, spare1,
            attackTechnique, defenceTechnique, healingPower, act, cha, intel, inf, spare3, mak,
            movePattern, salaryPerLevel, hiringCostPerLevel;
    };

    // The values of the Skill constructor; reserve1..reserve4 are 0 in every skill.
    struct SkillRow {
        const char* name;
        int32_t id, spCost, power, hitBonus, duration, kind, buffStat, debuffStat, effectRow,
            effectLastFrame, attackFrames;
    };

    // One skill appended to a character's own list: the catalogue skill of that
    // name, with its power replaced unless it is kCataloguePower.
    struct OwnSkillRow {
        const char* character;
        const char* skill;
        int32_t power;
    };
    static constexpr int32_t kCataloguePower = INT32_MIN;

    // CountryList::Add(name, these 16 values).
    struct CountryRow {
        const char* name;
        int32_t number, funds, maxPersonnel, personnel, reservedValue, cityCount, agriculture,
            commerce, industry, extensionPoints, id, controller, domesticTemper, reservedTemper,
            attackTemper, hireTemper;
    };

    // CityList::Add(name, these 14 values).
    struct CityRow {
        const char* name;
        int32_t id, population, pendingGrowth, agriculture, commerce, industry, governor, adviser,
            sentiment, mapX, mapY, miniMapX, miniMapY, owner;
    };

    static std::span<const CharacterRow> Characters();  // 48
    static std::span<const TemplateRow> Templates();    // 49
    static std::span<const SkillRow> Skills();          // 63, the catalogue
    static std::span<const OwnSkillRow> OwnSkills();    // 73
    static std::span<const CountryRow> Countries();     // 6
    static std::span<const CityRow> Cities();           // 23
    // The characters in the order they receive their templates.
    static std::span<const char* const> StatOrder();  // 48

    // The catalogue row of that name (text compare), or null.
    static const SkillRow* FindSkill(const char* name);
    // The template every country's civilian soldiers are made from.
    static const char* SoldierTemplateName();
};
