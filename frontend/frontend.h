// FRONTEND: the front end (splash, title and menus), an object of its own
// that the game owns.
#pragma once

#include "frontend/frontend.types.h"
#include "game/game.h"

class FRONTEND final : public GAMEMODULE, public MENUSERVICE {
public:
    using GAMEMODULE::GAMEMODULE;

#include "frontend/frontend.members.h"

private:
    friend void menuFillHandlers(GAMEHANDLERS* handlers);
#include "frontend/frontend.private.h"
};
