// Public members of FRONTEND, the front end (what the rest of the game, the
// shell and the tests reach; its own members are in frontend.private.h):
// splash, title and menus. Included inside the class body of FRONTEND (no
// #pragma once: this fragment is part of frontend/frontend.h).

// --- the menu records ------------------------------------------------------
// Every new game starts from the catalogue; a few operations rewrite words
// at run time (soft keys, hidden and locked flags, the language list).
MENUITEMS aMenuItems = menuInitialItems();
MENUACTIONS aMenuActions = menuInitialActions();

i32 menuGetType(i32 menu);
i32 menuGetLayout(i32 menu);
bool menuHasItemList(i32 menu);
// The first word 2 .. N-1 whose text is textId, or -1.
i32 menuFindItem(i32 menu, i32 textId);
// Sets or clears flags on a word; a menu or word outside the record is ignored.
void menuSetItemFlags(bool set, i32 menu, i32 word, i32 flags);
// Word i of the current menu (0 outside the record).
i32 menuWord(i32 i) const;
bool menuWordHidden(i32 i) const { return (menuWord(i) & MENU_ITEM_HIDDEN) != 0; }
i32 menuLastWord() const { return menuWord(0); }

// --- opening, history, per-menu set-up -------------------------------------
i32* pMenuItems_ = nullptr;            // the current menu's record
i32 iMenu_ = 0;                        // current menu, -1 before the first opening
i32 iMenuSelection_ = 0;               // selected word of the current menu
std::vector<i32> piMenuHistorySel_;    // 4 selections
std::vector<i32> piMenuHistory_;       // 4 menu ids; entry 0 is -1 until a menu opened over another
i32 iMenuPrev_ = 0;                    // the menu shown before the current one
i32 iMenuItemsVisible_ = 0;            // item words without the hidden flag
i32 iMenuFirstItem_ = 0;               // first of them, -1 none
i32 iMenuLastItem_ = 0;                // last of them, -1 none
i32 iMaxSubitemsOnScreen_ = 0;         // list rows that fit (at least 1)
i32 iMenuRowsShown_ = 0;
i32 iMenuLastPageTop_ = 0;             // visible item at which the last screenful starts
u8 bMenuInGame_ = 0;                   // menus over a running board game or minigame

void menuOpen(i32 menu) override;
void menuOpenAt(i32 menu, i32 selection);
void menuOpenDefault(i32 menu, bool push) override;
void menuOpenEx(i32 menu, i32 selection, bool push);
void menuHistoryPush(i32 value, std::vector<i32>& stack);
i32 menuHistoryPop(std::vector<i32>& stack);
// The history's top menu id (-1: no menu was opened over another yet).
i32 menuHistoryTop() const override;
void menuLeaveScreen();
// The visible-item bounds and counts of the current record, the selection
// moved onto a visible item, and the last page's top; no debug lines.
void menuRecountItems();

// --- actions ---------------------------------------------------------------------
i32 iMenuAction_ = 0;
i32 iMenuActionPrev_ = 0;
i32 iMenuReturnState_ = 0;             // STATE_BOARD or STATE_MINIGAME under the pause menu

void menuRunAction(i32 action);
void menuRememberReturnState() override;

// --- update, navigation, list window -------------------------------------------------
i32 iMenuHighlight_ = 0;
i32 iMenuItemWidth_ = 0;
i32 iMenuTop_ = 0;
i32 iMenuTransition_ = 0;

void menuUpdate();
void menuUpdateTransition();
void menuNavigate();
void menuPlaceWindow();
i32 menuLastShownItem();
void menuMeasureSelected();
// Entry of a transition between two full-screen menus: the background actor
// switches to its current animation + 2.
void menuStartBackTransition();

// --- creation and layout metrics ---------------------------------------------------
u8 bMenuPortrait_ = 0;
i32 iMenuPanelX_ = 0;
i32 iMenuMargin_ = 0;
i32 iMenuPanelW_ = 0;
i32 iMenuListY_ = 0;
i32 iMenuTitleY_ = 0;
i32 iMenuListH_ = 0;
i32 iMenuBoxX_ = 0;
i32 iMenuBoxY_ = 0;
i32 iMenuBoxW_ = 0;
i32 iMenuBoxH_ = 0;
i32 iMenuTitleBoxW_ = 0;
i32 iMenuTitleBoxH_ = 0;
i32 iMenuGap_ = 2; // between the panel box and the list, always 2
i32 iMenuTextY_ = 0;
i32 iMenuTextH_ = 0;
i32 iMenuFrameW_ = 0;
i32 iMenuFrameH_ = 0;
GAMEPTR<ACTOR> pMenuBack_;     // the two background actors (bank 14)
GAMEPTR<ACTOR> pMenuBack2_;
GAMEPTR<ACTOR> pArrowLeft_;
GAMEPTR<ACTOR> pArrowRight_;
i32 iConfirmTextW_ = 0;
i32 iConfirmTextH_ = 0;

void menuInitState();
void menuCreate();
void menuLoadBackground(i32 step);
void menuFreeBackground();
void menuLayout();
i32 menuListTop();
i32 menuListHeight();
i32 menuRowsOnScreen();
// The bank in a slot, or null.
SPRITEBANK* menuBank(i32 slot) const { return game_.gameGetBank(slot); }
// Width and height of the frame at step 0 of an animation of a bank (0 when
// the bank or the animation is missing).
i32 menuStepWidth(i32 slot, i32 anim) const;
i32 menuStepHeight(i32 slot, i32 anim) const;

// --- splash, anniversary, title --------------------------------------------------------
i32 iSplashTime_ = 0;
GAMEPTR<ACTOR> pTitleArtPortrait_;
GAMEPTR<ACTOR> pTitleFront_;
GAMEPTR<ACTOR> pTitleArtLandscape_;
GAMEPTR<ACTOR> pSplash_;
GAMEPTR<IMAGE> pAnniversaryImage_;
i32 iTitleBlink_ = 0;

void ttlSplashEnter();
void ttlSplashUpdate(i32 dt);
void ttlAnniversaryEnter();
void ttlAnniversaryUpdate(i32 dt);
void ttlAnniversaryRender(CANVAS* canvas);
void ttlTitleEnter();
void ttlTitleUpdate();
void ttlTitleRender(CANVAS* canvas);
void ttlAnniversaryFree();
void ttlTitleFree();

// --- languages ---------------------------------------------------------------------------
void menuOpenSoundMenu();
// The same for the file's bytes: presets the position or hides menu items.
bool menuReadLangBarData(const u8* data, size_t size);
void menuBuildLanguageMenu();

// --- text pages ----------------------------------------------------------------------------
u8 byInstructionPage_ = 0;             // 0-12

void menuBuildInstructions(i32 w, i32 h, bool inGame) override;
void menuFlipInstructions();

// --- drawing -------------------------------------------------------------------------------

void menuRender(CANVAS* canvas);
void menuDrawBackground(CANVAS* canvas);
void menuDrawList(CANVAS* canvas);
void menuDrawScrollArrows(CANVAS* canvas);
void menuDrawMenuTextPage(CANVAS* canvas);
void menuDrawConfirm(CANVAS* canvas);
void menuDrawInstructions(CANVAS* canvas);
void menuDrawAchievements(CANVAS* canvas);
void menuDrawSoftkeys(CANVAS* canvas);
// The y of the first list row (confirm menus below their question).
i32 menuFirstRowY(bool confirmRows);

// --- results, achievements list, particles ---------------------------------------------------
void menuShowResults(i32 first, i32 second, i32 third);
void menuDrawResults(CANVAS* canvas);
i32 iResultsTextW_ = 0;                // width of the results screen's message panel
void menuScrollAchievements();
// Limits of the achievements list's scroll actor.
i32 iAchScrollMin_ = 0;
i32 iAchScrollMax_ = 0;
void menuLayoutAchievements() override;
void menuStartParticles() override;
void menuDrawParticles(CANVAS* canvas) override;
void menuFreeParticles();

// --- the menus' touch zones and touch rules ----------------------------------------------------
// The zones of the current menu by its type (after the zones were reset).
void tchLayoutMenuZones();
// The menu rules of the touch-to-key translation (state 50).
void tchUpdateMenu();
void tchSelectMenuRow(i32 row);

#include "frontend/render.members.h"
