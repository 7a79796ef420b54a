// An off-screen 24-bit bottom-up picture for one paint: a background copied
// from a Bitmap, then sprite cells blitted on it with the colour key.
// Positions are lower-left corners, y counted up from the bottom row.
// Colours are 0x00BBGGRR. Every blit writes only inside the canvas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "media/Bitmap.h"
#include "platform/Platform.h"

class SpriteCanvas {
public:
    SpriteCanvas();
    ~SpriteCanvas();
    SpriteCanvas(const SpriteCanvas&) = delete;
    SpriteCanvas& operator=(const SpriteCanvas&) = delete;

    // Fills the canvas with the source. The first call sizes the canvas;
    // later calls copy at most the canvas's size.
    bool CopyFrom(const Bitmap* source);
    // Fills an empty canvas with the w x h part of the source whose lower-left
    // pixel is (x, y); the part must lie inside the source.
    bool CopyPartFrom(const Bitmap* source, int x, int y, int w, int h);

    bool DrawCell(const Bitmap* source, int x, int y, int col, int row, int cols, int rows,
                  uint32_t key);
    bool DrawCellMirrored(const Bitmap* source, int x, int y, int col, int row, int cols, int rows,
                          uint32_t key);
    // g: per cent of the canvas kept.
    bool BlendCell(const Bitmap* source, int x, int y, int col, int row, int cols, int rows, int g,
                   uint32_t key);
    bool DrawCellRecoloredRed(const Bitmap* source, int x, int y, int col, int row, int cols,
                              int rows, uint32_t key, uint32_t match, uint32_t replacement);
    bool DrawCellRecoloredBlue(const Bitmap* source, int x, int y, int col, int row, int cols,
                               int rows, uint32_t key, uint32_t match, uint32_t replacement);
    bool DrawCellRecoloredPurple(const Bitmap* source, int x, int y, int col, int row, int cols,
                                 int rows, uint32_t key, uint32_t match, uint32_t replacement);
    bool DrawCellRecoloredMirroredRed(const Bitmap* source, int x, int y, int col, int row,
                                      int cols, int rows, uint32_t key, uint32_t match,
                                      uint32_t replacement);
    bool DrawCellRecoloredMirroredBlue(const Bitmap* source, int x, int y, int col, int row,
                                       int cols, int rows, uint32_t key, uint32_t match,
                                       uint32_t replacement);
    bool DrawCellRecoloredMirroredPurple(const Bitmap* source, int x, int y, int col, int row,
                                         int cols, int rows, uint32_t key, uint32_t match,
                                         uint32_t replacement);

    // Null until the first successful CopyFrom.
    const plat::DibHeader* Header() const { return hasHeader ? &header : nullptr; }
    uint8_t* Pixels() { return pixels.get(); }
    const uint8_t* Pixels() const { return pixels.get(); }
    int32_t Width() const { return hasHeader ? header.width : 0; }
    int32_t Height() const { return hasHeader ? header.height : 0; }
    int32_t Stride() const;  // width x 3 rounded up to 4
    size_t Size() const { return size; }

private:
    enum class Mode { Plain, Mirrored, Blend, Recolor, RecolorMirrored };
    bool Blit(Mode mode, const Bitmap* source, int x, int y, int col, int row, int cols, int rows,
              int g, uint32_t key, uint32_t match, uint32_t replacement);

    std::unique_ptr<uint8_t[]> pixels;
    size_t size = 0;
    plat::DibHeader header{};
    bool hasHeader = false;
};
