// Arena catch: objects in the air, the effects and three boosted players
// walking left and right, the clock held.
#include "minigames/session/session.h"
#include "bench/frames.h"
#include "minigames/arena_catch/arena_catch.h"

namespace {

bool busiest(GAME* game, MINIGAME*, int) {
    for (u8& boost : game->abMgBoost_) boost = 1;
    game->session().iMgTimeLeft_ = 30000;
    game->aKeysHeld_ = game->iFrameCounter_ / 8 % 2 ? KEY_LEFT : KEY_RIGHT;
    return true;
}

} // namespace

GLIMBO_MINIGAME_FRAME(MINIGAME_ARENA_CATCH, "arena catch", busiest)
