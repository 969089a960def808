// PNG decoding into 8-bit R, G, B, A pixels.
//
// The chunks are walked once to find the palette, the transparency and the
// image data; the image data is joined and inflated into one buffer sized from
// the header, every scanline is unfiltered in place (by code made for each
// pixel size; with SSE2 the Average and Paeth filters take a pixel of 2 to 8
// bytes at a time, one byte a 16-bit lane), and then each pixel is
// converted from its scanline to its place in the result (through the seven
// Adam7 passes when interlaced). Sizes are computed in 64 bits, and an image
// whose pixels would not fit is refused before anything is allocated.
#include "engine/png.h"

#include "engine/inflate.h"

#include <cstring>
#include <new>
#include <type_traits>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#if defined(__SSSE3__)
#include <tmmintrin.h>
#endif
#endif

namespace {

const u8 kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};

struct PASS {
    u32 x0, y0, dx, dy;
};
const PASS kAdam7[7] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                        {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
const PASS kWhole = {0, 0, 1, 1};

inline u32 be32(const u8* p) {
    return (u32(p[0]) << 24) | (u32(p[1]) << 16) | (u32(p[2]) << 8) | u32(p[3]);
}
inline u32 be16(const u8* p) { return (u32(p[0]) << 8) | u32(p[1]); }

// The pass's size in pixels.
inline void passSize(const PASS& p, u32 w, u32 h, u32* pw, u32* ph) {
    *pw = w > p.x0 ? (w - p.x0 + p.dx - 1) / p.dx : 0;
    *ph = h > p.y0 ? (h - p.y0 + p.dy - 1) / p.dy : 0;
}

// The filters, for pixels of BPP bytes (1 for the depths below 8 bits). A
// row's bytes x are unfiltered in place from those to their left (a) and
// above (b) and above their left (c); prev is the row above, unfiltered, or
// null on a pass's first row, where b and c are 0.

template <size_t BPP> void unfilterSub(u8* x, size_t n) {
    for (size_t i = BPP; i < n; ++i) x[i] = static_cast<u8>(x[i] + x[i - BPP]);
}

void unfilterUp(u8* x, const u8* prev, size_t n) {
    for (size_t i = 0; i < n; ++i) x[i] = static_cast<u8>(x[i] + prev[i]);
}

template <size_t BPP> void unfilterAverageFirst(u8* x, size_t n) {
    for (size_t i = BPP; i < n; ++i) x[i] = static_cast<u8>(x[i] + (x[i - BPP] >> 1));
}

// The Paeth predictor without branches: of a, b and c the one nearest to
// a + b - c, ties to a and then to b. p - a is b - c, p - b is a - c.
inline u32 paethPredict(u32 a, u32 b, u32 c) {
    const i32 bc = i32(b) - i32(c), ac = i32(a) - i32(c);
    const i32 pa = bc < 0 ? -bc : bc;
    const i32 pb = ac < 0 ? -ac : ac;
    const i32 pc = bc + ac < 0 ? -(bc + ac) : bc + ac;
    const u32 nearer = pb < pa ? b : a;
    const i32 best = pb < pa ? pb : pa;
    return pc < best ? c : nearer;
}

inline u32 averagePredict(u32 a, u32 b, u32) { return (a + b) >> 1; }

// The rows with a predictor from a, b and c, a byte at a time; the bytes of
// the pixel to the left and above it are kept, not read back.
template <size_t BPP, class PREDICT> void unfilterBytes(u8* x, const u8* prev, size_t n, PREDICT predict) {
    u32 a[BPP] = {}, c[BPP] = {};
    for (size_t i = 0; i < n; i += BPP)
        for (size_t k = 0; k < BPP; ++k) {
            const u32 b = prev[i + k];
            a[k] = (x[i + k] + predict(a[k], b, c[k])) & 0xFF;
            x[i + k] = static_cast<u8>(a[k]);
            c[k] = b;
        }
}

#if defined(__SSE2__) && defined(__x86_64__)
// N bytes (1, 2, 3, 4, 6 or 8) as the low bytes of a number, read and
// written with loads and stores of whole sizes: a value put together on the
// stack from parts would stall the load that reads it back.
template <size_t N>
using UINTOF = std::conditional_t<N == 1, u8, std::conditional_t<N == 2, u16, std::conditional_t<N == 4, u32, u64>>>;

template <size_t N> inline u64 loadBytes(const u8* p) {
    if constexpr (N == 3 || N == 6) {
        return loadBytes<N / 3 * 2>(p) | (loadBytes<N / 3>(p + N / 3 * 2) << (N / 3 * 16));
    } else {
        static_assert(N == 1 || N == 2 || N == 4 || N == 8);
        UINTOF<N> v;
        std::memcpy(&v, p, N);
        return v;
    }
}

template <size_t N> inline void storeBytes(u8* p, u64 v) {
    if constexpr (N == 3 || N == 6) {
        storeBytes<N / 3 * 2>(p, v);
        storeBytes<N / 3>(p + N / 3 * 2, v >> (N / 3 * 16));
    } else {
        static_assert(N == 1 || N == 2 || N == 4 || N == 8);
        const UINTOF<N> part = static_cast<UINTOF<N>>(v);
        std::memcpy(p, &part, N);
    }
}

// A pixel's BPP bytes (2 to 8) in the low 16-bit lanes of a register, one
// byte a lane: a pixel depends on the one to its left, so its bytes are
// worked together rather than a run of pixels.
template <size_t BPP> inline __m128i loadPixel(const u8* p) {
    return _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(loadBytes<BPP>(p))), _mm_setzero_si128());
}

template <size_t BPP> inline void storePixel(u8* p, __m128i lanes) {
    storeBytes<BPP>(p, static_cast<u64>(_mm_cvtsi128_si64(_mm_packus_epi16(lanes, lanes))));
}

inline __m128i abs16(__m128i v) {
#if defined(__SSSE3__)
    return _mm_abs_epi16(v);
#else
    return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v));
#endif
}

// mask ? yes : no, lane by lane.
inline __m128i select16(__m128i mask, __m128i yes, __m128i no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

struct PAETHLANES {
    __m128i operator()(__m128i a, __m128i b, __m128i c) const {
        const __m128i bc = _mm_sub_epi16(b, c), ac = _mm_sub_epi16(a, c);
        const __m128i pa = abs16(bc), pb = abs16(ac), pc = abs16(_mm_add_epi16(bc, ac));
        const __m128i best = _mm_min_epi16(pa, _mm_min_epi16(pb, pc));
        return select16(_mm_cmpeq_epi16(best, pa), a, select16(_mm_cmpeq_epi16(best, pb), b, c));
    }
};

struct AVERAGELANES {
    __m128i operator()(__m128i a, __m128i b, __m128i) const { return _mm_srli_epi16(_mm_add_epi16(a, b), 1); }
};

// The rows with a predictor from a, b and c, a pixel at a time; the pixel
// left of the row, and its c, are 0.
template <size_t BPP, class PREDICT> void unfilterPixels(u8* x, const u8* prev, size_t n, PREDICT predict) {
    const __m128i bytes = _mm_set1_epi16(0xFF);
    __m128i a = _mm_setzero_si128(), c = a;
    for (size_t i = 0; i < n; i += BPP) {
        const __m128i b = loadPixel<BPP>(prev + i);
        a = _mm_and_si128(_mm_add_epi16(loadPixel<BPP>(x + i), predict(a, b, c)), bytes);
        storePixel<BPP>(x + i, a);
        c = b;
    }
}

#endif

template <size_t BPP> void unfilterAverage(u8* x, const u8* prev, size_t n) {
#if defined(__SSE2__) && defined(__x86_64__)
    if constexpr (BPP > 1) return unfilterPixels<BPP>(x, prev, n, AVERAGELANES());
#endif
    unfilterBytes<BPP>(x, prev, n, averagePredict);
}

template <size_t BPP> void unfilterPaeth(u8* x, const u8* prev, size_t n) {
#if defined(__SSE2__) && defined(__x86_64__)
    if constexpr (BPP > 1) return unfilterPixels<BPP>(x, prev, n, PAETHLANES());
#endif
    unfilterBytes<BPP>(x, prev, n, paethPredict);
}

// Unfilters the rows of one pass in place: rows of 1 + rowBytes bytes, the
// filter byte first. False on a filter type above 4.
template <size_t BPP> bool unfilterRows(u8* data, u32 rows, size_t rowBytes) {
    const u8* prev = nullptr;
    for (u32 r = 0; r < rows; ++r) {
        u8* line = data + static_cast<size_t>(r) * (rowBytes + 1);
        u8* x = line + 1;
        switch (line[0]) {
        case 0: break;
        case 1: unfilterSub<BPP>(x, rowBytes); break;
        case 2:
            if (prev) unfilterUp(x, prev, rowBytes);
            break;
        case 3:
            if (prev) unfilterAverage<BPP>(x, prev, rowBytes);
            else unfilterAverageFirst<BPP>(x, rowBytes);
            break;
        case 4:
            // Against a row of zeros Paeth is Sub.
            if (prev) unfilterPaeth<BPP>(x, prev, rowBytes);
            else unfilterSub<BPP>(x, rowBytes);
            break;
        default: return false;
        }
        prev = x;
    }
    return true;
}

// The samples of a row below 8 bits, packed from the high bits of each byte
// down: put(sample, dst) for each of count pixels, dst step bytes apart.
template <u32 DEPTH, class PUT> void unpackRow(const u8* x, u32 count, u8* dst, size_t step, PUT put) {
    constexpr u32 perByte = 8 / DEPTH, mask = (1u << DEPTH) - 1;
    u32 i = 0;
    for (; i + perByte <= count; i += perByte, ++x)
        for (u32 k = 0; k < perByte; ++k, dst += step) put((*x >> (8 - DEPTH - k * DEPTH)) & mask, dst);
    for (u32 shift = 8 - DEPTH; i < count; ++i, shift -= DEPTH, dst += step) put((*x >> shift) & mask, dst);
}

struct CONVERT {
    const PNGSTATE* st;
    u32 width;
    u8* out;
    bool badIndex = false;
    // The pixel of each grey sample below 8 bits: its level scaled to 0-255,
    // transparent where it is the key.
    u8 greyPixel[16][4] = {};

    CONVERT(const PNGSTATE* state, u32 w, u8* pixels) : st(state), width(w), out(pixels) {
        const u32 depth = st->iBitDepth_;
        if (st->iColorType_ != 0 || depth >= 8) return;
        const u32 mask = (1u << depth) - 1;
        for (u32 v = 0; v <= mask; ++v) {
            u8* p = greyPixel[v];
            p[0] = p[1] = p[2] = static_cast<u8>(v * 255 / mask);
            p[3] = (st->bKeyDefined_ && v == st->iKeyR_) ? 0 : 255;
        }
    }

    template <u32 DEPTH> void subByteRow(const u8* x, u32 count, u8* dst, size_t step) {
        if (st->iColorType_ == 3) unpackRow<DEPTH>(x, count, dst, step, [this](u32 v, u8* d) { palette(v, d); });
        else unpackRow<DEPTH>(x, count, dst, step, [this](u32 v, u8* d) { std::memcpy(d, greyPixel[v], 4); });
    }

    // Converts one unfiltered row of pixels of a pass into the result.
    void row(const u8* x, u32 count, u32 y, const PASS& p) {
        const u32 ct = st->iColorType_;
        const u32 depth = st->iBitDepth_;
        const bool key = st->bKeyDefined_;
        u8* dst = out + (static_cast<size_t>(y) * width + p.x0) * 4;
        const size_t step = static_cast<size_t>(p.dx) * 4;
        switch (depth) {
        case 1: return subByteRow<1>(x, count, dst, step);
        case 2: return subByteRow<2>(x, count, dst, step);
        case 4: return subByteRow<4>(x, count, dst, step);
        default: break;
        }
        if (depth == 8) {
            switch (ct) {
            case 0:
                for (u32 i = 0; i < count; ++i, dst += step) {
                    dst[0] = dst[1] = dst[2] = x[i];
                    dst[3] = (key && x[i] == st->iKeyR_) ? 0 : 255;
                }
                break;
            case 2:
                for (u32 i = 0; i < count; ++i, dst += step, x += 3) {
                    dst[0] = x[0];
                    dst[1] = x[1];
                    dst[2] = x[2];
                    dst[3] = (key && x[0] == st->iKeyR_ && x[1] == st->iKeyG_ && x[2] == st->iKeyB_) ? 0 : 255;
                }
                break;
            case 3:
                for (u32 i = 0; i < count; ++i, dst += step) palette(x[i], dst);
                break;
            case 4:
                for (u32 i = 0; i < count; ++i, dst += step, x += 2) {
                    dst[0] = dst[1] = dst[2] = x[0];
                    dst[3] = x[1];
                }
                break;
            case 6:
                if (step == 4) {
                    std::memcpy(dst, x, static_cast<size_t>(count) * 4);
                } else {
                    for (u32 i = 0; i < count; ++i, dst += step, x += 4) std::memcpy(dst, x, 4);
                }
                break;
            }
            return;
        }
        // 16 bits: the high bytes; the key compares whole samples.
        switch (ct) {
        case 0:
            for (u32 i = 0; i < count; ++i, dst += step, x += 2) {
                dst[0] = dst[1] = dst[2] = x[0];
                dst[3] = (key && be16(x) == st->iKeyR_) ? 0 : 255;
            }
            break;
        case 2:
            for (u32 i = 0; i < count; ++i, dst += step, x += 6) {
                dst[0] = x[0];
                dst[1] = x[2];
                dst[2] = x[4];
                dst[3] = (key && be16(x) == st->iKeyR_ && be16(x + 2) == st->iKeyG_ && be16(x + 4) == st->iKeyB_)
                             ? 0
                             : 255;
            }
            break;
        case 4:
            for (u32 i = 0; i < count; ++i, dst += step, x += 4) {
                dst[0] = dst[1] = dst[2] = x[0];
                dst[3] = x[2];
            }
            break;
        case 6:
            for (u32 i = 0; i < count; ++i, dst += step, x += 8) {
                dst[0] = x[0];
                dst[1] = x[2];
                dst[2] = x[4];
                dst[3] = x[6];
            }
            break;
        }
    }

    void palette(u32 index, u8* dst) {
        if (static_cast<size_t>(index) * 4 >= st->pPalette_.size()) {
            badIndex = true;
            return;
        }
        std::memcpy(dst, &st->pPalette_[static_cast<size_t>(index) * 4], 4);
    }
};

} // namespace

bool pngUnfilter(u8* data, u32 rows, u32 width, u32 bitsPerPixel) {
    const size_t rowBytes = static_cast<size_t>((static_cast<u64>(width) * bitsPerPixel + 7) / 8);
    switch (bitsPerPixel) {
    case 1:
    case 2:
    case 4:
    case 8: return unfilterRows<1>(data, rows, rowBytes);
    case 16: return unfilterRows<2>(data, rows, rowBytes);
    case 24: return unfilterRows<3>(data, rows, rowBytes);
    case 32: return unfilterRows<4>(data, rows, rowBytes);
    case 48: return unfilterRows<6>(data, rows, rowBytes);
    case 64: return unfilterRows<8>(data, rows, rowBytes);
    default: return false;
    }
}

void PNGSTATE::pngConstruct() {
    pPalette_.clear();
}

void PNGSTATE::pngDestroy() {
    pPalette_.clear();
    pPalette_.shrink_to_fit();
}

bool PNGSTATE::pngDecode(u32* width, u32* height, bool* trnsSeen, const u8* data, size_t size,
                         std::vector<u8>* out) {
    // Nothing is carried over from an earlier image.
    iError_ = 0;
    iWidth_ = iHeight_ = 0;
    iKeyR_ = iKeyG_ = iKeyB_ = 0;
    bKeyDefined_ = 0;
    bTrnsSeen_ = 0;
    pPalette_.clear();
    if (out) out->clear();

    bool ok = false;
    auto finish = [&]() {
        if (width) *width = iWidth_;
        if (height) *height = iHeight_;
        if (trnsSeen) *trnsSeen = bTrnsSeen_ != 0;
        pPalette_.clear();
        if (!ok && out) {
            out->clear();
            out->shrink_to_fit();
        }
        return ok;
    };
    auto fail = [&](i32 err) {
        iError_ = err;
        return finish();
    };

    if (!data || size == 0) return fail(PNG_ERR_NO_DATA);
    if (size < 29) return fail(PNG_ERR_SHORT);
    if (std::memcmp(data, kSignature, 8) != 0) return fail(PNG_ERR_SIGNATURE);
    if (std::memcmp(data + 12, "IHDR", 4) != 0) return fail(PNG_ERR_NO_IHDR);
    iWidth_ = be32(data + 16);
    iHeight_ = be32(data + 20);
    iBitDepth_ = data[24];
    iColorType_ = data[25];
    iCompression_ = data[26];
    iFilterMethod_ = data[27];
    iInterlace_ = data[28];
    if (iCompression_ != 0) return fail(PNG_ERR_COMPRESSION);
    if (iFilterMethod_ != 0) return fail(PNG_ERR_FILTER_METHOD);
    if (iInterlace_ > 1) return fail(PNG_ERR_INTERLACE);
    const u32 d = iBitDepth_;
    switch (iColorType_) {
    case 0:
        if (d != 1 && d != 2 && d != 4 && d != 8 && d != 16) return fail(PNG_ERR_BIT_DEPTH);
        break;
    case 3:
        if (d != 1 && d != 2 && d != 4 && d != 8) return fail(PNG_ERR_BIT_DEPTH);
        break;
    case 2:
    case 4:
    case 6:
        if (d != 8 && d != 16) return fail(PNG_ERR_BIT_DEPTH);
        break;
    default:
        return fail(PNG_ERR_COLOR_TYPE);
    }

    // The chunks after the header.
    struct SPAN {
        size_t pos, len;
    };
    std::vector<SPAN> idat;
    size_t idatTotal = 0;
    size_t pos = 33;
    for (;;) {
        if (pos + 8 >= size) return fail(PNG_ERR_CHUNK_ROOM);
        const u32 len = be32(data + pos);
        if (len > 0x7FFFFFFFu) return fail(PNG_ERR_CHUNK_LENGTH);
        if (pos + 4 + len >= size) return fail(PNG_ERR_CHUNK_LONG);
        const u8* type = data + pos + 4;
        const u8* body = data + pos + 8;
        // A chunk whose data is read must lie inside the bytes, not only
        // its type field plus its length.
        const bool whole = pos + 8 + len <= size;
        if (std::memcmp(type, "IDAT", 4) == 0) {
            if (!whole) return fail(PNG_ERR_CHUNK_LONG);
            try {
                idat.push_back({pos + 8, len});
            } catch (const std::bad_alloc&) {
                return fail(DEC_ERR_NO_MEMORY);
            }
            idatTotal += len;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            if (!whole) return fail(PNG_ERR_CHUNK_LONG);
            const u32 entries = len / 3;
            if (entries > 256) return fail(PNG_ERR_PLTE_SIZE);
            pPalette_.assign(static_cast<size_t>(entries) * 4, 255);
            for (u32 i = 0; i < entries; ++i) std::memcpy(&pPalette_[i * 4], body + i * 3, 3);
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            if (!whole) return fail(PNG_ERR_CHUNK_LONG);
            bTrnsSeen_ = 1;
            if (iColorType_ == 3) {
                if (len > pPalette_.size() / 4) return fail(PNG_ERR_TRNS_PAL);
                for (u32 i = 0; i < len; ++i) pPalette_[i * 4 + 3] = body[i];
            } else if (iColorType_ == 0) {
                if (len != 2) return fail(PNG_ERR_TRNS_GREY);
                iKeyR_ = iKeyG_ = iKeyB_ = be16(body);
                bKeyDefined_ = 1;
            } else if (iColorType_ == 2) {
                if (len != 6) return fail(PNG_ERR_TRNS_RGB);
                iKeyR_ = be16(body);
                iKeyG_ = be16(body + 2);
                iKeyB_ = be16(body + 4);
                bKeyDefined_ = 1;
            } else {
                return fail(PNG_ERR_TRNS_ALPHA);
            }
        } else if (!(type[0] & 32)) {
            return fail(PNG_ERR_CRITICAL_CHUNK);
        }
        pos += 12 + static_cast<size_t>(len);
    }

    const u32 w = iWidth_, h = iHeight_;
    const u64 bpp = static_cast<u64>(pngChannelCount(iColorType_)) * d;
    if (static_cast<u64>(w) * h > PNG_MAX_PIXELS) return fail(PNG_ERR_TOO_LARGE);

    // The scanline bytes the image needs, pass by pass.
    const PASS* passes = iInterlace_ ? kAdam7 : &kWhole;
    const int passCount = iInterlace_ ? 7 : 1;
    u64 needed = 0;
    for (int i = 0; i < passCount; ++i) {
        u32 pw, ph;
        passSize(passes[i], w, h, &pw, &ph);
        if (pw && ph) needed += static_cast<u64>(ph) * (1 + (static_cast<u64>(pw) * bpp + 7) / 8);
    }

    INFLATER inf;
    inf.infContextConstruct();
    {
        std::vector<u8> joined;
        try {
            joined.resize(idatTotal);
            size_t at = 0;
            for (const SPAN& s : idat) {
                if (s.len) std::memcpy(joined.data() + at, data + s.pos, s.len);
                at += s.len;
            }
            // Start with the size the header gives, but never far beyond what
            // the data can hold, so a small file cannot ask for a huge buffer.
            u64 start = needed;
            u64 most = static_cast<u64>(idatTotal) * 1032 + 1024;
            if (start > most) start = most;
            inf.pOut_.assign(static_cast<size_t>(start), 0);
        } catch (const std::bad_alloc&) {
            return fail(DEC_ERR_NO_MEMORY);
        }
        // Data beyond what the scanlines need is decoded but unused; its
        // amount is bounded.
        inf.iOutLimit_ = static_cast<size_t>(needed * 2 + (u64(1) << 20));
        if (inf.infZlibDecompress(joined.data(), joined.size()) != 0) return fail(inf.iError_);
    }

    if (static_cast<u64>(w) * h * bpp == 0) return fail(0);
    if (inf.iOutLength_ < needed) return fail(PNG_ERR_DATA_SHORT);

    u8* scan = inf.pOut_.data();
    {
        size_t at = 0;
        for (int i = 0; i < passCount; ++i) {
            u32 pw, ph;
            passSize(passes[i], w, h, &pw, &ph);
            if (!pw || !ph) continue;
            if (!pngUnfilter(scan + at, ph, pw, static_cast<u32>(bpp))) return fail(PNG_ERR_FILTER_TYPE);
            at += static_cast<size_t>(ph) * (1 + (static_cast<u64>(pw) * bpp + 7) / 8);
        }
    }

    if (!out) {
        ok = true;
        return finish();
    }
    try {
        out->assign(static_cast<size_t>(w) * h * 4, 0);
    } catch (const std::bad_alloc&) {
        return fail(DEC_ERR_NO_MEMORY);
    }
    CONVERT conv{this, w, out->data()};
    size_t at = 0;
    for (int i = 0; i < passCount; ++i) {
        const PASS& p = passes[i];
        u32 pw, ph;
        passSize(p, w, h, &pw, &ph);
        if (!pw || !ph) continue;
        size_t rowBytes = static_cast<size_t>((static_cast<u64>(pw) * bpp + 7) / 8);
        for (u32 r = 0; r < ph; ++r) {
            conv.row(scan + at + 1, pw, p.y0 + r * p.dy, p);
            at += rowBytes + 1;
        }
    }
    if (conv.badIndex) return fail(0);
    ok = true;
    return finish();
}
