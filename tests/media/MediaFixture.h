// A fresh game folder with empty BITMAP/ and MUSIC/ of its own, the headless
// backend, and every message box recorded.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/Headless.h"
#include "platform/Platform.h"
#include "tests/support/TempGameDir.h"

class MediaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        for (const char* sub : {"BITMAP", "MUSIC"}) {
            std::error_code ec;
            fs::remove(dir.Path() / sub, ec);  // the link to the built media
            fs::create_directory(dir.Path() / sub);
        }
        plat::HeadlessConfig config;
        config.rootDir = dir.Path().string();
        plat::UseHeadlessBackend(config);
        plat::headless::SetBoxHandler([this](const plat::headless::BoxInfo& box) {
            boxes.push_back(box);
            return plat::kIdOk;
        });
    }

    TempGameDir dir;
    std::vector<plat::headless::BoxInfo> boxes;
};
