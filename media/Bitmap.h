// One picture from "BITMAP/<name>.dat" (an 8- or 24-bit BMP file), held as a
// 24-bit bottom-up DIB: a header area followed by rows of LB bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Platform.h"

class Bitmap {
public:
    // Outcome of decoding a file image.
    enum class DecodeResult { Ok, NotSupported, OutOfMemory };

    Bitmap();
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;

    // Loads "BITMAP/<name>.dat" (name in CP932); shows the error box and
    // returns false when the file does not open or is not a usable BMP.
    bool LoadDat(const char* name);

    // Decodes a whole BMP file image from memory without any box. On failure
    // the Bitmap stays as it was.
    DecodeResult Decode(const uint8_t* data, size_t size);

    bool IsLoaded() const { return block != nullptr; }
    const plat::DibHeader* Header() const { return header; }
    uint8_t* Pixels() { return pixels; }
    const uint8_t* Pixels() const { return pixels; }
    int32_t Width() const { return width; }
    int32_t Height() const { return height; }
    int32_t BitCount() const { return bitCount; }         // the file's 8 or 24
    int32_t LB() const { return lb; }                     // bytes per stored row
    int32_t PB() const { return pb; }                     // bytes per pixel, 3
    size_t HeaderAreaSize() const { return headerArea; }  // 40, or 1064 for 8-bit files
    const uint8_t* Block() const { return block.get(); }
    size_t PixelAreaSize() const { return blockSize - headerArea; }  // LB x height

    // Bytes per stored row for a picture of the given width.
    static int64_t RowBytes(int64_t width, int64_t bitsPerPixel);
    // "BITMAP/<name>.dat", the file of a picture.
    static std::string PathOf(std::string_view name);

private:
    std::unique_ptr<uint8_t[]> block;
    size_t blockSize = 0;
    size_t headerArea = 0;
    uint8_t* pixels = nullptr;
    plat::DibHeader* header = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitCount = 0;
    int32_t lb = 0;
    int32_t pb = 3;
};
