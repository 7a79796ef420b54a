/*
 * Paints a small picture into a headless window and reads the screen back to check where
 * BackBufferImage::Draw puts each pixel, what it clips and when it draws nothing. A test passes
 * its drawing code to Paint, which makes the window handle a paint message at once, and then
 * compares screen pixels with the colour expected for a source position. The picture's colours
 * encode column and row, so a shifted or flipped copy gives wrong values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "media/BackBufferImage.h"
#include "media/Bitmap.h"
#include "media/SpriteCanvas.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "tests/media/TestFiles.h"
#include "tests/support/HeadlessWindow.h"

using testfiles::Bgr;

namespace {

class Draw : public ::testing::Test {
protected:
    void SetUp() override {
        support::HeadlessWindow::Options options;
        options.config = plat::HeadlessConfig{"", 1000};
        options.windowClass = "draw";
        options.title = "t";
        options.x = options.y = plat::kDefaultPos;
        window = std::make_unique<support::HeadlessWindow>(
            [this](plat::WindowHandle h, plat::Msg m, uint32_t, uint32_t) {
                if (m != plat::Msg::Paint) return int32_t{0};
                plat::PaintInfo ps;
                plat::DcHandle dc = plat::BeginPaint(h, ps);
                // No painter is set until a test calls Paint; a paint message before that is still
                // begun and ended, but draws nothing.
                if (painter) painter(dc);
                plat::EndPaint(h, ps);
                return int32_t{0};
            },
            options);
        hwnd = window->Handle();
        ASSERT_NE(hwnd, nullptr);
        std::vector<uint8_t> file = testfiles::Bmp24(50, 40, [](int x, int y) {
            return Bgr{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 99};
        });
        // The compression stays 0, while the next two fields are made wrong, so the tests pass
        // only if neither decoding nor drawing relies on them.
        testfiles::Put32(file, 30, 0);
        testfiles::Put32(file, 34, 7);    // a wrong biSizeImage
        testfiles::Put32(file, 46, 300);  // and biClrUsed
        ASSERT_EQ(picture.Decode(file.data(), file.size()), Bitmap::DecodeResult::Ok);
        ASSERT_TRUE(canvas.CopyFrom(&picture));
    }
    void TearDown() override { painter = nullptr; }

    void Paint(std::function<void(plat::DcHandle)> p) {
        painter = std::move(p);
        plat::InvalidateRect(hwnd, nullptr, true);  // white first
        // Paints before it returns, so painters may capture the test's locals by reference and the
        // screen can be read right after.
        plat::UpdateWindow(hwnd);
    }
    static uint32_t At(int x, int y) {
        return plat::headless::Pixels()[y * plat::headless::PixelStride() + x] & 0xFFFFFF;
    }
    static uint32_t Coded(int x, int yFromBottom) {
        // Red is 99, green the row and blue the column: (10, 14) gives 0x630E0A.
        return (99u << 16) | (static_cast<uint32_t>(yFromBottom) << 8) | static_cast<uint32_t>(x);
    }

    // Declared before the window and so destroyed after it, which keeps it alive for messages sent
    // while the window goes.
    std::function<void(plat::DcHandle)> painter;
    std::unique_ptr<support::HeadlessWindow> window;
    plat::WindowHandle hwnd = nullptr;
    Bitmap picture;
    SpriteCanvas canvas;
};

TEST_F(Draw, CopiesTheSourceRectangleCountedFromTheBottom) {
    Paint([&](plat::DcHandle dc) {
        BackBufferImage::Draw(dc, 10, 5, 20, 10, 100, 50, 20, 10, canvas.Header(), canvas.Pixels());
    });
    // The source covers rows 5 to 14 from the bottom, and the top row on the screen shows the
    // highest, 14.
    for (int r = 0; r < 10; ++r) {
        for (int i = 0; i < 20; ++i)
            ASSERT_EQ(At(100 + i, 50 + r), Coded(10 + i, 14 - r)) << i << "," << r;
    }
    EXPECT_EQ(At(99, 50), 0xFFFFFFu);
    EXPECT_EQ(At(120, 50), 0xFFFFFFu);
    EXPECT_EQ(At(100, 60), 0xFFFFFFu);
}

TEST_F(Draw, SourceRectangleIsClippedToThePicture) {
    Paint([&](plat::DcHandle dc) {
        // 640x480 from (40, 35) of a 50x40 picture: 10 columns and 5 rows are real.
        BackBufferImage::Draw(dc, 40, 35, 640, 480, 0, 0, 640, 480, canvas.Header(),
                              canvas.Pixels());
    });
    // The top 475 rows of the destination would show rows above the picture.
    EXPECT_EQ(At(0, 475), Coded(40, 39));
    // The five real rows, 35 to 39, fill the bottom of the destination, 475 to 479, with row 35
    // lowest.
    EXPECT_EQ(At(9, 479), Coded(49, 35));
    EXPECT_EQ(At(10, 479), 0xFFFFFFu);
    EXPECT_EQ(At(0, 474), 0xFFFFFFu);

    Paint([&](plat::DcHandle dc) {
        BackBufferImage::Draw(dc, -5, -5, 10, 10, 0, 0, 10, 10, canvas.Header(), canvas.Pixels());
    });
    // Of the columns -5 to 4 only 0 to 4 exist and land at 5 to 9; rows 4 to 0 take the top five
    // lines.
    EXPECT_EQ(At(5, 0), Coded(0, 4));
    EXPECT_EQ(At(9, 4), Coded(4, 0));
    EXPECT_EQ(At(4, 0), 0xFFFFFFu);
    EXPECT_EQ(At(5, 5), 0xFFFFFFu);
}

TEST_F(Draw, NothingWithoutHeaderOrPixels) {
    SpriteCanvas empty;
    // Starting at -1 shows that the zeros below were returned by Draw.
    int32_t a = -1, b = -1;
    Paint([&](plat::DcHandle dc) {
        a = BackBufferImage::Draw(dc, 0, 0, 640, 480, 0, 0, 640, 480, empty.Header(),
                                  empty.Pixels());
        b = BackBufferImage::Draw(dc, 0, 0, 640, 480, 0, 0, 640, 480, canvas.Header(), nullptr);
    });
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(At(0, 479), 0xFFFFFFu);
}

TEST_F(Draw, FadedCanvasShowsDarker) {
    BackBufferImage::AdjustBrightness(canvas.Header(), canvas.Pixels(), -20);
    Paint([&](plat::DcHandle dc) {
        BackBufferImage::Draw(dc, 0, 0, 50, 40, 0, 0, 50, 40, canvas.Header(), canvas.Pixels());
    });
    EXPECT_EQ(At(30, 39), (79u << 16) | (0u << 8) | 10u);  // source (30, 0): 30-20, 0, 99-20
}

}  // namespace
