// The help pages and the instruction pages, built on the shared text page
// (game/text/page.cpp).
#include "minigames/session/session.types.h"
#include "frontend/frontend.h"

#include "engine/strings.h"

#include <algorithm>

void FRONTEND::menuBuildInstructions(i32 w, i32 h, bool inGame) {
    i32 n = byInstructionPage_;
    if (inGame) {
        n = game_.iMinigame_ >= 0 ? game_.iMinigame_ : game_.byMinigameChoice_;
        if (game_.iMinigame_ == 10) n += game_.iMgVariant_ == 1 ? 1 : game_.iMgVariant_ == 2 ? 2 : 0;
    }
    // Pages 0-12 only: the texts of other numbers do not exist.
    if (n < 0 || n > 12) n = 0;
    const i32 ids[6] = {191, 295 + 3 * n, MENU_TEXT_NONE, 192, 263, 334 + n};
    game_.txtSelectFont(0);
    if (inGame) game_.hudOpenMessageList(6, ids, w, h);
    else game_.menuFillTextPage(6, ids, w, h);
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
    game_.menuFillTextPage(2, ids, game_.iScreenW_ - 2 * iMenuMargin_, iMenuTextH_ - game_.iMenuLineH_ - game_.iMenuLineH_ / 2);
}

void FRONTEND::menuBuildHelpOptions() {
    static const i32 ids[] = {271, 273, 274, 275, MENU_TEXT_NONE, 276, 277, MENU_TEXT_NONE, 279, MENU_TEXT_NONE, 280};
    game_.txtSelectFont(0);
    game_.menuFillTextPage(11, ids, game_.iScreenW_ - 2 * iMenuMargin_, iMenuTextH_ - game_.iMenuLineH_ - game_.iMenuLineH_ / 2);
}
