// The state of the command screens: the menu, the pointer and clicks, the
// pagers and lists, and the steps of the screens; with the lookups of the
// shown own city that the handlers and the painters share.
#pragma once

#include <cstdint>

class Character;
class CharacterList;
class City;
class CityList;
class CountryList;
struct MapPoint;

struct CommandScreen {
    int32_t menuState = 0;  // a MenuState
    int32_t hoverId = 0;    // help-line selector; 99 for none
    // Last pointer, left-click and right-click positions.
    int32_t pointerX = 0, pointerY = 0, clickX = 0, clickY = 0, rightClickX = 0, rightClickY = 0;
    // The own-city pager: the n-th city of the player's country, of ownCityCount.
    int32_t ownCityIndex = 0;
    int32_t ownCityCount = 0;
    int32_t ownCityArrows = 0;  // an ArrowState
    int32_t policyListOffset = 0, policyListCount = 0, choiceIndex = 0, choiceCount = 0,
            checkListOffset = 0, checkListCount = 0, infoIndex = 0, infoCount = 0;
    int32_t listArrows = 0, choiceArrows = 0, infoArrows = 0;
    int32_t hireCandidates[4] = {0, 0, 0, 0};  // pool positions of the hire screen
    int32_t shownCityId = 0;                   // city of the character information screen
    int32_t diplomacyTarget = 0;               // row of the diplomacy lists, -1 for none
    uint8_t pointerOverCity = 0;
    uint8_t stepFlag = 0, sortieTargetChosen = 0, transferTargetChosen = 0, diplomacyStep = 0;

    // The shown own city: the ownCityIndex-th city of the player's country.
    City* ShownOwnCity(CountryList& countries, CityList& cities) const;
    // The player's id and the shown own city's map position; false without either.
    bool ShownPlace(CountryList& countries, CityList& cities, int32_t& player, MapPoint& at) const;
    // The player's characters in the shown own city: how many, and the n-th.
    int32_t CityCharacterCount(CharacterList& characters, CountryList& countries,
                               CityList& cities) const;
    Character* CityCharacter(int32_t n, CharacterList& characters, CountryList& countries,
                             CityList& cities) const;
    // The pool position of the hire screen's candidate; -1 for none.
    int32_t HirePoolPosition() const;
    // Rows a list shows from offset of count: at most the 15 visible.
    static int32_t ShownRows(int32_t offset, int32_t count);
};
