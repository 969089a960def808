// The monkey's hand: random taps (mostly on the zones of the current
// screen, so it walks the menus and plays), drags, focus changes and screen
// turns on the headless platform, with a seed of its own.
#pragma once

#include "tests/support/harness.h"

#include <random>

struct MONKEY {
    HARNESS* h;
    std::mt19937 rng;

    i32 coin(i32 n) { return static_cast<i32>(rng() % static_cast<u32>(n)); }
    // A point on a zone of the current screen when there is one, else
    // anywhere, sometimes off the screen.
    void pick(i32* x, i32* y);
    // One random action, then a few frames.
    void step();
};
