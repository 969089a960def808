// Minigame 5, pump burst: the top and one past the top of a computer
// player's order draws: the boost (0..1) and one or two (1..2) at level 4,
// two or three (2..3) at level 3.
#include "minigames/session/session.h"
#include "board/board.h"
#include "minigames/pump_burst/pump_burst.h"
#include "tests/support/mgsession.h"
#include "tests/support/random_range.h"

#include <vector>

namespace {

class MG5RANGES : public MGTEST {
protected:
    PUMPBURST* start() { return playing<PUMPBURST>(MINIGAME_PUMP_BURST, 6); }
};

} // namespace

TEST_F(MG5RANGES, AComputersOrderDrawsReachTheirTopsAndWrapToTheirBottoms) {
    PUMPBURST* m = start();
    ASSERT_NE(m, nullptr);
    struct CASE {
        i32 meter;
        std::vector<u32> draws;
        i32 order;
        bool boosted;
    };
    const CASE cases[] = {
        {800, {rangeTop(0, 1), rangeTop(1, 2)}, 2, false},
        {800, {pastTop(0, 1)}, 3, true},
        {800, {rangeTop(0, 1), pastTop(1, 2)}, 1, false},
        {799, {rangeTop(2, 3)}, 3, false},
        {799, {pastTop(2, 3)}, 2, false},
    };
    for (const CASE& c : cases) {
        g()->session().mgClearBoost(1);
        g()->board().brdTokenSetPCookies(g()->session().mgToken(1), 1);
        m->iMgTurnPlayer_ = 1;
        m->iMg5Meter_ = c.meter;
        hlQueueRandom(c.draws);
        const u64 before = hlRandomCount();
        EXPECT_EQ(m->mg5CpuDecide(), c.order) << c.meter << " " << c.draws.back();
        EXPECT_EQ(hlRandomCount() - before, c.draws.size()) << c.meter;
        EXPECT_EQ(g()->session().mgIsBoosted(1), c.boosted) << c.meter << " " << c.draws.back();
    }
}
