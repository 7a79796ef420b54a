// The sheets: one character (hire, dismiss, train, the characters of a city)
// or one country at a time, and the city under the pointer on the panel.
#include "scenes/command/StrategyScene.h"

#include "world/Character.h"
#include "world/City.h"
#include "world/Country.h"
#include "world/Skill.h"

namespace {

constexpr int32_t kPool = 11;

// Falls back to a non-null literal when the country has no king or the king has no name, because
// both callers pass the result straight to a %s.
const char* KingName(CharacterList& characters, int32_t countryId) {
    const Character* king = characters.FindByRankAndCountry(Rank::King, countryId);
    return king && king->GetName() ? king->GetName() : "";
}

}  // namespace

// Finds the character to show by the current menu state. Each state counts over a different list,
// so an index is only meaningful together with the state it was chosen in. Any other state, or a
// lookup that fails on the way, gives null, and PaintCharacterSheet then draws nothing.
Character* StrategyScene::SheetSubject(CharacterList& characters, CountryList& countries,
                                       CityList& cities) {
    switch (menuState) {
        case MenuState::Hire: {
            const int32_t pos = HirePoolPosition();
            // A negative position means there is nobody to show, so it is turned into null before
            // it can reach the list as an index.
            return pos >= 0 ? characters.NthOfCountry(kPool, pos) : nullptr;
        }
        case MenuState::Dismiss:
        case MenuState::Train: {
            int32_t p = 0;
            MapPoint at{};
            // Dismiss and Train share this step: ShownPlace fills in both the country p and the
            // map point, and neither may be used when it returns false.
            if (!ShownPlace(countries, cities, p, at)) return nullptr;
            // The king is left out of the count here, while Train counts available characters. The
            // same choiceIndex can therefore mean different people in the two menus.
            if (menuState == MenuState::Dismiss)
                return characters.NthAtPlaceOfCountryNotRank(at.x, at.y, p, Rank::King, choiceIndex);
            return characters.NthAvailableAtPlace(at.x, at.y, p, choiceIndex);
        }
        case MenuState::CharacterInfo: {
            City* city = cities.FindById(shownCityId);
            if (!city) return nullptr;
            // Characters are matched by map position and country rather than by city id, so the
            // city is first turned into its position and owner.
            const auto [cx, cy] = city->GetMapPosition();
            return characters.NthAtPlaceOfCountry(cx, cy, city->GetOwner(), infoIndex);
        }
        default: return nullptr;
    }
}

// Draws one character for four menu states. The upper rows are common to all; the rates block, the
// line at y 355 and the closing hint depend on the state.
void StrategyScene::PaintCharacterSheet(plat::DcHandle hdc, CharacterList& characters,
                                        CountryList& countries, CityList& cities) {
    Character* subject = SheetSubject(characters, countries, cities);
    if (!subject) return;
    // Everything below reads this copy held by the scene, not the list entry. When there is no
    // subject the method has already returned, and the copy keeps the character shown before.
    sheetCharacter = *subject;
    const StatBlock& s = sheetCharacter.stats;
    const bool info = menuState == MenuState::CharacterInfo;

    PutText(hdc, 220, 15, "名前：　%s", s.GetName());
    PutText(hdc, 220, 45, "ＬＶ： %2d  経験値： %3d", s.GetLevel(), s.GetExp());
    PutText(hdc, 150, 100, "ＨＰ：      %4d  /  %4d", s.GetHp(), s.GetMaxHp());
    PutText(hdc, 150, 120, "ＳＰ：      %4d  /  %4d", s.GetSp(), s.GetMaxSp());
    PutText(hdc, 150, 160, "攻撃力：   %3d  攻撃技術： %3d", s.GetAttack(), s.GetAttackTechnique());
    PutText(hdc, 150, 180, "防御力：   %3d  防御技術： %3d", s.GetDefence(),
            s.GetDefenceTechnique());
    PutText(hdc, 150, 200, "器用さ：   %3d  回避力：   %3d", s.GetDexterity(), s.GetEvasion());
    PutText(hdc, 150, 220, "治癒力：   %3d  攻撃速度： %3d", s.GetHealingPower(),
            s.GetAttackSpeed());
    PutText(hdc, 150, 260, "攻撃回数：%5d 命中回数：%5d", s.GetAttackCount(), s.GetHitCount());
    PutText(hdc, 150, 280, "防衛回数：%5d 回避回数：%5d", s.GetDefendCount(), s.GetEvasionCount());
    // Kill count and combat power fit in here only for the info sheet. Dismiss and Train show
    // combat power at y 355 instead, and Hire does not show it.
    if (info) {
        PutText(hdc, 150, 300, "命中率：  %3d%%  回避率：  %3d%%    撃破数：  %4d", s.GetHitRate(),
                s.GetEvasionRate(), s.GetKillCount());
        PutText(hdc, 150, 320, "会心率：  %3d%%  防御率：  %3d%%    戦闘力：  %4d",
                s.GetCriticalRate(), s.GetGuardRate(), s.GetCombatPower());
    } else {
        PutText(hdc, 150, 300, "命中率：  %3d%%  回避率：  %3d%%", s.GetHitRate(),
                s.GetEvasionRate());
        PutText(hdc, 150, 320, "会心率：  %3d%%  防御率：  %3d%%", s.GetCriticalRate(),
                s.GetGuardRate());
    }
    switch (menuState) {
        case MenuState::Hire:
            // Asks for the position again; it must be the same one SheetSubject used, or the price
            // would belong to another character. A subject was found, so it is not negative.
            PutText(hdc, 220, 355, "雇用費用：　%d", characters.GetHiringCost(kPool, HirePoolPosition()));
            break;
        case MenuState::Dismiss:
        case MenuState::Train:
            PutText(hdc, 220, 355, "戦闘力：　%d", s.GetCombatPower());
            break;
        default:
            // Only CharacterInfo gets here, since SheetSubject returns null for the states not
            // listed. The pay is a rate times the level: a rate of 5 at level 12 shows 60.
            PutText(hdc, 220, 355, "俸禄費：　%d", s.GetSalaryPerLevel() * s.GetLevel());
            break;
    }
    const SkillList& skills = sheetCharacter.skills;
    // Rows are 20 apart from y 15, so the third skill (k = 2) lands at 55. A null entry leaves its
    // row blank instead of pulling the later ones up.
    for (int32_t k = 0; k < skills.GetCount(); ++k) {
        if (const Skill* skill = skills.At(k)) PutText(hdc, 450, 15 + 20 * k, "%s", skill->GetName());
    }
    if (info) PutText(hdc, 150, 390, "※　地図で別国をクリックすると他国が見れます");
}

// Draws nothing unless the pointer flag is exactly 1 and a city is found at the pointer position
// on the mini map.
void StrategyScene::PaintPointerCity(plat::DcHandle hdc, CharacterList& characters,
                                     CityList& cities) {
    if (pointerOverCity != 1) return;
    City* city = cities.FindAtMiniMap(pointerX, pointerY);
    if (!city) return;
    const int32_t owner = city->GetOwner();
    PutText(hdc, 650, 240, "都市名：%s", city->GetName());
    // Owner 100 marks a neutral city. It has no king to look up, so a fixed label stands in for
    // the name, and the head count below is a fixed 0.
    if (owner == 100) PutText(hdc, 650, 255, "所有国：中立都市");
    else PutText(hdc, 650, 255, "所有国：%s", KingName(characters, owner));
    PutText(hdc, 650, 270, "民心値：　　%3d", city->GetSentiment());
    if (owner == 100) {
        PutText(hdc, 650, 285, "滞在数：　　  0");
    } else {
        const auto [cx, cy] = city->GetMapPosition();
        // Counts with the owner's id, so characters of other countries standing in the city are
        // not included.
        PutText(hdc, 650, 285, "滞在数：　　%3d", characters.CountAtPlaceOfCountry(cx, cy, owner));
    }
}

// Here infoIndex is a position in the country list, whereas on the character sheet it counts
// characters in a city. King, salary and income lookups need the country's id, not that position.
void StrategyScene::PaintCountrySheet(plat::DcHandle hdc, CharacterList& characters,
                                      CountryList& countries, CityList& cities) {
    Country* c = countries.At(infoIndex);
    if (!c) return;
    const int32_t id = c->GetId();
    PutText(hdc, 220, 15, "国名：　%s", c->GetName());
    PutText(hdc, 220, 45, "国王名： %s", KingName(characters, id));
    PutText(hdc, 150, 100, "軍資金：              %8d", c->GetFunds());
    PutText(hdc, 150, 120, "人材数：                    %2d", c->GetPersonnel());
    PutText(hdc, 150, 160, "所有町数：                  %2d", c->GetCityCount());
    PutText(hdc, 150, 180, "農業値：                 %5d", c->GetAgriculture());
    PutText(hdc, 150, 200, "商業値：                 %5d", c->GetCommerce());
    PutText(hdc, 150, 220, "工業値：                 %5d", c->GetIndustry());
    PutText(hdc, 150, 240, "増築値：               %2d / 50", c->GetExtensionPoints());
    PutText(hdc, 150, 260, "最大人材数：                %2d", c->GetMaxPersonnel());
    PutText(hdc, 150, 280, "俸禄費合計：             %5d", characters.GetTotalSalary(id));
    // The first cast makes the whole sum 64-bit, so three large incomes cannot overflow. The
    // figure shown is a third of it, rounded toward zero: 100 + 50 + 50 gives 66.
    const int64_t income = int64_t(cities.GetAgricultureIncome(id)) +
                           cities.GetCommerceIncome(id) + cities.GetIndustryIncome(id);
    PutText(hdc, 150, 300, "平均都市収入：           %5d", static_cast<int32_t>(income / 3));
}
