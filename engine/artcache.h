// ARTCACHE: a process-wide store of what the pack's art decodes to, for a
// driver that makes many games in one process from the same install folder
// (the fuzzers), so that each game's loading copies its pictures and bank
// tables instead of decoding them again. Off unless the driver switches it
// on; off, every decode runs as it always does.
//
// A stored decode is found only by the exact bytes it was made from (and
// the kind of decode), compared in full, so a changed entry is decoded anew
// and never meets a stale result. What a lookup hands out is the caller's
// own copy, made from a result that is never drawn or changed, so nothing a
// game does to its art reaches the store or another game. The store keeps
// at most ART_CACHE_MAX_BYTES; decodes past that are not stored. Not for
// use from several threads.
#pragma once

#include "engine/tryalloc.h"

#include "engine/image.h"
#include "engine/types.h"

#include <cstddef>
#include <memory>
#include <utility>

constexpr size_t ART_CACHE_MAX_BYTES = size_t(256) << 20;

// The decodes the store tells apart: the same bytes decode differently
// under each.
enum class ARTKIND : u8 {
    PALETTED, // a paletted picture entry (PALIMAGE)
    PNG,      // a PNG file (imgCreateFromPng)
    BANK,     // a sprite bank's tables (SPRITEBANK)
};

// What a picture's decode made of its bytes: the picture, null when it made
// none, and the numbers a paletted picture keeps beside it. A copy has a
// picture of its own.
struct ARTDECODE {
    std::unique_ptr<IMAGE> pImage_;
    i32 iPaletteCount_ = 0;
    i32 iPaletteSize_ = 0;
    i32 iWidth_ = 0;
    i32 iHeight_ = 0;

    ARTDECODE() = default;
    ARTDECODE(ARTDECODE&&) = default;
    ARTDECODE& operator=(ARTDECODE&&) = default;
    ARTDECODE(const ARTDECODE& other)
        : pImage_(other.pImage_ ? imgCopy(*other.pImage_) : nullptr), iPaletteCount_(other.iPaletteCount_),
          iPaletteSize_(other.iPaletteSize_), iWidth_(other.iWidth_), iHeight_(other.iHeight_) {}
    ARTDECODE& operator=(const ARTDECODE&) = delete;
    // The memory a stored copy takes.
    size_t artBytes() const {
        return pImage_ ? size_t(pImage_->wPitch_) * pImage_->wHeight_ + 2 * pImage_->imgPaletteLength() : 0;
    }
};

// Switches the store on or off; switching it off empties it.
void artCacheSwitch(bool on);
bool artCacheOn();

// The store's result of this kind for exactly these bytes, null for none.
const void* artCacheFind(ARTKIND kind, const u8* data, size_t size);
// Keeps a result for these bytes, unless the store is full.
void artCacheKeep(ARTKIND kind, const u8* data, size_t size, std::shared_ptr<const void> made, size_t bytes);

// decode(data, size), a T: when the store is on, a copy of the result
// stored for these bytes, or the decode, a copy of which is stored. T is
// copyable and tells its size by artBytes().
template <class T, class DECODE>
T artCacheDecode(ARTKIND kind, const u8* data, size_t size, DECODE decode) {
    // Out of memory, nothing is made; a result the heap has no room to keep
    // a copy of is handed out all the same.
    return sysTryAlloc(T(), [&] {
        if (!artCacheOn()) return decode(data, size);
        if (const void* kept = artCacheFind(kind, data, size)) return T(*static_cast<const T*>(kept));
        T made = decode(data, size);
        sysTryAlloc(false, [&] {
            artCacheKeep(kind, data, size, std::make_shared<const T>(made), made.artBytes());
            return true;
        });
        return made;
    });
}
