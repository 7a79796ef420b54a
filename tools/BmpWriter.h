// Writes 24-bit uncompressed bottom-up BMP files (40-byte info header).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

class BmpWriter {
public:
    // rgb: width * height * 3 bytes, top row first, in R, G, B order.
    static std::vector<uint8_t> Encode(int width, int height, const std::vector<uint8_t>& rgb);
    static bool Write(const std::filesystem::path& path, int width, int height,
                      const std::vector<uint8_t>& rgb);
};
