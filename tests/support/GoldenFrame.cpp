/*
 * Reads the frame from the headless backend and compares it, pixel by pixel, with a PNG kept in
 * the source tree, or rewrites that PNG when an environment variable asks for it. The PNG code
 * here covers just 8-bit RGB without interlacing, with zlib doing the compression and the CRCs.
 * Pixels travel between the steps as 0x00RRGGBB words, top row first, so a captured frame and a
 * decoded file can be compared word for word. The backend's pixels must be painted before a
 * comparison starts, since nothing here runs the message loop.
 */
#include "tests/support/GoldenFrame.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/Headless.h"
#include "platform/WindowLayout.h"

namespace golden {

namespace {

constexpr int kWidth = layout::kClientWidth, kHeight = layout::kViewHeight;

// Most significant byte first, the order PNG uses for lengths, sizes and CRCs. The shift count is
// signed so that the loop can end at -8.
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
}

uint32_t Get32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length, so its start is taken after the
    // length is written. A 13-byte IHDR thus takes 4 + 4 + 13 + 4 = 25 bytes.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, static_cast<uint32_t>(crc32(0, &out[start], static_cast<uInt>(out.size() - start))));
}

// Picks whichever of left (a), up (b) and upper-left (c) lies nearest to a + b - c. Ties go to a,
// then b, and that order must stay or files from other encoders decode wrongly. For a=10, b=20,
// c=12 the estimate is 18, the distances are 8, 2 and 6, and the result is 20.
int Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

}  // namespace

// Copies row by row because the backend's stride may differ from the view width. The top byte is
// masked off because ReadPng leaves it zero, and a stray value there would count as a difference.
std::vector<uint32_t> ClientPixels() {
    const uint32_t* px = plat::headless::Pixels();
    const int stride = plat::headless::PixelStride();
    std::vector<uint32_t> out(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            out[static_cast<size_t>(y) * kWidth + x] =
                px[static_cast<size_t>(y) * stride + x] & 0xFFFFFFu;
    return out;
}

bool WritePng(const std::string& path, const std::vector<uint32_t>& pixels, int w, int h) {
    if (w <= 0 || h <= 0 || pixels.size() < static_cast<size_t>(w) * h) return false;
    const size_t rowBytes = static_cast<size_t>(w) * 3;
    std::vector<uint8_t> raw;
    raw.reserve((rowBytes + 1) * h);
    for (int y = 0; y < h; ++y) {
        // Each row starts with its filter byte, and the left neighbour restarts at zero with it.
        raw.push_back(1);  // Sub
        uint8_t prev[3] = {0, 0, 0};
        for (int x = 0; x < w; ++x) {
            const uint32_t p = pixels[static_cast<size_t>(y) * w + x];
            const uint8_t rgb[3] = {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                    static_cast<uint8_t>(p)};
            for (int k = 0; k < 3; ++k) {
                // The difference wraps modulo 256 and the reader's addition wraps back: 190 after
                // 200 is stored as 246, and 246 + 200 = 446 becomes 190 again.
                raw.push_back(static_cast<uint8_t>(rgb[k] - prev[k]));
                prev[k] = rgb[k];
            }
        }
    }
    // Goes in as the buffer's capacity and comes back as the compressed length, hence the resize
    // afterwards.
    uLongf zSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> z(zSize);
    if (compress2(z.data(), &zSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
        return false;
    z.resize(zSize);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    Put32(ihdr, static_cast<uint32_t>(w));
    Put32(ihdr, static_cast<uint32_t>(h));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return bool(out);
}

// On failure the pixels are left as they were, but w and h may already have changed.
bool ReadPng(const std::string& path, std::vector<uint32_t>& pixels, int& w, int& h) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), {});
    // The minimum is the signature plus one complete IHDR chunk.
    if (d.size() < 8 + 25 || std::memcmp(d.data(), "\x89PNG\r\n\x1A\n", 8) != 0) return false;
    std::vector<uint8_t> idat;
    w = h = 0;
    for (size_t i = 8; i + 12 <= d.size();) {
        const uint32_t n = Get32(&d[i]);
        // Checked before the data is touched; the sum is made in size_t, not in the 32-bit length.
        if (i + 12 + static_cast<size_t>(n) > d.size()) return false;
        const uint8_t* type = &d[i + 4];
        const uint8_t* data = &d[i + 8];
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (n < 13 || data[8] != 8 || data[9] != 2 || data[12] != 0) return false;
            w = static_cast<int>(Get32(data));
            h = static_cast<int>(Get32(data + 4));
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // The compressed stream may be split over several IDAT chunks, so they are joined
            // before inflating.
            idat.insert(idat.end(), data, data + n);
        }
        i += 12 + static_cast<size_t>(n);
    }
    // Also catches a file with no IHDR, where both sizes are still 0, and bounds the allocations
    // below.
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return false;
    const size_t rowBytes = static_cast<size_t>(w) * 3;
    std::vector<uint8_t> raw((rowBytes + 1) * h);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // A stream that inflates to more than the buffer fails in uncompress; a shorter one is caught
    // by the size comparison.
    if (uncompress(raw.data(), &rawSize, idat.data(), static_cast<uLong>(idat.size())) != Z_OK ||
        rawSize != raw.size())
        return false;
    std::vector<uint8_t> img(rowBytes * h);
    for (int y = 0; y < h; ++y) {
        const uint8_t filter = raw[y * (rowBytes + 1)];
        const uint8_t* src = &raw[y * (rowBytes + 1) + 1];
        uint8_t* row = &img[y * rowBytes];
        const uint8_t* up = y > 0 ? &img[(y - 1) * rowBytes] : nullptr;
        for (size_t i = 0; i < rowBytes; ++i) {
            // Neighbours come from the rows already decoded, not from the filtered bytes, and
            // count as 0 beyond the left and top edges.
            const int a = i >= 3 ? row[i - 3] : 0, b = up ? up[i] : 0,
                      c = (up && i >= 3) ? up[i - 3] : 0;
            int v = src[i];
            switch (filter) {
            case 0: break;
            case 1: v += a; break;
            case 2: v += b; break;
            case 3: v += (a + b) / 2; break;
            case 4: v += Paeth(a, b, c); break;
            default: return false;
            }
            row[i] = static_cast<uint8_t>(v);
        }
    }
    pixels.assign(static_cast<size_t>(w) * h, 0);
    for (size_t p = 0; p < pixels.size(); ++p)
        pixels[p] = (static_cast<uint32_t>(img[3 * p]) << 16) |
                    (static_cast<uint32_t>(img[3 * p + 1]) << 8) | img[3 * p + 2];
    return true;
}

// The message is set only when the result is false.
bool MatchesGolden(const std::string& area, const std::string& name, std::string& message) {
    const std::string dir =
        (std::filesystem::path(ZORVANT_SOURCE_DIR) / "tests" / area / "golden").string();
    const std::vector<uint32_t> frame = ClientPixels();
    const std::string golden = dir + "/" + name + ".png";
    const char* update = std::getenv("ZORVANT_UPDATE_GOLDEN");
    // Just the value "1" switches to updating; the frame then becomes the golden file and passes
    // without a comparison.
    if (update != nullptr && std::string(update) == "1") {
        std::filesystem::create_directories(dir);
        if (WritePng(golden, frame, kWidth, kHeight)) return true;
        message = "cannot write " + golden;
        return false;
    }
    std::vector<uint32_t> expected;
    int w = 0, h = 0;
    if (!ReadPng(golden, expected, w, h)) {
        message = "no golden frame " + golden + "; make it with ZORVANT_UPDATE_GOLDEN=1";
        return false;
    }
    if (w != kWidth || h != kHeight) {
        message = golden + " is not 840x480";
        return false;
    }
    // The box starts inside out, so the first differing pixel sets all four edges. Right and
    // bottom are inclusive: a lone difference at (5, 7) reads (5, 7)-(5, 7).
    int count = 0, left = kWidth, top = kHeight, right = -1, bottom = -1;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (frame[static_cast<size_t>(y) * kWidth + x] ==
                expected[static_cast<size_t>(y) * kWidth + x])
                continue;
            ++count;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    if (count == 0) return true;
    // The relative path puts the frame in the test's working directory, away from the golden file.
    WritePng(name + ".actual.png", frame, kWidth, kHeight);
    std::ostringstream s;
    s << name << ": " << count << " pixels differ in (" << left << ", " << top << ")-(" << right
      << ", " << bottom << "); the frame is in " << name << ".actual.png";
    message = s.str();
    return false;
}

}  // namespace golden
