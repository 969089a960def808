// Services shared by both backends: the monotonic clock, the program path,
// the random generator, the debug switch and the single-instance lock. The
// files of platform.h are implemented in posix.cpp directly.
#pragma once

#include "platform/platform.h"

#include <cstdint>
#include <string>

// Monotonic milliseconds since an arbitrary start, truncated to 32 bits.
uint32_t posixMonotonicMs();
// Sleeps about ms milliseconds (resumes after signals).
void posixSleepMs(uint32_t ms);
// The running program's file (/proc/self/exe); empty when it cannot be read.
std::string posixProgramPath();
// True when GLIMBO_DEBUG=1.
bool posixDebugEnabled();
// Writes the text to stderr as it stands.
void posixWriteStderr(const char* text);

// What the file functions have pushed to the disk since the start or the
// last reset: fsyncs of files and of folders, and renames.
struct POSIXFILESYNCS {
    uint64_t files = 0;
    uint64_t folders = 0;
    uint64_t renames = 0;
};
POSIXFILESYNCS posixFileSyncs();
void posixResetFileSyncs();
// The calls of platFileRead that read any bytes since the start: the frame
// benchmark tells the frames that read a file by it.
uint64_t posixFileReads();

// The single-instance lock: a file lock on the install folder itself and one
// on POSIX_LOCK_FILE in it, each taken where it can be. Either one that
// another process holds gives PLATLOCK_TAKEN; neither to be had gives
// PLATLOCK_UNAVAILABLE in a folder this process may write to, and
// PLATLOCK_OK (without a lock) in one it may not: it writes no save there.
constexpr const char* POSIX_LOCK_FILE = "save.lock";
PLATLOCK posixSingleInstanceLock(const char* installDir);
void posixSingleInstanceUnlock();

// A 32-bit generator (PCG32): the same seed gives the same values.
struct POSIXRANDOM {
    uint64_t state = 0;
    uint64_t inc = 0;
    void seed(uint64_t s);
    uint32_t next();
};
// The seed of GLIMBO_SEED when it holds a number, else one from the clock.
uint64_t posixRandomSeed();
