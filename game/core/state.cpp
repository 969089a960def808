// The top-level state machine: requests, the apply with its enter actions,
// and the update and render of every state.
#include "game/game.h"

void GAME::gameRequestState(i32 state) {
    if (state != iGameState_) iNextGameState_ = state;
}

void GAME::gameApplyState() {
    if (iNextGameState_ == iGameState_) return;
    i32 state = iNextGameState_;
    iPrevGameState_ = iGameState_;
    iGameState_ = state;
    // The enter action may itself request and apply a further state (the menu
    // transition does): nothing here touches the states after it.
    gameEnterState(state);
}

i32 GAME::gameGetPreviousState() const { return iPrevGameState_; }

void GAME::gameEnterState(i32 state) {
    switch (state) {
    case STATE_STARTUP: gameEnterLoading(STATE_STARTUP, 36); break;
    case STATE_SPLASH:
        ttlSplashEnter();
        inpReset();
        break;
    case STATE_ANNIVERSARY:
        ttlAnniversaryEnter();
        inpReset();
        break;
    case STATE_TITLE:
        ttlTitleEnter();
        inpReset();
        break;
    case STATE_LOADER: gameEnterLoading(STATE_LOADER, 11); break;
    case STATE_TEXT_RELOAD: gameEnterLoading(STATE_TEXT_RELOAD, 20); break;
    case STATE_MENU:
        menuLayout();
        if (bMenuInGame_) sndStop();
        break;
    case STATE_MENU_TRANSITION: gameEnterMenuTransition(); break;
    case STATE_BOARD_LOADING:
        gameReleaseMenu();
        brdSelectBoard(iStartBoard_);
        gameEnterLoading(STATE_BOARD_LOADING, 20);
        break;
    case STATE_MINIGAME_LOADING:
        gameReleaseMenu();
        mgCreate();
        gameEnterLoading(STATE_MINIGAME_LOADING, 2 * iMgBankCount_ + 10);
        break;
    case STATE_BOARD:
    case STATE_MINIGAME: tchLayoutState(); break;
    case STATE_ROTATE:
        tchReset();
        gameStopAllOverlays();
        sndStop();
        break;
    default: break; // STATE_INIT, STATE_QUIT and unknown values: no enter action
    }
}

void GAME::gameEnterMenuTransition() {
    i32 layout = menuGetLayout(iMenu_);
    i32 prevLayout = menuGetLayout(iMenuPrev_);
    if (layout == MENU_LAYOUT_PANEL && prevLayout == MENU_LAYOUT_PANEL) {
        iMenuTransition_ = 5;
    } else if (layout == MENU_LAYOUT_FULL && prevLayout == MENU_LAYOUT_FULL) {
        menuStartBackTransition();
    } else {
        // Between a panel and a full-screen menu, or to or from the results:
        // no transition, the menu state is entered at once.
        gameRequestState(STATE_MENU);
        gameApplyState();
    }
    i32 prevType = menuGetType(iMenuPrev_);
    if (prevType == MENU_TYPE_TEXT_PAGE || prevType == MENU_TYPE_INSTRUCTIONS) menuStartParticles();
    if (!bMenuInGame_) sndPlay(0x4028, 1);
}

void GAME::gameUpdateState(i32 dt) {
    gameUpdateOverlays();
    switch (iGameState_) {
    case STATE_INIT: gameRequestState(STATE_STARTUP); break;
    case STATE_STARTUP:
        if (gameStartupStep()) {
            iFlags_ |= GAME_FLAG_LOADED;
            savWriteRecord(0);
            menuStartAfterLoading();
        }
        break;
    case STATE_SPLASH: ttlSplashUpdate(dt); break;
    case STATE_ANNIVERSARY: ttlAnniversaryUpdate(dt); break;
    case STATE_TITLE: ttlTitleUpdate(); break;
    case STATE_LOADER: gameLoaderStep(); break;
    case STATE_TEXT_RELOAD:
        while (!gameTextPackStep(0)) {
        }
        if (piMenuHistory_.empty() || piMenuHistory_[0] == -1) menuOpenSoundMenu();
        else menuRunAction(MENU_ACTION_BACK);
        break;
    case STATE_MENU: menuUpdate(); break;
    case STATE_MENU_TRANSITION: menuUpdateTransition(); break;
    case STATE_BOARD_LOADING:
        if (brdLoadStep()) gameRequestState(STATE_BOARD);
        break;
    case STATE_MINIGAME_LOADING:
        if (gameMinigameLoadStep()) {
            gameRequestState(STATE_MINIGAME);
            if (mgNeedsIntro()) {
                mgSetPhase(MG_PHASE_DEMO);
            } else {
                // The reset already sees the phase it leads into, not the
                // one a session left before.
                iMgPhase_ = MG_PHASE_COUNTDOWN;
                mgStart(false);
                mgSetPhase(MG_PHASE_COUNTDOWN);
            }
        }
        break;
    case STATE_BOARD:
        brdUpdate();
        hudTickChangePopups(dt);
        break;
    case STATE_MINIGAME: mgUpdate(dt); break;
    case STATE_ROTATE: mgUpdateRotated(); break;
    case STATE_QUIT: gameQuit(); break;
    default: break;
    }
    gameApplyState();
    tchUpdate();
}

void GAME::gameRenderState(CANVAS* canvas) {
    switch (iGameState_) {
    case STATE_INIT: gameRenderBlack(canvas); break;
    case STATE_STARTUP: gameRenderStartupLoading(canvas); break;
    case STATE_SPLASH: ttlSplashRender(canvas); break;
    case STATE_ANNIVERSARY: ttlAnniversaryRender(canvas); break;
    case STATE_TITLE: ttlTitleRender(canvas); break;
    case STATE_LOADER:
    case STATE_BOARD_LOADING:
    case STATE_MINIGAME_LOADING: gameRenderLoading(canvas); break;
    case STATE_TEXT_RELOAD:
    case STATE_MENU: menuRender(canvas); break;
    case STATE_MENU_TRANSITION: {
        menuDrawBackground(canvas);
        i32 type = menuGetType(iMenu_);
        if (!bMenuInGame_ && type != MENU_TYPE_TEXT_PAGE && type != MENU_TYPE_INSTRUCTIONS)
            menuDrawParticles(canvas);
        break;
    }
    case STATE_BOARD: brdRender(canvas); break;
    case STATE_MINIGAME: mgRender(canvas); break;
    case STATE_ROTATE: mgRenderRotated(canvas); break;
    default: break; // STATE_QUIT and unknown values draw nothing
    }
    tchRender(canvas);
    gameRenderOverlays(canvas);
}
