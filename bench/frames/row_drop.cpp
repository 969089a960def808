// Row drop in play: all three avatars on their rows with their boost glows;
// a game that lost a player starts again.
#include "minigames/session/session.h"
#include "bench/frames.h"
#include "minigames/row_drop/row_drop.h"

namespace {

bool busiest(GAME* game, MINIGAME*, int) {
    for (u8& boost : game->abMgBoost_) boost = 1;
    for (i32 p = 0; p < 3; ++p) {
        const ACTOR* a = game->session().papMgAvatars_[p].get();
        if (!a || a->actGetProperty(MG0_PROP_OUT) != 0 || a->actGetProperty(MG0_PROP_FALLING) != 0) return false;
    }
    return true;
}

} // namespace

GLIMBO_MINIGAME_FRAME(MINIGAME_ROW_DROP, "row drop", busiest)
