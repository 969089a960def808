// Memory, random numbers and integer maths.
#include "engine/sysmath.h"

#include "platform/platform.h"

#include <cstdlib>

namespace {

// cos(2i degrees) * 1000, truncated toward zero.
constexpr s16 COS_TABLE[46] = {
    1000, 999, 997, 994, 990, 984, 978, 970, 961, 951, 939, 927, 913, 898, 882, 866,
    848,  829, 809, 788, 766, 743, 719, 694, 669, 642, 615, 587, 559, 529, 500, 469,
    438,  406, 374, 342, 309, 275, 241, 207, 173, 139, 104, 69,  34,  0,
};

} // namespace

void* sysAlloc(size_t size) {
    if (size == 0) return nullptr;
    return std::calloc(1, size);
}

void sysFree(void* block) { std::free(block); }

i32 sysRandom(i32 a, i32 b) {
    if (a == b) return a;
    i64 lo = a < b ? a : b;
    i64 hi = a < b ? b : a;
    u32 r = platRandom32();
    // Negate a negative value (two's complement, in unsigned arithmetic), then
    // keep 31 bits: the most negative value becomes 0.
    if (r & 0x80000000u) r = 0u - r;
    r &= 0x7FFFFFFFu;
    i64 span = hi - lo + 1;
    return static_cast<i32>(lo + static_cast<i64>(r) % span);
}

i32 sysCos(i32 degrees) {
    i32 a = degrees % 360;
    if (a < 0) a += 360;
    if (a < 90) return COS_TABLE[a / 2];
    if (a < 180) return -COS_TABLE[(180 - a) / 2];
    if (a < 270) return -COS_TABLE[(a - 180) / 2];
    return COS_TABLE[(360 - a) / 2];
}

i32 sysSin(i32 degrees) {
    // 90 - degrees in 64 bits: the angle is reduced mod 360 anyway.
    i64 a = 90 - static_cast<i64>(degrees);
    return sysCos(static_cast<i32>(a % 360));
}

i32 sysSqrt(i32 x) {
    if (x > 0x40000000) return -1;
    if (x <= 0) return 0;
    i32 probe = 16;
    while (probe < x) probe *= 4;
    i32 result = 0;
    while (probe != 0) {
        i32 t = probe + result;
        result >>= 1;
        if (t <= x) {
            x -= t;
            result |= probe;
        }
        probe >>= 2;
    }
    return result;
}
