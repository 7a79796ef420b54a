// The program's constant name texts (characters, portraits, sprite sheets, skills,
// stat blocks, countries, cities). A name reference is a text's index in the table;
// 0 is the empty text. The table only ever grows at its end, so saved references stay valid.
#pragma once

#include <cstdint>

class NameTable {
public:
    static constexpr uint32_t kUnknown = 0xFFFFFFFFu;

    // The empty text that every unnamed object refers to.
    static const char* Empty();
    // The reference of the text equal to the given one; 0 for null or "", kUnknown if none.
    static uint32_t RefOf(const char* text);
    // The text of a reference; null if the reference stands for no text.
    static const char* TextOf(uint32_t ref);
    static bool IsKnown(uint32_t ref);
    // Number of references, the empty text included.
    static uint32_t Count();
};
