// What the menus' actions leave for the next start, read from the save file:
// the minigame chosen from the list, and a game quit from the pause menu,
// whose changes since its last save are dropped.
#include "frontend/frontend.h"
#include "board/board.h"
#include "minigames/session/minigame.h"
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

// Every entry of the minigame list starts its minigame in its look and is
// kept as the last choice by the next start; the save's check, the list and
// the board's match-up choice all take their bounds from the minigame ids.
TEST(ActionSaves, EveryEntryOfTheListStartsAndIsKept) {
    MENUWALK w;
    GAME* g = w.g();
    ASSERT_TRUE(w.untilMenu(MENU_MAIN));
    g->iMgUnlockedMask_ = ~0u;
    const i32 entries = g->frontend().aMenuItems[MENU_MINIGAME_SELECT][0] - 3;
    ASSERT_EQ(entries, 13);
    for (i32 e = 0; e < entries; ++e) {
        SCOPED_TRACE(testing::Message() << "entry " << e);
        g->frontend().menuOpenAt(MENU_MINIGAME_SELECT, e + MENU_FIRST_ITEM);
        g->frontend().menuRunAction(MENU_ACTION_START_MINIGAME);
        // Entries 0-9 are minigames 0-9; 10-12 the boss, minigame 10, in its
        // looks 0-2.
        EXPECT_EQ(g->iMinigame_, e < 10 ? e : 10);
        EXPECT_EQ(g->iMgVariant_, e < 10 ? 0 : e - 10);
        EXPECT_EQ(savedGame()->byMinigameChoice_, e);
        g->iNextGameState_ = g->iGameState_;
    }
    // A choice past the list's last entry is a damaged one.
    g->byMinigameChoice_ = s8(entries);
    g->savWriteRecord(SAVE_RECORD_SETTINGS);
    EXPECT_EQ(savedGame()->byMinigameChoice_, 0);
    // The match-ups choose among every minigame but the boss.
    for (i32 id = 0; id < MINIGAME_COUNT; ++id) EXPECT_EQ(id < MATCHUP_MINIGAMES, !mgIsBossId(id)) << id;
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
