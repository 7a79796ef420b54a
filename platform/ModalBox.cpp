/*
 * Shows message boxes that are drawn into the client area, and returns the id of the chosen
 * button. MessageBoxA records the request, then asks the box handler, runs the nested loop of
 * RunSdl or prints to stderr, depending on the backend and on whether a window exists. An open box
 * lives on its caller's stack and is listed by pointer in ws.boxes until it closes. Click and
 * Enter set its answer, and 0 there means still open. Layout has to run before Draw, Click and
 * Enter, which rely on the rectangles and ids it fills in.
 */
#include "platform/ModalBox.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/SdlBackend.h"
#include "platform/TerminationSignal.h"
#include "platform/TextRenderer.h"

namespace plat {

namespace {

constexpr int kTitleH = 22;
constexpr int kLineH = 20;
constexpr int kButtonW = 80;
constexpr int kButtonH = 24;
constexpr int kMargin = 20;
constexpr uint32_t kFace = 0xF0F0F0, kBorder = 0x404040, kTitleBar = 0xD8DCE8;
constexpr uint32_t kButtonFace = 0xE1E1E1, kButtonBorder = 0x707070;

const char kOk[] = "OK";
const char kYes[] = "はい";
const char kNo[] = "いいえ";

FontSpec BoxFont() { return FontSpec{std::string(), 16, false, false}; }

// The low four bits select the button set; masking drops the icon and other flags that may be
// combined with it.
bool IsYesNo(uint32_t type) { return (type & 0xF) == kMbYesNo; }

// Splits at each '\n' and drops one '\r' before it: "a\r\n\nb" gives "a", "" and "b". A final
// newline adds an empty last line, while empty text gives no lines. Layout and Draw both use this,
// so the height always fits the lines drawn.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    size_t start = 0;
    for (;;) {
        size_t nl = text.find('\n', start);
        std::string line =
            text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

int TextW(const std::string& s) {
    return TextRenderer::Width(BoxFont(), s.data(), static_cast<int>(s.size()));
}

// r is a copy, cut down to the clip. Right and bottom are exclusive, and a rectangle wholly
// outside the clip ends up with no rows or columns, so nothing is written.
void Fill(uint32_t* px, int stride, const Rect& clip, Rect r, uint32_t color) {
    r.left = std::max(r.left, clip.left);
    r.top = std::max(r.top, clip.top);
    r.right = std::min(r.right, clip.right);
    r.bottom = std::min(r.bottom, clip.bottom);
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) px[static_cast<size_t>(y) * stride + x] = color;
    }
}

// The four edges are one pixel thick and lie inside r, so a frame never grows past its rectangle.
void Frame(uint32_t* px, int stride, const Rect& clip, const Rect& r, uint32_t color) {
    Fill(px, stride, clip, Rect{r.left, r.top, r.right, r.top + 1}, color);
    Fill(px, stride, clip, Rect{r.left, r.bottom - 1, r.right, r.bottom}, color);
    Fill(px, stride, clip, Rect{r.left, r.top, r.left + 1, r.bottom}, color);
    Fill(px, stride, clip, Rect{r.right - 1, r.top, r.right, r.bottom}, color);
}

void Label(uint32_t* px, int stride, const Rect& clip, int x, int y, const std::string& s) {
    PixelTarget t{px, stride, clip, nullptr, 0};
    TextRenderer::Get().Draw(t, BoxFont(), x, y, s.data(), static_cast<int>(s.size()), 0x000000);
}

}  // namespace

// Sizes the box to its widest part, at least 200 pixels, and centres it. With one short line and
// an OK button in a 640x480 client, w is 200 and h is 22 + 20 + 20 + 10 + 24 + 12 = 108, so the
// box starts at 220,186 and its button at 280,258.
void ModalBox::Layout(OpenBox& box, int clientW, int clientH) {
    std::vector<std::string> lines = Lines(box.info.text);
    int textW = 0;
    for (const std::string& l : lines) textW = std::max(textW, TextW(l));
    box.buttonCount = IsYesNo(box.info.type) ? 2 : 1;
    // Buttons stand 12 pixels apart, so two of them take 2 * 80 + 12 = 172.
    int buttonsW = box.buttonCount * kButtonW + (box.buttonCount - 1) * 12;
    int w = std::max(
        {textW + 2 * kMargin, TextW(box.info.caption) + 2 * kMargin, buttonsW + 2 * kMargin, 200});
    int h =
        kTitleH + kMargin + static_cast<int>(lines.size()) * kLineH + kMargin / 2 + kButtonH + 12;
    // A box larger than the client is held at the top left corner, so only its right and bottom
    // parts are cut off.
    int left = std::max(0, (clientW - w) / 2);
    int top = std::max(0, (clientH - h) / 2);
    box.frame = Rect{left, top, left + w, top + h};
    int bx = left + (w - buttonsW) / 2;
    int by = box.frame.bottom - 12 - kButtonH;
    for (int i = 0; i < box.buttonCount; ++i) {
        box.buttons[i] = Rect{bx, by, bx + kButtonW, by + kButtonH};
        bx += kButtonW + 12;
    }
    if (box.buttonCount == 2) {
        // The first id is also the one Enter chooses.
        box.buttonIds[0] = kIdYes;
        box.buttonIds[1] = kIdNo;
    } else {
        box.buttonIds[0] = kIdOk;
    }
}

// Paints from back to front: the border comes after the face and title bar, which would otherwise
// cover its edges.
void ModalBox::Draw(uint32_t* px, int stride, int clientW, int clientH, const OpenBox& box) {
    Rect clip{0, 0, clientW, clientH};
    const Rect& f = box.frame;
    Fill(px, stride, clip, f, kFace);
    Fill(px, stride, clip, Rect{f.left, f.top, f.right, f.top + kTitleH}, kTitleBar);
    Frame(px, stride, clip, f, kBorder);
    Label(px, stride, clip, f.left + 8, f.top + 3, box.info.caption);
    std::vector<std::string> lines = Lines(box.info.text);
    for (size_t i = 0; i < lines.size(); ++i) {
        Label(px, stride, clip, f.left + kMargin,
              f.top + kTitleH + kMargin / 2 + static_cast<int>(i) * kLineH + 6, lines[i]);
    }
    for (int i = 0; i < box.buttonCount; ++i) {
        const Rect& b = box.buttons[i];
        Fill(px, stride, clip, b, kButtonFace);
        Frame(px, stride, clip, b, kButtonBorder);
        std::string label = box.buttonIds[i] == kIdOk    ? kOk
                            : box.buttonIds[i] == kIdYes ? kYes
                                                         : kNo;
        Label(px, stride, clip, b.left + (kButtonW - TextW(label)) / 2, b.top + 4, label);
    }
}

// A click outside the buttons leaves the answer at 0, so the box stays open.
void ModalBox::Click(OpenBox& box, int x, int y) {
    for (int i = 0; i < box.buttonCount; ++i) {
        const Rect& b = box.buttons[i];
        if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) box.answer = box.buttonIds[i];
    }
}

void ModalBox::Enter(OpenBox& box) { box.answer = box.buttonIds[0]; }

// Runs a nested event loop until a button is chosen or the window is gone. Timers and paints go on
// meanwhile, so a handler run from here may open a further box on top of this one.
int32_t ModalBox::RunSdl(OpenBox& box) {
    WindowSystem& ws = WindowSystem::Get();
    Layout(box, ws.window.clientW, ws.window.clientH);
    // The list holds a pointer to the caller's box, so the entry must be removed before this
    // function returns.
    ws.boxes.push_back(&box);
    SdlBackend::EnsureVisible();
    SdlBackend::Present();
    while (box.answer == 0 && ws.window.exists) {
        SdlBackend::PollEvents();
        // Polling may have answered the box; leaving at once keeps further ticks from running
        // before the caller gets the answer.
        if (box.answer != 0) break;
        // Going back to polling after each dispatched event lets a click through even when many
        // events are pending.
        if (ws.PumpOne()) continue;  // paints and ticks; input waits for the boxes to close
        SdlBackend::Present();
        std::optional<int64_t> due = ws.NextDue();
        // Sleeps until the next event is due, or not at all if it is overdue. The cap of kPollMs
        // below keeps a termination request from waiting behind a distant timer.
        const int64_t wait =
            due ? std::max<int64_t>(0, *due - ws.Now()) : TerminationSignal::kPollMs;
        SdlBackend::WaitEvents(std::min<int64_t>(wait, TerminationSignal::kPollMs));
        if (TerminationSignal::Requested()) ws.PumpOne();  // destroys the window
    }
    // Found by address, so the right entry goes whatever else the list holds.
    ws.boxes.erase(std::find(ws.boxes.begin(), ws.boxes.end(), &box));
    if (ws.window.exists) SdlBackend::Present();
    // A box that the end of the game closed agrees to nothing.
    if (box.answer == 0) return IsYesNo(box.info.type) ? kIdNo : kIdOk;
    return box.answer;
}

// Null text or caption becomes an empty string. The box is logged before it opens, so a handler
// already finds it in Boxes().
int32_t MessageBoxA(WindowHandle owner, const char* text, const char* caption, uint32_t type) {
    WindowSystem& ws = WindowSystem::Get();
    OpenBox box;
    box.info = headless::BoxInfo{owner != nullptr, text != nullptr ? text : "",
                                 caption != nullptr ? caption : "", type};
    bool yesNo = IsYesNo(type);
    ws.boxLog.push_back(box.info);
    ws.LogEvent(std::string("MessageBox ") + (yesNo ? "YESNO" : "OK") +
                (box.info.owned ? " owned" : " unowned"));
    int32_t answer = kIdOk;
    if (ws.backend == Backend::Headless) {
        // Tells a window destroyed while the box was open from one that never existed; only the
        // first overrides the handler's answer.
        const bool hadWindow = ws.window.exists;
        ws.boxes.push_back(&box);
        answer = ws.boxHandler ? ws.boxHandler(box.info) : (yesNo ? kIdYes : kIdOk);
        ws.boxes.erase(std::find(ws.boxes.begin(), ws.boxes.end(), &box));
        // A box that the end of the game closed agrees to nothing.
        if (hadWindow && !ws.window.exists) answer = yesNo ? kIdNo : kIdOk;
    } else if (ws.backend == Backend::Sdl && ws.window.exists) {
        answer = ModalBox::RunSdl(box);
    } else {
        // No window to show it in.
        std::fprintf(stderr, "%s: %s\n", Cp932ToUtf8(box.info.caption).c_str(),
                     Cp932ToUtf8(box.info.text).c_str());
    }
    ws.LogEvent("MessageBox answer " + std::to_string(answer));
    return answer;
}

}  // namespace plat
