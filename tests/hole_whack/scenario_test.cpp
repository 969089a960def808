// The hole whack from the minigame menu and back, in each look and both
// orientations.
#include "minigames/session/session.h"
#include "minigames/hole_whack/hole_whack.h"
#include "tests/support/menu_scenario.h"

namespace {

// The human strikes the hole of a target that is up, or the centre when
// one stands there, with a tap on the pad's cell of that hole.
bool whacker(GAME* g, int n, i32* slot) {
    const auto* mg = dynamic_cast<const HOLEWHACK*>(g->session().pMgRunning_.get());
    if (!mg || n % 3) return false;
    // The cell (slot) of each hole: the keypad digit that strikes it.
    constexpr i32 kCellOfHole[MG10_POINTS] = {1, 2, 3, 6, 9, 8, 7, 4, 5};
    for (i32 i = 0; i < MG10_TARGETS; ++i) {
        const i32 s = mg->mg10Target(i)->actGetProperty(MG10_TARGET_STATE);
        if (s == MG10_TARGET_AT_CENTRE || s == MG10_TARGET_UP) {
            *slot = kCellOfHole[s == MG10_TARGET_UP ? i : MG10_CENTRE_HOLE];
            return true;
        }
    }
    return false;
}

GLIMBO_SCENARIO_CASES(HoleWhack,
                      SCENARIOCASE{.name = "Look0", .id = MINIGAME_HOLE_WHACK, .taps = whacker, .maxPlay = 1200, .look = 0},
                      SCENARIOCASE{.name = "Look1", .id = MINIGAME_HOLE_WHACK, .taps = whacker, .maxPlay = 1200, .look = 1},
                      SCENARIOCASE{.name = "Look2", .id = MINIGAME_HOLE_WHACK, .taps = whacker, .maxPlay = 1200, .look = 2});

} // namespace
