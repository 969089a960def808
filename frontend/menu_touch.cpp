// The menus' touch zones and what a touch on them does: list rows that
// select and act on release, scroll arrows, drags and flings on text pages,
// page turns on the instructions and the soft keys.
#include "minigames/session/session.h"
#include "game/game.h"

#include "engine/actor.h"

#include <algorithm>

namespace {
// A list shows at most this many rows: with the four scroll and soft-key
// slots they fill the 24 zones.
constexpr i32 kMaxRowZones = TOUCH_ZONE_COUNT - 4;
} // namespace

void GAME::tchLayoutMenuZones() {
    const i32 w = iScreenW_;
    const i32 h = iScreenH_;
    auto place = [this](i32 slot, i32 x, i32 y, i32 zw, i32 zh, i32 kind) {
        TOUCHZONE* z = tchZone(slot);
        if (!z) return;
        z->iX_ = x;
        z->iY_ = y;
        z->iW_ = zw;
        z->iH_ = zh;
        z->iKind_ = kind;
        z->iLit_ = 0;
    };
    CANVAS* measure = pTouchMeasureCanvas_;
    switch (menuGetType(iMenu_)) {
    case MENU_TYPE_LIST:
    case MENU_TYPE_CONFIRM: {
        const i32 rows = std::clamp(iMenuRowsShown_, 0, kMaxRowZones);
        const i32 line = iMenuLineH_;
        iTouchZoneCount_ = rows + 4;
        i32 top = menuListTop();
        i32 height = menuListHeight();
        if (menuGetType(iMenu_) == MENU_TYPE_CONFIRM) {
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
        const bool overflows = iMaxSubitemsOnScreen_ < iMenuItemsVisible_;
        tchSetScrollZones(overflows, overflows);
        if (iMenu_ == MENU_MAIN) tchSetSoftKeyZones(false, false);
        else tchSetSoftKeyZones(false, true);
        break;
    }
    case MENU_TYPE_TEXT_PAGE:
        iTouchZoneCount_ = 5;
        place(0, (w - iMenuPanelW_) / 2, 80, iMenuPanelW_, h - 160, TOUCH_ZONE_DRAG);
        if (measure) menuDrawMenuTextPage(measure);
        tchSetScrollZones(true, true);
        tchSetSoftKeyZones(false, true);
        break;
    case MENU_TYPE_INSTRUCTIONS:
        iTouchZoneCount_ = 7;
        place(0, (w - iMenuPanelW_) / 2, 160, iMenuPanelW_, h - 240, TOUCH_ZONE_DRAG);
        // The title row split into a previous and a next half, 80 pixels apart.
        place(1, (w - iMenuPanelW_) / 2, 80, (iMenuPanelW_ - 80) / 2, 80, TOUCH_ZONE_BUTTON);
        place(2, (w + 80) / 2, 80, (iMenuPanelW_ - 80) / 2, 80, TOUCH_ZONE_BUTTON);
        if (measure) menuDrawInstructions(measure);
        tchSetScrollZones(true, true);
        tchSetSoftKeyZones(false, true);
        break;
    case MENU_TYPE_ACHIEVEMENTS:
        iTouchZoneCount_ = 5;
        place(0, (w - iMenuPanelW_) / 2, 80, iMenuPanelW_, h - 160, TOUCH_ZONE_DRAG);
        if (measure) menuDrawAchievements(measure);
        tchSetScrollZones(true, true);
        tchSetSoftKeyZones(false, true);
        break;
    case MENU_TYPE_RESULTS:
        iTouchZoneCount_ = 2;
        tchSetSoftKeyZones(true, false);
        break;
    default: break;
    }
}

void GAME::tchSelectMenuRow(i32 row) {
    const i32 n = menuLastWord();
    i32 selection = iMenuTop_ + row;
    i32 limit = row;
    for (i32 i = 0; i <= limit; ++i) {
        if (!menuWordHidden(iMenuTop_ + i)) continue;
        ++selection;
        if (limit < n - 3) ++limit;
    }
    // Never past the last item (hidden items at the end of a list).
    if (iMenuLastItem_ >= 0 && selection > iMenuLastItem_) selection = iMenuLastItem_;
    const bool moved = iMenuHighlight_ != selection;
    iMenuSelection_ = selection;
    iMenuHighlight_ = selection;
    if (moved) menuMeasureSelected();
}

void GAME::tchUpdateMenu() {
    const i32 count = std::min(iTouchZoneCount_, TOUCH_ZONE_COUNT);
    const bool touching = iTouchPhase_ == TOUCH_PRESSED || iTouchPhase_ == TOUCH_HELD;
    const bool released = iTouchPhase_ == TOUCH_RELEASED;
    const i32 y = iTouchY_;
    auto kindOf = [this](i32 slot) {
        const TOUCHZONE* z = tchZone(slot);
        return z ? z->iKind_ : TOUCH_ZONE_OFF;
    };
    switch (menuGetType(iMenu_)) {
    case MENU_TYPE_LIST:
    case MENU_TYPE_CONFIRM:
        for (i32 slot = 0; slot < count; ++slot) {
            if (!tchHitZone(slot)) continue;
            const i32 kind = kindOf(slot);
            if (released) {
                if (kind == TOUCH_ZONE_BUTTON) {
                    tchSelectMenuRow(slot);
                    inpPressKeys(KEY_SELECT);
                } else if (kind == TOUCH_ZONE_UP) {
                    inpPressKeys(KEY_UP);
                } else if (kind == TOUCH_ZONE_DOWN) {
                    inpPressKeys(KEY_DOWN);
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
        const i32 line = iMenuLineH_ > 0 ? iMenuLineH_ : 1;
        for (i32 slot = 0; slot < count; ++slot) {
            const i32 kind = kindOf(slot);
            if (tchHitZone(slot)) {
                if (kind == TOUCH_ZONE_DRAG) {
                    if (iTouchPhase_ == TOUCH_PRESSED) {
                        iTouchAnchorY_ = y;
                        iTouchScrollSpeed_ = 0;
                    } else if (iTouchPhase_ == TOUCH_HELD && !bTouchOnArrow_) {
                        session().tchDragLines(y);
                    } else if (released && !bTouchOnArrow_) {
                        iTouchScrollSpeed_ = (3 * (iTouchAnchorY_ - y)) / line;
                    }
                } else if ((kind == TOUCH_ZONE_UP || kind == TOUCH_ZONE_DOWN) && iTouchPhase_ == TOUCH_PRESSED) {
                    const KEYMASK key = kind == TOUCH_ZONE_UP ? KEY_UP : KEY_DOWN;
                    inpPressKeys(key);
                    inpHoldKeys(key);
                    bTouchOnArrow_ = 1;
                } else if (kind == TOUCH_ZONE_BUTTON && released && instructions) {
                    if (slot == 1) inpPressKeys(KEY_LEFT);
                    else if (slot == 2) inpPressKeys(KEY_RIGHT);
                }
            } else if (kind == TOUCH_ZONE_UP) {
                inpReleaseKeys(KEY_UP);
            } else if (kind == TOUCH_ZONE_DOWN) {
                inpReleaseKeys(KEY_DOWN);
            } else if (kind == TOUCH_ZONE_DRAG && touching) {
                // Outside the drag area the anchor follows the stylus.
                iTouchAnchorY_ = y;
                iTouchScrollSpeed_ = 0;
            }
        }
        if (released) {
            inpReleaseKeys(KEY_UP | KEY_DOWN);
            bTouchOnArrow_ = 0;
        }
        break;
    }
    case MENU_TYPE_ACHIEVEMENTS:
        for (i32 slot = 0; slot < count; ++slot) {
            const i32 kind = kindOf(slot);
            const bool hit = tchHitZone(slot);
            if (iTouchPhase_ == TOUCH_PRESSED) {
                if (hit && (kind == TOUCH_ZONE_UP || kind == TOUCH_ZONE_DOWN)) bTouchOnArrow_ = 1;
            } else if (iTouchPhase_ == TOUCH_HELD) {
                if (hit) {
                    if (kind == TOUCH_ZONE_UP && bTouchOnArrow_) {
                        inpHoldKeys(KEY_UP);
                        bTouchUpHeld_ = 1;
                    } else if (kind == TOUCH_ZONE_DOWN && bTouchOnArrow_) {
                        inpHoldKeys(KEY_DOWN);
                        bTouchDownHeld_ = 1;
                    } else if (kind == TOUCH_ZONE_DRAG && pAchListScroll_) {
                        if (!bTouchOnArrow_) pAchListScroll_->actMoveY(y - iTouchPrevY_);
                        if (pAchListScroll_->actGetY() > iAchScrollMax_) pAchListScroll_->actSetY(iAchScrollMax_);
                        if (pAchListScroll_->actGetY() < iAchScrollMin_) pAchListScroll_->actSetY(iAchScrollMin_);
                    }
                } else if (kind == TOUCH_ZONE_UP && bTouchUpHeld_) {
                    inpReleaseKeys(KEY_UP);
                    bTouchUpHeld_ = 0;
                } else if (kind == TOUCH_ZONE_DOWN && bTouchDownHeld_) {
                    inpReleaseKeys(KEY_DOWN);
                    bTouchDownHeld_ = 0;
                }
            }
        }
        if (released) {
            inpReleaseKeys(KEY_UP | KEY_DOWN);
            bTouchUpHeld_ = 0;
            bTouchDownHeld_ = 0;
            bTouchOnArrow_ = 0;
        }
        break;
    default: break; // the results screen has only its soft key
    }
}
