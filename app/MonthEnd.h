// The end of the month, run by the application on the timer tick that ends a
// field phase: the next turn order, recuperation, the calendar, the seasonal
// income, every character's order with growth and riots city by city, the
// characters back at their post freed, the timer at the chosen speed and the
// autosave to slot 1. The caller sets the command mode before and repaints after.
#pragma once

#include <cstdint>

#include "platform/Platform.h"

class StrategyScene;
class FieldScene;
class CharacterList;
class CountryList;
class CityList;
class Character;
class Country;
class City;

class MonthEnd {
public:
    MonthEnd(StrategyScene& commandScene, FieldScene& fieldScene, CharacterList& characters,
             CountryList& countries, CityList& cities);

    // Every step in order, from the next command phase to the autosave.
    void Run(plat::WindowHandle hwnd);

    // ---- the steps ----
    void StartNextCommandPhase(plat::WindowHandle hwnd);
    void UpdateOwnCityPager();
    void CountDownRecuperation();
    void AdvanceCalendar();
    void AddIncome();
    void ApplyPendingDiplomacy();
    void CloseCities();
    void FreeCharactersAtPost();
    void Autosave();

    // One city: its owner's orders, growth, marks and the riot roll, for the
    // month that has just begun.
    void CloseCity(City& city);
    // One character's order in the city it stands in; owner may be null (a
    // city whose owner no longer exists), which skips the country's part.
    void ApplyOrder(Character& character, City& city, Country* owner);

private:
    StrategyScene& commandScene;
    FieldScene& fieldScene;
    CharacterList& characters;
    CountryList& countries;
    CityList& cities;
};
