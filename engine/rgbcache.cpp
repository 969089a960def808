// RGBCACHE: per-palette RGB565 copies of an indexed image, made row span by row span.
#include "engine/rgbcache.h"

#include "engine/tryalloc.h"

#include <algorithm>
#include <cstring>

// The scan for the largest index is written to be vectorised; GCC does so
// only at -O3.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O3")
#endif

namespace {

// The largest of n index bytes, in a loop the compiler runs on vectors.
u8 largestIndex(const u8* indexes, size_t n) {
    u8 m = 0;
    for (size_t i = 0; i < n; ++i) m = indexes[i] > m ? indexes[i] : m;
    return m;
}

} // namespace

i32 RGBCACHE::rgbUsedEntries(const u8* indexes, i32 w, i32 h) {
    if (iUsed_ < 0) iUsed_ = i32(largestIndex(indexes, size_t(w) * size_t(h))) + 1;
    return iUsed_;
}

RGBCACHE::COPY* RGBCACHE::copyFor(const u16* palette, i32 w, i32 h) {
    ++uUses_;
    const size_t used = size_t(iUsed_) * sizeof(u16);
    // The copy used last is looked at first: a sheet's draws come in runs.
    for (size_t k = aCopies_.size(); k-- > 0;) {
        if (std::memcmp(aCopies_[k]->aPalette, palette, used) != 0) continue;
        aCopies_[k]->uLastUse = uUses_;
        if (k + 1 != aCopies_.size()) std::swap(aCopies_[k], aCopies_.back());
        return aCopies_.back().get();
    }
    std::unique_ptr<COPY> fresh;
    if (i32(aCopies_.size()) >= RGB_CACHE_COPIES) {
        // The least recently used copy makes room.
        auto oldest = std::min_element(aCopies_.begin(), aCopies_.end(),
                                       [](const auto& a, const auto& b) { return a->uLastUse < b->uLastUse; });
        fresh = std::move(*oldest);
        aCopies_.erase(oldest);
        std::fill(fresh->aFrom.begin(), fresh->aFrom.end(), 0);
        std::fill(fresh->aTo.begin(), fresh->aTo.end(), 0);
        fresh->iWholeRows = 0;
    } else {
        // A copy the heap has no room for is not made: the image is drawn
        // by looking its pixels up.
        fresh = sysTryAlloc(std::unique_ptr<COPY>(), [&] {
            aCopies_.reserve(RGB_CACHE_COPIES);
            auto c = std::make_unique<COPY>();
            c->pPixels.reset(new u16[size_t(w) * size_t(h)]);
            c->aFrom.assign(size_t(h), 0);
            c->aTo.assign(size_t(h), 0);
            return c;
        });
        if (!fresh) return nullptr;
    }
    std::memcpy(fresh->aPalette, palette, sizeof fresh->aPalette);
    fresh->uLastUse = uUses_;
    aCopies_.push_back(std::move(fresh));
    return aCopies_.back().get();
}

const u16* RGBCACHE::rgbRows(const u8* indexes, i32 w, i32 h, const u16* palette, i32 col, i32 cols, i32 row,
                             i32 rows) {
    if (!indexes || !palette || w <= 0 || h <= 0 || i64(w) * h > RGB_CACHE_MAX_PIXELS) return nullptr;
    if (cols <= 0 || rows <= 0 || col < 0 || row < 0 || col + cols > w || row + rows > h) return nullptr;
    rgbUsedEntries(indexes, w, h);
    COPY* c = copyFor(palette, w, h);
    if (!c) return nullptr;
    const u16* at = c->pPixels.get() + size_t(row) * size_t(w) + size_t(col);
    // A copy converted whole has nothing left to look at.
    if (c->iWholeRows == h) return at;
    const u16 left = u16(col), right = u16(col + cols);
    for (i32 r = row; r < row + rows; ++r) {
        u16& lo = c->aFrom[size_t(r)];
        u16& hi = c->aTo[size_t(r)];
        if (left >= lo && right <= hi) continue;
        const u8* in = indexes + size_t(r) * size_t(w);
        u16* out = c->pPixels.get() + size_t(r) * size_t(w);
        auto convert = [&](i32 from, i32 to) {
            for (i32 x = from; x < to; ++x) out[x] = palette[in[x]];
        };
        if (lo >= hi) {
            convert(left, right);
            lo = left;
            hi = right;
        } else {
            // The row's converted columns stay one span: what lies between
            // it and the rectangle is converted too.
            if (left < lo) convert(left, lo);
            if (right > hi) convert(hi, right);
            lo = std::min(lo, left);
            hi = std::max(hi, right);
        }
        if (lo == 0 && hi == w) ++c->iWholeRows;
    }
    return at;
}
