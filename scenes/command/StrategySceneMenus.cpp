// The information and system menus: the characters of a city, the countries,
// the load and save slot lists and the settings screen.
#include "scenes/command/StrategyScene.h"

#include "save/SlotFiles.h"
#include "save/SlotJournal.h"
#include "world/Character.h"
#include "world/City.h"
#include "world/Country.h"

namespace {

// The slot whose row is under the point, 0 for none.
int32_t SlotAt(int32_t x, int32_t y) {
    for (int32_t slot = SlotFiles::kFirstSlot; slot <= SlotFiles::kLastSlot; ++slot) {
        // The table starts at 0 and the slots at kFirstSlot, hence the subtraction. 0 can mean a
        // miss only as long as kFirstSlot is greater than 0.
        if (command_layout::kSlotRows[slot - SlotFiles::kFirstSlot].Contains(x, y)) return slot;
    }
    return 0;
}

}  // namespace

// Each early return leaves menuState as it was, so the menu stays open when there is nothing to
// show. On success the state, index, count and arrows are set together, as StepPager needs them.
void StrategyScene::InfoMenuClick(int32_t row, CharacterList& characters, CountryList& countries,
                                  CityList& cities) {
    if (row == 0) {
        Country* acting = countries.At(actingIndex);
        if (!acting) return;
        Character* king = characters.FindByRankAndCountry(Rank::King, acting->GetId());
        if (!king) return;
        const auto [kx, ky] = king->GetPosition();
        // The sheet opens on the city where the acting country's king stands. If no city is found
        // at his position, the row does nothing.
        City* city = cities.FindAtPlace(kx, ky);
        if (!city) return;
        const auto [cx, cy] = city->GetMapPosition();
        // Counts by the owner of the city rather than by the acting country, the same way
        // CharacterInfoClick does after a change of city.
        const int32_t n = characters.CountAtPlaceOfCountry(cx, cy, city->GetOwner());
        if (n <= 0) return;
        menuState = MenuState::CharacterInfo;
        infoIndex = 0;
        shownCityId = city->GetId();
        infoCount = n;
        infoArrows = ArrowState::For(0, n);
    } else if (row == 1) {
        const int32_t n = countries.GetCount();
        if (n <= 0) return;
        menuState = MenuState::CountryInfo;
        // infoIndex, infoCount and infoArrows are shared with the character screen, so they are
        // set anew on each entry; here the index picks a country.
        infoIndex = 0;
        infoCount = n;
        infoArrows = ArrowState::For(0, n);
    }
}

void StrategyScene::SystemMenuClick(int32_t row) {
    // The slot lists read the slots: an interrupted save is finished or undone first.
    if (row == 0 || row == 1) SlotJournal::Recover();
    if (row == 0) menuState = MenuState::LoadList;
    else if (row == 1) menuState = MenuState::SaveList;
    else if (row == 2) menuState = MenuState::Settings;
}

void StrategyScene::CharacterInfoClick(int32_t x, int32_t y, CharacterList& characters,
                                       CityList& cities) {
    // The arrows come first and end the click even when StepPager refuses the step, so it never
    // reaches the mini-map test.
    if (command_layout::kPagerPrevious.Contains(x, y) ||
        command_layout::kPagerNext.Contains(x, y)) {
        StepPager(x, y, infoIndex, infoCount, infoArrows);
        return;
    }
    if (!cities.IsMiniMapHit(x, y)) return;
    City* city = cities.FindAtMiniMap(x, y);
    if (!city || city->GetOwner() == City::kNeutral) return;
    const auto [cx, cy] = city->GetMapPosition();
    const int32_t n = characters.CountAtPlaceOfCountry(cx, cy, city->GetOwner());
    // A city without characters of its owner keeps the former city on screen, so infoCount stays
    // above 0.
    if (n <= 0) return;
    infoIndex = 0;
    shownCityId = city->GetId();
    infoCount = n;
    infoArrows = ArrowState::For(0, n);
}

void StrategyScene::LoadListClick(int32_t x, int32_t y, CharacterList& characters,
                                  CountryList& countries, CityList& cities) {
    const int32_t slot = SlotAt(x, y);
    if (!SlotFiles::IsSlotComplete(slot)) return;
    // The list stays open when the load fails, and another slot can be picked.
    if (LoadSlot(characters, countries, cities, slot)) menuState = MenuState::System;
}

void StrategyScene::SaveListClick(int32_t x, int32_t y, CharacterList& characters,
                                  CountryList& countries, CityList& cities) {
    const int32_t slot = SlotAt(x, y);
    if (!SlotFiles::IsSlot(slot)) return;
    SaveSlot(characters, countries, cities, slot);
    menuState = MenuState::System;
}

// Only stores the speed: the running timer keeps its period until RestartTimer is next called.
void StrategyScene::SettingsClick(int32_t x, int32_t y) {
    if (command_layout::kSlowSpeed.Contains(x, y)) speed = 1;
    else if (command_layout::kNormalSpeed.Contains(x, y)) speed = 0;
    else if (command_layout::kFastSpeed.Contains(x, y)) speed = 2;

    // A chain of its own, apart from the speed buttons. Each click on a button acts again, even if
    // that setting is already active.
    if (command_layout::kMusicOn.Contains(x, y)) {
        musicOff = 0;
        musicPlayer.Play(musicTrack, 1);
    } else if (command_layout::kMusicOff.Contains(x, y)) {
        musicOff = 1;
        musicPlayer.StopTrack(musicTrack);
    }
}
