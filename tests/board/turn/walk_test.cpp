// The tokens' walk on the test loop, one table of moves: cookie squares,
// passing and stopping on the start square, the steal power lost on the
// wrap, cheat moves, forced moves both ways, event arrivals, the human's stop
// at the start and a win.
#include "board/board.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

namespace {

// Runs token moves on a test board and compares the position, cookies, phase or animation they
// leave behind. A test places a token and sets its fields first, then starts a walk or a jump and
// lets the board run until the token comes to rest or the game is won. The squares form a ring of
// 24, numbered 0 to 23, with the start at 0, so expected positions are taken modulo 24. The last
// test needs no board and searches a small path of its own.
struct MOVECASE {
    const char* name;
    i32 player, from, cookies, steal, cheat, squares;
    i32 square, cookiesAfter, pcookiesAfter, stealAfter;
};

} // namespace

TEST(BoardTurnWalk, MovesOfTheTable) {
    const MOVECASE cases[] = {
        {"cookie squares on the way", 1, 0, 10, 0, 0, 3, 3, 12, 1, 0},
        {"passing the start pays its (empty) income", 1, 22, 10, 0, 0, 3, 1, 12, 1, 0},
        {"stopping on the start adds 3 and a P-cookie", 1, 21, 10, 0, 0, 3, 0, 14, 2, 0},
        {"the steal power ends on the wrap", 2, 22, 10, 1, 0, 3, 1, 12, 1, 0},
        {"the steal power stays before it", 2, 2, 10, 1, 0, 2, 4, 11, 1, 1},
        {"a cheat move replaces the roll", 1, 0, 10, 0, 2, 5, 2, 11, 1, 0},
        {"a cheat move of 0 or less is ignored", 1, 0, 10, 0, -3, 3, 3, 12, 1, 0},
        {"a move of 8 gives a P-cookie first", 2, 0, 10, 0, 0, 8, 8, 15, 2, 0},
        {"a move of 7 gives none", 2, 0, 10, 0, 0, 7, 7, 15, 1, 0},
    };
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    for (const MOVECASE& c : cases) {
        SCOPED_TRACE(c.name);
        g->board().iBoardPhase_ = QUIET_PHASE;
        // One board serves all rows, so the token is reset before its fields are set. The row that
        // stops on the start leaves player 1 with 2 P-cookies, and a later row for the same player
        // expects 1 again.
        g->board().brdTokenInit(b.token(c.player), c.player);
        b.place(c.player, c.from);
        b.setField(c.player, PLAYER_COOKIES, c.cookies);
        b.setField(c.player, PLAYER_STEAL_POWER, c.steal);
        // Must be in place before the move starts. With 5 squares asked and a cheat of 2, the
        // token goes from 0 to 2 and collects just square 1's cookie: 10 becomes 11.
        g->aCheatMoveSquares_[c.player] = c.cheat;
        g->board().brdTokenStartMove(b.token(c.player), c.squares);
        ASSERT_TRUE(b.walk(c.player));
        g->aCheatMoveSquares_[c.player] = 0;
        EXPECT_EQ(b.field(c.player, PLAYER_SQUARE), c.square);
        EXPECT_EQ(b.field(c.player, PLAYER_COOKIES), c.cookiesAfter);
        EXPECT_EQ(b.field(c.player, PLAYER_PCOOKIES), c.pcookiesAfter);
        EXPECT_EQ(b.field(c.player, PLAYER_STEAL_POWER), c.stealAfter);
        // The previous square is where the whole move began, not the last one stepped over: 22 to
        // 1 leaves 22.
        EXPECT_EQ(b.field(c.player, PLAYER_PREV_SQUARE), c.from);
        // The difference between the two counters is the length of this move alone.
        const i32 moved = b.field(c.player, PLAYER_SQUARES_MOVED) - b.field(c.player, PLAYER_SQUARES_MOVED_BEFORE);
        EXPECT_EQ(moved, c.cheat > 0 ? c.cheat : c.squares);
        EXPECT_EQ(b.token(c.player)->actGetAnimation(), 1);
    }
}

TEST(BoardTurnWalk, TheHumanStopsAtTheStartAndIsToldWhatIsMissing) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    g->board().iBoardPhase_ = QUIET_PHASE;
    b.place(0, 22);
    b.setField(0, PLAYER_COOKIES, 100);
    // Two of the five steps, to 23 and 0, are used up before the stop, which leaves 3.
    g->board().brdTokenStartMove(b.token(0), 5);
    ASSERT_TRUE(b.walk(0));
    EXPECT_EQ(b.token(0)->actGetState(), TOKEN_STATE_AT_START);
    EXPECT_EQ(b.field(0, PLAYER_SQUARE), 0);
    EXPECT_EQ(b.field(0, PLAYER_STEPS_LEFT), 3);
    EXPECT_EQ(b.field(0, PLAYER_COOKIES), 101); // square 23's cookie
    EXPECT_EQ(g->board().iBoardMsgText_, 102);
    // Either opponent is accepted as the rival, so the test does not depend on which is picked.
    EXPECT_EQ(g->board().iRivalCharacter_ == 1 || g->board().iRivalCharacter_ == 2, true);
    // Confirm in the move phase walks it on.
    g->board().iBoardPhase_ = BOARD_PHASE_MOVE;
    g->board().iCurrentPlayer_ = 0;
    b.press(KEY_CONFIRM);
    EXPECT_EQ(b.token(0)->actGetState(), TOKEN_STATE_WALK);
}

TEST(BoardTurnWalk, AComputerWithFourHundredWinsPassingTheStart) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    g->board().iBoardPhase_ = QUIET_PHASE;
    // Both opponents are put level at 0 so that the runner-up is decided by the tie rule.
    b.setField(0, PLAYER_COOKIES, 0);
    b.setField(1, PLAYER_COOKIES, 0);
    b.place(2, 23);
    b.setField(2, PLAYER_COOKIES, 400);
    g->board().brdTokenStartMove(b.token(2), 4);
    // Waits for the phase, not for the end of the walk: the first of the four steps already
    // reaches the start. The limit of 100 ticks turns a win that never comes into a failure below.
    for (int i = 0; i < 100 && g->board().iBoardPhase_ != BOARD_PHASE_BOARD_END; ++i) b.h().tick();
    EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_BOARD_END);
    EXPECT_EQ(g->iBoardWinner_, 2);
    EXPECT_EQ(g->iBoardRunnerUp_, 0); // both others have none: the lower index
    EXPECT_EQ(g->board().iBoardMsgText_, 45);
    // The saved game is a fresh one.
    EXPECT_EQ(b.field(2, PLAYER_COOKIES), PLAYER_START_COOKIES);
    EXPECT_EQ(g->bSingleSaved_, 0);
}

TEST(BoardTurnWalk, ForcedMovesWrapBothWays) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    g->board().iBoardPhase_ = QUIET_PHASE;
    // 2 - 5 is -3, which wraps to 21; 23 + 5 is 28, which wraps to 4.
    const struct {
        i32 from, n, to;
    } jumps[] = {{2, -5, 21}, {23, 5, 4}};
    for (const auto& j : jumps) {
        b.place(1, j.from);
        // Squares 23, 1 and 3 pay a cookie in a walk, yet an unchanged total is expected although
        // some of them lie between the ends of each jump.
        const i32 cookies = b.field(1, PLAYER_COOKIES);
        g->board().brdTokenStartJump(b.token(1), j.n);
        ASSERT_TRUE(b.walk(1));
        EXPECT_EQ(b.field(1, PLAYER_SQUARE), j.to);
        EXPECT_EQ(b.field(1, PLAYER_COOKIES), cookies); // squares 21 and 4 have no cookie
        EXPECT_EQ(b.token(1)->actGetAnimation(), 1);
    }
}

TEST(BoardTurnWalk, EveryOtherEventArrivalStepsItsObjectOnce) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    g->board().iBoardPhase_ = QUIET_PHASE;
    i32 before[3];
    for (i32 k = 0; k < 3; ++k) before[k] = g->board().brdGetEventObject(k)->actGetAnimation();
    for (i32 arrival = 1; arrival <= 6; ++arrival) {
        b.place(1, 13);
        g->board().brdTokenStartMove(b.token(1), 1);
        ASSERT_TRUE(b.walk(1));
        // The count rises on odd arrivals too, though those step no object.
        EXPECT_EQ(g->board().iEventCount_, arrival);
    }
    // Arrivals 2, 4 and 6 stepped objects 0, 1 and 2, each exactly once;
    // object C takes animation 2.
    EXPECT_EQ(g->board().brdGetEventObject(0)->actGetAnimation(), before[0] + 1);
    EXPECT_EQ(g->board().brdGetEventObject(1)->actGetAnimation(), before[1] + 1);
    EXPECT_EQ(g->board().brdGetEventObject(2)->actGetAnimation(), 2);
}

// The third argument is the index where the search begins. From 3, the square at x 64 is found by
// going 3, 0, 1. The beginning square must itself be a candidate, and a position that matches no
// square gives -1 instead of an endless search.
TEST(BoardTurnWalk, TheRideEndSearchGoesRoundOnceAndGivesUp) {
    BOARDPATH p;
    p.iSquareCount_ = 4;
    p.paSquareX_ = {0, 64, 128, 192};
    p.paSquareY_ = {0, 0, 0, 0};
    EXPECT_EQ(p.brdFindSquareAt(128, 0, 1), 2);
    EXPECT_EQ(p.brdFindSquareAt(64, 0, 3), 1); // wraps past the last square
    EXPECT_EQ(p.brdFindSquareAt(64, 0, 1), 1);
    EXPECT_EQ(p.brdFindSquareAt(50, 0, 0), -1);
}
