// Platform climb from the minigame menu and back, in both orientations.
#include "minigames/platform_climb/platform_climb.h"
#include "tests/support/menu_scenario.h"

namespace {

// A tap holds a zone's keys for one tick: jumps, side jumps and walks in
// turn; the boost once.
bool climber(GAME*, int n, i32* slot) {
    static constexpr i32 kSlots[] = {5, 6, 5, 7, 3, 4};
    *slot = n == 30 ? 1 : kSlots[(n / 5) % 6];
    return n == 30 || n % 5 == 0;
}

GLIMBO_SCENARIO_CASES(PlatformClimb, SCENARIOCASE{.name = "PlatformClimb", .id = MINIGAME_PLATFORM_CLIMB, .taps = climber, .maxPlay = 6000});

} // namespace
