// Save slots: the names and the four files of a slot.
#include "save/SlotFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "save/SaveFile.h"
#include "save/SlotDigest.h"
#include "save/SlotJournal.h"
#include "save/SlotRangeCheck.h"
#include "world/Character.h"
#include "world/City.h"
#include "world/Country.h"

namespace {

constexpr char kKinds[4] = {'t', 'k', 'b', 'c'};
enum FileIndex { kT = 0, kK = 1, kB = 2, kC = 3 };

struct SlotNames {
    std::string file[4];
};

bool MakeSlotNames(int32_t slot, SlotNames& out) {
    for (int i = 0; i < 4; ++i) {
        char name[16];
        if (!SlotFiles::SlotFileName(slot, kKinds[i], name)) return false;
        out.file[i] = name;
    }
    return true;
}

}  // namespace

bool SlotFiles::IsSlotComplete(int32_t slot) {
    SlotNames names;
    if (!MakeSlotNames(slot, names)) return false;
    return std::ranges::all_of(
        names.file, [](const std::string& name) { return SaveFile::Opens(name.c_str()); });
}

bool SlotFiles::WriteSlot(int32_t slot, const StateRecord& record, CharacterList& characters,
                          CountryList& countries, CityList& cities, bool failed[4],
                          SaveFailure& failure) {
    SlotNames names;
    if (!MakeSlotNames(slot, names)) return false;
    std::error_code ec;
    std::filesystem::create_directories("DATAFILE", ec);
    // A commit that stopped after its first rename is finished before new temporaries
    // take the place of the ones its marker names.
    SlotJournal::Recover();
    auto note = [&](int i) {
        failed[i] = true;
        if (failure.file.empty()) {
            failure.file = SaveFile::PathOf(names.file[i].c_str());
            failure.error = errno;
        }
    };

    // Every file to its temporary first; nothing is shown until the file work is done.
    // The t file comes last, with the digest of the bytes the other three wrote; the
    // digest goes into this write's copy of the record only.
    std::vector<uint8_t> k, b, c;
    for (int32_t i = 0; i < countries.GetCount(); ++i) countries.At(i)->CommitRecord();
    errno = 0;
    if (!countries.SaveBytes(k) || !SaveFile::WriteTemporary(names.file[kK].c_str(), k)) note(kK);
    for (int32_t i = 0; i < cities.GetCount(); ++i) cities.At(i)->CommitRecord();
    errno = 0;
    if (!cities.SaveBytes(b) || !SaveFile::WriteTemporary(names.file[kB].c_str(), b)) note(kB);
    for (int32_t i = 0; i < characters.GetCount(); ++i) characters.At(i)->CommitRecord();
    errno = 0;
    if (!characters.SaveBytes(c) || !SaveFile::WriteTemporary(names.file[kC].c_str(), c)) note(kC);
    StateRecord written = record;
    SlotDigest::Put(written.Data(),
                    failed[kK] || failed[kB] || failed[kC] ? 0 : SlotDigest::Of(k, b, c));
    errno = 0;
    if (!written.WriteTemporary(names.file[kT].c_str())) note(kT);

    if (failed[kT] || failed[kK] || failed[kB] || failed[kC]) {
        for (const std::string& name : names.file) SaveFile::Discard(name.c_str());
        return false;
    }
    // A commit that fails after its first rename keeps its marker and temporaries, so
    // that the recovery before the next read finishes it.
    errno = 0;
    std::string failedPath;
    if (SlotJournal::Commit(slot, {names.file[kK], names.file[kB], names.file[kC], names.file[kT]},
                            &failedPath))
        return true;
    note(kT);
    failure.file = failedPath;  // the marker or the file whose rename failed
    return false;
}

bool SlotFiles::ReadSlot(int32_t slot, StateRecord& record, CountryList& countries,
                         CityList& cities, CharacterList& characters, bool failed[4]) {
    SlotNames names;
    if (!MakeSlotNames(slot, names)) return false;
    // Each file is read once: the lists, the table and the digest see the same bytes.
    std::vector<uint8_t> k, b, c;
    failed[kT] = !record.ReadFile(names.file[kT].c_str());
    failed[kK] = !SaveFile::Read(names.file[kK].c_str(), k) || !countries.LoadBytes(k);
    failed[kB] = !SaveFile::Read(names.file[kB].c_str(), b) || !cities.LoadBytes(b);
    failed[kC] = !SaveFile::Read(names.file[kC].c_str(), c) || !characters.LoadBytes(c);
    CheckSlot(record, countries, cities, characters, k, b, c, failed);
    return !failed[kT] && !failed[kK] && !failed[kB] && !failed[kC];
}

void SlotFiles::CheckSlot(const StateRecord& record, const CountryList& countries,
                          const CityList& cities, const CharacterList& characters,
                          const std::vector<uint8_t>& k, const std::vector<uint8_t>& b,
                          const std::vector<uint8_t>& c, bool failed[4]) {
    SlotRangeCheck::Check(record, countries, cities, characters, failed);
    if (failed[kT] || failed[kK] || failed[kB] || failed[kC]) return;
    // A slot whose t file carries a digest must hold the k, b and c files it was saved with.
    const uint64_t expected = SlotDigest::Get(record.Data());
    if (expected != 0 && SlotDigest::Of(k, b, c) != expected) failed[kT] = true;
}

bool SlotFiles::ReadSlotInto(int32_t slot, StateRecord& record, CountryList& countries,
                             CityList& cities, CharacterList& characters, bool failed[4]) {
    CountryList newCountries;
    CityList newCities;
    CharacterList newCharacters;
    if (!ReadSlot(slot, record, newCountries, newCities, newCharacters, failed)) return false;
    countries.Swap(newCountries);
    cities.Swap(newCities);
    characters.Swap(newCharacters);
    return true;
}
