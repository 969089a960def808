// The game's own interface to the operating system.
//
// Everything the game needs of the machine goes through these functions: the
// window and its events, the clock, sleeping, the install folder, debug
// output, the random source and files. Two backends implement it: sdl/ (a real
// window) and headless/ (a fake clock and scripted input, for tests). The
// file, path and debug services are shared by both and live in posix/.
#pragma once

#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------------------
// Window and events
// ---------------------------------------------------------------------------

enum PLATEVENTTYPE : int {
    PLATEV_NONE = 0,
    PLATEV_QUIT,        // window closed, SIGINT or SIGTERM
    PLATEV_ACTIVATE,    // window shown, restored or its screen changed size
    PLATEV_FOCUS_GAINED,
    PLATEV_FOCUS_LOST,
    PLATEV_PAINT,       // the window needs the back buffer again
    PLATEV_TOUCH_DOWN,  // x, y in back-buffer pixels, clamped to the screen
    PLATEV_TOUCH_MOVE,
    PLATEV_TOUCH_UP,
};

struct PLATEVENT {
    PLATEVENTTYPE type;
    int32_t x;
    int32_t y;
};

// Opens the one window. The screen size the game sees is the device's, given
// by platScreenSize(); the window may be scaled on the desktop. False when no
// window can be made.
bool platWindowOpen(const char16_t* title);
void platWindowClose();
// Takes one waiting event; false when the queue is empty. Never blocks.
bool platPollEvent(PLATEVENT* ev);
// The device's screen size (portrait 480 x 800 by default); after a rotation
// it reports the turned size.
void platScreenSize(int32_t* w, int32_t* h);
// Shows an RGB565 picture of w x h pixels, rows pitchBytes apart.
void platPresent(const uint16_t* pixels, int32_t w, int32_t h, int32_t pitchBytes);
void platMinimize();

// ---------------------------------------------------------------------------
// Time, random numbers, debug output
// ---------------------------------------------------------------------------

// Monotonic milliseconds, wrapping at 2^32. Never 0 on the first call.
uint32_t platTickCount();
void platSleep(uint32_t ms);
// One 32-bit value from the random source (seeded by GLIMBO_SEED, or in
// tests by the test).
uint32_t platRandom32();
// One line (or part of one) of diagnostics; silent unless GLIMBO_DEBUG=1,
// captured by tests.
void platDebugOutput(const char* text);

// ---------------------------------------------------------------------------
// Install folder and paths
// ---------------------------------------------------------------------------

// Folder of the running program without a trailing separator (narrow,
// UTF-8). Writes at most size-1 bytes plus a terminator; returns the full
// length, or -1 on failure.
int32_t platInstallDir(char* out, int32_t size);

// ---------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------

using PLATFILE = intptr_t; // 0 is "no file"

enum PLATOPEN : int {
    PLATOPEN_READ = 0,          // existing file, read only
    PLATOPEN_READWRITE = 1,     // existing file, read and write
    PLATOPEN_CREATE = 2,        // create or truncate, read and write
};

enum PLATFILEERR : int {
    PLATFILE_OK = 0,
    PLATFILE_NOT_FOUND = 1,     // the file does not exist
    PLATFILE_FAILED = 2,        // any other failure (rights, a folder, ...)
};

// Opens a file by its UTF-8 path; 0 on failure, with the reason in *err
// when err is not null.
PLATFILE platFileOpen(const char* path, PLATOPEN mode, PLATFILEERR* err);
void platFileClose(PLATFILE f);
// Bytes read (0 at the end), -1 on failure.
int64_t platFileRead(PLATFILE f, void* dst, int64_t count);
// Bytes written, -1 on failure.
int64_t platFileWrite(PLATFILE f, const void* src, int64_t count);
// New position from the start, -1 on failure. whence: 0 start, 1 current, 2 end.
int64_t platFileSeek(PLATFILE f, int64_t offset, int whence);
// Size in bytes, -1 on failure.
int64_t platFileSize(PLATFILE f);
// Pushes written data to the disk; false on failure.
bool platFileFlush(PLATFILE f);
bool platFileDelete(const char* path);
// Replaces 'to' by 'from' in one step.
bool platFileRename(const char* from, const char* to);

// ---------------------------------------------------------------------------
// Single instance
// ---------------------------------------------------------------------------

// Takes the lock of this install folder; false when another instance holds it.
bool platSingleInstanceLock(const char* installDir);
void platSingleInstanceUnlock();

// ---------------------------------------------------------------------------
// Audio: the voice interface arrives with the sound players.
// ---------------------------------------------------------------------------
