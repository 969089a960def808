// The minigame results: the reveal of minigame 0's results from its first
// row to its particles, again and again.
#include "bench/frames.h"

namespace {

bool enter(FRAMEBENCH& b) {
    GAME* g = b.game();
    if (g->iGameState_ == STATE_MINIGAME && g->iMgPhase_ == MG_PHASE_RESULTS) return true;
    if (!b.startMinigame(MINIGAME_ROW_DROP)) return false;
    g->mgFinishRanked(1, 0, 2);
    return g->iMgPhase_ == MG_PHASE_RESULTS;
}

bool reveal(FRAMEBENCH& b, int) {
    GAME* g = b.game();
    if (g->mgIsRevealComplete()) {
        g->iMgRevealRow_ = 0;
        g->iMgRevealTick_ = 0;
    }
    g->mgUpdateResults();
    g->mgRender(g->pScreen_.get());
    return g->iGameState_ == STATE_MINIGAME && g->iMgPhase_ == MG_PHASE_RESULTS;
}

} // namespace

GLIMBO_FRAME_SCENE(200, "minigame results", enter, reveal)
