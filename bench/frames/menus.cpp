// The menus at rest: the main menu (the full background, its strip and
// particles), the minigame list and the options panel; whole game frames.
#include "frontend/frontend.types.h"
#include "bench/frames.h"

namespace {

bool rest(FRAMEBENCH& b, bool reached, const char* screen) {
    if (!reached) return false;
    for (int i = 0; i < 150; ++i) b.frame(screen);
    return true;
}

} // namespace

GLIMBO_FRAME_SCENE(0, "main menu", [](FRAMEBENCH& b) { return rest(b, b.toMainMenu(), "main menu"); })
GLIMBO_FRAME_SCENE(1, "minigame menu", [](FRAMEBENCH& b) {
    return rest(b, b.toMenu({2, 4}, MENU_MINIGAME_SELECT), "minigame menu");
})
GLIMBO_FRAME_SCENE(2, "options menu", [](FRAMEBENCH& b) { return rest(b, b.toMenu({3}, MENU_OPTIONS), "options menu"); })
