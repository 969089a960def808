// The handlers of the modules above the game core, registered once at
// start-up: the core's own entries first, then each module adds its own.
#include "shell/shell.h"

#include "game/game.h"

void sysRegisterHandlers() {
    GAMEHANDLERS handlers;
    gameFillHandlers(&handlers);
    brdFillHandlers(&handlers);
    mgFillHandlers(&handlers);
    menuFillHandlers(&handlers);
    gameRegisterHandlers(handlers);
}
