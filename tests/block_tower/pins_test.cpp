// Minigame 1, block tower: the computer players' boost draw on both sides of
// its odds and of the 30 s mark, the pass that a boost draw ends, both
// sides of the pusher's turning points, of the flight off the screen and of
// the tower's rise, the sounds of a knock-off and a strike, and where the
// blocks and the players stand.
#include "minigames/session/session.h"
#include "board/board.h"
#include "minigames/block_tower/block_tower.h"
#include "tests/support/mgsession.h"

#include <algorithm>
#include <vector>

namespace {

class MG1PINS : public MGTEST {
protected:
    BLOCKTOWER* start() { return playing<BLOCKTOWER>(MINIGAME_BLOCK_TOWER, 5); }
    ACTOR* avatar(i32 p) const { return g()->session().papMgAvatars_[p].get(); }
    i32 state(i32 p) const { return avatar(p)->actGetProperty(MG1_PROP_STATE); }
    void setState(i32 p, i32 s) { avatar(p)->actSetProperty(MG1_PROP_STATE, s); }
};

} // namespace

TEST_F(MG1PINS, AComputerBoostsOnDrawsBelowFifteenOf901OrOf226FromThirtySecondsLeft) {
    BLOCKTOWER* t = start();
    ASSERT_NE(t, nullptr);
    t->iMg1PusherState_ = MG1_PUSHER_RETURN; // no jump, and no wind-up
    struct CASE {
        i32 left;
        u32 draw; // of 0..900 above 30000 ms, else of 0..225 (226 and up wrap)
        bool boosts;
    };
    const CASE cases[] = {
        {30001, 14, true}, {30001, 15, false}, {30001, 240, false},
        {30000, 14, true}, {30000, 15, false}, {30000, 240, true}, {30000, 241, false},
    };
    for (const CASE& c : cases) {
        g()->session().iMgTimeLeft_ = c.left;
        g()->session().mgClearBoost(1);
        g()->board().brdTokenSetPCookies(g()->session().mgToken(1), 1);
        avatar(1)->actSetProperty(MG1_PROP_BOOSTS, 0);
        setState(0, MG1_PLAYER_OUT);
        setState(1, MG1_PLAYER_STAND);
        setState(2, MG1_PLAYER_OUT);
        // Without a boost the jump is drawn for (and refused: the pusher returns).
        hlQueueRandom(c.boosts ? std::vector<u32>{c.draw} : std::vector<u32>{c.draw, 0});
        const u64 before = hlRandomCount();
        t->mg1UpdatePlayers();
        EXPECT_EQ(state(1), c.boosts ? MG1_PLAYER_FLOAT : MG1_PLAYER_STAND) << c.left << " " << c.draw;
        EXPECT_EQ(hlRandomCount() - before, c.boosts ? 1u : 2u) << c.left << " " << c.draw;
    }
    // A boost draw that is refused (no P-cookie) still ends the pass: player
    // 2 draws nothing in this tick.
    g()->session().iMgTimeLeft_ = 40000;
    g()->session().mgClearBoost(1);
    g()->board().brdTokenSetPCookies(g()->session().mgToken(1), 0);
    setState(1, MG1_PLAYER_STAND);
    setState(2, MG1_PLAYER_STAND);
    hlQueueRandom({0});
    const u64 before = hlRandomCount();
    t->mg1UpdatePlayers();
    EXPECT_EQ(state(1), MG1_PLAYER_STAND);
    EXPECT_EQ(hlRandomCount() - before, 1u);
}

TEST_F(MG1PINS, AChargeStrikesAndAFeintTurnsAtTheirPointsExactly) {
    BLOCKTOWER* t = start();
    ASSERT_NE(t, nullptr);
    const i32 v = t->iMg1PusherSpeed_;
    ASSERT_GT(v, 0);
    const i32 strike = t->pMg1TopBlock_->actGetX() + t->iMg1BlockW_ / 2;
    struct CASE {
        i32 state;
        i32 x;
        i32 stateAfter;
        i32 xAfter;
    };
    const CASE cases[] = {
        {MG1_PUSHER_CHARGE, strike + v, MG1_PUSHER_CHARGE, strike},     // x - speed is the strike point: one more run
        {MG1_PUSHER_CHARGE, strike + v - 1, MG1_PUSHER_STRIKE, strike}, // below it: the strike, at the point
        {MG1_PUSHER_FEINT, strike + 3 * v, MG1_PUSHER_FEINT, strike + 2 * v},
        {MG1_PUSHER_FEINT, strike + 3 * v - 1, MG1_PUSHER_RETURN, strike + 3 * v - 1},
    };
    for (const CASE& c : cases) {
        for (i32 p = 0; p < 3; ++p) setState(p, MG1_PLAYER_JUMP); // nobody is knocked off
        t->iMg1TowerState_ = MG1_TOWER_IDLE;
        t->iMg1PusherState_ = c.state;
        t->pMg1Pusher_->actSetX(c.x);
        t->mg1UpdatePusher();
        EXPECT_EQ(t->iMg1PusherState_, c.stateAfter) << c.state << " at " << c.x - strike;
        EXPECT_EQ(t->pMg1Pusher_->actGetX(), c.xAfter) << c.state << " at " << c.x - strike;
    }
    // The return rests exactly at 240 px right of the tower.
    const i32 rest = t->iMg1TowerX_ + MG1_PUSHER_REACH;
    for (i32 x : {rest - v, rest - v + 1}) {
        t->iMg1PusherState_ = MG1_PUSHER_RETURN;
        t->pMg1Pusher_->actSetX(x);
        t->mg1UpdatePusher();
        EXPECT_EQ(t->iMg1PusherState_, x + v > rest ? MG1_PUSHER_IDLE : MG1_PUSHER_RETURN) << x - rest;
        EXPECT_EQ(t->pMg1Pusher_->actGetX(), std::min(x + v, rest)) << x - rest;
    }
}

TEST_F(MG1PINS, AKnockedPlayerIsOutOnceTwoFrameWidthsPastTheLeftEdge) {
    BLOCKTOWER* t = start();
    ASSERT_NE(t, nullptr);
    t->iMg1PusherState_ = MG1_PUSHER_RETURN;
    i32 outs = 0;
    for (i32 p = 0; p < 3; ++p) {
        for (i32 k = 0; k < 3; ++k) setState(k, k < p ? MG1_PLAYER_OUT : MG1_PLAYER_JUMP);
        setState(p, MG1_PLAYER_KNOCKED);
        ACTOR* a = avatar(p);
        a->actSetAnimation(MG1_ANIM_KNOCKED);
        const i32 fw = a->actGetFrameWidth();
        ASSERT_GT(fw, 0);
        // x + 2 fw = 0: still flying, 33 px further.
        a->actSetX(-2 * fw);
        t->mg1UpdatePlayers();
        EXPECT_EQ(state(p), MG1_PLAYER_KNOCKED) << p;
        EXPECT_EQ(a->actGetX(), -2 * fw - 33) << p;
        EXPECT_EQ(t->iMg1OutCount_, outs) << p;
        // One pixel further: out and placed last of the open places.
        a->actSetX(-2 * fw - 1);
        t->mg1UpdatePlayers();
        EXPECT_EQ(state(p), MG1_PLAYER_OUT) << p;
        EXPECT_EQ(t->iMg1OutCount_, ++outs) << p;
        EXPECT_EQ(g()->g_aPlaces[2 - p], p) << p;
    }
}

TEST_F(MG1PINS, TheTowerRisesFivePixelsATickUntilItsBottomBlockIsWhollyOnTheScreen) {
    BLOCKTOWER* t = start();
    ASSERT_NE(t, nullptr);
    const i32 h = g()->iScreenH_;
    for (i32 p = 0; p < 3; ++p) setState(p, MG1_PLAYER_STAND);
    for (i32 bottom : {h + 1, h}) {
        t->iMg1TowerState_ = MG1_TOWER_RISE;
        const i32 shift = bottom - MG1_BLOCK_PITCH - t->paMg1BlockY_[0];
        for (i32 i = 0; i < MG1_TOWER_BLOCKS; ++i) t->paMg1BlockY_[size_t(i)] += shift;
        const i32 block3 = t->paMg1BlockY_[3], top = t->pMg1TopBlock_->actGetY(), human = avatar(0)->actGetY();
        t->mg1UpdateTower();
        const i32 rise = bottom > h ? 5 : 0;
        if (bottom == h) {
            EXPECT_EQ(t->iMg1TowerState_, MG1_TOWER_IDLE);
        }
        EXPECT_EQ(t->paMg1BlockY_[3], block3 - rise) << bottom - h;
        EXPECT_EQ(t->pMg1TopBlock_->actGetY(), top - rise) << bottom - h;
        EXPECT_EQ(avatar(0)->actGetY(), human - rise) << bottom - h;
    }
    // Somebody in the air holds the rise.
    setState(2, MG1_PLAYER_FALL);
    t->iMg1TowerState_ = MG1_TOWER_RISE;
    const i32 y0 = t->paMg1BlockY_[0] += 40;
    t->mg1UpdateTower();
    EXPECT_EQ(t->paMg1BlockY_[0], y0);
    EXPECT_EQ(t->iMg1TowerState_, MG1_TOWER_RISE);
}

TEST_F(MG1PINS, AKnockOffSoundsOnlyWhenSomeoneStandsAndTheStrikeWhenNobodyWasKnocked) {
    BLOCKTOWER* m = start();
    ASSERT_NE(m, nullptr);
    for (i32 p = 0; p < 3; ++p) setState(p, MG1_PLAYER_JUMP);
    EXPECT_EQ(soundOf([&] { m->mg1KnockOff(); }), -1) << "nobody standing";
    for (i32 standing = 0; standing < 3; ++standing) {
        m->reset();
        for (i32 p = 0; p < 3; ++p) setState(p, p == standing ? MG1_PLAYER_STAND : MG1_PLAYER_JUMP);
        EXPECT_EQ(soundOf([&] { m->mg1KnockOff(); }), 0x401E) << standing;
        EXPECT_EQ(state(standing), MG1_PLAYER_KNOCKED);
    }
    // The charge reaching the strike point: the strike's sound, unless a
    // knock-off's came first in that tick (one sound plays at a time).
    for (const bool someone : {false, true}) {
        m->reset();
        for (i32 p = 0; p < 3; ++p) setState(p, someone && p == 1 ? MG1_PLAYER_STAND : MG1_PLAYER_JUMP);
        m->iMg1PusherState_ = MG1_PUSHER_CHARGE;
        const i32 strike = m->pMg1TopBlock_->actGetX() + m->iMg1BlockW_ / 2;
        m->pMg1Pusher_->actSetX(strike + m->iMg1PusherSpeed_ - 1);
        EXPECT_EQ(soundOf([&] { m->mg1UpdatePusher(); }), someone ? 0x401E : 0x400B) << someone;
        EXPECT_EQ(m->iMg1PusherState_, MG1_PUSHER_STRIKE);
    }
}

TEST_F(MG1PINS, TheBlocksZigzagBy32PixelsAndThePlayersStandAroundTheHuman16PixelsRightOfTheAxis) {
    BLOCKTOWER* m = start();
    ASSERT_NE(m, nullptr);
    m->reset();
    const i32 tx = m->iMg1TowerX_;
    ASSERT_EQ(tx, (g()->iScreenW_ - 448) / 2 + m->iMg1BlockW_ / 2); // portrait
    // Types 0 .. 3 from the bottom, the top block of type 4: odd types 32 px right.
    for (i32 i = 0; i < 4; ++i) {
        EXPECT_EQ(m->paMg1BlockType_[size_t(i)], i);
        EXPECT_EQ(m->paMg1BlockX_[size_t(i)], tx + (i % 2 == 1 ? 32 : 0)) << i;
    }
    EXPECT_EQ(m->pMg1TopBlock_->actGetX(), tx);
    const i32 w = g()->gameGetBank(g()->gamePlayerCharacterRow(0)[CHAR_BANK])->sprGetStepWidth(0, 0);
    ASSERT_GT(w, 0);
    const i32 x[3] = {tx + 16, tx + 16 - w, tx + 16 + w};
    for (i32 p = 0; p < 3; ++p) {
        EXPECT_EQ(avatar(p)->actGetX(), x[p]) << p;
        EXPECT_EQ(avatar(p)->actGetY(), m->pMg1TopBlock_->actGetY() + m->iMg1BlockH0_ / 2) << p;
    }
}
