// Driving and observing the headless backend (tests and tools only).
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

struct BoxInfo { bool owned; std::string text, caption; uint32_t type; };  // CP932 bytes
// Answers a message box; may call Advance() to run nested ticks. Default: IDOK / IDYES.
using BoxHandler = std::function<int32_t(const BoxInfo&)>;
void SetBoxHandler(BoxHandler);

void MouseMove(int x, int y);
void LeftClick(int x, int y);
void RightClick(int x, int y);
void RequestClose();
void Advance(uint32_t ms);  // deliver input, paints and due ticks up to now + ms
bool RunUntilIdle();        // dispatch everything pending at the current time
int64_t Now();

int ClientWidth();
int ClientHeight();
int WindowX();
int WindowY();
const uint32_t* Pixels();  // 840x484 XRGB, top-down; only the client part is meaningful
int PixelStride();          // in pixels
bool DumpFrame(const std::string& path);  // PNG or BMP by extension
std::optional<uint32_t> TimerPeriod(uint32_t id);

struct Event { int64_t timeMs; std::string what; };  // SetTimer/KillTimer/MoveWindow/paint/box/music
const std::vector<Event>& Log();
void ClearLog();
void LogEvent(const std::string& what);  // for other parts of the layer (music)

}  // namespace headless
}  // namespace plat
