// Types and constants of the loaders; included by game/game.h before the
// class body.
#pragma once

#include "engine/types.h"

// Bits of GAME::byLoaderFlags_.
enum : u8 {
    LOADER_LOAD_MENUS = 0x1,
    LOADER_LEAVE_MINIGAME = 0x2,
    LOADER_UNLOAD_BOARD = 0x4,
};
