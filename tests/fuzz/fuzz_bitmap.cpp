// Feeds arbitrary bytes to the BMP decoder, then blits the picture (if it
// decoded) onto a small canvas with cell numbers taken from the input.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "media/BackBufferImage.h"
#include "media/Bitmap.h"
#include "media/ColourKey.h"
#include "media/SpriteCanvas.h"

namespace {

int Take(const uint8_t*& p, size_t& n, int range, int base) {
    if (n == 0) return base;
    const int v = base + *p % range;
    ++p;
    --n;
    return v;
}

const Bitmap& Background() {
    static Bitmap* b = [] {
        static uint8_t file[54 + 24 * 7] = {'B', 'M'};
        auto put32 = [](size_t at, uint32_t v) {
            for (int i = 0; i < 4; ++i) file[at + i] = (v >> (8 * i)) & 0xFF;
        };
        put32(10, 54);
        put32(14, 40);
        put32(18, 7);
        put32(22, 7);
        file[26] = 1;
        file[28] = 24;
        auto* bmp = new Bitmap;
        bmp->Decode(file, sizeof file);
        return bmp;
    }();
    return *b;
}

}  // namespace

// Inputs whose first byte is odd get a plausible header made from their next
// bytes, so that the fuzzer reaches the conversion and the blits quickly.
std::vector<uint8_t> Shape(const uint8_t* data, size_t size) {
    if (size < 6 || (data[0] & 1) == 0) return std::vector<uint8_t>(data, data + size);
    const bool eight = data[3] & 1;
    std::vector<uint8_t> file(eight ? 54 + 1024 : 54, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) file[at + i] = (v >> (8 * i)) & 0xFF;
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(10, static_cast<uint32_t>(file.size()) - (data[4] & 0x80 ? data[4] & 0x7F : 0));
    put32(14, 40);
    put32(18, 1 + data[1] % 64);
    put32(22, 1 + data[2] % 64);
    file[26] = 1;
    file[28] = eight ? 8 : 24;
    file[30] = data[5] & 0xF0 ? 0 : data[5];
    file.insert(file.end(), data + 6, data + size);
    return file;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> file = Shape(data, size);
    Bitmap b;
    if (b.Decode(file.data(), file.size()) != Bitmap::DecodeResult::Ok) return 0;
    // Use the tail of the input as blit parameters.
    const size_t tail = size < 8 ? size : 8;
    const uint8_t* p = data + size - tail;
    size_t n = tail;
    SpriteCanvas canvas;
    canvas.CopyFrom(&Background());
    const int cols = Take(p, n, 8, 1);
    const int rows = Take(p, n, 8, 1);
    const int col = Take(p, n, cols + 2, -1);
    const int row = Take(p, n, rows + 2, -1);
    const int x = Take(p, n, 40, -20);
    const int y = Take(p, n, 40, -20);
    canvas.DrawCell(&b, x, y, col, row, cols, rows, kColourKey);
    canvas.DrawCellMirrored(&b, x, y, col, row, cols, rows, kColourKey);
    canvas.BlendCell(&b, x, y, col, row, cols, rows, 20, kColourKey);
    canvas.DrawCellRecoloredMirroredRed(&b, x, y, col, row, cols, rows, kColourKey, 0x0000FF,
                                        0xFF0000);
    BackBufferImage::AdjustBrightness(canvas.Header(), canvas.Pixels(), -20);
    BackBufferImage::Draw(nullptr, x, y, 640, 480, 0, 0, 640, 480, b.Header(), b.Pixels());
    SpriteCanvas copy;
    copy.CopyFrom(&b);
    BackBufferImage::AdjustBrightness(copy.Header(), copy.Pixels(), 30);
    return 0;
}
