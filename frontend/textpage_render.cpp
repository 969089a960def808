// The drawing of the shared text page (the help pages, the instructions and
// the in-game message box), the confirmation question above its yes and no
// rows, and the instruction pages with their title and side arrows.
#include "game/game.h"

#include "engine/actor.h"

void GAME::menuDrawTextPage(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h, bool centred) {
    canvas->gfxSetClip(0, 0, iScreenW_, iScreenH_);
    txtSelectFont(0);
    const bool overflows = iTextLines_ > iTextLinesPerPage_;
    if (overflows) {
        y += iArrowH_;
        h -= 2 * iArrowH_;
    }
    const i32 gap = txtGetLineGap();
    const i32 pitch = iFontHeight_ + gap;
    const i32 block = iTextLinesShown_ * pitch - gap;
    if (centred) y += (h - block) / 2;
    i32 ty = y;
    for (i32 k = iTextScroll_; k < iTextScroll_ + iTextLinesShown_ && k < iTextLines_; ++k) {
        if (k < 0 || size_t(k) >= paTextLines_.size()) break;
        const TEXTLINE& line = paTextLines_[size_t(k)];
        if (line.iLine_ >= 0 && line.iTextId_ != -100)
            txtDrawTextWrapped(canvas, line.iTextId_, x, ty, w, iFontHeight_, line.iLine_, iMenuAlign_);
        ty += iFontHeight_;
    }
    if (!overflows) return;
    // Each arrow shows only when the page can scroll that way.
    iArrowUpY_ = y;
    if (iTextScroll_ > 0 && pArrowUp_) {
        pArrowUp_->actSetPos(iScreenW_ / 2, y);
        pArrowUp_->actDraw(canvas);
        pArrowUp_->actUpdate();
    }
    iArrowDownY_ = y + block;
    if (iTextScroll_ < iTextLines_ - iTextLinesPerPage_ && pArrowDown_) {
        pArrowDown_->actSetPos(iScreenW_ / 2, y + block);
        pArrowDown_->actDraw(canvas);
        pArrowDown_->actUpdate();
    }
}

void GAME::menuDrawMenuTextPage(CANVAS* canvas) {
    const i32 m = iMenuTitleBoxH_ / 2 + iMenuLineH_ / 4;
    menuDrawTextPageCentred(canvas, iMenuMargin_, iMenuTextY_ + m, iScreenW_ - 2 * iMenuMargin_, iMenuTextH_ - m);
}

void GAME::menuDrawInstructions(CANVAS* canvas) {
    txtSelectFont(0);
    txtDrawTextWrapped(canvas, 158 + byInstructionPage_, iMenuMargin_, iMenuTextY_, iScreenW_ - 2 * iMenuMargin_,
                       iScreenH_, 0, TEXT_ANCHOR_HCENTER | TEXT_ANCHOR_TOP);
    menuDrawMenuTextPage(canvas);
    menuDrawSideArrows(canvas, iMenuTextY_ + iMenuLineH_ / 2);
}

void GAME::menuDrawSideArrows(CANVAS* canvas, i32 y) {
    txtSelectFont(0);
    const i32 tw = txtGetTextWidth(158 + byInstructionPage_);
    const i32 lx = (iScreenW_ - tw) / 2 - 5;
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

void GAME::menuDrawConfirm(CANVAS* canvas) {
    const i32 question = menuWord(2) & MENU_ITEM_TEXT;
    const i32 x = (iScreenW_ - iConfirmTextW_) / 2;
    i32 y = menuListTop();
    // Half a line higher on the full-screen layout.
    if (menuGetLayout(iMenu_) == MENU_LAYOUT_FULL) y -= iMenuLineH_ / 2;
    txtSelectFont(0);
    txtDrawTextWrapped(canvas, question, x, y, iConfirmTextW_, iConfirmTextH_, 0, TEXT_ANCHOR_HCENTER | TEXT_ANCHOR_TOP);
    menuDrawList(canvas);
}
