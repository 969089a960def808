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

class PlatformClimbScenario : public ::testing::TestWithParam<bool> {};

TEST_P(PlatformClimbScenario, PlayedFromTheMinigameMenu) {
    MGSCENARIO s(MINIGAME_PLATFORM_CLIMB, GetParam());
    s.run(climber, 6000);
}

INSTANTIATE_TEST_SUITE_P(Orientations, PlatformClimbScenario, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

} // namespace
