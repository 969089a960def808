// The ring throw's touch zones: the power zone in the bottom-left corner and
// the throw zone in the bottom-right one.
#include "minigames/session/session.h"
#include "minigames/ring_throw/ring_throw.h"

namespace {

constexpr MGZONE tchLayoutMg4[] = {
    {3, MG_ZONE_RIGHT, 0, 13, KEY_CONFIRM, 0},
};

} // namespace

MGTOUCH RINGTHROW::touchLayout() const { return {0, tchLayoutMg4}; }

// The icons show while it is the human's turn and his piece is not in flight.
bool RINGTHROW::touchIconsHidden() const {
    return session_.iMgPhase_ != MG_PHASE_PLAY || iMg4WaitPlayer_ != 0 || byMg4RoundState_ == MG4_ROUND_HUMAN_THROW;
}
