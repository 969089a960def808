// The held arrow keys pan the camera 128 pixels a frame on either axis, in
// the round's start and in the match-up list only.
#include "board/board.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

TEST(BoardPanPins, AHeldArrowMovesTheCamerasTarget128PixelsInTwoPhasesOnly) {
    const struct {
        KEYMASK key;
        i32 dx, dy;
    } keys[] = {{KEY_LEFT, -128, 0}, {KEY_RIGHT, 128, 0}, {KEY_UP, 0, -128}, {KEY_DOWN, 0, 128}};
    for (i32 phase : {i32(BOARD_PHASE_ROUND_START), i32(BOARD_PHASE_MATCHUPS), QUIET_PHASE}) {
        for (const auto& k : keys) {
            SCOPED_TRACE(testing::Message() << "phase " << phase << ", " << k.dx << ", " << k.dy);
            TURNBOARD b;
            ASSERT_TRUE(b.start());
            GAME* g = b.g();
            g->board().iBoardPhase_ = phase;
            g->board().iMatchupCount_ = 0;
            // The view in the middle of the map, the camera at rest.
            g->board().brdPanCameraX(0);
            g->board().brdPanCameraY(0);
            b.h().tick(30);
            const BOARDCAMERA& c = g->board().aBoardCam_;
            const i32 targetX = c.fxCamTargetX_, targetY = c.fxCamTargetY_;
            g->inpHoldKeys(k.key);
            b.h().tick();
            g->inpReleaseKeys(k.key);
            const bool pans = phase != QUIET_PHASE;
            if (k.dx) {
                EXPECT_EQ(c.fxCamTargetX_, pans ? c.fxCamX_ + k.dx * 1024 : targetX);
                EXPECT_EQ(c.fxCamFocusX_, c.fxCamTargetX_ + (g->iScreenW_ / 2) * 1024);
            } else {
                EXPECT_EQ(c.fxCamTargetY_, pans ? c.fxCamY_ + k.dy * 1024 : targetY);
                EXPECT_EQ(c.fxCamFocusY_, c.fxCamTargetY_ + (g->iScreenH_ / 2) * 1024);
            }
        }
    }
}
