// An operator new that fails on purpose, loaded into the built game with
// LD_PRELOAD, so that an exhausted heap can be tried on the real program:
//
//   GLIMBO_FAILNEW_EVERY=N     every N-th allocation fails (1: every one)
//   GLIMBO_FAILNEW_FROM_MS=T   only from T ms after the program started
//   GLIMBO_FAILNEW_SIZE=S      only allocations of at least S bytes
//
// The conditions add up: a call fails when it comes at T or later, asks for
// S bytes or more, and is the N-th such call. With none of them set nothing
// fails. Only the C++ allocation functions fail; malloc, which the C
// libraries under the game use, is left alone. At exit the counts go to
// stderr as "failnew: R of C allocations refused".
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>

#include <unistd.h>

namespace {

struct RULE {
    bool on = false;
    unsigned long long every = 1;
    unsigned long long fromMs = 0;
    size_t smallest = 0;
};

unsigned long long nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<unsigned long long>(ts.tv_sec) * 1000ull + static_cast<unsigned long long>(ts.tv_nsec) / 1000000ull;
}

bool readNumber(const char* name, unsigned long long* out) {
    const char* v = std::getenv(name);
    if (!v || !*v) return false;
    char* end = nullptr;
    const unsigned long long n = std::strtoull(v, &end, 10);
    if (*end) return false;
    *out = n;
    return true;
}

const unsigned long long g_startMs = nowMs();
std::atomic<unsigned long long> g_calls{0};    // the calls that met the time and size
std::atomic<unsigned long long> g_served{0};
std::atomic<unsigned long long> g_refused{0};

const RULE& rule() {
    static const RULE r = [] {
        RULE x;
        unsigned long long n = 0;
        if (readNumber("GLIMBO_FAILNEW_EVERY", &n) && n > 0) {
            x.every = n;
            x.on = true;
        }
        if (readNumber("GLIMBO_FAILNEW_FROM_MS", &n)) {
            x.fromMs = n;
            x.on = true;
        }
        if (readNumber("GLIMBO_FAILNEW_SIZE", &n)) {
            x.smallest = static_cast<size_t>(n);
            x.on = true;
        }
        return x;
    }();
    return r;
}

bool refuse(size_t size) {
    const RULE& r = rule();
    if (!r.on || size < r.smallest || nowMs() - g_startMs < r.fromMs) return false;
    return (++g_calls) % r.every == 0;
}

void* allocate(size_t size) {
    if (refuse(size)) {
        ++g_refused;
        return nullptr;
    }
    ++g_served;
    return std::malloc(size ? size : 1);
}

void* allocateAligned(size_t size, std::align_val_t align) {
    if (refuse(size)) {
        ++g_refused;
        return nullptr;
    }
    ++g_served;
    void* p = nullptr;
    const size_t a = static_cast<size_t>(align) < sizeof(void*) ? sizeof(void*) : static_cast<size_t>(align);
    return posix_memalign(&p, a, size ? size : 1) == 0 ? p : nullptr;
}

template <class F>
void* orThrow(F&& make) {
    if (void* p = make()) return p;
    throw std::bad_alloc();
}

struct REPORT {
    ~REPORT() {
        if (!rule().on) return;
        char line[128];
        const int n = std::snprintf(line, sizeof line, "failnew: %llu of %llu allocations refused\n",
                                    g_refused.load(), g_refused.load() + g_served.load());
        if (n > 0) (void)!write(2, line, size_t(n));
    }
} g_report;

} // namespace

void* operator new(size_t size) { return orThrow([&] { return allocate(size); }); }
void* operator new[](size_t size) { return orThrow([&] { return allocate(size); }); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new(size_t size, std::align_val_t a) { return orThrow([&] { return allocateAligned(size, a); }); }
void* operator new[](size_t size, std::align_val_t a) { return orThrow([&] { return allocateAligned(size, a); }); }
void* operator new(size_t size, std::align_val_t a, const std::nothrow_t&) noexcept { return allocateAligned(size, a); }
void* operator new[](size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocateAligned(size, a);
}
