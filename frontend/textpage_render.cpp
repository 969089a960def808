// The menus' text pages drawn on the shared page (game/text/page.cpp): the
// help pages, the confirmation question above its yes and no rows, and the
// instruction pages with their title and side arrows.
#include "frontend/frontend.h"

#include "engine/actor.h"
#include "engine/canvas.h"

void FRONTEND::menuDrawMenuTextPage(CANVAS* canvas) {
    const i32 m = iMenuTitleBoxH_ / 2 + game_.iMenuLineH_ / 4;
    game_.menuDrawTextPageCentred(canvas, iMenuMargin_, iMenuTextY_ + m, game_.iScreenW_ - 2 * iMenuMargin_, iMenuTextH_ - m);
}

void FRONTEND::menuDrawInstructions(CANVAS* canvas) {
    game_.txtSelectFont(0);
    game_.txtDrawTextWrapped(canvas, MENU_TEXT_MINIGAME_NAMES + byInstructionPage_, iMenuMargin_, iMenuTextY_, game_.iScreenW_ - 2 * iMenuMargin_,
                       game_.iScreenH_, 0, TEXT_ANCHOR_HCENTER | TEXT_ANCHOR_TOP);
    menuDrawMenuTextPage(canvas);
    menuDrawSideArrows(canvas, iMenuTextY_ + game_.iMenuLineH_ / 2);
}

void FRONTEND::menuDrawSideArrows(CANVAS* canvas, i32 y) {
    game_.txtSelectFont(0);
    const i32 tw = game_.txtGetTextWidth(MENU_TEXT_MINIGAME_NAMES + byInstructionPage_);
    const i32 lx = (game_.iScreenW_ - tw) / 2 - 5;
    const i32 rx = lx + tw + 10;
    if (pArrowLeft_) {
        pArrowLeft_->actSetPos(lx, y);
        pArrowLeft_->actDraw(canvas);
        pArrowLeft_->actUpdate();
    }
    if (pArrowRight_) {
        pArrowRight_->actSetPos(rx, y);
        pArrowRight_->actDraw(canvas);
        pArrowRight_->actUpdate();
    }
}

void FRONTEND::menuDrawConfirm(CANVAS* canvas) {
    const i32 question = menuWord(2) & MENU_ITEM_TEXT;
    const i32 x = (game_.iScreenW_ - iConfirmTextW_) / 2;
    i32 y = menuListTop();
    // Half a line higher on the full-screen layout.
    if (menuGetLayout(iMenu_) == MENU_LAYOUT_FULL) y -= game_.iMenuLineH_ / 2;
    game_.txtSelectFont(0);
    game_.txtDrawTextWrapped(canvas, question, x, y, iConfirmTextW_, iConfirmTextH_, 0, TEXT_ANCHOR_HCENTER | TEXT_ANCHOR_TOP);
    menuDrawList(canvas);
}
