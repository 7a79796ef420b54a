/*
 * Tests the two-way lookup between texts and small integer references. TextOf and RefOf must undo
 * each other for every reference below Count, and RefOf must go by content, so a copied string
 * finds the same reference. Reference 0 stands for the empty text and for a null pointer, while a
 * miss gives nullptr in one direction and kUnknown in the other.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "world/NameTable.h"

namespace {

TEST(NameTable, ZeroIsTheEmptyText) {
    EXPECT_STREQ(NameTable::TextOf(0), "");
    EXPECT_EQ(NameTable::RefOf(""), 0u);
    EXPECT_EQ(NameTable::RefOf(nullptr), 0u);
    EXPECT_EQ(NameTable::RefOf(NameTable::Empty()), 0u);
}

TEST(NameTable, EveryReferenceIsUniqueAndMapsBack) {
    std::set<std::string> texts;
    for (uint32_t ref = 0; ref < NameTable::Count(); ++ref) {
        const char* text = NameTable::TextOf(ref);
        ASSERT_NE(text, nullptr) << ref;
        EXPECT_TRUE(texts.insert(text).second) << "duplicate at " << ref;
        EXPECT_EQ(NameTable::RefOf(text), ref);
        std::string copy = text;  // any pointer to the same text
        EXPECT_EQ(NameTable::RefOf(copy.c_str()), ref);
    }
}

TEST(NameTable, UnknownReferencesAndTextsAreDetected) {
    EXPECT_FALSE(NameTable::IsKnown(NameTable::Count()));
    EXPECT_EQ(NameTable::TextOf(NameTable::Count()), nullptr);
    EXPECT_EQ(NameTable::TextOf(NameTable::kUnknown), nullptr);
    EXPECT_EQ(NameTable::RefOf("not a name"), NameTable::kUnknown);
}

TEST(NameTable, HoldsTheKindsOfNamesOfTheStartingWorld) {
    // The full starting world is checked against the builder's tables with the save tests.
    for (const char* text : {"アシュトン", "民間兵", "傭兵", "アシュトンA", "傭兵A",
                             "クロススラッシュ", "ギガブレイク", "ローハン王国", "エスティア王国",
                             "ローハン", "べロール", "ヴェニス", "フォルン"}) {
        EXPECT_NE(NameTable::RefOf(text), NameTable::kUnknown) << text;
    }
    // The leading 1 is the empty text at reference 0; the total is 159, so the highest known
    // reference is 158.
    EXPECT_EQ(NameTable::Count(), 1u + 48 + 2 + 16 + 63 + 6 + 23);
}

}  // namespace
