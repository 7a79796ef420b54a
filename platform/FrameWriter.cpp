/*
 * Encodes a rectangle of 32-bit pixels as a PNG or BMP file, building the whole file in memory
 * before WriteFile puts it on disk. The PNG path turns the pixels into filtered RGB rows, wraps
 * them in a zlib stream of uncompressed blocks and packs that into checksummed chunks. The BMP
 * path appends padded BGR rows to a ready-made header. Both return false for an empty size or a
 * failed write, and stride counts pixels, not bytes.
 */
#include "platform/FrameWriter.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/BmpHeader.h"

namespace plat {

namespace {

// Table-driven CRC-32, with the table filled on the first call. Since the value is inverted on
// entry and on exit, an earlier result can be passed as crc to continue over further data.
uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        ready = true;
    }
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void Put32Be(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x >> 24));
    v.push_back(static_cast<uint8_t>(x >> 16));
    v.push_back(static_cast<uint8_t>(x >> 8));
    v.push_back(static_cast<uint8_t>(x));
}

void Put16Le(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}

// The length field counts only the data, while the CRC covers the type and the data, so start is
// taken after the length is written.
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32Be(out, static_cast<uint32_t>(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32Be(out, Crc32(&out[start], out.size() - start));
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose runs even after a short write, and its result counts because buffered bytes may only
    // fail to reach the disk here.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

bool FrameWriter::WritePng(const std::string& path, const uint32_t* pixels, int stride, int w,
                           int h) {
    if (w <= 0 || h <= 0) return false;
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(h) * (w * 3 + 1));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < w; ++x) {
            uint32_t p = pixels[static_cast<size_t>(y) * stride + x];
            raw.push_back(static_cast<uint8_t>(p >> 16));
            raw.push_back(static_cast<uint8_t>(p >> 8));
            raw.push_back(static_cast<uint8_t>(p));
        }
    }
    // The zlib header: read as one big-endian number, 0x7801 is 30721, a multiple of 31 as the
    // format requires.
    std::vector<uint8_t> z{0x78, 0x01};
    for (size_t pos = 0; pos < raw.size() || pos == 0;) {
        // A stored block has a 16-bit length, so longer data is split: a 100x300 image has 300 *
        // 301 = 90300 raw bytes, giving blocks of 65535 and 24765.
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + n >= raw.size();
        z.push_back(last ? 1 : 0);
        Put16Le(z, static_cast<uint16_t>(n));
        // The format repeats the length as its complement for checking.
        Put16Le(z, static_cast<uint16_t>(~n));
        const auto from = raw.begin() + static_cast<std::ptrdiff_t>(pos);
        z.insert(z.end(), from, from + static_cast<std::ptrdiff_t>(n));
        pos += n;
        if (last) break;
    }
    // Adler-32 is taken over the raw rows, without the block headers, and is stored big-endian,
    // unlike the block lengths.
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    Put32Be(z, b << 16 | a);

    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    Put32Be(ihdr, static_cast<uint32_t>(w));
    Put32Be(ihdr, static_cast<uint32_t>(h));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    return WriteFile(path, out);
}

bool FrameWriter::WriteBmp(const std::string& path, const uint32_t* pixels, int stride, int w,
                           int h) {
    if (w <= 0 || h <= 0) return false;
    const uint32_t rowBytes = BmpHeader::RowBytes(w);
    const auto header = BmpHeader::For(w, h);
    std::vector<uint8_t> out(header.begin(), header.end());
    // The bottom row goes first, as is usual in a BMP, and each pixel is stored blue, green, red.
    for (int y = h - 1; y >= 0; --y) {
        size_t start = out.size();
        for (int x = 0; x < w; ++x) {
            uint32_t p = pixels[static_cast<size_t>(y) * stride + x];
            out.push_back(static_cast<uint8_t>(p));
            out.push_back(static_cast<uint8_t>(p >> 8));
            out.push_back(static_cast<uint8_t>(p >> 16));
        }
        while (out.size() - start < rowBytes) out.push_back(0);
    }
    return WriteFile(path, out);
}

}  // namespace plat
