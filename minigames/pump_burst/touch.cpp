// The play layout of pump burst and its icons: pump in the middle, pass at
// the right, both only while the human may order.
#include "minigames/session/session.h"
#include "minigames/pump_burst/pump_burst.h"

namespace {

constexpr i32 kSlotPass = 4;

constexpr MGZONE tchLayoutMg5[] = {
    {3, MG_ZONE_CENTRE, 0, 13, KEY_CONFIRM, 0},
    {kSlotPass, MG_ZONE_RIGHT, 0, 19, KEY_DOWN, 0},
};

} // namespace

MGTOUCH PUMPBURST::touchLayout() const { return {0, tchLayoutMg5}; }

bool PUMPBURST::touchIconsHidden() const {
    return iMgTurnPlayer_ != 0 || session_.iMgPhase_ != MG_PHASE_PLAY || iMg5State_ == MG5_STATE_PUMP ||
           iMg5State_ == MG5_STATE_PASS;
}

void PUMPBURST::touchIcons() {
    MINIGAME::touchIcons();
    // Passing needs a pump first.
    if (iMg5TurnPumps_ <= 0)
        if (TOUCHZONE* z = game_.tchZone(kSlotPass)) z->iIcon_ = -1;
}
