/*
 * Searches seeds for a first round that draws the wanted dice variant, and taps to stop the
 * human's roll, looking for a rising ball anew at each tap.
 */
#include "tests/support/board_dice.h"

std::unique_ptr<TURNBOARD> diceIn(i32 variant, i32 w, i32 h, u64 seed) {
    // A board of another variant is dropped before the next seed is tried; from seed 200 on the
    // answer is null.
    for (; seed < 200; ++seed) {
        auto b = std::make_unique<TURNBOARD>(seed, w, h);
        if (!b->start()) return nullptr;
        b->press(KEY_CONFIRM);
        if (b->g()->board().iBoardPhase_ == BOARD_PHASE_DICE && b->g()->board().aDice_.iDiceVariant_ == variant) return b;
    }
    return nullptr;
}

i32 diceBallInView(GAME* g) {
    const BOARDDICE& d = g->board().aDice_;
    i32 best = -1;
    for (size_t i = 0; i < d.papDiceBalls_.size(); ++i) {
        const ACTOR* ball = d.papDiceBalls_[i].get();
        if (ball->actGetState() != BALL_RISING) continue;
        const i32 y = ball->actGetY();
        // On a screen 800 high this keeps y from 260 to 700. The largest y is the lowest ball.
        if (y < 260 || y > g->iScreenH_ - 100) continue;
        if (best < 0 || y > d.papDiceBalls_[size_t(best)]->actGetY()) best = i32(i);
    }
    return best;
}

void diceTapStop(TURNBOARD& b) {
    GAME* g = b.g();
    const BOARDDICE& d = g->board().aDice_;
    if (d.iDiceVariant_ == DICE_VARIANT_REELS) {
        b.h().tap(g->iScreenW_ / 2, g->iScreenH_ / 2);
    } else if (const i32 ball = diceBallInView(g); ball >= 0) {
        const ACTOR* a = d.papDiceBalls_[size_t(ball)].get();
        b.h().tap(a->actGetX(), a->actGetY());
    }
}
