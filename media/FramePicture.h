// A picture held in the window frame's pixel format: XRGB words, rows bottom-up
// as in the file, converted once from its Bitmap for the painters that copy it
// every tick. Only pictures whose rows carry no padding convert.
#pragma once

#include <cstdint>
#include <vector>

#include "media/Bitmap.h"

class FramePicture {
public:
    explicit FramePicture(const Bitmap* source);

    bool Ok() const { return width > 0; }
    // Whether the cells of a cols x rows grid are whole pixels, so that their
    // blits show the same pixels as the 24-bit picture's.
    bool CellsExact(int cols, int rows) const;
    int32_t Width() const { return width; }
    int32_t Height() const { return height; }
    const uint32_t* Pixels() const { return pixels.data(); }

private:
    std::vector<uint32_t> pixels;
    int32_t width = 0;
    int32_t height = 0;
};
