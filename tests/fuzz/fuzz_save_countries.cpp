// Feeds arbitrary bytes to the countries file reader as the content of a saved file,
// then uses whatever it accepted.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/fuzz/SaveFuzzInput.h"
#include "world/CountryList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetSaveFuzzInput(data, size);
    CountryList list;
    if (!list.Load("fuzz.dat")) return 0;
    for (int i = 0; i < list.GetCount(); ++i) list.At(i)->CommitRecord();
    list.ShuffleTurnOrder();
    return 0;
}
