// The right soft key and the back key open the pause menu from the board,
// and the walk slows back to 16 pixels a frame.
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

TEST(BoardPausePins, EitherKeyOpensThePauseMenuAndSlowsTheWalk) {
    for (KEYMASK key : {KEY_SOFT_RIGHT, KEY_BACK}) {
        SCOPED_TRACE(key == KEY_BACK ? "back" : "right soft key");
        TURNBOARD b;
        ASSERT_TRUE(b.start());
        GAME* g = b.g();
        g->iBoardPhase_ = QUIET_PHASE;
        g->bFastMove_ = 1;
        g->iMoveStep_ = 32;
        b.press(key);
        EXPECT_EQ(g->iGameState_, STATE_MENU);
        EXPECT_EQ(g->iMenu_, MENU_PAUSE);
        EXPECT_EQ(g->bFastMove_, 0);
        EXPECT_EQ(g->iMoveStep_, 16);
        EXPECT_EQ(g->iBoardPhase_, QUIET_PHASE);
    }
}
