// A part of the window's frame for one paint, in the frame's own pixel format: a
// part of a FramePicture, then cells blitted on it with the colour key. Positions are
// lower-left corners, y counted up from the bottom row; colours are 0x00BBGGRR.
// It draws what a SpriteCanvas draws from the same 24-bit pictures, for cells
// that are whole pixels (FramePicture::CellsExact). Every blit writes only inside.
#pragma once

#include <cstdint>

#include "media/FramePicture.h"
#include "platform/Platform.h"

class FrameCanvas {
public:
    // The canvas becomes w x h pixels of someone else's XRGB rows (the window's
    // frame), top row first, stride pixels apart, filled with the part of the
    // source whose lower-left pixel is (x, y); the part must lie inside the source.
    bool CopyPartInto(uint32_t* topLeft, int32_t stride, const FramePicture& source, int x, int y,
                      int w, int h);

    bool DrawCell(const FramePicture& source, int x, int y, int col, int row, int cols, int rows,
                  uint32_t key, bool mirrored);
    // Pixels of the colour match are drawn as the replacement.
    bool DrawCellRecolored(const FramePicture& source, int x, int y, int col, int row, int cols,
                           int rows, uint32_t key, uint32_t match, uint32_t replacement,
                           bool mirrored);
    // Every colour byte plus offset, clamped to 0..255.
    void AdjustBrightness(int offset);

private:
    bool Blit(const FramePicture& source, int x, int y, int col, int row, int cols, int rows,
              uint32_t key, bool recolor, uint32_t match, uint32_t replacement, bool mirrored);

    uint32_t* Row(int64_t fromBottom) { return bottom + fromBottom * up; }
    bool Fill(const FramePicture& source, int x, int y, int w, int h);

    uint32_t* bottom = nullptr;  // the bottom row
    int64_t up = 0;              // pixels from a row to the one above
    int32_t width = 0;
    int32_t height = 0;
};
