#include "media/BackBufferImage.h"

#include <algorithm>

BackBufferImage::BackBufferImage() = default;
BackBufferImage::~BackBufferImage() = default;

int32_t BackBufferImage::Draw(plat::DcHandle hdc, int xSrc, int ySrc, int wSrc, int hSrc,
                              int xDst, int yDst, int wDst, int hDst,
                              const plat::DibHeader* header, const void* pixels) {
    if (header == nullptr || pixels == nullptr) return 0;
    const int w = header->width;
    const int h = header->height;
    if (w <= 0 || h <= 0 || wSrc <= 0 || hSrc <= 0) return 0;
    if (wSrc == wDst && hSrc == hDst) {
        // 1:1 copy: cut the source to the picture and the destination with it.
        if (xSrc < 0) {
            const int d = -xSrc;
            xSrc = 0; xDst += d; wSrc -= d;
        }
        if (xSrc + wSrc > w) wSrc = w - xSrc;
        if (ySrc < 0) {  // rows below the bottom are the destination's lowest rows
            hSrc += ySrc;
            ySrc = 0;
        }
        if (ySrc + hSrc > h) {  // rows above the top are the destination's first rows
            const int d = ySrc + hSrc - h;
            hSrc -= d; yDst += d;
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
    return plat::StretchDIBits(hdc, xDst, yDst, wDst, hDst, xSrc, ySrc, wSrc, hSrc, pixels,
                               &clean);
}

bool BackBufferImage::AdjustBrightness(const plat::DibHeader* header, void* pixels, int offset) {
    if (header == nullptr || pixels == nullptr) return true;
    const int64_t w = header->width;
    const int64_t h = header->height;
    if (w <= 0 || h <= 0) return true;
    auto* p = static_cast<uint8_t*>(pixels);
    const int64_t bytes = w * 3 * h;  // rows w x 3 bytes apart
    for (int64_t k = 0; k < bytes; ++k) {
        p[k] = static_cast<uint8_t>(std::clamp(int{p[k]} + offset, 0, 255));
    }
    return true;
}
