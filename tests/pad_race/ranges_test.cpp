// Pad race: the top and one past the top of a computer player's draws: the
// deviation (0..100), the random pad of its floor (first..last pad), the
// boost at the special pad (0..100), and the special pad's target (0..2).
#include "minigames/session/session.h"
#include "tests/pad_race/pad_race_test.h"
#include "tests/support/random_range.h"

#include <vector>

TEST_F(PADRACETEST, AComputersDeviationPadAndBoostDrawsReachTheirTops) {
    parkComputers();
    g()->session().mgSetAllPCookies(3);
    ACTOR* cpu = avatar(1);
    const i32 first = mg()->paMg9FirstPad_[5], last = first + mg()->paMg9PadsPerFloor_[5] - 1;
    // The floor needs at least three pads: with fewer, the route's pad would also be an end of the
    // floor, and a deviation could not be told from keeping to the route.
    ASSERT_GT(last, first + 1);
    const i32 route = first + 1; // the route's pad, neither end of the floor
    struct CASE {
        const char* what;
        i32 floor, routePad;
        // In the order they are used: the deviation first, then the random pad or, at the special
        // pad, the boost. A leading 0 keeps the computer on its route.
        std::vector<u32> draws;
        i32 goal;
        bool boosted;
    } cases[] = {
        {"deviates at 100, to the last pad", 5, route, {rangeTop(0, 100), rangeTop(first, last)}, last, false},
        {"deviates at 100, wrapped to the first pad", 5, route, {rangeTop(0, 100), pastTop(first, last)}, first, false},
        {"past 100: on the route", 5, route, {pastTop(0, 100)}, route, false},
        {"the special pad, none at 100", 2, MG9_SPECIAL_PAD, {0, rangeTop(0, 100)}, MG9_SPECIAL_PAD, false},
        {"the special pad, past 100: a boost", 2, MG9_SPECIAL_PAD, {0, pastTop(0, 100)}, MG9_SPECIAL_PAD, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        g()->session().mgClearBoost(1);
        stand(1, c.floor, mg()->paMg9FloorLeft_[size_t(c.floor)] + 1);
        // A route of one pad, read from position 0, fixes where the computer heads when it does
        // not deviate.
        mg()->papMg9Routes_[1] = {c.routePad};
        mg()->paMg9RouteLen_[1] = 1;
        cpu->actSetProperty(MG9_PROP_ROUTE_POS, 0);
        cpu->actSetProperty(MG9_PROP_LAST_PAD, -1);
        hlQueueRandom(c.draws);
        const u64 before = hlRandomCount();
        mg()->mg9CpuControl(1);
        // The count shows that a computer keeping to its route draws no random pad, and no boost
        // at a plain pad.
        EXPECT_EQ(hlRandomCount() - before, c.draws.size());
        EXPECT_EQ(cpu->actGetProperty(MG9_PROP_GOAL_PAD), c.goal);
        EXPECT_EQ(g()->session().mgIsBoosted(1), c.boosted);
    }
    // The last case leaves player 1 boosted.
    g()->session().mgClearBoost(1);
}

TEST_F(PADRACETEST, TheSpecialPadsTargetIsDrawnAmongAllThree) {
    for (auto [draw, choice] : {std::pair{rangeTop(0, 2), 2}, std::pair{pastTop(0, 2), 0}}) {
        SCOPED_TRACE(draw);
        // A boosted player goes straight to the top floor, whatever draw is queued.
        g()->session().mgClearBoost(0);
        // The first launch leaves the pad launching and cooling down, and either would refuse the
        // second.
        pad(MG9_SPECIAL_PAD)->actSetProperty(MG9_PAD_STATE, MG9_PAD_IDLE);
        pad(MG9_SPECIAL_PAD)->actSetProperty(MG9_PAD_COOLDOWN, 0);
        standAtPad(0, MG9_SPECIAL_PAD);
        hlQueueRandom({draw});
        ASSERT_TRUE(mg()->mg9Launch(0));
        EXPECT_EQ(mg()->iMg9SpecialChoice_, choice);
        EXPECT_EQ(avatar(0)->actGetProperty(MG9_PROP_TARGET_FLOOR), mg()->paMg9SpecialFloors_[size_t(choice)]);
    }
}
