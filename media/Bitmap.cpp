#include "media/Bitmap.h"

#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr size_t kHeadersEnd = kFileHeaderSize + kInfoHeaderSize;  // 54, also the palette
constexpr int64_t kMaxSide = 32768;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
int32_t S32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }

}  // namespace

Bitmap::Bitmap() = default;
Bitmap::~Bitmap() = default;

Bitmap::Bitmap(Bitmap&& other) noexcept { *this = std::move(other); }

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this != &other) {
        block_ = std::move(other.block_);
        blockSize_ = other.blockSize_;
        headerArea_ = other.headerArea_;
        pixels_ = other.pixels_;
        header_ = other.header_;
        width_ = other.width_;
        height_ = other.height_;
        bitCount_ = other.bitCount_;
        lb_ = other.lb_;
        pb_ = other.pb_;
        other.blockSize_ = 0;
        other.headerArea_ = 0;
        other.pixels_ = nullptr;
        other.header_ = nullptr;
        other.width_ = other.height_ = other.bitCount_ = other.lb_ = 0;
    }
    return *this;
}

int64_t Bitmap::RowBytes(int64_t width, int64_t bitsPerPixel) {
    return ((bitsPerPixel / 8) * width + 3) & ~int64_t{3};
}

Bitmap::DecodeResult Bitmap::Decode(const uint8_t* data, size_t size) {
    if (data == nullptr || size < kHeadersEnd) return DecodeResult::NotSupported;
    const int32_t bitCount = U16(data + 28);
    if (U16(data) != 0x4D42 || (bitCount != 24 && bitCount != 8)) {
        return DecodeResult::NotSupported;
    }
    const uint32_t infoSize = U32(data + 14);
    if (infoSize < kInfoHeaderSize || (bitCount == 8 && infoSize != kInfoHeaderSize)) {
        return DecodeResult::NotSupported;
    }
    if (U32(data + 30) != 0) return DecodeResult::NotSupported;  // compressed
    const int64_t width = S32(data + 18);
    const int64_t height = S32(data + 22);
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return DecodeResult::NotSupported;
    }
    const uint64_t offBits = U32(data + 10);
    const int64_t srcRow = RowBytes(width, bitCount);
    if (offBits + static_cast<uint64_t>(srcRow) * static_cast<uint64_t>(height) > size) {
        return DecodeResult::NotSupported;
    }

    const int64_t lb = RowBytes(width, 24);
    const size_t headerArea = bitCount == 8 ? kInfoHeaderSize + 1024 : kInfoHeaderSize;
    const size_t pixelArea = static_cast<size_t>(lb * height);  // the rows alone
    const size_t blockSize = headerArea + pixelArea;
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[blockSize]());
    if (!block) return DecodeResult::OutOfMemory;

    uint8_t* pixels = block.get() + headerArea;
    const uint8_t* src = data + offBits;
    if (bitCount == 24) {
        for (int64_t r = 0; r < height; ++r) {
            std::memcpy(pixels + r * lb, src + r * srcRow, static_cast<size_t>(width * 3));
        }
    } else {
        // Palette entries past the end of the file are black.
        uint8_t palette[256][3] = {};
        for (size_t i = 0; i < 256; ++i) {
            const size_t at = kHeadersEnd + 4 * i;
            if (at + 3 <= size) std::memcpy(palette[i], data + at, 3);
        }
        for (int64_t r = 0; r < height; ++r) {
            uint8_t* out = pixels + r * lb;
            const uint8_t* in = src + r * srcRow;
            for (int64_t x = 0; x < width; ++x) std::memcpy(out + 3 * x, palette[in[x]], 3);
        }
    }

    auto* header = new (block.get()) plat::DibHeader;
    std::memcpy(header, data + kFileHeaderSize, kInfoHeaderSize);
    header->bitCount = 24;

    block_ = std::move(block);
    blockSize_ = blockSize;
    headerArea_ = headerArea;
    header_ = header;
    pixels_ = pixels;
    width_ = static_cast<int32_t>(width);
    height_ = static_cast<int32_t>(height);
    bitCount_ = bitCount;
    lb_ = static_cast<int32_t>(lb);
    pb_ = 3;
    return DecodeResult::Ok;
}

bool Bitmap::LoadDat(const char* name) {
    if (name == nullptr) name = "";
    const std::string path = std::string("BITMAP/") + name + ".dat";
    std::vector<uint8_t> file;
    if (!plat::ReadWholeFile(path.c_str(), file)) {
        plat::MessageBoxA(nullptr, "ファイルが開けません", name, plat::kMbOk);
        return false;
    }
    switch (Decode(file.data(), file.size())) {
    case DecodeResult::Ok:
        return true;
    case DecodeResult::NotSupported:
        plat::MessageBoxA(nullptr, "24 or 8 ビットBMPファイルしか読み込めません", name,
                          plat::kMbOk);
        return false;
    case DecodeResult::OutOfMemory:
        break;
    }
    return false;
}
