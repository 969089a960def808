// Block tower played through the session to its end over many seeds, with
// the human idle (who stands still at the first strike: last) and with
// scripted jumps and floats.
#include "tests/support/playthrough.h"

namespace {

KEYMASK jumper(int n) { return n % 173 == 40 ? KEY_0 : n % 9 == 0 ? KEY_CONFIRM : 0; }

GLIMBO_PLAY_CASES(BlockTower,
                  playBlocks({{.name = "Idle", .id = MINIGAME_BLOCK_TOWER, .from = 1, .to = 20, .maxFrames = 20000,
                               .humanLast = true, .again = {1, 2, 3, 4}},
                              {.name = "Jumping", .id = MINIGAME_BLOCK_TOWER, .script = jumper, .from = 1, .to = 20,
                               .maxFrames = 20000, .again = {1, 2, 3, 4}}},
                             5));

} // namespace
