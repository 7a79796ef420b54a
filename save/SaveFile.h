// Files of the folder DATAFILE. Writing goes to "<name>.tmp" first, flushed to disk, and
// only a complete temporary replaces the file, so a failed save leaves the old one whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SaveFile {
public:
    // Files above this size are refused unread (a new world's c file is about 37 KB).
    static constexpr uintmax_t kMaxFileSize = 16u << 20;

    // "DATAFILE/<fileName>".
    static std::string PathOf(const char* fileName);
    // "DATAFILE/<fileName>.tmp", the temporary a write goes through.
    static std::string TemporaryOf(const char* fileName);
    // Makes the renames and removals done in DATAFILE durable; false (errno kept) if
    // the folder cannot be synced.
    static bool SyncFolder();
    // Whether "DATAFILE/<fileName>" opens for reading (it is closed again).
    static bool Opens(const char* fileName);
    // The whole file; false if it does not open, cannot be read or is too large.
    static bool Read(const char* fileName, std::vector<uint8_t>& out);
    // Writes "DATAFILE/<fileName>.tmp" completely and flushes it to disk; on failure
    // the temporary is removed and errno says why.
    static bool WriteTemporary(const char* fileName, const std::vector<uint8_t>& bytes);
    // Renames the temporary over "DATAFILE/<fileName>".
    static bool Replace(const char* fileName);
    // Removes the temporary, if any.
    static void Discard(const char* fileName);
    // WriteTemporary, then Replace.
    static bool Write(const char* fileName, const std::vector<uint8_t>& bytes);
};
