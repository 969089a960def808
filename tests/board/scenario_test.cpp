// Each sample board loaded from the menus as a user loads it (boards 1 and 2
// from a save that opens them), shown, panned by dragging and left through
// the pause menu; screenshots of every board in both orientations go to
// shots/.
#include "frontend/frontend.types.h"
#include "board/board.h"
#include "board/tokens.h"
#include "engine/actor.h"
#include "tests/support/menuwalk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A game whose save file opens every board.
class BOARDWALK : public MENUWALK {
public:
    BOARDWALK() : MENUWALK(7) {}
    // Main menu, play, single board, the board.
    void startBoard(i32 board) {
        ASSERT_TRUE(untilMenu(MENU_MAIN));
        choose(2);
        ASSERT_TRUE(untilMenu(MENU_GAME_MODE));
        choose(3);
        ASSERT_TRUE(untilMenu(MENU_BOARD_SELECT));
        choose(2 + board);
        ASSERT_TRUE(h().tickUntilState(STATE_BOARD, 100));
        h().tick(20); // the camera settles
    }
};

} // namespace

class BoardScenarioTest : public ::testing::TestWithParam<int> {};

TEST_P(BoardScenarioTest, LoadsFromTheMenusShowsPansAndLeaves) {
    const i32 board = GetParam();
    BOARDWALK walk;
    GAME* g = walk.g();
    walk.startBoard(board);
    ASSERT_EQ(g->iGameState_, STATE_BOARD);
    EXPECT_EQ(g->board().iBoardIndex_, board);
    EXPECT_EQ(g->board().iBoardMap_, BOARD_TABLE[board][BOARD_COL_MAP]);
    EXPECT_GE(g->board().aBoardPath_.iSquareCount_, 40);
    // The tokens stand on the start, in the draw list, the camera on token 0.
    for (const auto& token : g->apTokens_) {
        ASSERT_TRUE(token);
        EXPECT_EQ(g->board().brdTokenGetSquare(token.get()), 0);
    }
    const i32 slot = g->board().aBoardScene_.iFirstTokenSlot_;
    ASSERT_GE(slot, 0);
    EXPECT_EQ(g->board().aBoardScene_.apBoardActors_[size_t(slot)]->actGetKind(), ACTOR_KIND_BOARD_TOKEN);
    EXPECT_FALSE(g->board().brdIsCameraMoving());
    walk.h().savePng("board" + std::to_string(board) + "_portrait");

    // A drag pans the camera against the stylus.
    const i32 camX = g->board().aBoardCam_.iCamPixelX_, camY = g->board().aBoardCam_.iCamPixelY_;
    walk.h().down(240, 500);
    walk.h().tick();
    for (int i = 1; i <= 10; ++i) {
        walk.h().move(240 - 8 * i, 500 - 12 * i);
        walk.h().tick();
    }
    walk.h().up(160, 380);
    walk.h().tick(20);
    EXPECT_GT(g->board().aBoardCam_.iCamPixelX_, camX);
    EXPECT_GT(g->board().aBoardCam_.iCamPixelY_, camY);
    walk.h().savePng("board" + std::to_string(board) + "_panned");

    // Turned to landscape: the buffer and the zones follow the screen.
    walk.h().tick();
    g->gameResize(800, 480);
    walk.h().tick(20);
    EXPECT_EQ(g->board().aBoardCam_.iScrollW_, 800);
    EXPECT_EQ(g->tchZone(0)->iX_, 720);
    EXPECT_EQ(g->tchZone(0)->iY_, 0);
    walk.h().savePng("board" + std::to_string(board) + "_landscape");
    g->gameResize(480, 800);
    walk.h().tick(3);

    // The pause key opens the pause menu; resuming comes back to the board as
    // it was, quitting goes back to the continue menu.
    ASSERT_TRUE(walk.h().tickUntilState(STATE_BOARD, 5));
    const TOUCHZONE* pause = g->tchZone(0);
    walk.h().tap(pause->iX_ + 40, pause->iY_ + 40);
    ASSERT_TRUE(walk.untilMenu(MENU_PAUSE, 30));
    const i32 shownX = g->board().aBoardCam_.iCamPixelX_;
    walk.choose(2);
    ASSERT_TRUE(walk.h().tickUntilState(STATE_BOARD, 30));
    walk.h().tick(3);
    EXPECT_EQ(g->board().iBoardIndex_, board);
    EXPECT_EQ(g->board().aBoardCam_.iCamPixelX_, shownX);
    EXPECT_EQ(g->iTouchZoneCount_, 10);
    walk.key(KEY_SOFT_RIGHT);
    ASSERT_TRUE(walk.untilMenu(MENU_PAUSE, 30));
    walk.choose(6);
    ASSERT_TRUE(walk.untilMenu(MENU_QUIT_GAME_CONFIRM, 30));
    walk.choose(3);
    // The game left is saved: its continue menu comes first.
    ASSERT_TRUE(walk.untilMenu(MENU_SINGLE_CONTINUE));
    EXPECT_EQ(g->board().iBoardIndex_, -1);
    EXPECT_FALSE(g->board().aBoardCam_.pScrollImage_);
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardScenarioTest, ::testing::Values(0, 1, 2));
