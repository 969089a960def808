// The board's dice event of a chosen variant: its draw queued, the phase
// entered and the human's touch off.
#pragma once

#include "board/board.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

#include <memory>

inline BOARDDICE& rollDice(GAME* g, i32 variant) {
    // Below 50 of 0..100 is the catch.
    hlQueueRandom({variant == DICE_VARIANT_CATCH ? 49u : 50u});
    g->board().brdSetPhase(BOARD_PHASE_DICE);
    g->iTouchPhase_ = TOUCH_NONE;
    EXPECT_EQ(g->board().aDice_.iDiceVariant_, variant);
    return g->board().aDice_;
}

// A board whose first round's dice event runs in the variant asked for, on a
// w x h screen, entered by the confirm key: the first seed from `seed` on
// that draws it.
std::unique_ptr<TURNBOARD> diceIn(i32 variant, i32 w = 480, i32 h = 800, u64 seed = 1);

// The rising ball a person would tap in the shaft: the lowest one wholly on
// the screen below the message panel, or -1.
i32 diceBallInView(GAME* g);

// The tap of a person who stops the human's roll: on the reels the screen's
// centre, in the shaft a rising ball in view (no tap while none is).
void diceTapStop(TURNBOARD& b);
