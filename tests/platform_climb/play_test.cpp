// Platform climb played to the end through the session, normal and event
// variant, over many seeds, with the human idle and with scripted keys held;
// each seed in a fresh game, since its pace follows the frame counter.
#include "tests/support/playthrough.h"

namespace {

// Holds a jump, a walk or a side jump for three frames each; the boost once.
KEYMASK climber(int n) {
    static constexpr KEYMASK kHolds[] = {KEY_UP, KEY_LEFT, KEY_UP | KEY_RIGHT, KEY_RIGHT, KEY_UP | KEY_LEFT, 0, KEY_UP};
    GAME* g = gameInstance();
    if (n % 3 == 0) {
        g->inpReleaseKeys(KEY_UP | KEY_LEFT | KEY_RIGHT);
        g->inpHoldKeys(kHolds[(n / 3) % 7]);
    }
    return n == 40 ? KEY_0 : 0;
}

GLIMBO_PLAY_CASES(PlatformClimb, variantPlayCases(MINIGAME_PLATFORM_CLIMB, climber, true));

} // namespace
