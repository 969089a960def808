// The right soft key and the back key open the pause menu from the board,
// and the walk slows back to 16 pixels a frame; resuming opens the board's
// message again, one text or two, places the tutorial's text again and
// plays the board's music again.
#include "frontend/frontend.h"
#include "board/board.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The open text page: each line's text and line within it.
std::vector<std::pair<i32, i32>> page(GAME* g) {
    std::vector<std::pair<i32, i32>> lines;
    for (i32 i = 0; i < g->iTextLines_; ++i) {
        const TEXTLINE& l = g->paTextLines_[size_t(i)];
        lines.emplace_back(l.iTextId_, l.iLine_);
    }
    return lines;
}

} // namespace

TEST(BoardPausePins, EitherKeyOpensThePauseMenuAndSlowsTheWalk) {
    for (KEYMASK key : {KEY_SOFT_RIGHT, KEY_BACK}) {
        SCOPED_TRACE(key == KEY_BACK ? "back" : "right soft key");
        TURNBOARD b;
        ASSERT_TRUE(b.start());
        GAME* g = b.g();
        g->board().iBoardPhase_ = QUIET_PHASE;
        g->board().bFastMove_ = 1;
        g->board().iMoveStep_ = 32;
        b.press(key);
        EXPECT_EQ(g->iGameState_, STATE_MENU);
        EXPECT_EQ(g->frontend().iMenu_, MENU_PAUSE);
        EXPECT_EQ(g->board().bFastMove_, 0);
        EXPECT_EQ(g->board().iMoveStep_, 16);
        EXPECT_EQ(g->board().iBoardPhase_, QUIET_PHASE);
    }
}

TEST(BoardPausePins, ResumingOpensTheMessageAgainAndPlacesTheTutorialText) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    // A wheel's two texts, and a single one.
    g->board().iBoardPhase_ = BOARD_PHASE_WHEEL_RESULT;
    g->board().brdShowMessage2(46, 47);
    const auto two = page(g);
    g->hudOpenMessage(100, 200, 200); // the pause menu's page in between
    ASSERT_NE(page(g), two);
    g->board().brdResume();
    EXPECT_EQ(page(g), two);
    EXPECT_EQ(g->board().iBoardMsgText2_, 47);
    g->board().brdShowMessage(48);
    const auto one = page(g);
    g->hudOpenMessage(100, 200, 200);
    ASSERT_NE(page(g), one);
    g->board().brdResume();
    EXPECT_EQ(page(g), one);
    // The tutorial's text goes back below its square.
    g->board().iBoardPhase_ = BOARD_PHASE_TUTORIAL;
    g->board().iTutorialSquare_ = 9;
    g->board().iTutorialTextY_ = 0;
    g->board().brdResume();
    EXPECT_EQ(g->board().iTutorialTextY_, 224);
}

TEST(BoardPausePins, ResumingPlaysTheBoardMusicAgain) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    g->board().iBoardPhase_ = QUIET_PHASE;
    g->optSetSoundMode(SOUND_MODE_MUSIC);
    ASSERT_EQ(g->iSoundId_, SOUND_BOARD_MUSIC);
    b.press(KEY_SOFT_RIGHT);
    ASSERT_EQ(g->frontend().iMenu_, MENU_PAUSE);
    EXPECT_FALSE(g->sndIsBusy()); // the pause menu is silent
    ASSERT_EQ(g->frontend().iMenuSelection_, MENU_FIRST_ITEM); // on resume
    b.press(KEY_SELECT);
    b.h().tick(2);
    ASSERT_EQ(g->iGameState_, STATE_BOARD);
    EXPECT_TRUE(g->sndIsBusy());
    EXPECT_EQ(g->iSoundId_, SOUND_BOARD_MUSIC);
}
