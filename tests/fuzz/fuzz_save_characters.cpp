// Feeds arbitrary bytes to the characters file reader as the content of a saved file,
// then uses whatever it accepted.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/fuzz/SaveFuzzInput.h"
#include "world/CharacterList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetSaveFuzzInput(data, size);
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
