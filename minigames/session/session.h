// SESSION: the minigame session, an object of its own that the game owns.
// It runs the minigames, each a class of its own behind MINIGAME
// (minigames/session/minigame.h), and owns the running one.
#pragma once

#include "game/game.h"
#include "minigames/session/session.types.h"

class SESSION final : public GAMEMODULE, public SESSIONSERVICE {
public:
    using GAMEMODULE::GAMEMODULE;

#include "minigames/session/session.members.h"

private:
    friend void mgFillHandlers(GAMEHANDLERS* handlers);
#include "minigames/session/session.private.h"
};
