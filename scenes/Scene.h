// What every scene offers the application: set-up at window creation, the
// reset for a new world, the painter and the handlers of the window's messages.
// The lists are always the application's characters, countries and cities.
#pragma once

#include <cstdint>

#include "platform/Platform.h"

class CharacterList;
class CityList;
class CountryList;

class Scene {
public:
    virtual ~Scene() = default;

    virtual void Init(plat::WindowHandle hwnd, CharacterList& characters, CountryList& countries,
                      CityList& cities) = 0;
    virtual void Reset() = 0;
    virtual void OnPaint(plat::WindowHandle hwnd, plat::DcHandle hdc, plat::GdiHandle font,
                         CharacterList& characters, CountryList& countries, CityList& cities) = 0;
    virtual void Tick(plat::WindowHandle hwnd, uint32_t timerId, CharacterList& characters,
                      CountryList& countries, CityList& cities) = 0;
    virtual void OnMouseMove(plat::WindowHandle hwnd, uint32_t lParam, CharacterList& characters,
                             CountryList& countries, CityList& cities) = 0;
    virtual void OnLeftClick(plat::WindowHandle hwnd, uint32_t lParam, CharacterList& characters,
                             CountryList& countries, CityList& cities) = 0;
    virtual void OnRightClick(plat::WindowHandle hwnd, uint32_t lParam, CharacterList& characters,
                              CountryList& countries, CityList& cities) = 0;
    virtual void OnDestroy(plat::WindowHandle hwnd, CharacterList& characters,
                           CountryList& countries, CityList& cities) = 0;
};
