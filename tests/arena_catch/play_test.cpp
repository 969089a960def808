// Arena catch played whole through the session: to the clock's end over
// many seeds with a human who stands still and with one who walks, dashes,
// steers with the stylus and boosts, the same places again for the same
// seed.
#include "minigames/session/session.h"
#include "tests/support/playthrough.h"

#include "minigames/arena_catch/arena_catch.h"
#include "shell/shell.h"

namespace {

// The stylus on the arena as the window sends it.
void stylus(PLATEVENTTYPE type, int n) {
    const auto* mg = dynamic_cast<const ARENACATCH*>(gameInstance()->session().pMgRunning_.get());
    if (!mg) return;
    PLATEVENT ev;
    ev.type = type;
    ev.x = mg->iMg6Left_ + (n * 37) % (mg->iMg6ArenaW_ + 1);
    ev.y = mg->iMg6Top_ + (n * 53) % (mg->iMg6ArenaH_ + 1);
    sysWndProc(ev);
}

// Held directions in turn, a double press, the stylus on the arena, a boost.
KEYMASK busyHuman(int n) {
    GAME* g = gameInstance();
    static constexpr KEYMASK kDirs[4] = {KEY_UP, KEY_RIGHT, KEY_DOWN, KEY_LEFT};
    const KEYMASK all = KEY_UP | KEY_DOWN | KEY_LEFT | KEY_RIGHT;
    const int phase = n % 120;
    if (phase < 60) {
        g->inpReleaseKeys(all);
        if (phase % 15 < 10) g->inpHoldKeys(kDirs[(n / 15) % 4]);
    } else if (phase == 60) {
        g->inpReleaseKeys(all);
        stylus(PLATEV_TOUCH_DOWN, n);
    } else if (phase == 75) {
        stylus(PLATEV_TOUCH_MOVE, n);
    } else if (phase == 90) {
        stylus(PLATEV_TOUCH_UP, n);
    }
    if (phase == 100 || phase == 102) return kDirs[(n / 120) % 4]; // pressed twice: a dash
    return n % 211 == 50 ? KEY_0 : 0;
}

// 45 seconds at 63 ms a frame, the countdown and the frozen start.
constexpr int kMaxFrames = 45000 / 63 + 200;

GLIMBO_PLAY_CASES(ArenaCatch,
                  playBlocks({{.name = "Idle", .id = MINIGAME_ARENA_CATCH, .from = 1, .to = 20, .maxFrames = kMaxFrames,
                               .again = {5, 10, 15, 20}},
                              {.name = "Busy", .id = MINIGAME_ARENA_CATCH, .script = busyHuman, .from = 1, .to = 20,
                               .maxFrames = kMaxFrames, .again = {5, 10, 15, 20}}},
                             5));

} // namespace
