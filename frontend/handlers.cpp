// What the front end supplies to the game core: the records of the splash,
// title, menu and menu transition states, where the start-up, the generic
// loader and the text reload lead, the menus' part of the generic loader and
// of the release, and the text page and soft keys the HUD draws with.
#include "board/board.types.h"
#include "frontend/frontend.h"

namespace {

// Between two panels the panel slides, between two full-screen menus the
// back transition runs; otherwise (to or from the results, or between a
// panel and a full-screen menu) the menu state is entered at once.
void enterMenuTransition(GAME& g) {
    const i32 layout = g.frontend().menuGetLayout(g.frontend().iMenu_);
    const i32 prevLayout = g.frontend().menuGetLayout(g.frontend().iMenuPrev_);
    if (layout == MENU_LAYOUT_PANEL && prevLayout == MENU_LAYOUT_PANEL) {
        g.frontend().iMenuTransition_ = 5;
    } else if (layout == MENU_LAYOUT_FULL && prevLayout == MENU_LAYOUT_FULL) {
        g.frontend().menuStartBackTransition();
    } else {
        g.gameRequestState(STATE_MENU);
        g.gameApplyState();
    }
    const i32 prevType = g.frontend().menuGetType(g.frontend().iMenuPrev_);
    if (prevType == MENU_TYPE_TEXT_PAGE || prevType == MENU_TYPE_INSTRUCTIONS) g.frontend().menuStartParticles();
    if (!g.frontend().bMenuInGame_) g.sndPlay(SOUND_MENU_TRANSITION, 1);
}

void renderMenuTransition(GAME& g, CANVAS* canvas) {
    g.frontend().menuDrawBackground(canvas);
    const i32 type = g.frontend().menuGetType(g.frontend().iMenu_);
    if (!g.frontend().bMenuInGame_ && type != MENU_TYPE_TEXT_PAGE && type != MENU_TYPE_INSTRUCTIONS) g.frontend().menuDrawParticles(canvas);
}

// The generic loader's end: the menu it was asked for. The minigame list and
// the two continue menus open over the main and game mode menus, so that
// going back walks the way the player came.
void openLoaderTarget(GAME& g) {
    const i32 target = g.iLoaderTarget_;
    if (target == MENU_RESULTS) {
        g.frontend().menuShowResults(g.iBoardWinner_, g.iBoardRunnerUp_, 3 - g.iBoardWinner_ - g.iBoardRunnerUp_);
        return;
    }
    if (target == MENU_MINIGAMES || target == MENU_STORY_CONTINUE || target == MENU_SINGLE_CONTINUE) {
        const i32 s = target == MENU_MINIGAMES ? i32(g.byMinigameChoice_) : 0;
        g.frontend().menuOpen(MENU_MAIN);
        g.frontend().menuOpenAt(MENU_GAME_MODE, g.byGameMode_ + 1);
        g.frontend().menuOpenAt(target, s + MENU_FIRST_ITEM);
    } else {
        g.frontend().menuOpen(target);
    }
    g.frontend().menuLeaveScreen();
}

} // namespace

void menuFillHandlers(GAMEHANDLERS* handlers) {
    STATEHANDLER* s = handlers->aStates_;
    auto hidden = [](GAME&) { return true; };
    auto relayout = [](GAME& g) { g.frontend().menuRelayout(); };

    s[STATE_STARTUP].loaded = [](GAME& g) { g.frontend().menuStartAfterLoading(); };
    s[STATE_LOADER].loaded = openLoaderTarget;
    // After a new language: the sound menu on the first run, else back
    // where the language was chosen.
    s[STATE_TEXT_RELOAD].loaded = [](GAME& g) {
        if (g.frontend().piMenuHistory_.empty() || g.frontend().piMenuHistory_[0] == -1) g.frontend().menuOpenSoundMenu();
        else g.frontend().menuRunAction(MENU_ACTION_BACK);
    };
    s[STATE_TEXT_RELOAD].render = [](GAME& g, CANVAS* canvas) { g.frontend().menuRender(canvas); };

    s[STATE_SPLASH].enter = [](GAME& g) {
        g.frontend().ttlSplashEnter();
        g.inpReset();
    };
    s[STATE_SPLASH].update = [](GAME& g, i32 dt) { g.frontend().ttlSplashUpdate(dt); };
    s[STATE_SPLASH].render = [](GAME& g, CANVAS* canvas) { g.frontend().ttlSplashRender(canvas); };

    s[STATE_ANNIVERSARY].enter = [](GAME& g) {
        g.frontend().ttlAnniversaryEnter();
        g.inpReset();
    };
    s[STATE_ANNIVERSARY].update = [](GAME& g, i32 dt) { g.frontend().ttlAnniversaryUpdate(dt); };
    s[STATE_ANNIVERSARY].render = [](GAME& g, CANVAS* canvas) { g.frontend().ttlAnniversaryRender(canvas); };

    s[STATE_TITLE].enter = [](GAME& g) {
        g.frontend().ttlTitleEnter();
        g.inpReset();
    };
    s[STATE_TITLE].update = [](GAME& g, i32) { g.frontend().ttlTitleUpdate(); };
    s[STATE_TITLE].render = [](GAME& g, CANVAS* canvas) { g.frontend().ttlTitleRender(canvas); };

    s[STATE_MENU].enter = [](GAME& g) {
        g.frontend().menuLayout();
        if (g.frontend().bMenuInGame_) g.sndStop();
    };
    s[STATE_MENU].update = [](GAME& g, i32) { g.frontend().menuUpdate(); };
    s[STATE_MENU].render = [](GAME& g, CANVAS* canvas) { g.frontend().menuRender(canvas); };
    s[STATE_MENU].touchLayout = [](GAME& g) { g.frontend().tchLayoutMenuZones(); };
    s[STATE_MENU].touchUpdate = [](GAME& g) { g.frontend().tchUpdateMenu(); };
    // Music switched on in the options menu starts the menus' music.
    s[STATE_MENU].music = [](GAME& g) {
        if (!g.frontend().bMenuInGame_ && g.frontend().iMenuPrev_ == MENU_OPTIONS) g.frontend().menuLeaveScreen();
    };
    s[STATE_MENU].relayout = relayout;
    s[STATE_MENU].panelsHidden = hidden;

    s[STATE_MENU_TRANSITION].enter = enterMenuTransition;
    s[STATE_MENU_TRANSITION].update = [](GAME& g, i32) { g.frontend().menuUpdateTransition(); };
    s[STATE_MENU_TRANSITION].render = renderMenuTransition;
    s[STATE_MENU_TRANSITION].relayout = relayout;
    s[STATE_MENU_TRANSITION].panelsHidden = hidden;

    GAMEHOOKS& h = handlers->aHooks_;
    h.createMenus = [](GAME& g) { g.frontend().menuCreate(); };
    h.loadMenus = [](GAME& g, i32 step) { g.frontend().menuLoadBackground(step); };
    h.releaseMenus = [](GAME& g) {
        g.frontend().menuFreeBackground();
        g.frontend().menuFreeAchievements();
        g.frontend().menuFreePlayerSelect();
        g.frontend().menuFreeData();
        g.frontend().menuFreeActors();
        g.frontend().menuFreeParticles();
    };
    h.releaseTitles = [](GAME& g) { g.frontend().ttlFreeAll(); };
    h.releaseMenuBackground = [](GAME& g) { g.frontend().menuFreeBackground(); };
}
