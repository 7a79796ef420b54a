// The colour key: every blit leaves out the pixels of this colour, and the
// pictures mark their transparent pixels with it. Data only, so that the
// media generator can share it.
#pragma once

#include <cstdint>

constexpr uint32_t kColourKey = 0xFF00FF;
constexpr uint8_t kColourKeyRed = 0xFF, kColourKeyGreen = 0x00, kColourKeyBlue = 0xFF;
