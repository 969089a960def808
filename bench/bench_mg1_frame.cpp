// The block tower's busiest play frame: all three players on the tower and
// floating with their glows, the pusher running at it.
#include "bench/mg_frame.h"
#include "minigames/block_tower/block_tower.h"

namespace {

void busiest(GAME* game, MINIGAME* minigame, int) {
    auto* mg = dynamic_cast<BLOCKTOWER*>(minigame);
    for (i32 p = 0; p < 3; ++p) {
        ACTOR* a = game->papMgAvatars_[p].get();
        if (a->actGetProperty(MG1_PROP_STATE) != MG1_PLAYER_FLOAT) {
            a->actSetProperty(MG1_PROP_STATE, MG1_PLAYER_FLOAT);
            a->actSetAnimation(MG1_ANIM_FLOAT);
        }
        a->actSetProperty(MG1_PROP_FLOAT_TICKS, 0);
        game->abMgBoost_[p] = 1;
    }
    if (mg->iMg1PusherState_ == MG1_PUSHER_IDLE) mg->iMg1PusherState_ = MG1_PUSHER_FEINT;
}

} // namespace

int main(int argc, char** argv) {
    MGBENCH bench(MINIGAME_BLOCK_TOWER, busiest);
    return bench.main(argc, argv, "block tower");
}
