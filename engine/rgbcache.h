// RGBCACHE: RGB565 copies of an indexed image's pixels under the palette
// banks it is drawn with, so that drawing it again is a 16-bit row copy (or a
// keyed one) instead of a table lookup per pixel.
//
// A copy is kept per palette, made lazily as draws reach its pixels (per
// row, one span of columns that grows to take in each draw), and checked on
// every use against the palette's entries that the index bytes reach (the
// copy drawn last first): a palette whose colours there changed (also one
// swapped in at the same address) finds no copy and gets a fresh one. The image's owner calls
// rgbForget when it changes the index bytes. Memory is bounded: at most
// RGB_CACHE_COPIES copies per image, the least recently used replaced, and
// pages of a copy become resident only for the blocks converted; images
// larger than RGB_CACHE_MAX_PIXELS are never copied.
#pragma once

#include "engine/types.h"

#include <memory>
#include <vector>

constexpr i32 RGB_CACHE_COPIES = 8;
constexpr i64 RGB_CACHE_MAX_PIXELS = i64(4) << 20;

class RGBCACHE {
public:
    // The RGB565 values of the rows row .. row + rows - 1, columns col ..
    // col + cols - 1 of the w x h index bytes (rows w bytes apart) under the
    // 256 entries of palette, converted where they were not yet: a pointer
    // to the value of (col, row) in rows w values apart, or null when the
    // image is too large for a copy. The rectangle lies inside the image.
    const u16* rgbRows(const u8* indexes, i32 w, i32 h, const u16* palette, i32 col, i32 cols, i32 row,
                       i32 rows);
    // Drops every copy (the index bytes changed).
    void rgbForget() {
        aCopies_.clear();
        iUsed_ = -1;
    }
    // The palette entries the w x h index bytes reach, found now when not
    // yet known; a cache of another image with the same index bytes may be
    // told it, so that its first draw need not look through them.
    i32 rgbUsedEntries(const u8* indexes, i32 w, i32 h);
    void rgbKnowUsedEntries(i32 used) { iUsed_ = used; }
    // The copies held (for tests).
    size_t rgbCopyCount() const { return aCopies_.size(); }

private:
    struct COPY {
        u16 aPalette[256];
        std::unique_ptr<u16[]> pPixels; // left uninitialised: untouched pages stay unmapped
        std::vector<u16> aFrom, aTo;    // per row, the columns converted: [from, to)
        i32 iWholeRows = 0;             // rows converted from the first column to the last
        u64 uLastUse = 0;
    };
    COPY* copyFor(const u16* palette, i32 w, i32 h);

    std::vector<std::unique_ptr<COPY>> aCopies_;
    // The palette entries the index bytes can reach (their largest index
    // plus one), found on the first use: only these tell two palettes' copies
    // apart. -1 until then.
    i32 iUsed_ = -1;
    u64 uUses_ = 0;
};
