// Platform climb's busiest play frame: the top speed (a hazard launched every
// 15 ticks), the three players kept in, the background, the platforms, the
// avatars, the hazard and the panels.
#include "bench/mg_frame.h"
#include "minigames/platform_climb/platform_climb.h"

namespace {

void prepare(GAME* g, MINIGAME* minigame, int) {
    auto* mg = dynamic_cast<PLATFORMCLIMB*>(minigame);
    if (!mg) return;
    g->fxMgScrollSpeed_ = PLATFORMCLIMB::mg8TopSpeed(g->iScreenH_);
    // A player sinking low is lifted back into the field, falling.
    for (i32 p = 0; p < 3; ++p) {
        ACTOR* a = g->papMgAvatars_[p].get();
        if (!a || a->actGetY() < g->iScreenH_ * 3 / 4) continue;
        a->actSetY(g->iScreenH_ / 3);
        a->actSetState(MG8_STATE_FALL);
        a->actSetProperty(MG8_PROP_VSPEED, 0);
    }
}

} // namespace

int main(int argc, char** argv) {
    MGBENCH bench(MINIGAME_PLATFORM_CLIMB, prepare);
    return bench.main(argc, argv, "platform climb");
}
