// Minigame 1, block tower: the top and one past the top of every random
// range: the pusher's wind-up (1..9) and charge-or-feint (1..8) draws, the
// computer players' jump (0..10) and boost (0..900 before the last 30 s).
#include "minigames/session/session.h"
#include "board/board.h"
#include "minigames/block_tower/block_tower.h"
#include "tests/support/mgsession.h"
#include "tests/support/random_range.h"

#include <vector>

namespace {

class MG1RANGES : public MGTEST {
protected:
    BLOCKTOWER* start() { return playing<BLOCKTOWER>(MINIGAME_BLOCK_TOWER, 5); }
    ACTOR* avatar(i32 p) const { return g()->session().papMgAvatars_[p].get(); }
};

} // namespace

TEST_F(MG1RANGES, ThePushersWindUpAndItsChargeOrFeintDrawReachTheirTops) {
    BLOCKTOWER* t = start();
    ASSERT_NE(t, nullptr);
    // With nobody standing, the pusher's tick has no player to knock off.
    for (i32 p = 0; p < 3; ++p) avatar(p)->actSetProperty(MG1_PROP_STATE, MG1_PLAYER_JUMP);
    struct CASE {
        i32 state;
        u32 draw;
        i32 stateAfter;
    };
    // Both ends pin the width of the range. Past the top of 1..9 the draw wraps to 1, the one
    // value that starts a wind-up; a wider range would give 10 and leave the pusher idle, a
    // narrower one would wrap the top itself to 1.
    const CASE cases[] = {
        // A wind-up on 1 of 1..9.
        {MG1_PUSHER_IDLE, rangeTop(1, 9), MG1_PUSHER_IDLE},
        {MG1_PUSHER_IDLE, pastTop(1, 9), MG1_PUSHER_WINDUP},
        // A charge on 1..5 of 1..8, a feint on 6..8.
        {MG1_PUSHER_WINDUP, rangeTop(1, 8), MG1_PUSHER_FEINT},
        {MG1_PUSHER_WINDUP, pastTop(1, 8), MG1_PUSHER_CHARGE},
    };
    ACTOR* pusher = t->pMg1Pusher_.get();
    for (const CASE& c : cases) {
        t->iMg1TowerState_ = MG1_TOWER_IDLE;
        t->iMg1PusherState_ = c.state;
        // Each case starts from the pusher's resting point, whatever the tick before did to its x.
        pusher->actSetX(t->iMg1TowerX_ + MG1_PUSHER_REACH);
        // The charge-or-feint draw belongs to a wind-up that has played out. The limit of 200
        // updates keeps a looping animation from hanging the test; the assertion then reports it.
        if (c.state == MG1_PUSHER_WINDUP) {
            pusher->actSetAnimation(MG1_ANIM_PUSHER_WINDUP);
            for (int i = 0; i < 200 && !pusher->actIsAnimationFinished(); ++i) pusher->actUpdate();
            ASSERT_TRUE(pusher->actIsAnimationFinished());
        }
        hlQueueRandom({c.draw});
        const u64 before = hlRandomCount();
        t->mg1UpdatePusher();
        // Exactly one draw means that the queued value decided the new state.
        EXPECT_EQ(hlRandomCount() - before, 1u) << c.state << " " << c.draw;
        EXPECT_EQ(t->iMg1PusherState_, c.stateAfter) << c.state << " " << c.draw;
    }
}

TEST_F(MG1RANGES, AComputersJumpDrawReachesTenInEveryPusherState) {
    BLOCKTOWER* t = start();
    ASSERT_NE(t, nullptr);
    // The return is not in the list, since a jump is refused there whatever is drawn. Time left is
    // taken on both sides of zero.
    for (i32 state : {MG1_PUSHER_IDLE, MG1_PUSHER_FEINT, MG1_PUSHER_CHARGE})
        for (i32 left : {1000, -1}) {
            t->iMg1PusherState_ = state;
            g()->session().iMgTimeLeft_ = left;
            hlQueueRandom({rangeTop(0, 10)});
            EXPECT_TRUE(t->mg1CpuWantsJump(1)) << state << " " << left;
            hlQueueRandom({pastTop(0, 10)});
            EXPECT_FALSE(t->mg1CpuWantsJump(1)) << state << " " << left;
        }
}

TEST_F(MG1RANGES, AComputersBoostDrawRunsTo900BeforeTheLastThirtySeconds) {
    BLOCKTOWER* t = start();
    ASSERT_NE(t, nullptr);
    t->iMg1PusherState_ = MG1_PUSHER_RETURN; // no jump, and no wind-up
    // 900 is not below 15, so no boost; 901 wraps to 0 and boosts.
    for (u32 draw : {rangeTop(0, 900), pastTop(0, 900)}) {
        const bool boosts = draw == pastTop(0, 900);
        // One millisecond above the 30000 mark, below which the range shrinks to 0..225.
        g()->session().iMgTimeLeft_ = 30001;
        g()->session().mgClearBoost(1);
        // Without a P-cookie the boost would be refused even on a draw of 0.
        g()->board().brdTokenSetPCookies(g()->session().mgToken(1), 1);
        avatar(1)->actSetProperty(MG1_PROP_BOOSTS, 0);
        // Players 0 and 2 are out, so the queued draws all go to player 1.
        avatar(0)->actSetProperty(MG1_PROP_STATE, MG1_PLAYER_OUT);
        avatar(1)->actSetProperty(MG1_PROP_STATE, MG1_PLAYER_STAND);
        avatar(2)->actSetProperty(MG1_PROP_STATE, MG1_PLAYER_OUT);
        // A boost ends the pass after one draw; otherwise the jump draw follows and takes the 0.
        hlQueueRandom(boosts ? std::vector<u32>{draw} : std::vector<u32>{draw, 0});
        t->mg1UpdatePlayers();
        EXPECT_EQ(avatar(1)->actGetProperty(MG1_PROP_STATE), boosts ? MG1_PLAYER_FLOAT : MG1_PLAYER_STAND) << draw;
    }
}
