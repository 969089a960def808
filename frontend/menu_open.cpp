// Opening menus: the per-menu set-up, the visibility pass, the per-type
// set-up, the two history stacks and the way into the menus from another
// screen.
#include "board/board.types.h"
#include "minigames/session/session.types.h"
#include "frontend/frontend.h"

#include "engine/pack.h"
#include "engine/strings.h"

// Switches from one menu to another and decides which items show, which is selected and how many
// rows fit. Every opening ends in menuOpenEx, which sets up the new menu's items, records the old
// menu and selection in two parallel stacks, then computes metrics, counts, and finally the window
// and touch zones, and requests the next state. menuSetupMenu works on the menu passed in, while
// iMenu_ still names the one being left; menuCountVisible and menuSetupType work on iMenu_ after
// the switch. The counts they share also drive the list drawing and menuRelayout.
void FRONTEND::menuOpen(i32 menu) { menuOpenDefault(menu, true); }

void FRONTEND::menuOpenAt(i32 menu, i32 selection) { menuOpenEx(menu, selection, true); }

// The starting selection need not be a visible item: menuRecountItems raises one that lies before
// the first visible item.
void FRONTEND::menuOpenDefault(i32 menu, bool push) {
    menuOpenEx(menu, menuGetType(menu) == MENU_TYPE_LIST ? 1 : 0, push);
}

// A menu number out of range changes nothing. Otherwise the selection passed in may still be moved
// by the visibility pass, and push = false leaves both history stacks as they are.
void FRONTEND::menuOpenEx(i32 menu, i32 selection, bool push) {
    if (menu < 0 || menu >= MENU_COUNT) {
        sysDebugPrint("menu %d does not exist", menu);
        return;
    }
    // Openings can nest, as the pause menu's does, so the flag is put back to its earlier value
    // instead of being cleared.
    const u8 wasOpening = bMenuOpening_;
    bMenuOpening_ = 1;
    iMenuRowsShownPrev_ = iMenuRowsShown_;
    menuSetupMenu(menu);
    if (menu == MENU_PAUSE && bMenuPortrait_ != (game_.gameIsPortrait() ? 1 : 0)) menuLayout();
    // The old menu and, below, the old selection are each pushed before being overwritten. Pushing
    // both under the same condition keeps entry i of one stack matched to entry i of the other.
    if (push) menuHistoryPush(iMenu_, piMenuHistory_);
    const i32 old = iMenu_;
    iMenu_ = menu;
    if (push) menuHistoryPush(iMenuSelection_, piMenuHistorySel_);
    iMenuSelection_ = selection;
    pMenuItems_ = aMenuItems[size_t(menu)].data();
    // The metrics of the new menu come first: the rows that fit and the touch
    // zones below are computed from them.
    if (!bMenuInGame_) menuLoadBackground(-1);
    else menuLayout();
    menuCountVisible();
    menuSetupType();
    // The transition plays just between two different menus; entering from another screen or
    // reopening the same menu goes straight to the menu state.
    if (game_.iGameState_ == STATE_MENU && menu != old) game_.gameRequestState(STATE_MENU_TRANSITION);
    else game_.gameRequestState(STATE_MENU);
    if (menu != old) iMenuPrev_ = old;
    bMenuOpening_ = wasOpening;
}

// Changes the item table before the items are counted. Flags set here decide which words
// menuRecountItems skips, so a hidden item takes no row, while a locked one keeps its row.
void FRONTEND::menuSetupMenu(i32 menu) {
    // What the menu being left owns (the achievements list owns nothing).
    if (iMenu_ >= 0 && menuGetType(iMenu_) == MENU_TYPE_RESULTS) menuFreeResults();
    switch (menuGetType(menu)) {
    case MENU_TYPE_LIST:
        switch (menu) {
        case MENU_LANGUAGE: menuBuildLanguageMenu(); break;
        case MENU_MAIN: bMenuInGame_ = 0; break;
        case MENU_OPTIONS:
            // These two items are hidden while a game is running and shown again when the menu is
            // opened outside one.
            menuSetItemFlags(bMenuInGame_, menu, menuFindItem(menu, 136), MENU_ITEM_HIDDEN);
            menuSetItemFlags(bMenuInGame_, menu, menuFindItem(menu, 146), MENU_ITEM_HIDDEN);
            break;
        case MENU_PAUSE:
            bMenuInGame_ = 1;
            game_.gameStopAllOverlays();
            menuRememberReturnState();
            // A change of the items opens the pause menu once more, without
            // a push, before this opening goes on.
            menuUpdatePauseItems();
            game_.sndStop();
            break;
        case MENU_MINIGAME_SELECT:
            for (i32 k = 0; k < MINIGAME_LIST_ENTRIES; ++k) {
                const i32 id = mgListId(k);
                const bool open = game_.sessionService().mgIsUnlocked(id, id == MINIGAME_BOSS ? mgListLook(k) : -1);
                menuSetItemFlags(!open, menu, k + MENU_FIRST_ITEM, MENU_ITEM_LOCKED);
            }
            break;
        case MENU_STORY_CONTINUE:
            menuSetItemFlags(!game_.brdHasSavedStory(), menu, menuFindItem(menu, 153), MENU_ITEM_HIDDEN);
            game_.iStartBoard_ = game_.byStoryBoard_;
            break;
        case MENU_SINGLE_CONTINUE:
            menuSetItemFlags(!game_.brdHasSavedSingle(), menu, menuFindItem(menu, 153), MENU_ITEM_HIDDEN);
            game_.iStartBoard_ = game_.bySingleBoard_;
            break;
        case MENU_BOARD_SELECT: {
            const i32 n = aMenuItems[size_t(menu)][0];
            // Board b sits in word b + 2 and is open when bit b is set. With n = 8 the boards are
            // 0 to 4 in words 2 to 6; an unlock value of 5 opens boards 0 and 2 and locks words 3,
            // 5 and 6.
            for (i32 b = 0; b <= n - 4; ++b)
                menuSetItemFlags(!((game_.byBoardsUnlocked_ >> b) & 1), menu, b + 2, MENU_ITEM_LOCKED);
            break;
        }
        default: break;
        }
        break;
    case MENU_TYPE_INSTRUCTIONS:
        // A choice outside the list falls back to page 0.
        byInstructionPage_ = u8(game_.byMinigameChoice_ >= 0 && game_.byMinigameChoice_ < MINIGAME_LIST_ENTRIES ? game_.byMinigameChoice_ : 0);
        menuLayoutInstructions();
        break;
    case MENU_TYPE_CONFIRM:
        if (menu == MENU_QUIT_GAME_CONFIRM) aMenuItems[size_t(menu)][2] = game_.bBoardGame_ ? 140 : 141;
        // The question is hidden from the list so that it is not counted or selected as a row. Its
        // text must be chosen before menuLayoutConfirm measures it.
        menuSetItemFlags(true, menu, 2, MENU_ITEM_HIDDEN);
        menuLayoutConfirm(menu);
        break;
    case MENU_TYPE_ACHIEVEMENTS: menuLayoutAchievements(); break;
    case MENU_TYPE_RESULTS: menuLoadResults(); break;
    default: break;
    }
}

// Items run from MENU_FIRST_ITEM to word n - 2. With none visible, first, last and last page top
// stay -1 and no rows are shown.
void FRONTEND::menuRecountItems() {
    const i32 n = menuLastWord();
    iMenuItemsVisible_ = 0;
    iMenuFirstItem_ = -1;
    iMenuLastItem_ = -1;
    for (i32 i = MENU_FIRST_ITEM; i <= n - 2; ++i) {
        if (menuWordHidden(i)) continue;
        ++iMenuItemsVisible_;
        if (iMenuFirstItem_ == -1) iMenuFirstItem_ = i;
        iMenuLastItem_ = i;
    }
    if (iMenuSelection_ < iMenuFirstItem_) iMenuSelection_ = iMenuFirstItem_;
    // A selection from elsewhere (a saved value, a search that found nothing)
    // lands on the nearest visible item.
    if (iMenuItemsVisible_ > 0) {
        if (iMenuSelection_ > iMenuLastItem_) iMenuSelection_ = iMenuLastItem_;
        if (menuWordHidden(iMenuSelection_)) {
            // Searches outward one step at a time, earlier item first: with 5 hidden and 4 and 6
            // visible it picks 4. The loop ends because the first and last items are visible and
            // the selection lies between them.
            for (i32 d = 1;; ++d) {
                if (iMenuSelection_ - d >= iMenuFirstItem_ && !menuWordHidden(iMenuSelection_ - d)) {
                    iMenuSelection_ -= d;
                    break;
                }
                if (iMenuSelection_ + d <= iMenuLastItem_ && !menuWordHidden(iMenuSelection_ + d)) {
                    iMenuSelection_ += d;
                    break;
                }
            }
        }
    }
    // At least one row is kept even when the computed height has no room for it.
    if (iMaxSubitemsOnScreen_ < 1) iMaxSubitemsOnScreen_ = 1;
    iMenuRowsShown_ = iMaxSubitemsOnScreen_ < iMenuItemsVisible_ ? iMaxSubitemsOnScreen_ : iMenuItemsVisible_;
    iMenuLastPageTop_ = -1;
    i32 count = 0;
    // Finds the top of the last full window by counting visible items backwards. For items 2 to 8
    // with 5 hidden and 4 rows it counts 8, 7, 6, 4, so scrolling stops with 4 on top.
    for (i32 i = iMenuLastItem_; i >= 2 && count < iMenuRowsShown_; --i) {
        if (menuWordHidden(i)) continue;
        ++count;
        iMenuLastPageTop_ = i;
    }
}

// The row count depends on the number of visible items, and the window values depend on the row
// count. The first pass supplies the items, the second the window.
void FRONTEND::menuCountVisible() {
    const i32 n = menuLastWord();
    sysDebugPrint("MENU_CURRENT_LAST_ITEM_INDEX %d", n - 2);
    // While the rows are measured the list counts as fitting: no arrow room.
    iMaxSubitemsOnScreen_ = 100;
    menuRecountItems();
    iMaxSubitemsOnScreen_ = menuRowsOnScreen();
    sysDebugPrint("iMaxSubitemsOnScreen_ %d", iMaxSubitemsOnScreen_);
    sysDebugPrint("iMenuItemsVisible_%d", iMenuItemsVisible_);
    menuRecountItems();
}

// Runs after the metrics and counts. Any touch scrolling still in progress is stopped, as it
// belonged to the earlier content.
void FRONTEND::menuSetupType() {
    game_.iTouchScrollSteps_ = 0;
    game_.iTouchScrollSpeed_ = 0;
    switch (menuGetType(iMenu_)) {
    case MENU_TYPE_LIST:
    case MENU_TYPE_CONFIRM:
        game_.iMenuAlign_ = TEXT_ANCHOR_HCENTER;
        menuMeasureSelected();
        menuPlaceWindow();
        break;
    case MENU_TYPE_TEXT_PAGE:
        game_.iMenuAlign_ = TEXT_ANCHOR_HCENTER;
        if (iMenu_ == MENU_HELP_PAGE_4) {
            menuBuildHelpPage4();
        } else if (iMenu_ == MENU_HELP_OPTIONS) {
            menuBuildHelpOptions();
        } else {
            game_.txtSelectFont(0);
            // The page's width leaves out both side margins, and its height leaves out the lower
            // half of the title frame plus a quarter line of space.
            game_.menuSetTextPage(menuWord(2) & MENU_ITEM_TEXT, game_.iScreenW_ - 2 * iMenuMargin_,
                            iMenuTextH_ - (iMenuTitleBoxH_ / 2 + game_.iMenuLineH_ / 4));
        }
        break;
    case MENU_TYPE_INSTRUCTIONS: game_.iMenuAlign_ = TEXT_ANCHOR_HCENTER; break;
    default: break;
    }
    // Comes last because the touch zones depend on the window or text just placed.
    game_.tchLayoutMenu();
}

// The newest entry is at index 0 and the deepest one drops out. A stack of the wrong size is first
// refilled with -1, losing its contents.
void FRONTEND::menuHistoryPush(i32 value, std::vector<i32>& stack) {
    if (stack.size() != size_t(MENU_HISTORY_DEPTH)) stack.assign(MENU_HISTORY_DEPTH, -1);
    for (i32 i = MENU_HISTORY_DEPTH - 1; i > 0; --i) stack[size_t(i)] = stack[size_t(i - 1)];
    stack[0] = value;
}

// An unused entry, -1, is returned as 2. Since the deepest entry is not cleared, popping past the
// depth of a full stack returns that entry again and again.
i32 FRONTEND::menuHistoryPop(std::vector<i32>& stack) {
    if (stack.size() != size_t(MENU_HISTORY_DEPTH)) stack.assign(MENU_HISTORY_DEPTH, -1);
    const i32 top = stack[0];
    // The deepest entry keeps its value.
    for (i32 i = 0; i < MENU_HISTORY_DEPTH - 1; ++i) stack[size_t(i)] = stack[size_t(i + 1)];
    return top < 0 ? 2 : top;
}

// Looks without removing; unlike the pop, it returns an unused entry as -1.
i32 FRONTEND::menuHistoryTop() const { return piMenuHistory_.empty() ? -1 : piMenuHistory_[0]; }

// The music starts after everything has been stopped, or it would be silenced too.
void FRONTEND::menuLeaveScreen() {
    game_.sndStop();
    game_.sndStopAll(true);
    if (game_.pPack_) game_.pPack_->pakClose();
    game_.sndPlay(SOUND_MENU_MUSIC, SOUND_LOOP);
}
