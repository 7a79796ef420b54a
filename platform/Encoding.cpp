/*
 * Converts text between CP932 and Unicode by running it through iconv descriptors. Each descriptor
 * sits in a thread_local Converter that is built on a thread's first call and reused by its later
 * ones, so it is put back to its initial state before each conversion. Whole strings go through
 * Run, which writes '?' for a byte it cannot convert; single characters go through One, whose
 * results CharToUnicode caches per thread.
 */
#include "platform/Encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <unordered_map>

#include "platform/LittleEndian.h"
#include "platform/Platform.h"

namespace plat {

namespace {

// One conversion descriptor per direction and thread, opened on first use.
class Converter {
public:
    // iconv_open takes the target encoding first, hence the swapped order.
    Converter(const char* from, const char* to) : cd(iconv_open(to, from)) {}
    ~Converter() {
        if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    }
    // A copy would close the same descriptor a second time.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Ok() const { return cd != reinterpret_cast<iconv_t>(-1); }

    std::string Run(std::string_view in) {
        std::string out;
        if (!Ok()) return std::string(in);
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buf[1024];
        while (srcLeft > 0) {
            char* dst = buf;
            size_t dstLeft = sizeof buf;
            size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, dst - buf);
            // E2BIG only means buf is full: src has already moved on, so the next pass continues
            // from there.
            if (r == static_cast<size_t>(-1) && errno != E2BIG) {
                // Invalid or incomplete sequence: replace one byte and go on.
                out.push_back('?');
                ++src;
                --srcLeft;
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
            }
        }
        char* dst = buf;
        size_t dstLeft = sizeof buf;
        // A null source flushes what the descriptor still holds back at the end of the text.
        iconv(cd, nullptr, nullptr, &dst, &dstLeft);
        out.append(buf, dst - buf);
        return out;
    }

    // Converts exactly one character to UTF-32LE; 0 on failure.
    uint32_t One(const char* bytes, int length) {
        if (!Ok()) return 0;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(bytes);
        size_t srcLeft = static_cast<size_t>(length);
        unsigned char buf[16];
        char* dst = reinterpret_cast<char*>(buf);
        size_t dstLeft = sizeof buf;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        // Exactly one character means all input was used and one 4-byte unit came out.
        if (r == static_cast<size_t>(-1) || srcLeft != 0 || sizeof buf - dstLeft != 4) return 0;
        return LittleEndian::GetUint32(buf);
    }

private:
    iconv_t cd;
};

}  // namespace

int Encoding::CharLength(const char* text, int i, int byteCount) {
    if (IsLeadByte(static_cast<uint8_t>(text[i])) && i + 1 < byteCount) return 2;
    return 1;
}

uint32_t Encoding::CharToUnicode(const char* bytes, int length) {
    uint16_t key = static_cast<uint8_t>(bytes[0]);
    // The bytes 0x82 0xA0 give the key 0x82A0. One-byte keys stay below 0x100, so they cannot
    // collide with pairs that begin with a lead byte.
    if (length == 2) key = static_cast<uint16_t>(key << 8 | static_cast<uint8_t>(bytes[1]));
    thread_local std::unordered_map<uint16_t, uint32_t> cache;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    thread_local Converter conv("CP932", "UTF-32LE");
    uint32_t cp = conv.One(bytes, length);
    // Failures are stored too, as 0, and are not tried again.
    cache.emplace(key, cp);
    return cp;
}

std::string Cp932ToUtf8(std::string_view cp932) {
    thread_local Converter conv("CP932", "UTF-8");
    return conv.Run(cp932);
}

std::string Utf8ToCp932(std::string_view utf8) {
    thread_local Converter conv("UTF-8", "CP932");
    return conv.Run(utf8);
}

}  // namespace plat
