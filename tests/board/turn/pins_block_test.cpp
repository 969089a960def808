// The board swallows the taps that follow a change of screen: confirm held
// down every frame is taken only on the fourth frame after the tutorial, the
// yes/no question, a square's tip or the human's stop on the start square
// blocked the keys (the blocking frame and the three after it see none).
#include "board/board.h"
#include "tests/support/board_question.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct BLOCKED {
    i32 blockedAt = -1, takenAt = -1;
};

// Confirm pressed in every frame from now on, at most max frames: the frame
// after whose update blocked() first holds, and the first one after it
// whose update took the key (taken()).
BLOCKED confirmEveryFrame(TURNBOARD& b, const std::function<bool()>& blocked, const std::function<bool()>& taken,
                          i32 max = 200) {
    BLOCKED r;
    for (i32 f = 0; f < max && r.takenAt < 0; ++f) {
        b.g()->inpPressKeys(KEY_CONFIRM);
        b.h().tick();
        if (r.blockedAt < 0) {
            if (blocked()) r.blockedAt = f;
        } else if (taken()) {
            r.takenAt = f;
        }
    }
    return r;
}

void expectTakenFourFramesOn(const BLOCKED& r) {
    ASSERT_GE(r.blockedAt, 0) << "never blocked";
    ASSERT_GE(r.takenAt, 0) << "never taken";
    EXPECT_EQ(r.takenAt - r.blockedAt, 4);
}

} // namespace

TEST(BoardBlockPins, TheQuestionTakesConfirmOnTheFourthFrame) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    ASSERT_TRUE(askTheHumanToBuy(b));
    ASSERT_EQ(g->board().bBlockInputNext_, 1);
    // Blocked once the camera has come to the property.
    expectTakenFourFramesOn(confirmEveryFrame(
        b, [&] { return g->board().bBlockInputNext_ == 0; }, [&] { return g->board().iBoardPhase_ != BOARD_PHASE_CONFIRM; }));
}

TEST(BoardBlockPins, TheTutorialTakesEachConfirmOnTheFourthFrame) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    g->board().bTutorialDone_ = 0;
    g->board().brdSetPhase(BOARD_PHASE_TUTORIAL);
    ASSERT_EQ(g->board().bBlockInputNext_, 1);
    // Entered, and after each step once the camera has come to its square.
    for (i32 step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        expectTakenFourFramesOn(confirmEveryFrame(
            b, [&] { return g->board().bBlockInputNext_ == 0; }, [&] { return g->board().iBoardStep_ == step; }));
        ASSERT_EQ(g->board().iBoardStep_, step);
    }
}

TEST(BoardBlockPins, ATipAndTheStopOnTheStartTakeConfirmOnTheFourthFrame) {
    TURNBOARD b;
    ASSERT_TRUE(b.start(true));
    GAME* g = b.g();
    // The bonus square's tip, player 1 on it.
    for (i32 t = 0; t < SQUARE_TIP_COUNT; ++t) g->board().g_aSquareTips[t].iShown_ = t == 1 ? 0 : 1;
    b.place(1, 2);
    g->board().iBoardPhase_ = BOARD_PHASE_MOVE;
    g->board().iCurrentPlayer_ = 1;
    SCOPED_TRACE("tip");
    expectTakenFourFramesOn(confirmEveryFrame(
        b, [&] { return g->board().iBoardPhase_ == BOARD_PHASE_TIP; }, [&] { return g->board().iBoardPhase_ != BOARD_PHASE_TIP; }));

    // The human stops on the start square.
    for (i32 t = 0; t < SQUARE_TIP_COUNT; ++t) g->board().g_aSquareTips[t].iShown_ = 1;
    SCOPED_TRACE("start");
    b.place(0, 22);
    g->board().brdTokenStartMove(b.token(0), 3);
    g->board().iBoardPhase_ = BOARD_PHASE_MOVE;
    g->board().iCurrentPlayer_ = 0;
    ACTOR* t = b.token(0);
    expectTakenFourFramesOn(confirmEveryFrame(
        b, [&] { return t->actGetState() == TOKEN_STATE_AT_START; },
        [&] { return t->actGetState() != TOKEN_STATE_AT_START; }));
}
