// wsprintfA: our own small formatter, independent of the C locale.
// Directives: %d %i %u %x %X %c %s %% with the flags '-' and '0', a width and,
// for %s, a precision. Widths and precisions count bytes. 'l' and 'h' are accepted
// and ignored (every argument is 32 bits). At most 1024 bytes are written plus a NUL.
#include <cstdint>
#include <cstring>

#include "platform/Platform.h"

namespace plat {

namespace {

constexpr int kMaxOutput = 1024;

class Output {
public:
    explicit Output(char* out) : out(out) {}
    void Put(char c) {
        if (n < kMaxOutput) out[n++] = c;
    }
    void Put(const char* s, int len) {
        for (int i = 0; i < len; ++i) Put(s[i]);
    }
    void Pad(int count) {
        for (int i = 0; i < count; ++i) Put(' ');
    }
    int32_t Finish() {
        out[n] = '\0';
        return n;
    }

private:
    char* out;
    int n = 0;
};

// Digits of v in the base, most significant first; returns their count.
int Digits(uint32_t v, unsigned base, bool upper, char* buf) {
    const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char tmp[16];
    int n = 0;
    do {
        tmp[n++] = set[v % base];
        v /= base;
    } while (v != 0);
    for (int i = 0; i < n; ++i) buf[i] = tmp[n - 1 - i];
    return n;
}

void PutField(Output& o, const char* body, int len, const char* sign, bool left, bool zero,
              int width) {
    int signLen = static_cast<int>(std::strlen(sign));
    int pad = width - len - signLen;
    if (pad < 0) pad = 0;
    if (left) {
        o.Put(sign, signLen);
        o.Put(body, len);
        o.Pad(pad);
    } else if (zero) {
        o.Put(sign, signLen);
        for (int i = 0; i < pad; ++i) o.Put('0');
        o.Put(body, len);
    } else {
        o.Pad(pad);
        o.Put(sign, signLen);
        o.Put(body, len);
    }
}

}  // namespace

int32_t wvsprintfA(char* out, const char* format, va_list args) {
    if (out == nullptr) return 0;
    Output o(out);
    if (format == nullptr) return o.Finish();
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            o.Put(*p);
            continue;
        }
        const char* start = p++;
        bool left = false, zero = false;
        for (;; ++p) {
            if (*p == '-') left = true;
            else if (*p == '0') zero = true;
            else break;
        }
        int width = 0;
        while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
        int precision = -1;
        if (*p == '.') {
            ++p;
            precision = 0;
            while (*p >= '0' && *p <= '9') precision = precision * 10 + (*p++ - '0');
        }
        while (*p == 'l' || *p == 'h') ++p;
        char buf[16];
        switch (*p) {
        case 'd':
        case 'i': {
            int32_t v = va_arg(args, int32_t);
            uint32_t mag = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
            int n = Digits(mag, 10, false, buf);
            PutField(o, buf, n, v < 0 ? "-" : "", left, zero, width);
            break;
        }
        case 'u':
        case 'x':
        case 'X': {
            uint32_t v = va_arg(args, uint32_t);
            int n = Digits(v, *p == 'u' ? 10 : 16, *p == 'X', buf);
            PutField(o, buf, n, "", left, zero, width);
            break;
        }
        case 'c': {
            buf[0] = static_cast<char>(va_arg(args, int));
            PutField(o, buf, 1, "", left, false, width);
            break;
        }
        case 's': {
            const char* s = va_arg(args, const char*);
            if (s == nullptr) s = "(null)";
            int len = static_cast<int>(std::strlen(s));
            if (precision >= 0 && len > precision) len = precision;
            PutField(o, s, len, "", left, false, width);
            break;
        }
        case '%': o.Put('%'); break;
        case '\0':
            // A lone '%' at the end is copied as it stands.
            o.Put(start, static_cast<int>(p - start));
            return o.Finish();
        default:
            // Not a directive: copy it unchanged.
            o.Put(start, static_cast<int>(p - start + 1));
            break;
        }
    }
    return o.Finish();
}

int32_t wsprintfA(char* out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int32_t n = wvsprintfA(out, format, args);
    va_end(args);
    return n;
}

}  // namespace plat
