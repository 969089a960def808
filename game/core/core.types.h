// Top-level states and the flags word of the game object.
#pragma once

#include "engine/types.h"

// Top-level states.
constexpr i32 STATE_INIT = 0;
constexpr i32 STATE_STARTUP = 10;
constexpr i32 STATE_SPLASH = 20;
constexpr i32 STATE_ANNIVERSARY = 30;
constexpr i32 STATE_TITLE = 40;
constexpr i32 STATE_LOADER = 45;
constexpr i32 STATE_TEXT_RELOAD = 48;
constexpr i32 STATE_MENU = 50;
constexpr i32 STATE_MENU_TRANSITION = 55;
constexpr i32 STATE_BOARD_LOADING = 60;
constexpr i32 STATE_MINIGAME_LOADING = 70;
constexpr i32 STATE_BOARD = 80;
constexpr i32 STATE_MINIGAME = 90;
constexpr i32 STATE_ROTATE = 95;
constexpr i32 STATE_QUIT = 100;

// Bits of GAME::iFlags_.
constexpr i32 GAME_FLAG_RUNNING = 0x1;
constexpr i32 GAME_FLAG_PAUSED = 0x2;
constexpr i32 GAME_FLAG_LOADED = 0x4;
constexpr i32 GAME_FLAG_SUSPENDED = 0x10;

// The size the game object is created for.
constexpr i32 GAME_INITIAL_WIDTH = 480;
constexpr i32 GAME_INITIAL_HEIGHT = 800;

// The two version values of RES/config, read by the shell at start-up and
// shown by the text variables.
extern char16_t g_aVersion[16];         // "Version: "
extern char16_t g_aInternalVersion[16]; // "Internal-Version: "
