// Touch-zone layouts and the touch-to-key translation: no screen lays out
// zones yet, so touches press no keys.
#include "game/game.h"

void GAME::tchLayoutState() { tchReset(); } // placeholder: no zones

void GAME::tchLayoutMenu() { tchReset(); } // placeholder: no zones

void GAME::tchUpdate() {} // placeholder: no keys from zones
