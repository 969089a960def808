// Menus that open on a saved choice, for every value the choice can take,
// the actions that only open a menu, the settings each choice writes, and
// new games, continues and overwrites by what is saved, and the states the
// openings ask for.
#include "frontend/frontend.h"
#include "minigames/session/session.types.h"
#include "board/board.types.h"
#include "tests/frontend/frontend_fixture.h"

#include "game/core/core.types.h"

#include <algorithm>
#include <vector>

using OpeningTest = MENUTEST;

TEST_F(OpeningTest, SavedChoicesOpenOnTheirItem) {
    createMenus();
    GAME* game = g();
    // The game mode: the item of the last mode (word mode + 1); before any
    // choice word 1, raised to the first item.
    for (s8 mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "mode " << int(mode));
        game->frontend().menuOpen(MENU_MAIN);
        game->byGameMode_ = mode;
        game->frontend().menuRunAction(MENU_ACTION_PLAY);
        EXPECT_EQ(game->frontend().iMenu_, MENU_GAME_MODE);
        EXPECT_EQ(game->frontend().iMenuSelection_, mode == 0 ? 2 : mode + 1);
    }
    // The minigame list: the entry last chosen.
    for (s8 entry = 0; entry <= 12; ++entry) {
        SCOPED_TRACE(testing::Message() << "entry " << int(entry));
        game->frontend().menuOpen(MENU_GAME_MODE);
        game->byGameMode_ = 1;
        game->byMinigameChoice_ = entry;
        game->frontend().menuRunAction(MENU_ACTION_MODE_MINIGAMES);
        EXPECT_EQ(game->byGameMode_, 3);
        EXPECT_EQ(game->frontend().iMenu_, MENU_MINIGAME_SELECT);
        EXPECT_EQ(game->frontend().iMenuSelection_, entry + 2);
    }
    // The minigame option: 206 for option 0, 207 for the others.
    for (s8 option : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "option " << int(option));
        game->frontend().menuOpen(MENU_OPTIONS);
        game->byMinigameOption_ = option;
        game->frontend().menuRunAction(MENU_ACTION_MINIGAME_OPTION);
        EXPECT_EQ(game->frontend().iMenu_, MENU_MINIGAME_OPTION);
        EXPECT_EQ(game->frontend().iMenuSelection_, option == 0 ? 2 : 3);
    }
    // The sound menu: the item of the current mode, the first for both.
    const struct {
        i32 mode, word;
    } sounds[] = {{SOUND_MODE_OFF, 2}, {SOUND_MODE_MUSIC, 3}, {SOUND_MODE_EFFECTS, 4}, {SOUND_MODE_BOTH, 2}};
    for (const auto& s : sounds) {
        SCOPED_TRACE(testing::Message() << "sound mode " << s.mode);
        game->iSoundMode_ = s.mode;
        game->optApplySoundMode(false);
        game->frontend().menuOpen(MENU_OPTIONS);
        game->frontend().menuRunAction(MENU_ACTION_SOUND);
        EXPECT_EQ(game->frontend().iMenu_, MENU_SOUND);
        EXPECT_EQ(game->frontend().iMenuSelection_, s.word);
        game->frontend().menuOpenSoundMenu();
        EXPECT_EQ(game->frontend().iMenuSelection_, s.word);
    }
}

TEST_F(OpeningTest, SavedChoicesSetUpTheirMenus) {
    createMenus();
    GAME* game = g();
    // The instructions show the page of the last minigame chosen, with that
    // page's texts.
    for (s8 entry = 0; entry <= 12; ++entry) {
        SCOPED_TRACE(testing::Message() << "entry " << int(entry));
        game->byMinigameChoice_ = entry;
        game->frontend().menuOpen(MENU_HELP);
        game->frontend().menuRunAction(MENU_ACTION_INSTRUCTIONS);
        ASSERT_EQ(game->frontend().iMenu_, MENU_INSTRUCTIONS);
        EXPECT_EQ(game->frontend().byInstructionPage_, entry);
        std::vector<i32> ids;
        for (i32 k = 0; k < game->iTextLines_; ++k) {
            const i32 id = game->paTextLines_[size_t(k)].iTextId_;
            if (ids.empty() || ids.back() != id || game->paTextLines_[size_t(k)].iLine_ == 0) ids.push_back(id);
        }
        EXPECT_EQ(ids, (std::vector<i32>{191, 295 + 3 * entry, 154, 192, 263, 334 + entry}));
    }
    // The continue menus start on the board of their saved game.
    for (s8 board = 0; board <= 2; ++board) {
        SCOPED_TRACE(testing::Message() << "board " << int(board));
        game->byStoryBoard_ = board;
        game->bySingleBoard_ = s8(2 - board);
        game->frontend().menuOpen(MENU_STORY_CONTINUE);
        EXPECT_EQ(game->iStartBoard_, board);
        game->frontend().menuOpen(MENU_SINGLE_CONTINUE);
        EXPECT_EQ(game->iStartBoard_, 2 - board);
    }
}

TEST_F(OpeningTest, LeavingAMinigameReturnsToTheEntryChosen) {
    createMenus();
    GAME* game = g();
    const STATEHANDLER& loader = gameStateHandler(STATE_LOADER);
    ASSERT_NE(loader.loaded, nullptr);
    for (s8 entry = 0; entry <= 12; ++entry) {
        SCOPED_TRACE(testing::Message() << "entry " << int(entry));
        game->byGameMode_ = 3;
        game->byMinigameChoice_ = entry;
        game->iLoaderTarget_ = MENU_MINIGAMES;
        loader.loaded(*game);
        EXPECT_EQ(game->frontend().iMenu_, MENU_MINIGAME_SELECT);
        EXPECT_EQ(game->frontend().iMenuSelection_, entry + 2);
        // Behind it the game mode menu on the minigames, then the main menu.
        EXPECT_EQ(game->frontend().piMenuHistory_[0], MENU_GAME_MODE);
        EXPECT_EQ(game->frontend().piMenuHistorySel_[0], 4);
        EXPECT_EQ(game->frontend().piMenuHistory_[1], MENU_MAIN);
    }
}

TEST_F(OpeningTest, ActionsThatOpenAMenu) {
    createMenus();
    GAME* game = g();
    const struct {
        i32 action, menu, selection; // selection -1: the menu's first item
    } cases[] = {
        {MENU_ACTION_OPTIONS, MENU_OPTIONS, 2},
        {MENU_ACTION_HELP, MENU_HELP, 2},
        {MENU_ACTION_ERASE_DATA, MENU_ERASE_CONFIRM, 4},
        {MENU_ACTION_HELP_PAGE_1, MENU_HELP_PAGE_1, -1},
        {MENU_ACTION_HELP_PAGE_2, MENU_HELP_PAGE_2, -1},
        {MENU_ACTION_HELP_PAGE_3, MENU_HELP_PAGE_3, -1},
        {MENU_ACTION_HELP_PAGE_4, MENU_HELP_PAGE_4, -1},
        {MENU_ACTION_INSTRUCTIONS, MENU_INSTRUCTIONS, -1},
        {MENU_ACTION_HELP_OPTIONS, MENU_HELP_OPTIONS, -1},
        {MENU_ACTION_HELP_PAGE_7, MENU_HELP_PAGE_7, -1},
        {MENU_ACTION_HELP_PAGE_8, MENU_HELP_PAGE_8, -1},
        {MENU_ACTION_ACHIEVEMENTS, MENU_ACHIEVEMENTS, -1},
        {MENU_ACTION_EXIT, MENU_EXIT_CONFIRM, 4},
        {MENU_ACTION_QUIT_GAME, MENU_QUIT_GAME_CONFIRM, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action);
        game->frontend().menuOpenAt(MENU_MAIN, 3);
        game->frontend().menuRunAction(c.action);
        EXPECT_EQ(game->frontend().iMenu_, c.menu);
        if (c.selection >= 0) {
            EXPECT_EQ(game->frontend().iMenuSelection_, c.selection);
        }
        // Every one of them pushes the menu it came from.
        EXPECT_EQ(game->frontend().piMenuHistory_[0], MENU_MAIN);
        EXPECT_EQ(game->frontend().piMenuHistorySel_[0], 3);
        EXPECT_EQ(game->frontend().iMenuAction_, c.action);
    }
    // Restart asks about the minigame over a minigame, else about the board.
    for (i32 from : {STATE_MINIGAME, STATE_BOARD}) {
        game->frontend().iMenuReturnState_ = from;
        game->frontend().menuOpen(MENU_PAUSE);
        game->frontend().menuRunAction(MENU_ACTION_RESTART);
        EXPECT_EQ(game->frontend().iMenu_, from == STATE_MINIGAME ? MENU_RESTART_MINIGAME_CONFIRM : MENU_RESTART_BOARD_CONFIRM);
        EXPECT_EQ(game->frontend().iMenuSelection_, 4);
    }
    // Numbers without an action change nothing.
    for (i32 action : {6, 23, 39, 40, 100}) {
        game->frontend().menuOpenAt(MENU_MAIN, 3);
        const i32 state = game->iNextGameState_;
        game->frontend().menuRunAction(action);
        EXPECT_EQ(game->frontend().iMenu_, MENU_MAIN) << action;
        EXPECT_EQ(game->frontend().iMenuSelection_, 3) << action;
        EXPECT_EQ(game->iNextGameState_, state) << action;
        EXPECT_EQ(game->frontend().iMenuAction_, action);
    }
}

TEST_F(OpeningTest, ChoicesWriteTheirSetting) {
    createMenus();
    GAME* game = g();
    // The minigame option by the chosen item's text; 208 has no item of its
    // own, another text leaves the option.
    const struct {
        i32 text;
        s8 option;
    } options[] = {{206, 0}, {207, 1}, {208, 2}, {209, 2}};
    game->byMinigameOption_ = 1;
    for (const auto& c : options) {
        SCOPED_TRACE(testing::Message() << "text " << c.text);
        game->frontend().menuOpen(MENU_OPTIONS);
        game->frontend().menuOpen(MENU_MINIGAME_OPTION);
        game->frontend().aMenuItems[MENU_MINIGAME_OPTION][3] = c.text;
        game->frontend().iMenuSelection_ = 3;
        game->frontend().menuRunAction(MENU_ACTION_SELECT);
        EXPECT_EQ(game->byMinigameOption_, c.option);
        EXPECT_EQ(game->frontend().iMenu_, MENU_OPTIONS);
    }
    // The sound mode by the chosen item, back to the options.
    const struct {
        i32 word, mode;
    } sounds[] = {{2, SOUND_MODE_OFF}, {3, SOUND_MODE_MUSIC}, {4, SOUND_MODE_EFFECTS}};
    for (const auto& s : sounds) {
        SCOPED_TRACE(testing::Message() << "word " << s.word);
        game->iSoundMode_ = SOUND_MODE_BOTH;
        game->frontend().menuOpen(MENU_OPTIONS);
        game->frontend().menuOpen(MENU_SOUND);
        game->frontend().iMenuSelection_ = s.word;
        game->frontend().menuRunAction(MENU_ACTION_SELECT);
        EXPECT_EQ(game->iSoundMode_, s.mode);
        EXPECT_EQ(game->frontend().iMenu_, MENU_OPTIONS);
    }
    // A board starts only when its bit is set, for every set of open boards.
    for (u8 unlocked = 1; unlocked <= 7; ++unlocked) {
        for (i32 board = 0; board <= 2; ++board) {
            SCOPED_TRACE(testing::Message() << "unlocked " << int(unlocked) << " board " << board);
            game->byBoardsUnlocked_ = unlocked;
            game->iStartBoard_ = -1;
            game->frontend().menuOpenAt(MENU_BOARD_SELECT, board + 2);
            game->iGameState_ = game->iNextGameState_ = STATE_MENU;
            const bool open = (unlocked >> board) & 1;
            for (i32 b = 0; b <= 2; ++b)
                EXPECT_EQ((game->frontend().menuWord(b + 2) & MENU_ITEM_LOCKED) != 0, !((unlocked >> b) & 1)) << b;
            game->frontend().menuRunAction(MENU_ACTION_SET_BOARD);
            EXPECT_EQ(game->iStartBoard_, open ? board : -1);
            EXPECT_EQ(game->iNextGameState_, open ? STATE_BOARD_LOADING : STATE_MENU);
        }
    }
}

TEST_F(OpeningTest, TheMinigameListKeepsEveryEntryInItsWindow) {
    createMenus();
    GAME* game = g();
    for (s8 entry = 0; entry <= 12; ++entry) {
        SCOPED_TRACE(testing::Message() << "entry " << int(entry));
        game->frontend().menuOpen(MENU_GAME_MODE);
        game->byMinigameChoice_ = entry;
        game->frontend().menuRunAction(MENU_ACTION_MODE_MINIGAMES);
        ASSERT_EQ(game->frontend().iMenuItemsVisible_, 13);
        const i32 rows = game->frontend().iMaxSubitemsOnScreen_;
        ASSERT_LT(rows, 13) << "the list scrolls";
        // The selection on row rows / 2 where it can be, the window held
        // inside words 2 .. 14 at both ends.
        const i32 word = entry + 2;
        const i32 top = std::clamp(word - rows / 2, 2, 15 - rows);
        EXPECT_EQ(game->frontend().iMenuTop_, top);
        EXPECT_EQ(game->frontend().menuLastShownItem(), top + rows - 1);
    }
}

TEST(OpeningLanguageTest, TheLanguageMenuOpensOnTheCurrentLanguage) {
    WALK walk;
    GAME* g = walk.g();
    ASSERT_TRUE(walk.untilMenu(MENU_LANGUAGE));
    // Every position the availability file leaves to choose.
    const i32 count = g->iTxtLanguageCount_;
    i32 offered = 0;
    for (i32 p = 0; p < count; ++p) {
        if (g->frontend().aMenuItems[MENU_LANGUAGE][size_t(p + 2)] & MENU_ITEM_HIDDEN) continue;
        ++offered;
        SCOPED_TRACE(testing::Message() << "language " << p);
        g->iLanguageIndex_ = p;
        g->frontend().menuOpen(MENU_OPTIONS);
        g->frontend().menuRunAction(MENU_ACTION_LANGUAGE);
        EXPECT_EQ(g->frontend().iMenu_, MENU_LANGUAGE);
        EXPECT_EQ(g->frontend().iMenuSelection_, p + 2);
        EXPECT_EQ(g->frontend().piMenuHistory_[0], MENU_OPTIONS);
    }
    EXPECT_GE(offered, 3);
}

TEST_F(OpeningTest, FixedHelpPagesHoldTheirTexts) {
    createMenus();
    GAME* game = g();
    const struct {
        i32 action;
        std::vector<i32> ids;
    } pages[] = {
        {MENU_ACTION_HELP_PAGE_4, {263, 349}},
        {MENU_ACTION_HELP_OPTIONS, {271, 273, 274, 275, 154, 276, 277, 154, 279, 154, 280}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(testing::Message() << "action " << p.action);
        game->frontend().menuOpen(MENU_HELP);
        game->frontend().menuRunAction(p.action);
        // Each text starts with its first line, in the list's order.
        std::vector<i32> ids;
        for (i32 k = 0; k < game->iTextLines_; ++k)
            if (game->paTextLines_[size_t(k)].iLine_ == 0) ids.push_back(game->paTextLines_[size_t(k)].iTextId_);
        EXPECT_EQ(ids, p.ids);
        EXPECT_EQ(game->iTextScroll_, 0);
    }
}

// Entry k of the minigame list is open while bit k of the free-play mask is
// set (bits 10-12: minigame 10 in its three looks), and only an open entry
// starts, as its minigame and look.
TEST_F(OpeningTest, EachMinigameEntryByItsOwnBit) {
    createMenus();
    GAME* game = g();
    for (i32 open = 0; open <= 12; ++open) {
        for (bool alone : {true, false}) {
            SCOPED_TRACE(testing::Message() << "entry " << open << (alone ? " alone" : " all but it"));
            const u32 bit = 1u << open;
            game->iMgUnlockedMask_ = alone ? bit : (0x1FFFu & ~bit);
            game->frontend().menuOpen(MENU_GAME_MODE);
            game->frontend().menuRunAction(MENU_ACTION_MODE_MINIGAMES);
            ASSERT_EQ(game->frontend().iMenu_, MENU_MINIGAME_SELECT);
            for (i32 k = 0; k <= 12; ++k)
                EXPECT_EQ((game->frontend().menuWord(k + 2) & MENU_ITEM_LOCKED) == 0, (k == open) == alone) << "word " << k + 2;
            // Start the entry itself.
            game->iGameState_ = game->iNextGameState_ = STATE_MENU;
            game->byMinigameChoice_ = -1;
            game->frontend().iMenuSelection_ = open + 2;
            game->frontend().menuRunAction(MENU_ACTION_START_MINIGAME);
            EXPECT_EQ(game->iNextGameState_, alone ? STATE_MINIGAME_LOADING : STATE_MENU);
            EXPECT_EQ(game->byMinigameChoice_, alone ? open : -1);
            if (alone) {
                EXPECT_EQ(game->iMinigame_, std::min(open, 10));
                EXPECT_EQ(game->iMgVariant_, std::max(open - 10, 0));
            }
        }
    }
}

// Choosing a mode, a new game or the overwrite, step by step, by whether a
// game of the mode is saved.
TEST_F(OpeningTest, NewGamesAndContinuesByWhatIsSaved) {
    createMenus();
    GAME* game = g();
    enum { MENU_SHOWN, BOARD_LOADS };
    const struct {
        const char* name;
        u8 story;  // the mode chosen
        u8 saved;  // a game of that mode is saved
        i32 first; // the action taken in the game mode menu
        i32 then;  // the action taken on the menu it leads to, 0 none
        int outcome;
        i32 menu;  // the menu shown, or the board started
        u8 savedAfter;
    } cases[] = {
        {"story, nothing saved", 1, 0, MENU_ACTION_MODE_STORY, 0, BOARD_LOADS, 0, 0},
        {"story, saved", 1, 1, MENU_ACTION_MODE_STORY, 0, MENU_SHOWN, MENU_STORY_CONTINUE, 1},
        {"story, continued", 1, 1, MENU_ACTION_MODE_STORY, MENU_ACTION_START_BOARD, BOARD_LOADS, 2, 1},
        {"story, new over a saved one", 1, 1, MENU_ACTION_MODE_STORY, MENU_ACTION_NEW_GAME, MENU_SHOWN,
         MENU_OVERWRITE_CONFIRM, 1},
        {"single, nothing saved", 0, 0, MENU_ACTION_MODE_SINGLE, 0, MENU_SHOWN, MENU_BOARD_SELECT, 0},
        {"single, saved", 0, 1, MENU_ACTION_MODE_SINGLE, 0, MENU_SHOWN, MENU_SINGLE_CONTINUE, 1},
        {"single, continued", 0, 1, MENU_ACTION_MODE_SINGLE, MENU_ACTION_START_BOARD, BOARD_LOADS, 1, 1},
        {"single, new over a saved one", 0, 1, MENU_ACTION_MODE_SINGLE, MENU_ACTION_NEW_GAME, MENU_SHOWN,
         MENU_OVERWRITE_CONFIRM, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game->byBoardsUnlocked_ = 7;
        game->bStorySaved_ = c.story && c.saved;
        game->bSingleSaved_ = !c.story && c.saved;
        game->byStoryBoard_ = 2;
        game->bySingleBoard_ = 1;
        game->bNewGame_ = 0;
        game->iStartBoard_ = -1;
        game->iBoardReturn_ = -1;
        game->iGameState_ = game->iNextGameState_ = STATE_MENU;
        game->frontend().menuOpen(MENU_MAIN);
        game->frontend().menuOpen(MENU_GAME_MODE);
        game->frontend().menuRunAction(c.first);
        EXPECT_EQ(game->byGameMode_, c.story ? 1 : 2);
        EXPECT_EQ(game->bStoryMode_, c.story);
        if (c.then) game->frontend().menuRunAction(c.then);
        if (c.outcome == BOARD_LOADS) {
            EXPECT_EQ(game->iNextGameState_, STATE_BOARD_LOADING);
            EXPECT_EQ(game->iStartBoard_, c.menu);
            EXPECT_EQ(game->bNewGame_, c.then == MENU_ACTION_START_BOARD ? 0 : 1);
            EXPECT_EQ(game->iBoardReturn_, 0);
        } else {
            EXPECT_EQ(game->frontend().iMenu_, c.menu);
            EXPECT_EQ(game->iNextGameState_, STATE_MENU_TRANSITION);
            if (c.menu == MENU_OVERWRITE_CONFIRM) {
                EXPECT_EQ(game->frontend().iMenuSelection_, 4); // on no
            }
        }
        EXPECT_EQ(c.story ? game->bStorySaved_ : game->bSingleSaved_, c.savedAfter);
    }
}

// Yes on the overwrite: the story starts anew on its first board, the single
// board game goes to the board choice; either way the saved game is gone.
TEST_F(OpeningTest, OverwritingClearsTheSavedGame) {
    createMenus();
    GAME* game = g();
    for (u8 story : {1, 0}) {
        SCOPED_TRACE(story ? "story" : "single");
        game->byBoardsUnlocked_ = 7;
        game->bStorySaved_ = story;
        game->bSingleSaved_ = !story;
        game->byStoryBoard_ = 2;
        game->bySingleBoard_ = 2;
        game->iStartBoard_ = -1;
        game->iGameState_ = game->iNextGameState_ = STATE_MENU;
        game->frontend().menuOpen(MENU_MAIN);
        game->frontend().menuOpen(MENU_GAME_MODE);
        game->frontend().menuRunAction(story ? MENU_ACTION_MODE_STORY : MENU_ACTION_MODE_SINGLE);
        game->frontend().menuRunAction(MENU_ACTION_NEW_GAME);
        ASSERT_EQ(game->frontend().iMenu_, MENU_OVERWRITE_CONFIRM);
        game->frontend().iMenuSelection_ = 3;
        game->frontend().menuRunAction(MENU_ACTION_SELECT);
        EXPECT_EQ(game->bStorySaved_, 0);
        EXPECT_EQ(game->bSingleSaved_, 0);
        if (story) {
            EXPECT_EQ(game->iNextGameState_, STATE_BOARD_LOADING);
            EXPECT_EQ(game->iStartBoard_, 0);
            EXPECT_EQ(game->bNewGame_, 1);
            EXPECT_EQ(game->byStoryBoard_, 0);
        } else {
            EXPECT_EQ(game->frontend().iMenu_, MENU_BOARD_SELECT);
            EXPECT_EQ(game->bySingleBoard_, 0);
            // Opened without a push: back leads past the emptied continue
            // menu to the game mode menu.
            game->frontend().menuRunAction(MENU_ACTION_BACK);
            EXPECT_EQ(game->frontend().iMenu_, MENU_GAME_MODE);
        }
    }
}

// What an opening asks of the state machine: the menus at once from any
// other screen, the change between two menus from the menus, nothing new
// for the menu already shown, whose predecessor stays.
TEST_F(OpeningTest, OpeningsAskForTheMenusOrTheChange) {
    createMenus();
    GAME* game = g();
    for (i32 from : {STATE_BOARD, STATE_MINIGAME, STATE_TITLE, STATE_LOADER}) {
        SCOPED_TRACE(testing::Message() << "from state " << from);
        game->iGameState_ = game->iNextGameState_ = from;
        game->frontend().menuOpen(from == STATE_TITLE ? MENU_MAIN : MENU_PAUSE);
        EXPECT_EQ(game->iNextGameState_, STATE_MENU);
    }
    game->iGameState_ = game->iNextGameState_ = STATE_MENU;
    game->frontend().menuOpen(MENU_MAIN);
    game->frontend().menuOpen(MENU_OPTIONS);
    EXPECT_EQ(game->iNextGameState_, STATE_MENU_TRANSITION);
    EXPECT_EQ(game->frontend().iMenuPrev_, MENU_MAIN);
    game->iNextGameState_ = STATE_MENU;
    game->frontend().menuOpenAt(MENU_OPTIONS, 4);
    EXPECT_EQ(game->iNextGameState_, STATE_MENU);
    EXPECT_EQ(game->frontend().iMenuPrev_, MENU_MAIN);
    EXPECT_EQ(game->frontend().iMenuSelection_, 4);
}
