// The large blocks a fuzz target keeps for its next game: kept poisoned,
// handed out again only for their exact size and kind and only once the
// checker's quarantine's worth of bytes has been deleted after them, at
// another place than last time, reading then as a fresh block; bounded; a
// stale pointer, a second delete, a delete of the other kind and a lost
// block still caught.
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
using fuzzblocks::kWaitBytes;
using fuzzblocks::span;

// A picture of the screen's size. Each test takes sizes of its own, so that
// the blocks another test kept (when they run in one process) are not its.
constexpr size_t kScreen = 480 * 800 * 2;

// The operators of one kind, called as functions, so that the compiler
// sees no pair to fold or to warn about.
struct OPS {
    const char* name;
    void* (*make)(size_t);
    void (*free)(void*);
};
const OPS kNew = {"new", [](size_t n) { return ::operator new(n); }, [](void* p) { ::operator delete(p); }};
const OPS kArray = {"new[]", [](size_t n) { return ::operator new[](n); }, [](void* p) { ::operator delete[](p); }};
// The checker alone: the header does not take malloc.
const OPS kChecker = {"malloc", [](size_t n) { return std::malloc(n); }, [](void* p) { std::free(p); }};

// Makes and deletes large blocks of sizes no test asks for otherwise, bytes
// (at least kLarge) in all.
void deleteBehind(size_t bytes) {
    constexpr size_t kPiece = (size_t(1) << 20) + 8;
    std::vector<size_t> sizes(bytes / kPiece, kPiece);
    const size_t rest = bytes % kPiece;
    if (rest >= kLarge) sizes.push_back(rest);
    else if (rest) sizes.back() += rest;
    std::vector<void*> made;
    for (size_t s : sizes) made.push_back(kArray.make(s));
    for (void* p : made) kArray.free(p);
}

TEST(FuzzBlocks, AKeptBlockIsHandedOutAtTheFirstRequestOfItsSizeAndKindOnceTheQuarantinesBytesAreDeletedAfterIt) {
    size_t size = kScreen;
    for (const OPS* kind : {&kNew, &kArray}) {
        const OPS& ops = *kind;
        const OPS& other = kind == &kNew ? kArray : kNew;
        SCOPED_TRACE(ops.name);
        size += 64;
        char* a = static_cast<char*>(ops.make(size));
        void* last = kArray.make(kLarge + 40);
        ops.free(a);
        EXPECT_TRUE(__asan_address_is_poisoned(a));
        EXPECT_TRUE(__asan_address_is_poisoned(a + size - 1));
        // One byte short of the wait, no request gets it.
        deleteBehind(kWaitBytes - 1);
        std::vector<std::pair<const OPS*, void*>> refused = {
            {&ops, ops.make(size)}, {&other, other.make(size)}, {&ops, ops.make(size + 16)}};
        for (auto [o, p] : refused) EXPECT_TRUE(p != a && p != a + span(size)) << "one byte short, " << o->name;
        EXPECT_TRUE(__asan_address_is_poisoned(a)) << "still waiting";
        // With the next delete, the first request of its size and kind
        // gets it, and neither the other kind nor another size.
        kArray.free(last);
        void* otherKind = other.make(size);
        void* wider = ops.make(size + 16);
        EXPECT_TRUE(otherKind != a && otherKind != a + span(size));
        EXPECT_TRUE(wider != a && wider != a + span(size));
        // At the block's other place: the pointer of its last time still
        // points into poisoned bytes, and both ends of the new one are
        // checked.
        char* b = static_cast<char*>(ops.make(size));
        EXPECT_EQ(b, a + span(size));
        EXPECT_EQ(__asan_region_is_poisoned(b, size), nullptr);
        EXPECT_TRUE(__asan_address_is_poisoned(b + size));
        EXPECT_TRUE(__asan_address_is_poisoned(b - 1));
        EXPECT_EQ(__asan_region_is_poisoned(a, size), a);
        ops.free(b);
        ops.free(wider);
        other.free(otherKind);
        for (auto [o, p] : refused) o->free(p);
    }
}

// What the previous owner wrote is gone, in the first 4 KB, which the
// checker fills, and past them, where its fresh memory reads as zeros: a
// program reading a picture it never drew reads the same in a campaign as
// when its input runs alone.
TEST(FuzzBlocks, ABlockHandedOutAgainReadsAsABlockTheCheckerMakesAfresh) {
    constexpr size_t size = kScreen + 200;
    char* a = new char[size];
    std::memset(a, 0x5a, size);
    delete[] a;
    deleteBehind(kWaitBytes);
    char* b = new char[size];
    ASSERT_EQ(b, a + span(size));
    char* fresh = new char[size];
    ASSERT_TRUE(fresh != a && fresh != b);
    EXPECT_EQ(std::mismatch(b, b + size, fresh).first - b, std::ptrdiff_t(size)) << "the first byte that differs";
    EXPECT_EQ(fresh[0], char(FUZZ_BLOCKS_FILL_BYTE));
    EXPECT_EQ(fresh[size - 1], 0);
    delete[] fresh;
    delete[] b;
}

TEST(FuzzBlocks, ASmallBlockGoesBackToTheAllocator) {
    char* small = new char[kLarge - 1];
    delete[] small;
    EXPECT_FALSE(__sanitizer_get_ownership(small));
}

// Past the bound of bytes or of blocks the longest kept go back to the
// allocator, and the latest stay.
TEST(FuzzBlocks, WhatIsKeptIsBoundedAndTheLongestKeptGoFirst) {
    struct CASE {
        const char* bound;
        size_t block, count;
    } cases[] = {
        {"bytes", (size_t(2) << 20) + 32, 2 * fuzzblocks::kKeepBytes / (size_t(2) << 20)},
        {"blocks", kLarge + 32, 2 * fuzzblocks::kSlots},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.bound);
        std::vector<char*> live;
        for (size_t i = 0; i < c.count; ++i) live.push_back(new char[c.block]);
        for (char* p : live) delete[] p;
        EXPECT_FALSE(__sanitizer_get_ownership(live.front()));
        EXPECT_TRUE(__sanitizer_get_ownership(live.back()));
        EXPECT_LE(fuzzblocks::blocks().bytes, fuzzblocks::kKeepBytes);
        EXPECT_LE(fuzzblocks::blocks().keptCount, fuzzblocks::kSlots);
    }
}

TEST(FuzzBlocksDeathTest, AKeptBlockDeletedAgainStopsTheProgram) {
    EXPECT_DEATH(
        {
            char* volatile a = new char[kScreen + 8];
            delete[] a;
            delete[] a;
        },
        "deleted twice");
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

// Through every one of those inputs the first picture stays poisoned, with
// the checker alone as with the kept blocks, which hand a block out again
// in turns: a stale pointer is reported whichever input uses it.
TEST(FuzzBlocks, APictureDeletedStaysPoisonedThroughSixteenInputsAsWithTheCheckerAlone) {
    constexpr size_t size = kScreen + 48;
    for (const OPS* ops : {&kChecker, &kArray}) {
        SCOPED_TRACE(ops->name);
        char* a = static_cast<char*>(ops->make(size));
        ops->free(a);
        for (int input = 1; input <= 16; ++input) {
            char* p = static_cast<char*>(ops->make(size));
            p[0] = 0;
            EXPECT_TRUE(__asan_address_is_poisoned(a + size / 2)) << "input " << input;
            ops->free(p);
        }
    }
}

// The kept blocks report it as long as the checker alone does.
TEST(FuzzBlocksDeathTest, AStalePointerIntoAPictureIsReportedAfterAsManyInputsAsByTheCheckerAlone) {
    for (const OPS* ops : {&kChecker, &kArray})
        for (int inputs : {1, 4, 16}) {
            SCOPED_TRACE(testing::Message() << ops->name << ", after " << inputs << " inputs");
            EXPECT_DEATH(stalePicture(*ops, kScreen + 24, inputs), "use-after-poison|heap-use-after-free");
        }
}

// A block handed out again is at another place than the pointer its last
// owner kept: that pointer's delete is told from the new owner's, and a read
// through it is reported, however many bytes were deleted after it.
TEST(FuzzBlocksDeathTest, ThePointerOfABlocksLastTimeIsCaughtWhileTheBlockIsHandedOutAgain) {
    struct CASE {
        const char* what;
        void (*stale)(char* last, size_t size);
        const char* report;
    } cases[] = {
        {"deleted", [](char* last, size_t) { delete[] last; }, "deleted twice"},
        {"read", [](char* last, size_t size) { std::printf("%d", last[size / 2]); }, "use-after-poison"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DEATH(
            {
                constexpr size_t size = 200 * 1024;
                char* volatile last = new char[size];
                delete[] last;
                // 24 screen-sized pictures made and deleted: past the wait.
                for (int i = 0; i < 24; ++i) delete[] new char[kScreen + 72];
                char* volatile now = new char[size];
                now[0] = 1;
                if (now != last + span(size)) std::abort();
                c.stale(last, size);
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

// The checker still tells new from new[] (and a delete of another size),
// for a large block as for a small one.
TEST(FuzzBlocksDeathTest, ADeleteThatDoesNotMatchItsNewIsReported) {
    struct CASE {
        const char* what;
        size_t size;
        void (*run)(size_t);
        const char* report;
    } cases[] = {
        {"large new[], delete", kScreen, [](size_t n) { kNew.free(kArray.make(n)); }, "alloc-dealloc-mismatch"},
        {"large new, delete[]", kScreen, [](size_t n) { kArray.free(kNew.make(n)); }, "alloc-dealloc-mismatch"},
        {"small new[], delete", 64, [](size_t n) { kNew.free(kArray.make(n)); }, "alloc-dealloc-mismatch"},
        {"large new, delete of another size", kScreen,
         [](size_t n) { ::operator delete(kNew.make(n), n + 8); }, "new-delete-type-mismatch"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DEATH(c.run(c.size), c.report);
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
