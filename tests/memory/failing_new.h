// The program's operator new, which can be told to fail: from the moment it
// is armed it counts the allocations it serves, and fails the one at a given
// count, or every one from that count on (optionally only those of at least
// a given size), the way an exhausted heap does.
#pragma once

#include <cstddef>
#include <cstdint>

struct FAILINGNEW {
    bool armed = false;
    uint64_t count = 0;         // allocations served or refused while armed
    uint64_t failAt = UINT64_MAX; // the first allocation to refuse
    bool onwards = false;       // every allocation from failAt on, not only that one
    size_t smallest = 0;        // only allocations of at least this size are refused
    uint64_t refused = 0;
};

FAILINGNEW& failingNew();
