// A headless 840x480 window whose paints go to one field scene and its world,
// for the golden frames of the field view.
#pragma once

#include <cstdint>

#include "FieldTestWorld.h"
#include "platform/GameFont.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "tests/support/HeadlessWindow.h"

namespace fieldtest {

class FieldWindow {
public:
    // The paint procedure keeps a reference to world, so world must outlive this object.
    explicit FieldWindow(World& world) : window(PaintTo(world), WindowOptions()) {
        font = plat::CreateGameFont();
    }
    ~FieldWindow() { plat::DeleteObject(font); }
    // The paint procedure holds this object's address and the destructor deletes the font, so a
    // copy would paint with the other object's font and delete it a second time.
    FieldWindow(const FieldWindow&) = delete;
    FieldWindow& operator=(const FieldWindow&) = delete;

    plat::WindowHandle Handle() const { return window.Handle(); }

private:
    static support::HeadlessWindow::Options WindowOptions() {
        support::HeadlessWindow::Options options;
        options.config.fixedTime = 1000;
        options.windowClass = "field-test";
        options.title = "field";
        options.settle = false;
        return options;
    }
    support::HeadlessWindow::Procedure PaintTo(World& world) {
        return [this, &world](plat::WindowHandle hwnd, plat::Msg msg, uint32_t, uint32_t) {
            if (msg == plat::Msg::Paint) {
                plat::PaintInfo paint{};
                plat::DcHandle hdc = plat::BeginPaint(hwnd, paint);
                if (hdc != nullptr) {
                    world.scene.OnPaint(hwnd, hdc, font, world.characters, world.countries,
                                        world.cities);
                }
                // Ends the paint even when BeginPaint gave no device context.
                plat::EndPaint(hwnd, paint);
            }
            return int32_t{0};
        };
    }

    // Declared before window so that it is already null, not uninitialised, if a paint arrives
    // while the window is being constructed; the constructor body fills it afterwards.
    plat::GdiHandle font = nullptr;
    support::HeadlessWindow window;
};

}  // namespace fieldtest
