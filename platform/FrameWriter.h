// Writes a region of an XRGB framebuffer as an uncompressed PNG (stored deflate
// blocks) or a 24-bit BMP.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

class FrameWriter {
public:
    static bool WritePng(const std::string& path, const uint32_t* pixels, int stride, int w, int h);
    static bool WriteBmp(const std::string& path, const uint32_t* pixels, int stride, int w, int h);
};

}  // namespace plat
