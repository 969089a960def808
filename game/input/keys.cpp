// Logical keys and key masks: presses, held keys, repeats, double presses and
// the input block.
#include "game/game.h"

#include "platform/platform.h"

// Keeps the key masks from which the game reads its input. inpPressKeys collects into aKeysNew_,
// while the queries read the pressed, held, repeated and double masks. inpDetectDoublePresses
// works on aKeysPressed_, so it has to run before inpEndFrame clears the per-frame masks, and it
// does nothing until inpInit has sized the frame table.
void GAME::inpInit() {
    iKeyCount_ = KEY_COUNT;
    paKeyPressFrame_.assign(KEY_COUNT, 0);
    // A phase of -1 marks an empty slot; inpUpdateTouch takes only phases above 0.
    iTouchQueuedPhase_ = iTouchQueuedX_ = iTouchQueuedY_ = -1;
    iTouchDelayedPhase_ = iTouchDelayedX_ = iTouchDelayedY_ = -1;
    iTouchDelay_ = -1;
}

void GAME::inpFree() {
    paKeyPressFrame_.clear();
    paKeyPressFrame_.shrink_to_fit();
}

void GAME::inpSetOrientation(i32 value) { iOrientation_ = value; }

void GAME::inpReset() {
    aKeysNew_ = 0;
    aKeysPressed_ = 0;
    aKeysHeld_ = 0;
    aKeysRepeated_ = 0;
    iRepeatTick_ = static_cast<i32>(platTickCount());
    inpResetTouch();
}

// A shorter request never cuts a running block: 10 followed by 3 stays 10.
void GAME::inpBlock(i32 frames) {
    if (frames > iInputBlock_) iInputBlock_ = frames;
    aKeysHeld_ = 0;
    aKeysNew_ = 0;
    aKeysPressed_ = 0;
}

void GAME::inpUpdateRepeat() {
    // A new press repeats the held keys at once and restarts the wait; otherwise they repeat after
    // more than 500 ticks. From 0xFFFFFF00 to 0x100 the difference is 512, so the wrap does no
    // harm.
    u32 now = platTickCount();
    // The tick count wraps at 2^32: the difference is taken unsigned.
    if (aKeysNew_ != 0 || now - static_cast<u32>(iRepeatTick_) > 500) {
        aKeysRepeated_ |= aKeysHeld_;
        iRepeatTick_ = static_cast<i32>(now);
    }
    // Placed after the repeat step, so that inpReset also drops repeats raised just above.
    if (iInputBlock_ > 0) {
        iInputBlock_ -= 1;
        aKeysHeld_ = 0;
        aKeysNew_ = 0;
        inpReset();
    }
}

void GAME::inpDetectDoublePresses() {
    if (paKeyPressFrame_.size() < static_cast<size_t>(KEY_COUNT)) return; // before inpInit
    for (i32 i = 0; i < KEY_COUNT; ++i) {
        KEYMASK bit = KEYMASK(1) << i;
        if (!(aKeysPressed_ & bit)) continue;
        i64& last = paKeyPressFrame_[static_cast<size_t>(i)];
        // Presses at frames 100 and 103 make a double. Clearing the entry then lets a press at 105
        // start a new pair instead of a second double.
        u64 d = static_cast<u64>(static_cast<i64>(iFrameCounter_)) - static_cast<u64>(last);
        if (d < 5) {
            aKeysDouble_ |= bit;
            last = 0;
        } else {
            last = iFrameCounter_;
        }
    }
}

void GAME::inpEndFrame() {
    aKeysPressed_ = 0;
    aKeysRepeated_ = 0;
    aKeysDouble_ = 0;
}

bool GAME::inpIsPressed(KEYMASK first, KEYMASK second) const {
    return (aKeysPressed_ & (iOrientation_ == 1 ? second : first)) != 0;
}

bool GAME::inpIsHeld(KEYMASK first, KEYMASK second) const {
    return (aKeysHeld_ & (iOrientation_ == 1 ? second : first)) != 0;
}

bool GAME::inpIsRepeated(KEYMASK first, KEYMASK second) const {
    return (aKeysRepeated_ & (iOrientation_ == 1 ? second : first)) != 0;
}

bool GAME::inpIsDoublePressed(KEYMASK first, KEYMASK second) const {
    return (aKeysDouble_ & (iOrientation_ == 1 ? second : first)) != 0;
}

void GAME::inpPressKeys(KEYMASK first, KEYMASK second) {
    aKeysNew_ |= iOrientation_ == 1 ? second : first;
}

void GAME::inpHoldKeys(KEYMASK first, KEYMASK second) {
    aKeysHeld_ |= iOrientation_ == 1 ? second : first;
}

// Presses still waiting in aKeysNew_ are kept.
void GAME::inpReleaseKeys(KEYMASK first, KEYMASK second) {
    KEYMASK mask = iOrientation_ == 1 ? second : first;
    aKeysPressed_ &= ~mask;
    aKeysHeld_ &= ~mask;
}
