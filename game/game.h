// GAME: the one game object.
//
// The core of the game keeps its state as members of this object and its
// code as methods: each module of game/ declares its members and methods in
// its own fragment, included below inside the class body, and defines them
// in the source files of its own folder. Types and constants a fragment needs
// before the class body go into its <module>.types.h, included first.
//
// The modules above the core (the board, the minigame session, the front
// end) are objects of their own, in their own headers, that the game owns
// behind the forward declarations below; the shell makes and attaches them.
// No file of game/ includes their headers.
#pragma once

#include "engine/types.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

class GAME;
class CANVAS;
class ACTOR;
class IMAGE;
class PACK;
class SPRITEBANK;
class PALIMAGE;
class BOARD;
class SESSION;
class FRONTEND;

#include "game/core/core.types.h"
#include "game/core/modules.types.h"
#include "game/input/input.types.h"
#include "game/loader/loader.types.h"
#include "game/banks/banks.types.h"
#include "game/overlay/overlay.types.h"
#include "game/sound/sound.types.h"
#include "game/hud/hud.types.h"
#include "game/achieve/achieve.types.h"
#include "game/text/text.types.h"
#include "game/save/save.types.h"
#include "game/touch/touch.types.h"
#include "game/players/players.types.h"


// The one game object (null before it is created and after shutdown).
GAME* gameInstance();

class GAME {
public:
#include "game/core/core.members.h"
#include "game/input/input.members.h"
#include "game/loader/loader.members.h"
#include "game/banks/banks.members.h"
#include "game/overlay/overlay.members.h"
#include "game/sound/sound.members.h"
#include "game/hud/hud.members.h"
#include "game/achieve/achieve.members.h"
#include "game/text/text.members.h"
#include "game/save/save.members.h"
#include "game/touch/touch.members.h"
#include "game/players/players.members.h"
};
