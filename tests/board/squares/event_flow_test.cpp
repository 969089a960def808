// The board event played through: the event's confirm leaves for the
// board's event minigame, and the board that comes back after it is the
// changed board, announcing the boss.
#include "minigames/session/session.types.h"
#include "board/board.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

TEST(BoardSquaresEventFlow, TheEventMinigameLeadsBackToTheChangedBoard) {
    TURNBOARD b(6);
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    g->board().iEventCount_ = 6;
    g->board().iBoardPhase_ = QUIET_PHASE;
    b.place(1, 13);
    g->board().brdTokenStartMove(b.token(1), 1);
    for (int i = 0; i < 100 && g->board().iBoardPhase_ != BOARD_PHASE_EVENT; ++i) b.h().tick();
    ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_EVENT);
    for (int i = 0; i < 100 && !g->board().brdEventShown(); ++i) b.h().tick();
    b.h().tick(2);
    ASSERT_TRUE(b.h().tapZone(1));
    // The event minigame runs to its end with the human idle.
    ASSERT_TRUE(b.h().tickUntilState(STATE_MINIGAME, 200));
    EXPECT_EQ(g->iMinigame_, BOARD_TABLE[0][BOARD_COL_EVENT_MINIGAME]);
    for (int i = 0; i < 4000 && g->iGameState_ != STATE_BOARD; ++i) {
        if (i % 40 == 39) g->inpPressKeys(KEY_CONFIRM); // past the instructions and the results
        b.h().tick();
    }
    ASSERT_EQ(g->iGameState_, STATE_BOARD);
    b.h().tick(2);
    EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_BOSS);
    EXPECT_EQ(g->board().bEventDone_, 1);
    EXPECT_TRUE(g->board().brdIsActive(g->board().brdGetPathObject()));
    for (i32 s = 14; s <= 16; ++s) EXPECT_FALSE(g->board().aBoardPath_.paSquareFlags_[size_t(s)] & SQUARE_COOKIE) << s;
}
