// Members of GAME for this module; included inside the class body of GAME.
// (no #pragma once: this fragment is part of game/game.h)
