// Property resolutions where the tokens stand, and the board's yes/no
// question: the human alone on unowned property A with
// cookies to buy it, its property resolved and the frames run until the
// question is asked.
#pragma once

#include "board/board.h"
#include "tests/support/boardgame.h"

// The players standing on squares s0, s1 and s2, their properties resolved
// from a phase without a handler (the resolution enters the next phase).
inline void resolveWhereTheyStand(TURNBOARD& b, i32 s0, i32 s1, i32 s2) {
    b.place(0, s0);
    b.place(1, s1);
    b.place(2, s2);
    b.g()->board().iBoardPhase_ = QUIET_PHASE;
    b.g()->board().brdCountPropertyVisits();
    b.g()->board().brdResolveProperties();
}

// True when the board asks the question within 100 frames.
inline bool askTheHumanToBuy(TURNBOARD& b) {
    GAME* g = b.g();
    resolveWhereTheyStand(b, 9, 1, 1);
    for (int i = 0; i < 100 && g->board().iBoardPhase_ != BOARD_PHASE_CONFIRM; ++i) b.h().tick();
    return g->board().iBoardPhase_ == BOARD_PHASE_CONFIRM;
}
