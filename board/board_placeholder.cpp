// The board game: no board is loaded or played yet; a board game goes back to
// the menus at once.
#include "game/game.h"

#include "engine/actor.h"

void GAME::brdSelectBoard(i32 board) { iBoardIndex_ = board; } // placeholder: no camera yet

bool GAME::brdLoadStep() { return gameNextLoadStep(); } // placeholder: the steps load nothing

void GAME::brdUnload() { iBoardIndex_ = -1; } // placeholder: nothing loaded

void GAME::brdUpdate() { // placeholder: the board game ends at once, back to the menus
    gameRequestLoader(MENU_MAIN, false, true, true);
}

void GAME::brdRender(CANVAS* canvas) { gameRenderBlack(canvas); } // placeholder: black

bool GAME::brdHasSavedStory() { return false; } // placeholder: nothing saved

bool GAME::brdHasSavedSingle() { return false; } // placeholder: nothing saved

void GAME::brdRestart() { // placeholder: reloads the board
    brdUnload();
    iBoardReturn_ = 0;
    gameRequestState(STATE_BOARD_LOADING);
}

void GAME::brdResume() {} // placeholder: no pending message

void GAME::brdFreeToken(i32 player) {
    if (player >= 0 && player < 3) apTokens_[player].reset();
}
