// A headless 840x480 window whose paints go to one field scene and its world,
// for the golden frames of the field view.
#pragma once

#include <cstdint>

#include "FieldTestWorld.h"
#include "platform/GameFont.h"
#include "platform/Headless.h"
#include "platform/Platform.h"

namespace fieldtest {

// Proc is a static callback that is handed no instance, so Current() holds the one to paint for,
// and only one FieldWindow can be served at a time. The world is held by reference and must
// outlive the window.
class FieldWindow {
public:
    explicit FieldWindow(World& world) : world_(world) {
        // Set before the window is created, as the font is, so a paint arriving during creation
        // would already find both.
        Current() = this;
        plat::HeadlessConfig config;
        config.fixedTime = 1000;
        plat::UseHeadlessBackend(config);
        font_ = plat::CreateGameFont();
        plat::RegisterWindowClass("field-test", &FieldWindow::Proc);
        hwnd_ = plat::CreateMainWindow("field-test", "field", 0, 0, 846, 508);
    }
    ~FieldWindow() {
        plat::DeleteObject(font_);
        Current() = nullptr;
    }
    // A copy would delete the same font a second time and clear Current() under the first.
    FieldWindow(const FieldWindow&) = delete;
    FieldWindow& operator=(const FieldWindow&) = delete;

    plat::WindowHandle Handle() const { return hwnd_; }

private:
    static FieldWindow*& Current() {
        static FieldWindow* current = nullptr;
        return current;
    }

    static int32_t Proc(plat::WindowHandle hwnd, plat::Msg msg, uint32_t, uint32_t) {
        FieldWindow* self = Current();
        if (msg == plat::Msg::Paint) {
            // BeginPaint and EndPaint run as a pair even when there is no instance to draw.
            plat::PaintInfo paint{};
            plat::DcHandle hdc = plat::BeginPaint(hwnd, paint);
            if (self != nullptr && hdc != nullptr) {
                World& w = self->world_;
                w.scene.OnPaint(hwnd, hdc, self->font_, w.characters, w.countries, w.cities);
            }
            plat::EndPaint(hwnd, paint);
        }
        return 0;
    }

    World& world_;
    plat::WindowHandle hwnd_ = nullptr;
    plat::GdiHandle font_ = nullptr;
};

}  // namespace fieldtest
