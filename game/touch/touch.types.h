// Types and constants of the touch zones; included by game/game.h before the
// class body.
#pragma once

#include "engine/types.h"

constexpr i32 TOUCH_ZONE_COUNT = 24;

// The zones' icons (bank TOUCH_ICON_BANK) are on picture 42.
constexpr i32 TOUCH_ICON_SHEET = 42;

// Zone kinds (TOUCHZONE::iKind_).
enum : i32 {
    TOUCH_ZONE_OFF = -1,
    TOUCH_ZONE_BUTTON = 0,
    TOUCH_ZONE_SOFT_LEFT = 1,
    TOUCH_ZONE_SOFT_RIGHT = 2,
    TOUCH_ZONE_UP = 3,
    TOUCH_ZONE_DOWN = 4,
    TOUCH_ZONE_DRAG = 5,
};

// The size of the scroll-arrow and soft-key zones.
constexpr i32 TOUCH_ZONE_KEY_SIZE = 80;

// One on-screen touch zone.
struct TOUCHZONE {
    i32 iX_ = 0;     // left edge, screen pixels
    i32 iY_ = 0;     // top edge
    i32 iW_ = 0;
    i32 iH_ = 0;
    i32 iKind_ = 0;  // TOUCH_ZONE_*
    i32 iIcon_ = 0;  // animation of bank 43 drawn centred in the zone, -1 none
    i32 iLit_ = 0;   // the step of that animation: 1 while lit
};
