// Headless.h: driving the window system by a virtual clock and observing it.
#include <algorithm>

#include "platform/FrameWriter.h"
#include "platform/Headless.h"
#include "platform/WindowSystem.h"

namespace plat::headless {

namespace {

WindowSystem& WS() { return WindowSystem::Get(); }

void Script(Msg msg, int x, int y) {
    WindowSystem& ws = WS();
    if (!ws.boxes.empty()) return;  // a click or move during a box belongs to the box
    ws.QueueInput(msg, x, y);
}

}  // namespace

void SetBoxHandler(BoxHandler handler) { WS().boxHandler = std::move(handler); }
const std::vector<BoxInfo>& Boxes() { return WS().boxLog; }
int OpenBoxes() { return static_cast<int>(WS().boxes.size()); }
void SetIdleHandler(IdleHandler handler) { WS().idleHandler = std::move(handler); }

void MouseMove(int x, int y) { Script(Msg::MouseMove, x, y); }
void LeftClick(int x, int y) { Script(Msg::LButtonDown, x, y); }
void RightClick(int x, int y) { Script(Msg::RButtonDown, x, y); }
// Only raises a flag; nothing is dispatched until the queue is next pumped.
void RequestClose() { WS().closeRequested = true; }

// Steps the clock from one due time to the next rather than jumping by ms, so a handler that asks
// for the time sees the moment its event was due.
void Advance(uint32_t ms) {
    WindowSystem& ws = WS();
    if (ws.backend == Backend::Sdl) return;
    // The target is fixed before anything runs, so time that handlers spend counts towards ms: if
    // Advance(100) starts at 0 and a handler elapses 50, the call still ends at 100, not 150.
    const int64_t target = ws.virtualNow + ms;
    for (;;) {
        while (ws.PumpOne()) {}
        std::optional<int64_t> due = ws.NextDue();
        if (!due || *due > target) break;
        // A handler may have moved the clock past this due time; max keeps it from running
        // backwards.
        ws.virtualNow = std::max(ws.virtualNow, *due);
    }
    // Nested calls may already have passed the target, so the clock is again only raised.
    ws.virtualNow = std::max(ws.virtualNow, target);
    while (ws.PumpOne()) {}
}

// Returns whether anything was dispatched; the clock is not moved here.
bool RunUntilIdle() {
    WindowSystem& ws = WS();
    if (ws.backend == Backend::Sdl) return false;
    bool any = false;
    while (ws.PumpOne()) any = true;
    return any;
}

// Ticks that fall due in the skipped time wait for the next pump.
void Elapse(uint32_t ms) {
    if (WS().backend != Backend::Sdl) WS().virtualNow += ms;
}

int64_t Now() { return WS().Now(); }
bool WindowExists() { return WS().window.exists; }
bool WindowShown() { return WS().window.exists && WS().window.shown; }

int ClientWidth() { return WS().window.exists ? WS().window.clientW : 0; }
int ClientHeight() { return WS().window.exists ? WS().window.clientH : 0; }
int WindowX() { return WS().window.x; }
int WindowY() { return WS().window.y; }
const uint32_t* Pixels() { return WS().frame.data(); }
int PixelStride() { return kFrameWidth; }

bool DumpFrame(const std::string& path) {
    WindowSystem& ws = WS();
    // Without a window the whole frame buffer is written.
    int w = ws.window.exists ? ws.window.clientW : kFrameWidth;
    int h = ws.window.exists ? ws.window.clientH : kFrameHeight;
    // The match is case-sensitive, so "a.BMP" is written as a PNG.
    bool bmp = path.size() >= 4 && path.compare(path.size() - 4, 4, ".bmp") == 0;
    return bmp ? FrameWriter::WriteBmp(path, ws.frame.data(), kFrameWidth, w, h)
               : FrameWriter::WritePng(path, ws.frame.data(), kFrameWidth, w, h);
}

std::optional<uint32_t> TimerPeriod(uint32_t id) {
    for (const Timer& t : WS().timers) {
        if (t.id == id) return t.period;
    }
    return std::nullopt;
}

const std::vector<Event>& Log() { return WS().log; }
void ClearLog() { WS().log.clear(); }
void LogEvent(const std::string& what) { WS().LogEvent(what); }

}  // namespace plat::headless
