// What the menus' actions leave for the next start, read from the save file:
// the minigame chosen from the list, and a game quit from the pause menu,
// whose changes since its last save are dropped.
#include "frontend/frontend.h"
#include "board/board.h"
#include "tests/support/boardgame.h"
#include "tests/support/human.h"
#include "tests/support/menuwalk.h"
#include "tests/support/savedgame.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ActionSaves, TheMinigameChosenIsSavedAsItStarts) {
    MENUWALK w;
    GAME* g = w.g();
    ASSERT_TRUE(w.untilMenu(MENU_MAIN));
    g->iMgUnlockedMask_ = 1u << 3;
    w.choose(MENU_FIRST_ITEM);
    ASSERT_TRUE(w.untilMenu(MENU_GAME_MODE));
    w.choose(MENU_FIRST_ITEM + 2);
    ASSERT_TRUE(w.untilMenu(MENU_MINIGAME_SELECT));
    ASSERT_EQ(savedGame()->byMinigameChoice_, 0);
    w.choose(MENU_FIRST_ITEM + 3);
    ASSERT_EQ(g->iMinigame_, 3);
    EXPECT_EQ(savedGame()->byMinigameChoice_, 3);
}

TEST(ActionSaves, QuittingAGameDropsWhatItChangedSinceItsLastSave) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    g->board().iBoardPhase_ = QUIET_PHASE;
    // Saved: an achievement reached whose popup has not opened yet.
    g->pbyAchievements_[ACH_BUY_5] = ACH_UNLOCKED;
    g->savWriteRecord(SAVE_RECORD_ACHIEVEMENTS);
    const std::unique_ptr<GAME> before = savedGame();
    ASSERT_EQ(before->pbyAchievements_[ACH_BUY_5], ACH_UNLOCKED);
    // Changed since: the progress, a counter, another achievement reached.
    g->iMgIntroSeenMask_ ^= 1u << 5;
    g->psStats_[STAT_RENTS] = s16(before->psStats_[STAT_RENTS] + 3);
    g->pbyAchievements_[ACH_RENT_5] = ACH_UNLOCKED;

    HUMAN human(&b.h());
    ASSERT_TRUE(human.leaveBoard()); // the pause menu's quit, yes
    ASSERT_TRUE(human.untilMenu(MENU_SINGLE_CONTINUE));
    // The one saved unlocked is taken as shown, with no popup.
    EXPECT_EQ(g->pbyAchievements_[ACH_BUY_5], ACH_SHOWN);

    // Continued: the board's load saves the records as the quit left them.
    ASSERT_TRUE(human.choose(MENU_FIRST_ITEM));
    ASSERT_TRUE(human.untilState(STATE_BOARD, 200));
    EXPECT_FALSE(g->achIsPopupOpen());
    const std::unique_ptr<GAME> after = savedGame();
    EXPECT_EQ(after->iMgIntroSeenMask_, before->iMgIntroSeenMask_);
    EXPECT_EQ(after->psStats_[STAT_RENTS], before->psStats_[STAT_RENTS]);
    EXPECT_EQ(after->pbyAchievements_[ACH_RENT_5], ACH_LOCKED);
    EXPECT_EQ(after->pbyAchievements_[ACH_BUY_5], ACH_SHOWN);
}
