/*
 * Checks which slots and kinds SlotFileName accepts: slot 4 passes, slot 5 and kind 'x' are
 * refused.
 */
#include <gtest/gtest.h>

#include "save/SlotFiles.h"

namespace {

TEST(SlotNames, Files) {
    // Room for "datafile1t.dat", 14 characters, and its terminating zero.
    char name[16];
    ASSERT_TRUE(SlotFiles::SlotFileName(1, 't', name));
    EXPECT_STREQ(name, "datafile1t.dat");
    ASSERT_TRUE(SlotFiles::SlotFileName(4, 'c', name));
    EXPECT_STREQ(name, "datafile4c.dat");
    EXPECT_FALSE(SlotFiles::SlotFileName(5, 't', name));
    EXPECT_FALSE(SlotFiles::SlotFileName(1, 'x', name));
}

}  // namespace
