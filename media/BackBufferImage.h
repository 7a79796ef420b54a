// The scene's back-buffer image: shows a canvas in the window and fades it.
// Both operations work only on their arguments.
#pragma once

#include <cstdint>

#include "media/Bitmap.h"
#include "platform/Platform.h"

class BackBufferImage : public Bitmap {
public:
    BackBufferImage();
    ~BackBufferImage();

    // One 1:1 copy of the source rectangle (ySrc from the bottom row) of a
    // 24-bit (or the frame's 32-bit) bottom-up picture to the window. Nothing for a null header or
    // pixels; the source rectangle is clipped to the picture.
    static int32_t Draw(plat::DcHandle hdc, int xSrc, int ySrc, int wSrc, int hSrc, int xDst,
                        int yDst, int wDst, int hDst, const plat::DibHeader* header,
                        const void* pixels);
    // Every byte plus offset, clamped to 0..255; rows width x 3 bytes apart.
    static bool AdjustBrightness(const plat::DibHeader* header, void* pixels, int offset);
};
