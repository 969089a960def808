// The menu picture in its first, plain form: backgrounds as flat colours with
// the background actors, the title and the item texts where the rows lie, a
// plain bar behind the selected row, the scroll arrows and the right soft
// key. Where things are drawn follows the layout metrics, so the touch zones
// fall on what is drawn.
#include "game/game.h"

#include "engine/actor.h"
#include "engine/spritebank.h"

namespace {

// Paints one frame of the open menu. menuRender lays down the background and title, then the body
// chosen by the menu's type, then the scroll arrows and the soft key, so later parts cover earlier
// ones. A confirm menu draws its question and then reuses the list code for its rows. Drawing also
// changes state: it stores the text column and the arrow heights, and advances the arrow and
// centre key actors, so their animation moves once for each time they are drawn.
constexpr u32 kMenuFill = 0x006BE9;
constexpr u32 kInGameFill = 0x532F00;
constexpr u32 kPanelFill = 0x2A4FA0;
constexpr u32 kSelectionFill = 0xFDC64C;

void fillRect(CANVAS* canvas, u32 rgb, i32 x, i32 y, i32 w, i32 h) {
    canvas->gfxSetColor(rgb);
    canvas->gfxFillRect(x, y, w, h);
}

} // namespace

void GAME::menuRender(CANVAS* canvas) {
    // Every step below looks up the menu by iMenu_, so an index out of range or absent menu data
    // ends in a black screen.
    if (iMenu_ < 0 || iMenu_ >= MENU_COUNT || !pMenuItems_) {
        gameRenderBlack(canvas);
        return;
    }
    menuDrawBackground(canvas);
    canvas->gfxSetClip(0, 0, iScreenW_, iScreenH_);
    const i32 title = menuWord(1);
    if (title != MENU_TEXT_NONE) {
        txtSelectFont(0);
        // On a panel the title sits across the frame's top edge: with a screen 320 high, a frame
        // of 200 and a line of 20, the frame starts at 60 and the title at 50.
        const i32 y = menuGetLayout(iMenu_) == MENU_LAYOUT_PANEL ? (iScreenH_ - iMenuFrameH_ - iMenuLineH_) / 2
                                                                 : iMenuTitleY_;
        txtDrawTextWrapped(canvas, title, iMenuPanelX_, y, iMenuPanelW_, iScreenH_, 0,
                           TEXT_ANCHOR_HCENTER | TEXT_ANCHOR_TOP);
    }
    switch (menuGetType(iMenu_)) {
    case MENU_TYPE_LIST:
        menuDrawList(canvas);
        if (!bMenuInGame_) menuDrawParticles(canvas);
        break;
    case MENU_TYPE_TEXT_PAGE: menuDrawMenuTextPage(canvas); break;
    case MENU_TYPE_INSTRUCTIONS: menuDrawInstructions(canvas); break;
    case MENU_TYPE_CONFIRM:
        menuDrawConfirm(canvas);
        if (!bMenuInGame_) menuDrawParticles(canvas);
        break;
    case MENU_TYPE_ACHIEVEMENTS:
        menuDrawAchievements(canvas);
        menuDrawParticles(canvas);
        break;
    // menuDrawSoftkeys draws just the right key, so the results draw their left one here.
    case MENU_TYPE_RESULTS: menuDrawSoftkey(canvas, 0, 3); break;
    default: break;
    }
    menuDrawScrollArrows(canvas);
    menuDrawSoftkeys(canvas);
}

void GAME::menuDrawBackground(CANVAS* canvas) {
    canvas->gfxSetClip(0, 0, iScreenW_, iScreenH_);
    if (menuGetType(iMenu_) == MENU_TYPE_RESULTS) {
        fillRect(canvas, kMenuFill, 0, 0, iScreenW_, iScreenH_);
        return;
    }
    if (menuGetLayout(iMenu_) == MENU_LAYOUT_PANEL) {
        fillRect(canvas, bMenuInGame_ ? kInGameFill : kMenuFill, 0, 0, iScreenW_, iScreenH_);
        i32 w = iMenuFrameW_;
        const i32 h = iMenuFrameH_;
        i32 x = (iScreenW_ - w) / 2;
        if (iGameState_ == STATE_MENU_TRANSITION) {
            // The panel narrows around its centre and opens again.
            const i32 t = iMenuTransition_ > 3 ? iMenuTransition_ - 3 : 3 - iMenuTransition_;
            // The transition starts at 5. At 5, 4, 3, 2 and 1 a frame 200 wide is drawn 160, 80,
            // 0, 80 and 160 wide.
            const i32 narrow = (w * t * 2) / 5;
            x += (w - narrow) / 2;
            w = narrow;
        }
        fillRect(canvas, kPanelFill, x, (iScreenH_ - h) / 2, w, h);
        return;
    }
    fillRect(canvas, kMenuFill, 0, 0, iScreenW_, iScreenH_);
    // Drawn first, so it lies behind pMenuBack_. Either actor may be absent.
    if (pMenuBack2_) pMenuBack2_->actDraw(canvas);
    if (pMenuBack_) pMenuBack_->actDraw(canvas);
}

i32 GAME::menuFirstRowY(bool confirmRows) {
    // The last row has no gap below it: 4 rows with a pitch of 30 and a line of 20 make 110, not
    // 120.
    const i32 block = iMenuRowsShown_ * MENU_ROW_PITCH - (MENU_ROW_PITCH - iMenuLineH_);
    i32 top = menuListTop();
    i32 height = menuListHeight();
    // The rows of a confirm menu are centred in what the question leaves free. With a list top of
    // 100, a height of 200, a question of 60, a line of 20 and a block of 50, the first row lies
    // at 160 + (150 - 50) / 2 = 210.
    if (confirmRows) {
        top += iConfirmTextH_;
        height = height + iMenuLineH_ / 2 - iConfirmTextH_;
    }
    return top + (height - block) / 2;
}

void GAME::menuDrawList(CANVAS* canvas) {
    txtSelectFont(0);
    const i32 n = menuLastWord();
    // The rows are words 2 to n - 2, so a last word of 3 or less leaves none.
    if (n <= 3) return;
    if (iMenuAlign_ == TEXT_ANCHOR_HCENTER) iMenuTextX_ = iScreenW_ / 2;
    else if (iMenuAlign_ == TEXT_ANCHOR_LEFT) iMenuTextX_ = iMenuPanelX_;
    i32 y = menuFirstRowY(menuGetType(iMenu_) == MENU_TYPE_CONFIRM);
    menuSyncDrawTop();
    i32 selectedY = 0;
    bool selectedShown = false;
    i32 rows = 0;
    for (i32 i = iMenuDrawTop_; i >= 0 && i <= n - 2 && rows < iMaxSubitemsOnScreen_; ++i) {
        // A hidden word takes neither height nor one of the rows allowed on screen, so the rows
        // below it close up.
        if (menuWordHidden(i)) continue;
        ++rows;
        // Only its height is noted now; y still moves on, so the row keeps its place in the list.
        if (i == iMenuSelection_) {
            selectedY = y;
            selectedShown = true;
        } else {
            menuDrawItem(canvas, i, iMenuTextX_, y, iMenuAlign_);
        }
        y += MENU_ROW_PITCH;
    }
    // The selected row last, over its bar; a selection outside the window
    // (none is, normally) draws no bar.
    if (!selectedShown) return;
    const i32 w0 = iMenuItemWidth_ + iMenuLineH_ / 2;
    canvas->gfxSetClip(0, 0, iScreenW_, iScreenH_);
    // The bar is centred on the screen whatever the text alignment, and reaches 2 pixels above and
    // below the line.
    fillRect(canvas, kSelectionFill, (iScreenW_ - w0) / 2, selectedY - 2, w0, iMenuLineH_ + 4);
    menuDrawItem(canvas, iMenuSelection_, iMenuTextX_, selectedY, iMenuAlign_);
    if (pMenuCursor_) {
        pMenuCursor_->actSetPos((iScreenW_ - w0) / 2, selectedY + iMenuLineH_ / 2);
        pMenuCursor_->actDraw(canvas);
    }
}

void GAME::menuDrawItem(CANVAS* canvas, i32 item, i32 x, i32 y, i32 flags) {
    const i32 word = menuWord(item);
    const i32 id = word & MENU_ITEM_TEXT;
    SPRITEBANK* bank = menuBank(15);
    const i32 lockW = menuStepWidth(15, 27);
    // The text moves left by half the lock's width to make room for it. With x at 100, a lock of
    // 10 and a text of 60, the text is drawn at 95 and the lock at 95 + 35 + 2 = 132.
    if (word & MENU_ITEM_LOCKED) x -= lockW / 2;
    if (id == 134) {
        // This row shows its own text followed by the current sound mode, read anew at each
        // drawing, so a changed mode needs no change to the menu's words.
        std::u16string label = txtGetWideText(134);
        label += u": ";
        label += txtGetWideText(iSoundModeText_);
        txtDrawString(canvas, label.c_str(), x, y, flags);
    } else if (iMenu_ == MENU_LANGUAGE && id == MENU_TEXT_NONE) {
        // Language rows carry no text id; the row's position gives the language, and its name
        // comes as a glyph string. A language without a name leaves the row blank.
        const i32 language = txtGetLanguageAt(item - 2);
        if (language >= 0 && size_t(language) < papTxtLanguageNames_.size() && papTxtLanguageNames_[size_t(language)])
            txtDrawGlyphString(canvas, papTxtLanguageNames_[size_t(language)].get(), x, y, flags);
    } else {
        txtDrawText(canvas, id, x, y, flags);
    }
    if ((word & MENU_ITEM_LOCKED) && bank)
        bank->sprDrawStep(canvas, 27, 0, x + (txtGetTextWidth(id) + lockW) / 2 + 2, y + iMenuLineH_ / 2, 0);
}

void GAME::menuDrawScrollArrows(CANVAS* canvas) {
    // No arrows when all visible items fit on the screen.
    if (menuGetType(iMenu_) == MENU_TYPE_TEXT_PAGE || iMaxSubitemsOnScreen_ >= iMenuItemsVisible_) return;
    const i32 cx = iScreenW_ / 2;
    const i32 block = iMenuRowsShown_ * MENU_ROW_PITCH - (MENU_ROW_PITCH - iMenuLineH_);
    const i32 y0 = menuListTop() + (menuListHeight() - block) / 2;
    // In these menus the arrows are drawn nearer the list than the place
    // recorded for their touch zones.
    const bool nearer = iMenu_ == MENU_PAUSE || iMenu_ == MENU_MAIN || iMenu_ == MENU_SOUND ||
                        iMenu_ == MENU_GAME_MODE || iMenu_ == MENU_BOARD_SELECT;
    // The middle of the row that would stand above the first, moved down by half an arrow. With y0
    // at 100, a line of 20, a pitch of 30 and an arrow of 12 this is 86, and the nearer menus draw
    // at 95.
    iArrowUpY_ = y0 + iMenuLineH_ / 2 - MENU_ROW_PITCH + iArrowH_ / 2 + (iMenuLineH_ % 2 ? 1 : 0);
    if (pArrowUp_) {
        pArrowUp_->actSetPos(cx, nearer ? iArrowUpY_ + iArrowH_ * 3 / 4 : iArrowUpY_);
        pArrowUp_->actDraw(canvas);
        // Put back after drawing, so that between frames the actor stands at the recorded height
        // and not at the nearer one.
        pArrowUp_->actSetPos(cx, iArrowUpY_);
        pArrowUp_->actUpdate();
    }
    // The same from the last row downwards: with a block of 110 the numbers above give 225, and
    // 216 when nearer.
    iArrowDownY_ = y0 + block - iMenuLineH_ / 2 + MENU_ROW_PITCH - iArrowH_ / 2 + 1;
    if (pArrowDown_) {
        pArrowDown_->actSetPos(cx, nearer ? iArrowDownY_ - iArrowH_ * 3 / 4 : iArrowDownY_);
        pArrowDown_->actDraw(canvas);
        pArrowDown_->actSetPos(cx, iArrowDownY_);
        pArrowDown_->actUpdate();
    }
}

void GAME::menuDrawConfirm(CANVAS* canvas) {
    const i32 question = menuWord(2) & MENU_ITEM_TEXT;
    const i32 x = (iScreenW_ - iConfirmTextW_) / 2;
    i32 y = menuListTop();
    // A full-screen menu lifts the question by half a line; menuFirstRowY does not follow, so the
    // gap to the rows grows by that much.
    if (menuGetLayout(iMenu_) == MENU_LAYOUT_FULL) y -= iMenuLineH_ / 2;
    txtSelectFont(0);
    txtDrawTextWrapped(canvas, question, x, y, iConfirmTextW_, iConfirmTextH_, 0, TEXT_ANCHOR_HCENTER | TEXT_ANCHOR_TOP);
    menuDrawList(canvas);
}

void GAME::menuDrawSoftkey(CANVAS* canvas, i32 position, i32 icon) {
    const u8 lit = position == 0 ? bSoftLeftLit_ : position == 1 ? bCentreKeyLit_ : bSoftRightLit_;
    const i32 y = iScreenH_;
    // Positions 0, 1 and 2 fall on the left edge, the middle and the right edge: 0, 160 and 320 on
    // a screen 320 wide.
    const i32 x = (position * iScreenW_) / 2;
    const i32 tw = menuStepWidth(17, 0);
    // Icons of the side keys are moved inwards by half the key's width; a key 40 wide puts them at
    // 20 and 300 on that screen.
    const i32 dx = position == 0 ? tw / 2 : position == 2 ? (0 - tw) / 2 : 0;
    // Without an icon the key itself is not drawn either.
    if (icon == -1) return;
    SPRITEBANK* bank = menuBank(17);
    if (bank) bank->sprDrawStep(canvas, position, lit ? 1 : 0, x, y, 0);
    if (position == 1) {
        if (!pSoftkeyCentre_) return;
        pSoftkeyCentre_->actSetAnimation(icon);
        pSoftkeyCentre_->actSetPos(x, y);
        pSoftkeyCentre_->actDraw(canvas);
        pSoftkeyCentre_->actUpdate();
    } else if (bank) {
        bank->sprDrawStep(canvas, icon, 0, x + dx, y, 0);
    }
}

void GAME::menuDrawSoftkeys(CANVAS* canvas) {
    // The label is not drawn as text; it only picks the icon. A label not listed here gives no key
    // at all.
    const i32 label = menuWord(menuLastWord());
    i32 icon = -1;
    if (label == MENU_TEXT_YES || label == MENU_TEXT_OK || label == 153 || label == 212) icon = 3;
    else if (label == MENU_TEXT_NO || label == MENU_TEXT_BACK) icon = 5;
    menuDrawSoftkey(canvas, 2, icon);
}
