/*
 * Runs one window and its message loop behind free functions in the style of the Win32 API, on SDL
 * or headless with a virtual clock. GetMessage asks Next for a message, in the order input, paint,
 * timer; Dispatch hands it to the registered procedure, which paints between BeginPaint and
 * EndPaint. Invalidate gathers the damage as a rectangle, or as a byte mask once one rectangle
 * cannot describe it, and BeginPaint moves it into the single Dc as the clip. State sits in the
 * WindowSystem singleton without locks here. Pick a backend, register the class, create the
 * window, then loop.
 */
#include "platform/WindowSystem.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/GameRandom.h"
#include "platform/MousePosition.h"
#include "platform/SdlBackend.h"
#include "platform/TerminationSignal.h"
#include "platform/TextRenderer.h"

namespace plat {

namespace {

// SetTimer raises shorter periods to this, in milliseconds. That also rules out a period of 0, by
// which Next would divide.
constexpr uint32_t kMinPeriod = 10;

// Monotonic milliseconds (<chrono> does not compile with the CP932 execution charset).
int64_t SteadyMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

int ClampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

std::string RectText(const Rect& r) {
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) +
           " " + std::to_string(r.bottom);
}

}  // namespace

WindowSystem::WindowSystem() { Reset(Backend::None, HeadlessConfig{}); }

// Never destroyed: static objects (the game's music) may still call in after main returns.
WindowSystem& WindowSystem::Get() {
    static WindowSystem* ws = new WindowSystem;
    return *ws;
}

// Puts the state back to the start. A window dropped here gets no Destroy message; its handle is
// refused by Valid until another window exists.
void WindowSystem::Reset(Backend b, const HeadlessConfig& cfg) {
    // Must come before backend is overwritten: the test asks which backend owns the old window.
    if (backend == Backend::Sdl && window.exists) SdlBackend::DestroyWindow();
    backend = b;
    config = cfg;
    virtualNow = 0;
    clockBase = SteadyMs();
    registered = false;
    className.clear();
    proc = nullptr;
    window = Window{};
    frame.assign(static_cast<size_t>(kFrameWidth) * kFrameHeight, kWhite);
    // Has to follow the assign, which may move the buffer that pixels points into.
    UseFrame();
    region.assign(frame.size(), 0);
    regionEmpty = true;
    regionErase = false;
    regionBounds = Rect{0, 0, 0, 0};
    regionIsRect = false;
    regionMaskLive = false;
    dc = Dc{};
    dc.clip.assign(frame.size(), 0);
    timers.clear();
    input.clear();
    closeRequested = false;
    quitPosted = false;
    quitCode = 0;
    boxes.clear();
    boxHandler = nullptr;
    idleHandler = nullptr;
    log.clear();
    boxLog.clear();
    GameRandom::Reset();
    if (!cfg.rootDir.empty() && chdir(cfg.rootDir.c_str()) != 0) {
        std::fprintf(stderr, "headless: cannot enter %s\n", cfg.rootDir.c_str());
    }
}

int64_t WindowSystem::Now() const {
    if (backend == Backend::Sdl) return SteadyMs() - clockBase;
    return virtualNow;
}

// The event log is the headless backend's record for tests; a real window keeps none.
void WindowSystem::LogEvent(std::string what) {
    if (backend != Backend::Sdl) log.push_back({Now(), std::move(what)});
}

// Adds r, or the whole client when r is null, to the update region. A rectangle with nothing
// inside the client changes nothing, not even the erase flag. Once set, that flag holds for the
// whole region, not just for the rectangle that asked for it.
void WindowSystem::Invalidate(const Rect* r, bool erase) {
    Rect c{0, 0, window.clientW, window.clientH};
    if (r != nullptr) {
        c.left = std::max(c.left, r->left);
        c.top = std::max(c.top, r->top);
        c.right = std::min(c.right, r->right);
        c.bottom = std::min(c.bottom, r->bottom);
    }
    if (c.left >= c.right || c.top >= c.bottom) return;
    auto contains = [](const Rect& a, const Rect& b) {
        return a.left <= b.left && a.top <= b.top && a.right >= b.right && a.bottom >= b.bottom;
    };
    if (regionEmpty) {
        regionIsRect = true;
        regionMaskLive = false;
    } else {
        // One rectangle inside the other still leaves a rectangle. Two apart do not: 0 0 10 10
        // plus 20 0 30 10 has the bounds 0 0 30 10, but columns 10 to 19 are not in the region, so
        // the bytes have to tell. Once false, this stays false until the region is emptied.
        regionIsRect = regionIsRect && (contains(c, regionBounds) || contains(regionBounds, c));
        // The old rectangle has existed as bounds alone so far. Write it out now, before
        // regionBounds grows below, or the gap would be marked too.
        if (!regionIsRect && !regionMaskLive) {
            SetRegionBytes(regionBounds, 1);
            regionMaskLive = true;
        }
        if (regionMaskLive) SetRegionBytes(c, 1);
    }
    if (regionEmpty) {
        regionBounds = c;
    } else {
        regionBounds.left = std::min(regionBounds.left, c.left);
        regionBounds.top = std::min(regionBounds.top, c.top);
        regionBounds.right = std::max(regionBounds.right, c.right);
        regionBounds.bottom = std::max(regionBounds.bottom, c.bottom);
    }
    regionEmpty = false;
    if (erase) regionErase = true;
}

void WindowSystem::SetRegionBytes(const Rect& r, uint8_t value) {
    const int left = std::max(0, r.left), right = std::min(kFrameWidth, r.right);
    const int top = std::max(0, r.top), bottom = std::min(kFrameHeight, r.bottom);
    if (left >= right || top >= bottom) return;
    uint8_t* at = &region[static_cast<size_t>(top) * kFrameWidth];
    if (left == 0 && right == kFrameWidth) {  // whole rows: one block
        std::memset(at, value, static_cast<size_t>(bottom - top) * kFrameWidth);
        return;
    }
    for (int y = top; y < bottom; ++y, at += kFrameWidth)
        std::memset(at + left, value, right - left);
}

std::optional<int64_t> WindowSystem::NextDue() const {
    std::optional<int64_t> due;
    for (const Timer& t : timers) {
        if (!due || t.due < *due) due = t.due;
    }
    return due;
}

bool WindowSystem::Next(Message& out) {
    if (TerminationSignal::Requested() && window.exists) {
        // Ends the game even with boxes open: their loops end once the window is gone.
        LogEvent("Terminate");
        closeRequested = false;
        DestroyMainWindow();
    }
    if (closeRequested && boxes.empty()) {
        // Cleared first, so that a procedure which pumps messages during Destroy does not enter
        // this branch again.
        closeRequested = false;
        DestroyMainWindow();
    }
    if (!window.exists) return false;
    if (boxes.empty() && !input.empty()) {
        out = input.front();
        input.pop_front();
        return true;
    }
    // The message does not use up the region; BeginPaint or Dispatch does. A caller that drops it
    // gets it again, and timers wait until it is handled.
    if (HasPaint()) {
        out = Message{&window, Msg::Paint, 0, 0};
        return true;
    }
    int64_t now = Now();
    Timer* pick = nullptr;
    for (Timer& t : timers) {
        if (t.due <= now && (pick == nullptr || t.due < pick->due)) pick = &t;
    }
    // With due 100, period 50 and now 230 the timer moves by 50 * (130 / 50 + 1) = 150 to 250, so
    // one tick stands for 100, 150 and 200. It moves before the procedure runs, which may then
    // kill or reset it.
    if (pick != nullptr) {
        // At most one tick is pending: skip the slots that passed, stay on the schedule.
        pick->due += static_cast<int64_t>(pick->period) * ((now - pick->due) / pick->period + 1);
        out = Message{&window, Msg::Timer, pick->id, 0};
        return true;
    }
    return false;
}

void WindowSystem::Dispatch(const Message& m) {
    if (proc == nullptr || !Valid(m.hwnd)) return;
    proc(m.hwnd, m.msg, m.wParam, m.lParam);
    // If the region stayed, Next would return Paint again and again and no timer would get its
    // turn.
    if (m.msg == Msg::Paint && !regionEmpty && window.exists && !dc.active) {
        // The procedure did not paint: validate as the default procedure does.
        if (regionMaskLive) {
            if (regionErase) FillWhite(region);
            std::fill(region.begin(), region.end(), 0);
        } else if (regionErase) {
            FillWhite(regionBounds);
        }
        regionMaskLive = false;
        regionEmpty = true;
        regionErase = false;
        Present();
    }
}

bool WindowSystem::PumpOne() {
    Message m;
    if (!Next(m)) return false;
    Dispatch(m);
    return true;
}

void WindowSystem::Show() {
    window.shown = true;
    Invalidate(nullptr, true);
    LogEvent("Show");
    if (backend == Backend::Sdl) SdlBackend::ShowWindow();
}

// Sends Destroy while the window still exists, so the procedure can use its handle, for instance
// in KillTimer. Timers, input and region are cleared after that, so nothing the procedure adds is
// left for a later window.
void WindowSystem::DestroyMainWindow() {
    if (!window.exists) return;
    LogEvent("Destroy");
    if (proc != nullptr) proc(&window, Msg::Destroy, 0, 0);
    window.exists = false;
    window.shown = false;
    timers.clear();
    input.clear();
    std::fill(region.begin(), region.end(), 0);
    regionMaskLive = false;
    regionEmpty = true;
    regionErase = false;
    if (backend == Backend::Sdl) SdlBackend::DestroyWindow();
}

// The mask has kFrameWidth bytes a row while Row steps by pitch, which can differ when pixels
// points at the window's surface, so each row is located separately in both.
void WindowSystem::FillWhite(const std::vector<uint8_t>& mask) {
    for (int y = 0; y < pixelsH; ++y) {
        const uint8_t* m = &mask[static_cast<size_t>(y) * kFrameWidth];
        uint32_t* row = Row(y);
        for (int x = 0; x < pixelsW; ++x) {
            if (m[x]) row[x] = kWhite;
        }
    }
}

void WindowSystem::FillWhite(const Rect& r) {
    const int left = std::max(0, r.left), right = std::min(pixelsW, r.right);
    const int top = std::max(0, r.top), bottom = std::min(pixelsH, r.bottom);
    for (int y = top; y < bottom; ++y)
        std::fill_n(Row(y) + left, std::max(0, right - left), kWhite);
}

void WindowSystem::Present() {
    if (backend == Backend::Sdl) SdlBackend::Present();
}

void WindowSystem::Present(const Rect& damaged) {
    if (backend == Backend::Sdl) SdlBackend::PresentRect(damaged);
}

// Takes client pixels and drops points outside. A move merges only with a move at the end of the
// queue, so a click keeps its place: move, move, click, move leaves three messages.
void WindowSystem::QueueInput(Msg msg, int x, int y) {
    if (!window.exists || x < 0 || y < 0 || x >= window.clientW || y >= window.clientH) return;
    const uint32_t lParam = MouseLParam(x, y);
    if (msg == Msg::MouseMove && !input.empty() && input.back().msg == Msg::MouseMove) {
        input.back().lParam = lParam;  // consecutive moves coalesce to the last position
        return;
    }
    input.push_back(Message{&window, msg, 0, lParam});
}

// ---- Platform.h: window and loop ----

void UseSdlBackend() {
    WindowSystem::Get().Reset(Backend::Sdl, HeadlessConfig{});
    TerminationSignal::Clear();
    SdlBackend::Init();
}

void UseHeadlessBackend(const HeadlessConfig& cfg) {
    WindowSystem::Get().Reset(Backend::Headless, cfg);
    TerminationSignal::Clear();
}

void EndOnTerminationSignals() { TerminationSignal::Install(); }

bool GameFontFound() { return !TextRenderer::Get().FontFile("").empty(); }

void ShowStartupMessage(const std::string& text) {
    WindowSystem& ws = WindowSystem::Get();
    std::fprintf(stderr, "%s\n", text.c_str());
    ws.LogEvent("StartupMessage " + text);
    // Without a display there is no box to show; stderr has said it.
    if (ws.backend != Backend::Sdl || !SdlBackend::Ready()) return;
    TerminationSignal::EndChildrenToo(true);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "zorvant2", text.c_str(), nullptr) != 0)
        std::fprintf(stderr, "(the message box could not be shown: %s)\n", SDL_GetError());
    TerminationSignal::EndChildrenToo(false);
}

bool RegisterWindowClass(const char* className, WindowProc proc) {
    WindowSystem& ws = WindowSystem::Get();
    if (className == nullptr || proc == nullptr) return false;
    ws.registered = true;
    ws.className = className;
    ws.proc = proc;
    return true;
}

// Returns null when the class is unknown, a window already exists, SDL fails, or Create answers -1
// or destroys the window. The sizes include the border: 846 by 508 gives a client of 840 by 480.
// The handle is the address of the one Window, so a later window has the same handle.
WindowHandle CreateMainWindow(const char* className, const char* title, int x, int y, int outerW,
                              int outerH) {
    WindowSystem& ws = WindowSystem::Get();
    if (!ws.registered || className == nullptr || ws.className != className || ws.window.exists) {
        return nullptr;
    }
    Window& w = ws.window;
    w = Window{};
    w.x = x;
    w.y = y;
    w.clientW = ClampInt(outerW - kFrameBorderW, 0, kFrameWidth);
    w.clientH = ClampInt(outerH - kFrameBorderH, 0, kFrameHeight);
    w.title = title != nullptr ? title : "";
    if (ws.backend == Backend::Sdl &&
        !SdlBackend::CreateWindow(w.title, x, y, w.clientW, w.clientH)) {
        return nullptr;
    }
    // Set before Create is sent, so the procedure can already set timers and invalidate. Painting
    // still waits for Show, since HasPaint needs shown.
    w.exists = true;
    ws.LogEvent("CreateWindow " + std::to_string(outerW) + " " + std::to_string(outerH));
    if (ws.proc(&w, Msg::Create, 0, 0) == -1) {
        ws.DestroyMainWindow();
        return nullptr;
    }
    if (!w.exists) return nullptr;
    ws.Show();
    return &w;
}

bool GetMessage(Message& out) {
    WindowSystem& ws = WindowSystem::Get();
    out = Message{nullptr, Msg::Destroy, 0, 0};
    for (;;) {
        if (ws.backend == Backend::Sdl) SdlBackend::PollEvents();
        // A posted quit wins over waiting messages. Next may destroy the window, and the procedure
        // may post a quit meanwhile, so both are tested afresh below.
        if (!ws.quitPosted && ws.Next(out)) return true;
        if (ws.quitPosted || !ws.window.exists) {
            out = Message{nullptr, Msg::Destroy, static_cast<uint32_t>(ws.quitCode), 0};
            return false;
        }
        std::optional<int64_t> due = ws.NextDue();
        if (ws.backend == Backend::Sdl) {
            const int64_t wait =
                due ? std::max<int64_t>(0, *due - ws.Now()) : TerminationSignal::kPollMs;
            // The sleep is cut to kPollMs so that a termination request is noticed even when the
            // next timer is far off.
            SdlBackend::WaitEvents(std::min<int64_t>(wait, TerminationSignal::kPollMs));
            continue;
        }
        // Headless: the idle handler scripts what happens next, or the window closes.
        bool keepGoing = ws.idleHandler ? ws.idleHandler() : false;
        if (!keepGoing) {
            ws.closeRequested = true;
            continue;
        }
        if (!ws.input.empty() || ws.HasPaint() || ws.closeRequested || ws.quitPosted) continue;
        due = ws.NextDue();
        if (!due) {
            // No timer is left to wake the loop, so ask for a close rather than spin.
            ws.closeRequested = true;
            continue;
        }
        // Virtual time jumps to the next timer instead of waiting. The max keeps it from running
        // back when that timer is already overdue.
        ws.virtualNow = std::max(ws.virtualNow, *due);
    }
}

void DispatchMessage(const Message& m) { WindowSystem::Get().Dispatch(m); }

void PostQuitMessage(int32_t code) {
    WindowSystem& ws = WindowSystem::Get();
    ws.quitPosted = true;
    ws.quitCode = code;
    ws.LogEvent("Quit " + std::to_string(code));
}

// repaint counts only when the client size changes; a plain move keeps pixels and region. Going
// from 646 to 846 wide, the client grows from 640 to 840 and is redrawn whole.
bool MoveWindow(WindowHandle h, int x, int y, int outerW, int outerH, bool repaint) {
    WindowSystem& ws = WindowSystem::Get();
    if (!ws.Valid(h)) return false;
    Window& w = ws.window;
    int cw = ClampInt(outerW - kFrameBorderW, 0, kFrameWidth);
    int ch = ClampInt(outerH - kFrameBorderH, 0, kFrameHeight);
    bool sizeChanged = cw != w.clientW || ch != w.clientH;
    w.x = x;
    w.y = y;
    ws.LogEvent("MoveWindow " + std::to_string(x) + " " + std::to_string(y) + " " +
                std::to_string(outerW) + " " + std::to_string(outerH));
    if (sizeChanged) {
        // Keep the update region inside the new client area.
        for (int py = 0; py < kFrameHeight; ++py) {
            for (int px = 0; px < kFrameWidth; ++px) {
                if (px >= cw || py >= ch) ws.region[static_cast<size_t>(py) * kFrameWidth + px] = 0;
            }
        }
        // The new size has to be in place before Invalidate below, which cuts to it.
        w.clientW = cw;
        w.clientH = ch;
        if (!ws.regionEmpty) {
            ws.regionBounds.right = std::min(ws.regionBounds.right, cw);
            ws.regionBounds.bottom = std::min(ws.regionBounds.bottom, ch);
            if (ws.regionBounds.left >= ws.regionBounds.right ||
                ws.regionBounds.top >= ws.regionBounds.bottom) {
                ws.regionEmpty = true;
                ws.regionErase = false;
            }
        }
        // The class redraws on any size change: the whole client, erased, through the queue.
        if (repaint) ws.Invalidate(nullptr, true);
    }
    if (ws.backend == Backend::Sdl) SdlBackend::SetGeometry(x, y, cw, ch, sizeChanged);
    return true;
}

// ---- timer ----

bool SetTimer(WindowHandle h, uint32_t id, uint32_t periodMs) {
    WindowSystem& ws = WindowSystem::Get();
    if (!ws.Valid(h)) return false;
    uint32_t period = std::max(periodMs, kMinPeriod);
    int64_t due = ws.Now() + period;
    ws.LogEvent("SetTimer " + std::to_string(id) + " " + std::to_string(periodMs));
    // Setting an id again replaces its period and restarts its schedule from now, so there is one
    // entry per id.
    for (Timer& t : ws.timers) {
        if (t.id == id) {
            t.period = period;
            t.due = due;
            return true;
        }
    }
    ws.timers.push_back(Timer{id, period, due});
    return true;
}

bool KillTimer(WindowHandle h, uint32_t id) {
    WindowSystem& ws = WindowSystem::Get();
    if (!ws.Valid(h)) return false;
    ws.LogEvent("KillTimer " + std::to_string(id));
    auto it = std::find_if(ws.timers.begin(), ws.timers.end(),
                           [id](const Timer& t) { return t.id == id; });
    if (it == ws.timers.end()) return false;
    ws.timers.erase(it);
    return true;
}

// ---- painting ----

bool InvalidateRect(WindowHandle h, const Rect* rect, bool erase) {
    WindowSystem& ws = WindowSystem::Get();
    if (!ws.Valid(h)) return false;
    ws.Invalidate(rect, erase);
    return true;
}

// Paints at once through Dispatch, ahead of waiting input and due timers.
bool UpdateWindow(WindowHandle h) {
    WindowSystem& ws = WindowSystem::Get();
    if (!ws.Valid(h)) return false;
    // Nothing is painted before the window is shown, nor inside a paint.
    if (ws.HasPaint() && !ws.dc.active) ws.Dispatch(Message{h, Msg::Paint, 0, 0});
    return true;
}

// Turns the update region into the clip of the one Dc and leaves the region empty. On failure
// out.hdc is null, and EndPaint ignores such an info.
DcHandle BeginPaint(WindowHandle h, PaintInfo& out) {
    WindowSystem& ws = WindowSystem::Get();
    out = PaintInfo{nullptr, false, Rect{0, 0, 0, 0}};
    if (!ws.Valid(h)) return nullptr;
    if (ws.dc.active) {
        std::fprintf(stderr, "BeginPaint inside a paint\n");
        return nullptr;
    }
    Dc& dc = ws.dc;
    // Swapping the buffers saves copying a byte per pixel. The region then holds the previous
    // paint's clip, which must be zeroed through the old dc.bounds before those are replaced.
    std::swap(dc.clip, ws.region);
    // The old clip is clear outside its bounds; clear what it covered.
    if (dc.maskLive) ws.SetRegionBytes(dc.bounds, 0);
    dc.bounds = ws.regionEmpty ? Rect{0, 0, 0, 0} : ws.regionBounds;
    dc.clipIsRect = ws.regionIsRect && !ws.regionEmpty;
    dc.maskLive = ws.regionMaskLive;
    ws.regionMaskLive = false;
    bool erase = ws.regionErase && !ws.regionEmpty;
    if (erase && dc.maskLive) ws.FillWhite(dc.clip);
    else if (erase) ws.FillWhite(dc.bounds);
    ws.regionEmpty = true;
    ws.regionErase = false;
    dc.active = true;
    dc.font = GetStockObject(StockObject::SystemFont);
    dc.bkMode = BkMode::Opaque;
    if (ws.backend != Backend::Sdl)
        ws.LogEvent("Paint " + RectText(dc.bounds) + (erase ? " erase" : ""));
    out = PaintInfo{&dc, erase, dc.bounds};
    return &dc;
}

// Tests against the bounds, so a rectangle in a gap of a clip that is not one rectangle still
// counts as visible. Edges that just touch do not, since right and bottom are exclusive.
bool RectVisible(DcHandle hdc, const Rect& r) {
    WindowSystem& ws = WindowSystem::Get();
    if (hdc != &ws.dc || !ws.dc.active) return false;
    const Rect& b = ws.dc.bounds;
    return r.left < b.right && b.left < r.right && r.top < b.bottom && b.top < r.bottom;
}

// Gives direct access to the pixels, where no clip is applied. So a must lie wholly inside a clip
// that is one rectangle, and inside the client, which may have shrunk since BeginPaint. stride
// counts pixels, not bytes; on false neither output is set.
bool FramePixels(DcHandle hdc, const Rect& a, uint32_t** topLeft, int32_t* stride) {
    WindowSystem& ws = WindowSystem::Get();
    if (hdc != &ws.dc || !ws.dc.active || !ws.dc.clipIsRect || !ws.window.exists) return false;
    const Rect& b = ws.dc.bounds;
    if (a.left >= a.right || a.top >= a.bottom || a.left < b.left || a.top < b.top ||
        a.right > b.right || a.bottom > b.bottom || a.right > ws.window.clientW ||
        a.bottom > ws.window.clientH) {
        return false;
    }
    *topLeft = ws.Row(a.top) + a.left;
    *stride = ws.pitch;
    return true;
}

void EndPaint(WindowHandle h, const PaintInfo& info) {
    WindowSystem& ws = WindowSystem::Get();
    if (info.hdc != &ws.dc || !ws.dc.active) return;
    (void)h;
    // Released without asking whether the window still exists, so a paint that destroyed its
    // window does not block the next BeginPaint.
    ws.dc.active = false;
    ws.Present(ws.dc.bounds);
}

}  // namespace plat
