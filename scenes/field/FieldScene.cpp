// The field scene object: set-up, reset, the view over the map, the minimap
// frame, pointer tracking and the repaint request.
#include "scenes/field/FieldScene.h"

#include <cstdint>

#include "media/MediaManifest.h"
#include "platform/MousePosition.h"
#include "platform/WindowLayout.h"
#include "world/Saturating.h"

namespace {

// The view frame on the minimap has the frame picture's size.
constexpr const media_manifest::Picture& kMapFrame = *media_manifest::Find("情報マップ枠");

int32_t ClampTo(int32_t v, int32_t lo, int32_t hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

}  // namespace

FieldScene::FieldScene() = default;
FieldScene::~FieldScene() = default;

void FieldScene::Init(plat::WindowHandle hwnd, CharacterList&, CountryList&, CityList&) {
    // The converted copies are keyed by the address of the loaded picture, so they are dropped
    // before the pictures are loaded.
    framePictures.clear();
    // An empty content is not valid, so PanelUnchanged reports a change until the panel has been
    // painted whole.
    panelShown = PanelContent{};
    for (const media_manifest::Picture& picture : media_manifest::kPictures) {
        if (picture.scenes & media_manifest::kField) images.Load(picture.name);
    }
    // The frame position that matches view (0, 0). Bottom is smaller than top because these y
    // values count upwards from the lower edge.
    frameLeft = 4;
    frameTop = 332;
    frameRight = 68;
    frameBottom = 284;
    viewX = 0;
    viewY = 0;
    endFadeCount = 0;
    phaseDone = 0;
    phaseTickCount = 0;
    totalTickCount = 0;
    redrawMode = FieldRedrawMode::All;
    SetMonth(1);
    Redraw(hwnd, 0, 0, layout::kClientWidth, layout::kViewHeight);
}

// Leaves the view, the minimap frame, the end fade and the loaded pictures alone, and requests no
// repaint itself.
void FieldScene::Reset() {
    panelShown = PanelContent{};
    hover = 0;
    phaseDone = 0;
    redrawMode = FieldRedrawMode::All;
    phaseTickCount = 0;
    totalTickCount = 0;
    SetMonth(1);
}

void FieldScene::Redraw(plat::WindowHandle hwnd, int left, int top, int right, int bottom) {
    const plat::Rect rect{left, top, right, bottom};
    // UpdateWindow has the window paint before it returns, so callers must set redrawMode and the
    // view first.
    plat::InvalidateRect(hwnd, &rect, false);
    plat::UpdateWindow(hwnd);
}

int32_t FieldScene::Random(int32_t range, int32_t base) {
    if (range < 1) range = 1;
    // Random(100, 1) gives 1 to 100. The sum is made in 64 bits and then held in the int32 range.
    return ClampToInt32(int64_t{base} + plat::Rand() % range);
}

void FieldScene::OnMouseMove(plat::WindowHandle hwnd, uint32_t lParam, CharacterList& characters,
                             CountryList&, CityList&) {
    const auto [x, y] = plat::MousePositionOf(lParam);
    // Map point under the pointer. The second value keeps the window's downward y, so scrolling
    // the view up lowers it: y = 50 with viewY = 200 gives -150.
    pointerX = x + viewX;
    pointerQ = y - viewY;
    // Repaints only when the pointer comes onto a unit or leaves all units. The view test is
    // needed because a pointer over the side panel also maps to a point of the field.
    if (hover == 0) {
        if (characters.IsAnyAtPoint(pointerX, pointerQ) && x < layout::kViewWidth &&
            y < layout::kViewHeight) {
            hover = 1;
            redrawMode = FieldRedrawMode::Panel;
            Redraw(hwnd, layout::kViewWidth, 0, layout::kClientWidth, layout::kViewHeight);
        }
    } else if (!characters.IsAnyAtPoint(pointerX, pointerQ)) {
        hover = 0;
        redrawMode = FieldRedrawMode::Panel;
        Redraw(hwnd, layout::kViewWidth, 0, layout::kClientWidth, layout::kViewHeight);
    }
}

void FieldScene::OnLeftClick(plat::WindowHandle hwnd, uint32_t lParam, CharacterList&, CountryList&,
                             CityList&) {
    const auto [x, y] = plat::MousePositionOf(lParam);
    const bool repeated = x == lastClickX && y == lastClickY;
    const bool inView = x < layout::kViewWidth && y < layout::kViewHeight;
    // A second click on the same panel spot is ignored. Clicks in the view do not touch the
    // remembered spot.
    if (!repeated && !inView) {
        lastClickX = x;
        lastClickY = y;
        if (x >= 644 && x < 836 && y >= 4 && y < 196) {
            // Centres the 64 by 48 frame on the click: 672 is the panel's left edge at 640 plus
            // half the width, 456 is the height of 480 less half the frame's. A click at (740,
            // 100) gives left 68 and bottom 356.
            frameLeft = ClampTo(x - 672, 4, 132);
            frameBottom = ClampTo(456 - y, 284, 428);
            frameRight = frameLeft + kMapFrame.width;
            frameTop = frameBottom + kMapFrame.height;
            // One minimap pixel is ten map pixels, so left 68 and bottom 356 show the view at
            // (640, 720).
            viewX = ClampTo((frameLeft - 4) * 10, 0, 1279);
            viewY = ClampTo((frameBottom - 284) * 10, 0, 1439);
            redrawMode = FieldRedrawMode::MapScrolled;
            Redraw(hwnd, 0, 0, layout::kClientWidth, layout::kViewHeight);
        }
    }
    // Recorded for every click, including repeated ones and those in the view.
    clickX = x + viewX;
    clickQ = y - viewY;
}

void FieldScene::OnRightClick(plat::WindowHandle, uint32_t, CharacterList&, CountryList&,
                              CityList&) {}

void FieldScene::OnDestroy(plat::WindowHandle, CharacterList&, CountryList&, CityList&) {}

// The numbers must follow the values of FieldState, because the unit sheet casts the state to pass
// it here.
const char* FieldScene::FieldStateLabel(int32_t state) {
    switch (state) {
    case 0: return "思考中…";
    case 1: return "待機中…";
    case 2: return "移動中…";
    case 3: return "戦闘中…";
    case 4: return "防衛中…";
    case 5: return "追撃中…";
    case 9: return "休憩中…";
    default: return "？？？";
    }
}

const char* FieldScene::RankLabel(int32_t rank) {
    switch (rank) {
    case 0: return "国王";
    case 1: return "重臣";
    case 2: return "兵士";
    case 3: return "傭兵";
    default: return "";
    }
}
