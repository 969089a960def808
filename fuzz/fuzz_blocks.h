// Large blocks kept for the next game, for a fuzz target that makes and frees
// a game per input under the address checks. The allocator maps every block
// of 128 KB or more afresh and unmaps it when it leaves the quarantine, so
// each game's screen-sized pictures cost their page faults (and those of
// their shadow) again, several hundred an input.
//
// Included by one source of a program linked with FUZZ_BLOCKS_WRAP
// (CMakeLists.txt), this header takes the program's calls of the global
// operator new and delete. A request under 128 KB goes on to the address
// checker's own operator, as does the delete of such a block, so the checker
// still tells new from new[] and reports a delete of the other kind. A large
// block is made by the checker's operator of its kind too, twice as long as
// asked, and handed out at the start of its first half. Its delete, when it
// matches how the block was made, keeps it, poisoned, in a queue: it is
// handed out again for a request of exactly its size and kind, at its other
// half, and only once as many bytes of kept blocks as the checker's
// quarantine holds have been deleted after it, so a stale pointer into it is
// reported as a use after poison for at least as long as the checker alone
// would report it as a use after free, and through the new owner's time
// too. A delete of the other kind or size goes on to the checker, which
// reports it; deleting a kept block again, or deleting a block handed out
// again through the pointer of its last time, stops the program with the
// stack; a block handed out has its exact size, the bytes around it
// poisoned, so its ends are still checked, and reads as a block the checker
// made afresh. The table of the blocks handed out hides their addresses from
// the leak checker, which still reports a large block the program lost.
// Without the address checks nothing is taken.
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

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

// The allocator's own questions (not in every compiler's headers).
extern "C" int __sanitizer_get_ownership(const volatile void* p);
extern "C" size_t __sanitizer_get_allocated_size(const volatile void* p);

// The address checker's operators, which the wrapped names reach.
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
}

namespace fuzzblocks {

// Blocks at least this large are kept (the allocator's own size classes end
// below it and reuse their memory already).
constexpr size_t kLarge = 128 * 1024;
// A kept block is handed out again only once this many bytes of blocks
// kept after it (of any size and kind) have been deleted: the checker's
// quarantine, which counts the small blocks' deletes too and so lets a
// block go no later than this.
constexpr size_t kWaitBytes = size_t(FUZZ_BLOCKS_QUARANTINE_MB) << 20;
// At most this many blocks and this many bytes are kept; beyond, the
// longest kept goes back to the allocator (whose quarantine then holds it
// in turn). A game's blocks waiting and those ready for the next game come
// to about 100 and 40 MB.
constexpr size_t kSlots = 256;
constexpr size_t kKeepBytes = 4 * kWaitBytes;
// At most this many large blocks handed out are known; a block beyond them
// is the allocator's alone.
constexpr size_t kLiveSlots = 512;
// A block handed out again starts as the allocator's would: its first bytes
// filled with the allocator's byte, the rest zeros.
constexpr size_t kFillBytes = FUZZ_BLOCKS_FILL_BYTES;
constexpr unsigned char kFillByte = FUZZ_BLOCKS_FILL_BYTE;
// The large blocks known here counted by a hash of their address, so that
// the delete of a small block, nearly every delete, looks at nothing else.
constexpr size_t kBuckets = 4096;
// A large block is made kPlaces times as long as asked (each place its size
// rounded up to kAlign), and each time it is handed out again it starts at
// its next place, the others poisoned: a stale pointer kept from its last
// time points into poisoned bytes, and its delete is told from the new
// owner's (and reported). Only the pages a program writes are ever mapped, so
// a place costs memory once it has been handed out.
constexpr size_t kPlaces = 2;
constexpr size_t kAlign = 16;
inline size_t span(size_t size) { return (size + kAlign - 1) & ~(kAlign - 1); }
inline size_t made(size_t size) { return kPlaces * span(size); }

// How a block was asked for: by new or by new[].
enum KIND : uint8_t { KIND_NEW, KIND_ARRAY };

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
    uint64_t keptAt = 0; // the bytes kept in all once this one was

    char* base(bool live) const { return reinterpret_cast<char*>(live ? ~where : where); }
    char* at(bool live, size_t i) const { return base(live) + i * span(size); }
    char* handedOut() const { return at(true, place); }
};

struct BLOCKS {
    BLOCK kept[kSlots]; // the kept blocks, the longest kept first
    size_t keptCount = 0;
    size_t bytes = 0;
    uint64_t keptInAll = 0; // the bytes of every block ever kept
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

inline size_t bucket(const void* p) { return (uintptr_t(p) >> 12) * 0x9E3779B1u % kBuckets; }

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

// Records a large block handed out at one of its places (the lock held);
// false when the table is full.
inline bool addLive(BLOCKS& b, char* base, size_t place, size_t size, KIND kind) {
    if (b.liveCount == kLiveSlots) return false;
    b.live[b.liveCount++] = BLOCK{~uintptr_t(base), place, size, kind, 0};
    return true;
}

// Gives a block handed out again the contents of a fresh one.
inline void refill(void* p, size_t size) {
    const size_t filled = size < kFillBytes ? size : kFillBytes;
    std::memset(p, kFillByte, filled);
    std::memset(static_cast<char*>(p) + filled, 0, size - filled);
}

// The longest kept block of this size and kind when kWaitBytes have been
// kept after it, handed out at its next place; or null.
inline void* take(size_t size, KIND kind) {
    BLOCKS& b = blocks();
    char* p = nullptr;
    b.lock();
    size_t first = 0;
    while (first < b.keptCount && (b.kept[first].size != size || b.kept[first].kind != kind)) ++first;
    if (first < b.keptCount && b.keptInAll - b.kept[first].keptAt >= kWaitBytes) {
        const BLOCK k = b.kept[first];
        const size_t place = (k.place + 1) % kPlaces;
        if (addLive(b, k.base(false), place, size, kind)) {
            removeAt(b.kept, &b.keptCount, first);
            b.bytes -= size;
            p = k.at(false, place);
        }
    }
    b.unlock();
    if (p) {
        ASAN_UNPOISON_MEMORY_REGION(p, size);
        refill(p, size);
    }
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
    ASAN_POISON_MEMORY_REGION(base + size, made(size) - size);
    return base;
}

[[noreturn]] inline void deletedTwice(void* p) {
    std::fprintf(stderr, "fuzz blocks: a block deleted twice (%p)\n", p);
    __sanitizer_print_stack_trace();
    std::abort();
}

// Whether p is one of the block's places.
inline bool placeOf(const BLOCK& k, bool live, const void* p) {
    for (size_t i = 0; i < kPlaces; ++i)
        if (k.at(live, i) == p) return true;
    return false;
}

// The delete of a large block handed out here: kept when it matches how the
// block was made; else given to the checker's own delete (of the kind and
// size the program named, at the block's base), which reports what is wrong
// with it. Another place of a block handed out, or a place of a kept block,
// is the delete of an earlier time of the block: the program stops. False
// for a block this header does not know, which the caller passes on.
inline bool keep(void* p, KIND kind, size_t sized) {
    BLOCKS& b = blocks();
    if (!p || b.known[bucket(p)] == 0) return false;
    b.lock();
    size_t i = 0;
    while (i < b.liveCount && b.live[i].handedOut() != p) ++i;
    if (i == b.liveCount) {
        bool earlier = false;
        for (size_t j = 0; j < b.liveCount && !earlier; ++j) earlier = placeOf(b.live[j], true, p);
        for (size_t j = 0; j < b.keptCount && !earlier; ++j) earlier = placeOf(b.kept[j], false, p);
        b.unlock();
        if (earlier) deletedTwice(p);
        return false;
    }
    BLOCK k = b.live[i];
    char* base = k.base(true);
    removeAt(b.live, &b.liveCount, i);
    // Not the block known (one freed where this header does not see it and
    // made again there by the allocator): the checker's. A delete of the
    // wrong kind or size, or a block too large to keep, goes to the checker
    // as the program called it, at the block's base.
    if (!__sanitizer_get_ownership(base) || __sanitizer_get_allocated_size(base) != made(k.size)) {
        countPlaces(b, base, k.size, -1);
        b.unlock();
        return false;
    }
    if (k.kind != kind || (sized && sized != k.size) || k.size > kKeepBytes) {
        countPlaces(b, base, k.size, -1);
        b.unlock();
        ASAN_UNPOISON_MEMORY_REGION(base, made(k.size));
        if (sized && sized != k.size) {
            if (kind == KIND_ARRAY) __real__ZdaPvm(base, sized);
            else __real__ZdlPvm(base, sized);
        } else {
            checkerDelete(base, kind);
        }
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
    b.keptInAll += k.size;
    k.keptAt = b.keptInAll;
    k.where = uintptr_t(base);
    b.kept[b.keptCount++] = k;
    b.bytes += k.size;
    ASAN_POISON_MEMORY_REGION(base, made(k.size));
    b.unlock();
    for (size_t j = 0; j < outCount; ++j) {
        char* outBase = out[j].base(false);
        ASAN_UNPOISON_MEMORY_REGION(outBase, made(out[j].size));
        checkerDelete(outBase, out[j].kind);
    }
    return true;
}

// A request of the program: a large one is served from the kept blocks, or
// made by the checker's operator (make, with all its places) and known from
// then on.
template <class MAKE>
inline void* allocate(size_t size, KIND kind, MAKE make) {
    if (size < kLarge) return make(size);
    if (void* p = take(size, kind)) return p;
    if (size > (SIZE_MAX - kAlign) / kPlaces) return make(size); // the checker's own refusal
    return fresh(make(made(size)), size, kind, [&] { return make(size); });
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
}

#endif
