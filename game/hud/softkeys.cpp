// The soft keys: three key plates along the bottom edge (left corner,
// centre, right corner), each with an icon that tells what the key does,
// drawn by the menus, the board and the minigames.
#include "game/game.h"

#include "engine/actor.h"
#include "engine/spritebank.h"

namespace {

constexpr i32 kSoftKeyBank = TOUCH_SOFTKEY_BANK;

} // namespace

void GAME::menuDrawSoftkey(CANVAS* canvas, i32 position, i32 icon) {
    const u8 lit = position == 0 ? bSoftLeftLit_ : position == 1 ? bCentreKeyLit_ : bSoftRightLit_;
    // On the bottom edge at 0, W / 2 or W; the plate and icon frames are
    // placed there by their anchors, the corner icons half a plate inward.
    const i32 y = iScreenH_;
    const i32 x = (position * iScreenW_) / 2;
    SPRITEBANK* bank = gameGetBank(kSoftKeyBank);
    const i32 tw = bank ? bank->sprGetStepWidth(0, 0) : 0;
    const i32 dx = position == 0 ? tw / 2 : position == 2 ? (0 - tw) / 2 : 0;
    if (icon == -1) return;
    if (bank) bank->sprDrawStep(canvas, position, lit ? 1 : 0, x, y, 0);
    if (position == 1) {
        // The centre icon is an actor, so it animates; it restarts only
        // when the icon changes.
        if (!pSoftkeyCentre_) return;
        pSoftkeyCentre_->actSetAnimation(icon);
        pSoftkeyCentre_->actSetPos(x, y);
        pSoftkeyCentre_->actDraw(canvas);
        pSoftkeyCentre_->actUpdate();
    } else if (bank) {
        bank->sprDrawStep(canvas, icon, 0, x + dx, y, 0);
    }
}
