// Block dodge played to the end through the session, normal and event
// variant, over many seeds, with the human idle and with scripted keys.
#include "tests/support/playthrough.h"

namespace {

// Steps, jumps and the ghost in turn.
KEYMASK dodger(int n) {
    static constexpr KEYMASK kKeys[] = {KEY_LEFT, KEY_RIGHT, KEY_CONFIRM, KEY_0, KEY_RIGHT, KEY_LEFT, KEY_CONFIRM};
    return n % 4 == 0 ? kKeys[(n / 4) % 7] : 0;
}

GLIMBO_PLAY_CASES(BlockDodge, variantPlayCases(MINIGAME_BLOCK_DODGE, dodger, false));

} // namespace
