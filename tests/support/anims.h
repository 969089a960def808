// What the data tests ask of an animation of a sprite bank.
#pragma once

#include "engine/spritebank.h"

// It ends: its last step is held.
inline bool animEnds(const SPRITEBANK& b, i32 a) { return b.sprAnimEnds(a); }

// It runs on loop: no step is held.
inline bool animLoops(const SPRITEBANK& b, i32 a) {
    const i32 n = b.sprGetStepCount(a);
    for (i32 s = 0; s < n; ++s)
        if (b.sprGetStepTime(a, s) == 0) return false;
    return n > 0;
}
