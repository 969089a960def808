// Minigame 1, block tower: the pusher's states and odds, knock-offs, the
// tower's rise, jumps and floats, the computer players, the demo, the layout
// and the sample data it needs.
#include "minigames/session/session.h"
#include "minigames/block_tower/block_tower.h"
#include "tests/support/mgsession.h"

#include "engine/spritebank.h"
#include "tools/writers/spritebank.h"

#include <algorithm>

namespace {

class MG1TEST : public MGTEST {
protected:
    // Play of a free game, the pusher resting; the frames of the countdown
    // and the first play frame have run.
    BLOCKTOWER* start(u64 seed = 7) {
        hlSeedRandom(seed);
        enter(MINIGAME_BLOCK_TOWER);
        if (!untilPlay()) return nullptr;
        return tower();
    }
    BLOCKTOWER* tower() const { return dynamic_cast<BLOCKTOWER*>(g()->session().pMgRunning_.get()); }
    ACTOR* avatar(i32 p) const { return g()->session().papMgAvatars_[p].get(); }
    i32 state(i32 p) const { return avatar(p)->actGetProperty(MG1_PROP_STATE); }
    void setState(i32 p, i32 s) { avatar(p)->actSetProperty(MG1_PROP_STATE, s); }
    // A key pressed in the frame that runs now (for calls made directly).
    void pressNow(KEYMASK key) { g()->aKeysPressed_ |= key; }
    // Ticks of the minigame itself (no session around it).
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tower()->update(63);
    }
};

// The pusher from rest to a strike: the ticks it took.
int chargeTicks(BLOCKTOWER* t) {
    t->iMg1PusherState_ = MG1_PUSHER_CHARGE;
    int n = 0;
    while (t->iMg1PusherState_ == MG1_PUSHER_CHARGE && n < 100) {
        t->mg1UpdatePusher();
        ++n;
    }
    return n;
}

} // namespace

TEST_F(MG1TEST, StandingAndLandingAreOneHeightSoAJumpEndsWhereItBegan) {
    BLOCKTOWER* t = start();
    ASSERT_TRUE(t);
    // Reset stands the players on the top block (its y plus half its
    // height); a jump lands on the y of the block below it. The sample
    // blocks make the two the same.
    for (i32 p = 0; p < 3; ++p) EXPECT_EQ(avatar(p)->actGetY(), t->paMg1BlockY_[3]) << p;
    EXPECT_EQ(t->iMg1FloatTopY_, t->paMg1BlockY_[3] + t->iMg1JumpRise_);
    EXPECT_LT(t->iMg1JumpRise_, 0);
    const i32 y0 = avatar(0)->actGetY();
    t->iMg1PusherState_ = MG1_PUSHER_RETURN; // no wind-up in the meantime
    pressNow(KEY_CONFIRM);
    t->mg1UpdatePlayers();
    g()->aKeysPressed_ = 0;
    ASSERT_EQ(state(0), MG1_PLAYER_JUMP);
    i32 top = y0;
    for (int i = 0; i < 60 && state(0) != MG1_PLAYER_STAND; ++i) {
        t->mg1UpdatePlayers();
        avatar(0)->actUpdate();
        top = std::min(top, avatar(0)->actGetY());
    }
    EXPECT_EQ(state(0), MG1_PLAYER_STAND);
    EXPECT_EQ(avatar(0)->actGetY(), y0);
    EXPECT_EQ(top, y0 + t->iMg1JumpRise_);
}

TEST_F(MG1TEST, ThePusherWindsUpOneTickInNineThenChargesFiveInEightOrFeints) {
    BLOCKTOWER* t = start();
    ASSERT_TRUE(t);
    struct CASE {
        u32 draw;    // sysRandom(1, 9) gives draw + 1
        i32 expect;
    };
    for (const CASE& c : {CASE{0, MG1_PUSHER_WINDUP}, CASE{1, MG1_PUSHER_IDLE}, CASE{8, MG1_PUSHER_IDLE}}) {
        t->iMg1PusherState_ = MG1_PUSHER_IDLE;
        hlQueueRandom({c.draw});
        t->mg1UpdatePusher();
        EXPECT_EQ(t->iMg1PusherState_, c.expect) << c.draw;
    }
    // Not while the tower is struck or rising.
    t->iMg1PusherState_ = MG1_PUSHER_IDLE;
    t->iMg1TowerState_ = MG1_TOWER_RISE;
    const u64 drawn = hlRandomCount();
    t->mg1UpdatePusher();
    EXPECT_EQ(t->iMg1PusherState_, MG1_PUSHER_IDLE);
    EXPECT_EQ(hlRandomCount(), drawn);
    t->iMg1TowerState_ = MG1_TOWER_IDLE;
    // Once the wind-up has ended: 1 .. 5 of 8 charge, 6 .. 8 feint.
    for (u32 draw = 0; draw < 8; ++draw) {
        t->iMg1PusherState_ = MG1_PUSHER_WINDUP;
        t->pMg1Pusher_->actSetAnimation(MG1_ANIM_PUSHER_WINDUP);
        t->pMg1Pusher_->actRestartAnimation();
        t->mg1UpdatePusher();
        EXPECT_EQ(t->iMg1PusherState_, MG1_PUSHER_WINDUP) << "the wind-up has not ended";
        for (int i = 0; i < 40 && !t->pMg1Pusher_->actIsAnimationFinished(); ++i) t->pMg1Pusher_->actUpdate();
        hlQueueRandom({draw});
        t->mg1UpdatePusher();
        EXPECT_EQ(t->iMg1PusherState_, draw < 5 ? MG1_PUSHER_CHARGE : MG1_PUSHER_FEINT) << draw;
        EXPECT_EQ(t->pMg1Pusher_->actGetAnimation(), MG1_ANIM_PUSHER_RUN);
    }
}

TEST_F(MG1TEST, AChargeStrikesInAboutEightTicksAndAFeintTurnsBackShortOfTheBlock) {
    BLOCKTOWER* t = start();
    ASSERT_TRUE(t);
    const i32 rest = t->iMg1TowerX_ + MG1_PUSHER_REACH;
    const i32 strike = t->pMg1TopBlock_->actGetX() + t->iMg1BlockW_ / 2;
    EXPECT_EQ(t->iMg1PusherSpeed_, (240 - t->iMg1BlockW_ / 2) / 8);
    ASSERT_EQ(t->pMg1Pusher_->actGetX(), rest);
    const int n = chargeTicks(t);
    EXPECT_GE(n, 7);
    EXPECT_LE(n, 9);
    EXPECT_EQ(t->iMg1PusherState_, MG1_PUSHER_STRIKE);
    EXPECT_EQ(t->pMg1Pusher_->actGetX(), strike);
    EXPECT_EQ(t->iMg1TowerState_, MG1_TOWER_STRUCK);
    // It runs back to rest once the strike has played.
    for (int i = 0; i < 60 && t->iMg1PusherState_ != MG1_PUSHER_IDLE; ++i) {
        t->mg1UpdatePusher();
        t->pMg1Pusher_->actUpdate();
    }
    EXPECT_EQ(t->iMg1PusherState_, MG1_PUSHER_IDLE);
    EXPECT_EQ(t->pMg1Pusher_->actGetX(), rest);

    // A feint: no strike, the tower stays idle, and the pusher never comes
    // within three ticks' run of the block.
    t->iMg1TowerState_ = MG1_TOWER_IDLE;
    t->iMg1PusherState_ = MG1_PUSHER_FEINT;
    i32 closest = rest;
    for (int i = 0; i < 60 && t->iMg1PusherState_ != MG1_PUSHER_IDLE; ++i) {
        t->mg1UpdatePusher();
        closest = std::min(closest, t->pMg1Pusher_->actGetX());
        EXPECT_NE(t->iMg1PusherState_, MG1_PUSHER_STRIKE);
    }
    EXPECT_EQ(t->iMg1TowerState_, MG1_TOWER_IDLE);
    EXPECT_GE(closest - 3 * t->iMg1PusherSpeed_, strike - t->iMg1PusherSpeed_);
    EXPECT_GT(closest, strike);
}

TEST_F(MG1TEST, AStrikeKnocksOffOnlyThePlayersStanding) {
    struct CASE {
        i32 state;
        i32 after;
    };
    const CASE cases[] = {{MG1_PLAYER_STAND, MG1_PLAYER_KNOCKED}, {MG1_PLAYER_JUMP, MG1_PLAYER_JUMP},
                          {MG1_PLAYER_FALL, MG1_PLAYER_FALL},    {MG1_PLAYER_FLOAT, MG1_PLAYER_FLOAT}};
    for (const CASE& c : cases) {
        BLOCKTOWER* t = start();
        ASSERT_TRUE(t);
        setState(0, c.state);
        setState(1, MG1_PLAYER_STAND);
        g()->session().bMgDecided_ = 0;
        t->mg1KnockOff();
        EXPECT_EQ(state(0), c.after) << c.state;
        EXPECT_EQ(state(1), MG1_PLAYER_KNOCKED);
        EXPECT_EQ(avatar(1)->actGetAnimation(), MG1_ANIM_KNOCKED);
        EXPECT_EQ(g()->session().bMgDecided_, c.after == MG1_PLAYER_KNOCKED ? 1 : 0) << c.state;
        EXPECT_EQ(t->iMg1TopDx_, -33);
        TearDown();
        SetUp();
    }
}

TEST_F(MG1TEST, AJumperSurvivesLandsOneBlockLowerAndRisesWithTheTower) {
    BLOCKTOWER* t = start();
    ASSERT_TRUE(t);
    const i32 standY = avatar(1)->actGetY();
    const i32 towerY0 = t->paMg1BlockY_[0];
    const i32 topType = t->iMg1TopType_;
    // Player 1 jumps; the others stay and are struck.
    avatar(1)->actSetAnimation(MG1_ANIM_JUMP);
    setState(1, MG1_PLAYER_JUMP);
    t->iMg1PusherState_ = MG1_PUSHER_CHARGE;
    t->pMg1Pusher_->actSetX(t->pMg1TopBlock_->actGetX() + t->iMg1BlockW_ / 2 + 1);
    hlQueueRandom(std::vector<u32>(400, 500)); // the computer players neither boost nor jump
    tower()->mg1UpdatePusher();
    ASSERT_EQ(t->iMg1TowerState_, MG1_TOWER_STRUCK);
    EXPECT_EQ(state(0), MG1_PLAYER_KNOCKED);
    EXPECT_EQ(state(2), MG1_PLAYER_KNOCKED);
    EXPECT_EQ(state(1), MG1_PLAYER_JUMP);
    // The top block flies off; the tower waits while anyone is in the air.
    int rise = 0, rising = 0;
    for (int i = 0; i < 200 && !(t->iMg1TowerState_ == MG1_TOWER_IDLE && rise > 0); ++i) {
        const bool air = state(0) == MG1_PLAYER_KNOCKED || state(2) == MG1_PLAYER_KNOCKED ||
                         state(1) == MG1_PLAYER_JUMP || state(1) == MG1_PLAYER_FALL;
        const i32 before = t->paMg1BlockY_[1];
        const i32 towerState = t->iMg1TowerState_;
        ticks(1);
        if (towerState == MG1_TOWER_RISE && air) {
            EXPECT_EQ(t->paMg1BlockY_[1], before) << "rose with someone in the air";
        }
        if (t->paMg1BlockY_[1] != before && towerState == MG1_TOWER_RISE) {
            EXPECT_EQ(before - t->paMg1BlockY_[1], 5);
            ++rising;
            rise += before - t->paMg1BlockY_[1];
        }
    }
    EXPECT_EQ(t->iMg1TowerState_, MG1_TOWER_IDLE);
    EXPECT_EQ(rise, 40);
    EXPECT_EQ(rising, 8);
    // The struck ones are out, the lowest place first; the jumper stands
    // on the new top block (the old block 3) at the old height.
    EXPECT_EQ(state(0), MG1_PLAYER_OUT);
    EXPECT_EQ(state(2), MG1_PLAYER_OUT);
    EXPECT_EQ(state(1), MG1_PLAYER_STAND);
    EXPECT_EQ(avatar(1)->actGetY(), standY);
    EXPECT_EQ(t->paMg1BlockY_[0], towerY0);
    EXPECT_EQ(t->iMg1TopType_, (topType + 5) % 6);
    EXPECT_EQ(t->paMg1BlockType_[0], (t->paMg1BlockType_[1] + 5) % 6);
    EXPECT_EQ(t->iMg1OutCount_, 2);
    for (i32 i = 0; i < 4; ++i) EXPECT_EQ(t->paMg1BlockX_[size_t(i)], t->mg1BlockX(t->paMg1BlockType_[size_t(i)]));
}

TEST_F(MG1TEST, AFloatLasts150TicksAndAComputerFloatsOnlyOnce) {
    BLOCKTOWER* t = start();
    ASSERT_TRUE(t);
    t->iMg1PusherState_ = MG1_PUSHER_RETURN;
    // The computer: its P-cookie buys one float, never a second.
    g()->session().mgSetAllPCookies(3);
    ASSERT_TRUE(t->mg1TryBoost(1));
    EXPECT_EQ(state(1), MG1_PLAYER_FLOAT);
    EXPECT_TRUE(g()->session().mgIsBoosted(1));
    EXPECT_FALSE(t->mg1TryBoost(1)) << "already floating";
    int floated = 0;
    for (; floated < 400 && state(1) == MG1_PLAYER_FLOAT; ++floated) {
        hlQueueRandom({500, 500});
        t->mg1UpdatePlayers();
        EXPECT_GE(avatar(1)->actGetY(), t->iMg1FloatTopY_);
    }
    EXPECT_EQ(floated, 151);
    EXPECT_EQ(state(1), MG1_PLAYER_FALL);
    EXPECT_FALSE(g()->session().mgIsBoosted(1));
    EXPECT_EQ(avatar(1)->actGetY(), t->iMg1FloatTopY_);
    EXPECT_FALSE(t->mg1TryBoost(1)) << "a computer floats once a game";
    // The human as often as his P-cookies allow, one at a time.
    ASSERT_TRUE(t->mg1TryBoost(0));
    g()->session().mgClearBoost(0);
    setState(0, MG1_PLAYER_STAND);
    EXPECT_TRUE(t->mg1TryBoost(0));
    g()->session().mgClearBoost(0);
    setState(0, MG1_PLAYER_STAND);
    EXPECT_TRUE(t->mg1TryBoost(0));
    g()->session().mgClearBoost(0);
    setState(0, MG1_PLAYER_STAND);
    EXPECT_FALSE(t->mg1TryBoost(0)) << "no P-cookie left";
}

TEST_F(MG1TEST, TheComputerBoostsMoreEagerlyAfterThirtySecondsAndJumpsByThePushersState) {
    BLOCKTOWER* t = start();
    ASSERT_TRUE(t);
    t->iMg1PusherState_ = MG1_PUSHER_RETURN;
    // 15 in 901 a tick with more than 30 s left, 15 in 226 after: a draw of
    // 226 is 226 of 0 .. 900 (no boost) but 0 of 0 .. 225 (a boost).
    for (i32 left : {40000, 20000}) {
        g()->session().iMgTimeLeft_ = left;
        setState(0, MG1_PLAYER_OUT);
        setState(1, MG1_PLAYER_STAND);
        setState(2, MG1_PLAYER_OUT);
        // A boost ends the pass; without one a jump is drawn for.
        hlQueueRandom(left > 30000 ? std::vector<u32>{226, 0} : std::vector<u32>{226});
        t->mg1UpdatePlayers();
        EXPECT_EQ(state(1), left > 30000 ? MG1_PLAYER_STAND : MG1_PLAYER_FLOAT) << left;
    }
    // Jumps by the pusher's state: draws 0 .. 10 against the thresholds.
    struct CASE {
        i32 pusher;
        i32 left;
        u32 lowestJump; // the smallest draw that jumps; 11 none
    };
    const CASE cases[] = {{MG1_PUSHER_IDLE, 40000, 10},   {MG1_PUSHER_FEINT, 40000, 7}, {MG1_PUSHER_CHARGE, 40000, 6},
                          {MG1_PUSHER_CHARGE, -1, 8},     {MG1_PUSHER_WINDUP, 40000, 11}, {MG1_PUSHER_STRIKE, 40000, 11},
                          {MG1_PUSHER_RETURN, 40000, 11}};
    for (const CASE& c : cases) {
        t->iMg1PusherState_ = c.pusher;
        g()->session().iMgTimeLeft_ = c.left;
        for (u32 r = 0; r <= 10; ++r) {
            hlQueueRandom({r});
            EXPECT_EQ(t->mg1CpuWantsJump(1), r >= c.lowestJump) << c.pusher << " " << c.left << " " << r;
        }
    }
}

TEST_F(MG1TEST, TheDemoNeverEndsByItselfAndPlayStartsAfreshFromReset) {
    hlSeedRandom(11);
    enter(MINIGAME_BLOCK_TOWER, MG_VARIANT_NORMAL, false, true);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
    BLOCKTOWER* t = tower();
    ASSERT_TRUE(t);
    bool humanJumpedAtCharge = true;
    for (int i = 0; i < 400 && g()->session().iMgPhase_ == MG_PHASE_DEMO; ++i) {
        const bool charge = t->iMg1PusherState_ == MG1_PUSHER_CHARGE;
        const bool standing = state(0) == MG1_PLAYER_STAND && t->iMg1TowerState_ == MG1_TOWER_IDLE;
        frames(1);
        if (charge && standing && g()->session().iMgPhase_ == MG_PHASE_DEMO && state(0) != MG1_PLAYER_JUMP)
            humanJumpedAtCharge = false;
        EXPECT_EQ(t->iMg1OutCount_, 0);
        EXPECT_FALSE(g()->session().mgIsBoosted(0));
    }
    EXPECT_TRUE(humanJumpedAtCharge);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_INSTRUCTIONS);
    press(KEY_CONFIRM);
    frames(2);
    press(KEY_CONFIRM);
    frames(1);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_COUNTDOWN);
    for (i32 p = 0; p < 3; ++p) {
        EXPECT_EQ(state(p), MG1_PLAYER_STAND);
        EXPECT_EQ(avatar(p)->actGetY(), t->paMg1BlockY_[3]);
    }
    EXPECT_EQ(g()->session().iMgTimeLeft_, 60000);
    EXPECT_EQ(t->iMg1TowerState_, MG1_TOWER_IDLE);
}

TEST_F(MG1TEST, TheTowerKeepsClearOfThePanelsInLandscapeOnly) {
    BLOCKTOWER* t = start();
    ASSERT_TRUE(t);
    const i32 half = t->iMg1BlockW_ / 2;
    struct CASE {
        i32 w, h, charWidth, x;
    };
    const CASE cases[] = {
        {480, 800, 200, (480 - 448) / 2 + half}, // portrait: always the margin
        {800, 480, 100, (800 - 448) / 2 + half}, // landscape, the margin is wide enough
        {800, 480, 200, 200 + half},             // landscape, the panels are wider
        {600, 480, 77, 77 + half},
    };
    for (const CASE& c : cases) {
        g()->iScreenW_ = c.w;
        g()->iScreenH_ = c.h;
        g()->iCharWidth_ = c.charWidth;
        t->mg1LayoutTower();
        EXPECT_EQ(t->iMg1TowerX_, c.x) << c.w << "x" << c.h << " " << c.charWidth;
        EXPECT_EQ(t->paMg1BlockY_[0], c.h - 40);
        EXPECT_EQ(t->paMg1BlockY_[3], c.h - 160);
    }
    g()->iScreenW_ = 480;
    g()->iScreenH_ = 800;
}
