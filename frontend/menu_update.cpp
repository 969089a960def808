// The menus every frame: the update of the menu state and of the menu
// transition, navigation over the visible items, the list window, text-page
// scrolling, the selected item's width and the pause items.
#include "minigames/session/session.types.h"
#include "frontend/frontend.h"

#include "engine/actor.h"

#include <vector>

namespace {
// A full-screen transition whose animation never ends (it loops, or the
// data lacks it) ends after two seconds of frames.
constexpr i32 kTransitionMaxFrames = 2000 / 63 + 1;
} // namespace

// Runs the open menu for one frame, or the change from one menu to the next. menuUpdate first
// brings the record up to date (soft keys, pause items) and moves the selection, and only then
// looks up and runs the action of a pressed key. menuStartBackTransition and menuUpdateTransition
// form a pair that switches the background animation and switches it back. Navigation, window
// placement and measuring share iMenuSelection_ and iMenuTop_, which are word indexes into the
// record, not row numbers, so hidden items have to be stepped over everywhere.
void FRONTEND::menuAnimateBackground() {
    if (pMenuBack2_) pMenuBack2_->actUpdate();
    if (pMenuBack_) pMenuBack_->actUpdate();
}

void FRONTEND::menuUpdate() {
    if (!bMenuInGame_) menuAnimateBackground();
    if (game_.pMenuCursor_) game_.pMenuCursor_->actUpdate();
    // The background and the cursor keep moving even when no menu is open.
    if (iMenu_ < 0 || iMenu_ >= MENU_COUNT || !pMenuItems_) return;
    const i32 n = menuLastWord();
    switch (menuGetType(iMenu_)) {
    case MENU_TYPE_LIST:
    case MENU_TYPE_CONFIRM:
        // A shorter record, such as the all-zero one of MENU_EMPTY, has no left key to write to.
        if (n >= 3) {
            // A locked item takes both the text and the action from the left key. KEY_SELECT runs
            // that same word, so it is blocked too.
            const bool locked = (menuWord(iMenuSelection_) & MENU_ITEM_LOCKED) != 0;
            pMenuItems_[n - 1] = locked ? MENU_TEXT_NONE : MENU_TEXT_OK;
            aMenuActions[size_t(iMenu_)][size_t(n - 1)] = s8(locked ? MENU_ACTION_NONE : MENU_ACTION_SELECT);
        }
        menuNavigate();
        break;
    case MENU_TYPE_TEXT_PAGE: game_.menuScrollTextPage(); break;
    case MENU_TYPE_INSTRUCTIONS:
        menuFlipInstructions();
        game_.menuScrollTextPage();
        break;
    case MENU_TYPE_ACHIEVEMENTS: menuScrollAchievements(); break;
    case MENU_TYPE_RESULTS: menuAnimateResults(); break;
    default: break;
    }
    if (iMenu_ == MENU_MAIN && n >= 2) {
        // In the catalogue this item has the same action as the right key, so the key is blanked
        // while the item is selected.
        const bool exitSelected = (menuWord(iMenuSelection_) & MENU_ITEM_TEXT) == 128;
        pMenuItems_[n] = exitSelected ? MENU_TEXT_NONE : 210;
        aMenuActions[MENU_MAIN][size_t(n)] = s8(exitSelected ? MENU_ACTION_NONE : MENU_ACTION_EXIT);
    } else if (iMenu_ == MENU_PAUSE) {
        menuUpdatePauseItems();
    }
    // The actions are read from the record as it is now: the patches above
    // take effect in this frame.
    auto actionOf = [this](i32 word) -> i32 {
        if (word < 0 || word >= MENU_RECORD_WORDS) return MENU_ACTION_NONE;
        return aMenuActions[size_t(iMenu_)][size_t(word)];
    };
    // Read again because menuUpdatePauseItems may just have reopened the menu.
    const i32 last = menuLastWord();
    if (game_.inpIsPressed(KEY_SOFT_LEFT)) {
        menuRunAction(actionOf(last - 1));
        // Cleared after the action, so it also replaces a highlight that the action may have set.
        iMenuHighlight_ = -1;
    } else if (game_.inpIsPressed(KEY_SOFT_RIGHT)) {
        menuRunAction(actionOf(last));
        iMenuHighlight_ = -1;
    } else if (game_.inpIsPressed(KEY_SELECT)) {
        menuRunAction(actionOf(last - 1));
        iMenuHighlight_ = -1;
    }
}

// Call it once for each full-screen transition. Animation 1 becomes 3 here and goes back to 1 in
// menuUpdateTransition; a second call in between would leave it two too high.
void FRONTEND::menuStartBackTransition() {
    iMenuTransitionFrames_ = 0;
    if (!pMenuBack_) return;
    pMenuBack_->actSetAnimation(pMenuBack_->actGetAnimation() + 2);
}

void FRONTEND::menuUpdateTransition() {
    if (!bMenuInGame_) menuAnimateBackground();
    if (menuGetLayout(iMenu_) == MENU_LAYOUT_PANEL && menuGetLayout(iMenuPrev_) == MENU_LAYOUT_PANEL) {
        // Between two panels no animation plays, only a countdown: from 3, the third call asks for
        // STATE_MENU.
        iMenuTransition_ -= 1;
        if (iMenuTransition_ <= 0) game_.gameRequestState(STATE_MENU);
        return;
    }
    ++iMenuTransitionFrames_;
    // Without a background actor the transition ends at once, which also keeps the null pointer
    // out of the test below.
    bool ended = !pMenuBack_ || pMenuBack_->actIsAnimationFinished();
    if (!ended) {
        // A looping animation never reports its end: it ends once it has
        // played through. One that the bank lacks ends at once.
        ended = (pMenuBack_->bAnimLoops_ && pMenuBack_->bAnimEnded_) || pMenuBack_->actGetStepCount() == 0 ||
                iMenuTransitionFrames_ >= kTransitionMaxFrames;
    }
    if (!ended) return;
    if (pMenuBack_) pMenuBack_->actSetAnimation(pMenuBack_->actGetAnimation() - 2);
    game_.gameRequestState(STATE_MENU);
}

// Moves to the next visible item and wraps at both ends. The window scrolls only when the
// selection leaves its first or last shown row.
void FRONTEND::menuNavigate() {
    if (!menuHasItemList(iMenu_) || iMenuItemsVisible_ <= 0) return;
    i32 sel = iMenuSelection_;
    i32 top = iMenuTop_;
    const i32 first = iMenuFirstItem_;
    const i32 last = iMenuLastItem_;
    if (game_.inpIsPressed(KEY_UP)) {
        if (sel == top) {
            do {
                --top;
                --sel;
            } while (menuWordHidden(top) && top > first);
            while (menuWordHidden(sel) && sel > first) --sel;
            // Up from the first item goes to the last page with the last item selected.
            if (top < first) {
                top = iMenuLastPageTop_;
                sel = last;
            }
        } else {
            do --sel;
            while (menuWordHidden(sel) && sel > first);
        }
        if (sel < first) sel = first;
    } else if (game_.inpIsPressed(KEY_DOWN)) {
        if (sel == menuLastShownItem()) {
            // With words 2-6, three rows and the window at 2, going down from word 4 gives window
            // 3 and selection 5. From word 6 with the window at 4, the window would pass the last
            // page, so both return to the first item.
            ++sel;
            do {
                ++top;
                if (menuWordHidden(sel)) ++sel;
            } while (menuWordHidden(top) && top < last);
            while (menuWordHidden(sel) && sel < last) ++sel;
            if (top > iMenuLastPageTop_) {
                top = first;
                sel = first;
            }
        } else {
            do ++sel;
            while (menuWordHidden(sel) && sel < last);
        }
        if (sel > last) sel = last;
    } else {
        return;
    }
    iMenuSelection_ = sel;
    iMenuTop_ = top;
    iMenuHighlight_ = sel;
    menuMeasureSelected();
}

// Chooses the first shown word so that the selection sits near the middle, without empty rows at
// the end of the list.
void FRONTEND::menuPlaceWindow() {
    iMenuTop_ = 2;
    const i32 rows = iMaxSubitemsOnScreen_;
    if (iMenuItemsVisible_ <= rows || rows < 1) {
        iMenuTop_ = iMenuFirstItem_;
        return;
    }
    const i32 n = menuLastWord();
    i32 above = 0;
    i32 below = 0;
    // The visible items at or before the selection, nearest first (at most rows).
    std::vector<i32> recent;
    recent.reserve(size_t(rows));
    for (i32 i = iMenuFirstItem_; i >= MENU_FIRST_ITEM && i <= n - 2; ++i) {
        if (menuWordHidden(i)) continue;
        if (i > iMenuSelection_) {
            ++below;
            continue;
        }
        ++above;
        // Inserted at the front, so index 0 is the selection itself if it is visible, and the
        // farthest item drops off the back.
        recent.insert(recent.begin(), i);
        if (i32(recent.size()) > rows) recent.pop_back();
    }
    if (recent.empty()) {
        iMenuTop_ = iMenuFirstItem_;
        return;
    }
    auto entry = [&](i32 k) { return recent[size_t(k < i32(recent.size()) ? k : i32(recent.size()) - 1)]; };
    const i32 half = rows / 2;
    // With 5 rows and words 2-9 visible, selecting 8 leaves one item below, so the window starts
    // three items back, at 5. Selecting 5 starts it two back, at 3. Selecting 3 starts it at 2.
    if (below < rows - half - 1) iMenuTop_ = entry(rows - below - 1);
    else if (above > half) iMenuTop_ = entry(half);
    else iMenuTop_ = entry(above - 1);
}

// Counts only visible items: from word 2 with three rows and word 3 hidden, the result is 5. A
// list that runs out early gives its last visible item.
i32 FRONTEND::menuLastShownItem() {
    const i32 n = menuLastWord();
    i32 lastSeen = iMenuTop_;
    i32 count = 0;
    for (i32 i = iMenuTop_; i >= 0 && i <= n - 2; ++i) {
        if (menuWordHidden(i)) continue;
        lastSeen = i;
        if (++count == iMaxSubitemsOnScreen_) return i;
    }
    return lastSeen;
}

void FRONTEND::menuMeasureSelected() {
    // Selected first so that the widths below are taken in this font.
    game_.txtSelectFont(0);
    const i32 t = menuWord(iMenuSelection_) & MENU_ITEM_TEXT;
    i32 width = 0;
    // This item is measured together with the sound mode and the separator.
    if (t == 134) width = game_.txtGetTextWidth(game_.iSoundModeText_) + game_.txtGetStringWidth(u": ");
    if (iMenu_ == MENU_LANGUAGE) {
        // Language names are not in the record, so the selection is turned into a list position. A
        // missing name measures 0.
        const i32 id = game_.txtGetLanguageAt(iMenuSelection_ - MENU_FIRST_ITEM);
        const GLYPHSTRING* name =
            id >= 0 && size_t(id) < game_.papTxtLanguageNames_.size() ? game_.papTxtLanguageNames_[size_t(id)].get() : nullptr;
        iMenuItemWidth_ = name ? game_.txtGetGlyphStringWidth(name) : 0;
    } else {
        iMenuItemWidth_ = width + game_.txtGetTextWidth(t);
    }
}

// Returns true only if a flag really changed, so that the caller can tell when the menu must be
// reopened.
bool FRONTEND::menuApplyPauseItems() {
    const i32 resume = menuFindItem(MENU_PAUSE, 156);
    const i32 restart = menuFindItem(MENU_PAUSE, 157);
    if (resume < 0 || restart < 0) return false;
    auto& words = aMenuItems[MENU_PAUSE];
    // Both words are packed into one value, so a single comparison notices a change in either.
    const i32 before = words[size_t(resume)] | (words[size_t(restart)] << 16);
    // Resume is offered on the board at any time, but elsewhere only while the screen has the
    // orientation the minigame started in.
    const bool showResume =
        iMenuReturnState_ == STATE_BOARD || (game_.gameIsPortrait() ? 1 : 0) == (game_.sessionService().mgStartedPortrait() ? 1 : 0);
    const bool hideRestart = iMenuReturnState_ == STATE_MINIGAME && game_.sessionService().mgIsDecided();
    menuSetItemFlags(!showResume, MENU_PAUSE, resume, MENU_ITEM_HIDDEN);
    menuSetItemFlags(hideRestart, MENU_PAUSE, restart, MENU_ITEM_HIDDEN);
    return (words[size_t(resume)] | (words[size_t(restart)] << 16)) != before;
}

void FRONTEND::menuUpdatePauseItems() {
    // Runs every frame while the pause menu is open, so without the test the menu would be
    // reopened every frame.
    if (menuApplyPauseItems()) menuOpenDefault(MENU_PAUSE, false);
}
