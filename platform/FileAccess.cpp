// Files named in CP932, opened through their UTF-8 names.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "platform/Platform.h"

namespace plat {

// On failure out ends up empty, including when reading breaks off halfway, so a caller sees either
// the whole file or nothing.
bool ReadWholeFile(const char* cp932Path, std::vector<uint8_t>& out) {
    out.clear();
    if (cp932Path == nullptr) return false;
    std::string path = Cp932ToUtf8(cp932Path);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    struct stat st;
    // fopen can succeed on a directory in read mode, so the type is checked before reading.
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(f);
        return false;
    }
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    // fread returns 0 at the end and on an error alike; ferror tells them apart and needs the
    // stream still open.
    const bool complete = std::ferror(f) == 0;
    std::fclose(f);
    if (!complete) out.clear();
    return complete;
}

std::string CurrentDirectory() {
    std::vector<char> buf(4096);
    if (getcwd(buf.data(), buf.size()) == nullptr) return std::string();
    return Utf8ToCp932(buf.data());
}

}  // namespace plat
