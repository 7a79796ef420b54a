// Every picture the four scenes load at window creation comes from the built
// game folder through the scenes' own image stores, without a message box.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Headless.h"
#include "tests/support/AppHarness.h"
#include "tests/support/TempGameDir.h"

namespace {

TEST(ScenePictures, EveryPictureOfEverySceneLoadsWithoutABox) {
    TempGameDir dir;
    AppHarness harness;
    for (const plat::headless::BoxInfo& box : plat::headless::Boxes()) {
        ADD_FAILURE() << "box \"" << plat::Cp932ToUtf8(box.text) << "\" for \""
                      << plat::Cp932ToUtf8(box.caption) << "\"";
    }
}

TEST(ScenePictures, AMissingPictureIsNamedInItsBox) {
    TempGameDir dir;
    // A game folder without pictures: each scene's first picture is reported.
    std::filesystem::remove(dir.Path() / "BITMAP");
    std::filesystem::create_directory(dir.Path() / "BITMAP");
    AppHarness harness;
    bool named = false;
    for (const plat::headless::BoxInfo& box : plat::headless::Boxes()) {
        EXPECT_EQ(box.text, "ファイルが開けません");
        if (box.caption == "オープニングⅡ") named = true;
    }
    EXPECT_TRUE(named);
}

}  // namespace
