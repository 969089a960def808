// The monkey's hand: random taps (mostly on the zones of the current
// screen, so it walks the menus and plays), drags, focus changes and screen
// turns on the headless platform, with a seed of its own; and its long mode,
// which plays for many frames over fresh and unlocked saves, starting the
// game again now and then on the save it left.
#pragma once

#include "tests/support/harness.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

struct MONKEY {
    HARNESS* h;
    std::mt19937 rng;
    // Counts every frame, for a watchdog in another thread (may be null).
    std::atomic<u64>* beat = nullptr;
    // How far off the screen a point may lie; past 20 the drags also move
    // to such points.
    i32 offScreen = 20;

    i32 coin(i32 n) { return static_cast<i32>(rng() % static_cast<u32>(n)); }
    // A point on a zone of the current screen when there is one (in a list
    // menu often one of its rows, which random taps would seldom walk on
    // from), else anywhere, sometimes off the screen.
    void pick(i32* x, i32* y);
    // One random action, then a few frames.
    void step();
    // n frames, one at a time.
    void frames(int n);
};

struct MONKEYOPTIONS {
    u64 frames = 10000;
    u64 seed = 1;
    // A frame that has not returned after this long is an endless loop.
    u32 frameLimitMs = 20000;
    // Frames of one start of the game at most before it is closed and
    // started again on the save it left.
    u64 startFrames = 6000;
    // Progress lines to this stream every this many frames (0: none).
    FILE* progress = nullptr;
    u64 progressEvery = 100000;
};

struct MONKEYREPORT {
    u64 frames = 0;
    double seconds = 0;
    int starts = 0;
    // Frames seen on each screen: "menu N", "board N", "minigame N", or
    // the state's number for the others.
    std::map<std::string, u64> screens;
    std::vector<std::string> faults;
};

// The long mode. A crash or a sanitizer report ends the process; an
// endless loop ends it from a watchdog with a message; a save file that the
// next start cannot read is a fault in the report.
MONKEYREPORT monkeyRun(const MONKEYOPTIONS& options);
// The report as lines of text: frames, time, screens reached, faults.
std::string monkeySummary(const MONKEYOPTIONS& options, const MONKEYREPORT& report);
