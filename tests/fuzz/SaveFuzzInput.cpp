/*
 * Keeps only the pointer and size given to SetSaveFuzzInput, so the caller's buffer must stay
 * alive while ReadWholeFile copies from it.
 */
#include "tests/fuzz/SaveFuzzInput.h"

#include <vector>

#include "platform/Platform.h"

namespace {
const uint8_t* gData = nullptr;
size_t gSize = 0;
uint32_t gRand = 1;
}  // namespace

void SetSaveFuzzInput(const uint8_t* data, size_t size) {
    gData = data;
    gSize = size;
}

namespace plat {

bool ReadWholeFile(const char*, std::vector<uint8_t>& out) {
    out.assign(gData, gData + gSize);
    return true;
}

int OpenRegularFile(const char*) { return -1; }  // nothing else of the disk is looked at

// Linear congruential step; the shift drops the lowest bit, leaving 0 to 0x7FFFFFFF.
int32_t Rand() {
    gRand = gRand * 1103515245u + 12345u;
    return static_cast<int32_t>((gRand >> 1) & 0x7FFFFFFF);
}

}  // namespace plat
