// The releases of the menu data at shutdown.
#include "frontend/frontend.h"

#include "engine/actor.h"

void FRONTEND::menuFreePlayerSelect() {}             // no menu makes player-select actors

void FRONTEND::menuFreeData() {
    game_.paTextLines_.clear();
    piMenuHistorySel_.clear();
    piMenuHistory_.clear();
}

void FRONTEND::menuFreeActors() {
    game_.pArrowUp_.reset();
    game_.pArrowDown_.reset();
    pArrowLeft_.reset();
    pArrowRight_.reset();
    game_.pMenuCursor_.reset();
    game_.pSoftkeyCentre_.reset();
    game_.piTextIds_.clear();
}
