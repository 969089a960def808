// The pad race's touch zones: left and right held in the bottom corners, the
// launch between them, the power zone above the left one.
#include "minigames/session/session.h"
#include "minigames/pad_race/pad_race.h"

namespace {

constexpr MGZONE tchLayoutMg9[] = {
    {3, MG_ZONE_LEFT, 0, 9, KEY_LEFT, 1},
    {4, MG_ZONE_RIGHT, 0, 5, KEY_RIGHT, 1},
    {5, MG_ZONE_CENTRE, 0, 13, KEY_CONFIRM, 0},
};

} // namespace

MGTOUCH PADRACE::touchLayout() const { return {1, tchLayoutMg9}; }

// The icons show in play while the human is neither flying nor finished.
bool PADRACE::touchIconsHidden() const {
    const ACTOR* human = session_.papMgAvatars_[0].get();
    const i32 state = human ? human->actGetState() : MG9_STATE_FINISHED;
    return session_.iMgPhase_ != MG_PHASE_PLAY || state == MG9_STATE_FLY || state == MG9_STATE_FINISHED;
}

// The walk zones hold their keys in play only (in the instructions slots 3
// and 4 are the scroll buttons); in every phase a zone the stylus has left
// lets go of its key, the launch zone's too, so a held tap never launches
// again.
void PADRACE::touchHeld() {
    if (session_.iMgPhase_ == MG_PHASE_PLAY) {
        MINIGAME::touchHeld();
    } else {
        for (const MGZONE& zone : touchLayout().aZones_)
            if (zone.bHold_ && !game_.tchHitZone(zone.iSlot_)) game_.inpReleaseKeys(zone.iKey_);
    }
    if (!game_.tchHitZone(5)) game_.inpReleaseKeys(KEY_CONFIRM);
}
