// Showing the back buffer: fitting, mapping points back, conversion and
// scaling.
#include "platform/sdl/present.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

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

// Whether the format is one of the common 32-bit layouts the loops above
// write, and which way round red and blue lie in it.
bool widenedFormat(Uint32 format, bool* redLow) {
    switch (format) {
    case SDL_PIXELFORMAT_RGB888:
    case SDL_PIXELFORMAT_ARGB8888: *redLow = false; return true;
    case SDL_PIXELFORMAT_BGR888:
    case SDL_PIXELFORMAT_ABGR8888: *redLow = true; return true;
    default: return false;
    }
}

bool aligned32(const void* p, int32_t pitch) {
    return reinterpret_cast<uintptr_t>(p) % 4 == 0 && pitch % 4 == 0;
}

// The picture into pixels of the given format: the common 32-bit layouts by
// the loop above, every other one by SDL.
bool convert(const uint16_t* src, int32_t w, int32_t h, int32_t srcPitch, Uint32 format,
             void* dst, int32_t dstPitch) {
    bool redLow = false;
    if (aligned32(dst, dstPitch) && widenedFormat(format, &redLow)) {
        widenRows(src, w, h, srcPitch, static_cast<uint8_t*>(dst), dstPitch, redLow);
        return true;
    }
    return SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGB565, src, srcPitch, format, dst, dstPitch) == 0;
}

// Pixels after the end of a widened row: its last column's right neighbour
// and what a vector load from the last columns reads.
constexpr int32_t kPickPad = 9;

// a and b, four 8-bit channels each, mixed with b's weight f of 256 (0 gives
// a exactly, and a colour mixed with itself stays the same).
inline uint32_t mix(uint32_t a, uint32_t b, uint32_t f) {
    const uint32_t g = 256 - f;
    const uint32_t low = (((a & 0xFF00FF) * g + (b & 0xFF00FF) * f) >> 8) & 0xFF00FF;
    const uint32_t high = (((a >> 8) & 0xFF00FF) * g + ((b >> 8) & 0xFF00FF) * f) & 0xFF00FF00;
    return high | low;
}

// For each of n cells of an axis drawn over src cells: the source cell
// before its centre and the weight of the one after, the ends held.
void axisTable(int32_t src, int32_t n, std::vector<int32_t>* at, std::vector<uint32_t>* f) {
    at->resize(size_t(n));
    f->resize(size_t(n));
    for (int32_t d = 0; d < n; ++d) {
        // (d + 1/2) * src / n - 1/2, in 256ths.
        const int64_t p = std::max<int64_t>(0, ((int64_t(2) * d + 1) * src - n) * 256 / (int64_t(2) * n));
        int64_t i = p >> 8;
        uint32_t w = uint32_t(p & 255);
        if (i >= src - 1) {
            i = src - 1;
            w = 0;
        }
        (*at)[size_t(d)] = int32_t(i);
        (*f)[size_t(d)] = w;
    }
}

#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void mixEach(const uint32_t* a, const uint32_t* b, int32_t n, const uint32_t* f, uint32_t* out) {
    for (int32_t x = 0; x < n; ++x) out[x] = mix(a[x], b[x], f[x]);
}

#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void mixRows(const uint32_t* a, const uint32_t* b, int32_t n, uint32_t f, uint32_t* out) {
    for (int32_t x = 0; x < n; ++x) out[x] = mix(a[x], b[x], f);
}

// The pixels on either side of each column's centre.
void pickPlain(const uint32_t* in, int32_t from, int32_t n, const int32_t* col, uint32_t* left,
               uint32_t* right) {
    for (int32_t x = from; x < n; ++x) {
        left[x] = in[col[x]];
        right[x] = in[col[x] + 1];
    }
}

#if defined(__GNUC__) && defined(__x86_64__)
// The same eight columns at a time where eight columns lie within eight
// picture pixels (a picture made larger): one load and one permutation each
// side. The row read has kPickPad pixels to spare after its end.
__attribute__((target("avx2"))) void pickPermuted(const uint32_t* in, int32_t n, const int32_t* col,
                                                  const int32_t* offsets, uint32_t* left,
                                                  uint32_t* right) {
    int32_t x = 0;
    for (; x + 8 <= n; x += 8) {
        const uint32_t* at = in + col[x];
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(offsets + x));
        const __m256i l = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
        const __m256i r = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 1));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(left + x), _mm256_permutevar8x32_epi32(l, p));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(right + x), _mm256_permutevar8x32_epi32(r, p));
    }
    pickPlain(in, x, n, col, left, right);
}
#endif

void pick(const uint32_t* in, int32_t n, const SDLSCALE& sc, uint32_t* left, uint32_t* right) {
#if defined(__GNUC__) && defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && !sc.colOffset.empty())
        return pickPermuted(in, n, sc.col.data(), sc.colOffset.data(), left, right);
#endif
    pickPlain(in, 0, n, sc.col.data(), left, right);
}

// Each column's picture column less that of the first of its eight, when
// every eight columns lie within eight picture pixels; else nothing.
std::vector<int32_t> columnOffsets(const std::vector<int32_t>& col) {
    std::vector<int32_t> out(col.size());
    for (size_t x = 0; x < col.size(); ++x) {
        out[x] = col[x] - col[x - x % 8];
        if (out[x] > 7) return {};
    }
    return out;
}

// A row scaled across: the pixels on either side of each centre picked
// first, so that the mixing runs on whole vectors.
void scaleAcross(const uint32_t* in, const SDLSCALE& sc, uint32_t* left, uint32_t* right, uint32_t* out) {
    pick(in, sc.dstW, sc, left, right);
    mixEach(left, right, sc.dstW, sc.colF.data(), out);
}

// Picture row r converted and scaled across, kept in the slot of its parity
// (the two rows a rectangle row mixes are always in different slots).
const uint32_t* across(const uint16_t* pixels, int32_t pitchBytes, int32_t r, bool redLow, SDLSCALE* sc) {
    const int slot = r & 1;
    std::vector<uint32_t>& out = sc->across[slot];
    if (sc->acrossRow[slot] == r) return out.data();
    const uint16_t* in = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                           std::ptrdiff_t(r) * pitchBytes);
    uint32_t* wide = sc->widened.data();
    widenRows(in, sc->srcW, 1, pitchBytes, reinterpret_cast<uint8_t*>(wide), sc->srcW * 4, redLow);
    // The last column's right neighbour, and room for whole vectors.
    std::fill(wide + sc->srcW, wide + sc->srcW + kPickPad, wide[sc->srcW - 1]);
    scaleAcross(wide, *sc, sc->left.data(), sc->right.data(), out.data());
    sc->acrossRow[slot] = r;
    return out.data();
}

// The picture scaled into fw x fh pixels at 'to', rows dstPitch apart.
void scaleInto(const uint16_t* pixels, int32_t w, int32_t h, int32_t pitchBytes, bool redLow,
               uint8_t* to, int32_t dstPitch, int32_t fw, int32_t fh, SDLSCALE* sc) {
    if (sc->srcW != w || sc->srcH != h || sc->dstW != fw || sc->dstH != fh) {
        sc->srcW = w;
        sc->srcH = h;
        sc->dstW = fw;
        sc->dstH = fh;
        axisTable(w, fw, &sc->col, &sc->colF);
        axisTable(h, fh, &sc->row, &sc->rowF);
        sc->colOffset = columnOffsets(sc->col);
        sc->widened.resize(size_t(w) + kPickPad);
        for (std::vector<uint32_t>* a : {&sc->across[0], &sc->across[1], &sc->left, &sc->right}) a->resize(size_t(fw));
    }
    sc->acrossRow[0] = sc->acrossRow[1] = -1; // a new picture
    for (int32_t y = 0; y < fh; ++y) {
        const int32_t r = sc->row[size_t(y)];
        const uint32_t f = sc->rowF[size_t(y)];
        const uint32_t* a = across(pixels, pitchBytes, r, redLow, sc);
        const uint32_t* b = f ? across(pixels, pitchBytes, r + 1, redLow, sc) : a;
        mixRows(a, b, fw, f, reinterpret_cast<uint32_t*>(to + std::ptrdiff_t(y) * dstPitch));
    }
}

} // namespace

void sdlWindowToScreen(const SDL_Rect& fit, int32_t screenW, int32_t screenH, int32_t wx,
                       int32_t wy, int32_t* x, int32_t* y) {
    *x = fit.w > 0 ? scaleDown(int64_t(wx) - fit.x, screenW, fit.w) : wx;
    *y = fit.h > 0 ? scaleDown(int64_t(wy) - fit.y, screenH, fit.h) : wy;
}

bool sdlDrawPicture(const uint16_t* pixels, int32_t w, int32_t h, int32_t pitchBytes,
                    SDL_Surface* dst, const SDL_Rect& fit, SDLSCALE* scale) {
    if (!pixels || !dst || !scale || w <= 0 || h <= 0 || pitchBytes < 2 * w) return false;
    if (fit.w <= 0 || fit.h <= 0 || fit.x < 0 || fit.y < 0 || fit.x + fit.w > dst->w ||
        fit.y + fit.h > dst->h)
        return false;
    const Uint32 format = dst->format->format;
    const bool same = fit.w == w && fit.h == h;
    bool redLow = false;
    if (same || widenedFormat(format, &redLow)) {
        if (SDL_MUSTLOCK(dst) && SDL_LockSurface(dst) != 0) return false;
        Uint8* at = static_cast<Uint8*>(dst->pixels) + fit.y * dst->pitch +
                    fit.x * dst->format->BytesPerPixel;
        bool ok = true;
        if (same) ok = convert(pixels, w, h, pitchBytes, format, at, dst->pitch);
        else if (aligned32(at, dst->pitch)) scaleInto(pixels, w, h, pitchBytes, redLow, at, dst->pitch, fit.w, fit.h, scale);
        else ok = false;
        if (SDL_MUSTLOCK(dst)) SDL_UnlockSurface(dst);
        return ok;
    }
    // Other formats: converted, then stretched by SDL (nearest).
    SDL_Surface* s = scale->scratch;
    if (!s || s->w != w || s->h != h || s->format->format != format) {
        SDL_FreeSurface(s);
        s = scale->scratch = SDL_CreateRGBSurfaceWithFormat(0, w, h, dst->format->BitsPerPixel, format);
        if (!s) return false;
    }
    if (!convert(pixels, w, h, pitchBytes, format, s->pixels, s->pitch)) return false;
    SDL_Rect to = fit;
    return SDL_SoftStretch(s, nullptr, dst, &to) == 0;
}
