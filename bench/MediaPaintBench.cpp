// The picture work of one field-phase paint, each step beside a plain memcpy
// of the same number of bytes: CopyFrom of the 1920x1920 map, 48 unit cells,
// AdjustBrightness of the map and Draw of the 640x480 view. The counter
// "ratio" is the step's time over the memcpy's.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "bench/MemcpyRatio.h"
#include "media/BackBufferImage.h"
#include "media/Bitmap.h"
#include "media/ColourKey.h"
#include "media/SpriteCanvas.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "tests/support/HeadlessWindow.h"

namespace {

// Builds a 24-bit BMP file in memory and lets Bitmap decode it, so the pictures need no files on
// disk. The seed shifts the byte pattern, which makes two pictures of the same size differ.
Bitmap MakePicture(int w, int h, uint8_t seed) {
    // BMP rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to
    // 16. The widths used here, 1920 and 192, come to 5760 and 576 and need no padding.
    const int row = (w * 3 + 3) & ~3;
    std::vector<uint8_t> file(54 + static_cast<size_t>(row) * h, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) file[at + i] = (v >> (8 * i)) & 0xFF;
    };
    file[0] = 'B';
    file[1] = 'M';
    // The pixels start after the 14-byte file header and the 40-byte info header. Header fields
    // that are not set stay zero from the vector's fill, which for the compression field means
    // plain RGB.
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(w));
    put32(22, static_cast<uint32_t>(h));
    file[26] = 1;
    file[28] = 24;
    for (size_t i = 54; i < file.size(); ++i) file[i] = static_cast<uint8_t>(i * 7 + seed);
    // A keyed border around every 48x48 cell, as sprites have.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Keys columns 0 to 3 and 44 to 47 and two rows of a cell. A BMP with a positive
            // height is stored bottom row first, so y % 48 < 2 is the cell's lower edge.
            if (x % 48 < 4 || x % 48 > 43 || y % 48 < 2) {
                uint8_t* p = file.data() + 54 + static_cast<ptrdiff_t>(y) * row + ptrdiff_t{3} * x;
                p[0] = 0xFF;
                p[1] = 0x00;
                p[2] = 0xFF;
            }
        }
    }
    Bitmap b;
    b.Decode(file.data(), file.size());
    return b;
}

// Built once, at the first Get(), and shared by the benches, so the cost of making the pictures
// stays out of the timed steps.
struct Pictures {
    Bitmap map = MakePicture(1920, 1920, 1);
    Bitmap sprites = MakePicture(48 * 4, 48 * 8, 2);  // 4 frames x 8 rows
    std::unique_ptr<support::HeadlessWindow> window;
    plat::WindowHandle hwnd = nullptr;

    static Pictures& Get() {
        static Pictures p;
        return p;
    }

private:
    Pictures() {
        support::HeadlessWindow::Options options;
        options.config = plat::HeadlessConfig{"", 1};
        options.windowClass = "media-bench";
        options.title = "media";
        window =
            std::make_unique<support::HeadlessWindow>(&support::HeadlessWindow::Ignore, options);
        hwnd = window->Handle();
    }
};

// Runs step and a memcpy of bytes each iteration; reports both and their ratio.
void Compare(benchmark::State& state, size_t bytes, const std::function<void()>& step) {
    bench::CompareWithMemcpy(state, bytes, "step", step);
    // The iteration time is the step's alone, so the throughput shown is the step's too, without
    // the memcpy.
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}

void BM_CopyFromMap(benchmark::State& state) {
    Pictures& p = Pictures::Get();
    Compare(state, static_cast<size_t>(p.map.LB()) * p.map.Height(), [&] {
        // Declared inside the step, so setting up and freeing the canvas are timed along with the
        // copy.
        SpriteCanvas canvas;  // one canvas per paint, as the painter makes it
        canvas.CopyFrom(&p.map);
        benchmark::DoNotOptimize(canvas.Pixels());
    });
}

void BM_UnitCells48(benchmark::State& state) {
    Pictures& p = Pictures::Get();
    SpriteCanvas canvas;
    canvas.CopyFrom(&p.map);
    Compare(state, size_t{48} * 48 * 3 * 48, [&] {
        for (int i = 0; i < 48; ++i) {
            // x and y stay within 48 to 1847, so a 48-pixel cell never crosses the edge of the
            // 1920-pixel map. For i = 5, x is 48 + 1985 % 1800 = 233 and y is 48 + 1055 = 1103.
            const int x = 48 + (i * 397) % 1800, y = 48 + (i * 211) % 1800;
            // Sixteen cells go through each of the three drawing calls.
            switch (i % 3) {
            case 0: canvas.DrawCell(&p.sprites, x, y, i % 4, i % 8, 4, 8, kColourKey); break;
            case 1:
                canvas.DrawCellMirrored(&p.sprites, x, y, i % 4, i % 8, 4, 8, kColourKey);
                break;
            default:
                canvas.DrawCellRecoloredRed(&p.sprites, x, y, i % 4, i % 8, 4, 8, kColourKey,
                                            0x0000FF, 0x0000C0);
            }
        }
        benchmark::DoNotOptimize(canvas.Pixels());
    });
}

void BM_AdjustBrightnessMap(benchmark::State& state) {
    Pictures& p = Pictures::Get();
    SpriteCanvas canvas;
    canvas.CopyFrom(&p.map);
    // The canvas is not refilled between iterations, so each call works on the pixels the previous
    // one left.
    Compare(state, static_cast<size_t>(p.map.LB()) * p.map.Height(), [&] {
        BackBufferImage::AdjustBrightness(canvas.Header(), canvas.Pixels(), -20);
        benchmark::DoNotOptimize(canvas.Pixels());
    });
}

void BM_DrawView(benchmark::State& state) {
    Pictures& p = Pictures::Get();
    SpriteCanvas canvas;
    canvas.CopyFrom(&p.map);
    plat::InvalidateRect(p.hwnd, nullptr, false);
    plat::PaintInfo ps;
    // One paint stays open for the whole run, so the step times Draw without BeginPaint and
    // EndPaint. dc must not be used after the EndPaint below.
    plat::DcHandle dc = plat::BeginPaint(p.hwnd, ps);
    Compare(state, size_t{640} * 3 * 480, [&] {
        BackBufferImage::Draw(dc, 600, 700, 640, 480, 0, 0, 640, 480, canvas.Header(),
                              canvas.Pixels());
    });
    plat::EndPaint(p.hwnd, ps);
}

}  // namespace

// UseManualTime makes the library take the time set by CompareWithMemcpy; without it the memcpy
// would be counted as well.
BENCHMARK(BM_CopyFromMap)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnitCells48)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdjustBrightnessMap)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawView)->UseManualTime()->Unit(benchmark::kMicrosecond);
