// The b file: a 32-bit count, then one 76-byte record per city.
#include "world/CityList.h"

#include <cstring>
#include <vector>

#include "save/ByteReader.h"
#include "save/SaveFile.h"
#include "world/NameTable.h"

bool CityList::Load(const char* fileName) {
    std::vector<uint8_t> bytes;
    return SaveFile::Read(fileName, bytes) && LoadBytes(bytes);
}

bool CityList::LoadBytes(const std::vector<uint8_t>& bytes) {
    ByteReader in(bytes.data(), bytes.size());
    int32_t count = 0;
    if (!in.ReadInt32(count) || count < 0) return false;
    if (in.Remaining() != static_cast<size_t>(count) * CityRecord::kSize) return false;
    CityList read;
    for (int32_t i = 0; i < count; ++i) {
        CityRecord record;
        std::memcpy(record.bytes.data(), in.Take(CityRecord::kSize), CityRecord::kSize);
        if (!NameTable::IsKnown(static_cast<uint32_t>(record.Int(CityRecord::kName)))) return false;
        int32_t sentiment = record.Int(CityRecord::kSentiment);
        if (sentiment < 1 || sentiment > 100) return false;
        read.AddFromRecord(record);
    }
    Swap(read);
    return true;
}

bool CityList::SaveTemporary(const char* fileName) {
    std::vector<uint8_t> bytes;
    return SaveBytes(bytes) && SaveFile::WriteTemporary(fileName, bytes);
}

bool CityList::SaveBytes(std::vector<uint8_t>& bytes) {
    bytes.assign(4, 0);
    RecordBytes::PutInt32(bytes.data(), GetCount());
    for (const City& c : cities) {
        const CityRecord& r = c.GetRecord();
        if (!NameTable::IsKnown(static_cast<uint32_t>(r.Int(CityRecord::kName)))) return false;
        bytes.insert(bytes.end(), r.bytes.begin(), r.bytes.end());
    }
    return true;
}

bool CityList::Save(const char* fileName) {
    if (!SaveTemporary(fileName)) return false;
    if (SaveFile::Replace(fileName)) return true;
    SaveFile::Discard(fileName);
    return false;
}
