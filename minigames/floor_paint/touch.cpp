// Minigame 2's play zones: turning left and right in the bottom corners,
// held while the stylus stays on them; the power zone a row above the left
// one.
#include "minigames/floor_paint/floor_paint.h"

namespace {

constexpr i32 kIconLeft = 9, kIconRight = 5;

constexpr MGZONE tchLayoutMg2[] = {
    {3, MG_ZONE_LEFT, 0, kIconLeft, KEY_LEFT, 1},
    {4, MG_ZONE_RIGHT, 0, kIconRight, KEY_RIGHT, 1},
};

} // namespace

MGTOUCH FLOORPAINT::touchLayout() const { return {1, tchLayoutMg2}; }
