// The k, b and c files: a 32-bit count, then that many entries. Each list says how
// one entry is read and written; this holds the loop and the file around it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "save/ByteReader.h"
#include "save/SaveFile.h"
#include "world/RecordBytes.h"

namespace RecordFile {

// The next Record::kSize bytes copied into the record; false when fewer remain.
template <typename Record>
bool Take(ByteReader& in, Record& record) {
    const uint8_t* p = in.Take(Record::kSize);
    if (p == nullptr) return false;
    std::memcpy(record.bytes.data(), p, Record::kSize);
    return true;
}

// The count, then readEntry(in) per entry, which false refuses. Every entry takes
// at least leastEntrySize bytes; the entries must take the bytes to their end.
template <typename ReadEntry>
bool LoadBytes(const std::vector<uint8_t>& bytes, size_t leastEntrySize, ReadEntry readEntry) {
    ByteReader in(bytes.data(), bytes.size());
    int32_t count = 0;
    if (!in.ReadInt32(count) || count < 0) return false;
    if (static_cast<size_t>(count) > in.Remaining() / leastEntrySize) return false;
    for (int32_t i = 0; i < count; ++i) {
        if (!readEntry(in)) return false;
    }
    return in.AtEnd();
}

// The count and writeEntry(entry, bytes) of each entry; false when an entry's is.
template <typename Entries, typename WriteEntry>
bool SaveBytes(std::vector<uint8_t>& bytes, Entries& entries, WriteEntry writeEntry) {
    bytes.assign(4, 0);
    RecordBytes::PutInt32(bytes.data(), static_cast<int32_t>(entries.size()));
    for (auto& entry : entries) {
        if (!writeEntry(entry, bytes)) return false;
    }
    return true;
}

// Reads "DATAFILE/<fileName>" into list (its LoadBytes); the list is left as it was
// when the file cannot be read or is refused.
template <typename List>
bool Load(const char* fileName, List& list) {
    std::vector<uint8_t> bytes;
    return SaveFile::Read(fileName, bytes) && list.LoadBytes(bytes);
}

// Writes list's bytes (its SaveBytes) to the temporary of "DATAFILE/<fileName>".
template <typename List>
bool SaveTemporary(const char* fileName, List& list) {
    std::vector<uint8_t> bytes;
    return list.SaveBytes(bytes) && SaveFile::WriteTemporary(fileName, bytes);
}

// After SaveTemporary: a written temporary replaces the file, or is removed when it
// cannot.
inline bool Commit(const char* fileName, bool written) {
    if (!written) return false;
    if (SaveFile::Replace(fileName)) return true;
    SaveFile::Discard(fileName);
    return false;
}

}  // namespace RecordFile
