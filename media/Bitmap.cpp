/*
 * Turns the bytes of a BMP file into one heap block, a header area followed by padded 24-bit rows,
 * expanding 8-bit pictures through their palette. LoadDat reads the file, passes the bytes to
 * Decode and turns the outcome into a bool and message boxes. Decode checks the bytes before it
 * allocates, builds in a local buffer and sets the members last. The header and pixel pointers
 * point into the block, so they live and move with it.
 */
#include "media/Bitmap.h"

#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/LittleEndian.h"

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr size_t kHeadersEnd = kFileHeaderSize + kInfoHeaderSize;  // 54, also the palette
constexpr int64_t kMaxSide = 32768;

using LittleEndian::GetInt32;
using LittleEndian::GetUint16;
using LittleEndian::GetUint32;

}  // namespace

Bitmap::Bitmap() = default;
Bitmap::~Bitmap() = default;

Bitmap::Bitmap(Bitmap&& other) noexcept { *this = std::move(other); }

// The raw pointers stay right after a move because the heap block keeps its address and only its
// owner changes. The source's copies are cleared by hand, or its accessors would still reach
// memory it no longer owns.
Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this != &other) {
        block = std::move(other.block);
        blockSize = other.blockSize;
        headerArea = other.headerArea;
        pixels = other.pixels;
        header = other.header;
        width = other.width;
        height = other.height;
        bitCount = other.bitCount;
        lb = other.lb;
        pb = other.pb;
        other.blockSize = 0;
        other.headerArea = 0;
        other.pixels = nullptr;
        other.header = nullptr;
        other.width = other.height = other.bitCount = other.lb = 0;
    }
    return *this;
}

// Rounds up to a multiple of four bytes: 5 pixels at 24 bits take 15 bytes, and (15 + 3) & ~3 =
// 16.
int64_t Bitmap::RowBytes(int64_t width, int64_t bitsPerPixel) {
    return ((bitsPerPixel / 8) * width + 3) & ~int64_t{3};
}

Bitmap::DecodeResult Bitmap::Decode(const uint8_t* data, size_t size) {
    if (data == nullptr || size < kHeadersEnd) return DecodeResult::NotSupported;
    const int32_t fileBits = GetUint16(data + 28);
    if (GetUint16(data) != 0x4D42 || (fileBits != 24 && fileBits != 8)) {
        return DecodeResult::NotSupported;
    }
    const uint32_t infoSize = GetUint32(data + 14);
    // The palette is read from byte 54, so an 8-bit file must have exactly the 40-byte info
    // header; a 24-bit file may have a longer one.
    if (infoSize < kInfoHeaderSize || (fileBits == 8 && infoSize != kInfoHeaderSize)) {
        return DecodeResult::NotSupported;
    }
    if (GetUint32(data + 30) != 0) return DecodeResult::NotSupported;  // compressed
    const int64_t fileWidth = GetInt32(data + 18);
    const int64_t fileHeight = GetInt32(data + 22);
    if (fileWidth <= 0 || fileHeight <= 0 || fileWidth > kMaxSide || fileHeight > kMaxSide) {
        return DecodeResult::NotSupported;
    }
    const uint64_t offBits = GetUint32(data + 10);
    const int64_t srcRow = RowBytes(fileWidth, fileBits);
    // With sides up to 32768 the product is at most 98304 x 32768, past 32 bits but far from
    // wrapping 64.
    if (offBits + static_cast<uint64_t>(srcRow) * static_cast<uint64_t>(fileHeight) > size) {
        return DecodeResult::NotSupported;
    }

    const int64_t rowBytes = RowBytes(fileWidth, 24);
    const size_t headArea = fileBits == 8 ? kInfoHeaderSize + 1024 : kInfoHeaderSize;
    const size_t pixelArea = static_cast<size_t>(rowBytes * fileHeight);  // the rows alone
    const size_t total = headArea + pixelArea;
    // The trailing () zeroes the block, so row padding and the 1024 bytes after an 8-bit file's
    // header stay zero.
    std::unique_ptr<uint8_t[]> memory(new (std::nothrow) uint8_t[total]());
    if (!memory) return DecodeResult::OutOfMemory;

    uint8_t* rows = memory.get() + headArea;
    const uint8_t* src = data + offBits;
    if (fileBits == 24) {
        for (int64_t r = 0; r < fileHeight; ++r) {
            std::memcpy(rows + r * rowBytes, src + r * srcRow, static_cast<size_t>(fileWidth * 3));
        }
    } else {
        // Palette entries past the end of the file are black.
        uint8_t palette[256][3] = {};
        for (size_t i = 0; i < 256; ++i) {
            const size_t at = kHeadersEnd + 4 * i;
            if (at + 3 <= size) std::memcpy(palette[i], data + at, 3);
        }
        for (int64_t r = 0; r < fileHeight; ++r) {
            uint8_t* out = rows + r * rowBytes;
            const uint8_t* in = src + r * srcRow;
            for (int64_t x = 0; x < fileWidth; ++x) std::memcpy(out + 3 * x, palette[in[x]], 3);
        }
    }

    auto* dib = new (memory.get()) plat::DibHeader;
    std::memcpy(dib, data + kFileHeaderSize, kInfoHeaderSize);
    dib->bitCount = 24;

    // No step can fail from here on; a previously held picture is freed only now.
    block = std::move(memory);
    blockSize = total;
    headerArea = headArea;
    header = dib;
    pixels = rows;
    width = static_cast<int32_t>(fileWidth);
    height = static_cast<int32_t>(fileHeight);
    // Keeps the file's depth, although the stored header says 24.
    bitCount = fileBits;
    lb = static_cast<int32_t>(rowBytes);
    pb = 3;
    return DecodeResult::Ok;
}

std::string Bitmap::PathOf(std::string_view name) { return "BITMAP/" + std::string(name) + ".dat"; }

bool Bitmap::LoadDat(const char* name) {
    if (name == nullptr) name = "";
    const std::string path = PathOf(name);
    std::vector<uint8_t> file;
    if (!plat::ReadWholeFile(path.c_str(), file)) {
        plat::MessageBoxA(nullptr, "ファイルが開けません", name, plat::kMbOk);
        return false;
    }
    switch (Decode(file.data(), file.size())) {
    case DecodeResult::Ok: return true;
    case DecodeResult::NotSupported:
        plat::MessageBoxA(nullptr, "24 or 8 ビットBMPファイルしか読み込めません", name,
                          plat::kMbOk);
        return false;
    // Running out of memory returns false without a box.
    case DecodeResult::OutOfMemory: break;
    }
    return false;
}
