// The row blitters and the image drawing of CANVAS.
#include "engine/blit.h"

#include "engine/canvas.h"
#include "engine/image.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The row loops below are written to be vectorised; GCC does so only at -O3.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O3")
#endif

// The keyed RGB565 blitters run most of a menu's or a board's picture; where
// the processor has 256-bit vectors they take 16 pixels a step (the choice is
// made once, when the program is loaded).
#if defined(__GNUC__) && defined(__x86_64__) && defined(__ELF__)
#define BLIT_WIDE __attribute__((target_clones("avx2", "default")))
#else
#define BLIT_WIDE
#endif

namespace {

// One row of a keyed palette blit into d[0, n), Mirror storing it right to
// left. Eight pixels at a time: their palette values are looked up (loads
// only, no branch) into one vector, which is merged with the destination by
// a mask of the values that are the key; eight keyed pixels in a row store
// nothing. The pixels that do not fill eight go one by one.
template <bool Mirror, typename Map>
inline void keyedIndexedRow(u16* d, const u8* src, i32 n, Map map) {
    i32 i = 0;
#if defined(__SSE2__)
    const __m128i key = _mm_set1_epi16(static_cast<short>(COLOR_KEY));
    for (; i + 8 <= n; i += 8) {
        const u8* s = src + i;
        // _mm_set_epi16 takes the highest lane first.
        const __m128i v = Mirror ? _mm_set_epi16(short(map(s[0])), short(map(s[1])), short(map(s[2])),
                                                 short(map(s[3])), short(map(s[4])), short(map(s[5])),
                                                 short(map(s[6])), short(map(s[7])))
                                 : _mm_set_epi16(short(map(s[7])), short(map(s[6])), short(map(s[5])),
                                                 short(map(s[4])), short(map(s[3])), short(map(s[2])),
                                                 short(map(s[1])), short(map(s[0])));
        const __m128i keyed = _mm_cmpeq_epi16(v, key);
        const int mask = _mm_movemask_epi8(keyed);
        if (mask == 0xFFFF) continue;
        __m128i* out = reinterpret_cast<__m128i*>(Mirror ? d + (n - 8 - i) : d + i);
        if (mask == 0) {
            _mm_storeu_si128(out, v);
        } else {
            const __m128i old = _mm_loadu_si128(out);
            _mm_storeu_si128(out, _mm_or_si128(_mm_and_si128(keyed, old), _mm_andnot_si128(keyed, v)));
        }
    }
#endif
    for (; i < n; ++i) {
        const u16 v = map(src[i]);
        if (v != COLOR_KEY) d[Mirror ? n - 1 - i : i] = v;
    }
}

// One mirrored row of RGB565 pixels: src[0, n) stored into d[0, n) right to
// left, Key leaving COLOR_KEY undrawn. Eight pixels at a time, reversed in
// the register and merged with the destination by the mask of keyed ones,
// without a branch; the pixels that do not fill eight go one by one.
template <bool Key>
inline void mirroredRgbRow(u16* d, const u16* src, i32 n) {
    i32 i = 0;
#if defined(__SSE2__)
    const __m128i key = _mm_set1_epi16(static_cast<short>(COLOR_KEY));
    for (; i + 8 <= n; i += 8) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        v = _mm_shufflelo_epi16(v, _MM_SHUFFLE(0, 1, 2, 3));
        v = _mm_shufflehi_epi16(v, _MM_SHUFFLE(0, 1, 2, 3));
        v = _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2));
        __m128i* out = reinterpret_cast<__m128i*>(d + (n - 8 - i));
        if constexpr (Key) {
            const __m128i keyed = _mm_cmpeq_epi16(v, key);
            v = _mm_or_si128(_mm_and_si128(keyed, _mm_loadu_si128(out)), _mm_andnot_si128(keyed, v));
        }
        _mm_storeu_si128(out, v);
    }
#endif
    for (; i < n; ++i) {
        const u16 v = src[i];
        if (!Key || v != COLOR_KEY) d[n - 1 - i] = v;
    }
}

// Rows of n RGB565 pixels from src stored into dst but where they are
// COLOR_KEY. Whole vectors of W pixels (the compiler's, split where the
// processor's are narrower), the last one ending at the row's end; it may
// cover pixels of the vector before, for which it holds the same values.
// The widest vector that fits in a row is chosen once for all the rows;
// rows of fewer than 4 pixels, or a source and a destination that overlap,
// go pixel by pixel.
typedef u16 PIXELS4 __attribute__((vector_size(8)));
typedef u16 PIXELS8 __attribute__((vector_size(16)));
typedef u16 PIXELS16 __attribute__((vector_size(32)));
template <i32 W>
using PIXELVECTOR = std::conditional_t<W == 4, PIXELS4, std::conditional_t<W == 8, PIXELS8, PIXELS16>>;

// W pixels of src over those of d, where they are not the key.
template <i32 W> inline void keyedVector(const u16* d, const u16* src, PIXELVECTOR<W>* out) {
    static_assert(sizeof(PIXELVECTOR<W>) == 2 * W);
    PIXELVECTOR<W> v, old;
    std::memcpy(&v, src, sizeof v);
    std::memcpy(&old, d, sizeof old);
    const PIXELVECTOR<W> keyed = PIXELVECTOR<W>(v == COLOR_KEY);
    *out = (keyed & old) | (~keyed & v);
}

// W 0: pixel by pixel. The row's last vector is read and mixed before the
// others are stored, so that no load waits on a store that covers part of it.
template <i32 W>
inline void keyedRgbRowsOf(u16* dst, const u16* src, i32 n, i32 rows, ptrdiff_t dstStep, ptrdiff_t srcStep) {
    for (i32 r = 0;;) {
        if constexpr (W == 0) {
            for (i32 i = 0; i < n; ++i) dst[i] = src[i] == COLOR_KEY ? dst[i] : src[i];
        } else {
            PIXELVECTOR<W> last, v;
            keyedVector<W>(dst + n - W, src + n - W, &last);
            for (i32 i = 0; i + W < n; i += W) {
                keyedVector<W>(dst + i, src + i, &v);
                std::memcpy(dst + i, &v, sizeof v);
            }
            std::memcpy(dst + n - W, &last, sizeof last);
        }
        if (++r == rows) break;
        dst += dstStep;
        src += srcStep;
    }
}

// The bytes from the lowest to past the highest of rows of n pixels, step
// apart (a step may be negative).
inline std::pair<uintptr_t, uintptr_t> rowsSpan(const u16* first, i32 n, i32 rows, ptrdiff_t step) {
    const uintptr_t a = uintptr_t(first), b = a + uintptr_t(ptrdiff_t(rows - 1) * step * 2);
    return {std::min(a, b), std::max(a, b) + uintptr_t(n) * 2};
}

inline void keyedRgbRows(u16* dst, const u16* src, i32 n, i32 rows, ptrdiff_t dstStep, ptrdiff_t srcStep) {
    const auto d = rowsSpan(dst, n, rows, dstStep), s = rowsSpan(src, n, rows, srcStep);
    if (d.first < s.second && s.first < d.second) keyedRgbRowsOf<0>(dst, src, n, rows, dstStep, srcStep);
    else if (n >= 16) keyedRgbRowsOf<16>(dst, src, n, rows, dstStep, srcStep);
    else if (n >= 8) keyedRgbRowsOf<8>(dst, src, n, rows, dstStep, srcStep);
    else if (n >= 4) keyedRgbRowsOf<4>(dst, src, n, rows, dstStep, srcStep);
    else keyedRgbRowsOf<0>(dst, src, n, rows, dstStep, srcStep);
}

// One row loop for every blitter: Src is u16 (RGB565) or u8 (indexes), Map
// turns a source value into the pixel to store, Key skips COLOR_KEY, Mirror
// writes the row right to left. The pointers advance between rows only, so
// they never leave the rows that are drawn.
template <bool Mirror, bool Key, typename Src, typename Map>
inline void blitRows(u16* dst, const Src* src, i32 rowBytes, i32 rows, ptrdiff_t dstSkip,
                     ptrdiff_t srcSkip, Map map) {
    const i32 n = rowBytes / 2;
    if (n <= 0 || rows <= 0) return;
    const ptrdiff_t dstStep = (Mirror ? -ptrdiff_t(n) : ptrdiff_t(n)) + dstSkip / 2;
    const ptrdiff_t srcStep = ptrdiff_t(n) + srcSkip / ptrdiff_t(sizeof(Src));
    if constexpr (Key && !Mirror && sizeof(Src) == 2) {
        keyedRgbRows(dst, src, n, rows, dstStep, srcStep);
    } else {
        for (i32 r = 0;;) {
            if constexpr (Key && sizeof(Src) == 1) {
                keyedIndexedRow<Mirror>(Mirror ? dst - (n - 1) : dst, src, n, map);
            } else if constexpr (Mirror && sizeof(Src) == 2) {
                mirroredRgbRow<Key>(dst - (n - 1), src, n);
            } else if constexpr (Mirror) {
                u16* d = dst - (n - 1); // leftmost pixel of the row
                for (i32 i = 0; i < n; ++i) {
                    const u16 v = map(src[i]);
                    u16& out = d[n - 1 - i];
                    if constexpr (Key) out = (v == COLOR_KEY) ? out : v;
                    else out = v;
                }
            } else {
                static_assert(!Key, "keyed rows are keyedRgbRows' or keyedIndexedRow's");
                for (i32 i = 0; i < n; ++i) dst[i] = map(src[i]);
            }
            if (++r == rows) break;
            dst += dstStep;
            src += srcStep;
        }
    }
}

struct Same {
    u16 operator()(u16 v) const { return v; }
};
struct Lookup {
    const u16* palette;
    u16 operator()(u8 v) const { return palette[v]; }
};

// The opaque copy: whole rows moved at once (which width the moves take has
// no visible effect, so the 32-, 16- and 8-bit copies share it).
void copyRows(u16* dst, const u16* src, i32 rowBytes, i32 rows, ptrdiff_t dstSkip, ptrdiff_t srcSkip) {
    if (rowBytes <= 0 || rows <= 0) return;
    const ptrdiff_t n = rowBytes / 2;
    for (i32 r = 0;;) {
        std::memmove(dst, src, size_t(n) * 2);
        if (++r == rows) break;
        dst += n + dstSkip / 2;
        src += n + srcSkip / 2;
    }
}

} // namespace

void gfxCopy(u16* dst, const u16* src, i32 rowBytes, i32 rows, ptrdiff_t dstSkip, ptrdiff_t srcSkip) {
    const uintptr_t bits = uintptr_t(dst) | uintptr_t(src) | uintptr_t(dstSkip) | uintptr_t(srcSkip);
    if (((bits | uintptr_t(rowBytes)) & 3) == 0) gfxCopy32(dst, src, rowBytes, rows, dstSkip, srcSkip);
    else if (bits & 1) gfxCopy8(dst, src, rowBytes, rows, dstSkip, srcSkip);
    else gfxCopy16(dst, src, rowBytes, rows, dstSkip, srcSkip);
}
void gfxCopy32(u16* dst, const u16* src, i32 rowBytes, i32 rows, ptrdiff_t dstSkip, ptrdiff_t srcSkip) {
    copyRows(dst, src, rowBytes, rows, dstSkip, srcSkip);
}
void gfxCopy16(u16* dst, const u16* src, i32 rowBytes, i32 rows, ptrdiff_t dstSkip, ptrdiff_t srcSkip) {
    copyRows(dst, src, rowBytes, rows, dstSkip, srcSkip);
}
void gfxCopy8(u16* dst, const u16* src, i32 rowBytes, i32 rows, ptrdiff_t dstSkip, ptrdiff_t srcSkip) {
    copyRows(dst, src, rowBytes, rows, dstSkip, srcSkip);
}
void gfxCopyMirror(u16* dst, const u16* src, i32 rowBytes, i32 rows, ptrdiff_t dstSkip,
                   ptrdiff_t srcSkip) {
    blitRows<true, false>(dst, src, rowBytes, rows, dstSkip, srcSkip, Same{});
}
BLIT_WIDE void gfxBlitKey(u16* dst, const u16* src, i32 rowBytes, i32 rows, ptrdiff_t dstSkip,
                          ptrdiff_t srcSkip) {
    blitRows<false, true>(dst, src, rowBytes, rows, dstSkip, srcSkip, Same{});
}
BLIT_WIDE void gfxBlitKeyMirror(u16* dst, const u16* src, i32 rowBytes, i32 rows, ptrdiff_t dstSkip,
                                ptrdiff_t srcSkip) {
    blitRows<true, true>(dst, src, rowBytes, rows, dstSkip, srcSkip, Same{});
}
void gfxBlitIndexed(u16* dst, const u8* src, const u16* palette, i32 rowBytes, i32 rows,
                    ptrdiff_t dstSkip, ptrdiff_t srcSkip) {
    blitRows<false, false>(dst, src, rowBytes, rows, dstSkip, srcSkip, Lookup{palette});
}
void gfxBlitIndexedMirror(u16* dst, const u8* src, const u16* palette, i32 rowBytes, i32 rows,
                          ptrdiff_t dstSkip, ptrdiff_t srcSkip) {
    blitRows<true, false>(dst, src, rowBytes, rows, dstSkip, srcSkip, Lookup{palette});
}
void gfxBlitIndexedKey(u16* dst, const u8* src, const u16* palette, i32 rowBytes, i32 rows,
                       ptrdiff_t dstSkip, ptrdiff_t srcSkip) {
    blitRows<false, true>(dst, src, rowBytes, rows, dstSkip, srcSkip, Lookup{palette});
}
void gfxBlitIndexedKeyMirror(u16* dst, const u8* src, const u16* palette, i32 rowBytes, i32 rows,
                             ptrdiff_t dstSkip, ptrdiff_t srcSkip) {
    blitRows<true, true>(dst, src, rowBytes, rows, dstSkip, srcSkip, Lookup{palette});
}

// ---------------------------------------------------------------------------
// Image drawing
// ---------------------------------------------------------------------------

void CANVAS::gfxAnchor(i64* x, i64* y, i32 flags, const IMAGE* image) const {
    if (!image) return;
    const i64 w = image->wWidth_, h = image->wHeight_;
    if (flags & DRAW_HCENTER) *x -= w >> 1;
    else if (flags & DRAW_RIGHT) *x -= w;
    if (flags & DRAW_VCENTER) *y -= h >> 1;
    else if (flags & DRAW_BOTTOM) *y -= h;
}

void CANVAS::gfxDrawImage(const IMAGE* image, i32 x, i32 y, i32 flags) {
    drawImageAbs(image, i64(x) + iOriginX_, i64(y) + iOriginY_, flags);
}

void CANVAS::drawImageAbs(const IMAGE* image, i64 x, i64 y, i32 flags) {
    if (!image || !pPixels_ || !image->pPixels_) return;
    gfxAnchor(&x, &y, flags, image);
    const i64 iw = image->wWidth_, ih = image->wHeight_;
    i64 cx, cy, cw, ch;
    gfxClipArea(x, y, iw, ih, &cx, &cy, &cw, &ch);
    if (cw <= 0 || ch <= 0) return;

    const bool flipX = flags & DRAW_FLIP_X, flipY = flags & DRAW_FLIP_Y;
    const i64 srcCol = flipX ? x + iw - cx - cw : cx - x;
    const i64 srcRow = flipY ? y + ih - cy - ch : cy - y;
    const i64 dstX = flipX ? cx + cw - 1 : cx;
    const i64 dstY = flipY ? cy + ch - 1 : cy;
    const ptrdiff_t P = iPitch_, B = 2 * cw;
    const ptrdiff_t dstSkip = flipX ? (flipY ? B - P : P + B) : (flipY ? -P - B : P - B);
    const ptrdiff_t srcSkip = ptrdiff_t(image->wPitch_) - ptrdiff_t(cw << image->wPixelShift_);
    u16* dst = gfxPixelAddress(i32(dstX), i32(dstY));
    const u8* src = image->pPixels_ + srcRow * image->wPitch_ + (srcCol << image->wPixelShift_);
    const i32 rowBytes = i32(B), rows = i32(ch);

    // RGB565 rows: the image's own, or for an indexed image the copy it keeps
    // of them under the current bank (the same values, without a lookup per
    // pixel); an indexed image without such a copy looks its pixels up.
    const u16* src16 = reinterpret_cast<const u16*>(src);
    ptrdiff_t skip16 = srcSkip;
    if (image->bIndexed_) {
        const u16* pal = image->pPalette_;
        if (!pal) return;
        src16 = image->imgRgbRows(i32(srcCol), i32(cw), i32(srcRow), i32(ch));
        skip16 = 2 * (ptrdiff_t(image->wWidth_) - ptrdiff_t(cw));
        if (!src16) {
            if (image->bColorKey_) {
                if (flipX) gfxBlitIndexedKeyMirror(dst, src, pal, rowBytes, rows, dstSkip, srcSkip);
                else gfxBlitIndexedKey(dst, src, pal, rowBytes, rows, dstSkip, srcSkip);
            } else {
                if (flipX) gfxBlitIndexedMirror(dst, src, pal, rowBytes, rows, dstSkip, srcSkip);
                else gfxBlitIndexed(dst, src, pal, rowBytes, rows, dstSkip, srcSkip);
            }
            return;
        }
    }
    if (image->bColorKey_) {
        if (flipX) gfxBlitKeyMirror(dst, src16, rowBytes, rows, dstSkip, skip16);
        else gfxBlitKey(dst, src16, rowBytes, rows, dstSkip, skip16);
    } else {
        if (flipX) gfxCopyMirror(dst, src16, rowBytes, rows, dstSkip, skip16);
        else gfxCopy(dst, src16, rowBytes, rows, dstSkip, skip16);
    }
}

void CANVAS::gfxDrawImageRegion(const IMAGE* image, i32 sx, i32 sy, i32 w, i32 h, i32 transform,
                                i32 x, i32 y, i32 flags) {
    if (!image) return;
    const i32 saved[4] = {iClipX_, iClipY_, iClipW_, iClipH_};
    if (iClipW_ == 0 && iClipH_ == 0) return;

    // Unlike gfxAnchor, every anchor flag that is set applies.
    i64 X = i64(x) + iOriginX_, Y = i64(y) + iOriginY_;
    if (flags & DRAW_RIGHT) X -= w;
    if (flags & DRAW_BOTTOM) Y -= h;
    if (flags & DRAW_HCENTER) X -= i64(w) >> 1;
    if (flags & DRAW_VCENTER) Y -= i64(h) >> 1;

    // Only the target rectangle may be drawn.
    i64 left = std::max<i64>(X, iClipX_), top = std::max<i64>(Y, iClipY_);
    iClipW_ = gfxSat32(std::min<i64>(i64(iClipX_) + iClipW_, X + w) - left);
    iClipH_ = gfxSat32(std::min<i64>(i64(iClipY_) + iClipH_, Y + h) - top);
    iClipX_ = gfxSat32(left);
    iClipY_ = gfxSat32(top);

    const i64 iw = image->wWidth_, ih = image->wHeight_;
    const i64 mx = X + sx + w - iw, my = Y + sy + h - ih;
    switch (transform) {
    case 0: drawImageAbs(image, X - sx, Y - sy, 0); break;
    case 1: drawImageAbs(image, mx, Y - sy, DRAW_FLIP_X); break;
    case 2: drawImageAbs(image, X - sx, my, DRAW_FLIP_Y); break;
    case 3: drawImageAbs(image, mx, my, DRAW_FLIP_X | DRAW_FLIP_Y); break;
    default: break;
    }
    iClipX_ = saved[0];
    iClipY_ = saved[1];
    iClipW_ = saved[2];
    iClipH_ = saved[3];
}
