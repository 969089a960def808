// Showing the back buffer: fitting, mapping points back, conversion and
// scaling.
#include "platform/sdl/present.h"

#include <algorithm>
#include <cstddef>

// The conversion loop is written to be vectorised; GCC does so only at -O3.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O3")
#endif

SDL_Rect sdlFitRect(int32_t outerW, int32_t outerH, int32_t innerW, int32_t innerH) {
    SDL_Rect r{0, 0, std::max<int32_t>(outerW, 1), std::max<int32_t>(outerH, 1)};
    if (innerW <= 0 || innerH <= 0) return r;
    const int64_t ow = r.w, oh = r.h;
    if (ow * innerH <= oh * innerW) { // the width decides
        r.h = static_cast<int>((int64_t(innerH) * ow * 2 + innerW) / (int64_t(innerW) * 2));
    } else {
        r.w = static_cast<int>((int64_t(innerW) * oh * 2 + innerH) / (int64_t(innerH) * 2));
    }
    r.w = std::clamp<int>(r.w, 1, static_cast<int>(ow));
    r.h = std::clamp<int>(r.h, 1, static_cast<int>(oh));
    r.x = static_cast<int>((ow - r.w) / 2);
    r.y = static_cast<int>((oh - r.h) / 2);
    return r;
}

namespace {

// floor(a * b / c) for c > 0, also for a negative a.
int32_t scaleDown(int64_t a, int64_t b, int64_t c) {
    int64_t n = a * b;
    int64_t q = n / c;
    if (n % c != 0 && n < 0) --q;
    return static_cast<int32_t>(std::clamp<int64_t>(q, INT32_MIN, INT32_MAX));
}

// RGB565 rows to 32-bit pixels, alpha (where there is one) opaque, each
// channel widened by repeating its top bits, so that white stays white. The
// sums run on 16-bit lanes: red (or blue, when redLow) with alpha in the top
// half, green and the other in the bottom half.
template <bool redLow>
inline __attribute__((always_inline)) void widenRowsAs(const uint16_t* src, int32_t w, int32_t h,
                                                       int32_t srcPitch, uint8_t* dst,
                                                       int32_t dstPitch) {
    for (int32_t y = 0; y < h; ++y) {
        const uint16_t* in = reinterpret_cast<const uint16_t*>(
            reinterpret_cast<const uint8_t*>(src) + std::ptrdiff_t(y) * srcPitch);
        uint32_t* out = reinterpret_cast<uint32_t*>(dst + std::ptrdiff_t(y) * dstPitch);
        for (int32_t x = 0; x < w; ++x) {
            const uint16_t p = in[x];
            const uint16_t r = uint16_t(((p >> 8) & 0xF8) | (p >> 13));
            const uint16_t g = uint16_t(((p >> 3) & 0xFC) | ((p >> 9) & 3));
            const uint16_t b = uint16_t(((p << 3) & 0xF8) | ((p >> 2) & 7));
            const uint16_t high = uint16_t(0xFF00 | (redLow ? b : r));
            const uint16_t low = uint16_t(g << 8 | (redLow ? r : b));
            out[x] = uint32_t(high) << 16 | low;
        }
    }
}

// Built twice where the compiler can, the AVX2 copy chosen at start on
// processors that have it.
#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void widenRows(const uint16_t* src, int32_t w, int32_t h, int32_t srcPitch, uint8_t* dst,
               int32_t dstPitch, bool redLow) {
    if (redLow) widenRowsAs<true>(src, w, h, srcPitch, dst, dstPitch);
    else widenRowsAs<false>(src, w, h, srcPitch, dst, dstPitch);
}

// The picture into pixels of the given format: the common 32-bit layouts by
// the loop above, every other one by SDL.
bool convert(const uint16_t* src, int32_t w, int32_t h, int32_t srcPitch, Uint32 format,
             void* dst, int32_t dstPitch) {
    uint8_t* out = static_cast<uint8_t*>(dst);
    if (reinterpret_cast<uintptr_t>(dst) % 4 == 0 && dstPitch % 4 == 0) {
        switch (format) {
        case SDL_PIXELFORMAT_RGB888:
        case SDL_PIXELFORMAT_ARGB8888: widenRows(src, w, h, srcPitch, out, dstPitch, false); return true;
        case SDL_PIXELFORMAT_BGR888:
        case SDL_PIXELFORMAT_ABGR8888: widenRows(src, w, h, srcPitch, out, dstPitch, true); return true;
        default: break;
        }
    }
    return SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGB565, src, srcPitch, format, dst, dstPitch) == 0;
}

} // namespace

void sdlWindowToScreen(const SDL_Rect& fit, int32_t screenW, int32_t screenH, int32_t wx,
                       int32_t wy, int32_t* x, int32_t* y) {
    *x = fit.w > 0 ? scaleDown(int64_t(wx) - fit.x, screenW, fit.w) : wx;
    *y = fit.h > 0 ? scaleDown(int64_t(wy) - fit.y, screenH, fit.h) : wy;
}

bool sdlDrawPicture(const uint16_t* pixels, int32_t w, int32_t h, int32_t pitchBytes,
                    SDL_Surface* dst, const SDL_Rect& fit, SDL_Surface** scratch) {
    if (!pixels || !dst || w <= 0 || h <= 0 || pitchBytes < 2 * w) return false;
    if (fit.w <= 0 || fit.h <= 0 || fit.x < 0 || fit.y < 0 || fit.x + fit.w > dst->w ||
        fit.y + fit.h > dst->h)
        return false;
    const Uint32 format = dst->format->format;
    if (fit.w == w && fit.h == h) {
        if (SDL_MUSTLOCK(dst) && SDL_LockSurface(dst) != 0) return false;
        Uint8* at = static_cast<Uint8*>(dst->pixels) + fit.y * dst->pitch +
                    fit.x * dst->format->BytesPerPixel;
        bool ok = convert(pixels, w, h, pitchBytes, format, at, dst->pitch);
        if (SDL_MUSTLOCK(dst)) SDL_UnlockSurface(dst);
        return ok;
    }
    SDL_Surface* s = *scratch;
    if (!s || s->w != w || s->h != h || s->format->format != format) {
        SDL_FreeSurface(s);
        s = *scratch = SDL_CreateRGBSurfaceWithFormat(0, w, h, dst->format->BitsPerPixel, format);
        if (!s) return false;
    }
    if (!convert(pixels, w, h, pitchBytes, format, s->pixels, s->pitch)) return false;
    // Linear filtering where SDL offers it (32-bit formats), else nearest.
    SDL_Rect to = fit;
    if (dst->format->BytesPerPixel == 4 && SDL_SoftStretchLinear(s, nullptr, dst, &to) == 0)
        return true;
    to = fit;
    return SDL_SoftStretch(s, nullptr, dst, &to) == 0;
}
