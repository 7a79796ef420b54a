// The SDL2 side of the window: the real window, presenting the framebuffer (with the
// open boxes drawn over it) and turning SDL events into the layer's input.
// The frame goes out through the window's plain software surface; where the
// display offers none, through a renderer and a streaming texture.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Platform.h"

namespace plat {

class SdlBackend {
public:
    static bool Init();
    static bool Ready();  // Init has opened the display
    static bool CreateWindow(const std::string& cp932Title, int x, int y, int w, int h);  // hidden
    static void ShowWindow();
    static void EnsureVisible();  // for a box opened before the window is shown
    static void SetGeometry(int x, int y, int w, int h, bool sizeChanged);
    static void DestroyWindow();
    static void Present();                         // the whole client
    static void PresentRect(const Rect& damaged);  // only what a paint changed
    static void PollEvents();
    static void WaitEvents(int64_t timeoutMs);  // < 0: until an event comes
};

}  // namespace plat
