// Types and constants of the overlay animation pool; included by
// game/game.h before the class body.
#pragma once

#include "engine/owned.h"
#include "engine/types.h"

class ACTOR;

constexpr i32 OVERLAY_COUNT = 10;

