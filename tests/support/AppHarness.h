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

class AppHarness {
public:
    explicit AppHarness(int64_t time = 1000000) {
        plat::HeadlessConfig config;
        config.fixedTime = time;
        plat::UseHeadlessBackend(config);
        app_ = std::make_unique<GameApp>();
        Current() = app_.get();
        plat::RegisterWindowClass(GameApp::kWindowClass, &Proc);
        hwnd_ = plat::CreateMainWindow(GameApp::kWindowClass, GameApp::kWindowTitle,
                                       plat::kDefaultPos, plat::kDefaultPos, 846, 508);
        plat::headless::RunUntilIdle();
    }
    // Closes the window as the close box does, so the application lets go of
    // what its creation made.
    ~AppHarness() {
        if (plat::headless::WindowExists()) {
            plat::headless::SetBoxHandler({});
            plat::headless::RequestClose();
            plat::headless::RunUntilIdle();
        }
        Current() = nullptr;
    }
    AppHarness(const AppHarness&) = delete;
    AppHarness& operator=(const AppHarness&) = delete;

    GameApp& App() { return *app_; }
    plat::WindowHandle Hwnd() const { return hwnd_; }

    // The log lines since the last ClearLog that begin with the prefix.
    static std::vector<std::string> LogLines(const std::string& prefix) {
        std::vector<std::string> lines;
        for (const plat::headless::Event& e : plat::headless::Log()) {
            if (e.what.rfind(prefix, 0) == 0) lines.push_back(e.what);
        }
        return lines;
    }

private:
    static GameApp*& Current() {
        static GameApp* current = nullptr;
        return current;
    }
    static int32_t Proc(plat::WindowHandle hwnd, plat::Msg msg, uint32_t wParam, uint32_t lParam) {
        GameApp* app = Current();
        return app != nullptr ? app->HandleMessage(hwnd, msg, wParam, lParam) : 0;
    }

    std::unique_ptr<GameApp> app_;
    plat::WindowHandle hwnd_ = nullptr;
};
