// What the save file of the running game holds, as the next start reads it:
// a game object of its own on the same install folder, which reads the
// settings, progress and achievements records from the file. The running
// game and its save image are left alone.
#pragma once

#include "game/game.h"

#include <memory>

std::unique_ptr<GAME> savedGame();
