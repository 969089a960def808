// The hole whack's touch zones: the pause zone and a 3 x 3 number pad over
// the grid beside the player panels; each cell presses the digit of its
// number, laid out as the keys strike the holes (1 top left, 5 the centre).
#include "minigames/session/session.h"
#include "minigames/hole_whack/hole_whack.h"

namespace {

constexpr i32 Z = TOUCH_ZONE_KEY_SIZE;
constexpr i32 kPadSlots = 9;     // slots 1 .. 9: the cells of KEY_1 .. KEY_9
constexpr i32 kOffSlot = 10;
constexpr i32 kZoneCount = 11;

} // namespace

// tchLayoutMg10.
void HOLEWHACK::touchPlaceZones() {
    GAME& g = game_;
    const i32 w = g.iScreenW_, h = g.iScreenH_;
    const bool portrait = g.gameIsPortrait();
    g.iTouchZoneCount_ = kZoneCount;
    if (portrait) g.session().tchLayoutMinigame(0, h - 180);
    else g.session().tchLayoutMinigameZones(0, h - Z, 0, h - 180);
    i32 cw = w / 3, ch = h / 3, dx = 0, dy = 0;
    if (portrait) {
        ch -= (g.iHudPanelH_ + 80) / 3;
        dy = g.iHudPanelH_ + 80;
    } else {
        cw -= (g.iCharWidth_ + 20) / 3;
        dx = g.iCharWidth_ + 20;
    }
    for (i32 k = 1; k <= kPadSlots; ++k) {
        const i32 column = (k - 1) % 3, row = (k - 1) / 3;
        g.session().tchPlaceZone(k, column * cw + dx, row * ch + dy, cw, ch, TOUCH_ZONE_BUTTON, -1);
    }
    g.session().tchPlaceZone(kOffSlot, 0, 0, 0, 0, TOUCH_ZONE_OFF, -1);
}

// Each cell presses its own digit; the pad replaces the power zone.
void HOLEWHACK::touchPressed(i32 slot) {
    if (slot >= 1 && slot <= kPadSlots) game_.inpPressKeys(KEYMASK(1) << slot);
}
