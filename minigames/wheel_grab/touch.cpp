// The wheel grab's touch zones: the power zone in the bottom-left corner and
// the grab zone in the bottom-right one.
#include "minigames/session/session.h"
#include "minigames/wheel_grab/wheel_grab.h"

namespace {

constexpr MGZONE tchLayoutMg3[] = {
    {3, MG_ZONE_RIGHT, 0, 13, KEY_CONFIRM, 0},
};

} // namespace

MGTOUCH WHEELGRAB::touchLayout() const { return {0, tchLayoutMg3}; }

// The grab icon shows while the wheel spins and the human is not dazed.
bool WHEELGRAB::touchIconsHidden() const {
    const ACTOR* human = session_.papMgAvatars_[0].get();
    return session_.iMgPhase_ != MG_PHASE_PLAY || (human && human->actGetProperty(MG3_PROP_DAZE) > 0) ||
           iMg3WheelState_ != MG3_WHEEL_SPIN;
}
