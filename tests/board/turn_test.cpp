// Turning the device over a board: the view is set up afresh around the
// centre it had.
#include "board/board.h"
#include "game/game.h"
#include "shell/shell.h"

#include <gtest/gtest.h>

TEST(BoardCamera, ATurnKeepsTheCentreOfTheView) {
    struct TURN {
        i32 w, h, toW, toH;
    };
    for (const TURN t : {TURN{480, 800, 800, 480}, TURN{800, 480, 480, 800}}) {
        SCOPED_TRACE(std::to_string(t.w) + "x" + std::to_string(t.h));
        const auto gameOwner = sysNewGame(t.w, t.h);
        GAME& game = *gameOwner;
        BOARDCAMERA& c = game.board().aBoardCam_;
        c.sCamMapWidth_ = 100; // 3200 x 3200 pixels
        c.sCamMapHeight_ = 100;
        c.fxCamFocusX_ = (1000 + t.w / 2) << 10;
        c.fxCamFocusY_ = (500 + t.h / 2) << 10;
        game.board().brdUpdateCamera(); // no scroll buffer: the camera alone
        ASSERT_EQ(c.iCamPixelX_, 1000);
        ASSERT_EQ(c.iCamPixelY_, 500);
        game.board().brdCreateScrollBuffer();
        game.iScreenW_ = t.toW;
        game.iScreenH_ = t.toH;
        game.board().brdFitScreen();
        EXPECT_EQ(c.fxCamFocusX_, (1000 + t.w / 2) << 10);
        EXPECT_EQ(c.fxCamFocusY_, (500 + t.h / 2) << 10);
        // The new view stands around that centre.
        c.pScrollCanvas_ = nullptr;
        c.pScrollImage_.reset();
        game.board().brdUpdateCamera();
        EXPECT_EQ(c.iCamPixelX_ + t.toW / 2, 1000 + t.w / 2);
        EXPECT_EQ(c.iCamPixelY_ + t.toH / 2, 500 + t.h / 2);
    }
}
