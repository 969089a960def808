// Floor paint played through the session to its end on the clock over many
// seeds, with the human idle and steering with held turn keys.
#include "tests/support/playthrough.h"

namespace {

// Left for a while, straight, right for a while, straight.
KEYMASK steerer(int n) {
    const int k = n % 60;
    return k < 12 ? KEY_LEFT : k < 30 ? 0 : k < 45 ? KEY_RIGHT : 0;
}

// 45 s of 63 ms frames, the countdown and the frozen start.
constexpr int kMaxFrames = 45000 / 63 + 200;

GLIMBO_PLAY_CASES(FloorPaint,
                  playBlocks({{.name = "Idle", .id = MINIGAME_FLOOR_PAINT, .from = 1, .to = 20,
                               .maxFrames = kMaxFrames, .hold = true, .again = {1, 2, 3, 4}},
                              {.name = "Steering", .id = MINIGAME_FLOOR_PAINT, .script = steerer, .from = 1, .to = 20,
                               .maxFrames = kMaxFrames, .hold = true, .again = {1, 2, 3, 4}}},
                             5));

} // namespace
