/*
 * Plays the ending as a state machine driven by the timer. Tick advances sEnding and its counters
 * and then forces a repaint, and OnPaint builds the picture from those values without changing
 * them. Odd states step numA, which picks animation frames in states 1, 3 and 5, and then raise
 * fadeCounter to darken the picture; even states only wait on holdCounter. Init has to run before
 * the first paint, since it loads the images and fills the frame table.
 */
#include "scenes/ending/EndingScene.h"

#include <algorithm>
#include <iterator>

#include "media/ColourKey.h"
#include "media/MediaManifest.h"
#include "media/SpriteCanvas.h"
#include "platform/GameTimer.h"
#include "platform/MousePosition.h"
#include "platform/WindowLayout.h"

namespace {

// The animated sprites: column sheets, one cell per frame.
constexpr media_manifest::Sheet kSprite11 = media_manifest::SheetOf("エンディング１１");
constexpr media_manifest::Sheet kSprite31 = media_manifest::SheetOf("エンディング３１");
constexpr media_manifest::Sheet kSprite53 = media_manifest::SheetOf("エンディング５３");
// The backgrounds of the states First to Last, and the still pictures on them.
constexpr media_manifest::Sheet kBackgrounds[] = {
    media_manifest::SheetOf("エンディング１０"), media_manifest::SheetOf("エンディング２０"),
    media_manifest::SheetOf("エンディング３０"), media_manifest::SheetOf("エンディング４０"),
    media_manifest::SheetOf("エンディング５０"), media_manifest::SheetOf("エンディング６０"),
    media_manifest::SheetOf("エンディング７０"), media_manifest::SheetOf("エンディング８０")};
// OnPaint indexes the table with sEnding - First, so a state added without a background must stop
// the build rather than read past the end.
static_assert(std::size(kBackgrounds) == EndingState::Last - EndingState::First + 1);
constexpr media_manifest::Sheet kStill51 = media_manifest::SheetOf("エンディング５１");
constexpr media_manifest::Sheet kStill52 = media_manifest::SheetOf("エンディング５２");
constexpr media_manifest::Sheet kStill71 = media_manifest::SheetOf("エンディング７１");
constexpr media_manifest::Sheet kStill72 = media_manifest::SheetOf("エンディング７２");
constexpr media_manifest::Sheet kStill73 = media_manifest::SheetOf("エンディング７３");

// One table shared by three animations: state 1 reads from entry 0, state 3 from 42 and state 5
// from 78, each adding numA. Painted numA runs from 0 to 38, so the last steps of state 3, 42 + 36
// to 42 + 38, already read the first entries of state 5. Moving a section means changing the
// matching offset in OnPaint.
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

}  // namespace

EndingScene::EndingScene() = default;
EndingScene::~EndingScene() = default;

void EndingScene::Init(plat::WindowHandle hwnd, CharacterList&, CountryList&, CityList&) {
    sEnding = EndingState::First;
    plat::MoveWindow(hwnd, layout::kWindowLeft, layout::kWindowTop, layout::kNarrowWindowWidth,
                     layout::kEndingWindowHeight, true);
    // The durations in Tick are counted in these 200 ms steps: 39 ticks for an odd state come to
    // about 7.8 seconds.
    plat::SetTimer(hwnd, plat::kGameTimerId, 200);
    numA = 0;
    holdCounter = 0;
    std::copy(std::begin(kFrames), std::end(kFrames), frames);
    // Only pictures flagged for the ending are loaded; OnPaint looks them up by name, so each
    // sheet it uses needs that flag in the manifest.
    for (const media_manifest::Picture& picture : media_manifest::kPictures) {
        if (picture.scenes & media_manifest::kEnding) images.Load(picture.name);
    }
}

// Rewinds the sequence only; the loaded images, the frame table, the window size and the timer
// stay as Init left them.
void EndingScene::Reset() {
    sEnding = EndingState::First;
    numA = 0;
    fadeCounter = 0;
    holdCounter = 0;
}

// The range check is needed in normal play: in state 5 numA reaches 38, and 78 + 38 = 116 lies
// past the last entry, 113.
int32_t EndingScene::FrameAt(int32_t index) const {
    return index >= 0 && index < kFrameCount ? frames[index] : 0;
}

void EndingScene::OnPaint(plat::WindowHandle, plat::DcHandle hdc, plat::GdiHandle font,
                          CharacterList&, CountryList&, CityList&) {
    plat::SelectObject(hdc, font);
    plat::SetBkMode(hdc, plat::BkMode::Transparent);
    // Also keeps the kBackgrounds index in range: Finished is 13 and would read far past the eight
    // entries.
    if (sEnding >= EndingState::First && sEnding <= EndingState::Last) {
        SpriteCanvas canvas;
        // A column sheet of n cells: cell k from the top is row n - 1 - k.
        auto topCell = [](int32_t v, int32_t n) { return v >= 0 && v < n ? n - 1 - v : n - 1; };
        int32_t offset = 0;
        canvas.CopyFrom(images.Get(kBackgrounds[sEnding - EndingState::First].name));
        switch (sEnding) {
        case 1:
            canvas.DrawCell(images.Get(kSprite11.name), 262, 216, 0,
                            topCell(FrameAt(numA), kSprite11.rows), kSprite11.cols, kSprite11.rows,
                            kColourKey);
            // fadeCounter is at most 8 when painted, so the offset goes from 0 down to -240. The
            // other odd states subtract 30 more and so start at -30 and end at -270.
            offset = -30 * fadeCounter;
            break;
        case 3:
            canvas.DrawCell(images.Get(kSprite31.name), 268, 196, 0,
                            topCell(FrameAt(42 + numA), kSprite31.rows), kSprite31.cols,
                            kSprite31.rows, kColourKey);
            offset = -30 * fadeCounter - 30;
            break;
        case 5: {
            canvas.DrawCell(images.Get(kStill51.name), 214, 40, 0, 0, 1, 1, kColourKey);
            canvas.DrawCell(images.Get(kStill52.name), 446, 260, 0, 0, 1, 1, kColourKey);
            const Bitmap* sheet = images.Get(kSprite53.name);
            // For example, numA 21 reads entry 99, which is 3, and draws cell 1 mirrored; numA 22
            // reads a 4 and draws cell 2 mirrored.
            const int32_t v = FrameAt(78 + numA);
            const int32_t cols = kSprite53.cols, rows = kSprite53.rows;
            if (v == 3 || v == 4) {  // cells 1 and 2, mirrored
                canvas.DrawCellMirrored(sheet, 296, 290, 0, topCell(v - 2, rows), cols, rows,
                                        kColourKey);
            } else {
                canvas.DrawCell(sheet, 296, 290, 0, topCell(v, rows), cols, rows, kColourKey);
            }
            offset = -30 * fadeCounter - 30;
            break;
        }
        case 7:
            canvas.DrawCell(images.Get(kStill71.name), 272, 120, 0, 0, 1, 1, kColourKey);
            canvas.DrawCell(images.Get(kStill72.name), 446, 280, 0, 0, 1, 1, kColourKey);
            canvas.DrawCell(images.Get(kStill73.name), 114, 260, 0, 0, 1, 1, kColourKey);
            offset = -30 * fadeCounter - 30;
            break;
        default: break;
        }
        // Applied after all the drawing, so sprites and stills darken together with the
        // background. Even states keep offset 0 and skip the pass.
        if (sEnding % 2 == 1 && canvas.Header() != nullptr) {
            BackBufferImage::AdjustBrightness(canvas.Header(), canvas.Pixels(), offset);
        }
        BackBufferImage::Draw(hdc, 0, 0, layout::kViewWidth, layout::kViewHeight, 0, 0,
                              layout::kViewWidth, layout::kViewHeight, canvas.Header(),
                              canvas.Pixels());
        // Drawn straight onto hdc after the canvas, which would otherwise cover it. wsprintfA
        // writes at most 1024 characters, so 1025 leaves room for the terminator.
        if (sEnding == 1) {
            char text[1025];
            int32_t length = plat::wsprintfA(text, "numA = %d", numA);
            plat::TextOutA(hdc, 220, 15, text, length);
            length = plat::wsprintfA(text, "S_Ending = %d", sEnding);
            plat::TextOutA(hdc, 220, 30, text, length);
        }
    }
    // Takes the caller's font out of the DC again, since a GDI font should not be deleted while it
    // is still selected.
    plat::SelectObject(hdc, plat::GetStockObject(plat::StockObject::SystemFont));
}

void EndingScene::Tick(plat::WindowHandle hwnd, uint32_t, CharacterList&, CountryList&, CityList&) {
    switch (sEnding) {
    case 1:
    case 3:
    case 5:
    case 7:
        // Tests numA before raising it: the tick that finds 30 makes fadeCounter 1, and the one
        // that finds 38 makes it 9, which resets both counters and moves on. The value 9 is
        // therefore never painted.
        if (numA >= 30) fadeCounter += 1;
        numA += 1;
        if (fadeCounter >= 9) {
            numA = 0;
            fadeCounter = 0;
            sEnding += 1;
        }
        break;
    case 2:
    case 4:
        // Thirty ticks raise the counter from 0 to 30 and the next one changes the state, so the
        // picture stays for 31 ticks, about 6.2 seconds.
        if (holdCounter >= 30) {
            holdCounter = 0;
            sEnding += 1;
        } else {
            holdCounter += 1;
        }
        break;
    case 6:
        if (holdCounter >= 30) {
            // State 7 does not touch holdCounter, so the -30 carries over to state 8. That state
            // then counts from -30 to 60 and lasts 91 ticks, about 18 seconds, instead of 61.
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
    // Finished lands here, so later ticks neither change anything nor repaint.
    default: return;
    }
    // Paints before it returns, so the state and counters must be final by this point.
    Redraw(hwnd, 0, 0, layout::kClientWidth, layout::kViewHeight);
}

void EndingScene::OnMouseMove(plat::WindowHandle, uint32_t lParam, CharacterList&, CountryList&,
                              CityList&) {
    // The position is only stored; no mouse handler here changes the state of the ending.
    const plat::MousePosition at = plat::MousePositionOf(lParam);
    pointerX = at.x;
    pointerY = at.y;
}

void EndingScene::OnLeftClick(plat::WindowHandle, uint32_t lParam, CharacterList&, CountryList&,
                              CityList&) {
    const plat::MousePosition at = plat::MousePositionOf(lParam);
    clickX = at.x;
    clickY = at.y;
}

void EndingScene::OnRightClick(plat::WindowHandle, uint32_t lParam, CharacterList&, CountryList&,
                               CityList&) {
    const plat::MousePosition at = plat::MousePositionOf(lParam);
    rightClickX = at.x;
    rightClickY = at.y;
}

void EndingScene::OnDestroy(plat::WindowHandle, CharacterList&, CountryList&, CityList&) {}

void EndingScene::Redraw(plat::WindowHandle hwnd, int left, int top, int right, int bottom) {
    InvalidateAndUpdate(hwnd, left, top, right, bottom);
}

void EndingScene::InvalidateAndUpdate(plat::WindowHandle hwnd, int left, int top, int right,
                                      int bottom) {
    const plat::Rect rect{left, top, right, bottom};
    // No erase is asked for, because OnPaint covers the view with a finished picture and clearing
    // it first would flicker.
    plat::InvalidateRect(hwnd, &rect, false);
    // Sends the paint message directly instead of leaving it in the queue, so OnPaint has run by
    // the time this returns.
    plat::UpdateWindow(hwnd);
}
