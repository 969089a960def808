// Memory, random integers, integer sine, cosine and square root.
#include "engine/sysmath.h"
#include "platform/headless/headless.h"
#include "tests/support/random_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

TEST(SysAlloc, ZeroSizeIsNullAndBlocksAreZeroed) {
    EXPECT_EQ(sysAlloc(0), nullptr);
    // The sizes 1 and 7 are no multiple of a word, so the zeroing has to reach the last odd bytes
    // too.
    for (size_t size : {size_t(1), size_t(7), size_t(4096)}) {
        auto* p = static_cast<unsigned char*>(sysAlloc(size));
        ASSERT_NE(p, nullptr);
        for (size_t i = 0; i < size; ++i) ASSERT_EQ(p[i], 0) << size;
        sysFree(p);
    }
    sysFree(nullptr);
}

TEST(SysRandom, EqualBoundsTakeNothingFromTheSource) {
    hlReset();
    // Taking no value matters to tests that queue or seed the source: a draw here would shift all
    // later ones.
    EXPECT_EQ(sysRandom(5, 5), 5);
    EXPECT_EQ(hlRandomCount(), 0u);
}

// The source value is read as signed, made positive and reduced modulo hi - lo + 1, then added to
// lo: 12 on 3..7 gives 3 + 12 % 5 = 5. 0x80000000 has no positive counterpart in 32 bits, so it is
// a case of its own; taken as 2147483648 it would give 6, not 3.
TEST(SysRandom, SourceValuesMapOntoTheRangeByTheirRemainder) {
    struct CASE {
        u32 source;
        i32 a, b, expected;
    } cases[] = {
        {0x80000000u, 3, 7, 3},         // the most negative value gives the lower bound
        {0xFFFFFFFFu, 3, 7, 4},         // -1 gives lo + 1
        {0xFFFFFFFFu, 7, 3, 4},         // bounds in either order
        {12, 3, 7, 3 + 12 % 5},
        {0x7FFFFFFFu, -10, 10, -10 + 0x7FFFFFFF % 21},
        {0xFFFFFFF6u, 0, 100, 10},      // -10 is negated to 10
        {5, INT32_MIN, INT32_MAX - 1, INT32_MIN + 5}, // the widest span callers never reach
    };
    for (const CASE& c : cases) {
        hlReset();
        hlQueueRandom({c.source});
        EXPECT_EQ(sysRandom(c.a, c.b), c.expected) << std::hex << c.source;
        EXPECT_EQ(hlRandomCount(), 1u);
    }
}

TEST(SysRandom, RangeTopDrawsTheUpperBoundAndPastTopWrapsToTheLower) {
    const i32 ranges[][2] = {{0, 1}, {3, 7}, {-10, 10}, {11250, 33750}};
    for (const auto& r : ranges) {
        // For {0, 1} the last call below has equal bounds and leaves its queued value untaken;
        // this reset must drop it before the next range.
        hlReset();
        // On 3..7 the source values 4 and 5 behave this way: 4 gives 7 and 5 wraps to 3. On 3..8
        // the 5 gives 8, and on 3..6 the 4 wraps to 3.
        hlQueueRandom({rangeTop(r[0], r[1]), pastTop(r[0], r[1])});
        EXPECT_EQ(sysRandom(r[0], r[1]), r[1]) << r[0];
        EXPECT_EQ(sysRandom(r[0], r[1]), r[0]) << r[0];
        // a range one larger or one smaller tells the two values apart
        hlQueueRandom({pastTop(r[0], r[1])});
        EXPECT_EQ(sysRandom(r[0], r[1] + 1), r[1] + 1) << r[0];
        hlQueueRandom({rangeTop(r[0], r[1])});
        EXPECT_EQ(sysRandom(r[0], r[1] - 1), r[0]) << r[0];
    }
}

TEST(SysRandom, StaysWithinBoundsInEitherOrder) {
    hlReset();
    bool seen[5] = {};
    for (int i = 0; i < 2000; ++i) {
        i32 v = (i & 1) ? sysRandom(7, 3) : sysRandom(3, 7);
        // These must stop the test at once, since v - 3 indexes seen below.
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 7);
        seen[v - 3] = true;
    }
    for (bool s : seen) EXPECT_TRUE(s);
}

// Results are in thousandths, in steps of two degrees: an angle is folded into 0..90 and an odd
// one takes the even value below it. So 91 folds to 89, uses 88 and gives -34, and the sine of 1,
// being the cosine of 89, gives 34.
TEST(SysTrig, CosineAndSineTable) {
    struct CASE {
        i32 angle, cos;
    } cosCases[] = {{0, 1000},   {1, 1000},  {4, 997},   {10, 984},   {90, 0},
                    {91, -34},   {179, -1000}, {180, -1000}, {270, 0}, {359, 1000},
                    {360, 1000}, {-1, 1000}, {-30, 866}, {721, 1000}, {INT32_MIN, sysCos(INT32_MIN % 360 + 360)}};
    for (const CASE& c : cosCases) EXPECT_EQ(sysCos(c.angle), c.cos) << c.angle;
    struct CASE2 {
        i32 angle, sin;
    } sinCases[] = {{0, 0}, {1, 34}, {30, 500}, {90, 1000}, {180, 0}, {270, -1000}, {-90, -1000}};
    for (const CASE2& c : sinCases) EXPECT_EQ(sysSin(c.angle), c.sin) << c.angle;
    // The extreme arguments are reduced without overflow.
    EXPECT_EQ(sysSin(INT32_MIN), sysCos(static_cast<i32>((90 - i64(INT32_MIN)) % 360)));
    // The remainder here is negative, -37, which sysCos has to accept as an angle.
    EXPECT_EQ(sysSin(INT32_MAX), sysCos(static_cast<i32>((90 - i64(INT32_MAX)) % 360)));
}

TEST(SysTrig, EvenAnglesAreTruncatedCosines) {
    // The 1e-9 keeps an exact result such as 500 at 60 degrees from being truncated to 499 by
    // rounding error.
    for (i32 a = 0; a <= 90; a += 2)
        EXPECT_EQ(sysCos(a), static_cast<i32>(std::trunc(1000.0 * std::cos(a * M_PI / 180.0) + 1e-9)))
            << a;
}

// 1073741824 is 32768 squared and the largest input accepted; anything above gives -1, anything
// negative 0.
TEST(SysSqrt, TableAndFloorProperty) {
    struct CASE {
        i32 x, root;
    } cases[] = {{0, 0},   {1, 1},         {15, 3},          {16, 4},    {17, 4},
                 {1073741824, 32768},      {1073741825, -1}, {INT32_MAX, -1},
                 {-1, 0},  {INT32_MIN, 0}, {1073741823, 32767}};
    for (const CASE& c : cases) EXPECT_EQ(sysSqrt(c.x), c.root) << c.x;
    // The stride stops 8752 short of the limit, so the limit itself is checked only in the table.
    for (i64 x = 0; x <= 1073741824; x += 9973) {
        i64 r = sysSqrt(static_cast<i32>(x));
        ASSERT_LE(r * r, x);
        ASSERT_GT((r + 1) * (r + 1), x);
    }
}
