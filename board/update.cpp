// The frame update of the board screen: the pause key, the cookie pickup,
// the achievement popup, the HUD icons, the camera with the arrow keys, the
// actors and the path object.
#include "game/game.h"

#include "engine/actor.h"

namespace {

constexpr i32 kArrowPan = 0x20000; // 128 pixels a frame

} // namespace

void GAME::brdUpdate() {
    brdFitScreen();
    if (inpIsPressed(KEY_SOFT_RIGHT) || inpIsPressed(KEY_BACK)) {
        bFastMove_ = 0;
        iMoveStep_ = 16;
        menuOpen(MENU_PAUSE);
        return;
    }
    if (pCookieFx_) {
        pCookieFx_->actUpdate();
        if (pCookieFx_->actIsAnimationFinished()) iCookieFxSquare_ = -1;
    }
    if (iBoardPhase_ != BOARD_PHASE_DICE) {
        if (achUpdatePopup()) return;
        hudUpdateIcons();
        brdUpdateCamera();
        brdCullActors(false);
        if (pPathObject_ && pPathObject_->actGetState() > 0) pPathObject_->actUpdate();
    }
    if (iBoardPhase_ == BOARD_PHASE_ROUND_START || iBoardPhase_ == BOARD_PHASE_MATCHUPS) {
        if (inpIsHeld(KEY_LEFT)) brdPanCameraX(-kArrowPan);
        if (inpIsHeld(KEY_RIGHT)) brdPanCameraX(kArrowPan);
        if (inpIsHeld(KEY_UP)) brdPanCameraY(-kArrowPan);
        if (inpIsHeld(KEY_DOWN)) brdPanCameraY(kArrowPan);
    }
}

bool GAME::brdHasSavedStory() { return false; } // no board game is saved yet

bool GAME::brdHasSavedSingle() { return false; } // no board game is saved yet

void GAME::brdResume() {} // no board message is open yet

void GAME::brdFreeToken(i32 player) {
    if (player >= 0 && player < 3) apTokens_[player].reset();
}
