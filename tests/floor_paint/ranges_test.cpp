// Minigame 2, floor paint: the top and one past the top of the computer
// movers' random turn (0..2, one step right to one step left) and of the run
// length drawn after a turn and after a collision (7..15).
#include "minigames/floor_paint/floor_paint.h"
#include "tests/support/mgsession.h"
#include "tests/support/random_range.h"

namespace {

class MG2RANGES : public MGTEST {
protected:
    FLOORPAINT* start() { return playing<FLOORPAINT>(MINIGAME_FLOOR_PAINT, 5); }
    ACTOR* mover(FLOORPAINT* fp, i32 p) const { return fp->papMg2Movers_[size_t(p)].get(); }
    // A mover at (x, y) running in direction a, neither dazed nor boosted.
    void place(FLOORPAINT* fp, i32 p, i32 x, i32 y, i32 a) {
        ACTOR* m = mover(fp, p);
        m->actSetPos(x, y);
        m->actSetProperty(MG2_PROP_DIRECTION, a);
        m->actSetProperty(MG2_PROP_PREV_X, x);
        m->actSetProperty(MG2_PROP_PREV_Y, y);
        m->actSetProperty(MG2_PROP_BOOST, 0);
        m->actSetProperty(MG2_PROP_DAZE, 0);
        m->actSetProperty(MG2_PROP_RUN, 50);
        m->actSetProperty(MG2_PROP_TURN_DELAY, 0);
        m->actSetProperty(MG2_PROP_INPUT, MG2_INPUT_NONE);
        m->actSetProperty(MG2_PROP_BOOST_AT, -1);
    }
    void spread(FLOORPAINT* fp) {
        place(fp, 0, 240, 400, 8);
        place(fp, 1, 100, 150, 0);
        place(fp, 2, 380, 650, 0);
    }
};

} // namespace

TEST_F(MG2RANGES, ARandomTurnReachesOneStepRightAndARunFifteenTicks) {
    FLOORPAINT* fp = start();
    ASSERT_NE(fp, nullptr);
    struct CASE {
        u32 turn, run;
        i32 direction, runAfter;
    };
    // Direction a + draw - 1, from 4; the run 7 + draw.
    const CASE cases[] = {
        {rangeTop(0, 2), rangeTop(7, 15), 5, 15},
        {pastTop(0, 2), pastTop(7, 15), 3, 7},
    };
    for (const CASE& c : cases) {
        spread(fp);
        place(fp, 1, 150, 300, 4);
        mover(fp, 1)->actSetProperty(MG2_PROP_RUN, 1);
        hlQueueRandom({c.turn, c.run});
        mover(fp, 1)->actUpdate();
        EXPECT_EQ(mover(fp, 1)->actGetProperty(MG2_PROP_DIRECTION), c.direction) << c.turn;
        EXPECT_EQ(mover(fp, 1)->actGetProperty(MG2_PROP_RUN), c.runAfter) << c.run;
    }
}

TEST_F(MG2RANGES, ACollisionDrawsBothMoversRunsFromSevenToFifteen) {
    FLOORPAINT* fp = start();
    ASSERT_NE(fp, nullptr);
    spread(fp);
    // Hit from the side (the collision box is 40 x 40): this one first, then the other.
    place(fp, 0, 200, 400, 4);
    place(fp, 1, 244, 400, 0);
    hlQueueRandom({rangeTop(7, 15), pastTop(7, 15)});
    const u64 before = hlRandomCount();
    mover(fp, 0)->actUpdate();
    EXPECT_EQ(hlRandomCount() - before, 2u);
    EXPECT_EQ(mover(fp, 0)->actGetProperty(MG2_PROP_RUN), 15);
    EXPECT_EQ(mover(fp, 1)->actGetProperty(MG2_PROP_RUN), 7);
    EXPECT_EQ(mover(fp, 1)->actGetProperty(MG2_PROP_DAZE), 10);
}
