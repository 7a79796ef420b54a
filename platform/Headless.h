// Driving and observing the headless backend (tests and tools only).
//
// UseHeadlessBackend(cfg) starts from scratch: virtual clock at 0 ms, no window class,
// no window, white framebuffer, empty queue and log, default box handler, and the
// random generator unseeded. Handlers take no virtual time; only Advance() and the
// idle handler of GetMessage move the clock. Events due at the same time go in the
// order input, paint, timer. While a box is open, queued input waits and scripted
// input is dropped (it would go to the box).
//
// Log entries (Event::what), each stamped with the virtual time:
//   "CreateWindow W H"           outer size at creation (before Create is sent)
//   "Show"                       the window is shown after Create; whole client invalid
//   "MoveWindow X Y W H"         outer rectangle as passed
//   "SetTimer ID PERIOD"         "KillTimer ID"
//   "Paint L T R B" [" erase"]   BeginPaint: bounds of the clip; erase if filled white
//   "MessageBox OK|YESNO owned|unowned" then "MessageBox answer N" when it closes
//   "Destroy"                    Destroy is sent; "Quit CODE" from PostQuitMessage
//   anything other parts of the layer add through LogEvent (music)
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace plat {

struct HeadlessConfig {
    std::string rootDir;    // working directory for BITMAP/, MUSIC/, DATAFILE/ ("" = current)
    int64_t fixedTime = 0;  // what Time() returns, and so the seed of srand(time(NULL))
};

namespace headless {

struct BoxInfo {
    bool owned;
    std::string text, caption;
    uint32_t type;
};  // CP932 bytes
// Answers a message box; may call Advance() to run nested ticks. Default: IDOK / IDYES.
using BoxHandler = std::function<int32_t(const BoxInfo&)>;
void SetBoxHandler(BoxHandler);       // an empty handler restores the default
const std::vector<BoxInfo>& Boxes();  // every box shown since the reset, in order
int OpenBoxes();                      // boxes open now (nesting depth)

// GetMessage calls this when nothing is due at the current time. It may script input
// (or call Advance); returning true lets the clock run on to the next timer tick,
// false closes the window. Without a handler, or with nothing left to wait for, the
// window closes, so the entry loop ends.
using IdleHandler = std::function<bool()>;
void SetIdleHandler(IdleHandler);

// Queued as the window system would: only inside the client area; consecutive moves
// coalesce. A click does not move the pointer first. Dispatched by Advance, RunUntilIdle
// or GetMessage.
void MouseMove(int x, int y);
void LeftClick(int x, int y);
void RightClick(int x, int y);
void RequestClose();        // the close box: deferred while a box is open
void Advance(uint32_t ms);  // deliver input, paints and due ticks up to now + ms
bool RunUntilIdle();        // dispatch everything pending at the current time
void Elapse(uint32_t ms);   // move the clock on without dispatching, as a slow handler would
int64_t Now();
bool WindowExists();
bool WindowShown();

int ClientWidth();
int ClientHeight();
int WindowX();
int WindowY();
const uint32_t* Pixels();  // 840x484 XRGB, top-down; only the client part is meaningful
int PixelStride();         // in pixels
bool DumpFrame(const std::string& path);  // the client area; BMP if the name ends ".bmp", else PNG
std::optional<uint32_t> TimerPeriod(uint32_t id);

struct Event {
    int64_t timeMs;
    std::string what;
};  // SetTimer/KillTimer/MoveWindow/paint/box/music
const std::vector<Event>& Log();
void ClearLog();
void LogEvent(const std::string& what);  // for other parts of the layer (music)

}  // namespace headless
}  // namespace plat
