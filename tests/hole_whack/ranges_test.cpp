// Hole whack: the top and one past the top of every random range: a waiting
// target's decision (0..10) and timers (10..30), and a computer hammer's
// strike (0..1) and hole (0..8, the centre hole the last) draws.
#include "tests/hole_whack/hole_whack_test.h"
#include "tests/support/random_range.h"

#include <vector>

TEST_F(HOLEWHACKTEST, AWaitingTargetsDrawsReachTheirTops) {
    struct CASE {
        std::vector<u32> draws; // the decision, then the timer
        i32 next, timer;
    } cases[] = {
        {{rangeTop(0, 10), rangeTop(10, 30)}, MG10_TARGET_READY, 30},
        {{pastTop(0, 10), pastTop(10, 30)}, MG10_TARGET_WAIT, 10},
        {{5, rangeTop(10, 30)}, MG10_TARGET_WAIT, 30},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.draws[0]);
        quiet();
        mg()->bMg10CentrePresent_ = 1;
        mg()->bMg10CentreClaimed_ = 0;
        setTarget(3, MG10_TARGET_WAIT, 1);
        hlQueueRandom(c.draws);
        const u64 before = hlRandomCount();
        tick();
        EXPECT_EQ(hlRandomCount() - before, c.draws.size());
        EXPECT_EQ(state(3), c.next);
        EXPECT_EQ(timer(3), c.timer);
        mg()->reset();
    }
}

TEST_F(HOLEWHACKTEST, AComputerHammersStrikeAndHoleDrawsReachTheirTops) {
    struct CASE {
        std::vector<u32> draws; // the strike, then the hole
        i32 request;
    } cases[] = {
        {{rangeTop(0, 1)}, -1},                     // 1: it waits
        {{pastTop(0, 1), rangeTop(0, 8)}, 8},       // 0: it strikes, at the centre hole
        {{pastTop(0, 1), pastTop(0, 8)}, 0},        // 9 wraps to hole 0
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.draws[0] << " " << c.draws.back());
        quiet();
        ticks(20);
        quiet();
        // A target up in hole 0 and one at the centre: holes 0 and 8 are candidates.
        setTarget(0, MG10_TARGET_UP, 500);
        setTarget(3, MG10_TARGET_AT_CENTRE, 500);
        hammer(1)->actSetProperty(MG10_HAMMER_COUNTDOWN, 1);
        hlQueueRandom(c.draws);
        const u64 before = hlRandomCount();
        tick();
        EXPECT_EQ(hlRandomCount() - before, c.draws.size());
        EXPECT_EQ(hammer(1)->actGetProperty(MG10_HAMMER_REQUEST), c.request);
        mg()->reset();
    }
}
