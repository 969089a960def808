// Members of GAME for input: logical keys, key masks and the touch queue.
// Included inside the class body of GAME (no #pragma once: this fragment is
// part of game/game.h).

// --- key masks -------------------------------------------------------------
i32 iOrientation_ = 0;          // 1: the second mask of a pair is used
KEYMASK aKeysHeld_ = 0;         // held down
KEYMASK aKeysNew_ = 0;          // presses collected for the next frame
KEYMASK aKeysPressed_ = 0;      // pressed in this frame
i32 iKeyCount_ = 0;             // KEY_COUNT once initialised
std::vector<i64> paKeyPressFrame_; // per key, the frame of its last counted press
KEYMASK aKeysDouble_ = 0;       // double-pressed in this frame
KEYMASK aKeysRepeated_ = 0;     // repeat events in this frame
i32 iRepeatTick_ = 0;           // tick of the last repeat event
i32 iInputBlock_ = 0;           // frames left during which input is dropped

void inpInit();
void inpFree();
void inpSetOrientation(i32 value);
void inpReset();
void inpBlock(i32 frames);
void inpUpdateRepeat();
void inpDetectDoublePresses();
void inpEndFrame();

// Queries and injection. Each takes a pair of masks of which iOrientation_
// picks one (1: the second); the one-mask forms pass the same mask twice.
bool inpIsPressed(KEYMASK first, KEYMASK second) const;
bool inpIsHeld(KEYMASK first, KEYMASK second) const;
bool inpIsRepeated(KEYMASK first, KEYMASK second) const;
bool inpIsDoublePressed(KEYMASK first, KEYMASK second) const;
void inpPressKeys(KEYMASK first, KEYMASK second);
void inpHoldKeys(KEYMASK first, KEYMASK second);
void inpReleaseKeys(KEYMASK first, KEYMASK second);
bool inpIsPressed(KEYMASK mask) const { return inpIsPressed(mask, mask); }
bool inpIsHeld(KEYMASK mask) const { return inpIsHeld(mask, mask); }
bool inpIsRepeated(KEYMASK mask) const { return inpIsRepeated(mask, mask); }
bool inpIsDoublePressed(KEYMASK mask) const { return inpIsDoublePressed(mask, mask); }
void inpPressKeys(KEYMASK mask) { inpPressKeys(mask, mask); }
void inpHoldKeys(KEYMASK mask) { inpHoldKeys(mask, mask); }
void inpReleaseKeys(KEYMASK mask) { inpReleaseKeys(mask, mask); }

// --- touch queue -----------------------------------------------------------
i32 iTouchPhase_ = TOUCH_NONE;
i32 iTouchX_ = 0;
i32 iTouchY_ = 0;
i32 iTouchPrevX_ = 0;
i32 iTouchPrevY_ = 0;
u8 bTouchIgnoreRelease_ = 0;
i32 iTouchQueuedFrame_ = 0;
i32 iTouchQueuedPhase_ = 0;
i32 iTouchQueuedX_ = 0;
i32 iTouchQueuedY_ = 0;
i32 iTouchDelayedPhase_ = 0;
i32 iTouchDelayedX_ = 0;
i32 iTouchDelayedY_ = 0;
i32 iTouchDelay_ = 0;

void inpTouchDown(i32 x, i32 y);
void inpTouchMove(i32 x, i32 y);
void inpTouchUp(i32 x, i32 y);
void inpQueueTouch(i32 phase, i32 x, i32 y);
void inpDelayTouch(i32 phase, i32 x, i32 y);
void inpApplyTouch(i32 phase, i32 x, i32 y);
void inpUpdateTouch();
void inpResetTouch();
