// The help pages and the instruction pages, built on the shared text page
// (game/text/page.cpp).
#include "minigames/session/session.types.h"
#include "frontend/frontend.h"

#include "engine/strings.h"

#include <algorithm>

// Shared by the menu's instruction pages and the page opened during a minigame. In a game the
// entry comes from the running minigame and its look, otherwise from byInstructionPage_; the same
// six texts then go to the message box or to the menu's text page.
void FRONTEND::menuBuildInstructions(i32 w, i32 h, bool inGame) {
    i32 n = byInstructionPage_;
    if (inGame) {
        // A variant of 0, or one at or beyond MINIGAME_BOSS_LOOKS, counts as look 0.
        const i32 look = game_.iMgVariant_ > 0 && game_.iMgVariant_ < MINIGAME_BOSS_LOOKS ? game_.iMgVariant_ : 0;
        n = game_.iMinigame_ >= 0 ? mgListEntry(game_.iMinigame_, look) : game_.byMinigameChoice_;
    }
    // A page for each entry of the list: the texts of other numbers do not exist.
    if (n < 0 || n >= MINIGAME_LIST_ENTRIES) n = 0;
    // Entry texts are three numbers apart in the first block and one apart in the second: n = 2
    // takes MENU_TEXT_INSTRUCTIONS + 6 and MENU_TEXT_INSTRUCTIONS_END + 2.
    const i32 ids[6] = {191, MENU_TEXT_INSTRUCTIONS + 3 * n, MENU_TEXT_NONE, 192, 263, MENU_TEXT_INSTRUCTIONS_END + n};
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
        // Left from page 0 wraps to the last page, and so does a number past the list. Left is
        // tested first, so it wins when both keys are down.
        byInstructionPage_ = byInstructionPage_ == 0 || byInstructionPage_ >= MINIGAME_LIST_ENTRIES ? u8(MINIGAME_LIST_ENTRIES - 1)
                                                                                                  : u8(byInstructionPage_ - 1);
        menuLayoutInstructions();
    } else if (game_.inpIsPressed(KEY_RIGHT)) {
        byInstructionPage_ = byInstructionPage_ >= MINIGAME_LIST_ENTRIES - 1 ? 0 : u8(byInstructionPage_ + 1);
        menuLayoutInstructions();
    }
}

void FRONTEND::menuBuildHelpPage4() {
    static const i32 ids[] = {263, 349};
    game_.txtSelectFont(0);
    game_.menuFillTextPage(2, ids, game_.iScreenW_ - 2 * iMenuMargin_, iMenuTextH_ - game_.iMenuLineH_ - game_.iMenuLineH_ / 2);
}

void FRONTEND::menuBuildHelpOptions() {
    // The count passed below must match this list, its MENU_TEXT_NONE entries included.
    static const i32 ids[] = {271, 273, 274, 275, MENU_TEXT_NONE, 276, 277, MENU_TEXT_NONE, 279, MENU_TEXT_NONE, 280};
    game_.txtSelectFont(0);
    game_.menuFillTextPage(11, ids, game_.iScreenW_ - 2 * iMenuMargin_, iMenuTextH_ - game_.iMenuLineH_ - game_.iMenuLineH_ / 2);
}
