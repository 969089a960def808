// Each wheel outcome's two texts: the first shown in the wheel's box while
// it is on display, the pair told as the human's result.
#include "board/board.h"
#include "tests/support/boardgame.h"

#include "platform/headless/headless.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

TEST(BoardSquaresWheelTextPins, EachOutcomesTexts) {
    const struct {
        const char* wheel;
        i32 square, outcome, first, second;
    } cases[] = {
        {"move", 4, 1, 54, 55},   {"move", 4, 2, 56, 57},   {"move", 4, 3, 58, 59},
        {"chance", 8, 1, 46, 47}, {"chance", 8, 2, 48, 49}, {"chance", 8, 3, 50, 51}, {"chance", 8, 4, 52, 53},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wheel << " " << c.outcome);
        TURNBOARD b;
        ASSERT_TRUE(b.start());
        GAME* g = b.g();
        for (i32 p = 0; p < 3; ++p) b.place(p, p == 0 ? c.square : 1);
        g->board().iCurrentPlayer_ = 0;
        g->board().brdSetPhase(BOARD_PHASE_WHEEL_SPIN);
        // A frame of the spin draws the outcome.
        hlQueueRandom({u32(c.outcome - 1)});
        g->board().brdWheelSpin();
        ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_WHEEL_SPIN);
        EXPECT_EQ(g->board().iWheelOutcome_, c.outcome);
        EXPECT_EQ(g->board().iWheelText_, c.first);
        // After 1500 ms the human is told.
        g->board().iWheelTick_ = i32(platTickCount() - 1501u);
        g->board().brdWheelSpin();
        ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_WHEEL_RESULT);
        EXPECT_EQ(g->board().iBoardMsgText_, c.first);
        EXPECT_EQ(g->board().iBoardMsgText2_, c.second);
    }
}
