// What the minigame session supplies to the game core: the records of the
// minigame loading, minigame and rotate-notice states, and the session's
// part of the generic loader and of the release.
#include "minigames/session/session.h"

void mgFillHandlers(GAMEHANDLERS* handlers) {
    STATEHANDLER* s = handlers->aStates_;
    // The panels give way to the demo, the instructions and the results.
    auto panelsHidden = [](GAME& g) {
        return g.session().mgIsDemo() || g.session().mgIsInstructionsPhase() || g.session().mgIsResultsPhase() || g.session().mgIsAchievementsPhase();
    };

    s[STATE_MINIGAME_LOADING].enter = [](GAME& g) {
        g.gameReleaseMenu();
        g.session().mgCreate();
        g.gameEnterLoading(STATE_MINIGAME_LOADING, 2 * g.session().iMgBankCount_ + MG_WARM_STEPS);
    };
    s[STATE_MINIGAME_LOADING].update = [](GAME& g, i32) {
        if (!g.gameMinigameLoadStep()) return;
        g.gameRequestState(STATE_MINIGAME);
        if (g.session().mgNeedsIntro()) {
            g.session().mgSetPhase(MG_PHASE_DEMO);
        } else {
            // The reset already sees the phase it leads into, not the one a
            // session left before.
            g.session().iMgPhase_ = MG_PHASE_COUNTDOWN;
            g.session().mgStart(false);
            g.session().mgSetPhase(MG_PHASE_COUNTDOWN);
        }
    };
    s[STATE_MINIGAME_LOADING].render = [](GAME& g, CANVAS* canvas) { g.gameRenderLoading(canvas); };
    s[STATE_MINIGAME_LOADING].loadStep = [](GAME& g, i32 step) { g.session().mgLoadStep(step); };
    s[STATE_MINIGAME_LOADING].panelsHidden = panelsHidden;

    s[STATE_MINIGAME].enter = [](GAME& g) { g.tchLayoutState(); };
    s[STATE_MINIGAME].update = [](GAME& g, i32 dt) { g.session().mgUpdate(dt); };
    s[STATE_MINIGAME].render = [](GAME& g, CANVAS* canvas) { g.session().mgRender(canvas); };
    s[STATE_MINIGAME].touchLayout = [](GAME& g) { g.session().tchLayoutMinigameState(); };
    s[STATE_MINIGAME].touchUpdate = [](GAME& g) { g.session().tchUpdateMinigame(); };
    // The countdown starts the music itself when it ends.
    s[STATE_MINIGAME].music = [](GAME& g) {
        if (g.session().iMgPhase_ != MG_PHASE_COUNTDOWN) g.session().mgPlayMusic();
    };
    s[STATE_MINIGAME].panelsHidden = panelsHidden;

    s[STATE_ROTATE].enter = [](GAME& g) {
        g.tchReset();
        g.gameStopAllOverlays();
        g.sndStop();
    };
    s[STATE_ROTATE].update = [](GAME& g, i32) { g.session().mgUpdateRotated(); };
    s[STATE_ROTATE].render = [](GAME& g, CANVAS* canvas) { g.session().mgRenderRotated(canvas); };
    s[STATE_ROTATE].panelsHidden = panelsHidden;

    GAMEHOOKS& h = handlers->aHooks_;
    h.leaveMinigame = [](GAME& g, i32 step) { g.session().mgExit(step); };
    h.releaseMinigame = [](GAME& g) { g.session().mgFreeSession(); };
}
