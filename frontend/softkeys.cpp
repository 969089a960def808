// The menus' soft key: they show only their right key (game/hud/softkeys.cpp
// draws the keys), its icon chosen by its label.
#include "frontend/frontend.h"

#include "engine/actor.h"
#include "engine/spritebank.h"

namespace {

constexpr i32 kIconOk = 3;
constexpr i32 kIconBack = 5;

} // namespace

void FRONTEND::menuDrawSoftkeys(CANVAS* canvas) {
    const i32 label = menuWord(menuLastWord());
    i32 icon = -1;
    if (label == MENU_TEXT_YES || label == MENU_TEXT_OK || label == 153 || label == 212) icon = kIconOk;
    else if (label == MENU_TEXT_NO || label == MENU_TEXT_BACK) icon = kIconBack;
    game_.menuDrawSoftkey(canvas, 2, icon);
}
