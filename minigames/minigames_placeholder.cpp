// The minigame session: no minigame is played yet; a minigame ends at once.
#include "game/game.h"

#include "engine/canvas.h"

i32 g_aPlaces[3] = {};

void GAME::mgCreate() { iMgBankCount_ = 0; } // placeholder: no banks to load

void GAME::mgLoadStep(i32 step) {} // placeholder: nothing to load

bool GAME::mgNeedsIntro() { return false; } // placeholder: no introductions

void GAME::mgStart(bool loaded) {} // placeholder: no session

void GAME::mgSetPhase(i32 phase) { // placeholder: no phase entry actions
    iMgPhase_ = phase;
    tchLayoutState();
}

void GAME::mgUpdate(i32 dt) { // placeholder: the minigame ends at once
    if (bBoardGame_) gameRequestState(STATE_BOARD_LOADING);
    else gameRequestLoader(MENU_MINIGAMES, true, false, true);
}

void GAME::mgRender(CANVAS* canvas) { gameRenderBlack(canvas); } // placeholder: black

void GAME::mgUpdateRotated() { // placeholder: a tap opens the pause menu
    if (!tchWasReleased()) return;
    inpReset();
    menuOpen(MENU_PAUSE);
    tchLayoutMenu();
}

void GAME::mgRenderRotated(CANVAS* canvas) { gameRenderBlack(canvas); } // placeholder: no texts yet

void GAME::mgExit(i32 step) { // placeholder: nothing to free
    if (step == 0) iMinigame_ = -1;
    if (step == 5 && iGameState_ != STATE_LOADER) gameRequestState(STATE_BOARD_LOADING);
}

void GAME::mg0Free() {} // placeholder: nothing allocated
void GAME::mg1Free() {} // placeholder: nothing allocated
void GAME::mg2Free() {} // placeholder: nothing allocated
void GAME::mg3Free() {} // placeholder: nothing allocated
void GAME::mg4Free() {} // placeholder: nothing allocated
void GAME::mg5Free() {} // placeholder: nothing allocated
void GAME::mg6Free() {} // placeholder: nothing allocated
void GAME::mg7Free() {} // placeholder: nothing allocated
void GAME::mg8Free() {} // placeholder: nothing allocated
void GAME::mg9Free() {} // placeholder: nothing allocated
void GAME::mg10Free() {} // placeholder: nothing allocated
void GAME::mgFreeSession() {} // placeholder: nothing allocated
void GAME::mgFree() { mgFreeSession(); } // placeholder: nothing allocated
void GAME::mgOpenInstructions() {} // placeholder: no instructions box
void GAME::mgRestorePCookies() {} // placeholder: no snapshot

bool GAME::mgIsDemo() { return iMgPhase_ == MG_PHASE_DEMO; }
bool GAME::mgIsInstructionsPhase() { return iMgPhase_ == MG_PHASE_INSTRUCTIONS; }
bool GAME::mgIsResultsPhase() { return iMgPhase_ == MG_PHASE_RESULTS; }
bool GAME::mgIsAchievementsPhase() { return iMgPhase_ == MG_PHASE_ACHIEVEMENTS; }
bool GAME::mgIsBoosted(i32 player) { return player >= 0 && player < 3 && abMgBoost_[player]; }
bool GAME::mgHasPCookie(i32 player) { return false; } // placeholder: no tokens yet

bool GAME::mgIsUnlocked(i32 id, i32 variant) {
    i32 bit = id == 10 ? 10 + variant : id;
    return bit >= 0 && bit < 32 && (iMgUnlockedMask_ >> bit) & 1u;
}

void GAME::mgPlayMusic() {} // placeholder: silent
void GAME::mgPlayBoardMusic() {} // placeholder: silent
void GAME::mgPreloadBoardSounds() {} // placeholder: nothing to prepare
void GAME::mgClipFullScreen(CANVAS* canvas) { canvas->gfxSetClip(0, 0, iScreenW_, iScreenH_); }
void GAME::mgVibrate(i32 player, i32 milliseconds) {}

void GAME::mgGiveAwards() {} // placeholder: no tokens yet
void GAME::mgStartResultAnimations() {} // placeholder: no tokens yet
void GAME::mgUpdateResults() {} // placeholder: no results
void GAME::mgDrawResults(CANVAS* canvas) {} // placeholder: no results
