// The texts the board shows, value by value: the story intro's eight pages
// (the rival's page second) and the announcement of each board's event.
#include "board/board.h"
#include "tests/support/boardgame.h"

#include "platform/headless/headless.h"

#include <gtest/gtest.h>

#include <vector>

TEST(BoardTextPins, TheIntrosPagesInOrder) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    hlQueueRandom({1}); // player 2 (character 2) is the rival
    g->board().brdSetPhase(BOARD_PHASE_INTRO);
    ASSERT_EQ(g->board().iRivalCharacter_, 2);
    std::vector<i32> pages = {g->board().iBoardMsgText_};
    for (i32 step = 1; step < 8; ++step) {
        b.press(KEY_CONFIRM);
        ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_INTRO);
        pages.push_back(g->board().iBoardMsgText_);
    }
    EXPECT_EQ(pages, (std::vector<i32>{29, 30, 34, 35, 36, 37, 38, 39}));
}

TEST(BoardTextPins, EachBoardsEventAnnouncement) {
    const i32 texts[3] = {286, 292, 289};
    for (i32 board = 0; board < 3; ++board) {
        SCOPED_TRACE(board);
        TURNBOARD b;
        ASSERT_TRUE(b.start(false, board));
        GAME* g = b.g();
        ASSERT_EQ(g->board().iBoardIndex_, board);
        g->board().brdSetPhase(BOARD_PHASE_EVENT);
        EXPECT_EQ(g->board().iBoardMsgText_, texts[board]);
        EXPECT_EQ(g->board().bEventDone_, 1);
    }
}
