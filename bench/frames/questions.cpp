// The questions, each reached by its item and answered no: the exit (the
// main menu's exit), the erase (the options' erase), and the restarts of a
// minigame (over its instructions) and of a board game (over its round
// start), both from the pause menu's restart. Each question's frames are
// counted under its name.
#include "frontend/frontend.h"
#include "bench/frames.h"

namespace {

constexpr i32 kMainExit = 6, kMainOptions = 3, kOptionsErase = 5, kPauseRestart = 3;
constexpr int kQuestionFrames = 150;

// From the menu shown, the question by its item, held, and no back to the
// menu it came from.
bool ask(FRAMEBENCH& b, i32 word, i32 question) {
    const i32 from = b.game()->frontend().iMenu_;
    b.countMenus({question});
    if (!b.enter(word, question)) return false;
    b.harness().tick(kQuestionFrames);
    return b.enter(QUESTION_NO, from);
}

bool restartMinigame(FRAMEBENCH& b) {
    return b.startMinigame(MINIGAME_ROW_DROP) && b.pause() && ask(b, kPauseRestart, MENU_RESTART_MINIGAME_CONFIRM);
}

bool restartBoard(FRAMEBENCH& b) {
    if (!b.startBoard(0)) return false;
    b.harness().tick(10);
    return b.pause() && ask(b, kPauseRestart, MENU_RESTART_BOARD_CONFIRM);
}

} // namespace

GLIMBO_FRAME_SCENE(20, "exit question", [](FRAMEBENCH& b) { return b.toMainMenu() && ask(b, kMainExit, MENU_EXIT_CONFIRM); })
GLIMBO_FRAME_SCENE(21, "erase question", [](FRAMEBENCH& b) {
    return b.toMenu({kMainOptions}, MENU_OPTIONS) && ask(b, kOptionsErase, MENU_ERASE_CONFIRM);
})
GLIMBO_FRAME_SCENE(22, "restart minigame question", restartMinigame)
GLIMBO_FRAME_SCENE(23, "restart board question", restartBoard)
