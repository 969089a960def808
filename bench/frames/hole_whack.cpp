// The hole whack (its first look): all eight targets on the field (rising,
// up in their holes, on the way to the centre and at it), the three hammers
// striking, the grid and the look's background drawn over and under them.
#include "minigames/session/session.h"
#include "bench/frames.h"
#include "minigames/hole_whack/hole_whack.h"

namespace {

bool busiest(GAME* game, MINIGAME* minigame, int frame) {
    auto* mg = dynamic_cast<HOLEWHACK*>(minigame);
    game->session().iMgTimeLeft_ = 20000;
    for (i32 i = 0; i < MG10_TARGETS; ++i) {
        ACTOR* t = mg->mg10Target(i);
        const i32 state = t->actGetProperty(MG10_TARGET_STATE);
        if (state == MG10_TARGET_WAIT || state == MG10_TARGET_READY || state == MG10_TARGET_LEAVE) {
            t->actSetProperty(MG10_TARGET_STATE, MG10_TARGET_RISE);
            t->actSetProperty(MG10_TARGET_TIMER, 2 + (i + frame + 8) % 8);
        }
    }
    for (i32 p = 0; p < 3; ++p) {
        ACTOR* h = mg->mg10Hammer(p);
        if (h->actGetAnimation() != MG10_ANIM_STRIKE)
            h->actSetProperty(MG10_HAMMER_REQUEST, (p * 3 + frame + 9) % MG10_POINTS);
    }
    return true;
}

} // namespace

GLIMBO_MINIGAME_FRAME(MINIGAME_HOLE_WHACK, "hole whack", busiest)
