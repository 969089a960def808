// The game's own interface to the operating system.
//
// Everything the game needs of the machine goes through these functions: the
// window and its events, the clock, sleeping, the program's own path, debug
// output, the random source, files and the single-instance lock. Two backends
// implement it: sdl/ (a real window) and headless/ (a fake clock, scripted
// input and the shown pictures recorded, for tests). The files, and the
// services both backends build on, live in posix/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// ---------------------------------------------------------------------------
// Window and events
// ---------------------------------------------------------------------------

enum PLATEVENTTYPE : int {
    PLATEV_NONE = 0,
    PLATEV_QUIT,        // window closed, SIGINT or SIGTERM
    PLATEV_ACTIVATE,    // window shown or restored, or the screen turned
    PLATEV_FOCUS_GAINED,
    PLATEV_FOCUS_LOST,
    PLATEV_PAINT,       // the window wants the back buffer shown
    PLATEV_TOUCH_DOWN,  // x, y in back-buffer pixels, off the screen too
    PLATEV_TOUCH_MOVE,  // only while the stylus is down
    PLATEV_TOUCH_UP,    // every down gets one
};

struct PLATEVENT {
    PLATEVENTTYPE type = PLATEV_NONE;
    int32_t x = 0;
    int32_t y = 0;
};

// Screen sizes outside these bounds are refused (the last valid size stays).
constexpr int32_t PLAT_SCREEN_MIN = 64;
constexpr int32_t PLAT_SCREEN_MAX = 4096;
// The smallest device screen the game's art fills: its shorter side at least
// 480 pixels, its longer side at least 800. GLIMBO_SCREEN refuses smaller ones.
constexpr int32_t PLAT_SCREEN_SHORT_MIN = 480;
constexpr int32_t PLAT_SCREEN_LONG_MIN = 800;

// Opens the one window, titled as given. False when no window can be made.
bool platWindowOpen(const char16_t* title);
void platWindowClose();
// Takes one waiting event; false when the queue is empty. Never blocks. A
// paint asked for by platInvalidate comes after the other waiting events.
bool platPollEvent(PLATEVENT* ev);
// Asks for a paint (a PLATEV_PAINT event) without erasing anything.
void platInvalidate();
// The device's screen size (portrait 480 x 800 unless GLIMBO_SCREEN=WxH says
// otherwise); after a rotation it reports the turned size. Never outside
// PLAT_SCREEN_MIN .. PLAT_SCREEN_MAX.
void platScreenSize(int32_t* w, int32_t* h);
// Shows an RGB565 picture of w x h pixels, rows pitchBytes apart. The
// picture is read only within those bounds.
void platPresent(const uint16_t* pixels, int32_t w, int32_t h, int32_t pitchBytes);
// Minimises the window while the game is suspended (only in full screen).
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
// A piece of a diagnostic line (the newline comes as its own piece): silent
// unless GLIMBO_DEBUG=1, then on stderr; captured by tests.
void platDebugOutput(const char* text);
// A message for the person who started the program (stderr), for failures
// that end it.
void platFatalMessage(const char* text);

// ---------------------------------------------------------------------------
// Install folder and paths
// ---------------------------------------------------------------------------

// The running program's own full file name (UTF-8, '/'-separated); empty when
// it cannot be found. The install folder is cut from it (engine/path.h).
// Tests on the headless backend may set it.
std::string platProgramPath();

// ---------------------------------------------------------------------------
// Memory
// ---------------------------------------------------------------------------

// The most memory the game uses at once: its budget.
constexpr size_t PLAT_MEMORY_BUDGET = size_t(32) << 20;

// Once at start, before the game allocates: the C library's allocator keeps
// what the game frees, up to PLAT_MEMORY_BUDGET, for the game's next
// requests instead of handing it back to the system (whose fresh pages would
// cost a fault each when the next screen asks for the memory again), and
// takes the large blocks, the screen-sized pictures, from that kept memory
// too. Nothing else of the game tunes the allocator.
void platMemorySetUp();

// ---------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------

using PLATFILE = intptr_t; // 0 is "no file"

// Once at start, before any file is written: a write past the process's
// file-size limit (ulimit -f) then fails as one on a full disk does, instead of
// the system ending the program.
void platFileSetUp();

enum PLATOPEN : int {
    PLATOPEN_READ = 0,          // existing file, read only
    PLATOPEN_READWRITE = 1,     // existing file, read and write
    PLATOPEN_CREATE = 2,        // create or truncate, read and write
};

enum PLATFILEERR : int {
    PLATFILE_OK = 0,
    PLATFILE_NOT_FOUND = 1,     // the file does not exist
    PLATFILE_FAILED = 2,        // any other failure (rights, not a plain file, ...)
};

// Opens a plain file by its UTF-8 path; 0 on failure, with the reason in
// *err when err is not null. Anything else of that name (a folder, a FIFO, a
// device) is refused, and the open never waits on it.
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
// Pushes the folder that holds 'path' to the disk, so that a rename into it
// outlasts a power cut; false on failure. A file system that cannot sync a
// folder counts as done.
bool platFolderFlush(const char* path);

// ---------------------------------------------------------------------------
// Single instance
// ---------------------------------------------------------------------------

enum PLATLOCK : int {
    PLATLOCK_OK = 0,          // this game may run: it holds the folder, or cannot write to it
    PLATLOCK_TAKEN = 1,       // another game holds the folder
    PLATLOCK_UNAVAILABLE = 2, // a folder the game could write to that it cannot lock
    PLATLOCK_UNSUPPORTED = 3, // the same, as its file system does not allow locking
};

// Takes the lock of this install folder (on the headless backend the lock
// stays within the process).
PLATLOCK platSingleInstanceLock(const char* installDir);
void platSingleInstanceUnlock();

// ---------------------------------------------------------------------------
// Audio: the voice interface is platform/audio.h.
// ---------------------------------------------------------------------------
