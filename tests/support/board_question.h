// The board's yes/no question: the human alone on unowned property A with
// cookies to buy it, its property resolved and the frames run until the
// question is asked.
#pragma once

#include "board/board.h"
#include "tests/support/boardgame.h"

// True when the board asks the question within 100 frames.
inline bool askTheHumanToBuy(TURNBOARD& b) {
    GAME* g = b.g();
    b.place(0, 9);
    b.place(1, 1);
    b.place(2, 1);
    g->board().iBoardPhase_ = QUIET_PHASE;
    g->board().brdCountPropertyVisits();
    g->board().brdResolveProperties();
    for (int i = 0; i < 100 && g->board().iBoardPhase_ != BOARD_PHASE_CONFIRM; ++i) b.h().tick();
    return g->board().iBoardPhase_ == BOARD_PHASE_CONFIRM;
}
