// The touch queue between the stylus messages and the frame: one queued and
// one delayed event, and the touch phase stepped once per frame.
#include "game/game.h"

void GAME::inpTouchDown(i32 x, i32 y) { inpQueueTouch(TOUCH_PRESSED, x, y); }

void GAME::inpTouchMove(i32 x, i32 y) { inpQueueTouch(TOUCH_HELD, x, y); }

void GAME::inpTouchUp(i32 x, i32 y) {
    if (bTouchIgnoreRelease_) {
        inpApplyTouch(TOUCH_NONE, x, y);
        bTouchIgnoreRelease_ = 0;
    } else if (iTouchQueuedFrame_ == iFrameCounter_ && iTouchQueuedPhase_ == TOUCH_PRESSED) {
        // The press came after the last frame: the release waits, so the game
        // sees one frame pressed and one released.
        inpDelayTouch(TOUCH_RELEASED, x, y);
    } else {
        inpQueueTouch(TOUCH_RELEASED, x, y);
    }
}

void GAME::inpQueueTouch(i32 phase, i32 x, i32 y) {
    iTouchQueuedFrame_ = iFrameCounter_;
    iTouchQueuedPhase_ = phase;
    iTouchQueuedX_ = x;
    iTouchQueuedY_ = y;
}

void GAME::inpDelayTouch(i32 phase, i32 x, i32 y) {
    iTouchDelay_ = 2;
    iTouchDelayedPhase_ = phase;
    iTouchDelayedX_ = x;
    iTouchDelayedY_ = y;
}

void GAME::inpApplyTouch(i32 phase, i32 x, i32 y) {
    if (phase == TOUCH_RELEASED && iTouchPhase_ == TOUCH_NONE) {
        // A release with no press seen: a press now, the release two frames on.
        inpApplyTouch(TOUCH_PRESSED, x, y);
        inpDelayTouch(TOUCH_RELEASED, x, y);
    } else if (phase == TOUCH_HELD && iTouchPhase_ == TOUCH_NONE) {
        inpApplyTouch(TOUCH_PRESSED, x, y);
    } else {
        iTouchPhase_ = phase;
        iTouchX_ = x;
        iTouchY_ = y;
        if (phase == TOUCH_PRESSED) {
            iTouchPrevX_ = x;
            iTouchPrevY_ = y;
        }
    }
}

void GAME::inpUpdateTouch() {
    if (iTouchPhase_ == TOUCH_RELEASED) iTouchPhase_ = TOUCH_NONE;
    if (iTouchPhase_ == TOUCH_PRESSED) iTouchPhase_ = TOUCH_HELD;
    iTouchPrevX_ = iTouchX_;
    iTouchPrevY_ = iTouchY_;
    if (iTouchQueuedPhase_ > 0) {
        i32 phase = iTouchQueuedPhase_;
        iTouchQueuedPhase_ = -1;
        inpApplyTouch(phase, iTouchQueuedX_, iTouchQueuedY_);
    }
    if (iTouchDelay_ > 0) {
        iTouchDelay_ -= 1;
        if (iTouchDelay_ == 0 && iTouchDelayedPhase_ > 0) {
            i32 phase = iTouchDelayedPhase_;
            iTouchDelayedPhase_ = -1;
            inpApplyTouch(phase, iTouchDelayedX_, iTouchDelayedY_);
        }
    }
}

void GAME::inpResetTouch() {
    if ((iTouchPhase_ == TOUCH_PRESSED || iTouchPhase_ == TOUCH_HELD) &&
        iTouchQueuedPhase_ != TOUCH_RELEASED && iTouchDelayedPhase_ != TOUCH_RELEASED)
        bTouchIgnoreRelease_ = 1;
    iTouchPhase_ = TOUCH_NONE;
    iTouchQueuedPhase_ = -1;
    iTouchDelayedPhase_ = -1;
}
