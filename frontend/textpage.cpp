// The shared text page: lines of texts wrapped to a box, filled here (drawn
// by textpage_render.cpp); the help pages and instruction pages built on it.
#include "minigames/session/session.h"
#include "frontend/frontend.h"

#include "engine/strings.h"

#include <algorithm>

void FRONTEND::menuFillTextPage(i32 count, const i32* textIds, i32 width, i32 height) {
    if (game_.paTextLines_.size() != size_t(TEXT_PAGE_MAX_LINES)) game_.paTextLines_.assign(TEXT_PAGE_MAX_LINES, TEXTLINE{});
    const i32 gap = game_.txtGetLineGap();
    // No font loaded gives a zero pitch: a page of no lines, never a division by zero.
    const i32 pitch = std::max(1, game_.iFontHeight_ + gap);
    game_.iTextLinesPerPage_ = (height + gap) / pitch;
    game_.iTextScroll_ = 0;
    game_.iTextLines_ = 0;
    bool full = false;
    for (i32 k = 0; k < count && textIds && !full; ++k) {
        const i32 id = textIds[k];
        const i32 n = std::max(1, game_.txtCountLines(id, width));
        for (i32 line = 0; line < n; ++line) {
            if (game_.iTextLines_ >= TEXT_PAGE_MAX_LINES) {
                sysDebugPrint("text page full: %d lines, text %d cut", TEXT_PAGE_MAX_LINES, id);
                full = true;
                break;
            }
            game_.paTextLines_[size_t(game_.iTextLines_)] = TEXTLINE{id, line};
            ++game_.iTextLines_;
        }
    }
    if (game_.iTextLines_ > game_.iTextLinesPerPage_) {
        // The page scrolls: room for the up and down arrows.
        height -= 2 * game_.iArrowH_;
        game_.iTextLinesPerPage_ = (height + gap) / pitch;
    }
    game_.iTextLinesShown_ = std::min(game_.iTextLinesPerPage_, game_.iTextLines_);
}

void FRONTEND::menuSetTextPage(i32 id, i32 width, i32 height) {
    if (game_.piTextIds_.empty()) game_.piTextIds_.assign(1, 0);
    game_.piTextIds_[0] = id;
    menuFillTextPage(1, game_.piTextIds_.data(), width, height);
}

i32 FRONTEND::menuTextHeight(i32 id, i32 width, i32 font) {
    game_.txtSelectFont(font);
    const i32 gap = game_.txtGetLineGap();
    return game_.txtCountLines(id, width) * (game_.iFontHeight_ + gap) - gap;
}

void FRONTEND::menuBuildInstructions(i32 w, i32 h, bool inGame) {
    i32 n = byInstructionPage_;
    if (inGame) {
        n = game_.session().iMinigame_ >= 0 ? game_.session().iMinigame_ : game_.byMinigameChoice_;
        if (game_.session().iMinigame_ == 10) n += game_.session().iMgVariant_ == 1 ? 1 : game_.session().iMgVariant_ == 2 ? 2 : 0;
    }
    // Pages 0-12 only: the texts of other numbers do not exist.
    if (n < 0 || n > 12) n = 0;
    const i32 ids[6] = {191, 295 + 3 * n, MENU_TEXT_NONE, 192, 263, 334 + n};
    game_.txtSelectFont(0);
    if (inGame) game_.hudOpenMessageList(6, ids, w, h);
    else menuFillTextPage(6, ids, w, h);
}

void FRONTEND::menuLayoutInstructions() {
    menuBuildInstructions(game_.iScreenW_ - 2 * iMenuMargin_, iMenuTextH_ - game_.iMenuLineH_ - game_.iMenuLineH_ / 2, false);
    game_.tchLayoutMenu();
}

void FRONTEND::menuFlipInstructions() {
    if (game_.inpIsPressed(KEY_LEFT)) {
        byInstructionPage_ = byInstructionPage_ == 0 || byInstructionPage_ > 12 ? 12 : u8(byInstructionPage_ - 1);
        menuLayoutInstructions();
    } else if (game_.inpIsPressed(KEY_RIGHT)) {
        byInstructionPage_ = byInstructionPage_ >= 12 ? 0 : u8(byInstructionPage_ + 1);
        menuLayoutInstructions();
    }
}

void FRONTEND::menuBuildHelpPage4() {
    static const i32 ids[] = {263, 349};
    game_.txtSelectFont(0);
    menuFillTextPage(2, ids, game_.iScreenW_ - 2 * iMenuMargin_, iMenuTextH_ - game_.iMenuLineH_ - game_.iMenuLineH_ / 2);
}

void FRONTEND::menuBuildHelpOptions() {
    static const i32 ids[] = {271, 273, 274, 275, MENU_TEXT_NONE, 276, 277, MENU_TEXT_NONE, 279, MENU_TEXT_NONE, 280};
    game_.txtSelectFont(0);
    menuFillTextPage(11, ids, game_.iScreenW_ - 2 * iMenuMargin_, iMenuTextH_ - game_.iMenuLineH_ - game_.iMenuLineH_ / 2);
}
