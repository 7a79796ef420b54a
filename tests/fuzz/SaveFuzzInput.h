// The bytes a save-reader fuzz target hands to the reader as the content of
// any file it opens; the platform's file and random calls are stubbed.
#pragma once

#include <cstddef>
#include <cstdint>

void SetSaveFuzzInput(const uint8_t* data, size_t size);
