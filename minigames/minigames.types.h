// Types and constants of the minigame session; included by game/game.h before
// the class body.
#pragma once

#include "engine/types.h"

// Session phases.
constexpr i32 MG_PHASE_DEMO = 1;
constexpr i32 MG_PHASE_INSTRUCTIONS = 2;
constexpr i32 MG_PHASE_COUNTDOWN = 3;
constexpr i32 MG_PHASE_PLAY = 4;
constexpr i32 MG_PHASE_RESULTS = 5;
constexpr i32 MG_PHASE_ACHIEVEMENTS = 6;

constexpr i32 MG_MAX_BANKS = 10;

// The three players in place order, first place first.
extern i32 g_aPlaces[3];
