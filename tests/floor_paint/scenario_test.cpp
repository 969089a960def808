// Floor paint from the minigame menu and back, in both orientations: the
// player taps the left and the right zone in turn, and boosts once.
#include "tests/support/menu_scenario.h"

namespace {

bool steerer(GAME*, int n, i32* slot) {
    *slot = n == 200 ? 1 : (n / 40) % 2 == 0 ? 3 : 4;
    return n == 200 || n % 5 == 0;
}

class FloorPaintScenario : public ::testing::TestWithParam<bool> {};

TEST_P(FloorPaintScenario, PlayedFromTheMinigameMenu) {
    MGSCENARIO s(MINIGAME_FLOOR_PAINT, GetParam());
    s.run(steerer, 45000 / 63 + 60);
}

INSTANTIATE_TEST_SUITE_P(Orientations, FloorPaintScenario, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

} // namespace
