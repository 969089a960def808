// The large blocks a fuzz target keeps for its next game: kept marked freed,
// handed out again only for their exact size and kind, each time at a place
// of the block never handed out before, reading then as a fresh block;
// resting once every place is used; bounded; a stale pointer of any earlier
// time, a second delete, a delete of the other kind, a free and a lost
// block still caught, and named as the checker names them.
#include "fuzz/fuzz_blocks.h"

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <vector>

#ifdef FUZZ_BLOCKS_ASAN

// The checker runs here with the options the fuzz target gives it.
extern "C" const char* __asan_default_options() { return FUZZ_BLOCKS_CHECKER_OPTIONS; }

namespace {

using fuzzblocks::kLarge;
using fuzzblocks::kPlaces;
using fuzzblocks::made;
using fuzzblocks::span;

// A picture of the screen's size. Each test takes sizes of its own, so that
// the blocks another test kept (when they run in one process) are not its.
constexpr size_t kScreen = 480 * 800 * 2;
// The checker's quarantine: what it deletes waits for this many bytes.
constexpr size_t kQuarantine = size_t(FUZZ_BLOCKS_QUARANTINE_MB) << 20;

// The operators of one kind, called as functions, so that the compiler
// sees no pair to fold or to warn about.
struct OPS {
    const char* name;
    void* (*make)(size_t);
    void (*free)(void*);
};
const OPS kNew = {"new", [](size_t n) { return ::operator new(n); }, [](void* p) { ::operator delete(p); }};
const OPS kArray = {"new[]", [](size_t n) { return ::operator new[](n); }, [](void* p) { ::operator delete[](p); }};
// The checker alone: malloc is not taken.
const OPS kChecker = {"malloc", [](size_t n) { return std::malloc(n); }, [](void* p) { std::free(p); }};

// Whether p lies in the whole length of the block made at base for size.
bool within(const void* p, const char* base, size_t size) {
    return static_cast<const char*>(p) >= base && static_cast<const char*>(p) < base + made(size);
}

// A block of size deleted and asked for again `times` times: the block
// handed out the last time.
char* handOut(const OPS& ops, size_t size, size_t times) {
    char* p = static_cast<char*>(ops.make(size));
    for (size_t i = 0; i < times; ++i) {
        ops.free(p);
        p = static_cast<char*>(ops.make(size));
    }
    return p;
}

// Each time a kept block is asked for, it is at its next place; the places
// left stay marked freed, and both ends of the one handed out are checked.
// Neither the other kind nor another size gets it, and after its last place
// it is no more handed out.
TEST(FuzzBlocks, AKeptBlockIsHandedOutAtANewPlaceEachTimeItsSizeAndKindIsAskedFor) {
    size_t size = kScreen;
    for (const OPS* kind : {&kNew, &kArray}) {
        const OPS& ops = *kind;
        const OPS& other = kind == &kNew ? kArray : kNew;
        SCOPED_TRACE(ops.name);
        size += 64;
        char* a = static_cast<char*>(ops.make(size));
        ops.free(a);
        EXPECT_TRUE(__asan_address_is_poisoned(a));
        EXPECT_TRUE(__asan_address_is_poisoned(a + size - 1));
        void* otherKind = other.make(size);
        void* wider = ops.make(size + 16);
        EXPECT_FALSE(within(otherKind, a, size));
        EXPECT_FALSE(within(wider, a, size));
        char* b = nullptr;
        for (size_t place = 1; place < kPlaces; ++place) {
            SCOPED_TRACE(testing::Message() << "place " << place);
            b = static_cast<char*>(ops.make(size));
            ASSERT_EQ(b, a + place * span(size));
            EXPECT_EQ(__asan_region_is_poisoned(b, size), nullptr);
            EXPECT_TRUE(__asan_address_is_poisoned(b + size));
            EXPECT_TRUE(__asan_address_is_poisoned(b - 1));
            for (size_t left = 0; left < place; ++left)
                EXPECT_EQ(__asan_region_is_poisoned(a + left * span(size), size), a + left * span(size)) << left;
            ops.free(b);
        }
        char* after = static_cast<char*>(ops.make(size));
        EXPECT_FALSE(within(after, a, size)) << "a place handed out again";
        EXPECT_TRUE(__asan_address_is_poisoned(b));
        ops.free(after);
        ops.free(wider);
        other.free(otherKind);
    }
}

// What the previous owner wrote is gone, in the first 4 KB, which the
// checker fills, and past them, where its fresh memory reads as zeros, even
// as the pages it wrote move on with the block: a program reading a picture
// it never drew reads the same in a campaign as when its input runs alone.
TEST(FuzzBlocks, ABlockHandedOutAgainReadsAsABlockTheCheckerMakesAfresh) {
    constexpr size_t size = kScreen + 200;
    char* a = new char[size];
    for (size_t time = 1; time < kPlaces; ++time) {
        std::memset(a, 0x5a, size);
        delete[] a;
        char* b = new char[size];
        EXPECT_EQ(b, a + span(size)) << "time " << time;
        char* fresh = static_cast<char*>(kChecker.make(size));
        EXPECT_EQ(std::mismatch(b, b + size, fresh).first - b, std::ptrdiff_t(size)) << "time " << time;
        EXPECT_EQ(fresh[0], char(FUZZ_BLOCKS_FILL_BYTE));
        EXPECT_EQ(fresh[size - 1], 0);
        kChecker.free(fresh);
        a = b;
    }
    delete[] a;
}

TEST(FuzzBlocks, ASmallBlockGoesBackToTheAllocator) {
    char* small = new char[kLarge - 1];
    delete[] small;
    EXPECT_FALSE(__sanitizer_get_ownership(small));
}

// Past the bound of bytes or of blocks, kept or resting, the longest kept
// or resting go back to the allocator, and the latest stay.
TEST(FuzzBlocks, WhatIsKeptIsBoundedAndTheLongestKeptGoFirst) {
    const fuzzblocks::BLOCKS& b = fuzzblocks::blocks();
    struct CASE {
        const char* bound;
        size_t block, count, times;
    } cases[] = {
        {"kept bytes", (size_t(2) << 20) + 32, 2 * fuzzblocks::kKeepBytes / (size_t(2) << 20), 1},
        {"kept blocks", kLarge + 32, 2 * fuzzblocks::kSlots, 1},
        {"resting bytes", (size_t(256) << 10) + 32, 200, kPlaces},
        {"resting blocks", kLarge + 48, 200, kPlaces},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.bound);
        std::vector<char*> first;
        for (size_t time = 0; time < c.times; ++time) {
            std::vector<char*> live;
            for (size_t i = 0; i < c.count; ++i) live.push_back(new char[c.block]);
            for (char* p : live) delete[] p;
            if (time == 0) first = live;
        }
        EXPECT_FALSE(__sanitizer_get_ownership(first.front()));
        EXPECT_TRUE(__sanitizer_get_ownership(first.back()));
        EXPECT_LE(b.bytes, fuzzblocks::kKeepBytes);
        EXPECT_LE(b.keptCount, fuzzblocks::kSlots);
        EXPECT_LE(b.restBytes, fuzzblocks::kRestBytes);
        EXPECT_LE(b.restCount, fuzzblocks::kRestSlots);
    }
    EXPECT_GT(b.restCount, 0u);
}

TEST(FuzzBlocksDeathTest, AKeptBlockDeletedAgainStopsTheProgram) {
    EXPECT_DEATH(
        {
            char* volatile a = new char[kScreen + 8];
            delete[] a;
            delete[] a;
        },
        "attempting double-free");
}

// A screen-sized picture deleted, then as many inputs as given each making
// and deleting a picture of its size, then the next input's picture made and
// a stale pointer into the first written.
void stalePicture(const OPS& ops, size_t size, int inputs) {
    char* volatile a = static_cast<char*>(ops.make(size));
    ops.free(a);
    for (int i = 0; i < inputs; ++i) {
        char* volatile p = static_cast<char*>(ops.make(size));
        p[0] = 0;
        ops.free(p);
    }
    char* volatile now = static_cast<char*>(ops.make(size));
    now[0] = 0;
    a[size / 2] = 1;
    ops.free(now);
}

// Through every one of 72 inputs (55 MB deleted, over three times the checker's
// quarantine, the block handed out at all its places and resting) the first
// picture stays marked freed: a stale pointer is reported whichever input
// uses it. The checker alone holds it through 16 of them (12 MB), within its
// quarantine.
TEST(FuzzBlocks, APictureDeletedStaysMarkedFreedPastTheQuarantine) {
    constexpr size_t size = kScreen + 48;
    static_assert(72 * size > 3 * kQuarantine);
    for (const OPS* ops : {&kChecker, &kArray}) {
        SCOPED_TRACE(ops->name);
        const int inputs = ops == &kChecker ? 16 : 72;
        char* a = static_cast<char*>(ops->make(size));
        ops->free(a);
        for (int input = 1; input <= inputs; ++input) {
            char* p = static_cast<char*>(ops->make(size));
            p[0] = 0;
            EXPECT_TRUE(__asan_address_is_poisoned(a + size / 2)) << "input " << input;
            ops->free(p);
        }
    }
}

// The kept blocks report it as a use after free, as the checker does, while
// the block is handed out at its other places, rests, and past the
// checker's quarantine.
TEST(FuzzBlocksDeathTest, AStalePointerIntoAPictureIsReportedAsAUseAfterFree) {
    const struct {
        const OPS* ops;
        int inputs;
    } cases[] = {{&kChecker, 1}, {&kChecker, 16}, {&kArray, 1}, {&kArray, int(kPlaces) - 1},
                 {&kArray, int(kPlaces)}, {&kArray, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ops->name << ", after " << c.inputs << " inputs");
        EXPECT_DEATH(stalePicture(*c.ops, kScreen + 24, c.inputs), "heap-use-after-free");
    }
}

// A block handed out again is at a place its earlier owners never had: the
// pointer of any earlier time is told from the new owner's when it is
// deleted or freed, and a read through it is reported, however many times
// the block was handed out since, and once it rests.
TEST(FuzzBlocksDeathTest, ThePointerOfAnEarlierTimeOfABlockIsCaught) {
    struct CASE {
        const char* what;
        void (*stale)(char* last, size_t size);
        const char* report;
    } cases[] = {
        {"deleted", [](char* last, size_t) { delete[] last; }, "attempting double-free"},
        {"freed", [](char* last, size_t) { std::free(last); }, "attempting double-free"},
        {"read", [](char* last, size_t size) { std::printf("%d", last[size / 2]); }, "heap-use-after-free"},
    };
    for (const CASE& c : cases)
        for (size_t times : {size_t(1), size_t(2), kPlaces - 1, kPlaces + 3}) {
            SCOPED_TRACE(testing::Message() << c.what << ", handed out " << times << " times since");
            EXPECT_DEATH(
                {
                    constexpr size_t size = 200 * 1024;
                    char* volatile stale = new char[size];
                    delete[] stale;
                    char* volatile now = handOut(kArray, size, times - 1);
                    now[0] = 1;
                    if (times < kPlaces && now != stale + times * span(size)) std::abort();
                    c.stale(stale, size);
                    std::fprintf(stderr, "the stale pointer passed\n");
                    std::exit(0);
                },
                c.report);
        }
}

// A large block the program lost is reported by the leak check at once, as
// with the checker alone: the table of the blocks handed out is no
// reference to them.
__attribute__((noinline)) void lose(const OPS& ops, size_t size) {
    char* volatile p = static_cast<char*>(ops.make(size));
    p[0] = 1;
    p = nullptr;
}

TEST(FuzzBlocksDeathTest, ALostLargeBlockIsReportedByTheLeakCheck) {
    for (const OPS* ops : {&kChecker, &kNew, &kArray}) {
        SCOPED_TRACE(ops->name);
        EXPECT_DEATH(
            {
                lose(*ops, kScreen + 88);
                __lsan_do_leak_check();
                std::fprintf(stderr, "no leak reported\n");
                std::exit(0);
            },
            "detected memory leaks");
    }
}

// The checker still tells new from new[] and from malloc (and a delete of
// another size), for a large block at any of its places as for a small one,
// and names them as it does.
TEST(FuzzBlocksDeathTest, ADeleteThatDoesNotMatchItsNewIsReported) {
    struct CASE {
        const char* what;
        size_t size, times;
        void (*giveBack)(void*, size_t);
        const OPS* made;
        const char* report;
    } cases[] = {
        {"large new[], delete", kScreen, 0, [](void* p, size_t) { kNew.free(p); }, &kArray, "alloc-dealloc-mismatch"},
        {"large new, delete[]", kScreen, 0, [](void* p, size_t) { kArray.free(p); }, &kNew, "alloc-dealloc-mismatch"},
        {"small new[], delete", 64, 0, [](void* p, size_t) { kNew.free(p); }, &kArray, "alloc-dealloc-mismatch"},
        {"large new, delete of another size", kScreen, 0, [](void* p, size_t n) { ::operator delete(p, n + 8); },
         &kNew, "new-delete-type-mismatch"},
        {"large new[] at its second place, delete", kScreen, 1, [](void* p, size_t) { kNew.free(p); }, &kArray,
         "alloc-dealloc-mismatch"},
        {"large new[] at its second place, free", kScreen, 1, [](void* p, size_t) { std::free(p); }, &kArray,
         "alloc-dealloc-mismatch"},
        {"large new at its third place, realloc", kScreen, 2,
         [](void* p, size_t n) { std::printf("%p", std::realloc(p, n * 2)); }, &kNew, "alloc-dealloc-mismatch"},
        {"large new[] at its first place, free", kScreen, 0, [](void* p, size_t) { std::free(p); }, &kArray,
         "alloc-dealloc-mismatch"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DEATH(c.giveBack(handOut(*c.made, c.size, c.times), c.size), c.report);
    }
}

// A read a byte past the end or before the start of a large block, at its
// first place or a later one, is a heap buffer overflow, as the checker
// names it for a block of its own.
TEST(FuzzBlocksDeathTest, AReadPastTheEndsOfABlockIsAHeapBufferOverflow) {
    for (const OPS* ops : {&kChecker, &kArray})
        for (size_t times : {size_t(0), size_t(3)})
            for (std::ptrdiff_t past : {std::ptrdiff_t(kScreen + 5), std::ptrdiff_t(-1)}) {
                SCOPED_TRACE(testing::Message() << ops->name << ", place " << times << ", byte " << past);
                EXPECT_DEATH(
                    {
                        char* volatile p = handOut(*ops, kScreen + 5, times);
                        std::printf("%d", p[past]);
                        std::exit(0);
                    },
                    "heap-buffer-overflow");
            }
}

} // namespace

#else

// Without the address checks the header defines none of the operators the
// linker would send the program's calls to.
extern "C" void* __wrap__Znwm(size_t) __attribute__((weak));
extern "C" void* __wrap__Znam(size_t) __attribute__((weak));
extern "C" void __wrap__ZdlPv(void*) noexcept __attribute__((weak));
extern "C" void __wrap__ZdaPv(void*) noexcept __attribute__((weak));

TEST(FuzzBlocks, WithoutTheAddressChecksTheHeaderTakesNoCall) {
    void* volatile defined[] = {reinterpret_cast<void*>(&__wrap__Znwm), reinterpret_cast<void*>(&__wrap__Znam),
                                reinterpret_cast<void*>(&__wrap__ZdlPv), reinterpret_cast<void*>(&__wrap__ZdaPv)};
    for (void* p : defined) EXPECT_EQ(p, nullptr);
}

#endif
