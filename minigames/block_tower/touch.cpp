// Minigame 1's play zones: the power zone in the bottom-left corner and the
// jump zone in the bottom-right one.
#include "minigames/session/session.h"
#include "minigames/block_tower/block_tower.h"

namespace {

constexpr i32 kIconAction = 13;

constexpr MGZONE tchLayoutMg1[] = {
    {3, MG_ZONE_RIGHT, 0, kIconAction, KEY_CONFIRM, 0},
};

} // namespace

MGTOUCH BLOCKTOWER::touchLayout() const { return {0, tchLayoutMg1}; }

bool BLOCKTOWER::touchIconsHidden() const {
    // Nothing to press while boosted, floating or out.
    const i32 s = mg1PlayerState(0);
    return session_.mgIsBoosted(0) || session_.iMgPhase_ != MG_PHASE_PLAY || s == MG1_PLAYER_OUT || s == MG1_PLAYER_FLOAT;
}
