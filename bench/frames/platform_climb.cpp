// Platform climb at its top scroll speed; a player sinking low is lifted
// back into the field, falling.
#include "minigames/session/session.h"
#include "bench/frames.h"
#include "minigames/platform_climb/platform_climb.h"

namespace {

bool busiest(GAME* g, MINIGAME* minigame, int) {
    if (!dynamic_cast<PLATFORMCLIMB*>(minigame)) return true;
    g->session().fxMgScrollSpeed_ = PLATFORMCLIMB::mg8TopSpeed(g->iScreenH_);
    for (i32 p = 0; p < 3; ++p) {
        ACTOR* a = g->session().papMgAvatars_[p].get();
        if (!a || a->actGetY() < g->iScreenH_ * 3 / 4) continue;
        a->actSetY(g->iScreenH_ / 3);
        a->actSetState(MG8_STATE_FALL);
        a->actSetProperty(MG8_PROP_VSPEED, 0);
    }
    return true;
}

} // namespace

GLIMBO_MINIGAME_FRAME(MINIGAME_PLATFORM_CLIMB, "platform climb", busiest)
