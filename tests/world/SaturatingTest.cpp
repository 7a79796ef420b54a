/*
 * Tests two helpers that keep integer results inside the int32_t range instead of letting them
 * wrap. Tables of inputs cover both bounds, the first value beyond each and the int64_t extremes.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "world/Saturating.h"

namespace {

TEST(Saturating, ClampToInt32HoldsTheBounds) {
    struct Case {
        int64_t v;
        int32_t want;
    };
    // The bounds are widened to int64_t before 1 is added or taken away, since the result would
    // not fit in int32_t.
    const Case cases[] = {
        {0, 0},
        {-7, -7},
        {INT32_MAX, INT32_MAX},
        {int64_t{INT32_MAX} + 1, INT32_MAX},
        {INT32_MIN, INT32_MIN},
        {int64_t{INT32_MIN} - 1, INT32_MIN},
        {INT64_MAX, INT32_MAX},
        {INT64_MIN, INT32_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(ClampToInt32(c.v), c.want) << c.v;
}

TEST(Saturating, SaturatingAddForEveryDelta) {
    struct Case {
        int32_t a;
        int64_t delta;
        int32_t want;
    };
    // UINT32_MAX is the distance between the two int32_t bounds, so INT32_MIN plus it is exactly
    // INT32_MAX and needs no clamping.
    const Case cases[] = {
        {10, -3, 7},
        {INT32_MAX - 5, 5, INT32_MAX},
        {INT32_MAX - 5, 6, INT32_MAX},
        {INT32_MIN + 5, -6, INT32_MIN},
        {INT32_MIN, int64_t{UINT32_MAX}, INT32_MAX},
        {INT32_MAX, -int64_t{UINT32_MAX}, INT32_MIN},
        // Deltas whose plain 64-bit sum would overflow.
        {INT32_MAX, INT64_MAX, INT32_MAX},
        {INT32_MIN, INT64_MAX, INT32_MAX},
        {INT32_MIN, INT64_MIN, INT32_MIN},
        {INT32_MAX, INT64_MIN, INT32_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaturatingAdd(c.a, c.delta), c.want) << c.a << " " << c.delta;
}

}  // namespace
