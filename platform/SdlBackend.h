// The SDL2 side of the window: the real window, presenting the framebuffer (with the
// open boxes drawn over it) and turning SDL events into the layer's input.
// Where the window's software surface has the frame's format and the client's size,
// the paints write into it and a present only sends it; otherwise each present copies
// the retained frame into the surface (converting it), or where the display offers
// none, into a renderer's streaming texture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
    // For tests: the pixels of the window surface, and whether the paints go into it.
    static bool ShownPixels(std::vector<uint32_t>& out, int& w, int& h);
    static bool PaintsIntoSurface();
};

}  // namespace plat
