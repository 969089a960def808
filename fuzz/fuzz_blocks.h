// Large blocks kept for the next game, for a fuzz target that makes and frees
// a game per input under the address checks. The allocator maps every block
// of 128 KB or more afresh and unmaps it when it leaves the quarantine, so
// each game's screen-sized pictures cost their page faults (and those of
// their shadow) again, several hundred an input.
//
// Included by one source of a program linked with FUZZ_BLOCKS_WRAP
// (CMakeLists.txt), this header takes the program's calls of the global
// operator new and delete, free and realloc. A request under 128 KB goes on
// to the address checker's own operator, as does the delete of such a
// block, so the checker still tells new from new[] and reports a delete of
// the other kind. A large block is made by the checker's operator of its
// kind too, kPlaces times as long as asked, and handed out at its first
// place. Its delete, when it matches how the block was made, keeps it in a
// queue, its bytes marked freed in the checker's shadow: it is handed out
// again for a request of exactly its size and kind, at its next place, with
// the memory it has faulted in moved there. A place is never handed out
// twice: after its last place the block rests, its pages given back and its
// bytes still marked freed, and at last goes back to the checker, whose
// quarantine then holds it as it holds any block. So a stale pointer of any
// earlier time of a block points into bytes marked freed, and is reported
// as a use after free, for longer than the checker alone would report it:
// while the block is kept, handed out again, resting (64 MB of blocks) or
// in the checker's quarantine. A delete of the other kind or size, and a free or realloc of
// a large block, go on to the checker at the block's start, which reports
// them as it does (alloc-dealloc-mismatch, new-delete-type-mismatch);
// deleting or freeing a block through the pointer of an earlier time stops
// the program with the stack. A block handed out has its exact size and the
// bytes after it (to the next place) marked as the checker's redzone, so its
// ends are still checked and named as the checker names them
// (heap-buffer-overflow), and it reads as a block the checker made afresh.
// The table of the blocks handed out hides their addresses from the leak
// checker, which still reports a large block the program lost. Without the
// address checks nothing is taken.
//
// The program gives FUZZ_BLOCKS_CHECKER_OPTIONS as its own address checks'
// defaults (__asan_default_options), so that the quarantine and the fill of
// a new block this header follows are the checker's.
#pragma once

// The checker's quarantine in MB, and the byte and the length it fills the
// start of a new block with (the rest of a large block is fresh memory,
// zeros).
#define FUZZ_BLOCKS_QUARANTINE_MB 16
#define FUZZ_BLOCKS_FILL_BYTE 190
#define FUZZ_BLOCKS_FILL_BYTES 4096
#define FUZZ_BLOCKS_TEXT(x) #x
#define FUZZ_BLOCKS_NUMBER(x) FUZZ_BLOCKS_TEXT(x)
#define FUZZ_BLOCKS_CHECKER_OPTIONS                                                                  \
    "quarantine_size_mb=" FUZZ_BLOCKS_NUMBER(FUZZ_BLOCKS_QUARANTINE_MB)                              \
    ":malloc_fill_byte=" FUZZ_BLOCKS_NUMBER(FUZZ_BLOCKS_FILL_BYTE)                                   \
    ":max_malloc_fill_size=" FUZZ_BLOCKS_NUMBER(FUZZ_BLOCKS_FILL_BYTES)

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FUZZ_BLOCKS_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define FUZZ_BLOCKS_ASAN 1
#endif

#ifdef FUZZ_BLOCKS_ASAN

#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#ifndef MREMAP_DONTUNMAP
#define MREMAP_DONTUNMAP 4
#endif

// The allocator's own questions (not in every compiler's headers).
extern "C" int __sanitizer_get_ownership(const volatile void* p);
extern "C" size_t __sanitizer_get_allocated_size(const volatile void* p);

// The address checker's operators and functions, which the wrapped names
// reach.
extern "C" {
void* __real__Znwm(size_t size);
void* __real__Znam(size_t size);
void* __real__ZnwmRKSt9nothrow_t(size_t size, const std::nothrow_t&) noexcept;
void* __real__ZnamRKSt9nothrow_t(size_t size, const std::nothrow_t&) noexcept;
void __real__ZdlPv(void* p) noexcept;
void __real__ZdaPv(void* p) noexcept;
void __real__ZdlPvm(void* p, size_t size) noexcept;
void __real__ZdaPvm(void* p, size_t size) noexcept;
void __real__ZdlPvRKSt9nothrow_t(void* p, const std::nothrow_t&) noexcept;
void __real__ZdaPvRKSt9nothrow_t(void* p, const std::nothrow_t&) noexcept;
void __real_free(void* p) noexcept;
void* __real_realloc(void* p, size_t size) noexcept;
}

namespace fuzzblocks {

// Blocks at least this large are kept (the allocator's own size classes end
// below it and reuse their memory already).
constexpr size_t kLarge = 128 * 1024;
// At most this many blocks and this many bytes are kept; beyond, the
// longest kept goes back to the allocator (whose quarantine then holds it
// in turn). A game makes about 16 large requests an input.
constexpr size_t kSlots = 256;
constexpr size_t kKeepBytes = size_t(64) << 20;
// A block whose places are all used rests, its pages given back and its
// shadow still marked freed (an eighth of its length), before it goes back
// to the allocator: at most this many blocks and this many bytes of their
// whole length (64 MB: two games' large requests of 8 MB an input, each of
// their places handed out once, before the allocator's quarantine holds
// them in turn). The leak checker reads every kept and resting block whole.
constexpr size_t kRestSlots = 64;
constexpr size_t kRestBytes = size_t(64) << 20;
// At most this many large blocks handed out are known; a block beyond them
// is the allocator's alone.
constexpr size_t kLiveSlots = 512;
// A block handed out again starts as the allocator's would: its first bytes
// filled with the allocator's byte, the rest zeros.
constexpr size_t kFillBytes = FUZZ_BLOCKS_FILL_BYTES;
constexpr unsigned char kFillByte = FUZZ_BLOCKS_FILL_BYTE;
// The places of the large blocks known here counted by a hash of their
// address, so that the delete of a small block, nearly every delete, looks
// at nothing else: some 1,500 places in 128 K buckets, one small delete in
// eighty or so looks further.
constexpr size_t kBucketBits = 17;
constexpr size_t kBuckets = size_t(1) << kBucketBits;
// A large block is made kPlaces times a place long, a place being its size
// rounded up to whole pages and a page more (so that the pages of two
// places are apart, and a place ends in a page or more of redzone). It is
// handed out at its places in turn, each once. The pages a place has
// faulted in move on with it to the next (only its first and last, which
// it shares with the redzones, fault anew), so a block costs its page
// faults once for kPlaces times it is handed out; the shadow of the places
// left stays marked freed, an eighth of their size each.
constexpr size_t kPlaces = 4;
constexpr size_t kPage = 4096;
inline size_t span(size_t size) { return ((size + kPage - 1) & ~(kPage - 1)) + kPage; }
inline size_t made(size_t size) { return kPlaces * span(size); }

// How a block was asked for (new or new[]), or how a call gives it back
// (free and realloc take no block made by new).
enum KIND : uint8_t { KIND_NEW, KIND_ARRAY, KIND_MALLOC };

// A large block: where the checker made it (its base), which of its places
// was handed out last and its size as asked. A block handed out is the
// program's: its base is kept inverted, so that the leak checker does not
// take this table for a reference to it and still reports a block the
// program lost. The kept blocks are this header's own and stay reachable.
struct BLOCK {
    uintptr_t where = 0; // the base, inverted while the block is handed out
    size_t place = 0;
    size_t size = 0;
    KIND kind = KIND_NEW;

    char* base(bool live) const { return reinterpret_cast<char*>(live ? ~where : where); }
    char* at(bool live, size_t i) const { return base(live) + i * span(size); }
    char* handedOut() const { return at(true, place); }
};

struct BLOCKS {
    BLOCK kept[kSlots]; // the kept blocks, the longest kept first
    size_t keptCount = 0;
    size_t bytes = 0;
    BLOCK rest[kRestSlots]; // the blocks whose places are all used, the longest resting first
    size_t restCount = 0;
    size_t restBytes = 0;
    BLOCK live[kLiveSlots]; // the large blocks handed out
    size_t liveCount = 0;
    uint16_t known[kBuckets] = {}; // every place of every block known
    std::atomic_flag busy = ATOMIC_FLAG_INIT;

    void lock() {
        while (busy.test_and_set(std::memory_order_acquire)) {
        }
    }
    void unlock() { busy.clear(std::memory_order_release); }
};

inline BLOCKS& blocks() {
    static BLOCKS b; // trivially destroyed: the kept blocks stay reachable
    return b;
}

inline size_t bucket(const void* p) { return size_t((uint64_t(uintptr_t(p)) * 0x9E3779B97F4A7C15u) >> (64 - kBucketBits)); }

// Counts a block's places in (+1) or out (-1) of the known buckets.
inline void countPlaces(BLOCKS& b, const char* base, size_t size, int by) {
    for (size_t i = 0; i < kPlaces; ++i) b.known[bucket(base + i * span(size))] += uint16_t(by);
}

inline void removeAt(BLOCK* list, size_t* count, size_t i) {
    std::memmove(list + i, list + i + 1, (*count - i - 1) * sizeof(BLOCK));
    --*count;
}

// The checker's delete of a block's kind, at its base.
inline void checkerDelete(char* base, KIND kind) {
    if (kind == KIND_ARRAY) __real__ZdaPv(base);
    else __real__ZdlPv(base);
}

// The checker's marks in its shadow, a byte for every 8 bytes: what its
// reports call a freed block's bytes and a block's redzone.
constexpr size_t kGranule = 8;
constexpr unsigned char kShadowFreed = 0xfd, kShadowRedzone = 0xfa;
inline unsigned char* shadowOf(const void* p) {
    size_t scale = 0, offset = 0;
    __asan_get_shadow_mapping(&scale, &offset);
    return reinterpret_cast<unsigned char*>((uintptr_t(p) >> scale) + offset);
}

// Sets the shadow bytes from `from` to `to` to v. The checker takes the
// library's memset and the program's own stores for ones to check: these
// stores are neither.
__attribute__((no_sanitize_address)) inline void fillShadow(unsigned char* from, unsigned char* to, unsigned char v) {
    volatile unsigned char* byte = from;
    for (; byte < to && uintptr_t(byte) % sizeof(uint64_t); ++byte) *byte = v;
    volatile uint64_t* word = reinterpret_cast<volatile uint64_t*>(const_cast<unsigned char*>(byte));
    for (; reinterpret_cast<uintptr_t>(word + 1) <= uintptr_t(to); ++word) *word = uint64_t(v) * 0x0101010101010101u;
    for (byte = reinterpret_cast<volatile unsigned char*>(word); byte < to; ++byte) *byte = v;
}

// Marks the place at p as a block of size bytes handed out: addressable,
// the last granule in part, and the bytes from its end to the next place a
// redzone. The place's shadow was never marked before.
inline void markHandedOut(char* p, size_t size) {
    const size_t whole = size / kGranule * kGranule;
    unsigned char* shadow = shadowOf(p + whole);
    if (size % kGranule) fillShadow(shadow, shadow + 1, static_cast<unsigned char>(size % kGranule)), ++shadow;
    fillShadow(shadow, shadowOf(p + span(size)), kShadowRedzone);
}

// Marks the block of size bytes at p freed.
inline void markFreed(char* p, size_t size) {
    unsigned char* shadow = shadowOf(p);
    fillShadow(shadow, shadow + (size + kGranule - 1) / kGranule, kShadowFreed);
}

// The pages wholly inside length bytes from p (the allocator's own bytes
// before a block's base are in none).
inline char* firstPage(char* p) { return reinterpret_cast<char*>((uintptr_t(p) + kPage - 1) & ~(kPage - 1)); }
inline size_t pagesLength(char* p, size_t length) {
    const uintptr_t lo = uintptr_t(firstPage(p)), hi = (uintptr_t(p) + length) & ~(kPage - 1);
    return hi > lo ? hi - lo : 0;
}

// Gives back the pages inside length bytes from p.
inline void releasePages(char* p, size_t length) {
    if (const size_t n = pagesLength(p, length)) madvise(firstPage(p), n, MADV_DONTNEED);
}

// Moves the pages wholly inside the place at `from` to the one at `to`
// (whole pages apart), leaving fresh pages behind, which read as zeros (the
// leak checker reads a kept block whole). Where they cannot move they are
// given back, and the new place faults its own.
inline void movePages(char* from, char* to, size_t size) {
    const size_t n = pagesLength(from, size);
    if (!n) return;
    char* const src = firstPage(from);
    if (mremap(src, n, n, MREMAP_MAYMOVE | MREMAP_FIXED | MREMAP_DONTUNMAP, to + (src - from)) == MAP_FAILED)
        releasePages(from, size);
}

// Records a large block handed out at one of its places (the lock held);
// false when the table is full.
inline bool addLive(BLOCKS& b, char* base, size_t place, size_t size, KIND kind) {
    if (b.liveCount == kLiveSlots) return false;
    b.live[b.liveCount++] = BLOCK{~uintptr_t(base), place, size, kind};
    return true;
}

// Gives a block handed out again the contents of a fresh one.
inline void refill(void* p, size_t size) {
    const size_t filled = size < kFillBytes ? size : kFillBytes;
    std::memset(p, kFillByte, filled);
    std::memset(static_cast<char*>(p) + filled, 0, size - filled);
}

// The longest kept block of this size and kind, handed out at its next
// place; or null.
inline void* take(size_t size, KIND kind) {
    BLOCKS& b = blocks();
    BLOCK k;
    bool found = false;
    b.lock();
    size_t first = 0;
    while (first < b.keptCount && (b.kept[first].size != size || b.kept[first].kind != kind)) ++first;
    if (first < b.keptCount) {
        k = b.kept[first];
        found = addLive(b, k.base(false), k.place + 1, size, kind);
        if (found) {
            removeAt(b.kept, &b.keptCount, first);
            b.bytes -= size;
        }
    }
    b.unlock();
    if (!found) return nullptr;
    char* last = k.at(false, k.place);
    char* p = k.at(false, k.place + 1);
    movePages(last, p, size);
    markHandedOut(p, size);
    refill(p, size);
    return p;
}

// A large block the checker's operator made (all its places), handed out at
// its first place and known from now on. Where no more can be known it goes
// back and the checker makes one of the size asked (remake).
template <class REMAKE>
inline void* fresh(void* block, size_t size, KIND kind, REMAKE remake) {
    if (!block) return block;
    char* base = static_cast<char*>(block);
    BLOCKS& b = blocks();
    b.lock();
    for (size_t i = 0; i < b.liveCount; ++i)
        if (b.live[i].base(true) == base) { // one deleted where this header does not see it
            countPlaces(b, base, b.live[i].size, -1);
            removeAt(b.live, &b.liveCount, i);
            break;
        }
    const bool known = addLive(b, base, 0, size, kind);
    if (known) countPlaces(b, base, size, +1);
    b.unlock();
    if (!known) {
        checkerDelete(base, kind);
        return remake();
    }
    markHandedOut(base, size);
    return base;
}

// A block given back twice, as the checker reports it.
[[noreturn]] inline void deletedTwice(void* p) {
    std::fprintf(stderr, "fuzz blocks: attempting double-free on %p (a large block deleted twice)\n", p);
    __sanitizer_print_stack_trace();
    std::abort();
}

// Whether p is one of the block's places.
inline bool placeOf(const BLOCK& k, bool live, const void* p) {
    for (size_t i = 0; i < kPlaces; ++i)
        if (k.at(live, i) == p) return true;
    return false;
}

// The block handed out at p, or liveCount (the lock held).
inline size_t liveAt(const BLOCKS& b, const void* p) {
    size_t i = 0;
    while (i < b.liveCount && b.live[i].handedOut() != p) ++i;
    return i;
}

// Whether p is a place of a block known here, handed out, kept or resting,
// other than where one is handed out: a pointer of an earlier time of the
// block (the lock held).
inline bool anEarlierTime(const BLOCKS& b, const void* p) {
    for (size_t j = 0; j < b.liveCount; ++j)
        if (placeOf(b.live[j], true, p)) return true;
    for (size_t j = 0; j < b.keptCount; ++j)
        if (placeOf(b.kept[j], false, p)) return true;
    for (size_t j = 0; j < b.restCount; ++j)
        if (placeOf(b.rest[j], false, p)) return true;
    return false;
}

// The checker's own call for a block given back as the program called it
// (of the kind and size it named), at the block's base: it reports what is
// wrong with it, or frees it.
inline void checkerGiveBack(char* base, KIND kind, size_t sized) {
    if (kind == KIND_MALLOC) __real_free(base);
    else if (sized && kind == KIND_ARRAY) __real__ZdaPvm(base, sized);
    else if (sized) __real__ZdlPvm(base, sized);
    else checkerDelete(base, kind);
}

// A block at its last place, deleted: its last place marked freed, it rests
// (the longest resting go back to the allocator) and its pages are given
// back. Called with the lock held; lets it go.
inline void rest(BLOCKS& b, BLOCK k, char* base) {
    BLOCK out[kRestSlots];
    size_t outCount = 0;
    while (b.restCount == kRestSlots || b.restBytes + made(k.size) > kRestBytes) {
        out[outCount++] = b.rest[0];
        b.restBytes -= made(b.rest[0].size);
        countPlaces(b, b.rest[0].base(false), b.rest[0].size, -1);
        removeAt(b.rest, &b.restCount, 0);
    }
    k.where = uintptr_t(base);
    b.rest[b.restCount++] = k;
    b.restBytes += made(k.size);
    countPlaces(b, base, k.size, +1);
    markFreed(k.at(false, k.place), k.size);
    b.unlock();
    releasePages(base, made(k.size));
    for (size_t j = 0; j < outCount; ++j) checkerDelete(out[j].base(false), out[j].kind);
}

// The delete (or free) of a large block handed out here: kept when it
// matches how the block was made and the block has places left; else given
// to the checker (checkerGiveBack, which reports a mismatch; a block at its
// last place goes to its quarantine). Another place of a block handed out,
// or a place of a kept block, is the delete of an earlier time of the
// block: the program stops. False for a block this header does not know,
// which the caller passes on.
inline bool keep(void* p, KIND kind, size_t sized) {
    BLOCKS& b = blocks();
    if (!p || b.known[bucket(p)] == 0) return false;
    b.lock();
    const size_t i = liveAt(b, p);
    if (i == b.liveCount) {
        const bool earlier = anEarlierTime(b, p);
        b.unlock();
        if (earlier) deletedTwice(p);
        return false;
    }
    BLOCK k = b.live[i];
    char* base = k.base(true);
    removeAt(b.live, &b.liveCount, i);
    countPlaces(b, base, k.size, -1);
    // Not the block known (one freed where this header does not see it and
    // made again there by the allocator): the checker's.
    if (!__sanitizer_get_ownership(base) || __sanitizer_get_allocated_size(base) != made(k.size)) {
        b.unlock();
        return false;
    }
    const bool matches = k.kind == kind && (!sized || sized == k.size);
    if (!matches || k.size > kKeepBytes || made(k.size) > kRestBytes) {
        b.unlock();
        if (matches) checkerDelete(base, kind);
        else checkerGiveBack(base, kind, sized);
        return true;
    }
    if (k.place + 1 == kPlaces) {
        rest(b, k, base);
        return true;
    }
    // Room for it: the longest kept go back to the allocator.
    BLOCK out[kSlots];
    size_t outCount = 0;
    while (b.keptCount == kSlots || b.bytes + k.size > kKeepBytes) {
        out[outCount++] = b.kept[0];
        b.bytes -= b.kept[0].size;
        countPlaces(b, b.kept[0].base(false), b.kept[0].size, -1);
        removeAt(b.kept, &b.keptCount, 0);
    }
    k.where = uintptr_t(base);
    b.kept[b.keptCount++] = k;
    b.bytes += k.size;
    countPlaces(b, base, k.size, +1);
    markFreed(k.at(false, k.place), k.size);
    b.unlock();
    for (size_t j = 0; j < outCount; ++j) checkerDelete(out[j].base(false), out[j].kind);
    return true;
}

// A request of the program: a large one is served from the kept blocks, or
// made by the checker's operator (make, with all its places) and known from
// then on.
template <class MAKE>
inline void* allocate(size_t size, KIND kind, MAKE make) {
    if (size < kLarge) return make(size);
    if (void* p = take(size, kind)) return p;
    if (size > SIZE_MAX / kPlaces - 2 * kPage) return make(size); // the checker's own refusal
    return fresh(make(made(size)), size, kind, [&] { return make(size); });
}

// A realloc of a large block handed out here goes to the checker at its
// base, which reports that it was not made by malloc; one of an earlier
// time stops the program.
inline bool reallocLarge(void* p, size_t size, void** result) {
    BLOCKS& b = blocks();
    if (!p || b.known[bucket(p)] == 0) return false;
    b.lock();
    const size_t i = liveAt(b, p);
    char* base = nullptr;
    if (i < b.liveCount) {
        base = b.live[i].base(true);
        countPlaces(b, base, b.live[i].size, -1);
        removeAt(b.live, &b.liveCount, i);
    }
    const bool earlier = !base && anEarlierTime(b, p);
    b.unlock();
    if (earlier) deletedTwice(p);
    if (!base) return false;
    *result = __real_realloc(base, size);
    return true;
}

} // namespace fuzzblocks

extern "C" {
void* __wrap__Znwm(size_t size) {
    return fuzzblocks::allocate(size, fuzzblocks::KIND_NEW, [](size_t n) { return __real__Znwm(n); });
}
void* __wrap__Znam(size_t size) {
    return fuzzblocks::allocate(size, fuzzblocks::KIND_ARRAY, [](size_t n) { return __real__Znam(n); });
}
void* __wrap__ZnwmRKSt9nothrow_t(size_t size, const std::nothrow_t& nt) noexcept {
    return fuzzblocks::allocate(size, fuzzblocks::KIND_NEW, [&](size_t n) { return __real__ZnwmRKSt9nothrow_t(n, nt); });
}
void* __wrap__ZnamRKSt9nothrow_t(size_t size, const std::nothrow_t& nt) noexcept {
    return fuzzblocks::allocate(size, fuzzblocks::KIND_ARRAY, [&](size_t n) { return __real__ZnamRKSt9nothrow_t(n, nt); });
}
void __wrap__ZdlPv(void* p) noexcept {
    if (!fuzzblocks::keep(p, fuzzblocks::KIND_NEW, 0)) __real__ZdlPv(p);
}
void __wrap__ZdaPv(void* p) noexcept {
    if (!fuzzblocks::keep(p, fuzzblocks::KIND_ARRAY, 0)) __real__ZdaPv(p);
}
void __wrap__ZdlPvm(void* p, size_t size) noexcept {
    if (!fuzzblocks::keep(p, fuzzblocks::KIND_NEW, size)) __real__ZdlPvm(p, size);
}
void __wrap__ZdaPvm(void* p, size_t size) noexcept {
    if (!fuzzblocks::keep(p, fuzzblocks::KIND_ARRAY, size)) __real__ZdaPvm(p, size);
}
void __wrap__ZdlPvRKSt9nothrow_t(void* p, const std::nothrow_t& nt) noexcept {
    if (!fuzzblocks::keep(p, fuzzblocks::KIND_NEW, 0)) __real__ZdlPvRKSt9nothrow_t(p, nt);
}
void __wrap__ZdaPvRKSt9nothrow_t(void* p, const std::nothrow_t& nt) noexcept {
    if (!fuzzblocks::keep(p, fuzzblocks::KIND_ARRAY, 0)) __real__ZdaPvRKSt9nothrow_t(p, nt);
}
void __wrap_free(void* p) noexcept {
    if (!fuzzblocks::keep(p, fuzzblocks::KIND_MALLOC, 0)) __real_free(p);
}
void* __wrap_realloc(void* p, size_t size) noexcept {
    void* result = nullptr;
    return fuzzblocks::reallocLarge(p, size, &result) ? result : __real_realloc(p, size);
}
}

#endif
