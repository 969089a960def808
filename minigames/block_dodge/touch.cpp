// Minigame 7's play zones: step left and right in the bottom corners, jump
// between them, the power zone a row above the left corner.
#include "minigames/session/session.h"
#include "minigames/block_dodge/block_dodge.h"

namespace {

constexpr MGZONE tchLayoutMg7[] = {
    {.iSlot_ = 3, .iColumn_ = MG_ZONE_LEFT, .iRow_ = 0, .iIcon_ = 9, .iKey_ = KEY_LEFT},
    {.iSlot_ = 4, .iColumn_ = MG_ZONE_RIGHT, .iRow_ = 0, .iIcon_ = 5, .iKey_ = KEY_RIGHT},
    {.iSlot_ = 5, .iColumn_ = MG_ZONE_CENTRE, .iRow_ = 0, .iIcon_ = 13, .iKey_ = KEY_CONFIRM},
};

} // namespace

MGTOUCH BLOCKDODGE::touchLayout() const { return {.iPowerRow_ = 1, .aZones_ = tchLayoutMg7}; }

bool BLOCKDODGE::touchIconsHidden() const {
    return session_.mgIsBoosted(0) || session_.iMgPhase_ != MG_PHASE_PLAY || pbyMg7State_[0] == MG7_STATE_CRASHED;
}
