// The results screen in its first form, and the releases of the menu data at
// shutdown.
#include "game/game.h"

#include "engine/actor.h"

void GAME::menuShowResults(i32 first, i32 second, i32 third) { // placeholder: no podium or message yet
    g_aPlaces[0] = first;
    g_aPlaces[1] = second;
    g_aPlaces[2] = third;
    menuOpen(MENU_RESULTS);
}

void GAME::menuLoadResults() {}     // placeholder: no podium bank yet
void GAME::menuFreeResults() {}     // placeholder: nothing loaded
void GAME::menuAnimateResults() {}  // placeholder: nothing animates

void GAME::menuFreePlayerSelect() {}             // no menu makes player-select actors

void GAME::menuFreeData() {
    paTextLines_.clear();
    piMenuHistorySel_.clear();
    piMenuHistory_.clear();
}

void GAME::menuFreeActors() {
    pArrowUp_.reset();
    pArrowDown_.reset();
    pArrowLeft_.reset();
    pArrowRight_.reset();
    pMenuCursor_.reset();
    pSoftkeyCentre_.reset();
    piTextIds_.clear();
}
