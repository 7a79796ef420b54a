// Feeds arbitrary bytes to the t file reader as the content of a saved state file and
// checks what it accepted against the range table, with the new world's k, b and c
// files beside it, as a slot load does; the same bytes are then tried as the k, b and
// c file beside the other two.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "save/SlotFiles.h"
#include "save/StateRecord.h"
#include "tests/fuzz/SaveFuzzInput.h"

namespace {

std::vector<uint8_t> NewWorldFile(const char* kind) {
    const std::string path = std::string(ZORVANT_SOURCE_DIR) +
                             "/tests/save/data/newworld/DATAFILE/datafile1" + kind + ".dat";
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The new world's files and their lists, read once.
struct World {
    std::vector<uint8_t> k = NewWorldFile("k"), b = NewWorldFile("b"), c = NewWorldFile("c");
    CountryList countries;
    CityList cities;
    CharacterList characters;
    World() {
        countries.LoadBytes(k);
        cities.LoadBytes(b);
        characters.LoadBytes(c);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const World world;
    static const StateRecord plain = [] {
        StateRecord r;
        r.SetInt(StateRecord::kMonth, 1);
        r.SetInt(StateRecord::kTurnCount, 1);
        r.SetInt(StateRecord::kActingCountryId, 1);
        r.SetInt(StateRecord::kOwnCityArrows, 6);
        return r;
    }();
    SetSaveFuzzInput(data, size);
    const World& w = world;
    StateRecord t;
    bool failed[4] = {false, false, false, false};
    if (t.ReadFile("fuzz.dat"))
        SlotFiles::CheckSlot(t, w.countries, w.cities, w.characters, w.k, w.b, w.c, failed);
    const std::vector<uint8_t> bytes(data, data + size);
    CountryList countries;
    bool kFailed[4] = {false, !countries.LoadBytes(bytes), false, false};
    SlotFiles::CheckSlot(plain, countries, w.cities, w.characters, bytes, w.b, w.c, kFailed);
    CityList cities;
    bool bFailed[4] = {false, false, !cities.LoadBytes(bytes), false};
    SlotFiles::CheckSlot(plain, w.countries, cities, w.characters, w.k, bytes, w.c, bFailed);
    CharacterList characters;
    bool cFailed[4] = {false, false, false, !characters.LoadBytes(bytes)};
    SlotFiles::CheckSlot(plain, w.countries, w.cities, characters, w.k, w.b, bytes, cFailed);
    return 0;
}
