// Row drop from a first start's save through the menus and back, in both
// orientations: two drops at the start of play, then a turn of the device
// (the rotate notice, the pause menu, resumed), then no more taps: the rows
// carry the human into the strip and it ends last.
#include "tests/support/menu_scenario.h"

namespace {

bool dropper(GAME*, int n, i32* slot) {
    *slot = 5;
    return n == 0 || n == 15;
}

GLIMBO_SCENARIO_CASES(RowDrop, SCENARIOCASE{.name = "RowDrop", .id = MINIGAME_ROW_DROP, .taps = dropper, .maxPlay = 3000,
                                            .firstStart = true, .turnAt = 21, .humanLast = true, .seed = 7});

} // namespace
