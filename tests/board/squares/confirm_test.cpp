// The human's yes/no question on a property: the arrows move the answer
// (both in one frame, up first), and yes brings the camera back to the
// property before its popup shows.
#include "board/board.h"
#include "tests/support/board_question.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

namespace {

// The question to buy property A (squares 9 to 11), the camera at rest.
void ask(TURNBOARD& b) {
    GAME* g = b.g();
    ASSERT_TRUE(askTheHumanToBuy(b));
    for (int i = 0; i < 40 && g->board().brdIsCameraMoving(); ++i) b.h().tick();
    ASSERT_FALSE(g->board().brdIsCameraMoving());
    b.h().tick(4); // the question's input block
}

} // namespace

TEST(BoardSquaresConfirm, ArrowsInOneFrameApplyUpThenDown) {
    const struct {
        i32 choice;
        KEYMASK keys;
        i32 after;
    } cases[] = {
        {1, KEY_UP, 2},          {2, KEY_UP, 1},          {1, KEY_DOWN, 2}, {2, KEY_DOWN, 1},
        {1, KEY_UP | KEY_DOWN, 1}, {2, KEY_UP | KEY_DOWN, 2},
    };
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    ask(b);
    GAME* g = b.g();
    for (const auto& c : cases) {
        g->board().iConfirmChoice_ = c.choice;
        b.press(c.keys);
        EXPECT_EQ(g->board().iConfirmChoice_, c.after) << "from " << c.choice << " keys " << std::hex << c.keys;
        ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_CONFIRM);
    }
}

TEST(BoardSquaresConfirm, YesBringsTheCameraBackToTheProperty) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    ask(b);
    GAME* g = b.g();
    const ACTOR* marker = g->board().brdActionFocus(g->board().iActionCount_ - 1);
    ASSERT_NE(marker, nullptr);
    // The view rests elsewhere meanwhile (a turn of the device centres it
    // where it was).
    BOARDCAMERA& c = g->board().aBoardCam_;
    c.fxCamX_ = c.fxCamTargetX_ = c.fxCamY_ = c.fxCamTargetY_ = 0;
    c.fxCamFocusX_ = (g->iScreenW_ / 2) << 10;
    c.fxCamFocusY_ = (g->iScreenH_ / 2) << 10;
    b.h().tick();
    ASSERT_FALSE(g->board().brdIsCameraMoving());
    g->board().iConfirmChoice_ = 1;
    b.press(KEY_CONFIRM);
    EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_PROPERTY_ACTION);
    EXPECT_EQ(c.fxCamFocusX_, marker->fxX_);
    EXPECT_EQ(c.fxCamFocusY_, marker->fxY_);
    EXPECT_EQ(c.fxCamTargetX_, marker->fxX_ - ((g->iScreenW_ / 2) << 10));
    EXPECT_EQ(c.fxCamTargetY_, marker->fxY_ - ((g->iScreenH_ / 2) << 10));
}
