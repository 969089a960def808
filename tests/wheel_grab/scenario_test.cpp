// The wheel grab from the minigame menu and back, in both orientations.
#include "minigames/session/session.h"
#include "minigames/wheel_grab/wheel_grab.h"
#include "tests/support/menu_scenario.h"

namespace {

// A tap on the grab zone every fourth frame while the wheel spins; a boost
// once the first wheel is spinning.
bool grabber(GAME* g, int n, i32* slot) {
    const auto* mg = dynamic_cast<const WHEELGRAB*>(g->session().pMgRunning_.get());
    if (!mg || mg->iMg3WheelState_ != MG3_WHEEL_SPIN) return false;
    *slot = n == 60 ? 1 : 3;
    return n == 60 || n % 4 == 0;
}

GLIMBO_SCENARIO_CASES(WheelGrab, SCENARIOCASE{.name = "WheelGrab", .id = MINIGAME_WHEEL_GRAB, .taps = grabber, .maxPlay = 45000 / 63 + 60});

} // namespace
