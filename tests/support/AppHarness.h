// A GameApp of its own in a headless window, created as the entry function
// creates it, for one test.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "tests/support/HeadlessWindow.h"

class AppHarness {
public:
    explicit AppHarness(int64_t time = 1000000) : AppHarness(Config(time)) {}
    explicit AppHarness(const plat::HeadlessConfig& config) {
        plat::UseHeadlessBackend(config);
        app = std::make_unique<GameApp>();
        support::HeadlessWindow::Options options;
        options.startBackend = false;
        options.windowClass = GameApp::kWindowClass;
        options.title = GameApp::kWindowTitle;
        options.x = options.y = plat::kDefaultPos;
        GameApp* raw = app.get();
        window = std::make_unique<support::HeadlessWindow>(
            [raw](plat::WindowHandle hwnd, plat::Msg msg, uint32_t wParam, uint32_t lParam) {
                return raw->HandleMessage(hwnd, msg, wParam, lParam);
            },
            options);
    }
    // Closes the window as the close box does, so the application lets go of
    // what its creation made.
    ~AppHarness() {
        if (plat::headless::WindowExists()) {
            plat::headless::SetBoxHandler({});
            plat::headless::RequestClose();
            plat::headless::RunUntilIdle();
        }
    }
    AppHarness(const AppHarness&) = delete;
    AppHarness& operator=(const AppHarness&) = delete;

    GameApp& App() { return *app; }
    plat::WindowHandle Hwnd() const { return window->Handle(); }

    // The log lines since the last ClearLog that begin with the prefix.
    static std::vector<std::string> LogLines(const std::string& prefix) {
        std::vector<std::string> lines;
        for (const plat::headless::Event& e : plat::headless::Log()) {
            if (e.what.rfind(prefix, 0) == 0) lines.push_back(e.what);
        }
        return lines;
    }

private:
    static plat::HeadlessConfig Config(int64_t time) {
        plat::HeadlessConfig config;
        config.fixedTime = time;
        return config;
    }

    std::unique_ptr<GameApp> app;
    std::unique_ptr<support::HeadlessWindow> window;  // destroyed before the app
};
