// The pad race: all three players in flight at once, each launched again
// from a pad of the bottom floor as soon as it lands, the pads' launch
// animations running.
#include "minigames/session/session.h"
#include "bench/frames.h"
#include "minigames/pad_race/pad_race.h"

namespace {

bool busiest(GAME* game, MINIGAME* minigame, int frame) {
    auto* mg = dynamic_cast<PADRACE*>(minigame);
    for (i32 p = 0; p < 3; ++p) {
        ACTOR* a = game->session().papMgAvatars_[p].get();
        const i32 state = a->actGetState();
        if (state == MG9_STATE_FLY || state == MG9_STATE_FALL || a->actGetProperty(MG9_PROP_HOLD) > 0) continue;
        const i32 k = 11 + (frame + p + 3) % 3;
        ACTOR* pad = mg->mg9Pad(k);
        pad->actSetProperty(MG9_PAD_STATE, MG9_PAD_IDLE);
        pad->actSetProperty(MG9_PAD_COOLDOWN, 0);
        a->actSetState(MG9_STATE_IDLE);
        a->actSetPos(mg->mg9PadX(k), mg->paMg9FloorY_[MG9_BOTTOM_FLOOR]);
        a->actSetProperty(MG9_PROP_FLOOR, MG9_BOTTOM_FLOOR);
        mg->mg9UpdatePads();
        mg->iMg9TopLaunches_ = 0;
        mg->mg9Launch(p);
    }
    return true;
}

} // namespace

GLIMBO_MINIGAME_FRAME(MINIGAME_PAD_RACE, "pad race", busiest)
