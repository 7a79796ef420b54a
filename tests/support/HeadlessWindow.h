// The window of a test or bench on the headless backend: the backend started
// afresh (unless the caller did), a window class whose procedure is any callable,
// and the window made from it. One such window at a time; messages after it is
// gone get 0.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/Headless.h"
#include "platform/Platform.h"
#include "platform/WindowLayout.h"

namespace support {

struct HeadlessWindowOptions {
    plat::HeadlessConfig config{};
    std::string windowClass = "test-window";
    std::string title = "ZORVANTⅡ";
    int x = 0, y = 0, width = layout::kWideWindowWidth, height = layout::kWindowHeight;
    bool startBackend = true;  // false: the caller has started it
    bool settle = true;        // dispatch the first-show paint before returning
};

class HeadlessWindow {
public:
    using Procedure = std::function<int32_t(plat::WindowHandle, plat::Msg, uint32_t, uint32_t)>;

    using Options = HeadlessWindowOptions;

    // The procedure sees every message from the window's creation on.
    explicit HeadlessWindow(Procedure procedure, const Options& options = Options{})
        : procedure(std::move(procedure)) {
        if (options.startBackend) plat::UseHeadlessBackend(options.config);
        Current() = this;
        if (plat::RegisterWindowClass(options.windowClass.c_str(), &Dispatch)) {
            hwnd = plat::CreateMainWindow(options.windowClass.c_str(), options.title.c_str(),
                                          options.x, options.y, options.width, options.height);
        }
        if (options.settle) plat::headless::RunUntilIdle();
    }
    ~HeadlessWindow() {
        if (Current() == this) Current() = nullptr;
    }
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;

    // Null if the class or the window could not be made.
    plat::WindowHandle Handle() const { return hwnd; }
    // Whether this is still the window of the backend (no later one replaced it).
    bool IsCurrent() const { return Current() == this && plat::headless::WindowExists(); }

    // A procedure that only validates paints.
    static int32_t PaintNothing(plat::WindowHandle hwnd, plat::Msg msg, uint32_t, uint32_t) {
        if (msg == plat::Msg::Paint) {
            plat::PaintInfo info{};
            plat::BeginPaint(hwnd, info);
            plat::EndPaint(hwnd, info);
        }
        return 0;
    }
    // A procedure that ignores every message.
    static int32_t Ignore(plat::WindowHandle, plat::Msg, uint32_t, uint32_t) { return 0; }

private:
    static HeadlessWindow*& Current() {
        static HeadlessWindow* current = nullptr;
        return current;
    }
    static int32_t Dispatch(plat::WindowHandle hwnd, plat::Msg msg, uint32_t wParam,
                            uint32_t lParam) {
        HeadlessWindow* self = Current();
        return self != nullptr && self->procedure ? self->procedure(hwnd, msg, wParam, lParam) : 0;
    }

    Procedure procedure;
    plat::WindowHandle hwnd = nullptr;
};

}  // namespace support
