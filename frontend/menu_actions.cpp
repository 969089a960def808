// The one dispatcher of menu actions, quitting a game and the state the
// pause menu returns to.
#include "board/board.types.h"
#include "minigames/session/session.types.h"
#include "frontend/frontend.h"

// Turns a menu action number into its effect: opening another menu, changing an option or asking
// the game for a new state. Calls go through menuRunAction, which runs menuRunActionBody and then
// shifts the action into a two-step record; several actions run further actions the same way, so
// calls nest. The confirm menus share one yes action, which menuActionYes resolves by the menu
// that is open. iMenuSelection_ is a word index into the open menu, so it must still belong to
// iMenu_ when an action reads it.
void FRONTEND::menuRunAction(i32 action) {
    // Locked boards return without the action being recorded.
    if (action == MENU_ACTION_SET_BOARD) {
        const i32 b = iMenuSelection_ - MENU_FIRST_ITEM;
        // Bit b stands for board b: with byBoardsUnlocked_ at 3, boards 0 and 1 pass and board 2
        // returns here.
        if (b < 0 || b > 2 || !((game_.byBoardsUnlocked_ >> b) & 1)) return;
    }
    menuRunActionBody(action);
    // Recorded after the body, so a nested action is recorded before the one that ran it. A new
    // language chosen through MENU_ACTION_SELECT leaves MENU_ACTION_SET_LANGUAGE in
    // iMenuActionPrev_ and MENU_ACTION_SELECT in iMenuAction_.
    iMenuActionPrev_ = iMenuAction_;
    iMenuAction_ = action;
}

void FRONTEND::menuStartNewGame() { menuRunAction(MENU_ACTION_START_NEW); }

// Any other state leaves the remembered one as it was. Resume, restart and menuQuitGame read it to
// tell a board from a minigame.
void FRONTEND::menuRememberReturnState() {
    if (game_.iGameState_ == STATE_BOARD) iMenuReturnState_ = STATE_BOARD;
    else if (game_.iGameState_ == STATE_MINIGAME) iMenuReturnState_ = STATE_MINIGAME;
}

void FRONTEND::menuGoBack() {
    // True when the text reload runs the back action after a new language was chosen. Choosing the
    // current language goes back from inside MENU_ACTION_SET_LANGUAGE, before that action is
    // recorded, so it does not count here.
    if (iMenu_ == MENU_LANGUAGE && iMenuActionPrev_ == MENU_ACTION_SET_LANGUAGE)
        game_.sndPlay(SOUND_MENU_MUSIC, SOUND_LOOP);
    // The sound menu of the start-up has no way back.
    if (iMenu_ == MENU_SOUND && iMenuPrev_ != MENU_OPTIONS) return;
    // Both histories are popped together; popping only one would pair later menus with the wrong
    // selections.
    i32 menu = menuHistoryPop(piMenuHistory_);
    i32 selection = menuHistoryPop(piMenuHistorySel_);
    menuOpenEx(menu, selection, false);
    // A continue menu without its continue item is skipped on the way back.
    if ((iMenu_ == MENU_STORY_CONTINUE || iMenu_ == MENU_SINGLE_CONTINUE) && iMenuItemsVisible_ == 1) {
        menu = menuHistoryPop(piMenuHistory_);
        selection = menuHistoryPop(piMenuHistorySel_);
        menuOpenEx(menu, selection, false);
    }
}

void FRONTEND::menuRunActionBody(i32 action) {
    switch (action) {
    case MENU_ACTION_SELECT: {
        if (iMenu_ < 0 || iMenu_ >= MENU_COUNT || iMenuSelection_ < 0 ||
            iMenuSelection_ >= MENU_RECORD_WORDS)
            return;
        // The inner action goes through menuRunAction, not straight to the body, so that the
        // locked board check and the record apply to it too.
        const i32 inner = aMenuActions[size_t(iMenu_)][size_t(iMenuSelection_)];
        // A selection that stands on a soft-key word would select itself.
        if (inner != MENU_ACTION_SELECT) menuRunAction(inner);
        return;
    }
    case MENU_ACTION_BACK: menuGoBack(); return;
    case MENU_ACTION_YES: menuActionYes(); return;
    case MENU_ACTION_NO: menuRunAction(MENU_ACTION_BACK); return;
    case MENU_ACTION_SET_SOUND:
        game_.optSetSoundModeByText(menuWord(iMenuSelection_) & MENU_ITEM_TEXT);
        game_.savWriteRecord(SAVE_RECORD_SETTINGS);
        if (iMenuPrev_ == MENU_OPTIONS) {
            menuRunAction(MENU_ACTION_BACK);
        } else {
            // Not reached from the options, this is the start-up's sound menu: the splash follows,
            // and the menu gets its back key for later visits.
            game_.gameRequestState(STATE_SPLASH);
            auto& sound = aMenuItems[MENU_SOUND];
            // Word 0 holds the index of the menu's last word, the one menuDrawSoftkeys reads as
            // the soft key label.
            sound[size_t(sound[0])] = MENU_TEXT_BACK;
            aMenuActions[MENU_SOUND][size_t(sound[0])] = MENU_ACTION_BACK;
        }
        return;
    case MENU_ACTION_OPTIONS: menuOpen(MENU_OPTIONS); return;
    case MENU_ACTION_HELP: menuOpen(MENU_HELP); return;
    case MENU_ACTION_SOUND: {
        i32 word = menuFindItem(MENU_SOUND, game_.iSoundModeText_);
        menuOpenAt(MENU_SOUND, word);
        return;
    }
    case MENU_ACTION_ERASE_DATA: menuOpenAt(MENU_ERASE_CONFIRM, 4); return;
    case MENU_ACTION_MINIGAME_OPTION: menuOpenAt(MENU_MINIGAME_OPTION, MENU_FIRST_ITEM + (game_.byMinigameOption_ == 0 ? 0 : 1)); return;
    case MENU_ACTION_SET_MINIGAME_OPTION: {
        const i32 text = menuWord(iMenuSelection_) & MENU_ITEM_TEXT;
        // The mask has taken the flag bits off the word, so texts 206, 207 and 208 give options 0,
        // 1 and 2. Another text leaves the option unchanged.
        if (text >= 206 && text <= 208) game_.byMinigameOption_ = s8(text - 206);
        game_.savWriteRecord(SAVE_RECORD_SETTINGS);
        menuRunAction(MENU_ACTION_BACK);
        return;
    }
    case MENU_ACTION_HELP_PAGE_1: menuOpen(MENU_HELP_PAGE_1); return;
    case MENU_ACTION_HELP_PAGE_2: menuOpen(MENU_HELP_PAGE_2); return;
    case MENU_ACTION_HELP_PAGE_3: menuOpen(MENU_HELP_PAGE_3); return;
    case MENU_ACTION_HELP_PAGE_4: menuOpen(MENU_HELP_PAGE_4); return;
    case MENU_ACTION_INSTRUCTIONS: menuOpen(MENU_INSTRUCTIONS); return;
    case MENU_ACTION_HELP_OPTIONS: menuOpen(MENU_HELP_OPTIONS); return;
    case MENU_ACTION_HELP_PAGE_7: menuOpen(MENU_HELP_PAGE_7); return;
    case MENU_ACTION_HELP_PAGE_8: menuOpen(MENU_HELP_PAGE_8); return;
    case MENU_ACTION_ACHIEVEMENTS: menuOpen(MENU_ACHIEVEMENTS); return;
    case MENU_ACTION_EXIT: menuOpenAt(MENU_EXIT_CONFIRM, 4); return;
    case MENU_ACTION_LANGUAGE: {
        menuOpenAt(MENU_LANGUAGE, game_.iLanguageIndex_ + MENU_FIRST_ITEM);
        auto& words = aMenuItems[MENU_LANGUAGE];
        const i32 n = words[0];
        // A built language menu has its language count plus 3 in word 0, so with 5 languages word
        // 8 becomes the back key. A menu not built yet has 0 there and is left alone.
        if (n >= 3) {
            words[size_t(n)] = MENU_TEXT_BACK;
            aMenuActions[MENU_LANGUAGE][size_t(n)] = MENU_ACTION_BACK;
        }
        return;
    }
    case MENU_ACTION_SET_LANGUAGE: menuChooseLanguage(iMenuSelection_ - MENU_FIRST_ITEM); return;
    case MENU_ACTION_QUIT_GAME: menuOpenAt(MENU_QUIT_GAME_CONFIRM, 4); return;
    // The modes are numbered from 1 and their rows start at word 2, so mode 3 opens on word 4.
    case MENU_ACTION_PLAY: menuOpenAt(MENU_GAME_MODE, game_.byGameMode_ + 1); return;
    case MENU_ACTION_START_BOARD:
        game_.iBoardReturn_ = 0;
        game_.gameRequestState(STATE_BOARD_LOADING);
        return;
    case MENU_ACTION_START_MINIGAME: menuStartMinigame(); return;
    case MENU_ACTION_RESUME:
        // Entering the menu state during a game stops the sound, so each branch has to start its
        // own music again.
        if (iMenuReturnState_ == STATE_MINIGAME) {
            game_.inpBlock(1);
            game_.inpReset();
            game_.gameRequestState(STATE_MINIGAME);
            if (game_.sessionService().mgIsInstructionsPhase()) game_.sessionService().mgOpenInstructions();
            game_.sessionService().mgPlayMusic();
        } else {
            game_.inpReset();
            game_.gameRequestState(STATE_BOARD);
            game_.boardService().brdResume();
            game_.mgPlayBoardMusic();
        }
        return;
    case MENU_ACTION_RESTART:
        menuOpenAt(iMenuReturnState_ == STATE_MINIGAME ? MENU_RESTART_MINIGAME_CONFIRM : MENU_RESTART_BOARD_CONFIRM,
                   4);
        return;
    case MENU_ACTION_MODE_STORY:
        game_.byGameMode_ = 1;
        // Set before anything below runs: MENU_ACTION_START_NEW and the overwrite question read it
        // to tell which saved game is meant.
        game_.bStoryMode_ = 1;
        if (game_.brdHasSavedStory()) menuOpen(MENU_STORY_CONTINUE);
        else menuStartNewGame();
        return;
    case MENU_ACTION_MODE_SINGLE:
        game_.byGameMode_ = 2;
        game_.bStoryMode_ = 0;
        menuOpen(game_.brdHasSavedSingle() ? MENU_SINGLE_CONTINUE : MENU_BOARD_SELECT);
        return;
    case MENU_ACTION_MODE_MINIGAMES:
        game_.byGameMode_ = 3;
        menuOpenAt(MENU_MINIGAME_SELECT, game_.byMinigameChoice_ + MENU_FIRST_ITEM);
        return;
    case MENU_ACTION_NEW_GAME:
        if (game_.bStoryMode_ ? game_.brdHasSavedStory() : game_.brdHasSavedSingle()) {
            menuOpenAt(MENU_OVERWRITE_CONFIRM, 4);
        } else if (game_.bStoryMode_) {
            game_.iStartBoard_ = 0;
            menuStartNewGame();
        } else {
            menuOpen(MENU_BOARD_SELECT);
        }
        return;
    case MENU_ACTION_START_NEW:
        // Each player gets the character of the same number: player 0 character 0, player 1
        // character 1, and so on.
        for (i32 player = 0; player < PLAYER_COUNT; ++player) game_.g_aCharacters[player] = player;
        game_.bNewGame_ = 1;
        // With a saved story the start board is kept as the caller set it, which is why the
        // overwrite answer clears it itself.
        if (game_.bStoryMode_ && !game_.brdHasSavedStory()) game_.iStartBoard_ = 0;
        menuRunAction(MENU_ACTION_START_BOARD);
        return;
    case MENU_ACTION_SET_BOARD:
        // menuRunAction has checked that the board is open.
        game_.iStartBoard_ = iMenuSelection_ - MENU_FIRST_ITEM;
        menuStartNewGame();
        return;
    case MENU_ACTION_RESULTS_OK:
        // The action does nothing outside the results, so a stray call cannot throw the player out
        // of another menu.
        if (iMenu_ != MENU_RESULTS) return;
        menuOpen(MENU_MAIN);
        menuLeaveScreen();
        return;
    default: return; // 0, 6, 23, 39 and above: nothing
    }
}

void FRONTEND::menuActionYes() {
    switch (iMenu_) {
    case MENU_EXIT_CONFIRM:
        game_.savWriteRecord(SAVE_RECORD_SETTINGS);
        game_.gameRequestState(STATE_QUIT);
        break;
    case MENU_QUIT_GAME_CONFIRM: menuQuitGame(); break;
    case MENU_OVERWRITE_CONFIRM:
        if (game_.bStoryMode_) {
            game_.iStartBoard_ = 0;
            // This runs while the old story is still saved, so the start board must already be 0
            // here. The new game is only requested at this point; the save is reset right after.
            menuRunAction(MENU_ACTION_START_NEW);
            game_.savResetStory();
        } else {
            menuOpenDefault(MENU_BOARD_SELECT, false);
            game_.savResetSingle();
        }
        // Written after the reset, for both modes, so that the stored record loses the overwritten
        // game as well.
        game_.savWriteRecord(SAVE_RECORD_PROGRESS);
        break;
    case MENU_ERASE_CONFIRM:
        game_.savResetProgress();
        game_.savWriteRecords({SAVE_RECORD_SETTINGS, SAVE_RECORD_PROGRESS, SAVE_RECORD_ACHIEVEMENTS});
        menuRunAction(MENU_ACTION_BACK);
        break;
    case MENU_RESTART_MINIGAME_CONFIRM:
        // iMinigame_ and iMgVariant_ are not touched, so the loading state finds the same minigame
        // chosen as before.
        game_.sessionService().mgRestorePCookies();
        game_.sessionService().mgFree();
        game_.gameRequestState(STATE_MINIGAME_LOADING);
        break;
    case MENU_RESTART_BOARD_CONFIRM:
        game_.boardService().brdRestart();
        game_.achMarkAllShown();
        break;
    default: break;
    }
}

// Picks the menu to land on and what the loader must release. A minigame played on its own leads
// to the minigame selection with no board to unload. In a board game the board is unloaded, and
// the minigame is left only if the pause came from one.
void FRONTEND::menuQuitGame() {
    bMenuInGame_ = 0;
    bool leaveMinigame = true;
    bool unloadBoard = false;
    i32 target = MENU_MINIGAME_SELECT;
    if (game_.bBoardGame_) {
        if (iMenuReturnState_ != STATE_MINIGAME) leaveMinigame = false;
        else game_.sessionService().mgRestorePCookies();
        unloadBoard = true;
        if (game_.bStoryMode_ ? game_.brdHasSavedStory() : game_.brdHasSavedSingle()) {
            target = game_.bStoryMode_ ? MENU_STORY_CONTINUE : MENU_SINGLE_CONTINUE;
        } else {
            // The loader opens the main menu beneath the continue menus itself, but opens
            // MENU_GAME_MODE alone, so the main menu is put there first.
            menuOpen(MENU_MAIN);
            target = MENU_GAME_MODE;
        }
    }
    game_.gameRequestLoader(target, leaveMinigame, unloadBoard, true);
    // What the abandoned game changed since the last save is dropped.
    game_.savWriteRecord(SAVE_RECORD_SETTINGS);
    // Reading these two back replaces the values in memory, while the settings were written just
    // above, so options changed during the game stay.
    game_.savReadRecord(SAVE_RECORD_PROGRESS);
    game_.savReadRecord(SAVE_RECORD_ACHIEVEMENTS);
    game_.achMarkAllShown();
}

void FRONTEND::menuStartMinigame() {
    const i32 entry = iMenuSelection_ - MENU_FIRST_ITEM;
    if (entry < 0 || entry >= MINIGAME_LIST_ENTRIES) return;
    // The entry stands in the minigame to play until the check passes.
    game_.iMinigame_ = entry;
    if (!game_.sessionService().mgIsUnlocked(mgListId(entry), mgListLook(entry))) return;
    // The list entry is kept apart from the minigame's id, because MENU_ACTION_MODE_MINIGAMES uses
    // it to open the list on the same row.
    game_.byMinigameChoice_ = s8(entry);
    game_.iMinigame_ = mgListId(entry);
    game_.iMgVariant_ = mgListLook(entry);
    game_.savWriteRecords({SAVE_RECORD_SETTINGS, SAVE_RECORD_PROGRESS});
    // Tells menuQuitGame that no board lies behind this minigame.
    game_.bBoardGame_ = 0;
    game_.gameFreeCharacterBanks();
    game_.gameRequestState(STATE_MINIGAME_LOADING);
}
