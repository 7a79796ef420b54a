// The k file: a 32-bit count, then one 240-byte record per country.
#include "world/CountryList.h"

#include <vector>

#include "save/ByteReader.h"
#include "save/RecordFile.h"
#include "world/NameTable.h"

namespace {

bool NameKnownAt(const CountryRecord& r, size_t offset) {
    return NameTable::IsKnown(static_cast<uint32_t>(r.Int(offset)));
}

// Turn orders 0..n-1, each once.
bool TurnOrdersArePermutation(const CountryList& list) {
    const int n = list.GetCount();
    std::vector<bool> seen(static_cast<size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        int32_t t = list.At(i)->GetTurnOrder();
        // The range test comes first, since t then indexes seen. With 3 countries, 0 2 1 passes, 0
        // 2 2 stops at the repeat and 0 1 3 at the range. n distinct values within 0..n-1 must
        // cover them all, so nothing is left to check after the loop.
        if (t < 0 || t >= n || seen[static_cast<size_t>(t)]) return false;
        seen[static_cast<size_t>(t)] = true;
    }
    return true;
}

}  // namespace

bool CountryList::Load(const char* fileName) { return RecordFile::Load(fileName, *this); }

bool CountryList::LoadBytes(const std::vector<uint8_t>& bytes) {
    CountryList read;
    auto readCountry = [&](ByteReader& in) {
        CountryRecord record;
        if (!RecordFile::Take(in, record)) return false;
        // A record holds two name ids, one of them at the start of the soldier stats; both must be
        // known.
        if (!NameKnownAt(record, CountryRecord::kName) ||
            !NameKnownAt(record, CountryRecord::kSoldierStats))
            return false;
        read.AddFromRecord(record);
        return true;
    };
    if (!RecordFile::LoadBytes(bytes, CountryRecord::kSize, readCountry)) return false;
    // Needs the full list, because n is not known earlier. It still comes ahead of Swap, so a bad
    // order leaves the current countries as they were.
    if (!TurnOrdersArePermutation(read)) return false;
    Swap(read);
    return true;
}

bool CountryList::SaveTemporary(const char* fileName) {
    return RecordFile::SaveTemporary(fileName, *this);
}

bool CountryList::SaveBytes(std::vector<uint8_t>& bytes) {
    return RecordFile::SaveBytes(bytes, countries, [](const Country& c, std::vector<uint8_t>& out) {
        const CountryRecord& r = c.GetRecord();
        if (!NameKnownAt(r, CountryRecord::kName) || !NameKnownAt(r, CountryRecord::kSoldierStats))
            return false;
        out.insert(out.end(), r.bytes.begin(), r.bytes.end());
        return true;
    });
}

bool CountryList::Save(const char* fileName) {
    return RecordFile::Commit(fileName, SaveTemporary(fileName));
}
