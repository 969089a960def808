// Minigame 8's play zones: walk left and right in the bottom corners, jump
// between them, a jump to each side over the corners, the power zone a row
// higher. Every zone holds its keys while the stylus stays on it, and the
// keys follow the stylus from zone to zone.
#include "minigames/session/session.h"
#include "minigames/platform_climb/platform_climb.h"

namespace {

constexpr MGZONE tchLayoutMg8[] = {
    {.iSlot_ = 3, .iColumn_ = MG_ZONE_LEFT, .iRow_ = 0, .iIcon_ = 9, .iKey_ = KEY_LEFT, .bHold_ = 1},
    {.iSlot_ = 4, .iColumn_ = MG_ZONE_RIGHT, .iRow_ = 0, .iIcon_ = 5, .iKey_ = KEY_RIGHT, .bHold_ = 1},
    {.iSlot_ = 5, .iColumn_ = MG_ZONE_CENTRE, .iRow_ = 0, .iIcon_ = 3, .iKey_ = KEY_UP, .bHold_ = 1},
    {.iSlot_ = 6, .iColumn_ = MG_ZONE_LEFT, .iRow_ = 1, .iIcon_ = 17, .iKey_ = KEY_UP | KEY_LEFT, .bHold_ = 1},
    {.iSlot_ = 7, .iColumn_ = MG_ZONE_RIGHT, .iRow_ = 1, .iIcon_ = 15, .iKey_ = KEY_UP | KEY_RIGHT, .bHold_ = 1},
};

} // namespace

MGTOUCH PLATFORMCLIMB::touchLayout() const { return {.iPowerRow_ = 2, .aZones_ = tchLayoutMg8}; }

bool PLATFORMCLIMB::touchIconsHidden() const {
    const ACTOR* a = session_.papMgAvatars_[0].get();
    return session_.iMgPhase_ != MG_PHASE_PLAY || !a || a->actGetState() == MG8_STATE_STUNNED || a->bOut_;
}

void PLATFORMCLIMB::touchHeld() {
    auto hit = [this](i32 slot) { return game_.tchHitZone(slot); };
    // In every phase the walk keys go when the stylus leaves their zones.
    if (!hit(3)) game_.inpReleaseKeys(KEY_LEFT);
    if (!hit(4)) game_.inpReleaseKeys(KEY_RIGHT);
    if (session_.mgIsInstructionsPhase()) return;
    // The six movement zones' slots are tested whatever the phase lays out.
    auto follow = [this](KEYMASK key, bool on) {
        if (on) game_.inpHoldKeys(key);
        else game_.inpReleaseKeys(key);
    };
    follow(KEY_RIGHT, hit(4) || hit(7));
    follow(KEY_UP, hit(5) || hit(6) || hit(7));
    follow(KEY_LEFT, hit(3) || hit(6));
}

void PLATFORMCLIMB::touchHighlight() {
    auto on = [this](KEYMASK key) { return game_.inpIsHeld(key) || game_.inpIsPressed(key); };
    auto lit = [this](i32 slot, i32 value) {
        if (TOUCHZONE* z = game_.tchZone(slot)) z->iLit_ = value;
    };
    if (on(KEY_LEFT)) lit(3, 1);
    if (on(KEY_RIGHT)) lit(4, 1);
    if (on(KEY_1)) lit(6, 1);
    if (on(KEY_3)) lit(7, 1);
    if (!on(KEY_CONFIRM) && !on(KEY_UP)) return;
    // A jump to a side lights only its diagonal zone.
    lit(5, 1);
    if (on(KEY_LEFT)) {
        lit(6, 1);
        lit(5, 0);
        lit(3, 0);
    }
    if (on(KEY_RIGHT)) {
        lit(7, 1);
        lit(5, 0);
        lit(4, 0);
    }
}
