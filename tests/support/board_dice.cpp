#include "tests/support/board_dice.h"

std::unique_ptr<TURNBOARD> diceIn(i32 variant, i32 w, i32 h, u64 seed) {
    for (; seed < 200; ++seed) {
        auto b = std::make_unique<TURNBOARD>(seed, w, h);
        if (!b->start()) return nullptr;
        b->press(KEY_CONFIRM);
        if (b->g()->board().iBoardPhase_ == BOARD_PHASE_DICE && b->g()->board().aDice_.iDiceVariant_ == variant) return b;
    }
    return nullptr;
}
