// Files of the folder DATAFILE. Writing goes to "<name>.tmp" first, flushed to disk, and
// only a complete temporary replaces the file, so a failed save leaves the old one whole.
// Anyone may put files into DATAFILE: reads take only regular files, opened without
// following a link or waiting on a FIFO, and temporaries are always made afresh.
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
    // the folder cannot be synced. A file system without folder sync (EINVAL,
    // ENOTSUP) is no failure.
    static bool SyncFolder();
    // The call that syncs the folder (fsync unless a test puts another; null: fsync).
    static void SetFolderSync(int (*sync)(int fd));
    // Whether path itself (not what a link points to) is a regular file.
    static bool IsRegular(const std::string& path);
    // Makes path a new empty file for writing, removing what stood there first; false
    // (errno kept) if it cannot be made.
    static bool CreateFresh(const std::string& path, int& fd);
    // Whether "DATAFILE/<fileName>" opens for reading as a regular file (it is closed again).
    static bool Opens(const char* fileName);
    // The whole regular file; false if it does not open, cannot be read or is too large.
    static bool Read(const char* fileName, std::vector<uint8_t>& out);
    // Writes "DATAFILE/<fileName>.tmp" completely and flushes it to disk; on failure
    // the temporary is removed and errno says why.
    // The bytes as a new file at path (made by CreateFresh), synced; on failure the
    // file is removed and errno kept.
    static bool WriteNew(const std::string& path, const std::vector<uint8_t>& bytes);
    static bool WriteTemporary(const char* fileName, const std::vector<uint8_t>& bytes);
    // Renames the temporary over "DATAFILE/<fileName>".
    static bool Replace(const char* fileName);
    // Removes the temporary, if any.
    static void Discard(const char* fileName);
    // WriteTemporary, then Replace.
    static bool Write(const char* fileName, const std::vector<uint8_t>& bytes);
};
