// The drawing of the shared text page (the help pages, the instructions and
// the in-game message box), the confirmation question above its yes and no
// rows, and the instruction pages with their title and side arrows.
#include "frontend/frontend.h"

#include "engine/actor.h"

void FRONTEND::menuDrawTextPage(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h, bool centred) {
    canvas->gfxSetClip(0, 0, game_.iScreenW_, game_.iScreenH_);
    game_.txtSelectFont(0);
    const bool overflows = game_.iTextLines_ > game_.iTextLinesPerPage_;
    if (overflows) {
        y += game_.iArrowH_;
        h -= 2 * game_.iArrowH_;
    }
    const i32 gap = game_.txtGetLineGap();
    const i32 pitch = game_.iFontHeight_ + gap;
    const i32 block = game_.iTextLinesShown_ * pitch - gap;
    if (centred) y += (h - block) / 2;
    i32 ty = y;
    for (i32 k = game_.iTextScroll_; k < game_.iTextScroll_ + game_.iTextLinesShown_ && k < game_.iTextLines_; ++k) {
        if (k < 0 || size_t(k) >= game_.paTextLines_.size()) break;
        const TEXTLINE& line = game_.paTextLines_[size_t(k)];
        if (line.iLine_ >= 0 && line.iTextId_ != -100)
            game_.txtDrawTextWrapped(canvas, line.iTextId_, x, ty, w, game_.iFontHeight_, line.iLine_, iMenuAlign_);
        ty += game_.iFontHeight_;
    }
    if (!overflows) return;
    // Each arrow shows only when the page can scroll that way.
    game_.iArrowUpY_ = y;
    if (game_.iTextScroll_ > 0 && pArrowUp_) {
        pArrowUp_->actSetPos(game_.iScreenW_ / 2, y);
        pArrowUp_->actDraw(canvas);
        pArrowUp_->actUpdate();
    }
    game_.iArrowDownY_ = y + block;
    if (game_.iTextScroll_ < game_.iTextLines_ - game_.iTextLinesPerPage_ && pArrowDown_) {
        pArrowDown_->actSetPos(game_.iScreenW_ / 2, y + block);
        pArrowDown_->actDraw(canvas);
        pArrowDown_->actUpdate();
    }
}

void FRONTEND::menuDrawMenuTextPage(CANVAS* canvas) {
    const i32 m = iMenuTitleBoxH_ / 2 + game_.iMenuLineH_ / 4;
    menuDrawTextPageCentred(canvas, iMenuMargin_, iMenuTextY_ + m, game_.iScreenW_ - 2 * iMenuMargin_, iMenuTextH_ - m);
}

void FRONTEND::menuDrawInstructions(CANVAS* canvas) {
    game_.txtSelectFont(0);
    game_.txtDrawTextWrapped(canvas, 158 + byInstructionPage_, iMenuMargin_, iMenuTextY_, game_.iScreenW_ - 2 * iMenuMargin_,
                       game_.iScreenH_, 0, TEXT_ANCHOR_HCENTER | TEXT_ANCHOR_TOP);
    menuDrawMenuTextPage(canvas);
    menuDrawSideArrows(canvas, iMenuTextY_ + game_.iMenuLineH_ / 2);
}

void FRONTEND::menuDrawSideArrows(CANVAS* canvas, i32 y) {
    game_.txtSelectFont(0);
    const i32 tw = game_.txtGetTextWidth(158 + byInstructionPage_);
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
