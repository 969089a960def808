// Block dodge's busiest play frame: the top speed, the grid full of patterns
// (a row stamped every six cells), three ghosts with their glows, the strip
// drawn in two regions, the avatars and the panels.
#include "bench/mg_frame.h"
#include "minigames/block_dodge/block_dodge.h"

#include <climits>

namespace {

void prepare(GAME* g, MINIGAME* minigame, int) {
    auto* mg = dynamic_cast<BLOCKDODGE*>(minigame);
    if (!mg) return;
    g->mgSetAllPCookies(9);
    mg->iMg7Period_ = 3072;
    for (i32 p = 0; p < 3; ++p) {
        if (mg->pbyMg7State_[size_t(p)] != MG7_STATE_GHOST) mg->mg7SetState(p, MG7_STATE_GHOST);
        mg->piMg7BoostTime_[size_t(p)] = INT_MIN / 2; // a ghost for good
        g->abMgBoost_[p] = 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    MGBENCH bench(MINIGAME_BLOCK_DODGE, prepare);
    return bench.main(argc, argv, "block dodge");
}
