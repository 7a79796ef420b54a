#include "save/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/Platform.h"

namespace {

int (*gFolderSync)(int) = ::fsync;

}  // namespace

std::string SaveFile::PathOf(const char* fileName) { return std::string("DATAFILE/") + fileName; }

std::string SaveFile::TemporaryOf(const char* fileName) { return PathOf(fileName) + ".tmp"; }

void SaveFile::SetFolderSync(int (*sync)(int fd)) {
    gFolderSync = sync != nullptr ? sync : ::fsync;
}

bool SaveFile::SyncFolder() {
    const int fd = ::open("DATAFILE", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // A file system that cannot sync a folder (EINVAL, ENOTSUP) keeps its renames as
    // it keeps them; that is no failure.
    const bool ok = gFolderSync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return ok;
}

bool SaveFile::IsRegular(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool SaveFile::Opens(const char* fileName) {
    const int fd = plat::OpenRegularFile(PathOf(fileName).c_str());
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool SaveFile::Read(const char* fileName, std::vector<uint8_t>& out) {
    out.clear();
    const std::string path = PathOf(fileName);
    // No file of the game comes near this; a larger one is not read into memory at all.
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && static_cast<uintmax_t>(st.st_size) > kMaxFileSize)
        return false;
    return plat::ReadWholeFile(path.c_str(), out);
}

bool SaveFile::CreateFresh(const std::string& path, int& fd) {
    // Whatever stands there (an old temporary, a link, a FIFO) goes first; the new
    // file is made by this open, never reached through a link.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        fd = -1;
        return false;
    }
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    return fd >= 0;
}

bool SaveFile::WriteTemporary(const char* fileName, const std::vector<uint8_t>& bytes) {
    return WriteNew(TemporaryOf(fileName), bytes);
}

bool SaveFile::WriteNew(const std::string& path, const std::vector<uint8_t>& bytes) {
    errno = 0;
    int fd = -1;
    if (!CreateFresh(path, fd)) return false;
    int error = 0;
    auto step = [&](bool done) {
        if (!done && error == 0) error = errno != 0 ? errno : EIO;
        return done;
    };
    bool ok = true;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = step(n > 0);
        if (ok) done += static_cast<size_t>(n);
    }
    ok = step(::fsync(fd) == 0) && ok;
    ok = step(::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(path.c_str());
        errno = error;
    }
    return ok;
}

bool SaveFile::Replace(const char* fileName) {
    const std::string tmp = TemporaryOf(fileName);
    if (::rename(tmp.c_str(), PathOf(fileName).c_str()) != 0) return false;
    SyncFolder();  // a folder that cannot be synced is no error here
    return true;
}

void SaveFile::Discard(const char* fileName) { ::unlink(TemporaryOf(fileName).c_str()); }

bool SaveFile::Write(const char* fileName, const std::vector<uint8_t>& bytes) {
    if (!WriteTemporary(fileName, bytes)) return false;
    if (Replace(fileName)) return true;
    const int saved = errno;
    Discard(fileName);
    errno = saved;
    return false;
}
