// What the front end supplies to the game core: the records of the splash,
// title, menu and menu transition states, where the start-up, the generic
// loader and the text reload lead, the menus' part of the generic loader and
// of the release, and the text page and soft keys the HUD draws with.
#include "game/game.h"

namespace {

// Between two panels the panel slides, between two full-screen menus the
// back transition runs; otherwise (to or from the results, or between a
// panel and a full-screen menu) the menu state is entered at once.
void enterMenuTransition(GAME& g) {
    const i32 layout = g.menuGetLayout(g.iMenu_);
    const i32 prevLayout = g.menuGetLayout(g.iMenuPrev_);
    if (layout == MENU_LAYOUT_PANEL && prevLayout == MENU_LAYOUT_PANEL) {
        g.iMenuTransition_ = 5;
    } else if (layout == MENU_LAYOUT_FULL && prevLayout == MENU_LAYOUT_FULL) {
        g.menuStartBackTransition();
    } else {
        g.gameRequestState(STATE_MENU);
        g.gameApplyState();
    }
    const i32 prevType = g.menuGetType(g.iMenuPrev_);
    if (prevType == MENU_TYPE_TEXT_PAGE || prevType == MENU_TYPE_INSTRUCTIONS) g.menuStartParticles();
    if (!g.bMenuInGame_) g.sndPlay(SOUND_MENU_TRANSITION, 1);
}

void renderMenuTransition(GAME& g, CANVAS* canvas) {
    g.menuDrawBackground(canvas);
    const i32 type = g.menuGetType(g.iMenu_);
    if (!g.bMenuInGame_ && type != MENU_TYPE_TEXT_PAGE && type != MENU_TYPE_INSTRUCTIONS) g.menuDrawParticles(canvas);
}

// The generic loader's end: the menu it was asked for. The minigame list and
// the two continue menus open over the main and game mode menus, so that
// going back walks the way the player came.
void openLoaderTarget(GAME& g) {
    const i32 target = g.iLoaderTarget_;
    if (target == MENU_RESULTS) {
        g.menuShowResults(g.iBoardWinner_, g.iBoardRunnerUp_, 3 - g.iBoardWinner_ - g.iBoardRunnerUp_);
        return;
    }
    if (target == MENU_MINIGAMES || target == MENU_STORY_CONTINUE || target == MENU_SINGLE_CONTINUE) {
        const i32 s = target == MENU_MINIGAMES ? i32(g.byMinigameChoice_) : 0;
        g.menuOpen(MENU_MAIN);
        g.menuOpenAt(MENU_GAME_MODE, g.byGameMode_ + 1);
        g.menuOpenAt(target, s + MENU_FIRST_ITEM);
    } else {
        g.menuOpen(target);
    }
    g.menuLeaveScreen();
}

} // namespace

void menuFillHandlers(GAMEHANDLERS* handlers) {
    STATEHANDLER* s = handlers->aStates_;
    auto hidden = [](GAME&) { return true; };
    auto relayout = [](GAME& g) { g.menuRelayout(); };

    s[STATE_STARTUP].loaded = [](GAME& g) { g.menuStartAfterLoading(); };
    s[STATE_LOADER].loaded = openLoaderTarget;
    // After a new language: the sound menu on the first run, else back
    // where the language was chosen.
    s[STATE_TEXT_RELOAD].loaded = [](GAME& g) {
        if (g.piMenuHistory_.empty() || g.piMenuHistory_[0] == -1) g.menuOpenSoundMenu();
        else g.menuRunAction(MENU_ACTION_BACK);
    };
    s[STATE_TEXT_RELOAD].render = [](GAME& g, CANVAS* canvas) { g.menuRender(canvas); };

    s[STATE_SPLASH].enter = [](GAME& g) {
        g.ttlSplashEnter();
        g.inpReset();
    };
    s[STATE_SPLASH].update = [](GAME& g, i32 dt) { g.ttlSplashUpdate(dt); };
    s[STATE_SPLASH].render = [](GAME& g, CANVAS* canvas) { g.ttlSplashRender(canvas); };

    s[STATE_ANNIVERSARY].enter = [](GAME& g) {
        g.ttlAnniversaryEnter();
        g.inpReset();
    };
    s[STATE_ANNIVERSARY].update = [](GAME& g, i32 dt) { g.ttlAnniversaryUpdate(dt); };
    s[STATE_ANNIVERSARY].render = [](GAME& g, CANVAS* canvas) { g.ttlAnniversaryRender(canvas); };

    s[STATE_TITLE].enter = [](GAME& g) {
        g.ttlTitleEnter();
        g.inpReset();
    };
    s[STATE_TITLE].update = [](GAME& g, i32) { g.ttlTitleUpdate(); };
    s[STATE_TITLE].render = [](GAME& g, CANVAS* canvas) { g.ttlTitleRender(canvas); };

    s[STATE_MENU].enter = [](GAME& g) {
        g.menuLayout();
        if (g.bMenuInGame_) g.sndStop();
    };
    s[STATE_MENU].update = [](GAME& g, i32) { g.menuUpdate(); };
    s[STATE_MENU].render = [](GAME& g, CANVAS* canvas) { g.menuRender(canvas); };
    s[STATE_MENU].touchLayout = [](GAME& g) { g.tchLayoutMenuZones(); };
    s[STATE_MENU].touchUpdate = [](GAME& g) { g.tchUpdateMenu(); };
    // Music switched on in the options menu starts the menus' music.
    s[STATE_MENU].music = [](GAME& g) {
        if (!g.bMenuInGame_ && g.iMenuPrev_ == MENU_OPTIONS) g.menuLeaveScreen();
    };
    s[STATE_MENU].relayout = relayout;
    s[STATE_MENU].panelsHidden = hidden;

    s[STATE_MENU_TRANSITION].enter = enterMenuTransition;
    s[STATE_MENU_TRANSITION].update = [](GAME& g, i32) { g.menuUpdateTransition(); };
    s[STATE_MENU_TRANSITION].render = renderMenuTransition;
    s[STATE_MENU_TRANSITION].relayout = relayout;
    s[STATE_MENU_TRANSITION].panelsHidden = hidden;

    GAMEHOOKS& h = handlers->aHooks_;
    h.createMenus = [](GAME& g) { g.menuCreate(); };
    h.loadMenus = [](GAME& g, i32 step) { g.menuLoadBackground(step); };
    h.releaseMenus = [](GAME& g) {
        g.menuFreeBackground();
        g.menuFreeAchievements();
        g.menuFreePlayerSelect();
        g.menuFreeData();
        g.menuFreeActors();
        g.menuFreeParticles();
    };
    h.releaseTitles = [](GAME& g) { g.ttlFreeAll(); };
    h.releaseMenuBackground = [](GAME& g) { g.menuFreeBackground(); };
    h.layoutAchievements = [](GAME& g) { g.menuLayoutAchievements(); };
    h.fillTextPage = [](GAME& g, i32 count, const i32* textIds, i32 w, i32 hgt) {
        g.menuFillTextPage(count, textIds, w, hgt);
    };
    h.scrollTextPage = [](GAME& g) { g.menuScrollTextPage(); };
    h.drawTextPage = [](GAME& g, CANVAS* canvas, i32 x, i32 y, i32 w, i32 hgt, bool centred) {
        g.menuDrawTextPage(canvas, x, y, w, hgt, centred);
    };
    h.keepTextPage = [](GAME& g, i32 x, i32 y, i32 w, i32 hgt, bool centred) {
        g.menuKeepTextPage(x, y, w, hgt, centred);
    };
    h.drawSoftkey = [](GAME& g, CANVAS* canvas, i32 position, i32 icon) { g.menuDrawSoftkey(canvas, position, icon); };
}
