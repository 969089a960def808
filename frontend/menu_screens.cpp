// The releases of the menu data at shutdown.
#include "game/game.h"

#include "engine/actor.h"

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
