// The colour key: every blit leaves out the pixels of this colour, and the
// pictures mark their transparent pixels with it. Data only, so that the
// media generator can share it.
#pragma once

#include <cstdint>

constexpr uint32_t kColourKey = 0xFF00FF;
constexpr uint8_t kColourKeyRed = static_cast<uint8_t>(kColourKey >> 16),
                  kColourKeyGreen = static_cast<uint8_t>(kColourKey >> 8),
                  kColourKeyBlue = static_cast<uint8_t>(kColourKey);

// Whether an RGB pixel is the key.
constexpr bool IsColourKey(uint32_t r, uint32_t g, uint32_t b) {
    return r == kColourKeyRed && g == kColourKeyGreen && b == kColourKeyBlue;
}
