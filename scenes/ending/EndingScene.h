// The ending: eight pictures shown one after another on the timer, the odd ones
// animated and faded out; state Finished waits for the click back to the title.
#pragma once

#include <cstdint>

#include "media/BackBufferImage.h"
#include "media/ImageStore.h"
#include "platform/Platform.h"
#include "scenes/Scene.h"
#include "world/CharacterList.h"
#include "world/CityList.h"
#include "world/CountryList.h"

// States of the ending: 1 to 8 show picture 1 to 8.
namespace EndingState {
constexpr int32_t First = 1, Last = 8, Finished = 13;
}  // namespace EndingState

class EndingScene {
public:
    static constexpr int32_t kFrameCount = 114;

    EndingScene();
    ~EndingScene();
    EndingScene(const EndingScene&) = delete;
    EndingScene& operator=(const EndingScene&) = delete;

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
    // Has the rectangle of the client area repainted at once.
    void Redraw(plat::WindowHandle hwnd, int left, int top, int right, int bottom);

    int32_t GetState() const { return sEnding; }
    int32_t GetNumA() const { return numA; }
    int32_t GetFadeCounter() const { return fadeCounter; }
    int32_t GetHoldCounter() const { return holdCounter; }

private:
    // InvalidateRect of the rectangle without erasing, then UpdateWindow.
    static void InvalidateAndUpdate(plat::WindowHandle hwnd, int left, int top, int right,
                                    int bottom);
    // Entry of the frame table; past either end it counts as 0.
    int32_t FrameAt(int32_t index) const;

    ImageStore images;
    BackBufferImage backBuffer;
    int32_t pointerX = 0, pointerY = 0;
    int32_t clickX = 0, clickY = 0;
    int32_t rightClickX = 0, rightClickY = 0;
    int32_t sEnding = 0;
    int32_t frames[kFrameCount] = {};
    int32_t numA = 0;
    int32_t fadeCounter = 0;
    int32_t holdCounter = 0;
};

static_assert(Scene<EndingScene>);
