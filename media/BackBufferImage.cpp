#include "media/BackBufferImage.h"

#include <algorithm>
#include <cstring>

BackBufferImage::BackBufferImage() = default;
BackBufferImage::~BackBufferImage() = default;

int32_t BackBufferImage::Draw(plat::DcHandle hdc, int xSrc, int ySrc, int wSrc, int hSrc, int xDst,
                              int yDst, int wDst, int hDst, const plat::DibHeader* header,
                              const void* pixels) {
    if (header == nullptr || pixels == nullptr) return 0;
    const int w = header->width;
    const int h = header->height;
    if (w <= 0 || h <= 0 || wSrc <= 0 || hSrc <= 0) return 0;
    if (wSrc == wDst && hSrc == hDst) {
        // 1:1 copy: cut the source to the picture and the destination with it.
        if (xSrc < 0) {
            const int d = -xSrc;
            xSrc = 0;
            xDst += d;
            wSrc -= d;
        }
        if (xSrc + wSrc > w) wSrc = w - xSrc;
        if (ySrc < 0) {  // rows below the bottom are the destination's lowest rows
            hSrc += ySrc;
            ySrc = 0;
        }
        if (ySrc + hSrc > h) {  // rows above the top are the destination's first rows
            const int d = ySrc + hSrc - h;
            hSrc -= d;
            yDst += d;
        }
        if (wSrc <= 0 || hSrc <= 0) return 0;
        wDst = wSrc;
        hDst = hSrc;
    } else if (xSrc < 0 || ySrc < 0 || xSrc + wSrc > w || ySrc + hSrc > h) {
        return 0;
    }
    // A clean header: uncompressed 24 bits, whatever the file said.
    plat::DibHeader clean{};
    clean.size = 40;
    clean.width = w;
    clean.height = h;
    clean.planes = 1;
    clean.bitCount = 24;
    clean.sizeImage = static_cast<uint32_t>(((w * 3 + 3) & ~3) * h);
    return plat::StretchDIBits(hdc, xDst, yDst, wDst, hDst, xSrc, ySrc, wSrc, hSrc, pixels, &clean);
}

namespace {

// Sixteen bytes at a time (GCC and Clang vector extensions).
typedef uint8_t Bytes16 __attribute__((vector_size(16)));

}  // namespace

bool BackBufferImage::AdjustBrightness(const plat::DibHeader* header, void* pixels, int offset) {
    if (header == nullptr || pixels == nullptr) return true;
    const int64_t w = header->width;
    const int64_t h = header->height;
    if (w <= 0 || h <= 0) return true;
    auto* p = static_cast<uint8_t*>(pixels);
    const size_t bytes = static_cast<size_t>(w * 3 * h);  // rows w x 3 bytes apart
    if (offset >= 255 || offset <= -255) {
        std::memset(p, offset > 0 ? 255 : 0, bytes);
        return true;
    }
    if (offset == 0) return true;
    const uint8_t a = static_cast<uint8_t>(offset > 0 ? offset : -offset);
    const Bytes16 av = Bytes16{} + a;
    size_t k = 0;
    for (; k + 16 <= bytes; k += 16) {
        Bytes16 v;
        std::memcpy(&v, p + k, 16);
        Bytes16 r;
        if (offset > 0) {
            const Bytes16 sum = v + av;
            r = sum | static_cast<Bytes16>(sum < v);  // overflow: 255
        } else {
            r = (v - av) & static_cast<Bytes16>(v > av);  // below zero: 0
        }
        std::memcpy(p + k, &r, 16);
    }
    for (; k < bytes; ++k) {
        const int v = p[k] + offset;
        p[k] = static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
    }
    return true;
}
