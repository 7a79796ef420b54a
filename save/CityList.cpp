// The b file: a 32-bit count, then one 76-byte record per city.
#include "world/CityList.h"

#include <vector>

#include "save/ByteReader.h"
#include "save/RecordFile.h"
#include "world/NameTable.h"

bool CityList::Load(const char* fileName) { return RecordFile::Load(fileName, *this); }

bool CityList::LoadBytes(const std::vector<uint8_t>& bytes) {
    // Collects into a separate list; a failed load returns before Swap, and the current cities
    // stay as they are.
    CityList read;
    auto readCity = [&](ByteReader& in) {
        CityRecord record;
        if (!RecordFile::Take(in, record)) return false;
        if (!NameTable::IsKnown(static_cast<uint32_t>(record.Int(CityRecord::kName)))) return false;
        int32_t sentiment = record.Int(CityRecord::kSentiment);
        // Both ends are allowed: 1 and 100 pass, 0 and 101 make readCity fail before the city is
        // added.
        if (sentiment < 1 || sentiment > 100) return false;
        read.AddFromRecord(record);
        return true;
    };
    if (!RecordFile::LoadBytes(bytes, CityRecord::kSize, readCity)) return false;
    Swap(read);
    return true;
}

bool CityList::SaveTemporary(const char* fileName) {
    return RecordFile::SaveTemporary(fileName, *this);
}

bool CityList::SaveBytes(std::vector<uint8_t>& bytes) {
    return RecordFile::SaveBytes(bytes, cities, [](const City& c, std::vector<uint8_t>& out) {
        const CityRecord& r = c.GetRecord();
        // Tests the name as LoadBytes does, before any byte of this record is added to out.
        if (!NameTable::IsKnown(static_cast<uint32_t>(r.Int(CityRecord::kName)))) return false;
        out.insert(out.end(), r.bytes.begin(), r.bytes.end());
        return true;
    });
}

bool CityList::Save(const char* fileName) {
    // SaveTemporary runs first, as the argument, and Commit is told whether it succeeded.
    return RecordFile::Commit(fileName, SaveTemporary(fileName));
}
