// The SDL backend on SDL's dummy display: paints go straight into the window surface,
// which then shows the same pixels as the headless frame after the same paints,
// through size changes and a region that is not one rectangle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/Headless.h"
#include "platform/Platform.h"
#include "platform/SdlBackend.h"
#include "platform/WindowLayout.h"

namespace {

int gPaints = 0;

// A 24-bit DIB whose pixels all differ, drawn over the whole client; text over it, and a
// FramePixels fill when the paint clip is one rectangle.
int32_t PaintProc(plat::WindowHandle h, plat::Msg m, uint32_t, uint32_t) {
    if (m != plat::Msg::Paint) return 0;
    ++gPaints;
    constexpr int kW = 840, kH = 484;
    static std::vector<uint8_t> bits = [] {
        std::vector<uint8_t> b(static_cast<size_t>(kW * 3) * kH);
        for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i * 7 + i / 2520);
        return b;
    }();
    plat::DibHeader header{40, kW, kH, 1, 24, 0, 0, 0, 0, 0, 0};
    plat::PaintInfo info;
    plat::DcHandle dc = plat::BeginPaint(h, info);
    plat::StretchDIBits(dc, 0, 0, kW, kH, gPaints, 0, kW, kH, bits.data(), &header);
    plat::SetBkMode(dc, plat::BkMode::Opaque);
    plat::TextOutA(dc, 20 + gPaints, 30, "ABC", 3);
    uint32_t* at = nullptr;
    int32_t stride = 0;
    const plat::Rect patch{info.bounds.left, info.bounds.top, info.bounds.left + 10,
                           info.bounds.top + 5};
    if (plat::FramePixels(dc, patch, &at, &stride)) {
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 10; ++x) at[y * stride + x] = 0x123456u * (gPaints + 1);
        }
    }
    plat::EndPaint(h, info);
    return 0;
}

// What the client shows after each step of the script.
using Shots = std::vector<std::vector<uint32_t>>;

Shots RunScript(bool sdl) {
    Shots shots;
    gPaints = 0;
    if (sdl) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        plat::UseSdlBackend();
    } else {
        plat::UseHeadlessBackend(plat::HeadlessConfig{"", 1000});
    }
    if (!plat::RegisterWindowClass("present", &PaintProc)) return shots;
    plat::WindowHandle h = plat::CreateMainWindow(
        "present", "present", 0, 0, layout::kNarrowWindowWidth, layout::kWindowHeight);
    if (h == nullptr) return shots;
    auto shoot = [&](int w, int hgt) {
        if (sdl) plat::SdlBackend::PollEvents();  // a size change shows once its event comes
        plat::UpdateWindow(h);
        std::vector<uint32_t> shown(static_cast<size_t>(w) * hgt);
        if (sdl) {
            int sw = 0, sh = 0;
            std::vector<uint32_t> all;
            EXPECT_TRUE(plat::SdlBackend::ShownPixels(all, sw, sh));
            EXPECT_EQ(sw, w);
            EXPECT_EQ(sh, hgt);
            EXPECT_TRUE(plat::SdlBackend::PaintsIntoSurface());
            if (sw != w || sh != hgt) return;
            shown = all;
        } else {
            const uint32_t* px = plat::headless::Pixels();
            for (int y = 0; y < hgt; ++y)
                std::memcpy(&shown[static_cast<size_t>(y) * w],
                            px + static_cast<ptrdiff_t>(y) * 840, size_t{4} * w);
        }
        for (uint32_t& p : shown) p &= 0xFFFFFF;
        shots.push_back(shown);
    };
    shoot(640, 480);
    plat::MoveWindow(h, 0, 0, layout::kWideWindowWidth, layout::kWindowHeight, true);
    shoot(840, 480);
    // Two rectangles that are not one: the clip is a mask.
    const plat::Rect a{100, 100, 300, 200}, b{250, 150, 500, 400};
    plat::InvalidateRect(h, &a, false);
    plat::InvalidateRect(h, &b, true);
    shoot(840, 480);
    plat::InvalidateRect(h, &b, false);  // one rectangle: the FramePixels fill
    shoot(840, 480);
    plat::MoveWindow(h, 0, 0, layout::kWideWindowWidth, layout::kEndingWindowHeight, false);
    plat::InvalidateRect(h, nullptr, false);
    shoot(840, 484);
    plat::MoveWindow(h, 0, 0, layout::kNarrowWindowWidth, layout::kWindowHeight, false);
    shoot(640, 480);
    return shots;
}

TEST(SdlPresent, WindowSurfaceShowsTheHeadlessFrame) {
    const Shots headless = RunScript(false);
    const Shots sdl = RunScript(true);
    plat::UseHeadlessBackend(plat::HeadlessConfig{"", 1000});
    ASSERT_EQ(headless.size(), 6u);
    ASSERT_EQ(sdl.size(), headless.size());
    for (size_t i = 0; i < sdl.size(); ++i) {
        ASSERT_EQ(sdl[i].size(), headless[i].size()) << "step " << i;
        size_t differ = 0;
        for (size_t p = 0; p < sdl[i].size(); ++p) differ += sdl[i][p] != headless[i][p];
        EXPECT_EQ(differ, 0u) << "step " << i;
    }
}

}  // namespace
