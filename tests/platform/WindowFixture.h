// A headless window whose procedure records every message and runs per-test hooks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Headless.h"
#include "platform/Platform.h"
#include "tests/support/HeadlessWindow.h"

// The time and the number of open boxes are taken while the message is being handled, so a test
// can tell afterwards which messages arrived inside a modal box.
struct Received {
    plat::Msg msg;
    uint32_t wParam;
    uint32_t lParam;
    int64_t time;
    int boxesOpen;
};

class WindowFixture : public ::testing::Test {
protected:
    // Shared statics, because Proc is a plain function with no fixture pointer. They outlive a
    // test, so SetUp has to reset them.
    static inline std::vector<Received> received;
    static inline std::function<void(plat::WindowHandle, plat::Msg, uint32_t, uint32_t)> hook;
    static inline plat::WindowHandle hwnd = nullptr;
    std::unique_ptr<support::HeadlessWindow> window;

    static int32_t Proc(plat::WindowHandle h, plat::Msg m, uint32_t w, uint32_t l) {
        // Recorded before the hook runs, so when a hook causes a nested delivery the outer message
        // still comes first in the list.
        received.push_back({m, w, l, plat::headless::Now(), plat::headless::OpenBoxes()});
        if (hook) hook(h, m, w, l);
        return 0;
    }

    void SetUp() override {
        received.clear();
        hook = nullptr;
        support::HeadlessWindow::Options options;
        options.config = plat::HeadlessConfig{"", 1000};
        options.windowClass = "main";
        options.title = "ZORVANT";
        options.x = options.y = plat::kDefaultPos;
        window =
            std::make_unique<support::HeadlessWindow>(&Proc, options);  // with the first-show paint
        hwnd = window->Handle();
        ASSERT_NE(hwnd, nullptr);
        // Drops what creation and the first paint recorded, so a test counts from zero.
        received.clear();
        plat::headless::ClearLog();
    }
    // The window member is destroyed after TearDown, so nothing delivered then can reach a hook of
    // the finished test.
    void TearDown() override { hook = nullptr; }

    static int Count(plat::Msg m) {
        int n = 0;
        for (const Received& r : received) n += r.msg == m;
        return n;
    }
    static std::vector<int64_t> TickTimes() {
        std::vector<int64_t> t;
        for (const Received& r : received) {
            if (r.msg == plat::Msg::Timer) t.push_back(r.time);
        }
        return t;
    }
    // The mask drops the top byte, so results compare directly with 0xRRGGBB values.
    static uint32_t PixelAt(int x, int y) {
        return plat::headless::Pixels()[y * plat::headless::PixelStride() + x] & 0xFFFFFF;
    }
    static bool Logged(const std::string& what) {
        return std::ranges::any_of(plat::headless::Log(),
                                   [&](const auto& e) { return e.what == what; });
    }
};

// A 24-bit bottom-up DIB in memory.
struct TestDib {
    plat::DibHeader header{};
    std::vector<uint8_t> bits;
    TestDib(int w, int h) {
        header.size = 40;
        header.width = w;
        header.height = h;
        header.planes = 1;
        header.bitCount = 24;
        bits.assign(static_cast<size_t>(Stride()) * h, 0);
    }
    // Rows are padded to a multiple of four bytes: width 5 needs 15 bytes and takes (15 + 3) & ~3
    // = 16.
    int Stride() const { return (header.width * 3 + 3) & ~3; }
    // row counted from the bottom, as stored
    void Set(int x, int rowFromBottom, uint32_t rgb) {
        uint8_t* p =
            &bits[static_cast<size_t>(rowFromBottom) * Stride() + static_cast<size_t>(x) * 3];
        // Blue is stored first, so 0x112233 becomes the bytes 33 22 11.
        p[0] = rgb & 0xFF;
        p[1] = (rgb >> 8) & 0xFF;
        p[2] = (rgb >> 16) & 0xFF;
    }
    void Fill(uint32_t rgb) {
        for (int y = 0; y < header.height; ++y)
            for (int x = 0; x < header.width; ++x) Set(x, y, rgb);
    }
};
