#include "scenes/title/TitleScene.h"

#include "scenes/command/StrategyScene.h"

namespace {

constexpr const char* kPictures[] = {
    "オープニングⅡ", "オープニングアイコン", "情報メイン外枠", "タイトル外枠",
    "タイトル読込メニュー", "タイトル人物メニュー", "決定アイコン２", "情報マップ",
    "情報国色", "情報国色透過", "アシュトン", "クリフ", "ロザン", "クロード", "ピピン",
    "ハンガス", "サムディン", "ザイル", "アージス", "バッカス", "ゴードン", "リリア",
    "ギース", "キース", "民間兵", "傭兵",
};

}  // namespace

TitleScene::TitleScene() = default;
TitleScene::~TitleScene() = default;

void TitleScene::Init(plat::WindowHandle hwnd, CharacterList&, CountryList&, CityList&) {
    state = TitleState::Menu;
    hoverButton = 0;
    plat::MoveWindow(hwnd, 150, 150, 646, 508, true);
    for (const char* name : kPictures) images.Load(name);
}

void TitleScene::Reset() {
    shownIndex = 0;
    kingCount = 0;
    slotTurnCount = 0;
    state = TitleState::Menu;
    hoverButton = 0;
    arrows = 0;
    loaded = 0;
}

void TitleScene::OnPaint(plat::WindowHandle, plat::DcHandle, plat::GdiHandle, CharacterList&,
                         CountryList&, CityList&) {}

void TitleScene::Tick(plat::WindowHandle, uint32_t, CharacterList&, CountryList&, CityList&) {}

void TitleScene::OnMouseMove(plat::WindowHandle, uint32_t lParam, CharacterList&, CountryList&,
                             CityList&) {
    pointerX = static_cast<int32_t>(lParam & 0xFFFFu);
    pointerY = static_cast<int32_t>(lParam >> 16);
}

void TitleScene::OnLeftClick(plat::WindowHandle, uint32_t lParam, CharacterList&, CountryList&,
                             CityList&, StrategyScene&) {
    clickX = static_cast<int32_t>(lParam & 0xFFFFu);
    clickY = static_cast<int32_t>(lParam >> 16);
}

void TitleScene::OnRightClick(plat::WindowHandle, uint32_t lParam, CharacterList&, CountryList&,
                              CityList&) {
    rightClickX = static_cast<int32_t>(lParam & 0xFFFFu);
    rightClickY = static_cast<int32_t>(lParam >> 16);
}

void TitleScene::OnDestroy(plat::WindowHandle, CharacterList&, CountryList&, CityList&) {}

void TitleScene::Redraw(plat::WindowHandle hwnd, int left, int top, int right, int bottom) {
    const plat::Rect rect{left, top, right, bottom};
    plat::InvalidateRect(hwnd, &rect, false);
    plat::UpdateWindow(hwnd);
}
