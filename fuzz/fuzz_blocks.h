// Large blocks kept for the next game, for a fuzz target that makes and frees
// a game per input under the address checks. The allocator maps every block
// of 128 KB or more afresh and unmaps it when it leaves the quarantine, so
// each game's screen-sized pictures cost their page faults (and those of
// their shadow) again, several hundred an input. Included by one source of a
// program, this header replaces the global operator new and delete: a freed
// block that large is kept, poisoned, and handed out again for a request of
// exactly its size; every other block is the allocator's as before. A kept
// block is never reachable by the game: an access to it is reported as a use
// after poison, deleting it again stops the program with the stack, and a
// block handed out again has its exact size, so its ends are still checked.
// Without the address checks nothing is replaced.
#pragma once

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

namespace fuzzblocks {

// Blocks at least this large are kept (the allocator's own size classes end
// below it and reuse their memory already).
constexpr size_t kLarge = 128 * 1024;
// At most this many blocks and this many bytes are kept.
constexpr size_t kSlots = 48;
constexpr size_t kKeepBytes = size_t(64) << 20;
// A block handed out again starts as the allocator's would: its first bytes
// filled with the allocator's byte, the rest as it was.
constexpr size_t kFillBytes = 4096;
constexpr unsigned char kFillByte = 0xbe;
// Large blocks of the allocator's counted by a hash of their address, so
// that the delete of a small block, nearly every delete, asks the allocator
// nothing.
constexpr size_t kBuckets = 4096;

struct KEPT {
    void* p = nullptr;
    size_t size = 0;
};

struct BLOCKS {
    KEPT slot[kSlots];
    size_t bytes = 0;
    uint16_t large[kBuckets] = {};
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

// A kept block of exactly this size, or null.
inline void* take(size_t size) {
    BLOCKS& b = blocks();
    void* p = nullptr;
    b.lock();
    for (KEPT& k : b.slot)
        if (k.p && k.size == size) {
            p = k.p;
            k = KEPT();
            b.bytes -= size;
            break;
        }
    b.unlock();
    if (p) {
        ASAN_UNPOISON_MEMORY_REGION(p, size);
        std::memset(p, kFillByte, size < kFillBytes ? size : kFillBytes);
    }
    return p;
}

// Keeps a freed large block; false when there is no room (the caller frees it).
inline bool keep(void* p, size_t size) {
    BLOCKS& b = blocks();
    bool kept = false;
    b.lock();
    if (b.bytes + size <= kKeepBytes)
        for (KEPT& k : b.slot)
            if (!k.p) {
                k.p = p;
                k.size = size;
                b.bytes += size;
                kept = true;
                break;
            }
    b.unlock();
    if (kept) ASAN_POISON_MEMORY_REGION(p, size);
    return kept;
}

inline void* allocate(size_t size) {
    if (size < kLarge) return std::malloc(size ? size : 1);
    if (void* p = take(size)) return p;
    void* p = std::malloc(size);
    if (p) {
        BLOCKS& b = blocks();
        b.lock();
        ++b.large[bucket(p)];
        b.unlock();
    }
    return p;
}

inline void release(void* p) {
    if (!p) return;
    BLOCKS& b = blocks();
    // Not a large block, or not the allocator's (freed already: it reports it).
    if (b.large[bucket(p)] == 0 || !__sanitizer_get_ownership(p)) {
        std::free(p);
        return;
    }
    const size_t size = __sanitizer_get_allocated_size(p);
    if (size < kLarge) {
        std::free(p);
        return;
    }
    if (__asan_address_is_poisoned(p)) {
        std::fprintf(stderr, "fuzz blocks: a block deleted twice (%p)\n", p);
        __sanitizer_print_stack_trace();
        std::abort();
    }
    if (keep(p, size)) return;
    b.lock();
    --b.large[bucket(p)];
    b.unlock();
    std::free(p);
}

} // namespace fuzzblocks

void* operator new(size_t size) {
    if (void* p = fuzzblocks::allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return fuzzblocks::allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return fuzzblocks::allocate(size); }
void operator delete(void* p) noexcept { fuzzblocks::release(p); }
void operator delete[](void* p) noexcept { fuzzblocks::release(p); }
void operator delete(void* p, size_t) noexcept { fuzzblocks::release(p); }
void operator delete[](void* p, size_t) noexcept { fuzzblocks::release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { fuzzblocks::release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { fuzzblocks::release(p); }

#endif
