// Arena catch from the minigame menu and back, in both orientations: the
// human drags the stylus over the arena to walk and taps the power zone once.
#include "minigames/session/session.h"
#include "minigames/arena_catch/arena_catch.h"
#include "shell/shell.h"
#include "tests/support/menu_scenario.h"

namespace {

bool catcher(GAME* g, int n, i32* slot) {
    const auto* mg = dynamic_cast<const ARENACATCH*>(g->session().pMgRunning_.get());
    if (!mg) return false;
    if (n == 200) {
        *slot = 1;
        return true;
    }
    // A drag to a new point of the arena every 20 frames.
    PLATEVENT ev;
    ev.type = n % 20 == 0 ? PLATEV_TOUCH_DOWN : n % 20 == 19 ? PLATEV_TOUCH_UP : PLATEV_TOUCH_MOVE;
    ev.x = mg->iMg6Left_ + (n / 20 * 97) % (mg->iMg6ArenaW_ + 1);
    ev.y = mg->iMg6Top_ + (n / 20 * 61) % (mg->iMg6ArenaH_ + 1);
    sysWndProc(ev);
    return false;
}

GLIMBO_SCENARIO_CASES(ArenaCatch, SCENARIOCASE{.name = "ArenaCatch", .id = MINIGAME_ARENA_CATCH, .taps = catcher, .maxPlay = 45000 / 63 + 60});

} // namespace
