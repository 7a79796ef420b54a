// Feeds arbitrary bytes to the cities file reader as the content of a saved file,
// then uses whatever it accepted.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Platform.h"
#include "world/CityList.h"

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
    CityList list;
    if (!list.Load("fuzz.dat")) return 0;
    for (int i = 0; i < list.GetCount(); ++i) list.At(i)->CommitRecord();
    list.GetAgricultureIncome(1);
    list.CountNear(1114, 723, 1, false, 500);
    return 0;
}
