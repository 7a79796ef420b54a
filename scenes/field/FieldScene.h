// The field phase: the sent-out characters walk over the 1920x1920 field map,
// fight and capture cities for 100 ticks a month; the main view shows a
// 640x480 part of the map, the side panel the minimap and the unit sheet.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "media/BackBufferImage.h"
#include "media/FramePicture.h"
#include "media/ImageStore.h"
#include "platform/Platform.h"
#include "platform/WindowLayout.h"
#include "scenes/Scene.h"
#include "world/CharacterList.h"
#include "world/CityList.h"
#include "world/CountryList.h"
#include "world/StatTemplateList.h"

class Character;
class City;
class Country;

// What the next paint of the field rebuilds.
namespace FieldRedrawMode {
constexpr int32_t Panel = 1, MapScrolled = 2, All = 4;
}  // namespace FieldRedrawMode

class FieldScene {
public:
    static constexpr int32_t kPhaseTicks = 100;
    static constexpr int32_t kNoElimination = -1;

    FieldScene();
    ~FieldScene();
    FieldScene(const FieldScene&) = delete;
    FieldScene& operator=(const FieldScene&) = delete;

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

    // base + rand() % range; a range below 1 is taken as 1.
    static int32_t Random(int32_t range, int32_t base);

    // ---- counters shared with the application ----
    void SetMonth(int32_t value) { month = value; }
    int32_t GetMonth() const { return month; }
    int32_t IsPhaseDone() const { return phaseDone; }
    void SetPhaseDone(int32_t value) { phaseDone = value; }
    int32_t GetEndFadeCount() const { return endFadeCount; }
    void SetEndFadeCount(int32_t value) { endFadeCount = value; }
    int32_t GetPointerX() const { return pointerX; }
    int32_t GetPointerQ() const { return pointerQ; }
    void SetPointer(int32_t x, int32_t q) {
        pointerX = x;
        pointerQ = q;
    }

    // ---- read-only views for the application and the tests ----
    int32_t GetPhaseTickCount() const { return phaseTickCount; }
    int32_t GetTotalTickCount() const { return totalTickCount; }
    int32_t GetRedrawMode() const { return redrawMode; }
    void SetRedrawMode(int32_t value) { redrawMode = value; }
    int32_t GetViewX() const { return viewX; }
    int32_t GetViewY() const { return viewY; }
    int32_t GetFrameLeft() const { return frameLeft; }
    int32_t GetFrameBottom() const { return frameBottom; }
    int32_t GetClickX() const { return clickX; }
    int32_t GetClickQ() const { return clickQ; }
    int32_t GetLastClickX() const { return lastClickX; }
    int32_t GetLastClickY() const { return lastClickY; }
    uint8_t IsHover() const { return hover; }
    ImageStore& GetImages() { return images; }

    // ---- labels of the unit sheet ----
    static const char* FieldStateLabel(int32_t state);
    static const char* RankLabel(int32_t rank);

private:
    // One character's turn of the tick: decision, action and arrival.
    void Decide(int32_t index, Character& c, CharacterList& characters, CountryList& countries,
                CityList& cities);
    void DecideFight(int32_t index, Character& c, CharacterList& characters,
                     CountryList& countries);
    void AttackTiming(Character& c);
    void UseSkills(Character& c, CharacterList& characters);
    void Act(int32_t index, Character& c, CharacterList& characters);
    void CheckArrival(Character& c, CharacterList& characters, CountryList& countries,
                      CityList& cities);
    void Capture(Character& c, City& city, CharacterList& characters, CountryList& countries,
                 CityList& cities);
    void Sally(CharacterList& characters, CityList& cities);
    void HandleDefeated(CharacterList& characters, CountryList& countries, CityList& cities);
    void Eliminate(CharacterList& characters, CountryList& countries, CityList& cities);
    void MarkElimination(int32_t countryId, CountryList& countries);
    // End the buff / the debuff: only while active, undoing its stat change.
    static void EndBuff(Character& c);
    static void EndDebuff(Character& c);

    // Painter parts.
    void PaintMap(plat::DcHandle hdc, CharacterList& characters);
    void PaintPanel(plat::DcHandle hdc, CityList& cities);
    // Whether the sheet was drawn.
    bool PaintUnitSheet(plat::DcHandle hdc, CharacterList& characters);
    // The map, units and effects from the pictures in the frame's format, straight
    // into the window's frame; false where that cannot be (the 24-bit path paints).
    bool PaintMapInFrameFormat(plat::DcHandle hdc, CharacterList& characters,
                               const Bitmap* background);
    // The picture converted to the frame's format on first use; null if it does not convert.
    const FramePicture* FrameFormOf(const Bitmap* picture);

    // What the side panel shows; a tick repaints the panel only when it changed
    // since the panel was last painted whole, or the unit sheet is on it.
    struct PanelContent {
        bool valid = false;
        bool sheet = false;  // the unit sheet was drawn over it
        int32_t frameLeft = 0, frameBottom = 0;
        std::vector<int32_t> marks;  // each city's mark column and minimap position
        bool operator==(const PanelContent&) const = default;
    };
    PanelContent PanelNow(CharacterList& characters, CityList& cities) const;
    bool PanelUnchanged(CharacterList& characters, CityList& cities) const;

    // Scene-owned lists: constructed and destroyed with the scene, never filled.
    CharacterList sceneCharacters;
    StatTemplateList sceneTemplates;
    CountryList sceneCountries;
    CityList sceneCities;
    ImageStore images;
    BackBufferImage backBuffer;
    std::unordered_map<const Bitmap*, std::unique_ptr<FramePicture>> framePictures;
    PanelContent panelShown;
    int32_t pointerX = 0;
    int32_t pointerQ = 0;
    int32_t clickX = 0;
    int32_t clickQ = 0;
    int32_t lastClickX = 0;
    int32_t lastClickY = 0;
    int32_t frameLeft = 0;
    int32_t frameTop = 0;
    int32_t frameRight = 0;
    int32_t frameBottom = 0;
    int32_t viewX = 0;
    static constexpr int32_t viewHeight = layout::kViewHeight;  // the view over the map
    static constexpr int32_t viewWidth = layout::kViewWidth;
    int32_t viewY = 0;
    uint8_t hover = 0;
    int32_t phaseTickCount = 0;
    int32_t totalTickCount = 0;
    int32_t endFadeCount = 0;
    int32_t phaseDone = 0;
    int32_t redrawMode = 0;
    int32_t month = 0;
    // Kept for the duration of one tick only.
    int32_t pendingElimination = kNoElimination;
};

static_assert(Scene<FieldScene>);
