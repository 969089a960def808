// The story's losing boards, played by the scripted human against a
// computer player whose moves the cheat file fixes at 39 squares a roll, so
// it wins the board: a lost board 0 drops the saved story, a later board
// lost is played again from its start.
#include "frontend/frontend.h"
#include "board/board.h"
#include "tests/support/story.h"
#include "tests/support/installdir.h"
#include "tools/writers/savefile.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kCheats = "Cheat-Player1MoveXSquares=39\r\n";

bool atResults(GAME* g) {
    return g->iGameState_ == STATE_MENU && g->iNextGameState_ == STATE_MENU && g->frontend().iMenu_ == MENU_RESULTS;
}

// A board game just begun on board b: every player at the start with the
// first cookies, no marker owned, no event.
void expectFreshBoard(GAME* g, i32 b) {
    EXPECT_EQ(g->board().iBoardIndex_, b);
    EXPECT_EQ(g->board().iEventCount_, 0);
    EXPECT_EQ(g->board().bEventDone_, 0);
    for (const auto& token : g->apTokens_) {
        EXPECT_EQ(g->board().brdTokenGetSquare(token.get()), 0);
        EXPECT_EQ(g->board().brdTokenGetCookies(token.get()), 10);
    }
    for (i32 s = 0; s < g->board().aBoardPath_.iSquareCount_; ++s)
        if (const ACTOR* marker = g->board().brdPropertyMarker(s)) {
            EXPECT_EQ(g->board().brdMarkerGetOwner(marker), -1) << s;
        }
}

TEST(StoryLost, BoardZeroLostDropsTheSavedStory) {
    WORKDIR work(nullptr, kCheats);
    INSTALLDIR install;
    {
        HARNESS h(install.path());
        STORYPLAY story(&h);
        ASSERT_TRUE(story.firstStart());
        ASSERT_TRUE(story.startStory());
        GAME* g = h.game();
        ASSERT_TRUE(story.playUntil(
            [](GAME* game) { return game->iGameState_ == STATE_BOARD && game->board().iBoardPhase_ == BOARD_PHASE_ROUND_START; }));
        EXPECT_TRUE(g->brdHasSavedStory()) << "a story in play is saved";
        ASSERT_TRUE(story.playToBoardEnd());
        EXPECT_NE(g->iBoardWinner_, 0);
        EXPECT_EQ(g->byStoryBoard_, 0);
        EXPECT_FALSE(g->brdHasSavedStory());
        EXPECT_EQ(g->byBoardsUnlocked_, 1);
        // Its end leads to the results screen, not on to a board.
        ASSERT_TRUE(story.playUntil(atResults, 600));
        EXPECT_NE(g->g_aPlaces[0], 0);
    }
    // The next start offers no story to continue: the story starts anew.
    HARNESS next(install.path());
    STORYPLAY story(&next);
    ASSERT_TRUE(story.laterStart());
    GAME* g = next.game();
    EXPECT_FALSE(g->brdHasSavedStory());
    ASSERT_TRUE(story.startStory());
    expectFreshBoard(g, 0);
}

TEST(StoryLost, ALaterBoardLostIsPlayedAgainFromItsStart) {
    WORKDIR work(nullptr, kCheats);
    INSTALLDIR install;
    // A story saved on board 1, the first board won.
    SAVESETTINGSFIELDS settings;
    settings.language = 0;
    SAVEPROGRESSFIELDS progress;
    progress.tutorialDone = 1;
    progress.matchupTipShown = 1;
    progress.storyBoard = 1;
    progress.storySaved = 1;
    progress.boardsUnlocked = 3;
    SAVEFILEFIELDS file;
    file.slots[0] = writeSaveSettings(settings);
    file.slots[1] = writeSaveProgress(progress);
    writeInstallSave(install.path(), writeSaveFile(file));

    HARNESS h(install.path());
    STORYPLAY story(&h);
    GAME* g = h.game();
    ASSERT_TRUE(story.laterStart());
    ASSERT_TRUE(story.startStory());
    ASSERT_EQ(g->board().iBoardIndex_, 1);
    ASSERT_TRUE(story.playToBoardEnd());
    EXPECT_NE(g->iBoardWinner_, 0);
    // The story stays on board 1, saved, and starts it afresh.
    EXPECT_EQ(g->byStoryBoard_, 1);
    EXPECT_TRUE(g->brdHasSavedStory());
    EXPECT_EQ(g->bNewStoryBoard_, 1);
    EXPECT_EQ(g->byBoardsUnlocked_, 3);
    ASSERT_TRUE(story.playUntil(atResults, 600));
    ASSERT_TRUE(story.human().ok());
    ASSERT_TRUE(story.startStory()) << "the story is offered to continue";
    expectFreshBoard(g, 1);
}

} // namespace
