// The 54 header bytes of a 24-bit uncompressed bottom-up BMP file (40-byte info
// header, 2835 pixels per metre). Data only, shared with the media generator.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/LittleEndian.h"

namespace BmpHeader {

constexpr size_t kSize = 54;

// Bytes of one pixel row: three per pixel, padded to a multiple of four.
inline uint32_t RowBytes(int width) { return (static_cast<uint32_t>(width) * 3 + 3) & ~3u; }

inline std::array<uint8_t, kSize> For(int width, int height) {
    const uint32_t imageBytes = RowBytes(width) * static_cast<uint32_t>(height);
    std::array<uint8_t, kSize> h{};
    uint8_t* p = h.data();
    p[0] = 'B';
    p[1] = 'M';
    LittleEndian::PutUint32(p + 2, static_cast<uint32_t>(kSize) + imageBytes);  // file size
    LittleEndian::PutUint32(p + 10, static_cast<uint32_t>(kSize));              // pixels' offset
    LittleEndian::PutUint32(p + 14, 40);                                        // info size
    LittleEndian::PutUint32(p + 18, static_cast<uint32_t>(width));
    LittleEndian::PutUint32(p + 22, static_cast<uint32_t>(height));
    LittleEndian::PutUint16(p + 26, 1);   // planes
    LittleEndian::PutUint16(p + 28, 24);  // bits per pixel
    LittleEndian::PutUint32(p + 34, imageBytes);
    LittleEndian::PutUint32(p + 38, 2835);
    LittleEndian::PutUint32(p + 42, 2835);
    return h;
}

}  // namespace BmpHeader
