// The touch zones of the minigame phases and the minigame rules of the
// touch-to-key translator. Each minigame says its own play zones through
// MINIGAME::touchLayout(); the defaults below apply them.
#include "frontend/frontend.types.h"
#include "minigames/session/minigame.h"

#include <algorithm>

namespace {

constexpr i32 Z = TOUCH_ZONE_KEY_SIZE; // every button is 80 x 80
constexpr i32 kPauseIcon = 0;
constexpr i32 kPowerIcon = 20;
constexpr i32 kWinIcon = 11;
// The common zones keep fixed slots because tchUpdateMinigame acts on the slot number. Pause and
// the win zone answer on release, power on press. A minigame's own zone may also take slot 2, and
// then replaces the win zone.
constexpr i32 kSlotPause = 0;
constexpr i32 kSlotPower = 1;
constexpr i32 kSlotWin = 2;

// The zone's rectangle on a W x H screen.
void zoneOrigin(const MGZONE& zone, i32 w, i32 h, i32* x, i32* y) {
    *x = zone.iColumn_ == MG_ZONE_LEFT ? 0 : zone.iColumn_ == MG_ZONE_RIGHT ? w - Z : (w - Z) / 2;
    *y = h - Z - 100 * zone.iRow_;
}

} // namespace

// --- layouts -----------------------------------------------------------------------

void SESSION::tchPlaceZone(i32 slot, i32 x, i32 y, i32 w, i32 h, i32 kind, i32 icon) {
    if (TOUCHZONE* z = game_.tchZone(slot)) *z = {x, y, w, h, kind, icon, 0};
}

bool SESSION::tchWinZoneOn() const { return game_.iCheatWinMinigame_ != -1 && game_.iAchCheat_ != -2; }

void SESSION::tchLayoutMinigameState() {
    switch (iMgPhase_) {
    case MG_PHASE_DEMO: tchLayoutMinigamePhase1(); break;
    case MG_PHASE_INSTRUCTIONS: tchLayoutMinigamePhase2(); break;
    case MG_PHASE_RESULTS: tchLayoutMinigamePhase5(); break;
    case MG_PHASE_ACHIEVEMENTS: tchLayoutMinigamePhase6(); break;
    case MG_PHASE_COUNTDOWN:
    case MG_PHASE_PLAY:
        // This count is the base for the fallback in tchLayoutMgPlay, which adds 2 to reach slots
        // 0 .. 2. A playable minigame overwrites it in touchPlaceZones.
        game_.iTouchZoneCount_ = 1;
        tchLayoutMgPlay();
        break;
    default: break;
    }
}

void SESSION::tchLayoutMinigamePhase1() {
    game_.iTouchZoneCount_ = 1;
    tchPlaceZone(0, game_.iScreenW_ - Z, 0, Z, Z, TOUCH_ZONE_BUTTON, kPauseIcon);
}

// The slot numbers matter here: tchUpdateMinigame takes slot 1 as confirm, 3 as up and 4 as down.
// Both arrows lie inside the drag zone of slot 2, so a finger on an arrow hits two zones, and
// bTouchOnArrow_ keeps it from scrolling as well.
void SESSION::tchLayoutMinigamePhase2() {
    const i32 w = game_.iScreenW_, h = game_.iScreenH_;
    game_.iTouchZoneCount_ = 5;
    tchPlaceZone(0, w - Z, 0, Z, Z, TOUCH_ZONE_BUTTON, kPauseIcon);
    tchPlaceZone(1, (w - Z) / 2, h - Z, Z, Z, TOUCH_ZONE_BUTTON, -1);
    tchPlaceZone(2, 0, Z, w, h - 2 * Z, TOUCH_ZONE_DRAG, -1);
    tchPlaceZone(3, (w - Z) / 2, Z, Z, Z, TOUCH_ZONE_BUTTON, -1);
    tchPlaceZone(4, (w - Z) / 2, h - 2 * Z, Z, Z, TOUCH_ZONE_BUTTON, -1);
}

// In this phase slot 0 is the confirm button at the bottom centre, not the pause corner.
void SESSION::tchLayoutMinigamePhase5() {
    game_.iTouchZoneCount_ = 1;
    tchPlaceZone(0, (game_.iScreenW_ - Z) / 2, game_.iScreenH_ - Z, Z, Z, TOUCH_ZONE_BUTTON, -1);
}

// Slot 0 is kept as an inert zone so that confirm stays in slot 1, where tchUpdateMinigame looks
// for it in this phase.
void SESSION::tchLayoutMinigamePhase6() {
    game_.iTouchZoneCount_ = 2;
    tchPlaceZone(0, game_.iScreenW_ - Z, 0, Z, Z, TOUCH_ZONE_OFF, -1);
    tchPlaceZone(1, (game_.iScreenW_ - Z) / 2, game_.iScreenH_ - Z, Z, Z, TOUCH_ZONE_BUTTON, -1);
}

// In portrait the pause button sits one button height (80) below the top edge, in landscape right
// at it.
void SESSION::tchLayoutMinigame(i32 px, i32 py) {
    tchLayoutMinigameZones(game_.iScreenW_ - Z, game_.gameIsPortrait() ? Z : 0, px, py);
}

void SESSION::tchLayoutMinigameZones(i32 x0, i32 y0, i32 px, i32 py) {
    tchPlaceZone(kSlotPause, x0, y0, Z, Z, TOUCH_ZONE_BUTTON, kPauseIcon);
    tchPlaceZone(kSlotPower, px, py, Z, Z, TOUCH_ZONE_BUTTON, kPowerIcon);
    // The win slot is written in both cases, so a switched-off cheat leaves a zone without size
    // instead of the previous one.
    if (tchWinZoneOn()) tchPlaceZone(kSlotWin, 0, Z, Z, Z, TOUCH_ZONE_BUTTON, kWinIcon);
    else tchPlaceZone(kSlotWin, 0, 0, 0, 0, TOUCH_ZONE_OFF, -1);
}

void SESSION::tchLayoutMgPlay() {
    if (mgPlayable()) {
        pMgRunning_->touchPlaceZones();
        return;
    }
    // A minigame without a class yet, or one that cannot be played: the
    // common zones only.
    game_.iTouchZoneCount_ += 2;
    tchLayoutMinigame(0, game_.iScreenH_ - Z);
}

void MINIGAME::touchPlaceZones() {
    const MGTOUCH layout = touchLayout();
    const i32 w = game_.iScreenW_, h = game_.iScreenH_;
    i32 last = kSlotWin;
    // The zone count has to reach the highest slot in use, with the three common ones as the
    // minimum. The wheel grab's zone in slot 3 gives 3 + 1 = 4 zones.
    for (const MGZONE& zone : layout.aZones_) last = std::max(last, zone.iSlot_);
    game_.iTouchZoneCount_ = std::min(last + 1, TOUCH_ZONE_COUNT);
    // The common zones go first, so that a minigame zone with slot 2 overwrites the win zone and
    // not the other way round. A power row of 1 lifts the power button by 100, to h - 180.
    session_.tchLayoutMinigame(0, h - Z - 100 * layout.iPowerRow_);
    for (const MGZONE& zone : layout.aZones_) {
        i32 x = 0, y = 0;
        zoneOrigin(zone, w, h, &x, &y);
        session_.tchPlaceZone(zone.iSlot_, x, y, Z, Z, TOUCH_ZONE_BUTTON, zone.iIcon_);
    }
}

// --- the minigame's own zones ---------------------------------------------------------

void MINIGAME::touchPressed(i32 slot) {
    if (slot == kSlotPower) {
        game_.inpPressKeys(KEY_0);
        return;
    }
    // The loop does not stop at the first match: zones that share a slot all send their keys. A
    // hold zone's key stays down until touchHeld or touchReleased lets it go.
    for (const MGZONE& zone : touchLayout().aZones_) {
        if (zone.iSlot_ != slot) continue;
        if (zone.bHold_) game_.inpHoldKeys(zone.iKey_);
        else game_.inpPressKeys(zone.iKey_);
    }
}

// Hold keys are worked out again on each held update, so sliding off a zone releases its key and
// sliding back holds it again, without a new press.
void MINIGAME::touchHeld() {
    for (const MGZONE& zone : touchLayout().aZones_) {
        if (!zone.bHold_) continue;
        if (game_.tchHitZone(zone.iSlot_)) game_.inpHoldKeys(zone.iKey_);
        else game_.inpReleaseKeys(zone.iKey_);
    }
}

// All hold keys are let go wherever the finger was lifted; testing the position here could leave a
// key stuck down.
void MINIGAME::touchReleased() {
    for (const MGZONE& zone : touchLayout().aZones_)
        if (zone.bHold_) game_.inpReleaseKeys(zone.iKey_);
}

// Lights follow the key state, so a key that did not come from the touch lights its zone too. It
// only sets the light; tchUpdateMinigame has to clear it beforehand.
void MINIGAME::touchHighlight() {
    for (const MGZONE& zone : touchLayout().aZones_) {
        TOUCHZONE* z = game_.tchZone(zone.iSlot_);
        if (z && (game_.inpIsHeld(zone.iKey_) || game_.inpIsPressed(zone.iKey_))) z->iLit_ = 1;
    }
}

void MINIGAME::touchPowerIcon() {
    // The icon needs player 0 unboosted, with a P cookie, in the play phase. Only the picture
    // changes: touchPressed still sends KEY_0 while it is blank.
    if (TOUCHZONE* z = game_.tchZone(kSlotPower))
        z->iIcon_ = !session_.mgIsBoosted(0) && session_.mgHasPCookie(0) && session_.iMgPhase_ == MG_PHASE_PLAY ? kPowerIcon : -1;
}

void MINIGAME::touchIcons() {
    touchPowerIcon();
    const bool hidden = touchIconsHidden();
    for (const MGZONE& zone : touchLayout().aZones_)
        if (TOUCHZONE* z = game_.tchZone(zone.iSlot_)) z->iIcon_ = hidden ? -1 : zone.iIcon_;
    // Hidden icons also blank the power icon, which touchPowerIcon may just have set, so this must
    // stay after that call.
    if (hidden)
        if (TOUCHZONE* z = game_.tchZone(kSlotPower)) z->iIcon_ = -1;
}

// --- the translator's minigame rules ---------------------------------------------------

void SESSION::tchHighlightMinigameKeys() {
    if (mgPlayable()) pMgRunning_->touchHighlight();
    if (game_.inpIsHeld(KEY_0) || game_.inpIsPressed(KEY_0))
        if (TOUCHZONE* z = game_.tchZone(kSlotPower)) z->iLit_ = 1;
}

void SESSION::tchUpdateMinigameIcons() {
    if (mgPlayable()) pMgRunning_->touchIcons();
    else if (TOUCHZONE* z = game_.tchZone(kSlotPower)) z->iIcon_ = -1;
}

void SESSION::tchDragLines(i32 y) {
    // Moving the stylus up by a line scrolls the text one line on.
    const i32 line = game_.iMenuLineH_ > 0 ? game_.iMenuLineH_ : 1;
    // The division drops the part of a line not yet covered, and the anchor moves by whole lines
    // only, so the rest counts later. With lines of 16, an anchor of 200 and y at 165, 35 / 16
    // gives 2 steps and the anchor becomes 168.
    const i32 rows = (game_.iTouchAnchorY_ - y) / line;
    game_.iTouchScrollSteps_ += rows;
    game_.iTouchAnchorY_ -= rows * line;
}

void SESSION::tchUpdateMinigame() {
    const i32 count = std::min(game_.iTouchZoneCount_, TOUCH_ZONE_COUNT);
    const bool touching = game_.iTouchPhase_ == TOUCH_PRESSED || game_.iTouchPhase_ == TOUCH_HELD;
    const i32 y = game_.iTouchY_;
    const bool instructions = iMgPhase_ == MG_PHASE_INSTRUCTIONS;
    auto kindOf = [this](i32 slot) {
        const TOUCHZONE* z = game_.tchZone(slot);
        return z ? z->iKind_ : TOUCH_ZONE_OFF;
    };
    // Moves the drag anchor to the finger and stops the scroll. It also runs while the finger is
    // outside the drag zone, so that entering it does not scroll by the distance covered outside.
    auto followDrag = [this, y]() {
        game_.iTouchAnchorY_ = y;
        game_.iTouchScrollSpeed_ = 0;
    };

    // The touch sets or clears each light first, over the whole table and not just the zones in
    // use. The key highlights then add theirs, so the order cannot be swapped.
    for (i32 slot = 0; slot < TOUCH_ZONE_COUNT; ++slot)
        if (TOUCHZONE* z = game_.tchZone(slot)) z->iLit_ = touching && game_.tchHitZone(slot) ? 1 : 0;
    tchHighlightMinigameKeys();
    tchUpdateMinigameIcons();

    if (game_.iTouchPhase_ == TOUCH_PRESSED) {
        for (i32 slot = 0; slot < count; ++slot) {
            const i32 kind = kindOf(slot);
            if (!game_.tchHitZone(slot)) {
                if (kind == TOUCH_ZONE_DRAG) followDrag();
            } else if (instructions) {
                if (kind == TOUCH_ZONE_DRAG) {
                    followDrag();
                } else if (kind == TOUCH_ZONE_BUTTON && (slot == 3 || slot == 4)) {
                    const KEYMASK key = slot == 3 ? KEY_UP : KEY_DOWN;
                    // The arrow key is pressed for this update and held for the following ones;
                    // the release branch lets go of both arrows even if the finger has left them.
                    game_.inpPressKeys(key);
                    game_.inpHoldKeys(key);
                    game_.bTouchOnArrow_ = 1;
                }
            } else if (slot != kSlotPause) {
                // The win zone acts on release only; a minigame whose own
                // zone has slot 2 (the hole whack's pad) takes its press.
                if (mgPlayable()) pMgRunning_->touchPressed(slot);
                else if (slot == kSlotPower) game_.inpPressKeys(KEY_0);
            }
        }
    } else if (game_.iTouchPhase_ == TOUCH_HELD) {
        // Cleared and worked out again on each held update, so the centre key goes dark when the
        // finger slides off its button.
        game_.bCentreKeyLit_ = 0;
        for (i32 slot = 0; slot < count; ++slot) {
            const i32 kind = kindOf(slot);
            if (!game_.tchHitZone(slot)) {
                if (kind == TOUCH_ZONE_DRAG) followDrag();
            } else if (instructions) {
                if (slot == 1 && kind == TOUCH_ZONE_BUTTON) game_.bCentreKeyLit_ = 1;
                if (kind == TOUCH_ZONE_DRAG && !game_.bTouchOnArrow_) tchDragLines(y);
            } else if ((iMgPhase_ == MG_PHASE_RESULTS && slot == 0) ||
                       (iMgPhase_ == MG_PHASE_ACHIEVEMENTS && slot == 1)) {
                game_.bCentreKeyLit_ = 1;
            }
        }
        if (mgPlayable()) pMgRunning_->touchHeld();
    } else if (game_.iTouchPhase_ == TOUCH_RELEASED) {
        if (mgPlayable()) pMgRunning_->touchReleased();
        if (instructions) game_.inpReleaseKeys(KEY_UP | KEY_DOWN);
        for (i32 slot = 0; slot < count; ++slot) {
            // Buttons handled here need the finger still on them when it lifts, so sliding off
            // first cancels them.
            if (!game_.tchHitZone(slot)) continue;
            if (iMgPhase_ != MG_PHASE_ACHIEVEMENTS) {
                if (slot == kSlotPause) game_.inpPressKeys(KEY_SOFT_RIGHT);
                if (slot == kSlotWin && tchWinZoneOn()) game_.inpPressKeys(KEY_9);
            }
            if ((instructions && slot == 1 && kindOf(slot) == TOUCH_ZONE_BUTTON) ||
                (iMgPhase_ == MG_PHASE_RESULTS && slot == 0) || (iMgPhase_ == MG_PHASE_ACHIEVEMENTS && slot == 1))
                game_.inpPressKeys(KEY_CONFIRM);
        }
        game_.bTouchOnArrow_ = 0;
        game_.bCentreKeyLit_ = 0;
    }
}
