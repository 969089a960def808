// Queued random values that pin both ends of a range drawn with sysRandom(lo, hi).
//
// sysRandom reduces a queued value modulo the range's size, so a test that only
// queues small values cannot tell a range from one that is one larger or one
// smaller. rangeTop(lo, hi) is the value that draws hi; pastTop(lo, hi) is the
// value that wraps round to lo. A range grown by one draws hi + 1 for pastTop,
// one shrunk by one draws lo for rangeTop: both fail a test that expects hi and
// lo.
#pragma once

#include <cstdint>

constexpr uint32_t rangeTop(int32_t lo, int32_t hi) {
    return static_cast<uint32_t>(static_cast<int64_t>(hi) - lo);
}
constexpr uint32_t pastTop(int32_t lo, int32_t hi) {
    return static_cast<uint32_t>(static_cast<int64_t>(hi) - lo + 1);
}
