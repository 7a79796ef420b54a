// What every scene offers the application: set-up at window creation, the
// reset for a new world, the painter and the handlers of the window's messages.
// The lists are always the application's characters, countries and cities.
// Scenes stay plain classes; each header checks itself with static_assert(Scene<...>).
#pragma once

#include <cstdint>

#include "platform/Platform.h"

class CharacterList;
class CityList;
class CountryList;

template <class S>
concept Scene = requires(S& scene, plat::WindowHandle hwnd, plat::DcHandle hdc,
                         plat::GdiHandle font, uint32_t value, CharacterList& characters,
                         CountryList& countries, CityList& cities) {
    scene.Init(hwnd, characters, countries, cities);
    scene.Reset();
    scene.OnPaint(hwnd, hdc, font, characters, countries, cities);
    scene.Tick(hwnd, value, characters, countries, cities);
    scene.OnMouseMove(hwnd, value, characters, countries, cities);
    scene.OnLeftClick(hwnd, value, characters, countries, cities);
    scene.OnRightClick(hwnd, value, characters, countries, cities);
    scene.OnDestroy(hwnd, characters, countries, cities);
};
