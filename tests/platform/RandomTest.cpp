/*
 * Compares plat::Rand with the C library's generator and checks the headless clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Headless.h"
#include "platform/Platform.h"

TEST(Random, MatchesTheCLibraryAfterSrand) {
    for (uint32_t seed : {0u, 1u, 42u, 1766000000u, 0xFFFFFFFFu}) {
        plat::SRand(seed);
        std::srand(seed);
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(plat::Rand(), std::rand()) << seed << " " << i;
    }
}

TEST(Random, StartsAsIfSeededWithOneAndIgnoresOtherCallers) {
    // The test above leaves another seed behind when both run in one process, so choosing the
    // backend has to restart the sequence.
    plat::UseHeadlessBackend(plat::HeadlessConfig{});
    std::srand(1);
    int first[10];
    for (int& v : first) v = std::rand();
    std::srand(777);  // someone else's use of rand() does not shift ours
    for (int v : first) EXPECT_EQ(plat::Rand(), v);
}

TEST(Random, TimeIsFixedHeadless) {
    plat::UseHeadlessBackend(plat::HeadlessConfig{"", 1766012345});
    EXPECT_EQ(plat::Time(), 1766012345);
    // Advancing the headless clock must not move Time.
    plat::headless::Advance(5000);
    EXPECT_EQ(plat::Time(), 1766012345);
}
