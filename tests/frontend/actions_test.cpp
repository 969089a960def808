// The history stacks, and the actions' ways back and out of a game.
#include "frontend/frontend.h"
#include "minigames/session/session.h"
#include "board/board.types.h"
#include "tests/frontend/frontend_fixture.h"

using HistoryTest = MENUTEST;

TEST_F(HistoryTest, FourDeepTheDeepestStays) {
    std::vector<i32> stack;
    for (i32 v : {10, 11, 12, 13, 14}) g()->frontend().menuHistoryPush(v, stack);
    EXPECT_EQ(stack, (std::vector<i32>{14, 13, 12, 11}));
    std::vector<i32> popped;
    for (int i = 0; i < 6; ++i) popped.push_back(g()->frontend().menuHistoryPop(stack));
    // The fifth push is lost; the deepest entry is never cleared.
    EXPECT_EQ(popped, (std::vector<i32>{14, 13, 12, 11, 11, 11}));
    // A negative entry pops as the main menu (or its first item).
    g()->frontend().menuHistoryPush(-1, stack);
    EXPECT_EQ(g()->frontend().menuHistoryPop(stack), MENU_MAIN);
    std::vector<i32> empty;
    EXPECT_EQ(g()->frontend().menuHistoryPop(empty), 2);
}

TEST_F(HistoryTest, OpeningsPushBothStacksAndBackPops) {
    createMenus();
    EXPECT_EQ(g()->frontend().menuHistoryTop(), -1);
    g()->frontend().menuOpen(MENU_MAIN);
    EXPECT_EQ(g()->frontend().menuHistoryTop(), -1); // no menu before the first
    g()->frontend().menuOpenAt(MENU_OPTIONS, 4);
    g()->frontend().menuOpen(MENU_MINIGAME_OPTION);
    EXPECT_EQ(g()->frontend().piMenuHistory_, (std::vector<i32>{MENU_OPTIONS, MENU_MAIN, -1, -1}));
    EXPECT_EQ(g()->frontend().piMenuHistorySel_[0], 4);
    g()->frontend().menuRunAction(MENU_ACTION_BACK);
    EXPECT_EQ(g()->frontend().iMenu_, MENU_OPTIONS);
    EXPECT_EQ(g()->frontend().iMenuSelection_, 4);
    EXPECT_EQ(g()->frontend().iMenuPrev_, MENU_MINIGAME_OPTION);
    g()->frontend().menuRunAction(MENU_ACTION_BACK);
    g()->frontend().menuRunAction(MENU_ACTION_BACK); // past the first: the main menu at its first item
    EXPECT_EQ(g()->frontend().iMenu_, MENU_MAIN);
    EXPECT_EQ(g()->frontend().iMenuSelection_, 2);
}

using ActionTest = MENUTEST;

TEST_F(ActionTest, QuittingAGame) {
    createMenus();
    struct {
        const char* name;
        u8 boardGame;
        u8 story;
        i32 pausedIn;
        i32 target;
        i32 flags;
        i32 menuNow;
        u8 saved; // a game of the mode is saved
    } cases[] = {
        {"free play", 0, 0, STATE_MINIGAME, MENU_MINIGAME_SELECT, LOADER_LEAVE_MINIGAME | LOADER_LOAD_MENUS,
         MENU_QUIT_GAME_CONFIRM, 0},
        {"story from the board", 1, 1, STATE_BOARD, MENU_GAME_MODE, LOADER_UNLOAD_BOARD | LOADER_LOAD_MENUS, MENU_MAIN,
         0},
        {"story from a minigame", 1, 1, STATE_MINIGAME, MENU_GAME_MODE,
         LOADER_LEAVE_MINIGAME | LOADER_UNLOAD_BOARD | LOADER_LOAD_MENUS, MENU_MAIN, 0},
        {"single board", 1, 0, STATE_BOARD, MENU_GAME_MODE, LOADER_UNLOAD_BOARD | LOADER_LOAD_MENUS, MENU_MAIN, 0},
        // With a game of the mode saved the loader leads to its continue menu.
        {"saved story from the board", 1, 1, STATE_BOARD, MENU_STORY_CONTINUE, LOADER_UNLOAD_BOARD | LOADER_LOAD_MENUS,
         MENU_QUIT_GAME_CONFIRM, 1},
        {"saved single board from a minigame", 1, 0, STATE_MINIGAME, MENU_SINGLE_CONTINUE,
         LOADER_LEAVE_MINIGAME | LOADER_UNLOAD_BOARD | LOADER_LOAD_MENUS, MENU_QUIT_GAME_CONFIRM, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g()->bBoardGame_ = c.boardGame;
        g()->bStoryMode_ = c.story;
        g()->bStorySaved_ = c.story && c.saved;
        g()->bSingleSaved_ = !c.story && c.saved;
        g()->iGameState_ = c.pausedIn;
        g()->frontend().menuOpen(MENU_PAUSE);
        EXPECT_EQ(g()->frontend().bMenuInGame_, 1);
        EXPECT_EQ(g()->frontend().iMenuReturnState_, c.pausedIn);
        g()->iGameState_ = STATE_MENU;
        g()->frontend().menuRunAction(MENU_ACTION_QUIT_GAME);
        EXPECT_EQ(g()->frontend().iMenu_, MENU_QUIT_GAME_CONFIRM);
        EXPECT_EQ(g()->frontend().iMenuSelection_, 4); // on no
        EXPECT_EQ(g()->frontend().aMenuItems[MENU_QUIT_GAME_CONFIRM][2] & MENU_ITEM_TEXT, c.boardGame ? 140 : 141);
        g()->frontend().iMenuSelection_ = 3;
        g()->frontend().menuRunAction(MENU_ACTION_SELECT);
        EXPECT_EQ(g()->iNextGameState_, STATE_LOADER);
        EXPECT_EQ(g()->iLoaderTarget_, c.target);
        EXPECT_EQ(g()->byLoaderFlags_, c.flags);
        EXPECT_EQ(g()->frontend().bMenuInGame_, 0);
        EXPECT_EQ(g()->frontend().iMenu_, c.menuNow);
        EXPECT_EQ(g()->frontend().iMenuAction_, MENU_ACTION_SELECT);
        EXPECT_EQ(g()->frontend().iMenuActionPrev_, MENU_ACTION_YES);
    }
}

TEST_F(ActionTest, WaysBack) {
    createMenus();
    // The start-up's sound menu has no way back; its choice goes on to the
    // splash and gives the menu a back key for later.
    g()->frontend().menuOpenAt(MENU_SOUND, 3);
    g()->frontend().menuRunAction(MENU_ACTION_BACK);
    EXPECT_EQ(g()->frontend().iMenu_, MENU_SOUND);
    EXPECT_EQ(g()->frontend().aMenuItems[MENU_SOUND][6], MENU_TEXT_NONE);
    g()->frontend().menuRunAction(MENU_ACTION_SELECT);
    EXPECT_EQ(g()->iNextGameState_, STATE_SPLASH);
    EXPECT_EQ(g()->iSoundMode_, SOUND_MODE_MUSIC);
    EXPECT_EQ(g()->frontend().aMenuItems[MENU_SOUND][6], MENU_TEXT_BACK);
    EXPECT_EQ(g()->frontend().aMenuActions[MENU_SOUND][6], MENU_ACTION_BACK);

    // From the options the sound choice goes back to them.
    g()->frontend().menuOpen(MENU_MAIN);
    g()->frontend().menuOpen(MENU_OPTIONS);
    g()->frontend().menuRunAction(MENU_ACTION_SOUND);
    EXPECT_EQ(g()->frontend().iMenu_, MENU_SOUND);
    EXPECT_EQ(g()->frontend().iMenuSelection_, 3); // the current mode
    g()->frontend().iMenuSelection_ = 4;
    g()->frontend().menuRunAction(MENU_ACTION_SELECT);
    EXPECT_EQ(g()->frontend().iMenu_, MENU_OPTIONS);
    EXPECT_EQ(g()->iSoundMode_, SOUND_MODE_EFFECTS);

    // Erasing everything goes back to the options too.
    g()->frontend().menuRunAction(MENU_ACTION_ERASE_DATA);
    EXPECT_EQ(g()->frontend().iMenu_, MENU_ERASE_CONFIRM);
    g()->frontend().iMenuSelection_ = 3;
    g()->frontend().menuRunAction(MENU_ACTION_SELECT);
    EXPECT_EQ(g()->frontend().iMenu_, MENU_OPTIONS);

    // A continue menu without its continue item is skipped on the way back.
    g()->frontend().menuOpen(MENU_MAIN);
    g()->frontend().menuOpen(MENU_GAME_MODE);
    g()->frontend().menuOpen(MENU_SINGLE_CONTINUE);
    EXPECT_EQ(g()->frontend().iMenuItemsVisible_, 1);
    g()->frontend().menuOpen(MENU_BOARD_SELECT);
    g()->frontend().menuRunAction(MENU_ACTION_BACK);
    EXPECT_EQ(g()->frontend().iMenu_, MENU_GAME_MODE);

    // The results' OK works only on the results.
    g()->frontend().menuRunAction(MENU_ACTION_RESULTS_OK);
    EXPECT_EQ(g()->frontend().iMenu_, MENU_GAME_MODE);
}

TEST_F(ActionTest, GamesStartOnlyWhenOpen) {
    createMenus();
    // Locked: nothing happens, the board choice is not even recorded.
    g()->byBoardsUnlocked_ = 1;
    g()->frontend().menuOpenAt(MENU_BOARD_SELECT, 4);
    g()->frontend().iMenuAction_ = 99;
    g()->frontend().menuRunAction(MENU_ACTION_SET_BOARD);
    EXPECT_EQ(g()->frontend().iMenuAction_, 99);
    EXPECT_NE(g()->iNextGameState_, STATE_BOARD_LOADING);
    g()->iMinigame_ = -1;
    g()->iMgUnlockedMask_ = 1u << (10 + 1);
    g()->frontend().menuOpenAt(MENU_MINIGAME_SELECT, 2);
    EXPECT_TRUE(g()->frontend().menuWord(2) & MENU_ITEM_LOCKED);
    EXPECT_FALSE(g()->frontend().menuWord(12 + 1) & MENU_ITEM_LOCKED);
    g()->frontend().menuRunAction(MENU_ACTION_START_MINIGAME);
    // The locked entry is left as the minigame to play; nothing starts.
    EXPECT_EQ(g()->iMinigame_, 0);
    EXPECT_NE(g()->iNextGameState_, STATE_MINIGAME_LOADING);
    // Entry 11 is minigame 10 in its second look.
    g()->frontend().iMenuSelection_ = 13;
    g()->bBoardGame_ = 1;
    g()->frontend().menuRunAction(MENU_ACTION_START_MINIGAME);
    EXPECT_EQ(g()->iMinigame_, 10);
    EXPECT_EQ(g()->iMgVariant_, 1);
    EXPECT_EQ(g()->byMinigameChoice_, 11);
    EXPECT_EQ(g()->bBoardGame_, 0);
    EXPECT_EQ(g()->iNextGameState_, STATE_MINIGAME_LOADING);

    // A new story game: characters, a new game on board 0, the board loads.
    g()->g_aCharacters[0] = 4;
    g()->iStartBoard_ = 2;
    g()->frontend().menuRunAction(MENU_ACTION_MODE_STORY);
    EXPECT_EQ(g()->g_aCharacters[0], 0);
    EXPECT_EQ(g()->g_aCharacters[2], 2);
    EXPECT_EQ(g()->bNewGame_, 1);
    EXPECT_EQ(g()->iStartBoard_, 0);
    EXPECT_EQ(g()->iBoardReturn_, 0);
    EXPECT_EQ(g()->iNextGameState_, STATE_BOARD_LOADING);
    EXPECT_EQ(g()->frontend().iMenuAction_, MENU_ACTION_MODE_STORY);
    EXPECT_EQ(g()->frontend().iMenuActionPrev_, MENU_ACTION_START_NEW);
}

TEST_F(ActionTest, PauseItemsFollowTheGame) {
    createMenus();
    g()->frontend().menuOpen(MENU_MAIN);
    const i32 before = g()->frontend().iMenu_;
    // Over a minigame started in the other orientation resume is hidden at
    // the opening. The change reopened the pause menu (no push) inside the
    // set-up, so the opening pushed the pause menu itself.
    g()->iGameState_ = STATE_MINIGAME;
    g()->session().bMgPortrait_ = 0;
    g()->session().bMgDecided_ = 0;
    g()->frontend().menuOpen(MENU_PAUSE);
    EXPECT_TRUE(g()->frontend().menuWordHidden(2));
    EXPECT_FALSE(g()->frontend().menuWordHidden(3));
    EXPECT_EQ(g()->frontend().menuHistoryTop(), MENU_PAUSE);
    EXPECT_EQ(g()->frontend().iMenuPrev_, before);
    EXPECT_EQ(g()->frontend().iMenuSelection_, 3);
    // Turning back shows it again at once; a decided outcome hides restart.
    g()->iGameState_ = STATE_MENU;
    g()->session().bMgPortrait_ = 1;
    g()->session().bMgDecided_ = 1;
    g()->frontend().menuUpdate();
    EXPECT_FALSE(g()->frontend().menuWordHidden(2));
    EXPECT_TRUE(g()->frontend().menuWordHidden(3));
    EXPECT_EQ(g()->frontend().iMenuItemsVisible_, 4);
    EXPECT_EQ(g()->frontend().menuHistoryTop(), MENU_PAUSE);
    // Over the board both are shown whatever the minigame did.
    g()->iGameState_ = STATE_BOARD;
    g()->frontend().menuOpen(MENU_PAUSE);
    EXPECT_FALSE(g()->frontend().menuWordHidden(2));
    EXPECT_FALSE(g()->frontend().menuWordHidden(3));
}

TEST_F(ActionTest, PausePathsBackIntoTheGame) {
    createMenus();
    struct {
        const char* name;
        i32 pausedIn;
        i32 action;     // run on the pause menu
        i32 confirm;    // the confirmation it opens on no, or -1
        i32 wantState;  // requested after the action (after yes for a confirmation)
    } cases[] = {
        {"resume the board", STATE_BOARD, MENU_ACTION_RESUME, -1, STATE_BOARD},
        {"resume the minigame", STATE_MINIGAME, MENU_ACTION_RESUME, -1, STATE_MINIGAME},
        {"restart the minigame", STATE_MINIGAME, MENU_ACTION_RESTART, MENU_RESTART_MINIGAME_CONFIRM,
         STATE_MINIGAME_LOADING},
        {"restart the board", STATE_BOARD, MENU_ACTION_RESTART, MENU_RESTART_BOARD_CONFIRM, STATE_BOARD_LOADING},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g()->session().bMgPortrait_ = 1;
        g()->iInputBlock_ = 0;
        g()->iGameState_ = c.pausedIn;
        g()->iNextGameState_ = c.pausedIn;
        g()->frontend().menuOpen(MENU_PAUSE);
        g()->iGameState_ = STATE_MENU;
        g()->iNextGameState_ = STATE_MENU;
        g()->frontend().menuRunAction(c.action);
        if (c.confirm >= 0) {
            EXPECT_EQ(g()->frontend().iMenu_, c.confirm);
            EXPECT_EQ(g()->frontend().iMenuSelection_, 4); // on no
            // No goes back to the pause menu; yes restarts.
            g()->frontend().menuRunAction(MENU_ACTION_NO);
            EXPECT_EQ(g()->frontend().iMenu_, MENU_PAUSE);
            g()->frontend().menuRunAction(c.action);
            g()->frontend().iMenuSelection_ = 3;
            g()->frontend().menuRunAction(MENU_ACTION_SELECT);
        }
        EXPECT_EQ(g()->iNextGameState_, c.wantState);
        // Only the way back into a minigame drops a frame of input.
        EXPECT_EQ(g()->iInputBlock_, c.action == MENU_ACTION_RESUME && c.pausedIn == STATE_MINIGAME ? 1 : 0);
    }
}

TEST_F(ActionTest, OptionsOverAGameHideLanguageAndErase) {
    createMenus();
    g()->iGameState_ = STATE_BOARD;
    g()->frontend().menuOpen(MENU_PAUSE);
    g()->iGameState_ = STATE_MENU;
    g()->frontend().menuRunAction(MENU_ACTION_OPTIONS);
    ASSERT_EQ(g()->frontend().iMenu_, MENU_OPTIONS);
    EXPECT_EQ(g()->frontend().menuGetLayout(MENU_OPTIONS), MENU_LAYOUT_PANEL);
    EXPECT_TRUE(g()->frontend().menuWordHidden(3));  // language
    EXPECT_TRUE(g()->frontend().menuWordHidden(5));  // erase
    EXPECT_EQ(g()->frontend().iMenuItemsVisible_, 2);
    // The main menu is outside a game: its options show both again.
    g()->frontend().menuOpen(MENU_MAIN);
    g()->frontend().menuOpen(MENU_OPTIONS);
    EXPECT_FALSE(g()->frontend().menuWordHidden(3));
    EXPECT_FALSE(g()->frontend().menuWordHidden(5));
    EXPECT_EQ(g()->frontend().iMenuItemsVisible_, 4);
}
