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

// The players of every game: the human (player 0) and two computer players.
constexpr i32 PLAYER_COUNT = 3;
// Entries of the minigame list, whose last choice the settings keep: one for
// each minigame, the boss taking one for each of its looks.
// minigames/session/session.types.h checks it against the minigame ids.
constexpr i32 MINIGAME_LIST_ENTRIES = 13;

// The size the game object is created for.
constexpr i32 GAME_INITIAL_WIDTH = 480;
constexpr i32 GAME_INITIAL_HEIGHT = 800;

// The two version values of RES/config, read by the shell at start-up and
// shown by the text variables.
extern char16_t g_aVersion[16];         // "Version: "
extern char16_t g_aInternalVersion[16]; // "Internal-Version: "

// ---------------------------------------------------------------------------
// Handlers of the modules above the game core
// ---------------------------------------------------------------------------
//
// The core owns the state machine and the loaders; the board, the minigame
// session and the front end supply what belongs to them as plain function
// records, which the shell registers at start-up. An empty entry does nothing
// (a function returning a value gives its zero).

class GAME;
class CANVAS;

// What one top-level state does.
struct STATEHANDLER {
    void (*enter)(GAME& game) = nullptr;              // the enter action, once the state is applied
    void (*update)(GAME& game, i32 dt) = nullptr;     // every frame
    void (*render)(GAME& game, CANVAS* canvas) = nullptr;
    void (*touchLayout)(GAME& game) = nullptr;        // lays out its touch zones (after tchReset)
    void (*touchUpdate)(GAME& game) = nullptr;        // turns touches on those zones into keys
    void (*music)(GAME& game) = nullptr;              // starts its music again when music is switched on
    void (*relayout)(GAME& game) = nullptr;           // follows a new screen size
    void (*loadStep)(GAME& game, i32 step) = nullptr; // a loading state: one step of what it loads
    void (*loaded)(GAME& game) = nullptr;             // a loading state: what follows its last step
    bool (*panelsHidden)(GAME& game) = nullptr;       // the player panels are not drawn now
};

// What the core's start-up, generic loader, release, HUD and achievements
// ask of the modules above it.
struct GAMEHOOKS {
    void (*createMenus)(GAME& game) = nullptr;        // start-up step 11
    void (*createPlayers)(GAME& game) = nullptr;      // start-up step 12, once the records are read
    void (*leaveMinigame)(GAME& game, i32 step) = nullptr; // generic loader steps 0-5
    void (*unloadBoard)(GAME& game) = nullptr;        // generic loader step 6, and the release
    void (*loadMenus)(GAME& game, i32 step) = nullptr; // generic loader steps 7-11, as steps 0-4
    void (*releaseMenus)(GAME& game) = nullptr;       // the menus' data and actors
    void (*releasePlayer)(GAME& game, i32 player) = nullptr;
    void (*releaseTitles)(GAME& game) = nullptr;      // splash, anniversary splash and title
    void (*releaseMinigame)(GAME& game) = nullptr;    // the session and the running minigame
    void (*releaseMenuBackground)(GAME& game) = nullptr;
};

// Every handler: one record per top-level state (0 .. STATE_QUIT) and the hooks.
struct GAMEHANDLERS {
    STATEHANDLER aStates_[STATE_QUIT + 1];
    GAMEHOOKS aHooks_;
};

// The core's own entries (states 0, 10, 45, 48 and 100): filled first, the
// modules add theirs.
void gameFillHandlers(GAMEHANDLERS* handlers);
// Makes these the handlers every game object runs (kept for the program's life).
void gameRegisterHandlers(const GAMEHANDLERS& handlers);
// The registered record of a state: an empty one for a state without record.
const STATEHANDLER& gameStateHandler(i32 state);
const GAMEHOOKS& gameHooks();
