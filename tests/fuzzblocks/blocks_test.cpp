// The large blocks a fuzz target keeps for its next game: kept poisoned,
// handed out again only for their exact size and kind and only after others
// of them have waited behind, bounded; a stale pointer, a second delete and
// a delete of the other kind still caught.
#include "fuzz/fuzz_blocks.h"

#include <gtest/gtest.h>

#include <vector>

#ifdef FUZZ_BLOCKS_ASAN

namespace {

using fuzzblocks::kWait;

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

TEST(FuzzBlocks, AFreedLargeBlockWaitsBehindOthersOfItsSizeAndKindBeforeItIsHandedOutAgain) {
    size_t size = kScreen;
    for (const OPS& ops : {kNew, kArray}) {
        SCOPED_TRACE(ops.name);
        size += 64;
        char* a = static_cast<char*>(ops.make(size));
        a[0] = a[4095] = 1;
        ops.free(a);
        EXPECT_TRUE(__asan_address_is_poisoned(a));
        EXPECT_TRUE(__asan_address_is_poisoned(a + size - 1));
        // Neither another size nor the other kind takes it.
        void* wider = ops.make(size + 16);
        const OPS& other = &ops == &kNew ? kArray : kNew;
        void* otherKind = other.make(size);
        EXPECT_NE(wider, a);
        EXPECT_NE(otherKind, a);
        // Until kWait blocks of its size and kind are kept after it, a
        // request of them gets another block.
        std::vector<void*> behind;
        for (size_t i = 0; i < kWait; ++i) {
            behind.push_back(ops.make(size));
            EXPECT_NE(behind.back(), a) << "request " << i;
        }
        for (void* p : behind) ops.free(p);
        EXPECT_TRUE(__asan_address_is_poisoned(a)) << "still waiting";
        char* b = static_cast<char*>(ops.make(size));
        EXPECT_EQ(b, a);
        EXPECT_EQ(__asan_region_is_poisoned(b, size), nullptr);
        EXPECT_TRUE(__asan_address_is_poisoned(b + size)); // its end is still checked
        EXPECT_EQ(b[0], char(0xbe)); // its first bytes as the allocator leaves them
        EXPECT_EQ(b[4095], char(0xbe));
        ops.free(b);
        ops.free(wider);
        other.free(otherKind);
    }
}

TEST(FuzzBlocks, ASmallBlockGoesBackToTheAllocator) {
    char* small = new char[fuzzblocks::kLarge - 1];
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
        {"blocks", fuzzblocks::kLarge + 32, 2 * fuzzblocks::kSlots},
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

// The next request of its size does not get the block deleted: a pointer
// kept into it still reads poison.
TEST(FuzzBlocksDeathTest, AStalePointerIntoAFreedBlockIsReportedAfterTheNextRequestOfItsSize) {
    EXPECT_DEATH(
        {
            char* volatile a = new char[kScreen + 24];
            delete[] a;
            char* volatile b = new char[kScreen + 24];
            b[0] = 0;
            a[kScreen / 2] = 1;
        },
        "use-after-poison");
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

TEST(FuzzBlocks, OnlyWithTheAddressChecks) { GTEST_SKIP() << "nothing is taken without the address checks"; }

#endif
