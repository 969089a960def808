// The shell: start-up, the main loop with its frame limiter, the
// window's events, paint, and the game object's creation and shutdown. It is
// written against platform.h only, so the headless backend drives exactly the
// same loop as the real window.
#pragma once

#include "engine/types.h"
#include "game/core/core.types.h"
#include "platform/platform.h"

#include <cstddef>
#include <memory>

class GAME;

// The window title and class name.
extern const char16_t SHELL_TITLE[];

extern std::unique_ptr<GAME> g_pGame; // the one game object
extern u8 g_bWndOpen;                 // the window exists
extern u8 g_bSuspended;               // the window lost the focus: no frames run
extern u32 g_iLastTick;               // tick at which the limiter last let a frame run

// The frames start at least this many milliseconds apart.
constexpr u32 SHELL_FRAME_MS = 63;

// Start-up, main loop and shutdown; the program's exit code.
int sysMain();
// Install folder, version strings, single instance, game object and window;
// false when the program must end at once (*exitCode says how).
bool sysInitInstance(int* exitCode);
// Reads the two version values out of the text of RES/config.
void sysReadVersions(const u8* text, size_t size);
// One tick: limiter, message pump, one game frame, invalidation, message
// pump (the paint among it). No frame runs when the first pump quits or
// suspends the game.
void sysTick();
// The window procedure: one event from the platform.
void sysWndProc(const PLATEVENT& ev);
// Copies the back buffer to the window.
void sysPaint();
// Registers the modules' handler records with the game core (the start-up
// does it before the game object is made; tests that make one of their own
// call it first).
void sysRegisterHandlers();
// Makes a game object with its modules (the board, the session, the menus)
// attached, not yet initialised.
std::unique_ptr<GAME> sysNewGame(i32 width, i32 height);
// Makes the game object for the given size and initialises it; false (and no
// game) when it cannot be made.
bool sysCreateGame(i32 width, i32 height);
// Registers every save record's handlers with the game (shell/save_records.cpp).
void sysRegisterSaveRecords(GAME* game);
// Shuts the game down and releases it; safe to call again.
void sysShutdownGame();
void sysOnFocusLost();
void sysOnFocusGained();
// Puts the shell's globals back to their start values (for tests; releases a
// game object that is left).
void sysResetShell();
