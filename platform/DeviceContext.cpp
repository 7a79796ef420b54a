// Drawing into the window's frame during a paint: fonts, text and DIB copies,
// all clipped to the paint clip and the client area.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZORVANT_X86 1
#endif

#include <algorithm>
#include <cstring>

#include "platform/TextRenderer.h"
#include "platform/WindowSystem.h"

namespace plat {

namespace {

// These two are static, and their kinds make DeleteObject refuse them, so the font can serve as a
// fallback at any time.
GdiObj gSystemFont{GdiObj::Kind::StockFont, 16, false, false, std::string()};
GdiObj gWhiteBrush{GdiObj::Kind::StockBrush, 0, false, false, std::string()};

// The active paint's DC, or null.
Dc* Active(DcHandle hdc) {
    WindowSystem& ws = WindowSystem::Get();
    // A handle counts only if it is the address of the one Dc, during a paint and while the window
    // exists. One kept after its paint yields null, and the calls below then return their failure
    // value.
    if (hdc != &ws.dc || !ws.dc.active || !ws.window.exists) return nullptr;
    return &ws.dc;
}

// Intersects the paint bounds with the client area. If they do not meet, right or bottom ends up
// at or below left or top, and the drawing loops run zero times.
Rect ClipOf(const Dc& dc) {
    const Window& w = WindowSystem::Get().window;
    return Rect{std::max(0, dc.bounds.left), std::max(0, dc.bounds.top),
                std::min(w.clientW, dc.bounds.right), std::min(w.clientH, dc.bounds.bottom)};
}

// n pixels of a 24-bit BGR row to XRGB, four at a time from three 32-bit words.
void BgrToXrgbPlain(const uint8_t* __restrict in, uint32_t* __restrict out, int n) {
    int i = 0;
    for (; i + 4 <= n; i += 4, in += 12) {
        uint32_t w[3];
        std::memcpy(w, in, 12);
        out[i] = w[0] & 0xFFFFFF;
        out[i + 1] = (w[0] >> 24) | (w[1] & 0xFFFF) << 8;
        out[i + 2] = (w[1] >> 16) | (w[2] & 0xFF) << 16;
        out[i + 3] = w[2] >> 8;
    }
    for (; i < n; ++i, in += 3) {
        out[i] = static_cast<uint32_t>(in[2]) << 16 | static_cast<uint32_t>(in[1]) << 8 | in[0];
    }
}

#ifdef ZORVANT_X86
// The same with one byte shuffle per four pixels; each load reads 16 of the row's
// bytes, so the last few pixels go the plain way.
__attribute__((target("ssse3"))) void BgrToXrgbShuffled(const uint8_t* __restrict in,
                                                        uint32_t* __restrict out, int n) {
    const __m128i order = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    int i = 0;
    for (; i + 6 <= n; i += 4, in += 12) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_shuffle_epi8(v, order));
    }
    BgrToXrgbPlain(in, out + i, n - i);
}

// Eight pixels per step: two four-pixel groups, one in each half of the register.
__attribute__((target("avx2"))) void BgrToXrgbWide(const uint8_t* __restrict in,
                                                   uint32_t* __restrict out, int n) {
    const __m256i order = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0,
                                           1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    int i = 0;
    for (; i + 10 <= n; i += 8, in += 24) {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 12));
        const __m256i v = _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_shuffle_epi8(v, order));
    }
    BgrToXrgbPlain(in, out + i, n - i);
}

#endif

void BgrToXrgb(const uint8_t* in, uint32_t* out, int n) {
#ifdef ZORVANT_X86
    static const bool wide = __builtin_cpu_supports("avx2");
    static const bool shuffle = __builtin_cpu_supports("ssse3");
    if (wide) {
        BgrToXrgbWide(in, out, n);
    } else if (shuffle) {
        BgrToXrgbShuffled(in, out, n);
    } else {
        BgrToXrgbPlain(in, out, n);
    }
#else
    BgrToXrgbPlain(in, out, n);
#endif
}

}  // namespace

// Only height, weight, italic and face take effect. The caller owns the new font and hands it back
// through DeleteObject.
GdiHandle CreateFontA(int32_t height, int32_t /*width*/, int32_t /*escapement*/,
                      int32_t /*orientation*/, int32_t weight, uint32_t italic,
                      uint32_t /*underline*/, uint32_t /*strikeOut*/, uint32_t /*charSet*/,
                      uint32_t /*outPrecision*/, uint32_t /*clipPrecision*/, uint32_t /*quality*/,
                      uint32_t /*pitchAndFamily*/, const char* face) {
    // A negative height is the em; a positive one the cell, which is the em for this face.
    int em = height < 0 ? -height : height;
    // Zero asks for the default, the same em as the system font.
    if (em == 0) em = 16;
    return new GdiObj{GdiObj::Kind::Font, em, weight >= 600, italic != 0,
                      face != nullptr ? std::string(face) : std::string()};
}

GdiHandle GetStockObject(StockObject which) {
    return which == StockObject::SystemFont ? &gSystemFont : &gWhiteBrush;
}

GdiHandle SelectObject(DcHandle hdc, GdiHandle obj) {
    Dc* dc = Active(hdc);
    if (dc == nullptr || obj == nullptr) return nullptr;
    // A brush is not stored: the font stays selected, and the brush itself is returned as the
    // previous one.
    if (obj->kind == GdiObj::Kind::StockBrush) return &gWhiteBrush;
    GdiHandle previous = dc->font;
    dc->font = obj;
    return previous;
}

bool DeleteObject(GdiHandle obj) {
    if (obj == nullptr || obj->kind != GdiObj::Kind::Font) return false;
    WindowSystem& ws = WindowSystem::Get();
    // A font still selected is swapped for the system font before it is freed, or dc.font would
    // dangle. This goes to the Dc directly, so it also works outside a paint.
    if (ws.dc.font == obj) ws.dc.font = &gSystemFont;
    delete obj;
    return true;
}

BkMode SetBkMode(DcHandle hdc, BkMode mode) {
    Dc* dc = Active(hdc);
    if (dc == nullptr) return BkMode::Opaque;
    BkMode previous = dc->bkMode;
    dc->bkMode = mode;
    return previous;
}

bool TextOutA(DcHandle hdc, int x, int y, const char* text, int32_t byteCount) {
    Dc* dc = Active(hdc);
    if (dc == nullptr || text == nullptr || byteCount < 0) return false;
    WindowSystem& ws = WindowSystem::Get();
    const GdiObj* f = dc->font != nullptr ? dc->font : &gSystemFont;
    FontSpec spec{f->face, f->em, f->bold, f->italic};
    // A rectangular clip has no mask bytes: the clip rectangle says it all.
    PixelTarget target{ws.pixels, ws.pitch, ClipOf(*dc), dc->clipIsRect ? nullptr : dc->clip.data(),
                       kFrameWidth};
    if (dc->bkMode == BkMode::Opaque) {
        int w = TextRenderer::Width(spec, text, byteCount);
        for (int py = std::max(y, target.clip.top); py < std::min(y + spec.em, target.clip.bottom);
             ++py) {
            for (int px = std::max(x, target.clip.left); px < std::min(x + w, target.clip.right);
                 ++px) {
                if (dc->clipIsRect || dc->clip[static_cast<size_t>(py) * kFrameWidth + px])
                    ws.Row(py)[px] = kWhite;
            }
        }
    }
    TextRenderer::Get().Draw(target, spec, x, y, text, byteCount, 0x000000);
    return true;
}

int32_t StretchDIBits(DcHandle hdc, int xDst, int yDst, int wDst, int hDst, int xSrc, int ySrc,
                      int wSrc, int hSrc, const void* bits, const DibHeader* header) {
    Dc* dc = Active(hdc);
    if (dc == nullptr || bits == nullptr || header == nullptr) return 0;
    if (header->bitCount != 24 || header->width <= 0 || header->height == 0) return 0;
    if (wDst <= 0 || hDst <= 0 || wSrc <= 0 || hSrc <= 0) return 0;
    WindowSystem& ws = WindowSystem::Get();
    const int64_t dibW = header->width;
    const bool topDown = header->height < 0;
    const int64_t dibH = topDown ? -static_cast<int64_t>(header->height) : header->height;
    const int64_t stride = (dibW * 3 + 3) & ~int64_t{3};
    const uint8_t* src = static_cast<const uint8_t*>(bits);
    Rect clip = ClipOf(*dc);
    int x0 = std::max(xDst, clip.left), x1 = std::min(xDst + wDst, clip.right);
    int y0 = std::max(yDst, clip.top), y1 = std::min(yDst + hDst, clip.bottom);
    const bool oneToOne = wSrc == wDst;
    // A 1:1 copy reads one contiguous span per row: the clip narrowed to the DIB columns.
    int x0Copy = x0, x1Copy = x1;
    if (oneToOne) {
        const int64_t shift = static_cast<int64_t>(xSrc) - xDst;
        x0Copy = static_cast<int>(std::max<int64_t>(x0, -shift));
        x1Copy = static_cast<int>(std::min<int64_t>(x1, dibW - shift));
    }
    for (int dy = y0; dy < y1; ++dy) {
        // Destination row r from the top shows source row ySrc + hSrc - 1 - r from the bottom.
        int64_t r = hSrc == hDst ? dy - yDst : static_cast<int64_t>(dy - yDst) * hSrc / hDst;
        int64_t fromBottom = static_cast<int64_t>(ySrc) + hSrc - 1 - r;
        if (fromBottom < 0 || fromBottom >= dibH) continue;
        int64_t memRow = topDown ? dibH - 1 - fromBottom : fromBottom;
        const uint8_t* row = src + memRow * stride;
        uint32_t* out = ws.Row(dy);
        const uint8_t* mask = &dc->clip[static_cast<size_t>(dy) * kFrameWidth];
        if (oneToOne) {
            const uint8_t* p = row + (static_cast<int64_t>(xSrc) + x0Copy - xDst) * 3;
            if (dc->clipIsRect) {  // every pixel inside the clip rectangle is painted
                if (x1Copy > x0Copy) BgrToXrgb(p, out + x0Copy, x1Copy - x0Copy);
                continue;
            }
            for (int dx = x0Copy; dx < x1Copy; ++dx, p += 3) {
                if (mask[dx])
                    out[dx] =
                        static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
            }
            continue;
        }
        for (int dx = x0; dx < x1; ++dx) {
            int64_t sx = static_cast<int64_t>(xSrc) + static_cast<int64_t>(dx - xDst) * wSrc / wDst;
            if (sx < 0 || sx >= dibW || (!dc->clipIsRect && !mask[dx])) continue;
            const uint8_t* p = row + sx * 3;
            out[dx] = static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
        }
    }
    return hSrc;
}

}  // namespace plat
