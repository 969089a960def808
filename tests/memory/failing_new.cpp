/*
 * Replaces the global operator new and delete: throwing and nothrow forms share one allocate()
 * over malloc and free, and differ only in whether a refusal becomes std::bad_alloc or null.
 */
#include "tests/memory/failing_new.h"

#include <cstdlib>
#include <new>

FAILINGNEW& failingNew() {
    // Built on first use, so an allocation made by another file's static initialiser already finds
    // it ready.
    static FAILINGNEW f;
    return f;
}

namespace {

void* allocate(size_t size) {
    FAILINGNEW& f = failingNew();
    if (f.armed) {
        const uint64_t n = f.count++;
        // n is the count before this call: with failAt 2 the third armed allocation is hit, and
        // with onwards each later one too.
        const bool hit = f.onwards ? n >= f.failAt : n == f.failAt;
        if (hit && size >= f.smallest) {
            ++f.refused;
            return nullptr;
        }
    }
    // malloc(0) may return null, which callers would take for a refusal.
    return std::malloc(size ? size : 1);
}

void* allocateOrThrow(size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(size_t size) { return allocateOrThrow(size); }
void* operator new[](size_t size) { return allocateOrThrow(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
