// One picture from "BITMAP/<name>.dat" (an 8- or 24-bit BMP file), held as a
// 24-bit bottom-up DIB: a header area followed by rows of LB bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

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

    bool IsLoaded() const { return block_ != nullptr; }
    const plat::DibHeader* Header() const { return header_; }
    uint8_t* Pixels() { return pixels_; }
    const uint8_t* Pixels() const { return pixels_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t BitCount() const { return bitCount_; }  // the file's 8 or 24
    int32_t LB() const { return lb_; }              // bytes per stored row
    int32_t PB() const { return pb_; }              // bytes per pixel, 3
    size_t HeaderAreaSize() const { return headerArea_; }  // 40, or 1064 for 8-bit files
    const uint8_t* Block() const { return block_.get(); }
    size_t PixelAreaSize() const { return blockSize_ - headerArea_; }  // LB x height

    // Bytes per stored row for a picture of the given width.
    static int64_t RowBytes(int64_t width, int64_t bitsPerPixel);

private:
    std::unique_ptr<uint8_t[]> block_;
    size_t blockSize_ = 0;
    size_t headerArea_ = 0;
    uint8_t* pixels_ = nullptr;
    plat::DibHeader* header_ = nullptr;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t bitCount_ = 0;
    int32_t lb_ = 0;
    int32_t pb_ = 3;
};
