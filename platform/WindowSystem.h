// The state behind the window functions of Platform.h: one window, its retained
// framebuffer and update region, timer 1 and the others, the input queue, the box
// stack and the message pump shared by GetMessage, Advance and the box loops.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Headless.h"
#include "platform/Platform.h"
#include "platform/WindowLayout.h"

namespace plat {

enum class Backend { None, Headless, Sdl };

// Framebuffer size: the largest client area (the view with its panel, the ending's height).
constexpr int kFrameWidth = layout::kClientWidth;
constexpr int kFrameHeight = layout::kEndingWindowHeight - layout::kBorderHeight;
constexpr int kFrameBorderW = layout::kBorderWidth;  // outer size - client size
constexpr int kFrameBorderH = layout::kBorderHeight;
constexpr uint32_t kWhite = 0xFFFFFF;

struct Window {
    bool exists = false;
    bool shown = false;
    int x = kDefaultPos, y = kDefaultPos;
    int clientW = 0, clientH = 0;
    std::string title;  // CP932
};

struct GdiObj {
    enum class Kind { Font, StockFont, StockBrush } kind;
    int em;  // pixels
    bool bold;
    bool italic;
    std::string face;  // CP932
};

struct Dc {
    bool active = false;
    std::vector<uint8_t> clip;  // one byte per framebuffer pixel: 1 inside the paint clip
    Rect bounds{0, 0, 0, 0};
    bool clipIsRect = false;  // the clip is exactly bounds
    bool maskLive = false;    // clip holds the clip's bytes; else it is all zero
    GdiHandle font = nullptr;
    BkMode bkMode = BkMode::Opaque;
};

struct Timer {
    uint32_t id;
    uint32_t period;
    int64_t due;
};

// A message box while it is open; the layout is in client pixels.
struct OpenBox {
    headless::BoxInfo info;
    int32_t answer = 0;  // 0 while open
    Rect frame{0, 0, 0, 0};
    Rect buttons[2]{};
    int32_t buttonIds[2]{};
    int buttonCount = 0;
};

class WindowSystem {
public:
    static WindowSystem& Get();

    void Reset(Backend b, const HeadlessConfig& cfg);
    int64_t Now() const;
    bool Valid(WindowHandle h) const { return h == &window && window.exists; }
    WindowHandle Handle() { return &window; }
    void LogEvent(std::string what);

    void Invalidate(const Rect* r, bool erase);
    void SetRegionBytes(const Rect& r, uint8_t value);  // r cut to the framebuffer
    bool HasPaint() const { return window.exists && window.shown && !regionEmpty; }
    std::optional<int64_t> NextDue() const;
    // The next message due now in queue order (input, paint, timer); input waits while a
    // box is open. A pending close request destroys the window here.
    bool Next(Message& out);
    void Dispatch(const Message& m);
    bool PumpOne();
    void Show();
    void DestroyMainWindow();
    void FillWhite(const std::vector<uint8_t>& mask);
    void FillWhite(const Rect& r);      // r cut to the framebuffer
    void Present();                     // the whole client
    void Present(const Rect& damaged);  // what one paint changed
    void QueueInput(Msg msg, int x, int y);

    Backend backend = Backend::None;
    HeadlessConfig config;
    int64_t virtualNow = 0;
    int64_t clockBase = 0;

    bool registered = false;
    std::string className;
    WindowProc proc = nullptr;
    Window window;

    std::vector<uint32_t> frame;  // kFrameWidth x kFrameHeight, XRGB, top-down
    // Where paints write: frame, or the window's own surface while the backend shows
    // that directly (then only the client area, and frame keeps what lies outside it).
    uint32_t* pixels = nullptr;
    int32_t pitch = kFrameWidth;  // pixels per row of pixels
    int32_t pixelsW = kFrameWidth, pixelsH = kFrameHeight;
    uint32_t* Row(int y) { return pixels + static_cast<ptrdiff_t>(y) * pitch; }
    void UseFrame() {
        pixels = frame.data();
        pitch = kFrameWidth;
        pixelsW = kFrameWidth;
        pixelsH = kFrameHeight;
    }
    std::vector<uint8_t> region;  // update region, one byte per pixel
    bool regionEmpty = true;
    bool regionErase = false;
    Rect regionBounds{0, 0, 0, 0};
    bool regionIsRect = false;  // the region is exactly regionBounds
    // region holds the region's bytes; else they are all zero and the region is
    // regionBounds (the bytes are written only once it is no longer one rectangle)
    bool regionMaskLive = false;
    Dc dc;

    std::vector<Timer> timers;
    std::deque<Message> input;
    bool closeRequested = false;
    bool quitPosted = false;
    int32_t quitCode = 0;

    std::vector<OpenBox*> boxes;  // the open boxes, innermost last
    headless::BoxHandler boxHandler;
    headless::IdleHandler idleHandler;
    std::vector<headless::Event> log;
    std::vector<headless::BoxInfo> boxLog;

private:
    WindowSystem();
};

}  // namespace plat
