// The menus' touch zones and what a touch on them does: list rows that
// select and act on release, scroll arrows, drags and flings on text pages,
// page turns on the instructions and the soft keys.
#include "minigames/session/session.types.h"
#include "frontend/frontend.h"

#include "engine/actor.h"

#include <algorithm>

// Turns touches into the key presses and scroll changes that the menus act on. tchLayoutMenuZones
// gives each kind of menu its zones, and tchUpdateMenu then walks the same slots and decides by
// each zone's kind and the touch phase. The two must agree on slot numbers: in a list the slot is
// the row on screen, and on the instructions slots 1 and 2 turn the page. Selection and highlight
// are shared with the key navigation, so a touched row and a row reached by keys end in the same
// state.
void FRONTEND::tchLayoutMenuZones() {
    const i32 w = game_.iScreenW_;
    const i32 h = game_.iScreenH_;
    auto place = [this](i32 slot, i32 x, i32 y, i32 zw, i32 zh, i32 kind) {
        TOUCHZONE* z = game_.tchZone(slot);
        if (!z) return;
        z->iX_ = x;
        z->iY_ = y;
        z->iW_ = zw;
        z->iH_ = zh;
        z->iKind_ = kind;
        z->iLit_ = 0;
    };
    CANVAS* measure = game_.pTouchMeasureCanvas_;
    switch (menuGetType(iMenu_)) {
    case MENU_TYPE_LIST:
    case MENU_TYPE_CONFIRM: {
        const i32 rows = iMenuRowsShown_;
        const i32 line = game_.iMenuLineH_;
        // One zone for each row, then two for scrolling and two for the soft keys. The single drag
        // zone of a text page gives 5 in the same way, and the three zones of the instructions
        // give 7.
        game_.iTouchZoneCount_ = rows + 4;
        i32 top = menuListTop();
        i32 height = menuListHeight();
        if (menuGetType(iMenu_) == MENU_TYPE_CONFIRM) {
            // The question of a confirmation takes the upper part of the list area, so the rows
            // are centred in what is left below it.
            top += iConfirmTextH_;
            height -= iConfirmTextH_;
        }
        // Rows are centred as a block in the list area, each zone centred on
        // its line of text and as wide as the panel.
        const i32 total = MENU_ROW_PITCH * rows - (MENU_ROW_PITCH - line);
        for (i32 i = 0; i < rows; ++i)
            place(i, (w - iMenuPanelW_) / 2,
                  top + (height - total) / 2 + MENU_ROW_PITCH * i - (MENU_ROW_PITCH - line) / 2, iMenuPanelW_,
                  MENU_ROW_PITCH, TOUCH_ZONE_BUTTON);
        if (measure) menuDrawScrollArrows(measure);
        // The arrows take touches only when some items don't fit: 7 visible items in 5 rows turn
        // both on, 5 in 5 turn both off.
        const bool overflows = iMaxSubitemsOnScreen_ < iMenuItemsVisible_;
        game_.tchSetScrollZones(overflows, overflows);
        if (iMenu_ == MENU_MAIN) game_.tchSetSoftKeyZones(false, false);
        else game_.tchSetSoftKeyZones(false, true);
        break;
    }
    case MENU_TYPE_TEXT_PAGE:
        game_.iTouchZoneCount_ = 5;
        place(0, (w - iMenuPanelW_) / 2, 80, iMenuPanelW_, h - 160, TOUCH_ZONE_DRAG);
        if (measure) menuDrawMenuTextPage(measure);
        game_.tchSetScrollZones(true, true);
        game_.tchSetSoftKeyZones(false, true);
        break;
    case MENU_TYPE_INSTRUCTIONS:
        game_.iTouchZoneCount_ = 7;
        // Starts 80 lower than on a text page to leave room for the title row, and still ends 80
        // above the bottom edge.
        place(0, (w - iMenuPanelW_) / 2, 160, iMenuPanelW_, h - 240, TOUCH_ZONE_DRAG);
        // The title row split into a previous and a next half, 80 pixels apart.
        place(1, (w - iMenuPanelW_) / 2, 80, (iMenuPanelW_ - 80) / 2, 80, TOUCH_ZONE_BUTTON);
        // On a screen 480 wide with a panel of 400, the previous half covers 40 to 200 and this
        // one 280 to 440.
        place(2, (w + 80) / 2, 80, (iMenuPanelW_ - 80) / 2, 80, TOUCH_ZONE_BUTTON);
        if (measure) menuDrawInstructions(measure);
        game_.tchSetScrollZones(true, true);
        game_.tchSetSoftKeyZones(false, true);
        break;
    case MENU_TYPE_ACHIEVEMENTS:
        game_.iTouchZoneCount_ = 5;
        place(0, (w - iMenuPanelW_) / 2, 80, iMenuPanelW_, h - 160, TOUCH_ZONE_DRAG);
        if (measure) menuDrawAchievements(measure);
        game_.tchSetScrollZones(true, true);
        game_.tchSetSoftKeyZones(false, true);
        break;
    case MENU_TYPE_RESULTS:
        game_.iTouchZoneCount_ = 2;
        game_.tchSetSoftKeyZones(true, false);
        break;
    default: break;
    }
}

// Converts a row on screen to a word of the record by stepping over hidden items. With the window
// at word 2 and word 3 hidden, row 1 starts as word 3 and ends as word 4.
void FRONTEND::tchSelectMenuRow(i32 row) {
    const i32 n = menuLastWord();
    i32 selection = iMenuTop_ + row;
    i32 limit = row;
    for (i32 i = 0; i <= limit; ++i) {
        if (!menuWordHidden(iMenuTop_ + i)) continue;
        ++selection;
        // Each hidden item lengthens the scan by one, since the word that takes its place may be
        // hidden as well. The bound keeps the scan within the length of the record.
        if (limit < n - 3) ++limit;
    }
    // Never past the last item (hidden items at the end of a list).
    if (iMenuLastItem_ >= 0 && selection > iMenuLastItem_) selection = iMenuLastItem_;
    // Compared with the highlight, not the selection: menuUpdate sets the highlight to -1 after an
    // action, so touching the same row again measures it anew. While the stylus rests on one row
    // nothing is measured again.
    const bool moved = iMenuHighlight_ != selection;
    iMenuSelection_ = selection;
    iMenuHighlight_ = selection;
    if (moved) menuMeasureSelected();
}

void FRONTEND::tchUpdateMenu() {
    // A long list may ask for more zones than exist, so the walk is capped.
    const i32 count = std::min(game_.iTouchZoneCount_, TOUCH_ZONE_COUNT);
    const bool touching = game_.iTouchPhase_ == TOUCH_PRESSED || game_.iTouchPhase_ == TOUCH_HELD;
    const bool released = game_.iTouchPhase_ == TOUCH_RELEASED;
    const i32 y = game_.iTouchY_;
    auto kindOf = [this](i32 slot) {
        const TOUCHZONE* z = game_.tchZone(slot);
        return z ? z->iKind_ : TOUCH_ZONE_OFF;
    };
    switch (menuGetType(iMenu_)) {
    case MENU_TYPE_LIST:
    case MENU_TYPE_CONFIRM:
        for (i32 slot = 0; slot < count; ++slot) {
            if (!game_.tchHitZone(slot)) continue;
            const i32 kind = kindOf(slot);
            if (released) {
                if (kind == TOUCH_ZONE_BUTTON) {
                    // The row must be selected before the key is pressed, because menuUpdate acts
                    // on iMenuSelection_ when it sees KEY_SELECT.
                    tchSelectMenuRow(slot);
                    game_.inpPressKeys(KEY_SELECT);
                } else if (kind == TOUCH_ZONE_UP) {
                    game_.inpPressKeys(KEY_UP);
                } else if (kind == TOUCH_ZONE_DOWN) {
                    game_.inpPressKeys(KEY_DOWN);
                }
            } else if (touching && kind == TOUCH_ZONE_BUTTON) {
                // The highlight follows the stylus; only the release acts.
                tchSelectMenuRow(slot);
            }
        }
        break;
    case MENU_TYPE_TEXT_PAGE:
    case MENU_TYPE_INSTRUCTIONS: {
        const bool instructions = menuGetType(iMenu_) == MENU_TYPE_INSTRUCTIONS;
        // Used as a divisor below, so a line height that is not set counts as 1.
        const i32 line = game_.iMenuLineH_ > 0 ? game_.iMenuLineH_ : 1;
        for (i32 slot = 0; slot < count; ++slot) {
            const i32 kind = kindOf(slot);
            if (game_.tchHitZone(slot)) {
                if (kind == TOUCH_ZONE_DRAG) {
                    if (game_.iTouchPhase_ == TOUCH_PRESSED) {
                        // A new press stops a running fling and becomes the point from which the
                        // next one is measured.
                        game_.iTouchAnchorY_ = y;
                        game_.iTouchScrollSpeed_ = 0;
                    } else if (game_.iTouchPhase_ == TOUCH_HELD && !game_.bTouchOnArrow_) {
                        game_.sessionService().tchDragLines(y);
                    } else if (released && !game_.bTouchOnArrow_) {
                        // Three times the distance in lines, positive when the stylus moved up.
                        // From 200 to 160 with a line of 20 the speed is 6; a move of 5 pixels
                        // gives 15 / 20, which is 0, so no fling starts.
                        game_.iTouchScrollSpeed_ = (3 * (game_.iTouchAnchorY_ - y)) / line;
                    }
                } else if ((kind == TOUCH_ZONE_UP || kind == TOUCH_ZONE_DOWN) && game_.iTouchPhase_ == TOUCH_PRESSED) {
                    const KEYMASK key = kind == TOUCH_ZONE_UP ? KEY_UP : KEY_DOWN;
                    game_.inpPressKeys(key);
                    game_.inpHoldKeys(key);
                    // Remembers that this touch began on an arrow. Sliding from there into the
                    // text then neither drags nor flings until the stylus is lifted.
                    game_.bTouchOnArrow_ = 1;
                } else if (kind == TOUCH_ZONE_BUTTON && released && instructions) {
                    if (slot == 1) game_.inpPressKeys(KEY_LEFT);
                    else if (slot == 2) game_.inpPressKeys(KEY_RIGHT);
                }
            } else if (kind == TOUCH_ZONE_UP) {
                // Sliding off an arrow lets its key go, even though the touch goes on.
                game_.inpReleaseKeys(KEY_UP);
            } else if (kind == TOUCH_ZONE_DOWN) {
                game_.inpReleaseKeys(KEY_DOWN);
            } else if (kind == TOUCH_ZONE_DRAG && touching) {
                // Outside the drag area the anchor follows the stylus.
                game_.iTouchAnchorY_ = y;
                game_.iTouchScrollSpeed_ = 0;
            }
        }
        // Done after the loop, so that the drag zone still sees bTouchOnArrow_ in the frame of the
        // release.
        if (released) {
            game_.inpReleaseKeys(KEY_UP | KEY_DOWN);
            game_.bTouchOnArrow_ = 0;
        }
        break;
    }
    case MENU_TYPE_ACHIEVEMENTS:
        for (i32 slot = 0; slot < count; ++slot) {
            const i32 kind = kindOf(slot);
            const bool hit = game_.tchHitZone(slot);
            if (game_.iTouchPhase_ == TOUCH_PRESSED) {
                // The press only marks the arrow; the key is held from the next phase on. A touch
                // that began elsewhere and slides onto an arrow therefore does nothing.
                if (hit && (kind == TOUCH_ZONE_UP || kind == TOUCH_ZONE_DOWN)) game_.bTouchOnArrow_ = 1;
            } else if (game_.iTouchPhase_ == TOUCH_HELD) {
                if (hit) {
                    if (kind == TOUCH_ZONE_UP && game_.bTouchOnArrow_) {
                        game_.inpHoldKeys(KEY_UP);
                        game_.bTouchUpHeld_ = 1;
                    } else if (kind == TOUCH_ZONE_DOWN && game_.bTouchOnArrow_) {
                        game_.inpHoldKeys(KEY_DOWN);
                        game_.bTouchDownHeld_ = 1;
                    } else if (kind == TOUCH_ZONE_DRAG && game_.pAchListScroll_) {
                        // The list moves by the stylus's own movement since the last position, in
                        // pixels, and is then kept within its limits: at 95 with a maximum of 100,
                        // a move of 10 ends at 100.
                        if (!game_.bTouchOnArrow_) game_.pAchListScroll_->actMoveY(y - game_.iTouchPrevY_);
                        if (game_.pAchListScroll_->actGetY() > iAchScrollMax_) game_.pAchListScroll_->actSetY(iAchScrollMax_);
                        if (game_.pAchListScroll_->actGetY() < iAchScrollMin_) game_.pAchListScroll_->actSetY(iAchScrollMin_);
                    }
                } else if (kind == TOUCH_ZONE_UP && game_.bTouchUpHeld_) {
                    // The held flag limits this to a key that the touch itself was holding.
                    game_.inpReleaseKeys(KEY_UP);
                    game_.bTouchUpHeld_ = 0;
                } else if (kind == TOUCH_ZONE_DOWN && game_.bTouchDownHeld_) {
                    game_.inpReleaseKeys(KEY_DOWN);
                    game_.bTouchDownHeld_ = 0;
                }
            }
        }
        if (released) {
            game_.inpReleaseKeys(KEY_UP | KEY_DOWN);
            game_.bTouchUpHeld_ = 0;
            game_.bTouchDownHeld_ = 0;
            game_.bTouchOnArrow_ = 0;
        }
        break;
    default: break; // the results screen has only its soft key
    }
}
