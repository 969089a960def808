// FRONTEND: the front end (splash, title and menus), an object of its own
// that the game owns.
#pragma once

#include "frontend/frontend.types.h"
#include "game/game.h"

class FRONTEND final : public GAMEMODULE, public MENUSERVICE {
public:
    explicit FRONTEND(GAME& game) : game_(game) {}
    FRONTEND(const FRONTEND&) = delete;
    FRONTEND& operator=(const FRONTEND&) = delete;

private:
    GAME& game_; // the game these menus belong to

public:
#include "frontend/frontend.members.h"

private:
    friend void menuFillHandlers(GAMEHANDLERS* handlers);
#include "frontend/frontend.private.h"
};
