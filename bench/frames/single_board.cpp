// The single-board game's menus: a board game played until it has saved and
// quit, which leads to the single-board continue; its new game asks the
// overwrite question, whose yes opens the board select; over that the
// player select, which no item opens (its record is there, so it is opened
// as the menus open a menu, and left by the right soft key, as it lays out
// no touch zones). Each is held and counted under its name.
#include "frontend/frontend.h"
#include "board/board.h"
#include "bench/frames.h"
#include "tests/support/human.h"

namespace {

constexpr i32 kContinueNewGame = 3;
constexpr int kMenuFrames = 150;

bool singleBoard(FRAMEBENCH& b) {
    GAME* g = b.game();
    HARNESS& h = b.harness();
    HUMAN human(&h);
    if (!b.startBoard(0)) return false;
    // Played on ten frames at a time until the board has saved.
    for (int i = 0; i < 60 && !g->brdHasSavedSingle(); ++i) human.playRounds(1, 10);
    if (!g->brdHasSavedSingle() || !human.leaveBoard()) return false;
    b.countMenus({MENU_SINGLE_CONTINUE, MENU_OVERWRITE_CONFIRM, MENU_BOARD_SELECT, MENU_PLAYER_SELECT});
    if (!human.untilMenu(MENU_SINGLE_CONTINUE, 200)) return false;
    h.tick(kMenuFrames);
    if (!b.enter(kContinueNewGame, MENU_OVERWRITE_CONFIRM)) return false;
    h.tick(kMenuFrames);
    if (!b.enter(QUESTION_YES, MENU_BOARD_SELECT)) return false;
    h.tick(kMenuFrames);
    g->frontend().menuOpen(MENU_PLAYER_SELECT);
    if (!human.untilMenu(MENU_PLAYER_SELECT, 200)) return false;
    h.tick(kMenuFrames);
    // It lays out no touch zones: back by the right soft key.
    g->inpPressKeys(KEY_SOFT_RIGHT);
    return human.untilMenu(MENU_BOARD_SELECT, 200);
}

} // namespace

GLIMBO_FRAME_SCENE(30, "single-board menus", singleBoard)
