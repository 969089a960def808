// Screen layouts of the touch zones and the per-frame touch-to-key translator.
//
// Each screen lays out its zones when it comes up; the translator runs at the
// end of every update and again at the end of the frame, with the same touch
// state, and turns touches on the zones into logical keys.
#include "game/game.h"

void GAME::tchLayoutMenu() {
    tchReset();
    gameRun(gameStateHandler(STATE_MENU).touchLayout);
}

void GAME::tchLayoutState() {
    tchReset();
    // Only the board and the minigame lay theirs out on entry; the menus lay
    // out theirs as each screen opens.
    if (iGameState_ != STATE_MENU) gameRun(gameStateHandler(iGameState_).touchLayout);
}

void GAME::tchUpdate() {
    if (iFlags_ & GAME_FLAG_PAUSED) return;
    // While the save-failure prompt is up it takes the stylus itself: nothing
    // below it may turn a tap into a key.
    if (bySavePrompt_ != 0) return;

    gameRun(gameStateHandler(iGameState_).touchUpdate);

    tchSoftKeyPass();
}

void GAME::tchSoftKeyPass() {
    if (iTouchZoneCount_ < 2) return;
    bSoftLeftLit_ = 0;
    bSoftRightLit_ = 0;
    const bool touching = iTouchPhase_ == TOUCH_PRESSED || iTouchPhase_ == TOUCH_HELD;
    const bool released = iTouchPhase_ == TOUCH_RELEASED;
    for (i32 slot = iTouchZoneCount_ - 1; slot >= iTouchZoneCount_ - 2; --slot) {
        const TOUCHZONE* zone = tchZone(slot);
        if (!zone || !tchHitZone(slot)) continue;
        if (zone->iKind_ == TOUCH_ZONE_SOFT_LEFT) {
            if (touching) bSoftLeftLit_ = 1;
            if (released) inpPressKeys(KEY_SOFT_LEFT);
        } else if (zone->iKind_ == TOUCH_ZONE_SOFT_RIGHT) {
            if (touching) bSoftRightLit_ = 1;
            if (released) inpPressKeys(KEY_SOFT_RIGHT);
        }
    }
}
