// Block dodge: the fastest period, all three players ghosts for good with
// their glows.
#include "minigames/session/session.h"
#include "bench/frames.h"
#include "minigames/block_dodge/block_dodge.h"

#include <climits>

namespace {

bool busiest(GAME* g, MINIGAME* minigame, int) {
    auto* mg = dynamic_cast<BLOCKDODGE*>(minigame);
    if (!mg) return true;
    g->session().mgSetAllPCookies(9);
    mg->iMg7Period_ = 3072;
    for (i32 p = 0; p < 3; ++p) {
        if (mg->pbyMg7State_[size_t(p)] != MG7_STATE_GHOST) mg->mg7SetState(p, MG7_STATE_GHOST);
        mg->piMg7BoostTime_[size_t(p)] = INT_MIN / 2; // a ghost for good
        g->abMgBoost_[p] = 1;
    }
    return true;
}

} // namespace

GLIMBO_MINIGAME_FRAME(MINIGAME_BLOCK_DODGE, "block dodge", busiest)
