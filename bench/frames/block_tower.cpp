// The block tower: all three players on the tower and floating with their
// glows, the pusher running at it.
#include "minigames/session/session.h"
#include "bench/frames.h"
#include "minigames/block_tower/block_tower.h"

namespace {

bool busiest(GAME* game, MINIGAME* minigame, int) {
    auto* mg = dynamic_cast<BLOCKTOWER*>(minigame);
    for (i32 p = 0; p < 3; ++p) {
        ACTOR* a = game->session().papMgAvatars_[p].get();
        if (a->actGetProperty(MG1_PROP_STATE) != MG1_PLAYER_FLOAT) {
            a->actSetProperty(MG1_PROP_STATE, MG1_PLAYER_FLOAT);
            a->actSetAnimation(MG1_ANIM_FLOAT);
        }
        a->actSetProperty(MG1_PROP_FLOAT_TICKS, 0);
        game->abMgBoost_[p] = 1;
    }
    if (mg->iMg1PusherState_ == MG1_PUSHER_IDLE) mg->iMg1PusherState_ = MG1_PUSHER_FEINT;
    return true;
}

} // namespace

GLIMBO_MINIGAME_FRAME(MINIGAME_BLOCK_TOWER, "block tower", busiest)
