// Helpers shared by the front end's sources.
#pragma once

#include "game/game.h"

// A new actor of the kind on the bank's slot, showing the animation (none
// for ACTOR_ANIM_NONE).
GAMEPTR<ACTOR> menuNewActor(i32 kind, i32 bank, i32 anim);
