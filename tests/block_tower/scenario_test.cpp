// Block tower from the minigame menu and back, in both orientations: the
// player taps the jump zone when the pusher runs at the tower, for a while
// (one who always jumps in time plays on for ever).
#include "minigames/session/session.h"
#include "minigames/block_tower/block_tower.h"
#include "tests/support/menu_scenario.h"

namespace {

bool jumper(GAME* g, int n, i32* slot) {
    const auto* t = dynamic_cast<const BLOCKTOWER*>(g->session().pMgRunning_.get());
    *slot = 3;
    return t && n < 400 && t->iMg1PusherState_ == MG1_PUSHER_CHARGE && t->mg1PlayerState(0) == MG1_PLAYER_STAND;
}

GLIMBO_SCENARIO_CASES(BlockTower, SCENARIOCASE{.name = "BlockTower", .id = MINIGAME_BLOCK_TOWER, .taps = jumper, .maxPlay = 6000});

} // namespace
