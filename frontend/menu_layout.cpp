// Menu creation at start-up, the menu background, and the layout metrics
// from which the drawing and the touch zones place everything.
#include "frontend/frontend.h"
#include "frontend/frontend_util.h"

#include "engine/actor.h"
#include "engine/spritebank.h"

#include <algorithm>

// Creates the menu's actors and backgrounds, and turns the screen size and sprite sizes into the
// rectangles that titles, rows and questions are placed in. menuCreate resets the state, loads the
// banks, makes the actors that use them and ends its background loading in menuLayout. menuLayout
// writes the shared metrics; menuListTop, menuListHeight and menuRowsOnScreen derive the list's
// place from these and from the item counts kept by menuCountVisible. Metrics therefore come
// first, counts second, window and touch zones last. menuRelayout repeats that order for a menu
// already open and then restores what the user had scrolled to.
GAMEPTR<ACTOR> menuNewActor(i32 kind, i32 bank, i32 anim) {
    GAMEPTR<ACTOR> actor = gameNew<ACTOR>(kind, bank);
    if (anim != ACTOR_ANIM_NONE) actor->actSetAnimation(anim);
    return actor;
}

namespace {

// Frame shown at step 0 of an animation.
i32 frameOf(const SPRITEBANK* bank, i32 anim) { return bank ? bank->sprGetStepFrame(anim, 0) : 0; }

} // namespace

// Measures step 0 of the animation. A bank that is not loaded gives 0, so the layout can run
// without it and the frame drawing can test for a missing tile.
i32 FRONTEND::menuStepWidth(i32 slot, i32 anim) const {
    const SPRITEBANK* bank = menuBank(slot);
    return bank ? bank->sprGetStepWidth(anim, 0) : 0;
}

i32 FRONTEND::menuStepHeight(i32 slot, i32 anim) const {
    const SPRITEBANK* bank = menuBank(slot);
    return bank ? bank->sprGetStepHeight(anim, 0) : 0;
}

// Must run before the first menuLayout, which reads iMenu_ and bMenuInGame_. An iMenu_ of -1 means
// no menu: menuRelayout then returns at once and menuRender draws black.
void FRONTEND::menuInitState() {
    iMenuPrev_ = -1;
    iMenu_ = -1;
    iMenuSelection_ = -1;
    game_.iSoundMode_ = SOUND_MODE_OFF;
    game_.iLanguageIndex_ = -1;
    game_.paTextLines_.assign(TEXT_PAGE_MAX_LINES, TEXTLINE{});
    game_.piTextIds_.assign(1, 0);
    piMenuHistory_.assign(MENU_HISTORY_DEPTH, -1);
    piMenuHistorySel_.assign(MENU_HISTORY_DEPTH, -1);
    bMenuInGame_ = 0;
}

void FRONTEND::menuCreate() {
    menuInitState();
    game_.gameLoadBank(15, true, false);
    game_.gameLoadBank(TOUCH_SOFTKEY_BANK, false, true);
    game_.gameLoadBankImage(15, 14, true, false);
    game_.gameLoadBankImage(TOUCH_SOFTKEY_BANK, 16, false, true);
    game_.pArrowUp_ = menuNewActor(ACTOR_KIND_MENU, 15, 12);
    game_.pArrowDown_ = menuNewActor(ACTOR_KIND_MENU, 15, 13);
    pArrowLeft_ = menuNewActor(ACTOR_KIND_MENU, 15, 10);
    pArrowRight_ = menuNewActor(ACTOR_KIND_MENU, 15, 11);
    game_.pMenuCursor_ = menuNewActor(ACTOR_KIND_MENU, 15, 9);
    game_.pSoftkeyCentre_ = menuNewActor(ACTOR_KIND_MENU, TOUCH_SOFTKEY_BANK, ACTOR_ANIM_NONE);
    menuLoadBackground(-1);
    // The pause menu's panel is kept as a picture of the screen's size: made
    // (and its pages touched) here, so that the first pause of a game does
    // not pay for fresh memory in its first frame.
    menuMakePanelPicture();
}

// Step -1 runs steps 0 to 3 in order; step 2 has no work. Repeated calls are cheap because banks
// and actors are made only when absent, while the layout in step 3 is computed each time.
void FRONTEND::menuLoadBackground(i32 step) {
    if (step == -1) {
        for (i32 s = 0; s <= 3; ++s) menuLoadBackground(s);
        return;
    }
    switch (step) {
    case 0:
        if (!menuBank(14)) {
            game_.gameLoadBank(14, true, true);
            game_.gameLoadBankImage(14, 13, true, true);
        }
        if (!pMenuBack_) pMenuBack_ = menuNewActor(ACTOR_KIND_MENU, 14, ACTOR_ANIM_NONE);
        if (!pMenuBack2_) pMenuBack2_ = menuNewActor(ACTOR_KIND_MENU, 14, 0);
        break;
    case 1:
        if (!menuBank(16)) {
            game_.gameLoadBank(16, true, true);
            game_.gameLoadBankImage(16, 15, true, true);
        }
        break;
    case 3:
        // Coming out of a menu transition, the particles are left running instead of being started
        // again.
        if (game_.gameGetPreviousState() != STATE_MENU_TRANSITION) menuStartParticles();
        menuLayout();
        break;
    default: break;
    }
}

// Drops the actors along with their bank. The next step 0 finds both gone and makes them again.
void FRONTEND::menuFreeBackground() {
    if (!game_.papSpriteBanks_.empty()) game_.gameFreeBank(14);
    pMenuBack_.reset();
    pMenuBack2_.reset();
}

// Reads iMenu_ and bMenuInGame_, so both must already describe the menu being laid out. It is run
// again whenever the menu or the screen's shape changes.
void FRONTEND::menuLayout() {
    const i32 w = game_.iScreenW_;
    const i32 h = game_.iScreenH_;
    const bool portrait = game_.gameIsPortrait();
    bMenuPortrait_ = portrait ? 1 : 0;

    // The panel: a frame of 5/6 of the screen, kept 80 pixels clear of the
    // soft keys at the bottom.
    const i32 h1 = menuStepHeight(15, 1);
    const i32 h5 = menuStepHeight(15, 5);
    const i32 w7 = menuStepWidth(15, 7);
    const i32 w3 = menuStepWidth(15, 3);
    iMenuFrameW_ = w * 5 / 6 + 32;
    iMenuFrameH_ = h * 5 / 6;
    // On a screen 480 high the frame starts at 400, leaving 40 above and below, so it shrinks to
    // 320 and leaves 80. The two landscape confirm menus take 360 and leave 60, for more room
    // inside.
    if ((h - iMenuFrameH_) / 2 - h5 < 80) {
        const bool tall = !portrait && (iMenu_ == MENU_RESTART_BOARD_CONFIRM || iMenu_ == MENU_QUIT_GAME_CONFIRM);
        iMenuFrameH_ = tall ? h - 120 : h - 160;
    }
    // The box is the frame's inside: whole side edges come off the width, but just half of the top
    // and bottom edges off the height, as those are drawn centred on the frame's border.
    iMenuBoxW_ = iMenuFrameW_ - w7 - w3;
    iMenuBoxH_ = iMenuFrameH_ - h1 / 2 - h5 / 2;
    iMenuBoxX_ = (w - iMenuFrameW_) / 2 + w7;
    iMenuBoxY_ = (h - iMenuFrameH_) / 2 + h1 / 2;
    iMenuMargin_ = iMenuBoxX_;
    iMenuTextY_ = iMenuBoxY_;
    iMenuTextH_ = iMenuBoxH_;

    // The full-screen list area, fitted to the largest background whose
    // second actor still fits on the screen; in a game, or without the
    // background art, the list takes the panel's place.
    SPRITEBANK* back = bMenuInGame_ ? nullptr : menuBank(14);
    if (back && pMenuBack_ && pMenuBack2_) {
        i32 a = 0, anchor = 0, pieceY = 0, moduleW = 0, anchor2 = 0, height2 = 0, t = 0;
        // Tries the sizes from large to small: animations 11, 7, 3 in portrait, 23, 19, 15 in
        // landscape. The animation after each one holds its title band. t is the screen y of the
        // second actor's top, so the first size with t >= 0 is taken.
        for (i32 i = 2; i >= 0; --i) {
            a = portrait ? 4 * i + 3 : 4 * i + 15;
            pMenuBack_->actSetAnimation(a);
            const i32 f = frameOf(back, a);
            anchor = back->sprGetFrameAnchorY(f);
            pieceY = back->sprGetPieceY(f, 0);
            moduleW = back->sprGetModuleWidth(back->sprGetPieceModule(f, 0));
            const i32 f2 = frameOf(back, a + 1);
            anchor2 = back->sprGetFrameAnchorY(f2);
            height2 = back->sprGetModuleHeight(back->sprGetPieceModule(f2, 0));
            pMenuBack_->actSetPos(w / 2, h);
            pMenuBack2_->actSetPos(w / 2, h - anchor);
            t = pMenuBack2_->actGetY() - back->sprGetFrameAnchorY(frameOf(back, pMenuBack2_->actGetAnimation()));
            if (t >= 0) break;
        }
        // Even the smallest size reaches above the screen. With t = -30 both actors move down 30,
        // and the smaller anchor2 brings the title and the list's top down by 30 too.
        if (t < 0) {
            anchor -= t;
            pieceY -= t;
            anchor2 += t;
            pMenuBack_->actMoveY(-t);
            pMenuBack2_->actMoveY(-t);
        }
        iMenuPanelW_ = moduleW * 13 / 14;
        iMenuPanelX_ = (w - iMenuPanelW_) / 2;
        // Centres one text line in the upper three quarters of the title band: a band 80 high and
        // a line of 40 put the title (60 - 40) / 2 = 10 below the band's top.
        iMenuTitleY_ = (h - anchor2) + ((height2 * 3 / 4) - game_.iMenuLineH_) / 2;
        iMenuListY_ = (h - anchor2) + height2;
        // The list ends where the first piece of the background frame begins, at h - anchor +
        // pieceY.
        iMenuListH_ = (h - (anchor - pieceY)) - iMenuListY_;
    } else {
        iMenuPanelW_ = iMenuBoxW_;
        iMenuPanelX_ = iMenuBoxX_;
        iMenuTitleY_ = iMenuBoxY_ - game_.iMenuLineH_ / 2;
        iMenuListY_ = iMenuBoxY_ + iMenuGap_;
        iMenuListH_ = iMenuFrameH_ - 2 * iMenuGap_;
    }

    iSideArrowH_ = menuStepHeight(15, 10);
    game_.iArrowH_ = menuStepHeight(15, 12);
    iMenuTitleBoxW_ = iMenuFrameW_ * 5 / 6;
    iMenuTitleBoxH_ = game_.iMenuTitleLineH_ * 3 / 2;
    iMenuGap_ = 2;

    // The question wraps to widths computed just above, so its height has to be measured again
    // after them.
    if (iMenu_ >= 0 && iMenu_ < MENU_COUNT && menuGetType(iMenu_) == MENU_TYPE_CONFIRM) menuLayoutConfirm(iMenu_);
}

// Lays out the open menu again without opening it: no history push and no state request. The
// scroll positions are read first because the set-up below places the window and the text afresh.
void FRONTEND::menuRelayout() {
    if (iMenu_ < 0 || iMenu_ >= MENU_COUNT || !pMenuItems_) return;
    const i32 type = menuGetType(iMenu_);
    // What the user has moved to, kept across the new layout.
    const i32 top = iMenuTop_;
    const i32 textScroll = game_.iTextScroll_;
    // Kept as a distance from the upper limit, since the limits themselves change with the new
    // layout.
    const i32 achScrolled = game_.pAchListScroll_ ? iAchScrollMax_ - game_.pAchListScroll_->actGetY() : 0;

    menuLayout();
    // A transition between two full-screen menus plays on with the new
    // background's own transition.
    if (game_.iGameState_ == STATE_MENU_TRANSITION && menuGetLayout(iMenu_) == MENU_LAYOUT_FULL &&
        menuGetLayout(iMenuPrev_) == MENU_LAYOUT_FULL && !bMenuInGame_)
        menuStartBackTransition();
    menuCountVisible();
    if (type == MENU_TYPE_INSTRUCTIONS) menuLayoutInstructions();
    if (type == MENU_TYPE_ACHIEVEMENTS) menuLayoutAchievements();
    if (type == MENU_TYPE_RESULTS) menuLayoutResults();
    menuSetupType();

    switch (type) {
    case MENU_TYPE_LIST:
    case MENU_TYPE_CONFIRM:
        // The window stays where it was while it still shows the selection.
        if (top >= iMenuFirstItem_ && top <= iMenuLastPageTop_ && !menuWordHidden(top)) {
            const i32 placed = iMenuTop_;
            iMenuTop_ = top;
            if (iMenuSelection_ < top || iMenuSelection_ > menuLastShownItem()) iMenuTop_ = placed;
        }
        break;
    case MENU_TYPE_TEXT_PAGE:
    case MENU_TYPE_INSTRUCTIONS:
        // With 50 lines and 20 to a page the last offset is 30, so an old offset of 35 becomes 30.
        // A text that fits on one page gives 0.
        game_.iTextScroll_ = std::clamp(textScroll, 0, std::max(0, game_.iTextLines_ - game_.iTextLinesPerPage_));
        break;
    case MENU_TYPE_ACHIEVEMENTS:
        // Limited as the scrolling limits it: a list shorter than its area
        // rests at the lower limit.
        if (game_.pAchListScroll_)
            game_.pAchListScroll_->actSetY(std::max(std::min(iAchScrollMax_ - achScrolled, iAchScrollMax_), iAchScrollMin_));
        break;
    default: break;
    }
}

// A panel's title frame straddles the top edge, so its lower half is kept free of rows. When the
// items do not all fit, the list also starts lower to leave room for the up arrow.
i32 FRONTEND::menuListTop() {
    const bool titled = menuWord(1) != MENU_TEXT_NONE;
    i32 y = 0;
    switch (menuGetLayout(iMenu_)) {
    case MENU_LAYOUT_PANEL: y = iMenuBoxY_ + (titled ? iMenuTitleBoxH_ / 2 + iMenuGap_ : 0); break;
    case MENU_LAYOUT_FULL: y = iMenuListY_ - (titled ? 0 : game_.iMenuLineH_ / 2); break;
    default: y = 0; break;
    }
    if (iMaxSubitemsOnScreen_ < iMenuItemsVisible_) y += (game_.iArrowH_ + MENU_ROW_PITCH) / 2;
    return y;
}

// Height left for rows, after the title, the arrows and the soft keys. It tests the fit with its
// own height, not with iMaxSubitemsOnScreen_, so menuCountVisible can call it before that count is
// known.
i32 FRONTEND::menuListHeight() {
    const bool titled = menuWord(1) != MENU_TEXT_NONE;
    i32 height = 0;
    switch (menuGetLayout(iMenu_)) {
    case MENU_LAYOUT_PANEL:
        height = iMenuBoxH_ - (titled ? iMenuTitleBoxH_ / 2 + iMenuGap_ : 0) - (menuStepWidth(15, 26) - 1);
        break;
    case MENU_LAYOUT_FULL: height = iMenuListH_ + (titled ? 0 : game_.iMenuLineH_ / 2); break;
    default: height = iMenuListH_; break;
    }
    // The last row needs just its text line, not a full pitch. With a pitch of 80, a line of 40
    // and a height of 400, (400 + 40) / 80 = 5 rows fit; a sixth item makes room for both arrows,
    // which for an arrow 30 high takes 110.
    if ((height + MENU_ROW_PITCH - game_.iMenuLineH_) / MENU_ROW_PITCH < iMenuItemsVisible_)
        height -= 2 * ((game_.iArrowH_ + MENU_ROW_PITCH) / 2);
    // The soft-key bar keeps 80 pixels at the bottom.
    const i32 below = game_.iScreenH_ - (menuListTop() + height);
    if (below < 80) height -= 80 - below;
    return height;
}

i32 FRONTEND::menuRowsOnScreen() { return (menuListHeight() + MENU_ROW_PITCH - game_.iMenuLineH_) / MENU_ROW_PITCH; }

// Measures the wrapped question, word 2 of the menu, at the width its layout kind allows.
// menuFirstRowY moves the answer rows down by this height.
void FRONTEND::menuLayoutConfirm(i32 menu) {
    if (menu < 0 || menu >= MENU_COUNT) return;
    switch (menuGetLayout(menu)) {
    case MENU_LAYOUT_FULL: iConfirmTextW_ = iMenuPanelW_; break;
    case MENU_LAYOUT_PANEL: iConfirmTextW_ = iMenuTitleBoxW_; break;
    default: iConfirmTextW_ = game_.iScreenW_; break;
    }
    iConfirmTextH_ = game_.menuTextHeight(aMenuItems[size_t(menu)][2] & MENU_ITEM_TEXT, iConfirmTextW_, 0);
}
