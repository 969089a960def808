// The top-level state machine: requests, the apply with its enter actions,
// and the update and render of every state, run through the handler records
// that the modules above register. The core's own states (the first frame,
// the start-up loading, the generic loader, the text reload and the quit)
// have their entries here.
#include "game/game.h"

namespace {

GAMEHANDLERS s_aHandlers;
const STATEHANDLER kNoHandler;

} // namespace

void gameRegisterHandlers(const GAMEHANDLERS& handlers) { s_aHandlers = handlers; }

const STATEHANDLER& gameStateHandler(i32 state) {
    if (state < 0 || state > STATE_QUIT) return kNoHandler;
    return s_aHandlers.aStates_[state];
}

const GAMEHOOKS& gameHooks() { return s_aHandlers.aHooks_; }

void gameFillHandlers(GAMEHANDLERS* handlers) {
    STATEHANDLER* s = handlers->aStates_;
    s[STATE_INIT].update = [](GAME& g, i32) { g.gameRequestState(STATE_STARTUP); };
    s[STATE_INIT].render = [](GAME& g, CANVAS* canvas) { g.gameRenderBlack(canvas); };

    s[STATE_STARTUP].enter = [](GAME& g) { g.gameEnterLoading(STATE_STARTUP, 36); };
    s[STATE_STARTUP].update = [](GAME& g, i32) {
        if (!g.gameStartupStep()) return;
        g.iFlags_ |= GAME_FLAG_LOADED;
        g.savWriteRecord(0);
        g.gameRun(gameStateHandler(STATE_STARTUP).loaded);
    };
    s[STATE_STARTUP].render = [](GAME& g, CANVAS* canvas) { g.gameRenderStartupLoading(canvas); };

    s[STATE_LOADER].enter = [](GAME& g) { g.gameEnterLoading(STATE_LOADER, 11); };
    s[STATE_LOADER].update = [](GAME& g, i32) { g.gameLoaderStep(); };
    s[STATE_LOADER].render = [](GAME& g, CANVAS* canvas) { g.gameRenderLoading(canvas); };

    s[STATE_TEXT_RELOAD].enter = [](GAME& g) { g.gameEnterLoading(STATE_TEXT_RELOAD, 20); };
    s[STATE_TEXT_RELOAD].update = [](GAME& g, i32) {
        while (!g.gameTextPackStep(0)) {
        }
        g.gameRun(gameStateHandler(STATE_TEXT_RELOAD).loaded);
    };

    s[STATE_QUIT].update = [](GAME& g, i32) { g.gameQuit(); };
}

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

void GAME::gameEnterState(i32 state) { gameRun(gameStateHandler(state).enter); }

void GAME::gameUpdateState(i32 dt) {
    gameUpdateOverlays();
    gameRun(gameStateHandler(iGameState_).update, dt);
    gameApplyState();
    tchUpdate();
}

void GAME::gameRenderState(CANVAS* canvas) {
    gameRun(gameStateHandler(iGameState_).render, canvas);
    tchRender(canvas);
    gameRenderOverlays(canvas);
}
