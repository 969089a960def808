// The allocator's set-up at the game's start: memory the game frees is kept
// for its next requests, so a screen that asks again for what the last one
// freed touches no fresh pages.
#include "platform/platform.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kOwnAllocator = false;
#else
constexpr bool kOwnAllocator = true;
#endif
#else
constexpr bool kOwnAllocator = true;
#endif

long threadFaults() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_minflt + u.ru_majflt;
}

constexpr size_t kPage = 4096;

// A screen of pictures: one back-image-sized block and 8 MB of bank-sized
// ones, each page written. The page faults the writing took.
long allocateAndTouch(std::vector<void*>* blocks) {
    const long before = threadFaults();
    std::vector<size_t> sizes{size_t(480) * 800 * 2};
    for (int i = 0; i < 128; ++i) sizes.push_back(64 * 1024);
    for (size_t size : sizes) {
        auto* p = static_cast<volatile char*>(std::malloc(size));
        if (!p) continue;
        for (size_t at = 0; at < size; at += kPage) p[at] = 1;
        blocks->push_back(const_cast<char*>(p));
    }
    return threadFaults() - before;
}

void freeAll(std::vector<void*>* blocks) {
    for (void* p : *blocks) std::free(p);
    blocks->clear();
}

TEST(Memory, WhatTheGameFreesIsKeptForItsNextRequests) {
    if (!kOwnAllocator) GTEST_SKIP() << "the address checker's allocator takes no tuning";
    HARNESS h; // the game's start-up sets the allocator up
    std::vector<void*> blocks;
    blocks.reserve(256);
    const long first = allocateAndTouch(&blocks);
    freeAll(&blocks);
    const long again = allocateAndTouch(&blocks);
    freeAll(&blocks);
    // The first writing may fault every page (about 2,240); the second
    // reuses the kept memory. Handed back, it would fault them all again.
    const long pages = long((size_t(480) * 800 * 2 + 128 * 64 * 1024) / kPage);
    EXPECT_LT(again, pages / 20) << "first " << first;
}

} // namespace
