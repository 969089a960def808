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

// The first animation of the bank that runs on loop, -1 when none does: what
// a damaged bank may give in place of one that ends.
inline i32 firstLoopingAnim(const SPRITEBANK* b) {
    for (i32 a = 0; b && b->sprHasAnim(a); ++a)
        if (animLoops(*b, a)) return a;
    return -1;
}
