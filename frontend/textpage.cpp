// The shared text page: lines of texts wrapped to a box, filled here (drawn
// by textpage_render.cpp); the help pages and instruction pages built on it.
#include "minigames/session/session.h"
#include "game/game.h"

#include "engine/strings.h"

#include <algorithm>

void GAME::menuFillTextPage(i32 count, const i32* textIds, i32 width, i32 height) {
    if (paTextLines_.size() != size_t(TEXT_PAGE_MAX_LINES)) paTextLines_.assign(TEXT_PAGE_MAX_LINES, TEXTLINE{});
    const i32 gap = txtGetLineGap();
    // No font loaded gives a zero pitch: a page of no lines, never a division by zero.
    const i32 pitch = std::max(1, iFontHeight_ + gap);
    iTextLinesPerPage_ = (height + gap) / pitch;
    iTextScroll_ = 0;
    iTextLines_ = 0;
    bool full = false;
    for (i32 k = 0; k < count && textIds && !full; ++k) {
        const i32 id = textIds[k];
        const i32 n = std::max(1, txtCountLines(id, width));
        for (i32 line = 0; line < n; ++line) {
            if (iTextLines_ >= TEXT_PAGE_MAX_LINES) {
                sysDebugPrint("text page full: %d lines, text %d cut", TEXT_PAGE_MAX_LINES, id);
                full = true;
                break;
            }
            paTextLines_[size_t(iTextLines_)] = TEXTLINE{id, line};
            ++iTextLines_;
        }
    }
    if (iTextLines_ > iTextLinesPerPage_) {
        // The page scrolls: room for the up and down arrows.
        height -= 2 * iArrowH_;
        iTextLinesPerPage_ = (height + gap) / pitch;
    }
    iTextLinesShown_ = std::min(iTextLinesPerPage_, iTextLines_);
}

void GAME::menuSetTextPage(i32 id, i32 width, i32 height) {
    if (piTextIds_.empty()) piTextIds_.assign(1, 0);
    piTextIds_[0] = id;
    menuFillTextPage(1, piTextIds_.data(), width, height);
}

i32 GAME::menuTextHeight(i32 id, i32 width, i32 font) {
    txtSelectFont(font);
    const i32 gap = txtGetLineGap();
    return txtCountLines(id, width) * (iFontHeight_ + gap) - gap;
}

void GAME::menuBuildInstructions(i32 w, i32 h, bool inGame) {
    i32 n = byInstructionPage_;
    if (inGame) {
        n = session().iMinigame_ >= 0 ? session().iMinigame_ : byMinigameChoice_;
        if (session().iMinigame_ == 10) n += session().iMgVariant_ == 1 ? 1 : session().iMgVariant_ == 2 ? 2 : 0;
    }
    // Pages 0-12 only: the texts of other numbers do not exist.
    if (n < 0 || n > 12) n = 0;
    const i32 ids[6] = {191, 295 + 3 * n, MENU_TEXT_NONE, 192, 263, 334 + n};
    txtSelectFont(0);
    if (inGame) hudOpenMessageList(6, ids, w, h);
    else menuFillTextPage(6, ids, w, h);
}

void GAME::menuLayoutInstructions() {
    menuBuildInstructions(iScreenW_ - 2 * iMenuMargin_, iMenuTextH_ - iMenuLineH_ - iMenuLineH_ / 2, false);
    tchLayoutMenu();
}

void GAME::menuFlipInstructions() {
    if (inpIsPressed(KEY_LEFT)) {
        byInstructionPage_ = byInstructionPage_ == 0 || byInstructionPage_ > 12 ? 12 : u8(byInstructionPage_ - 1);
        menuLayoutInstructions();
    } else if (inpIsPressed(KEY_RIGHT)) {
        byInstructionPage_ = byInstructionPage_ >= 12 ? 0 : u8(byInstructionPage_ + 1);
        menuLayoutInstructions();
    }
}

void GAME::menuBuildHelpPage4() {
    static const i32 ids[] = {263, 349};
    txtSelectFont(0);
    menuFillTextPage(2, ids, iScreenW_ - 2 * iMenuMargin_, iMenuTextH_ - iMenuLineH_ - iMenuLineH_ / 2);
}

void GAME::menuBuildHelpOptions() {
    static const i32 ids[] = {271, 273, 274, 275, MENU_TEXT_NONE, 276, 277, MENU_TEXT_NONE, 279, MENU_TEXT_NONE, 280};
    txtSelectFont(0);
    menuFillTextPage(11, ids, iScreenW_ - 2 * iMenuMargin_, iMenuTextH_ - iMenuLineH_ - iMenuLineH_ / 2);
}
