// The pad race played through the session to its end over many seeds, the
// human idle and the human walking and launching.
#include "tests/support/playthrough.h"

namespace {

// Walks one way for a while, then the other, launching every few frames and
// boosting now and then.
KEYMASK racer(int n) {
    KEYMASK keys = (n / 25) % 2 ? KEY_LEFT : KEY_RIGHT;
    if (n % 6 == 0) keys |= KEY_CONFIRM;
    if (n % 200 == 50) keys |= KEY_0;
    return keys;
}

// There is no clock: the computers' routes of at most 23 launches end it.
constexpr int kMaxFrames = 6000;

GLIMBO_PLAY_CASES(PadRace, playBlocks({{.name = "Idle", .id = MINIGAME_PAD_RACE, .from = 1, .to = 20,
                                        .maxFrames = kMaxFrames, .again = {7}},
                                       {.name = "Racing", .id = MINIGAME_PAD_RACE, .script = racer, .from = 1,
                                        .to = 20, .maxFrames = kMaxFrames, .again = {7}}},
                                      10));

} // namespace
