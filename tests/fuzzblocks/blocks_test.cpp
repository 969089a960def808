// The large blocks a fuzz target keeps for its next game: kept poisoned,
// handed out again only for their exact size, bounded, and a second delete
// or a use after the delete still caught.
#include "fuzz/fuzz_blocks.h"

#include <gtest/gtest.h>

#include <vector>

#ifdef FUZZ_BLOCKS_ASAN

namespace {

constexpr size_t kScreen = 480 * 800 * 2; // a picture of the screen's size

TEST(FuzzBlocks, AFreedLargeBlockIsKeptPoisonedAndHandedOutForItsOwnSizeOnly) {
    char* a = new char[kScreen];
    a[0] = a[4095] = 1;
    delete[] a;
    EXPECT_TRUE(__asan_address_is_poisoned(a));
    EXPECT_TRUE(__asan_address_is_poisoned(a + kScreen - 1));
    char* wider = new char[kScreen + 2];
    EXPECT_NE(wider, a);
    char* b = new char[kScreen];
    EXPECT_EQ(b, a);
    EXPECT_EQ(__asan_region_is_poisoned(b, kScreen), nullptr);
    EXPECT_TRUE(__asan_address_is_poisoned(b + kScreen)); // its end is still checked
    EXPECT_EQ(b[0], char(0xbe)); // its first bytes as the allocator leaves them
    EXPECT_EQ(b[4095], char(0xbe));
    delete[] b;
    delete[] wider;
}

TEST(FuzzBlocks, ASmallBlockGoesBackToTheAllocator) {
    char* small = new char[fuzzblocks::kLarge - 1];
    delete[] small;
    EXPECT_FALSE(__sanitizer_get_ownership(small));
}

TEST(FuzzBlocks, WhatIsKeptIsBounded) {
    constexpr size_t kBlock = 2 << 20;
    std::vector<char*> live;
    for (size_t i = 0; i < 2 * fuzzblocks::kKeepBytes / kBlock; ++i) live.push_back(new char[kBlock]);
    for (char* p : live) delete[] p;
    size_t kept = 0, freed = 0;
    for (char* p : live) (__sanitizer_get_ownership(p) ? kept : freed)++;
    EXPECT_GT(kept, 0u);
    EXPECT_GT(freed, 0u);
    EXPECT_LE(fuzzblocks::blocks().bytes, fuzzblocks::kKeepBytes);
    EXPECT_LE(kept * kBlock, fuzzblocks::kKeepBytes);
}

TEST(FuzzBlocksDeathTest, AKeptBlockDeletedAgainStopsTheProgram) {
    EXPECT_DEATH(
        {
            char* volatile a = new char[kScreen];
            delete[] a;
            delete[] a;
        },
        "deleted twice");
}

TEST(FuzzBlocksDeathTest, AKeptBlockUsedAfterItsDeleteIsReported) {
    EXPECT_DEATH(
        {
            char* volatile a = new char[kScreen];
            delete[] a;
            a[kScreen / 2] = 1;
        },
        "use-after-poison");
}

} // namespace

#else

TEST(FuzzBlocks, OnlyWithTheAddressChecks) { GTEST_SKIP() << "nothing is replaced without the address checks"; }

#endif
