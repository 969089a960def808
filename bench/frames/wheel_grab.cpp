// The wheel grab: the wheel spinning fast with every slot marked, the
// human grabbing every fifth frame, the clock held.
#include "minigames/session/session.h"
#include "bench/frames.h"
#include "minigames/wheel_grab/wheel_grab.h"

namespace {

bool busiest(GAME* game, MINIGAME* minigame, int frame) {
    auto* mg = dynamic_cast<WHEELGRAB*>(minigame);
    game->session().iMgTimeLeft_ = 30000;
    if (frame < 0 || mg->iMg3WheelState_ != MG3_WHEEL_SPIN) {
        mg->mg3SetWheelState(MG3_WHEEL_SPIN);
        mg->iMg3SpinSpeed_ = 8;
        mg->iMg3SpinRamp_ = MG3_RAMP_FAST;
        mg->paMg3Symbols_ = {6, 7, 8, 9, 5, 17, 6, 5};
        for (i32 i = 0; i < MG3_SLOTS; ++i) mg->papMg3SymbolActors_[size_t(i)]->actSetAnimation(MG3_ANIM_MARKER);
    }
    if (frame % 5 == 0) game->inpPressKeys(KEY_CONFIRM);
    return true;
}

} // namespace

GLIMBO_MINIGAME_FRAME(MINIGAME_WHEEL_GRAB, "wheel grab", busiest)
