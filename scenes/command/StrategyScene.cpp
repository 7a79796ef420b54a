/*
 * Sets up the command phase, hands painting to CommandScreenPainter and passes the turn from
 * country to country on timer ticks. Init prepares a new game from the lists, while Reset puts
 * back the plain state without them. Once turnTick reaches 10, Tick lets the country picked by
 * turnIndex act: a computer country decides, pays its upkeep and passes the turn on at once, but a
 * player's country sets playerTurn, which holds the rotation until that flag is cleared. Tick sets
 * actingIndex and actingCountryId before the decisions run, because ComputerDecisions is built
 * from those two.
 */
#include "scenes/command/StrategyScene.h"

#include <cstdarg>
#include <cstring>

#include "media/MediaManifest.h"
#include "platform/GameTimer.h"
#include "platform/WindowLayout.h"
#include "scenes/command/CommandScreenPainter.h"
#include "scenes/command/ComputerDecisions.h"
#include "world/Saturating.h"

StrategyScene::StrategyScene() = default;
StrategyScene::~StrategyScene() = default;

void StrategyScene::PutText(plat::DcHandle hdc, int32_t x, int32_t y, const char* format, ...) {
    // wvsprintfA writes at most 1024 bytes, so the longest result still fits here.
    char buffer[1025];
    va_list args;
    va_start(args, format);
    const int32_t n = plat::wvsprintfA(buffer, format, args);
    va_end(args);
    if (n > 0) plat::TextOutA(hdc, x, y, buffer, n);
}

// Random(6, 10) gives 10 to 15, because the remainder runs from 0 to range - 1.
int32_t StrategyScene::Random(int32_t range, int32_t base) { return base + plat::Rand() % range; }

void StrategyScene::ApplyOwnCityPagerRule() {
    // Without an own city the arrows stay as they are.
    if (ownCityCount >= 1) ownCityArrows = ArrowState::For(ownCityIndex, ownCityCount);
}

void StrategyScene::Init(plat::WindowHandle hwnd, CharacterList& /*characters*/,
                         CountryList& countries, CityList& cities) {
    menuState = MenuState::Main;
    ownCityArrows = ArrowState::Single;
    for (const media_manifest::Picture& picture : media_manifest::kPictures) {
        // The scenes value is a set of bits, so one picture can belong to several scenes and is
        // loaded here when the command bit is among them.
        if (picture.scenes & media_manifest::kCommand) images.Load(picture.name);
    }
    musicPlayer.Init(hwnd);
    musicPlayer.Load(media_manifest::kTitleMusic);
    musicPlayer.SetMasterVolume(-1000);
    musicTrack.Init();
    musicTrack.Load(media_manifest::kSecondMusic);
    musicTrack.SetLoop(0, 0, -1);
    if (Country* first = countries.At(0)) actingCountryId = first->GetId();
    countries.ShuffleTurnOrder();
    // The next Tick raises this to 11, past the threshold of 10, so the first country acts without
    // the usual wait.
    turnTick = 10;
    ownCityIndex = 0;
    // Controller 0 marks the player's country, as in Tick. Without one the count is 0 and the
    // pager rule leaves the arrows at the Single set above.
    Country* player = countries.FindByController(0);
    ownCityCount = player ? cities.CountOfCountry(player->GetId()) : 0;
    ApplyOwnCityPagerRule();
    for (int32_t i = 0; i < cities.GetCount(); ++i) {
        City* city = cities.At(i);
        city->ClearHired();
        city->ClearRiot();
    }
    std::memset(pendingAlliance, 0, sizeof pendingAlliance);
    std::memset(pendingBreak, 0, sizeof pendingBreak);
    endingPending = 0;
    survivorTurns = 0;
    month = 1;
    turnCount = 1;
}

// Touches counters, flags and the pending tables; images, music, the music setting, the state
// records and the preview lists stay as they are.
void StrategyScene::Reset() {
    ownCityIndex = ownCityCount = 0;
    policyListOffset = policyListCount = 0;
    choiceIndex = choiceCount = 0;
    checkListOffset = checkListCount = 0;
    infoIndex = infoCount = 0;
    actingIndex = turnIndex = 0;
    diplomacyTarget = spareState = menuState = actingCountryId = 0;
    listArrows = choiceArrows = infoArrows = 0;
    shownCityId = 0;
    pointerOverCity = playerTurn = stepFlag = 0;
    sortieTargetChosen = transferTargetChosen = diplomacyStep = 0;
    turnTick = 10;
    ownCityArrows = ArrowState::Single;
    speed = 0;
    month = 1;
    turnCount = 1;
    endingPending = 0;
    survivorTurns = 0;
    std::memset(pendingAlliance, 0, sizeof pendingAlliance);
    std::memset(pendingBreak, 0, sizeof pendingBreak);
}

void StrategyScene::OnPaint(plat::WindowHandle /*hwnd*/, plat::DcHandle hdc, plat::GdiHandle font,
                            CharacterList& characters, CountryList& countries, CityList& cities) {
    // The slot list is painted by the scene through this callback, since it is the scene that
    // reads the slots. The callback holds this scene's pointer, so the painter must not outlive
    // the scene.
    CommandScreenPainter painter(*this, [this](plat::DcHandle dc) { PaintSlotList(dc); });
    painter.Paint(hdc, font, characters, countries, cities);
    // The scene keeps a copy of the character the sheet showed.
    if (const Character* shown = painter.ShownSheet()) sheetCharacter = *shown;
}

void StrategyScene::OnDestroy(plat::WindowHandle, CharacterList&, CountryList&, CityList&) {}

void StrategyScene::Redraw(plat::WindowHandle hwnd, int left, int top, int right, int bottom) {
    const plat::Rect rect{left, top, right, bottom};
    plat::InvalidateRect(hwnd, &rect, false);
    // The paint happens before this returns, so callers must finish changing the state first, as
    // Tick does with turnTick.
    plat::UpdateWindow(hwnd);
}

// Ids run from 0 to kMaxId inclusive, matching tables of kMaxId + 1 rows and columns. A pair
// outside that range reads as not pending, and clearing it does nothing; the break table follows
// the same rule.
uint8_t StrategyScene::IsAlliancePending(int32_t r, int32_t c) const {
    if (r < 0 || r > Country::kMaxId || c < 0 || c > Country::kMaxId) return 0;
    return pendingAlliance[r][c];
}

void StrategyScene::ClearAlliancePending(int32_t r, int32_t c) {
    if (r >= 0 && r <= Country::kMaxId && c >= 0 && c <= Country::kMaxId) pendingAlliance[r][c] = 0;
}

uint8_t StrategyScene::IsBreakPending(int32_t r, int32_t c) const {
    if (r < 0 || r > Country::kMaxId || c < 0 || c > Country::kMaxId) return 0;
    return pendingBreak[r][c];
}

void StrategyScene::ClearBreakPending(int32_t r, int32_t c) {
    if (r >= 0 && r <= Country::kMaxId && c >= 0 && c <= Country::kMaxId) pendingBreak[r][c] = 0;
}

// ---- turn rotation ----

void StrategyScene::RecomputeStrengths(CharacterList& characters, CountryList& countries,
                                       CityList& cities) {
    // Combat power comes first because the city and country sums below read it. Characters without
    // a country keep their old value.
    for (int32_t i = 0; i < characters.GetCount(); ++i) {
        Character* c = characters.At(i);
        if (c->GetCountry() != Character::kNoCountry) c->stats.RecomputeCombatPower();
    }
    for (int32_t i = 0; i < cities.GetCount(); ++i) {
        City* city = cities.At(i);
        // Summed in 64 bits so that adding many characters cannot overflow on the way; the total
        // is narrowed when stored.
        int64_t sum = 0;
        const int32_t count = characters.CountOwnNearCity(*city, 150);
        for (int32_t k = 0; k < count; ++k) {
            if (Character* c = characters.NthOwnNearCity(*city, k, 150))
                sum += c->stats.GetCombatPower();
        }
        city->SetStrength(static_cast<int32_t>(sum));
    }
    for (int32_t i = 0; i < countries.GetCount(); ++i) {
        Country* country = countries.At(i);
        const int32_t id = country->GetId();
        int64_t sum = 0;
        country->SetStrength(0);
        const int32_t count = characters.CountOfCountry(id);
        for (int32_t k = 0; k < count; ++k) {
            if (Character* c = characters.NthOfCountry(id, k)) sum += c->stats.GetCombatPower();
        }
        country->SetStrength(static_cast<int32_t>(sum));
    }
}

namespace {

// The weakest character of the country with the rank, the first among equals.
Character* WeakestOfRank(CharacterList& characters, Rank rank, int32_t countryId) {
    // Stays null when the country has nobody of this rank, which tells PayUpkeep to go on to the
    // next rank.
    Character* weakest = nullptr;
    const int32_t count = characters.CountOfRankAndCountry(rank, countryId);
    for (int32_t k = 0; k < count; ++k) {
        Character* c = characters.NthOfRankAndCountry(rank, countryId, k);
        if (c && (!weakest || c->stats.GetCombatPower() < weakest->stats.GetCombatPower()))
            weakest = c;
    }
    return weakest;
}

}  // namespace

void StrategyScene::PayUpkeep(CharacterList& characters, Country& country) {
    const int32_t id = country.GetId();
    for (Rank rank : {Rank::Soldier, Rank::Retainer}) {
        // The wage bill is read again after each dismissal. With funds of 100 and a bill of 160,
        // dismissing a Soldier paid 70 leaves a bill of 90 and ends the loop. It relies on
        // LeaveCountry taking the character out of the country's counts, or the same one would be
        // picked again.
        while (country.GetFunds() < characters.GetTotalSalary(id)) {
            Character* c = WeakestOfRank(characters, rank, id);
            if (!c) break;
            country.SetPersonnel(SaturatingAdd(country.GetPersonnel(), -1));
            c->LeaveCountry();
        }
    }
    // The bill can still exceed the funds here when the ranks that are not dismissed cost more
    // than the country has. Widening before the minus sign keeps the negation from overflowing.
    country.AddFunds(-int64_t{characters.GetTotalSalary(id)});
}

void StrategyScene::RunComputerTurn(CharacterList& characters, CountryList& countries,
                                    CityList& cities) {
    ComputerDecisions(actingIndex, actingCountryId).Run(characters, countries, cities);
}

bool StrategyScene::AiHire(CharacterList& characters, CountryList& countries, CityList& cities,
                           int32_t cityIndex) {
    return ComputerDecisions(actingIndex, actingCountryId)
        .Hire(characters, countries, cities, cityIndex);
}

void StrategyScene::AiSortie(CharacterList& characters, CountryList& countries, CityList& cities,
                             int32_t cityIndex, int32_t own, int32_t targetIndex) {
    ComputerDecisions(actingIndex, actingCountryId)
        .Sortie(characters, countries, cities, cityIndex, own, targetIndex);
}

void StrategyScene::AiTransfer(CharacterList& characters, CountryList& countries, CityList& cities,
                               int32_t cityIndex, int32_t own, int32_t ownNeighbours) {
    ComputerDecisions(actingIndex, actingCountryId)
        .Transfer(characters, countries, cities, cityIndex, own, ownNeighbours);
}

void StrategyScene::Tick(plat::WindowHandle hwnd, uint32_t /*timerId*/, CharacterList& characters,
                         CountryList& countries, CityList& cities) {
    // Saturating, so a long wait stops at the largest value and does not wrap to a negative one
    // that would stall the rotation.
    turnTick = SaturatingAdd(turnTick, 1);
    const int32_t n = countries.GetCount();
    if (turnTick >= 10 && playerTurn == 0 && turnIndex < n) {
        Country* order = countries.At(turnIndex);
        // The turn order is stored as list positions: if the entry at turnIndex 0 holds 3, the
        // country at position 3 acts first. An order that points at no country gives null and the
        // turn is skipped.
        Country* acting = order ? countries.At(order->GetTurnOrder()) : nullptr;
        if (!acting) {
            // No country for this turn: skip it.
            turnIndex += 1;
            turnTick = 0;
        } else {
            // The timer rests while the turn is worked out and painted. It is started again below
            // for a computer country; for the player's it is still stopped when Tick returns.
            plat::KillTimer(hwnd, plat::kGameTimerId);
            RecomputeStrengths(characters, countries, cities);
            actingIndex = order->GetTurnOrder();
            actingCountryId = acting->GetId();
            const bool computer = acting->GetController() != 0;
            if (!computer) {
                playerTurn = 1;
            } else {
                RunComputerTurn(characters, countries, cities);
                PayUpkeep(characters, *acting);
                turnIndex += 1;
                acting->AddTurnTaken();
            }
            // From 0 the next country acts on the tenth tick, about one second later at the normal
            // period of 100 ms.
            turnTick = 0;
            if (computer) RestartTimer(hwnd);
            Redraw(hwnd, 0, 0, layout::kClientWidth, layout::kViewHeight);
        }
    }
    // The endingPending test makes this happen once, so survivorTurns keeps the number of turns
    // taken when the last country was first found alone.
    if (endingPending == 0 && n == 1) {
        survivorTurns = countries.At(0)->GetTurnsTaken();
        endingPending = 1;
    }
    // With five countries, turnIndex is 5 after the last one has acted, and nine ticks later the
    // phase ends. Going back to tick 10 and index 0 makes the next rotation start without a wait.
    if (turnIndex >= n && turnTick >= 9) {
        menuState = MenuState::PhaseDone;
        turnTick = 10;
        turnIndex = 0;
    }
}
