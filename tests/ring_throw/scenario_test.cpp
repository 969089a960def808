// The ring throw from the minigame menu and back, in both orientations.
#include "minigames/session/session.h"
#include "minigames/ring_throw/ring_throw.h"
#include "tests/support/menu_scenario.h"

namespace {

// While the human aims, a throw when the meter shows the ring of the round
// (outer rings first, the centre later); a boost in the fourth round.
bool thrower(GAME* g, int, i32* slot) {
    const auto* mg = dynamic_cast<const RINGTHROW*>(g->session().pMgRunning_.get());
    if (!mg || mg->byMg4RoundState_ != MG4_ROUND_AIM) return false;
    if (mg->iMg4RoundsLeft_ == 7 && mg->papMg4Stations_[0]->actGetProperty(MG4_ST_BOOST) == -1) {
        *slot = 1;
        return true;
    }
    *slot = 3;
    return mg->byMg4Ring_ == (10 - mg->iMg4RoundsLeft_) % 4;
}

GLIMBO_SCENARIO_CASES(RingThrow, SCENARIOCASE{.name = "RingThrow", .id = MINIGAME_RING_THROW, .taps = thrower, .maxPlay = 3000});

} // namespace
