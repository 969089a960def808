// Pump burst: a pump stroke running with every player boosted (three
// glows); a new order whenever the pumps are done.
#include "bench/frames.h"
#include "minigames/pump_burst/pump_burst.h"

namespace {

bool busiest(GAME* game, MINIGAME* minigame, int) {
    auto* mg = dynamic_cast<PUMPBURST*>(minigame);
    for (u8& boost : game->abMgBoost_) boost = 1;
    if (mg->iMg5State_ != MG5_STATE_PUMP) {
        mg->iMg5Meter_ = 0;
        mg->iMg5State_ = MG5_STATE_PUMP;
        mg->iMg5PumpStage_ = 0;
        mg->iMg5PumpsLeft_ = 3;
    }
    return true;
}

} // namespace

GLIMBO_MINIGAME_FRAME(MINIGAME_PUMP_BURST, "pump burst", busiest)
