// Files named in CP932, opened through their UTF-8 names.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace plat {

int OpenRegularFile(const char* cp932Path) {
    if (cp932Path == nullptr) return -1;
    const std::string path = Cp932ToUtf8(cp932Path);
    // The game's folders hold files anyone may have put there: no link is followed,
    // and a FIFO or device does not block the open; only a regular file is read.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

bool ReadWholeFile(const char* cp932Path, std::vector<uint8_t>& out) {
    out.clear();
    const int fd = OpenRegularFile(cp932Path);
    if (fd < 0) return false;
    struct stat st;
    if (fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    uint8_t buf[65536];
    bool complete = true;
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            complete = false;
            break;
        }
        out.insert(out.end(), buf, buf + n);
    }
    close(fd);
    if (!complete) out.clear();
    return complete;
}

std::string FileVersion(const char* cp932Path) {
    if (cp932Path == nullptr) return std::string();
    struct stat st;
    if (stat(Cp932ToUtf8(cp932Path).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::string();
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" +
           std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec) + ":" + std::to_string(st.st_ctim.tv_sec) + "." +
           std::to_string(st.st_ctim.tv_nsec);
}

std::string CurrentDirectory() {
    std::vector<char> buf(4096);
    if (getcwd(buf.data(), buf.size()) == nullptr) return std::string();
    return Utf8ToCp932(buf.data());
}

}  // namespace plat
