// Block dodge from the minigame menu and back, in both orientations.
#include "minigames/block_dodge/block_dodge.h"
#include "tests/support/menu_scenario.h"

namespace {

// Step left, jump, step right, jump in turn; the ghost once.
bool dodger(GAME*, int n, i32* slot) {
    static constexpr i32 kSlots[] = {3, 5, 4, 5};
    *slot = n == 40 ? 1 : kSlots[(n / 9) % 4];
    return n == 40 || n % 9 == 0;
}

GLIMBO_SCENARIO_CASES(BlockDodge, SCENARIOCASE{.name = "BlockDodge", .id = MINIGAME_BLOCK_DODGE, .taps = dodger, .maxPlay = 6000});

} // namespace
