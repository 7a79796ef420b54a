// MessageBoxA: a modal box drawn over the game window, with its own message loop in
// which paints and timer ticks still reach the window procedure and mouse clicks go
// to the top box only. Boxes nest.
#pragma once

#include <cstdint>

#include "platform/WindowSystem.h"

namespace plat {

class ModalBox {
public:
    static void Layout(OpenBox& box, int clientW, int clientH);
    // Draws the box into a client-sized XRGB buffer.
    static void Draw(uint32_t* px, int stride, int clientW, int clientH, const OpenBox& box);
    static void Click(OpenBox& box, int x, int y);
    static void Enter(OpenBox& box);  // Enter: OK, or Yes

private:
    static int32_t RunSdl(OpenBox& box);
    friend int32_t MessageBoxA(WindowHandle, const char*, const char*, uint32_t);
};

}  // namespace plat
