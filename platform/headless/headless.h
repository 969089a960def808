// The headless backend: no window. A fake clock that only moves when told
// to (or by a sleep, or by the cost of a frame), scripted window events, the
// shown pictures recorded, a seeded or scripted random source, the debug
// lines captured. Tests drive the real shell loop and the real game with it.
#pragma once

#include "platform/platform.h"
#include "platform/posix/posix.h"

#include <cstdint>
#include <string>
#include <vector>

// Back to the start: clock at 1000 ms, no events, nothing shown, screen
// 480 x 800, random seed 1, no debug lines, the program path of the test
// executable.
void hlReset();

// --- clock -------------------------------------------------------------------
void hlSetTime(uint32_t ms);
void hlAdvance(uint32_t ms);
uint32_t hlTime();
// Milliseconds that every shown picture adds to the clock: the cost of the
// frame and of its paint.
void hlSetFrameCost(uint32_t ms);
// Total milliseconds spent in platSleep.
uint64_t hlSleptMs();

// --- events ------------------------------------------------------------------
// Queues an event that platPollEvent hands out once at least 'afterPresents'
// pictures have been shown (0: at once).
void hlPushEvent(const PLATEVENT& ev, int afterPresents = 0);
void hlPushTouch(PLATEVENTTYPE type, int32_t x, int32_t y, int afterPresents = 0);
// Queues an event handed out once the clock has reached timeMs (it also
// arrives while the game is suspended and shows nothing).
void hlPushEventAt(const PLATEVENT& ev, uint32_t timeMs);
// A quit event once n pictures have been shown.
void hlQuitAfterPresents(int n);
// Events still waiting.
size_t hlPendingEvents();

// --- window ------------------------------------------------------------------
void hlSetScreenSize(int32_t w, int32_t h);
// Makes platWindowOpen fail.
void hlFailWindow(bool fail);
bool hlWindowOpen();
int hlMinimizeCount();

// --- shown pictures -----------------------------------------------------------
struct HLPRESENT {
    uint32_t time = 0;       // the clock when it was shown (before the frame cost)
    int32_t w = 0;
    int32_t h = 0;
    int32_t pitch = 0;
};
const std::vector<HLPRESENT>& hlPresents();
// The pixels of the last picture shown, w x h, rows packed.
const std::vector<uint16_t>& hlLastPicture();
// Whether a shown picture's pixels are copied for hlLastPicture (on after a
// reset). Off, a picture is still recorded in hlPresents and adds its frame
// cost, but its pixels are not kept: for drivers that never read them.
void hlKeepPictures(bool keep);

// --- random source -------------------------------------------------------------
void hlSeedRandom(uint64_t seed);
// The seed last given (1 after a reset).
uint64_t hlRandomSeed();
// Values handed out before the seeded generator is asked again.
void hlQueueRandom(const std::vector<uint32_t>& values);
// How many values the source has handed out since the reset.
uint64_t hlRandomCount();

// --- debug output --------------------------------------------------------------
// The complete lines written (without their newline).
const std::vector<std::string>& hlDebugLines();
void hlClearDebugLines();
// Also copy the lines to stderr.
void hlEchoDebug(bool echo);

// --- files -----------------------------------------------------------------------
// The fsyncs of files and folders and the renames made since the reset.
POSIXFILESYNCS hlFileSyncs();

// --- program path and single instance ---------------------------------------------
void hlSetProgramPath(const std::string& path);
// What taking the install's lock gives (the lock itself is kept within the
// process, so tests can run side by side): PLATLOCK_TAKEN as when another
// instance holds it.
void hlSetInstanceLock(PLATLOCK result);
bool hlInstanceLocked();
