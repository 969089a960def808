// The wheel grab from the minigame menu and back, in both orientations.
#include "minigames/wheel_grab/wheel_grab.h"
#include "tests/support/menu_scenario.h"

namespace {

// A tap on the grab zone every fourth frame while the wheel spins; a boost
// once the first wheel is spinning.
bool grabber(GAME* g, int n, i32* slot) {
    const auto* mg = dynamic_cast<const WHEELGRAB*>(g->pMgRunning_.get());
    if (!mg || mg->iMg3WheelState_ != MG3_WHEEL_SPIN) return false;
    *slot = n == 60 ? 1 : 3;
    return n == 60 || n % 4 == 0;
}

class WheelGrabScenario : public ::testing::TestWithParam<bool> {};

TEST_P(WheelGrabScenario, PlayedFromTheMinigameMenu) {
    MGSCENARIO s(MINIGAME_WHEEL_GRAB, GetParam());
    s.run(grabber, 45000 / 63 + 60);
}

INSTANTIATE_TEST_SUITE_P(Orientations, WheelGrabScenario, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

} // namespace
