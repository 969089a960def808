// The menus at rest: the main menu (the full background, its strip and
// particles), the minigame list and the options panel; whole game frames.
#include "bench/frames.h"

namespace {

bool frame(FRAMEBENCH& b, int) {
    b.gameFrame();
    return true;
}

} // namespace

GLIMBO_FRAME_SCENE(0, "main menu", [](FRAMEBENCH& b) { return b.toMainMenu(); }, frame)
GLIMBO_FRAME_SCENE(1, "minigame menu", [](FRAMEBENCH& b) { return b.toMenu({2, 4}, MENU_MINIGAME_SELECT); }, frame)
GLIMBO_FRAME_SCENE(2, "options menu", [](FRAMEBENCH& b) { return b.toMenu({3}, MENU_OPTIONS); }, frame)
