// The dice event's rules, one draw at a time: the variant's odds, when a
// computer player stops, where the human's tap counts in the shaft, which
// catcher a ball touches, the lanes balls rise in, and where a reel lands.
#include "board/board.h"
#include "tests/support/board_dice.h"
#include "tests/support/boardgame.h"

#include "engine/palimage.h"
#include "engine/spritebank.h"
#include "platform/headless/headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A board in the dice event of the variant asked for (the variant's draw
// queued), the human's touch off.
struct DICEBOARD {
    explicit DICEBOARD(i32 variant) {
        EXPECT_TRUE(b.start());
        roll(variant);
    }
    // A new dice event.
    void roll(i32 variant) { rollDice(g(), variant); }
    GAME* g() { return b.g(); }
    BOARDDICE& d() { return b.g()->board().aDice_; }
    TURNBOARD b;
};

} // namespace

TEST(BoardDicePins, TheCatchHasFiftyOfTheHundredAndOneDraws) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    for (const auto& [draw, variant] : {std::pair{0u, DICE_VARIANT_CATCH}, std::pair{49u, DICE_VARIANT_CATCH},
                                        std::pair{50u, DICE_VARIANT_REELS}, std::pair{100u, DICE_VARIANT_REELS}}) {
        hlQueueRandom({draw});
        b.g()->board().brdSetPhase(BOARD_PHASE_DICE);
        EXPECT_EQ(b.g()->board().aDice_.iDiceVariant_, variant) << draw;
    }
}

TEST(BoardDicePins, AComputerStopsAboveNinetyFiveOrAboveSeventyOnceTheHumanStopped) {
    const struct {
        const char* name;
        bool humanRolling;
        std::vector<u32> draws; // the values of sysRandom(1, 100), in the order drawn
        u8 rolling1, rolling2;
    } cases[] = {
        {"95 does not stop", true, {95, 95}, 1, 1},
        {"96 stops player 1", true, {96, 95}, 0, 1},
        {"96 stops player 2", true, {95, 96}, 1, 0},
        {"while the human rolls there is no second draw", true, {71, 71}, 1, 1},
        {"70 does not stop once the human stopped", false, {50, 70, 50, 70}, 1, 1},
        {"71 stops player 1 once the human stopped", false, {50, 71, 50, 70}, 0, 1},
        {"71 stops player 2 once the human stopped", false, {50, 70, 50, 71}, 1, 0},
    };
    DICEBOARD t(DICE_VARIANT_REELS);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.roll(DICE_VARIANT_REELS);
        t.d().abDiceRolling_[0] = c.humanRolling ? 1 : 0;
        std::vector<u32> queued;
        for (u32 v : c.draws) queued.push_back(v - 1);
        hlQueueRandom(queued);
        const u64 before = hlRandomCount();
        t.g()->board().diceUpdate();
        EXPECT_EQ(hlRandomCount() - before, c.draws.size());
        EXPECT_EQ(t.d().abDiceRolling_[1], c.rolling1);
        EXPECT_EQ(t.d().abDiceRolling_[2], c.rolling2);
    }
    // A computer player that has stopped draws no more.
    t.roll(DICE_VARIANT_REELS);
    t.d().abDiceRolling_[1] = 0;
    hlQueueRandom({94});
    const u64 before = hlRandomCount();
    t.g()->board().diceUpdate();
    EXPECT_EQ(hlRandomCount() - before, 1u);
    EXPECT_EQ(t.d().abDiceRolling_[2], 1);
}

TEST(BoardDicePins, TheHumansTapCountsStrictlyBetweenTheShaftsEdges) {
    DICEBOARD t(DICE_VARIANT_CATCH);
    const i32 left = t.d().iShaftLeft_, right = t.d().iShaftRight_;
    ASSERT_EQ(left, t.g()->iScreenW_ / 2 - (t.g()->iScreenW_ / 2 - 80));
    ASSERT_EQ(right, t.g()->iScreenW_ / 2 + (t.g()->iScreenW_ / 2 - 80));
    const i32 y = t.g()->iScreenH_ / 2;
    for (const auto& [x, stops] : {std::pair{left, false}, std::pair{left + 1, true}, std::pair{right - 1, true},
                                   std::pair{right, false}}) {
        t.d().abDiceRolling_[0] = 1;
        t.g()->iTouchPhase_ = TOUCH_PRESSED;
        t.g()->iTouchX_ = x;
        t.g()->iTouchY_ = y;
        t.g()->board().diceStopByTouch();
        EXPECT_EQ(t.d().abDiceRolling_[0], stops ? 0 : 1) << x;
        // A tap that counts puts the human's catcher there.
        if (stops) {
            EXPECT_EQ(t.d().papDiceCatchers_[0]->actGetX(), x);
            EXPECT_EQ(t.d().papDiceCatchers_[0]->actGetY(), y);
        }
    }
}

TEST(BoardDicePins, ACatcherTouchesABallStrictlyInsideItsBox) {
    DICEBOARD t(DICE_VARIANT_CATCH);
    BOARDDICE& d = t.d();
    for (auto& ball : d.papDiceBalls_) ball->actSetState(BALL_WAITING);
    for (i32 p = 1; p < 3; ++p) d.papDiceCatchers_[size_t(p)]->actSetPos(-1000, -1000);
    const i32 bx = 240, by = 400, hw = d.iBallW_ / 2, hh = d.iBallH_ / 2;
    ASSERT_GT(hw, 1);
    ASSERT_GT(hh, 1);
    ACTOR* ball = d.papDiceBalls_[5].get();
    const struct {
        i32 dx, dy;
        bool touches;
    } cases[] = {
        {0, 0, true},          {hw - 1, 0, true},   {hw, 0, false},      {-(hw - 1), 0, true}, {-hw, 0, false},
        {0, hh - 1, true},     {0, hh, false},      {0, -(hh - 1), true}, {0, -hh, false},
        {hw - 1, hh - 1, true},
    };
    for (const auto& c : cases) {
        ball->actSetState(BALL_RISING);
        ball->actSetPos(bx, by);
        d.papDiceCatchers_[0]->actSetPos(bx + c.dx, by + c.dy);
        std::fill(d.paCatcherBall_.begin(), d.paCatcherBall_.end(), -1);
        t.g()->board().diceCatchTouchBalls();
        EXPECT_EQ(d.paCatcherBall_[0], c.touches ? 5 : -1) << c.dx << " " << c.dy;
    }
    // Of two balls on the catcher, the later one in the array counts.
    ACTOR* later = d.papDiceBalls_[9].get();
    later->actSetState(BALL_RISING);
    later->actSetPos(bx + 1, by);
    ball->actSetPos(bx, by);
    d.papDiceCatchers_[0]->actSetPos(bx, by);
    std::fill(d.paCatcherBall_.begin(), d.paCatcherBall_.end(), -1);
    t.g()->board().diceCatchTouchBalls();
    EXPECT_EQ(d.paCatcherBall_[0], 9);
}

TEST(BoardDicePins, AStoppedCatcherCatchesMissesOrWaitsItsTurn) {
    DICEBOARD t(DICE_VARIANT_CATCH);
    BOARDDICE& d = t.d();
    for (auto& ball : d.papDiceBalls_) ball->actSetState(BALL_WAITING);
    // Player 1's catcher where the last frame's turn put it: the stops are
    // judged there, before this frame's turn.
    for (i32& a : d.paCatcherAngle_) a = 100;
    t.g()->board().diceCatchTurnCharacters();
    const i32 cx = d.papDiceCatchers_[1]->actGetX(), cy = d.papDiceCatchers_[1]->actGetY();
    // One rising ball of number 6 under the catchers of players 0 and 1;
    // player 2's catcher stops on nothing.
    ACTOR* ball = d.papDiceBalls_[3].get();
    ball->actSetState(BALL_RISING);
    ball->actSetProperty(0, 6);
    ball->actSetProperty(1, 0);
    ball->actSetPos(cx, cy);
    d.papDiceCatchers_[0]->actSetPos(cx, cy);
    d.iBallReleaseTick_ = 0;
    for (i32 p = 0; p < 3; ++p) d.abDiceRolling_[p] = 0;
    t.g()->board().diceCatchUpdate();
    // The first player in index order catches it; player 1 waits; player 2
    // missed and rolls on.
    EXPECT_EQ(d.abDiceDone_[0], 1);
    EXPECT_EQ(d.aDiceResult_[0], 6);
    EXPECT_EQ(ball->actGetState(), BALL_CAUGHT);
    EXPECT_EQ(d.abDiceDone_[1], 0);
    EXPECT_EQ(d.abDiceRolling_[1], 0);
    EXPECT_EQ(d.abDiceDone_[2], 0);
    EXPECT_EQ(d.abDiceRolling_[2], 1);
    // The next frame judges player 1 again: the caught ball is no catch, a miss.
    t.g()->board().diceCatchUpdate();
    EXPECT_EQ(d.abDiceDone_[1], 0);
    EXPECT_EQ(d.abDiceRolling_[1], 1);
}

TEST(BoardDicePins, BallsRiseInTheFourLanesAndTheirMirrorsNeverTheFifth) {
    DICEBOARD t(DICE_VARIANT_CATCH);
    BOARDDICE& d = t.d();
    const SPRITEBANK* balls = t.g()->gameGetBank(38);
    // The palette is drawn only from two palettes on (a range of one is no draw).
    const bool palettes = balls && balls->pSheet_ && balls->pSheet_->iPaletteCount_ > 1;
    ASSERT_GT(d.iLaneW_, 0);
    const struct {
        i32 lane;
        u32 xDraw, mirror; // x := lane's left + xDraw; mirror 0 mirrors the next lane
        i32 next;
    } cases[] = {
        {0, 0, 0, 7}, {0, 0, 1, 1}, {1, 5, 0, 6}, {1, 5, 1, 2}, {2, 0, 0, 5},
        {2, 0, 1, 3}, {3, 0, 0, 0}, {3, 0, 1, 0}, {7, 0, 1, 0}, {6, 0, 0, 5},
    };
    ACTOR* ball = d.papDiceBalls_[0].get();
    for (const auto& c : cases) {
        for (u32 top : {0u, 1u}) {
            const u32 x = top ? u32(d.iLaneW_) : c.xDraw; // the lane's right edge is included
            d.iNextLane_ = c.lane;
            std::vector<u32> q = {4, 3}; // number 5, speed 19
            if (palettes) q.push_back(0);
            q.push_back(x);
            q.push_back(c.mirror);
            hlQueueRandom(q);
            t.g()->board().diceCatchRespawnBall(ball);
            EXPECT_EQ(ball->actGetState(), BALL_WAITING);
            EXPECT_EQ(ball->actGetProperty(0), 5);
            EXPECT_EQ(ball->actGetProperty(1), 19);
            EXPECT_EQ(ball->actGetX(), c.lane * d.iLaneW_ + d.iLaneLeft_ + i32(x)) << c.lane;
            EXPECT_EQ(ball->actGetY(), t.g()->iScreenH_ + d.iBallH_);
            EXPECT_EQ(d.iNextLane_, c.next) << "lane " << c.lane << " mirror draw " << c.mirror;
        }
    }
}

TEST(BoardDicePins, AReelLandsWithItsNumbersTopOnTheMiddleLine) {
    DICEBOARD t(DICE_VARIANT_REELS);
    BOARDDICE& d = t.d();
    const SPRITEBANK* digits = t.g()->gameGetBank(40);
    ASSERT_NE(digits, nullptr);
    const i32 mid = d.iReelWindowY_ + d.iReelWindowH_ / 2;
    auto top = [&](i32 c) {
        const i32 anim = d.aReelSymAnim_[0][c];
        const i32 h = digits->sprGetFrameHeight(digits->sprGetStepFrame(anim, 0));
        return d.aReelSymY_[0][c] - (d.iReelDigitH_ - h) / 2;
    };
    for (int frame = 0; frame < 5; ++frame) {
        t.d().abDiceRolling_[1] = t.d().abDiceRolling_[2] = 1;
        t.g()->board().diceReelsUpdate();
        // While it turns, the number is the lowest whose top is above the middle.
        i32 lowest = -1;
        for (i32 c = 0; c < d.aReelSymCount_[0]; ++c)
            if (top(c) < mid && (lowest < 0 || top(c) > top(lowest))) lowest = c;
        ASSERT_GE(lowest, 0);
        EXPECT_EQ(d.aReelSymAnim_[0][lowest], d.aDiceResult_[0] + 9) << frame;
        EXPECT_EQ(d.aReelSnap_[0], mid - top(lowest));
    }
    const i32 result = d.aDiceResult_[0];
    d.abDiceRolling_[0] = 0;
    t.g()->board().diceReelsUpdate();
    EXPECT_EQ(d.abDiceDone_[0], 1);
    EXPECT_EQ(d.aReelSpeed_[0], 0);
    EXPECT_EQ(d.aDiceResult_[0], result);
    bool landed = false;
    for (i32 c = 0; c < d.aReelSymCount_[0]; ++c)
        if (d.aReelSymAnim_[0][c] == result + 9 && top(c) == mid) landed = true;
    EXPECT_TRUE(landed);
    // A landed reel stays.
    const i32 offset = d.aReelOffset_[0];
    t.g()->board().diceReelsUpdate();
    EXPECT_EQ(d.aReelOffset_[0], offset);
}

TEST(BoardDicePins, TheReelsStartWhereTheLastReelsStopped) {
    // Each reel's offset is kept from one reels event to the next, through a
    // catch event between them.
    DICEBOARD t(DICE_VARIANT_REELS);
    BOARDDICE& d = t.d();
    for (int frame = 0; frame < 7; ++frame) t.g()->board().diceReelsUpdate();
    for (i32 p = 0; p < 3; ++p) d.abDiceRolling_[p] = 0;
    t.g()->board().diceReelsUpdate();
    const i32 kept[3] = {d.aReelOffset_[0], d.aReelOffset_[1], d.aReelOffset_[2]};
    ASSERT_TRUE(kept[0] != 0 || kept[1] != 0 || kept[2] != 0);
    t.roll(DICE_VARIANT_CATCH);
    t.roll(DICE_VARIANT_REELS);
    for (i32 p = 0; p < 3; ++p) EXPECT_EQ(d.aReelOffset_[p], kept[p]) << p;
}
