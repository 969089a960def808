// The board's dice event of a chosen variant: its draw queued, the phase
// entered and the human's touch off.
#pragma once

#include "board/board.h"
#include "game/game.h"
#include "platform/headless/headless.h"

#include <gtest/gtest.h>

inline BOARDDICE& rollDice(GAME* g, i32 variant) {
    // Below 50 of 0..100 is the catch.
    hlQueueRandom({variant == DICE_VARIANT_CATCH ? 49u : 50u});
    g->board().brdSetPhase(BOARD_PHASE_DICE);
    g->iTouchPhase_ = TOUCH_NONE;
    EXPECT_EQ(g->board().aDice_.iDiceVariant_, variant);
    return g->board().aDice_;
}
