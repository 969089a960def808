// The modules above the game core: their objects, attached to each game made,
// and their handlers, registered once at start-up (the core's own entries
// first, then each module adds its own).
#include "shell/shell.h"

#include "board/board.h"
#include "frontend/frontend.h"
#include "game/game.h"
#include "minigames/session/session.h"

void sysRegisterHandlers() {
    GAMEHANDLERS handlers;
    gameFillHandlers(&handlers);
    brdFillHandlers(&handlers);
    mgFillHandlers(&handlers);
    menuFillHandlers(&handlers);
    gameRegisterHandlers(handlers);
}

std::unique_ptr<GAME> sysNewGame(i32 width, i32 height) {
    auto game = std::make_unique<GAME>(width, height);
    game->gameAttach(std::make_unique<BOARD>(*game), game->pBoard_);
    game->pPlayers_ = game->pBoard_;
    game->pBoardService_ = game->pBoard_;
    game->gameAttach(std::make_unique<SESSION>(*game), game->pSession_);
    game->pSessionService_ = game->pSession_;
    game->gameAttach(std::make_unique<FRONTEND>(*game), game->pFrontend_);
    game->pMenuService_ = game->pFrontend_;
    return game;
}
