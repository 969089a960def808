// The touch-zone table, the hit test, the shared zone placements, the zone
// icons and the 1 x 1 measuring canvas.
#include "game/game.h"

#include "engine/image.h"
#include "engine/palimage.h"
#include "engine/spritebank.h"

#include <algorithm>

// Fills each slot with a zone, which tchReset and tchRender rely on when they use the pointers
// unchecked. Starting over through tchFree makes repeated calls possible.
void GAME::tchInit() {
    tchFree();
    papTouchZones_.resize(TOUCH_ZONE_COUNT);
    for (auto& zone : papTouchZones_) zone = std::make_unique<TOUCHZONE>();
    iTouchZoneCount_ = 0;
    pTouchMeasureImage_.reset(imgCreate(1, 1).release());
    pTouchMeasureCanvas_ = pTouchMeasureImage_ ? pTouchMeasureImage_->imgGetCanvas() : nullptr;
    bTouchUpHeld_ = 0;
    bTouchDownHeld_ = 0;
    iTouchScrollSpeed_ = 0;
    iTouchScrollSteps_ = 0;
    bCentreKeyLit_ = 0;
}

void GAME::tchRelease() {
    tchFree();
    // The canvas is borrowed from the measuring image, so the pointer is cleared before its owner
    // goes.
    pTouchMeasureCanvas_ = nullptr;
    pTouchMeasureImage_.reset();
}

void GAME::tchFree() {
    papTouchZones_.clear();
    papTouchZones_.shrink_to_fit();
    // -1 tells a freed table from one that is merely empty, which has a count of 0.
    iTouchZoneCount_ = -1;
}

// Rectangles and kinds keep their old values; the count of 0 is what takes the zones out of
// drawing.
void GAME::tchReset() {
    iTouchZoneCount_ = 0;
    for (auto& zone : papTouchZones_) {
        zone->iIcon_ = -1;
        zone->iLit_ = 0;
    }
    iTouchScrollSteps_ = 0;
}

TOUCHZONE* GAME::tchZone(i32 slot) const {
    if (slot < 0 || size_t(slot) >= papTouchZones_.size()) return nullptr;
    return papTouchZones_[size_t(slot)].get();
}

// Only the rectangle is tested, not the kind: a zone switched to TOUCH_ZONE_OFF keeps its place
// and still reports a hit. The sums are 64-bit so that a large position plus size cannot overflow.
bool GAME::tchHitZone(i32 slot) const {
    const TOUCHZONE* z = tchZone(slot);
    if (!z) return false;
    // Edges count: a zone covers iW_ + 1 by iH_ + 1 pixels.
    const i64 x = iTouchX_, y = iTouchY_;
    return z->iX_ <= x && x <= i64(z->iX_) + z->iW_ && z->iY_ <= y && y <= i64(z->iY_) + z->iH_;
}

bool GAME::tchWasReleased() const { return iTouchPhase_ == TOUCH_RELEASED; }

// The last four zones in use are shared: scroll up, scroll down, left soft key, right soft key.
// With a count of 10 these are slots 6 to 9, so iTouchZoneCount_ must be set first. With fewer
// than four zones the slot turns negative, tchZone returns null and that zone is skipped.
void GAME::tchSetScrollZones(bool up, bool down) {
    // The zones are centred across the screen and on their arrows. With a key size of 40 and an
    // arrow height of 10, the upper zone starts 25 above iArrowUpY_ and the lower one 15 above
    // iArrowDownY_, putting their centres 5 above and 5 below those values.
    const i32 x = (iScreenW_ - TOUCH_ZONE_KEY_SIZE) / 2;
    if (TOUCHZONE* z = tchZone(iTouchZoneCount_ - 4)) {
        if (up) {
            *z = {x, iArrowUpY_ - (iArrowH_ + TOUCH_ZONE_KEY_SIZE) / 2, TOUCH_ZONE_KEY_SIZE, TOUCH_ZONE_KEY_SIZE,
                  TOUCH_ZONE_UP, z->iIcon_, z->iLit_};
        } else {
            // Only the kind changes, so the icon and lit state survive until the zone is switched
            // on again.
            z->iKind_ = TOUCH_ZONE_OFF;
        }
    }
    if (TOUCHZONE* z = tchZone(iTouchZoneCount_ - 3)) {
        if (down) {
            *z = {x, iArrowDownY_ - (TOUCH_ZONE_KEY_SIZE - iArrowH_) / 2, TOUCH_ZONE_KEY_SIZE,
                  TOUCH_ZONE_KEY_SIZE, TOUCH_ZONE_DOWN, z->iIcon_, z->iLit_};
        } else {
            z->iKind_ = TOUCH_ZONE_OFF;
        }
    }
}

void GAME::tchSetSoftKeyZones(bool left, bool right) {
    i32 w = TOUCH_ZONE_KEY_SIZE;
    // A label wider than the key size widens both zones; the right one then starts further left,
    // so that it still ends at the screen edge.
    if (const SPRITEBANK* labels = gameGetBank(TOUCH_SOFTKEY_BANK)) w = std::max(w, labels->sprGetStepWidth(0, 0));
    const i32 y = iScreenH_ - TOUCH_ZONE_KEY_SIZE;
    if (TOUCHZONE* z = tchZone(iTouchZoneCount_ - 2)) {
        if (left) *z = {0, y, w, TOUCH_ZONE_KEY_SIZE, TOUCH_ZONE_SOFT_LEFT, z->iIcon_, z->iLit_};
        else z->iKind_ = TOUCH_ZONE_OFF;
    }
    if (TOUCHZONE* z = tchZone(iTouchZoneCount_ - 1)) {
        if (right) *z = {iScreenW_ - w, y, w, TOUCH_ZONE_KEY_SIZE, TOUCH_ZONE_SOFT_RIGHT, z->iIcon_, z->iLit_};
        else z->iKind_ = TOUCH_ZONE_OFF;
    }
}

void GAME::tchSetZoneKind(bool on) {
    for (i32 slot : {3, 4})
        if (TOUCHZONE* z = tchZone(slot)) z->iKind_ = on ? TOUCH_ZONE_BUTTON : TOUCH_ZONE_OFF;
}

// Takes copies of the sheet's own palettes, so the two sets can differ without touching the sheet.
// Both start out equal. They are emptied first, and without a bank or image they stay empty, which
// makes tchRender draw with the sheet's own colours.
void GAME::tchTakeIconPalettes() {
    psZoneIcons_.clear();
    psZoneIconsTinted_.clear();
    const SPRITEBANK* bank = gameGetBank(TOUCH_ICON_BANK);
    if (!bank || !bank->pSheet_ || !bank->pSheet_->pImage_) return;
    const IMAGE* sheet = bank->pSheet_->pImage_.get();
    psZoneIcons_.assign(sheet->imgOwnPalettes(), sheet->imgOwnPalettes() + sheet->imgPaletteLength());
    psZoneIconsTinted_ = psZoneIcons_;
}

void GAME::tchRender(CANVAS* canvas) {
    canvas->gfxSetClip(0, 0, iScreenW_, iScreenH_);
    if (papTouchZones_.empty()) return;
    SPRITEBANK* bank = gameGetBank(TOUCH_ICON_BANK);
    if (!bank) return;
    IMAGE* sheet = bank->pSheet_ ? bank->pSheet_->pImage_.get() : nullptr;
    // The sets are views only while they match the sheet's shape.
    const bool swap = sheet && psZoneIcons_.size() >= sheet->imgPaletteLength() &&
                      psZoneIconsTinted_.size() >= sheet->imgPaletteLength() && !psZoneIcons_.empty();
    // The count is set separately from the table, so it is capped at the number of slots
    // allocated.
    const i32 count = std::min(iTouchZoneCount_, TOUCH_ZONE_COUNT);
    for (i32 i = 0; i < count; ++i) {
        const TOUCHZONE* z = papTouchZones_[size_t(i)].get();
        if (z->iIcon_ == -1) continue;
        // Slot 0 uses the plain set and the other slots the tinted one. The sheet merely points
        // into these arrays during the loop; left there, the pointer would dangle once
        // tchTakeIconPalettes refills them.
        if (swap) sheet->pPalettes_ = i == 0 ? psZoneIcons_.data() : psZoneIconsTinted_.data();
        // The icon is placed by the zone's centre, so it stays in the middle when a soft key zone
        // is widened.
        bank->sprDrawStep(canvas, z->iIcon_, z->iLit_, z->iX_ + z->iW_ / 2, z->iY_ + z->iH_ / 2, 0);
    }
    // The sheet never keeps a view of the game's arrays.
    if (sheet) sheet->imgRestorePalettes();
}
