// The golden-frame check of a test: the client area against
// tests/<area>/golden/<name>.png, the difference in the failure message.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GoldenFrame.h"

namespace golden {

inline void ExpectGolden(const std::string& area, const std::string& name) {
    std::string message;
    EXPECT_TRUE(MatchesGolden(area, name, message)) << message;
}

}  // namespace golden
