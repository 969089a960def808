// The wheel grab played through the session to its end, the human idle and
// tapping, over many seeds.
#include "tests/support/playthrough.h"

namespace {

KEYMASK tapper(int n) { return n % 150 == 7 ? KEY_0 : n % 3 == 0 ? KEY_CONFIRM : 0; }

// 45 seconds at 63 ms a frame, the countdown and the frozen start.
constexpr int kMaxFrames = 45000 / 63 + 200;

// The first and the last seed of each block again, each in a fresh game.
const std::vector<u64> kAgain = {1, 5, 6, 10, 11, 15, 16, 20};

GLIMBO_PLAY_CASES(WheelGrab,
                  playBlocks({{.name = "Idle", .id = MINIGAME_WHEEL_GRAB, .from = 1, .to = 20, .maxFrames = kMaxFrames,
                               .again = kAgain, .againFresh = true},
                              {.name = "Tapping", .id = MINIGAME_WHEEL_GRAB, .script = tapper, .from = 1, .to = 20,
                               .maxFrames = kMaxFrames, .again = kAgain, .againFresh = true}},
                             5));

} // namespace
