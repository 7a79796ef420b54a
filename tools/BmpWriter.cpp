/*
 * Turns top-down RGB pixels into a BMP image and saves it. Encode walks the rows from the bottom
 * up and swaps each pixel to blue, green, red, as the format wants. It does not check its
 * arguments; Write does so before calling it.
 */
#include "tools/BmpWriter.h"

#include <cstdio>

#include "platform/BmpHeader.h"

std::vector<uint8_t> BmpWriter::Encode(int width, int height, const std::vector<uint8_t>& rgb) {
    const uint32_t rowBytes = BmpHeader::RowBytes(width);
    const auto header = BmpHeader::For(width, height);
    std::vector<uint8_t> out;
    out.reserve(BmpHeader::kSize + size_t{rowBytes} * static_cast<uint32_t>(height));
    out.insert(out.end(), header.begin(), header.end());
    for (int y = height - 1; y >= 0; --y) {
        const uint8_t* row = rgb.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 3;
        for (int x = 0; x < width; ++x) {
            out.push_back(row[x * 3 + 2]);
            out.push_back(row[x * 3 + 1]);
            out.push_back(row[x * 3 + 0]);
        }
        // BMP rows end on a multiple of four bytes: a width of 2 gives 6 colour bytes and 2 of
        // padding.
        for (uint32_t pad = static_cast<uint32_t>(width) * 3; pad < rowBytes; ++pad)
            out.push_back(0);
    }
    return out;
}

bool BmpWriter::Write(const std::filesystem::path& path, int width, int height,
                      const std::vector<uint8_t>& rgb) {
    if (width <= 0 || height <= 0 ||
        rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3)
        return false;
    std::vector<uint8_t> bytes = Encode(width, height, rgb);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Buffered data may fail to reach the disk until the close, so its result counts too. fclose
    // stands first so that it runs even after a short write.
    return std::fclose(f) == 0 && ok;
}
