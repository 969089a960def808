// The soft keys: three key plates along the bottom edge (left corner,
// centre, right corner), each with an icon that tells what the key does.
// The menus show only their right key, its icon chosen by its label.
#include "frontend/frontend.h"

#include "engine/actor.h"
#include "engine/spritebank.h"

namespace {

constexpr i32 kSoftKeyBank = TOUCH_SOFTKEY_BANK;
constexpr i32 kIconOk = 3;
constexpr i32 kIconBack = 5;

} // namespace

void FRONTEND::menuDrawSoftkey(CANVAS* canvas, i32 position, i32 icon) {
    const u8 lit = position == 0 ? game_.bSoftLeftLit_ : position == 1 ? game_.bCentreKeyLit_ : game_.bSoftRightLit_;
    // On the bottom edge at 0, W / 2 or W; the plate and icon frames are
    // placed there by their anchors, the corner icons half a plate inward.
    const i32 y = game_.iScreenH_;
    const i32 x = (position * game_.iScreenW_) / 2;
    const i32 tw = menuStepWidth(kSoftKeyBank, 0);
    const i32 dx = position == 0 ? tw / 2 : position == 2 ? (0 - tw) / 2 : 0;
    if (icon == -1) return;
    SPRITEBANK* bank = menuBank(kSoftKeyBank);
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

void FRONTEND::menuDrawSoftkeys(CANVAS* canvas) {
    const i32 label = menuWord(menuLastWord());
    i32 icon = -1;
    if (label == MENU_TEXT_YES || label == MENU_TEXT_OK || label == 153 || label == 212) icon = kIconOk;
    else if (label == MENU_TEXT_NO || label == MENU_TEXT_BACK) icon = kIconBack;
    menuDrawSoftkey(canvas, 2, icon);
}
