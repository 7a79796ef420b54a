// The title screen: a new game (choice of country or spectator mode) or the
// loading of a saved slot. State Start tells the application to begin play.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "media/BackBufferImage.h"
#include "media/ImageStore.h"
#include "platform/Platform.h"
#include "scenes/Scene.h"
#include "world/CharacterList.h"
#include "world/CityList.h"
#include "world/CountryList.h"

// States of the title screen.
namespace TitleState {
constexpr int32_t Menu = 0, CountryChoice = 1, SlotList = 2, Start = 3;
}  // namespace TitleState

// Loads a slot into the game (the command scene's load); true when loaded.
using SlotLoader = std::function<bool(int32_t slot)>;

class TitleScene {
public:
    TitleScene();
    ~TitleScene();
    TitleScene(const TitleScene&) = delete;
    TitleScene& operator=(const TitleScene&) = delete;

    // ---- scene interface ----
    void Init(plat::WindowHandle hwnd, CharacterList& characters, CountryList& countries,
              CityList& cities);
    void Reset();
    void OnPaint(plat::WindowHandle hwnd, plat::DcHandle hdc, plat::GdiHandle font,
                 CharacterList& characters, CountryList& countries, CityList& cities);
    void Tick(plat::WindowHandle hwnd, uint32_t timerId, CharacterList& characters,
              CountryList& countries, CityList& cities);
    void OnMouseMove(plat::WindowHandle hwnd, uint32_t lParam, CharacterList& characters,
                     CountryList& countries, CityList& cities);
    void OnLeftClick(plat::WindowHandle hwnd, uint32_t lParam, CharacterList& characters,
                     CountryList& countries, CityList& cities);
    void OnRightClick(plat::WindowHandle hwnd, uint32_t lParam, CharacterList& characters,
                      CountryList& countries, CityList& cities);
    void OnDestroy(plat::WindowHandle hwnd, CharacterList& characters, CountryList& countries,
                   CityList& cities);
    // InvalidateRect of the rectangle without erasing, then UpdateWindow.
    void Redraw(plat::WindowHandle hwnd, int left, int top, int right, int bottom);

    // The load of a slot that the slot list's clicks call; none loads nothing.
    void SetSlotLoader(SlotLoader loader) { loadSlot = std::move(loader); }

    // ---- accessors for the application ----
    int32_t GetState() const { return state; }
    void SetState(int32_t value) { state = value; }
    uint8_t IsSaveLoaded() const { return loaded; }
    void MarkLoaded() { loaded = 1; }

    // Reads the turn count of a state file into slotTurnCount; false when the
    // file does not open or is too short to hold it.
    bool ReadSlotTurnCount(const char* name);

    int32_t GetShownIndex() const { return shownIndex; }
    int32_t GetArrows() const { return arrows; }
    int32_t GetHoverButton() const { return hoverButton; }
    int32_t GetSlotTurnCount() const { return slotTurnCount; }

private:
    void MoveShown(int32_t step);
    void PaintCountrySheet(plat::DcHandle hdc, CharacterList& characters, CountryList& countries);
    void PaintSlotSummaries(plat::DcHandle hdc);

    ImageStore images;
    BackBufferImage backBuffer;
    CharacterList previewCharacters;
    CountryList previewCountries;
    CityList previewCities;
    int32_t pointerX = 0, pointerY = 0;
    int32_t clickX = 0, clickY = 0;
    int32_t rightClickX = 0, rightClickY = 0;
    int32_t shownIndex = 0;
    int32_t kingCount = 0;
    int32_t slotTurnCount = 0;
    int32_t state = TitleState::Menu;
    int32_t hoverButton = 0;
    int32_t arrows = 0;
    uint8_t loaded = 0;
    SlotLoader loadSlot;
};

static_assert(Scene<TitleScene>);
