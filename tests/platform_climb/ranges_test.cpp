// Platform climb: the top and one past the top of every random range: the
// row layout (0..6) and its platforms' looks (0..2 for single platforms,
// else 0..1), the hazard's height (20..H/2), and a computer player's aim
// (0..100), boost (0..40) and hesitation (0..100) draws.
#include "minigames/session/session.h"
#include "tests/platform_climb/platform_climb_test.h"
#include "tests/support/random_range.h"

#include <vector>

TEST_F(MG8TEST, TheRowLayoutAndItsLooksReachTheTopsOfTheirRanges) {
    start();
    const i32 w = g()->iScreenW_;
    struct CASE {
        std::vector<u32> draws; // the layout, then a look per platform
        i32 x0;                 // the first platform's offset from the middle
        i32 look;               // every platform's look
    } cases[] = {
        {{rangeTop(0, 6), rangeTop(0, 1), rangeTop(0, 1), rangeTop(0, 1)}, -128, 1}, // three platforms
        {{pastTop(0, 6), rangeTop(0, 2)}, -96, 2},                                    // wraps to the left single
        {{2, pastTop(0, 2)}, 96, 0},
        {{3, pastTop(0, 1), pastTop(0, 1)}, -128, 0},
    };
    for (const CASE& c : cases) {
        mg->iMg8LastLayout_ = 6;
        hlQueueRandom(c.draws);
        const u64 before = hlRandomCount();
        mg->mg8LayoutRow(3);
        EXPECT_EQ(hlRandomCount() - before, c.draws.size()) << c.draws[0];
        EXPECT_EQ(platform(3, 0)->actGetX(), w / 2 + c.x0) << c.draws[0];
        for (i32 j = 0; j + 1 < i32(c.draws.size()); ++j)
            EXPECT_EQ(platform(3, j)->actGetAnimation(), c.look) << c.draws[0] << "/" << j;
    }
}

TEST_F(MG8TEST, TheHazardStartsFromTwentyPixelsDownToHalfTheScreen) {
    start();
    const i32 h = mg->iMg8LoadH_;
    for (auto [draw, y] : {std::pair{rangeTop(20, h / 2), h / 2}, std::pair{pastTop(20, h / 2), 20}}) {
        mg->mg8StopHazard();
        hlQueueRandom({draw});
        mg->mg8LaunchHazard();
        EXPECT_EQ(mg->pMg8Hazard_->actGetY(), y) << draw;
    }
    mg->mg8StopHazard();
}

TEST_F(MG8TEST, AComputersAimBoostAndHesitationDrawsReachTheirTops) {
    start();
    // The aim: 32 px to the right on 50..100, to the left below.
    for (auto [draw, offset] : {std::pair{rangeTop(0, 100), 32}, std::pair{pastTop(0, 100), -32}}) {
        hlQueueRandom({draw});
        mg->mg8PickTarget(avatar(2), 1);
        EXPECT_EQ(prop(avatar(2), MG8_PROP_AIM_X), prop(avatar(2), MG8_PROP_TARGET_X) + offset * 1024) << draw;
    }
    g()->session().mgSetAllPCookies(3);
    const i32 h = g()->iScreenH_;
    struct CASE {
        std::vector<u32> draws; // the boost's, then the hesitation's
        bool jump, boost;
    } cases[] = {
        {{rangeTop(0, 40), rangeTop(0, 100)}, true, false},
        {{pastTop(0, 40), rangeTop(0, 100)}, true, true},
        {{1, pastTop(0, 100)}, false, false}, // 0: player 1 hesitates
    };
    for (const CASE& c : cases) {
        ACTOR* a = avatar(1);
        g()->session().mgClearBoost(1);
        a->actSetState(MG8_STATE_STAND);
        a->actSetProperty(MG8_PROP_HIT, -1);
        a->actSetProperty(MG8_PROP_INPUT, 0);
        a->actSetAnimation(1);
        a->actSetPos(240, h / 2 - 1);
        a->actSetProperty(MG8_PROP_LEFT, 140 * 1024);
        a->actSetProperty(MG8_PROP_RIGHT, 340 * 1024);
        a->actSetProperty(MG8_PROP_TARGET_X, 240 * 1024);
        a->actSetProperty(MG8_PROP_TARGET_W, 60 * 1024);
        a->actSetProperty(MG8_PROP_AIM_X, 240 * 1024);
        g()->session().fxMgScrollSpeed_ = PLATFORMCLIMB::mg8TopSpeed(h);
        g()->iFrameCounter_ = 1;
        hlQueueRandom(c.draws);
        mg->mg8ThinkCpu(a);
        EXPECT_EQ((prop(a, MG8_PROP_INPUT) & MG8_INPUT_JUMP) != 0, c.jump) << c.draws[0] << " " << c.draws[1];
        EXPECT_EQ((prop(a, MG8_PROP_INPUT) & MG8_INPUT_BOOST) != 0, c.boost) << c.draws[0] << " " << c.draws[1];
    }
}
