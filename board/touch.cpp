// The board screen's touch zones and the rules that turn touches on them
// into keys: pause, confirm, the yes/no rows, message scrolling, the left
// soft key at the end, and dragging the camera.
#include "board/board.h"

#include <algorithm>

namespace {

constexpr i32 kKey = TOUCH_ZONE_KEY_SIZE;
// Slots 0 to 5 are placed by tchLayoutBoard; 6 to 9 start switched off.
constexpr i32 kBoardZones = 10;
// Camera pixels moved for each pixel the stylus is dragged.
constexpr i32 kDragSpeed = 3;
// Runs of tchUpdateBoard between two steps of a limited arrow.
constexpr i32 kStepDelay = 20;

void place(TOUCHZONE* z, i32 x, i32 y, i32 w, i32 h, i32 kind, i32 icon) {
    if (!z) return;
    *z = {x, y, w, h, kind, icon, 0};
}

// The phases whose text can be paged; tchUpdateBoard offers the scroll zones only in these.
bool isTextPhase(i32 phase) {
    switch (phase) {
    case BOARD_PHASE_EVENT:
    case BOARD_PHASE_BOSS:
    case BOARD_PHASE_WHEEL_RESULT:
    case BOARD_PHASE_INTRO:
    case BOARD_PHASE_TUTORIAL:
    case BOARD_PHASE_TIP:
    case BOARD_PHASE_MATCHUP_TIP: return true;
    default: return false;
    }
}

} // namespace

// Places the zones for the current screen size, so it has to run again when that size changes.
// Setting iTouchBoardPhase_ to -1 forgets the phase of any press made on the old layout.
void BOARD::tchLayoutBoard() {
    const i32 w = game_.iScreenW_, h = game_.iScreenH_;
    game_.iTouchZoneCount_ = kBoardZones;
    iTouchBoardPhase_ = -1;
    place(game_.tchZone(0), w - kKey, game_.gameIsPortrait() ? kKey : 0, kKey, kKey, TOUCH_ZONE_BUTTON, 0);
    place(game_.tchZone(1), (w - kKey) / 2, h - kKey, kKey, kKey, TOUCH_ZONE_BUTTON, -1);
    place(game_.tchZone(2), 0, 0, w, h, TOUCH_ZONE_DRAG, -1);
    // The answer rows are where the question draws them.
    if (game_.pTouchMeasureCanvas_) brdDrawYesNo(game_.pTouchMeasureCanvas_);
    // The answer widths below depend on the selected font, so it is chosen before they are
    // measured.
    game_.txtSelectFont(0);
    const i32 yes = game_.txtGetTextWidth(123), no = game_.txtGetTextWidth(124);
    // Both answers share the width of the wider text, but are never narrower than one key.
    const i32 c = std::max(yes > no ? yes : no, kKey);
    i32 yesY = iYesRowY_ - kKey / 2, noY = iNoRowY_ - kKey / 2;
    const i32 overlap = yesY + kKey - noY;
    // Rows closer together than a key are pushed apart evenly. With a key of 40 and rows at 100
    // and 120, the zones start at 80 and 100 and overlap by 20, so they move to 70 and 110 and
    // just meet.
    if (overlap > 0) {
        yesY -= overlap / 2;
        noY += overlap / 2;
    }
    place(game_.tchZone(3), (w - c) / 2, yesY, c, kKey, TOUCH_ZONE_BUTTON, -1);
    place(game_.tchZone(4), (w - c) / 2, noY, c, kKey, TOUCH_ZONE_BUTTON, -1);
    if (game_.iCheatWinMinigame_ != -1 && game_.iAchCheat_ != -2) place(game_.tchZone(5), 0, kKey, kKey, kKey, TOUCH_ZONE_BUTTON, 11);
    else place(game_.tchZone(5), 0, 0, 0, 0, TOUCH_ZONE_OFF, -1);
    // Only the kind is cleared; the rectangles of these slots stay as they were.
    for (i32 slot = 6; slot < kBoardZones; ++slot)
        if (TOUCHZONE* z = game_.tchZone(slot)) z->iKind_ = TOUCH_ZONE_OFF;
}

// Turns the stylus state into key presses, one step per run. The phase is read once, so all steps
// work with the same one, and the zones are switched for it before any touch is handled.
void BOARD::tchUpdateBoard() {
    const i32 phase = iBoardPhase_;
    const bool pressed = game_.iTouchPhase_ == TOUCH_PRESSED;
    const bool held = game_.iTouchPhase_ == TOUCH_HELD;
    const bool touching = pressed || held;
    const bool released = game_.iTouchPhase_ == TOUCH_RELEASED;
    auto kind = [this](i32 slot) {
        const TOUCHZONE* z = game_.tchZone(slot);
        return z ? z->iKind_ : TOUCH_ZONE_OFF;
    };

    // 1. The step delay of the text phases.
    if ((phase == BOARD_PHASE_INTRO || phase == BOARD_PHASE_TUTORIAL || phase == BOARD_PHASE_TIP) &&
        iTouchStepDelay_ > 0)
        --iTouchStepDelay_;

    // 2. What is lit under the stylus.
    game_.bCentreKeyLit_ = 0;
    // Slot 1 lights the centre key through bCentreKeyLit_ and not through its own iLit_, which
    // stays 0.
    for (i32 slot = 0; slot < TOUCH_ZONE_COUNT; ++slot) {
        TOUCHZONE* z = game_.tchZone(slot);
        if (!z) continue;
        const bool on = touching && game_.tchHitZone(slot);
        if (on && slot == 1) game_.bCentreKeyLit_ = 1;
        else z->iLit_ = on ? 1 : 0;
    }

    // 3. The zones of the phase.
    game_.tchSetZoneKind(false);
    game_.tchSetScrollZones(false, false);
    game_.tchSetSoftKeyZones(false, false);
    if (phase == BOARD_PHASE_DICE) {
    } else if (phase == BOARD_PHASE_BOARD_END) {
        game_.tchSetSoftKeyZones(true, false);
    } else if (isTextPhase(phase)) {
        // Seven lines on a page of four can scroll; four lines on a page of four cannot.
        const bool scroll = game_.iTextLines_ > game_.iTextLinesPerPage_;
        game_.tchSetScrollZones(scroll, scroll);
    } else if (phase == BOARD_PHASE_CONFIRM) {
        game_.tchSetZoneKind(true);
    } else if (TOUCHZONE* z = game_.tchZone(1)) {
        z->iIcon_ = -1;
    }

    const i32 count = std::min(game_.iTouchZoneCount_, TOUCH_ZONE_COUNT);
    // An arrow that steps at most every 20 runs in the phases given.
    auto arrow = [&](KEYMASK key, bool limited) {
        // A limited arrow acts only when the delay is 0 and then sets it to 20; step 1 counts it
        // down, so the next action comes 20 runs later. Step 1 must cover every phase that limits
        // an arrow, or the arrow would act once and then stay blocked.
        if (!limited) {
            game_.inpPressKeys(key);
        } else if (iTouchStepDelay_ == 0) {
            game_.inpPressKeys(key);
            iTouchStepDelay_ = kStepDelay;
        }
    };

    // 4. Pressed.
    if (pressed) {
        // Kept for the release: a press in the move phase that is lifted in the confirm phase does
        // not answer the question.
        iTouchBoardPhase_ = phase;
        // The limited phases differ between press and hold. In the tip phase a press acts even
        // while the delay runs, and in the intro a held arrow acts on every run.
        const bool limited = phase == BOARD_PHASE_INTRO || phase == BOARD_PHASE_TUTORIAL;
        for (i32 slot = 0; slot < count; ++slot) {
            if (!game_.tchHitZone(slot)) continue;
            const i32 k = kind(slot);
            if (k == TOUCH_ZONE_BUTTON && phase == BOARD_PHASE_CONFIRM) {
                // Touching an answer only selects it; the confirm key follows on release.
                if (slot == 3) iConfirmChoice_ = 1;
                else if (slot == 4) iConfirmChoice_ = 2;
            } else if (k == TOUCH_ZONE_UP) {
                arrow(KEY_UP, limited);
            } else if (k == TOUCH_ZONE_DOWN) {
                arrow(KEY_DOWN, limited);
            }
        }
    }

    // 5. Held.
    if (held) {
        const bool limited = phase == BOARD_PHASE_TUTORIAL || phase == BOARD_PHASE_TIP;
        // Slot 1 lies on top of the full-screen drag zone, so the camera must not pan while the
        // stylus is on it.
        const bool onConfirm = game_.tchHitZone(1);
        for (i32 slot = 0; slot < count; ++slot) {
            if (!game_.tchHitZone(slot)) continue;
            const i32 k = kind(slot);
            if (k == TOUCH_ZONE_DRAG) {
                if ((phase == BOARD_PHASE_ROUND_START || phase == BOARD_PHASE_MATCHUPS) && !onConfirm) {
                    // Previous minus current makes the board follow the stylus. Dragging from 100
                    // to 90 gives 10 * 3 * 1024 = 30720, which is 30 pixels to the right with 1024
                    // units to the pixel.
                    brdPanCameraX((game_.iTouchPrevX_ - game_.iTouchX_) * kDragSpeed * 1024);
                    brdPanCameraY((game_.iTouchPrevY_ - game_.iTouchY_) * kDragSpeed * 1024);
                }
            } else if (k == TOUCH_ZONE_UP) {
                arrow(KEY_UP, limited);
            } else if (k == TOUCH_ZONE_DOWN) {
                arrow(KEY_DOWN, limited);
            } else if (k == TOUCH_ZONE_BUTTON) {
                // Holding the centre zone keeps the confirm key down during the move. The flag
                // records that the stylus did this, so the release can undo it even in another
                // phase.
                if (phase == BOARD_PHASE_MOVE && slot == 1) {
                    game_.inpHoldKeys(KEY_CONFIRM);
                    bTouchHoldsConfirm_ = 1;
                }
                else if (phase == BOARD_PHASE_CONFIRM && slot == 3) iConfirmChoice_ = 1;
                else if (phase == BOARD_PHASE_CONFIRM && slot == 4) iConfirmChoice_ = 2;
            }
        }
        // Sliding off the centre zone lets the key go at once, without waiting for the stylus to
        // lift.
        if (phase == BOARD_PHASE_MOVE && !onConfirm) game_.inpReleaseKeys(KEY_CONFIRM);
    }

    // 6. Released: a tap that went down in another phase never confirms.
    if (released) {
        // A confirm the stylus held is let go with it, whatever the phase is now.
        if (bTouchHoldsConfirm_) {
            game_.inpReleaseKeys(KEY_CONFIRM);
            bTouchHoldsConfirm_ = 0;
        }
        const bool samePhase = iTouchBoardPhase_ == phase;
        for (i32 slot = 0; slot < count; ++slot) {
            if (!game_.tchHitZone(slot)) continue;
            if (slot == 0) {
                // The right soft key needs no matching phase, unlike the confirms below.
                game_.inpPressKeys(KEY_SOFT_RIGHT);
            } else if (phase == BOARD_PHASE_CONFIRM) {
                // Confirms the answer selected by the press or the hold. In this phase a tap on
                // slot 1 does nothing, because this branch takes it first.
                if ((slot == 3 || slot == 4) && kind(slot) == TOUCH_ZONE_BUTTON && samePhase) game_.inpPressKeys(KEY_CONFIRM);
            } else if (slot == 1 && samePhase) {
                // The key is let go first, so that the press starts from a key that is up.
                game_.inpReleaseKeys(KEY_CONFIRM);
                game_.inpPressKeys(KEY_CONFIRM);
            }
        }
    }
}
