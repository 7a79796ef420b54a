// The computer countries' turn: per city hire, sortie, transfer and domestic orders.
#include "scenes/command/ComputerDecisions.h"

#include <cstdint>

#include "scenes/command/StrategyScene.h"
#include "world/Character.h"
#include "world/City.h"
#include "world/Country.h"

namespace {

// Plays one computer country's turn, city by city. Run measures a city's strength against its
// neighbours, then tries a hire, a sortie, a transfer and the domestic orders, in that order. The
// helpers get list indexes, not pointers, and look the cities up again with the same arguments.
// Only a hire updates the counts Run took for the city, so the later steps test for Free
// characters themselves. Strengths are changed as orders are given, so cities handled later see
// the new values.
int32_t HireChance(int64_t d, int32_t temper) {
    static const int32_t table[4][3] = {{15, 10, 5}, {40, 35, 30}, {60, 55, 50}, {80, 80, 80}};
    const int band = d < 0 ? 0 : d < 200 ? 1 : d < 400 ? 2 : 3;
    return table[band][temper];
}

// Percent chance to attack by strength lead. A lead of 450 is band 2, so temper 0 gives 36. The
// caller must keep temper within 0..2, as it indexes the column unchecked, and the lead at 0 or
// more.
int32_t SortieChance(int64_t diff, int32_t temper) {
    static const int32_t table[4][3] = {{16, 12, 8}, {24, 16, 8}, {36, 24, 12}, {50, 50, 50}};
    const int band = diff < 200 ? 0 : diff < 400 ? 1 : diff < 600 ? 2 : 3;
    return table[band][temper];
}

// Domestic order for r in 1..100 by temper; Away for a temper without a table.
ActionCode DomesticOrder(int32_t temper, int32_t r) {
    // `last` is the highest r that still takes this row and `order` is the numeric value of an
    // ActionCode. Renumbering that enum would change what the tables order.
    struct Row {
        int32_t last;
        int32_t order;
    };
    // The bounds are cumulative, so a row's weight is its gap to the row before. Here r = 70
    // passes 59 and stops at 80, giving order 14, which has 21 chances in 100.
    static const Row t0[] = {{5, 3},   {23, 4}, {41, 5}, {59, 6},
                             {80, 14}, {90, 7}, {93, 1}, {100, 8}};
    static const Row t2[] = {{5, 3},   {25, 4}, {45, 5}, {65, 6},
                             {83, 14}, {93, 7}, {94, 1}, {100, 8}};
    static const Row t3[] = {{5, 3},   {23, 4}, {41, 5}, {59, 6},
                             {79, 14}, {91, 7}, {93, 1}, {100, 8}};
    const Row* table = temper == 0 ? t0 : temper == 2 ? t2 : temper == 3 ? t3 : nullptr;
    if (!table) return ActionCode::Away;
    // The loop bound is the row count of the tables; a table of another length needs it changed
    // too.
    for (int i = 0; i < 8; ++i)
        if (r <= table[i].last) return static_cast<ActionCode>(table[i].order);
    return ActionCode::Away;
}

// Orders without a case leave the character as it was.
void GiveOrder(Character& c, ActionCode order) {
    switch (order) {
    case ActionCode::Idle: c.SetIdle(); break;
    case ActionCode::TerritoryExpansion: c.SetTerritoryExpansion(); break;
    case ActionCode::AgriculturePolicy: c.SetAgriculturePolicy(); break;
    case ActionCode::CommercePolicy: c.SetCommercePolicy(); break;
    case ActionCode::IndustryPolicy: c.SetIndustryPolicy(); break;
    case ActionCode::Patrol: c.SetPatrol(); break;
    case ActionCode::Extension: c.SetExtension(); break;
    case ActionCode::Training: c.SetTraining(); break;
    default: break;
    }
}

// Adds in 64 bits so the sum cannot overflow on the way; the result must still fit 32 bits.
int32_t Shifted(int32_t value, int64_t delta) {
    return static_cast<int32_t>(static_cast<int64_t>(value) + delta);
}

}  // namespace

void ComputerDecisions::Run(CharacterList& characters, CountryList& countries, CityList& cities) {
    // The list position gives the country with its funds and tempers, while the id selects its
    // cities and characters. Both must name the same country.
    Country* country = countries.At(actingIndex);
    if (!country) return;
    const int32_t a = actingCountryId;
    const int32_t m = cities.CountOfCountry(a);
    for (int32_t i = 0; i < m; ++i) {
        City* city = cities.NthOfCountry(a, i);
        if (!city) continue;
        const auto [x, y] = city->GetMapPosition();
        // `own` counts everybody of the country at this city, whatever they are doing; `free` is
        // the part of them with no order yet.
        int32_t own = characters.CountAtPlaceOfCountry(x, y, a);
        int32_t free = characters.CountAtPlaceOfCountryWithAction(x, y, a, ActionCode::Free);
        const int32_t ownNeighbours =
            cities.CountNear(x, y, a, true, StrategyScene::kNeighbourRange);
        const int32_t foreignNeighbours =
            cities.CountNear(x, y, a, false, StrategyScene::kNeighbourRange);
        const int32_t p = city->GetStrength();
        // Ends as the strength of the strongest foreign neighbour, or 0 when there is none.
        int32_t e = 0;
        for (int32_t k = 0; k < foreignNeighbours; ++k) {
            City* n = cities.NthNear(x, y, a, false, k, StrategyScene::kNeighbourRange);
            if (n && n->GetStrength() > e) e = n->GetStrength();
        }

        // Hire.
        if (country->GetMaxPersonnel() > country->GetPersonnel() && foreignNeighbours > 0 &&
            free > 0) {
            // Positive when the strongest neighbour outdoes this city. With e = 750 and p = 500, d
            // is 250, which is band 2 and a 55 percent chance at temper 1.
            const int64_t d = static_cast<int64_t>(e) - p;
            const int32_t temper = country->GetHireTemper();
            // A city more than 300 ahead of its strongest neighbour does not hire. The temper test
            // also keeps the table column in range.
            if (d >= -300 && temper >= 0 && temper <= 2) {
                const int32_t chance = HireChance(d, temper);
                if (StrategyScene::Random(100, 0) < chance &&
                    Hire(characters, countries, cities, i)) {
                    // `own` bounds the random picks in Sortie and Transfer, so it has to include
                    // the newcomer.
                    own += 1;
                    free += 1;
                }
            }
        }

        // Sortie.
        if (foreignNeighbours > 0 && free > 0) {
            const int32_t t = StrategyScene::Random(foreignNeighbours, 0);
            City* target = cities.NthNear(x, y, a, false, t, StrategyScene::kNeighbourRange);
            // A missing target counts as strength 0 here and is rejected by the next test. Equal
            // strength is enough to attack, a weaker city never does.
            const int64_t diff = static_cast<int64_t>(p) - (target ? target->GetStrength() : 0);
            const int32_t temper = country->GetAttackTemper();
            if (target && diff >= 0 && temper >= 0 && temper <= 2) {
                if (StrategyScene::Random(100, 0) < SortieChance(diff, temper))
                    Sortie(characters, countries, cities, i, own, t);
            }
        }

        // Transfer.
        if (free > 0 && ownNeighbours > 0) {
            // A city on a foreign border gives somebody away only on one value of the draw, while
            // a city without foreign neighbours tries every turn.
            if (foreignNeighbours > 0) {
                if (StrategyScene::Random(30, 0) == 1)
                    Transfer(characters, countries, cities, i, own, ownNeighbours);
            } else {
                Transfer(characters, countries, cities, i, own, ownNeighbours);
            }
        }

        // Domestic orders.
        if (free > 0) Domestic(characters, *country, *city);
    }
}

// Takes a random character without a country into the city if the funds allow it. Returns true
// only when somebody joined, which Run uses to adjust its counts.
bool ComputerDecisions::Hire(CharacterList& characters, CountryList& countries, CityList& cities,
                             int32_t cityIndex) {
    Country* country = countries.At(actingIndex);
    City* city = cities.NthOfCountry(actingCountryId, cityIndex);
    if (!country || !city) return false;
    const int32_t n = characters.CountOfCountry(Character::kNoCountry);
    if (n == 0) return false;
    const int32_t c = StrategyScene::Random(n, 0);
    Character* candidate = characters.NthOfCountry(Character::kNoCountry, c);
    const int32_t temper = country->GetHireTemper();
    int64_t f;
    if (temper == 0) f = 8;
    else if (temper == 1) f = 10;
    else if (temper == 2) f = 12;
    else return false;
    if (!candidate) return false;
    // `c` is a position in the list of characters without a country, so the cost must be read
    // before the candidate joins and that list can shift.
    const int64_t cost = characters.GetHiringCost(Character::kNoCountry, c);
    // The payroll including the candidate, times a factor set by temper. With 10 per level at
    // level 5, a payroll of 150 and temper 1, the reserve is 10 * (50 + 150) = 2000. At a cost of
    // 300 the funds must be above 2300; exactly 2300 is refused.
    const int64_t reserve = f * (static_cast<int64_t>(candidate->stats.GetSalaryPerLevel()) *
                                     candidate->stats.GetLevel() +
                                 characters.GetTotalSalary(actingCountryId));
    if (static_cast<int64_t>(country->GetFunds()) > cost + reserve) {
        country->AddFunds(-cost);
        country->SetPersonnel(Shifted(country->GetPersonnel(), 1));
        const auto [x, y] = city->GetMapPosition();
        candidate->JoinCountry(x, y, actingCountryId);
        return true;
    }
    return false;
}

void ComputerDecisions::Sortie(CharacterList& characters, CountryList& /*countries*/,
                               CityList& cities, int32_t cityIndex, int32_t own,
                               int32_t targetIndex) {
    const int32_t a = actingCountryId;
    City* city = cities.NthOfCountry(a, cityIndex);
    if (!city || own < 1) return;
    const auto [x, y] = city->GetMapPosition();
    City* target = cities.NthNear(x, y, a, false, targetIndex, StrategyScene::kNeighbourRange);
    if (!target) return;
    const int32_t d = characters.CountHealthyFreeAtPlace(x, y, a);
    if (d < 1) return;
    const int32_t r = StrategyScene::Random(100, 0);
    // A draw up to 80 sends a random number from 1 to d, a higher one sends all d.
    int32_t q = r <= 80 ? StrategyScene::Random(d, 1) : d;
    // Never ask for more than qualify, so the draws below always end.
    int32_t qualifying = 0;
    // Uses the same test as the picking loop below, so q can be met exactly.
    for (int32_t k = 0; k < own; ++k) {
        const Character* c = characters.NthAtPlaceOfCountry(x, y, a, k);
        if (c && c->GetActionCode() == ActionCode::Free && c->stats.IsHealthy()) ++qualifying;
    }
    if (q > qualifying) q = qualifying;
    const auto [tx, ty] = target->GetMapPosition();
    while (q > 0) {
        // Picks among everybody at the city and draws again on a miss. The orders given below must
        // take a character out of Free, or the same one could be counted twice.
        const int32_t k = StrategyScene::Random(own, 0);
        Character* c = characters.NthAtPlaceOfCountry(x, y, a, k);
        if (c && c->GetActionCode() == ActionCode::Free && c->stats.IsHealthy()) {
            c->SetDestination(tx, ty);
            c->SetSortie();
            c->SetMoving();
            // The power leaves the city as soon as the order is given.
            city->SetStrength(
                Shifted(city->GetStrength(), -static_cast<int64_t>(c->stats.GetCombatPower())));
            q -= 1;
        }
    }
}

// Sends at most one Free character to a neighbouring city of the same country.
void ComputerDecisions::Transfer(CharacterList& characters, CountryList& /*countries*/,
                                 CityList& cities, int32_t cityIndex, int32_t own,
                                 int32_t ownNeighbours) {
    const int32_t a = actingCountryId;
    City* city = cities.NthOfCountry(a, cityIndex);
    if (!city || own < 1 || ownNeighbours < 1) return;
    const auto [x, y] = city->GetMapPosition();
    // Asked again because the sortie may have used up the characters Run counted as free.
    if (characters.CountAtPlaceOfCountryWithAction(x, y, a, ActionCode::Free) == 0) return;

    // True when the k-th own neighbour itself has a foreign city in range. The position is copied
    // into cx and cy because lambdas could not capture structured bindings before C++20.
    auto isFront = [&, cx = x, cy = y](int32_t k) {
        City* n = cities.NthNear(cx, cy, a, true, k, StrategyScene::kNeighbourRange);
        if (!n) return false;
        const auto [nx, ny] = n->GetMapPosition();
        return cities.CountNear(nx, ny, a, false, StrategyScene::kNeighbourRange) > 0;
    };
    bool anyFront = false;
    for (int32_t k = 0; k < ownNeighbours && !anyFront; ++k) anyFront = isFront(k);

    int32_t j = 0;
    // Each front neighbour that wins its coin flip replaces the one before, so later ones are
    // favoured. With fronts at 1 and 3, j is 3 half the time, 1 a quarter of the time, and
    // otherwise stays 0.
    if (anyFront) {
        for (int32_t k = 0; k < ownNeighbours; ++k)
            if (isFront(k) && StrategyScene::Random(2, 0) == 0) j = k;
    } else if (StrategyScene::Random(2, 0) == 0) {
        j = StrategyScene::Random(ownNeighbours, 0);
    } else {
        City* weakest = nullptr;
        for (int32_t k = 0; k < ownNeighbours; ++k) {
            City* n = cities.NthNear(x, y, a, true, k, StrategyScene::kNeighbourRange);
            // The strict comparison keeps the first of equally weak cities.
            if (n && (!weakest || n->GetStrength() < weakest->GetStrength())) {
                weakest = n;
                j = k;
            }
        }
    }

    // One draw without a retry: with one Free character among four, three draws in four end
    // without a transfer.
    const int32_t k = StrategyScene::Random(own, 0);
    Character* c = characters.NthAtPlaceOfCountry(x, y, a, k);
    if (!c || c->GetActionCode() != ActionCode::Free) return;
    City* dest = cities.NthNear(x, y, a, true, j, StrategyScene::kNeighbourRange);
    if (!dest) return;
    const auto [dx, dy] = dest->GetMapPosition();
    c->SetDestination(dx, dy);
    c->SetTransfer();
    c->SetMoving();
    const int64_t power = c->stats.GetCombatPower();
    // Power moves between the two cities at once, though the character is only starting out, so
    // the next cities already reckon with it.
    city->SetStrength(Shifted(city->GetStrength(), -power));
    dest->SetStrength(Shifted(dest->GetStrength(), power));
}

void ComputerDecisions::Domestic(CharacterList& characters, Country& country, City& city) {
    const int32_t a = actingCountryId;
    const int32_t temper = country.GetDomesticTemper();
    // Any r would do for this probe, since a temper has either a table for all of 1..100 or none.
    if (DomesticOrder(temper, 1) == ActionCode::Away) return;  // no table for this temper
    const auto [x, y] = city.GetMapPosition();
    // Read once, so patrols ordered in this loop do not change the odds for the characters after
    // them.
    const int32_t s = city.GetSentiment();
    const int32_t count = characters.CountAtPlaceOfCountry(x, y, a);
    for (int32_t k = 0; k < count; ++k) {
        Character* c = characters.NthAtPlaceOfCountry(x, y, a, k);
        if (!c || c->GetActionCode() != ActionCode::Free) continue;
        for (;;) {
            // Funds must exceed the payroll by more than 200. With a payroll of 1000, funds of
            // 1200 still leave the character idle.
            if (static_cast<int64_t>(country.GetFunds()) <=
                static_cast<int64_t>(characters.GetTotalSalary(a)) + 200) {
                c->SetIdle();
                break;
            }
            ActionCode order = DomesticOrder(temper, StrategyScene::Random(100, 1));
            // Below 60 this forces Patrol in 8 of 10 draws, and the next test takes half of the
            // rest, so 9 in 10 other orders become Patrol. From 60 to 84 only the second test
            // applies.
            if (s < 60 && StrategyScene::Random(10, 1) > 2) order = ActionCode::Patrol;
            if (order != ActionCode::Patrol && s < 85 && StrategyScene::Random(10, 1) > 5)
                order = ActionCode::Patrol;
            // At 100 or more neither test above forces Patrol, so a new draw can land on another
            // order. The `continue` repeats the draw for the same character.
            if ((order == ActionCode::Patrol && s >= 100) ||
                (order == ActionCode::Extension && country.GetMaxPersonnel() >= 25))
                continue;  // cannot be carried out: draw again
            GiveOrder(*c, order);
            break;
        }
    }
}
