// The k file: a 32-bit count, then one 240-byte record per country.
#include "world/CountryList.h"

#include <cstring>
#include <vector>

#include "save/ByteReader.h"
#include "save/SaveFile.h"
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
        if (t < 0 || t >= n || seen[static_cast<size_t>(t)]) return false;
        seen[static_cast<size_t>(t)] = true;
    }
    return true;
}

}  // namespace

bool CountryList::Load(const char* fileName) {
    std::vector<uint8_t> bytes;
    return SaveFile::Read(fileName, bytes) && LoadBytes(bytes);
}

bool CountryList::LoadBytes(const std::vector<uint8_t>& bytes) {
    ByteReader in(bytes.data(), bytes.size());
    int32_t count = 0;
    if (!in.ReadInt32(count) || count < 0) return false;
    if (in.Remaining() != static_cast<size_t>(count) * CountryRecord::kSize) return false;
    CountryList read;
    for (int32_t i = 0; i < count; ++i) {
        CountryRecord record;
        std::memcpy(record.bytes.data(), in.Take(CountryRecord::kSize), CountryRecord::kSize);
        if (!NameKnownAt(record, CountryRecord::kName) ||
            !NameKnownAt(record, CountryRecord::kSoldierStats))
            return false;
        read.AddFromRecord(record);
    }
    if (!TurnOrdersArePermutation(read)) return false;
    Swap(read);
    return true;
}

bool CountryList::SaveTemporary(const char* fileName) {
    std::vector<uint8_t> bytes;
    return SaveBytes(bytes) && SaveFile::WriteTemporary(fileName, bytes);
}

bool CountryList::SaveBytes(std::vector<uint8_t>& bytes) {
    bytes.assign(4, 0);
    RecordBytes::PutInt32(bytes.data(), GetCount());
    for (const Country& c : countries) {
        const CountryRecord& r = c.GetRecord();
        if (!NameKnownAt(r, CountryRecord::kName) || !NameKnownAt(r, CountryRecord::kSoldierStats))
            return false;
        bytes.insert(bytes.end(), r.bytes.begin(), r.bytes.end());
    }
    return true;
}

bool CountryList::Save(const char* fileName) {
    if (!SaveTemporary(fileName)) return false;
    if (SaveFile::Replace(fileName)) return true;
    SaveFile::Discard(fileName);
    return false;
}
