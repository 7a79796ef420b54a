// Feeds arbitrary bytes to the characters file reader as the content of a saved file,
// then uses whatever it accepted.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Platform.h"
#include "world/CharacterList.h"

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
    CharacterList list;
    if (!list.Load("fuzz.dat")) return 0;
    // What a slot load and the first field paint do with the loaded roster.
    for (int i = 0; i < list.GetCount(); ++i) {
        Character& c = *list.At(i);
        c.stats.UpdateHitRate();
        c.stats.UpdateCriticalRate();
        c.stats.UpdateEvasionRate();
        c.stats.UpdateGuardRate();
        c.CommitRecord();
        list.FindNearestFightableEnemy(c, 40);
    }
    list.ComputeDrawOrder();
    return 0;
}
