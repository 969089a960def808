// BOARD: the board game, an object of its own that the game owns.
#pragma once

#include "board/board.types.h"
#include "game/game.h"

class BOARD final : public GAMEMODULE, public PLAYERRECORDS, public BOARDSERVICE {
public:
    using GAMEMODULE::GAMEMODULE;

#include "board/board.members.h"

private:
    friend void brdFillHandlers(GAMEHANDLERS* handlers);
#include "board/board.private.h"
};
