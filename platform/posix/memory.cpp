// The allocator's set-up, shared by both backends.
#include "platform/platform.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void platMemorySetUp() {
#if defined(__GLIBC__)
    // By default the C library unmaps every block of 128 KB or more when it
    // is freed, and gives back the heap's free top once it passes twice the
    // largest such block: a screen left for a loading screen frees megabytes
    // that the next one asks for again a few frames later. Blocks up to the
    // budget come from the heap, and its top is kept up to the budget. Both
    // settings also end the allocator's own adjusting of the two thresholds.
    mallopt(M_MMAP_THRESHOLD, int(PLAT_MEMORY_BUDGET));
    mallopt(M_TRIM_THRESHOLD, int(PLAT_MEMORY_BUDGET));
#endif
}
