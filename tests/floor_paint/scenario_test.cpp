// Floor paint from the minigame menu and back, in both orientations: the
// player taps the left and the right zone in turn, and boosts once.
#include "tests/support/menu_scenario.h"

namespace {

bool steerer(GAME*, int n, i32* slot) {
    *slot = n == 200 ? 1 : (n / 40) % 2 == 0 ? 3 : 4;
    return n == 200 || n % 5 == 0;
}

GLIMBO_SCENARIO_CASES(FloorPaint, SCENARIOCASE{.name = "FloorPaint", .id = MINIGAME_FLOOR_PAINT, .taps = steerer, .maxPlay = 45000 / 63 + 60});

} // namespace
