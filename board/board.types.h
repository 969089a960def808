// Types and constants of this module that GAME's members need; included by
// game/game.h before the class body.
#pragma once
