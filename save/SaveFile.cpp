#include "save/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/Platform.h"

std::string SaveFile::PathOf(const char* fileName) { return std::string("DATAFILE/") + fileName; }

std::string SaveFile::TemporaryOf(const char* fileName) { return PathOf(fileName) + ".tmp"; }

bool SaveFile::SyncFolder() {
    const int fd = ::open("DATAFILE", O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return ok;
}

bool SaveFile::Opens(const char* fileName) {
    std::FILE* file = std::fopen(PathOf(fileName).c_str(), "rb");
    if (file == nullptr) return false;
    std::fclose(file);
    return true;
}

bool SaveFile::Read(const char* fileName, std::vector<uint8_t>& out) {
    out.clear();
    const std::string path = PathOf(fileName);
    // No file of the game comes near this; a larger one is not read into memory at all.
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxFileSize) return false;
    return plat::ReadWholeFile(path.c_str(), out);
}

bool SaveFile::WriteTemporary(const char* fileName, const std::vector<uint8_t>& bytes) {
    const std::string tmp = TemporaryOf(fileName);
    errno = 0;
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    int error = 0;
    auto step = [&](bool done) {
        if (!done && error == 0) error = errno != 0 ? errno : EIO;
        return done;
    };
    bool ok = step(bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
    ok = step(std::fflush(f) == 0) && ok;
    ok = step(::fsync(::fileno(f)) == 0) && ok;
    ok = step(std::fclose(f) == 0) && ok;
    if (!ok) {
        std::remove(tmp.c_str());
        errno = error;
    }
    return ok;
}

bool SaveFile::Replace(const char* fileName) {
    const std::string tmp = TemporaryOf(fileName);
    if (std::rename(tmp.c_str(), PathOf(fileName).c_str()) != 0) return false;
    SyncFolder();  // a folder that cannot be synced is no error here
    return true;
}

void SaveFile::Discard(const char* fileName) { std::remove(TemporaryOf(fileName).c_str()); }

bool SaveFile::Write(const char* fileName, const std::vector<uint8_t>& bytes) {
    if (!WriteTemporary(fileName, bytes)) return false;
    if (Replace(fileName)) return true;
    Discard(fileName);
    return false;
}
