/*
 * Packs a Bitmap's blue, green and red bytes into words in one unbroken pass and tells which cell
 * grids can be blitted from them.
 */
#include "media/FramePicture.h"

FramePicture::FramePicture(const Bitmap* source) {
    // On refusal width stays 0, which Ok() reports.
    if (source == nullptr || source->Pixels() == nullptr || source->Width() <= 0 ||
        source->Height() <= 0 || source->LB() != int64_t{source->Width()} * 3) {
        return;
    }
    width = source->Width();
    height = source->Height();
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    pixels.resize(n);
    const uint8_t* p = source->Pixels();
    for (size_t i = 0; i < n; ++i, p += 3) {
        pixels[i] = static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
    }
}

bool FramePicture::CellsExact(int cols, int rows) const {
    if (!Ok() || cols < 1 || rows < 1) return false;
    // A 24-bit blit draws ((cell bytes + 3) & ~3) / 3 pixels of each cell row.
    const int64_t cellBytes = int64_t{width} * 3 / cols;
    // Cells of 3 pixels fail, as 9 bytes pad to 12, or 4 pixels; cells of 6 pass, as 18 pad to 20.
    return cellBytes % 3 == 0 && ((cellBytes + 3) & ~int64_t{3}) / 3 == cellBytes / 3;
}
