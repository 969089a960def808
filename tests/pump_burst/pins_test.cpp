// Minigame 5, pump burst: the pump step for every draw, the computer
// players' orders draw by draw at each level, the poses on both sides of
// the high meter, the poses at the end of a walk, the pump's sound and the
// places of the meter, the pump and the queue.
#include "minigames/session/session.h"
#include "board/board.h"
#include "minigames/pump_burst/pump_burst.h"
#include "tests/support/mgsession.h"

#include "engine/spritebank.h"

#include <vector>

namespace {

class MG5PINS : public MGTEST {
protected:
    PUMPBURST* start() { return playing<PUMPBURST>(MINIGAME_PUMP_BURST, 6); }
};

} // namespace

TEST_F(MG5PINS, ThePumpStepIsAThousandOver27PlusTheDraw) {
    PUMPBURST* m = start();
    ASSERT_NE(m, nullptr);
    const i32 steps[9] = {37, 35, 34, 33, 32, 31, 30, 29, 28};
    // A draw of 9 is 0 of 0..8 again.
    for (u32 r = 0; r < 10; ++r) {
        m->iMg5Meter_ = 500; // a new game starts the meter from empty
        hlQueueRandom({r});
        m->mg5StartGame();
        EXPECT_EQ(m->iMgPumpStep_, steps[r % 9]) << r;
        EXPECT_EQ(m->iMg5Meter_, 0);
    }
}

TEST_F(MG5PINS, AComputerOrdersByItsDrawsAtEachLevel) {
    PUMPBURST* m = start();
    ASSERT_NE(m, nullptr);
    struct CASE {
        i32 meter;
        bool pcookie;
        std::vector<u32> draws;
        i32 order;
        bool boosted;
    };
    const CASE cases[] = {
        {800, true, {0}, 3, true},       // level 4: a boost on 0 of 0..1 orders three
        {800, true, {1, 0}, 1, false},   // else one or two
        {999, true, {1, 1}, 2, false},
        {800, false, {0, 1}, 2, false},  // the boost refused: one or two all the same
        {799, false, {0}, 2, false},     // level 3: two or three
        {600, true, {1}, 3, false},
        {599, true, {}, 3, false},       // levels 0 to 2: three, nothing drawn
        {0, true, {}, 3, false},
    };
    for (const CASE& c : cases) {
        g()->session().mgClearBoost(1);
        g()->board().brdTokenSetPCookies(g()->session().mgToken(1), c.pcookie ? 1 : 0);
        m->iMgTurnPlayer_ = 1;
        m->iMg5Meter_ = c.meter;
        hlQueueRandom(c.draws);
        const u64 before = hlRandomCount();
        EXPECT_EQ(m->mg5CpuDecide(), c.order) << c.meter << " " << c.pcookie;
        EXPECT_EQ(hlRandomCount() - before, c.draws.size()) << c.meter << " " << c.pcookie;
        EXPECT_EQ(g()->session().mgIsBoosted(1), c.boosted) << c.meter << " " << c.pcookie;
    }
}

TEST_F(MG5PINS, FromLevelThreeThePlayersPoseAtTheHighMeterUnlessBoosted) {
    PUMPBURST* m = start();
    ASSERT_NE(m, nullptr);
    struct CASE {
        i32 meter;
        bool boosted;
        i32 idle, pass;
    };
    const CASE cases[] = {{599, false, 3, 3}, {600, false, 19, 18}, {999, false, 19, 18}, {600, true, 3, 18}};
    for (i32 p = 0; p < 3; ++p)
        for (const CASE& c : cases) {
            g()->session().mgClearBoost(p);
            if (c.boosted) {
                g()->board().brdTokenSetPCookies(g()->session().mgToken(p), 1);
                ASSERT_TRUE(g()->session().mgUsePCookie(p));
            }
            m->iMg5Meter_ = c.meter;
            m->mg5IdlePose(p);
            EXPECT_EQ(m->avatar(p)->actGetAnimation(), c.idle) << p << " " << c.meter << " " << c.boosted;
            m->mg5PassPose(p);
            EXPECT_EQ(m->avatar(p)->actGetAnimation(), c.pass) << p << " " << c.meter << " " << c.boosted;
        }
}

TEST_F(MG5PINS, StandingOnItsTargetTheNextPlayerTakesItsIdlePoseAndEveryOtherTheRest) {
    PUMPBURST* m = start();
    ASSERT_NE(m, nullptr);
    // Player in turn, meter: at a high meter the idle pose is 19, the rest 3.
    struct CASE {
        i32 turn, meter, nextPose;
    };
    const CASE cases[] = {{0, 700, 19}, {1, 700, 19}, {2, 900, 19}, {0, 100, 3}};
    for (const CASE& c : cases) {
        for (i32 p = 0; p < 3; ++p) g()->session().mgClearBoost(p);
        m->iMgTurnPlayer_ = c.turn;
        m->iMg5Meter_ = c.meter;
        for (i32 p = 0; p < 3; ++p) {
            ACTOR* a = m->avatar(p);
            a->actSetProperty(MG5_PROP_WALKED, 0);
            a->actSetProperty(MG5_PROP_TARGET_X, a->actGetX());
            a->actSetProperty(MG5_PROP_TARGET_Y, a->actGetY());
            a->actSetAnimation(5); // walking
        }
        m->mg5StepWalk();
        const i32 next = (c.turn + 1) % 3;
        for (i32 p = 0; p < 3; ++p)
            EXPECT_EQ(m->avatar(p)->actGetAnimation(), p == next ? c.nextPose : 3) << c.turn << " " << p;
    }
}

TEST_F(MG5PINS, APumpSoundsHighFromLevelFourOnForWhoeverPumps) {
    PUMPBURST* m = start();
    ASSERT_NE(m, nullptr);
    // The meter and the sound of a pump's start: level 4 from 800 on.
    const std::pair<i32, i32> cases[] = {{0, 0x400C}, {799, 0x400C}, {800, 0x4020}, {999, 0x4020}};
    for (i32 p = 0; p < 3; ++p)
        for (const auto& [meter, sound] : cases) {
            m->iMgTurnPlayer_ = p;
            m->iMg5Meter_ = meter;
            EXPECT_EQ(soundOf([&] { m->mg5PumpSound(); }), sound) << p << " " << meter;
        }
}

TEST_F(MG5PINS, TheQueueStandsAtThePumpWithAnAvatarsWidthFreeBehindThePlayerInTurn) {
    PUMPBURST* m = start();
    ASSERT_NE(m, nullptr);
    m->reset();
    const SPRITEBANK* bank = g()->gameGetBank(22);
    const i32 w = g()->iScreenW_, h = g()->iScreenH_;
    const i32 maxH = bank->sprGetStepHeight(8, bank->sprGetStepCount(8) - 1);
    const i32 sw = bank->sprGetStepWidth(11, 0), sh = bank->sprGetStepHeight(11, 0);
    const i32 mx = w / 2, my = (h - sh - maxH / 2) / 2 + maxH / 2;
    EXPECT_EQ(m->pMg5Meter_->actGetX(), mx);
    EXPECT_EQ(m->pMg5Meter_->actGetY(), my);
    const i32 px = mx + sw / 2, py = my + sh;
    EXPECT_EQ(m->pMg5Pump_->actGetX(), px);
    EXPECT_EQ(m->pMg5Pump_->actGetY(), py);
    const i32 a = g()->gameGetBank(10)->sprGetStepWidth(0, 0);
    const i32 gap = a / 2 + bank->sprGetStepWidth(13, 0) / 2 - 3;
    ASSERT_GT(a, 0);
    const i32 x[3] = {px - gap, px - gap - 2 * a, px - gap - 3 * a};
    for (i32 p = 0; p < 3; ++p) {
        EXPECT_EQ(m->avatar(p)->actGetX(), x[p]) << p;
        EXPECT_EQ(m->avatar(p)->actGetY(), py) << p;
    }
}
