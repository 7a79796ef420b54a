#include "scenes/ending/EndingScene.h"

#include <algorithm>

#include "scenes/command/StrategyScene.h"

namespace {

constexpr int32_t kFrames[EndingScene::kFrameCount] = {
    0, 0, 0, 0, 0, 0, 0, 0, 1, 1,  //
    1, 1, 2, 1, 3, 1, 2, 1, 3, 1,  //
    4, 1, 4, 1, 1, 1, 0, 0, 1, 2,  //
    0, 1, 2, 0, 1, 2, 0, 1, 2, 0,  //
    1, 2, 0, 1, 2, 0, 1, 2, 0, 1,  //
    2, 0, 1, 2, 0, 1, 2, 0, 1, 2,  //
    0, 1, 2, 0, 1, 2, 0, 1, 2, 0,  //
    1, 2, 0, 1, 2, 0, 1, 2, 0, 0,  //
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0, 0, 0, 1, 2, 3,  //
    4, 1, 2, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0,
};

constexpr const char* kPictures[] = {
    "オープニングⅡ", "オープニングアイコン", "エンディング１０", "エンディング１１",
    "エンディング２０", "エンディング３０", "エンディング３１", "エンディング４０",
    "エンディング５０", "エンディング５１", "エンディング５２", "エンディング５３",
    "エンディング６０", "エンディング７０", "エンディング７１", "エンディング７２",
    "エンディング７３", "エンディング８０",
};

}  // namespace

EndingScene::EndingScene() = default;
EndingScene::~EndingScene() = default;

void EndingScene::Init(plat::WindowHandle hwnd, CharacterList&, CountryList&, CityList&) {
    sEnding = EndingState::First;
    plat::MoveWindow(hwnd, 150, 150, 646, 512, true);
    plat::SetTimer(hwnd, 1, 200);
    numA = 0;
    holdCounter = 0;
    std::copy(std::begin(kFrames), std::end(kFrames), frames);
    for (const char* name : kPictures) images.Load(name);
}

void EndingScene::Reset() {
    sEnding = EndingState::First;
    numA = 0;
    fadeCounter = 0;
    holdCounter = 0;
}

void EndingScene::OnPaint(plat::WindowHandle, plat::DcHandle, plat::GdiHandle, CharacterList&,
                          CountryList&, CityList&) {}

void EndingScene::Tick(plat::WindowHandle hwnd, uint32_t, CharacterList&, CountryList&,
                       CityList&) {
    switch (sEnding) {
    case 1:
    case 3:
    case 5:
    case 7:
        numA += 1;
        if (numA > 30) fadeCounter += 1;
        if (fadeCounter >= 9) {
            numA = 0;
            fadeCounter = 0;
            sEnding += 1;
        }
        break;
    case 2:
    case 4:
        if (holdCounter >= 30) {
            holdCounter = 0;
            sEnding += 1;
        } else {
            holdCounter += 1;
        }
        break;
    case 6:
        if (holdCounter >= 30) {
            holdCounter = -30;
            sEnding = 7;
        } else {
            holdCounter += 1;
        }
        break;
    case 8:
        if (holdCounter >= 60) {
            holdCounter = 0;
            sEnding = EndingState::Finished;
        } else {
            holdCounter += 1;
        }
        break;
    default: return;
    }
    Redraw(hwnd, 0, 0, 840, 480);
}

void EndingScene::OnMouseMove(plat::WindowHandle, uint32_t lParam, CharacterList&, CountryList&,
                              CityList&) {
    pointerX = static_cast<int32_t>(lParam & 0xFFFFu);
    pointerY = static_cast<int32_t>(lParam >> 16);
}

void EndingScene::OnLeftClick(plat::WindowHandle, uint32_t lParam, CharacterList&, CountryList&,
                              CityList&, StrategyScene&) {
    clickX = static_cast<int32_t>(lParam & 0xFFFFu);
    clickY = static_cast<int32_t>(lParam >> 16);
}

void EndingScene::OnRightClick(plat::WindowHandle, uint32_t lParam, CharacterList&, CountryList&,
                               CityList&) {
    rightClickX = static_cast<int32_t>(lParam & 0xFFFFu);
    rightClickY = static_cast<int32_t>(lParam >> 16);
}

void EndingScene::OnDestroy(plat::WindowHandle, CharacterList&, CountryList&, CityList&) {}

void EndingScene::Redraw(plat::WindowHandle hwnd, int left, int top, int right, int bottom) {
    const plat::Rect rect{left, top, right, bottom};
    plat::InvalidateRect(hwnd, &rect, false);
    plat::UpdateWindow(hwnd);
}
