// Files named in CP932, opened through their UTF-8 names.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace plat {

bool ReadWholeFile(const char* cp932Path, std::vector<uint8_t>& out) {
    out.clear();
    if (cp932Path == nullptr) return false;
    std::string path = Cp932ToUtf8(cp932Path);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    struct stat st;
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(f);
        return false;
    }
    if (st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    const bool complete = std::ferror(f) == 0;
    std::fclose(f);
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
