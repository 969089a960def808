// The fortune wheels: the human's spin and its result, a computer player's
// spin that settles and is applied at once, the outcomes of both wheels,
// and a forced move that lands on another wheel.
#include "board/board.h"
#include "tests/support/boardgame.h"

#include "platform/platform.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr i32 kMoveWheelSquare = 4;
constexpr i32 kChanceSquare = 8;
constexpr i32 kLastChanceSquare = 22;

// Token p stands idle on square s at its turn in the moves: the move handler
// finds its move ended there.
void endMoveOn(TURNBOARD& b, i32 p, i32 s) {
    GAME* g = b.g();
    for (i32 q = 0; q < 3; ++q) b.place(q, q == p ? s : 1);
    g->board().iBoardPhase_ = BOARD_PHASE_MOVE;
    g->board().iCurrentPlayer_ = p;
}

i32 elapsed(GAME* g) { return i32(platTickCount() - u32(g->board().iWheelTick_)); }

} // namespace

TEST(BoardSquaresWheels, TheHumansWheelTurnsForItsTimeAndWaitsForConfirm) {
    TURNBOARD b(3);
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    endMoveOn(b, 0, kMoveWheelSquare);
    b.h().tick();
    ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_WHEEL_SPIN);
    EXPECT_EQ(g->board().iWheelOutcomes_, 3);
    std::set<i32> shown;
    i32 last = -1;
    while (g->board().iBoardPhase_ == BOARD_PHASE_WHEEL_SPIN) {
        ASSERT_LE(elapsed(g), 1500 + 63);
        last = g->board().iWheelOutcome_;
        shown.insert(last);
        EXPECT_EQ(g->board().iWheelText_, 54 + 2 * (last - 1));
        b.h().tick();
    }
    EXPECT_GT(elapsed(g), 1500);
    EXPECT_GE(shown.size(), 2u); // a new outcome every frame
    ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_WHEEL_RESULT);
    // The last outcome shown is the one told and applied, once confirmed.
    EXPECT_EQ(g->board().iWheelOutcome_, last);
    EXPECT_EQ(g->board().iBoardMsgText_, 54 + 2 * (last - 1));
    EXPECT_EQ(g->board().iBoardMsgText2_, 55 + 2 * (last - 1));
    b.h().tick(10);
    EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_WHEEL_RESULT);
    b.press(KEY_CONFIRM);
    EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_MOVE);
    EXPECT_EQ(b.token(0)->actGetState(), TOKEN_STATE_JUMP);
    EXPECT_EQ(g->board().iBoardMsgText2_, -1);
    const i32 jump = b.field(0, PLAYER_JUMP_SQUARES);
    if (last == 3) {
        EXPECT_TRUE(jump != 0 && jump >= -5 && jump <= 5);
    } else {
        EXPECT_EQ(jump, last == 1 ? 5 : -5);
    }
}

TEST(BoardSquaresWheels, AComputersWheelSettlesAndIsAppliedWithoutAMessage) {
    TURNBOARD b(5);
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    endMoveOn(b, 1, kChanceSquare);
    b.h().tick();
    ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_WHEEL_SPIN);
    EXPECT_EQ(g->board().iWheelOutcomes_, 4);
    std::set<i32> early;
    i32 settled = -1;
    while (g->board().iBoardPhase_ == BOARD_PHASE_WHEEL_SPIN) {
        const i32 e = elapsed(g);
        ASSERT_LE(e, 2500 + 63);
        if (e < 1125) early.insert(g->board().iWheelOutcome_);
        else if (settled == -1) settled = g->board().iWheelOutcome_;
        else {
            EXPECT_EQ(g->board().iWheelOutcome_, settled) << "at " << e << " ms";
        }
        b.h().tick();
    }
    EXPECT_GE(early.size(), 2u);
    // Applied in the frame past 2500 ms, with no message and no key: the
    // next player's move has begun.
    EXPECT_EQ(g->board().iWheelOutcome_, settled);
    EXPECT_EQ(g->board().iBoardMsgText_, -1);
    EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_MOVE);
    EXPECT_EQ(g->board().iCurrentPlayer_, 2);
}

TEST(BoardSquaresWheels, TheLastChanceSquareHasNoStealPower) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    ASSERT_EQ(g->board().aBoardPath_.iLastChanceSquare_, kLastChanceSquare);
    for (const auto& [square, outcomes] : {std::pair{kChanceSquare, 4}, std::pair{kLastChanceSquare, 3}}) {
        endMoveOn(b, 1, square);
        g->board().brdWheelSetUp();
        EXPECT_EQ(g->board().iWheelOutcomes_, outcomes);
        EXPECT_EQ(g->board().iWheelOutcome_, 1);
        EXPECT_EQ(g->board().iWheelText_, 46);
    }
}

TEST(BoardSquaresWheels, ChanceOutcomes) {
    const struct {
        const char* name;
        i32 player, outcome;
        i32 cookies[3];
        i32 moveCookies;
        i32 cookiesAfter[3];
        i32 steal;
    } cases[] = {
        {"lose 5", 1, 1, {10, 10, 10}, 0, {10, 5, 10}, 0},
        {"lose all of fewer than 5", 1, 1, {10, 3, 10}, 0, {10, 0, 10}, 0},
        {"nothing to lose", 1, 1, {10, 0, 10}, 0, {10, 0, 10}, 0},
        {"the others pay 3 each, at most what they have", 1, 2, {10, 4, 2}, 0, {7, 9, 0}, 0},
        {"others without cookies pay nothing", 2, 2, {0, 0, 4}, 0, {0, 0, 4}, 0},
        {"give back this move's cookies", 0, 3, {10, 10, 10}, 2, {8, 10, 10}, 0},
        {"a move over no cookie squares gives back nothing", 0, 3, {10, 10, 10}, 0, {10, 10, 10}, 0},
        {"the steal power", 2, 4, {10, 10, 10}, 0, {10, 10, 10}, 1},
        {"another outcome does nothing", 2, 5, {10, 10, 10}, 0, {10, 10, 10}, 0},
    };
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (i32 p = 0; p < 3; ++p) {
            b.setField(p, PLAYER_COOKIES, c.cookies[p]);
            b.setField(p, PLAYER_STEAL_POWER, 0);
        }
        b.setField(c.player, PLAYER_MOVE_COOKIES, c.moveCookies);
        g->board().iCurrentPlayer_ = c.player;
        g->board().brdApplyChanceWheel(c.outcome);
        for (i32 p = 0; p < 3; ++p) EXPECT_EQ(b.field(p, PLAYER_COOKIES), c.cookiesAfter[p]) << "player " << p;
        EXPECT_EQ(b.field(c.player, PLAYER_STEAL_POWER), c.steal);
    }
    // The human's takings count as stolen.
    const i32 stolen = g->psStats_[STAT_COOKIES_STOLEN];
    for (i32 p = 0; p < 3; ++p) b.setField(p, PLAYER_COOKIES, 10);
    g->board().iCurrentPlayer_ = 0;
    g->board().brdApplyChanceWheel(2);
    EXPECT_EQ(g->psStats_[STAT_COOKIES_STOLEN], stolen + 6);
    // This move's cookies are those since the move started: a cookie of the
    // move before stays.
    g->board().iBoardPhase_ = QUIET_PHASE;
    b.place(1, 0);
    g->board().brdTokenStartMove(b.token(1), 1); // onto cookie square 1
    ASSERT_TRUE(b.walk(1));
    ASSERT_EQ(b.field(1, PLAYER_MOVE_COOKIES), 1);
    g->board().brdTokenStartMove(b.token(1), 1); // onto bonus square 2
    ASSERT_TRUE(b.walk(1));
    const i32 cookies = b.field(1, PLAYER_COOKIES);
    g->board().iCurrentPlayer_ = 1;
    g->board().brdApplyChanceWheel(3);
    EXPECT_EQ(b.field(1, PLAYER_COOKIES), cookies);
}

TEST(BoardSquaresWheels, MoveOutcomesAndALandingOnAnotherWheel) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    const struct {
        i32 outcome;
        std::vector<u32> random; // the surprise's count - 1 and direction
        i32 to;
    } moves[] = {{1, {}, 9}, {2, {}, 23}, {3, {2, 0}, 1}, {3, {0, 1}, 5}, {7, {}, kMoveWheelSquare}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.outcome);
        endMoveOn(b, 1, kMoveWheelSquare);
        g->board().iBoardPhase_ = QUIET_PHASE;
        hlQueueRandom(m.random);
        g->board().brdApplyMoveWheel(m.outcome);
        ASSERT_TRUE(b.walk(1));
        EXPECT_EQ(b.field(1, PLAYER_SQUARE), m.to);
    }
    // A surprise of 4 forward from the move wheel lands on the chance wheel,
    // which spins next.
    endMoveOn(b, 1, kMoveWheelSquare);
    b.h().tick();
    ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_WHEEL_SPIN);
    while (elapsed(g) < 1125 + 63) b.h().tick();
    g->board().iWheelOutcome_ = 3;
    hlQueueRandom({3, 1});
    for (int i = 0; i < 300 && !(g->board().iBoardPhase_ == BOARD_PHASE_WHEEL_SPIN && b.field(1, PLAYER_SQUARE) == 8); ++i)
        b.h().tick();
    EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_WHEEL_SPIN);
    EXPECT_EQ(b.field(1, PLAYER_SQUARE), kChanceSquare);
    EXPECT_EQ(g->board().iWheelOutcomes_, 4);
}
