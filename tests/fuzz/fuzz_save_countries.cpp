// Feeds arbitrary bytes to the countries file reader as the content of a saved file,
// then uses whatever it accepted.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Platform.h"
#include "world/CountryList.h"

namespace {
const uint8_t* gData = nullptr;
size_t gSize = 0;
uint32_t gRand = 1;
}  // namespace

namespace plat {

bool ReadWholeFile(const char*, std::vector<uint8_t>& out) {
    out.assign(gData, gData + gSize);
    return true;
}

int32_t Rand() {
    gRand = gRand * 1103515245u + 12345u;
    return static_cast<int32_t>((gRand >> 1) & 0x7FFFFFFF);
}

}  // namespace plat

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gData = data;
    gSize = size;
    CountryList list;
    if (!list.Load("fuzz.dat")) return 0;
    for (int i = 0; i < list.GetCount(); ++i) list.At(i)->CommitRecord();
    list.ShuffleTurnOrder();
    return 0;
}
