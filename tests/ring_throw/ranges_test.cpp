// Minigame 4, ring throw: the top and one past the top of every random
// range: a computer player's ring (0..3) at its throw and after the one
// before it, and a knocked-off marker's speeds (20..25) and side (0..1).
#include "minigames/ring_throw/ring_throw.h"
#include "tests/support/mgsession.h"
#include "tests/support/random_range.h"

namespace {

class MG4RANGES : public MGTEST {
protected:
    RINGTHROW* start() { return playing<RINGTHROW>(MINIGAME_RING_THROW, 4); }
    void clearMarkers(RINGTHROW* m) {
        for (auto& ring : m->paMg4Markers_)
            for (MG4MARKER& k : ring) k = {};
    }
};

} // namespace

TEST_F(MG4RANGES, AComputersRingReachesThreeAtItsThrowAndAfterTheThrowBefore) {
    RINGTHROW* m = start();
    ASSERT_NE(m, nullptr);
    for (auto [draw, ring] : {std::pair{rangeTop(0, 3), 3}, std::pair{pastTop(0, 3), 0}}) {
        ACTOR* s = m->papMg4Stations_[1].get();
        s->actSetProperty(MG4_ST_BOOST, -1);
        s->actSetProperty(MG4_ST_THROWS, 5);
        m->byMg4CpuTurn_ = 1;
        hlQueueRandom({draw});
        m->mg4SetRoundState(MG4_ROUND_CPU_THROW);
        EXPECT_EQ(m->byMg4Ring_, ring) << draw;
        // Its piece has landed: the next computer's ring is drawn.
        clearMarkers(m);
        m->papMg4Throws_[1]->actSetProperty(MG4_PC_FLYING, 0);
        m->byMg4Ring_ = -1;
        hlQueueRandom({draw});
        m->mg4UpdateCpuThrow();
        EXPECT_EQ(m->byMg4CpuTurn_, 2);
        EXPECT_EQ(m->byMg4Ring_, ring) << draw;
    }
}

TEST_F(MG4RANGES, AKnockedOffMarkerFliesAtTwentyToTwentyFivePixelsEitherWayAndUp) {
    RINGTHROW* m = start();
    ASSERT_NE(m, nullptr);
    struct CASE {
        u32 vx, side, vy;
        i32 vxAfter, vyAfter;
    };
    const CASE cases[] = {
        {rangeTop(20, 25), rangeTop(0, 1), rangeTop(20, 25), 25, -25},
        {pastTop(20, 25), pastTop(0, 1), pastTop(20, 25), -20, -20},
    };
    for (const CASE& c : cases) {
        for (auto& f : m->papMg4Flyers_) f->actSetProperty(MG4_FL_ACTIVE, 0);
        hlQueueRandom({c.vx, c.side, c.vy});
        ASSERT_TRUE(m->mg4StartFlyer(1, MG4POINT{0, 0}));
        ACTOR* f = m->papMg4Flyers_[0].get();
        EXPECT_EQ(f->actGetProperty(MG4_FL_VX), c.vxAfter) << c.vx;
        EXPECT_EQ(f->actGetProperty(MG4_FL_VY), c.vyAfter) << c.vy;
    }
}
