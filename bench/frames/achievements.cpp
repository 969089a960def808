// The achievements list entered from the main menu and read
// (FRAMEBENCH::read), its frames counted under its name.
#include "frontend/frontend.h"
#include "bench/frames.h"
#include "tests/support/human.h"

namespace {

constexpr i32 kMainAchievements = 4;

bool achievements(FRAMEBENCH& b) {
    if (!b.toMainMenu()) return false;
    b.countMenus({MENU_ACHIEVEMENTS});
    if (!b.enter(kMainAchievements, MENU_ACHIEVEMENTS)) return false;
    b.read(150);
    HUMAN human(&b.harness());
    return human.back() && human.untilMenu(MENU_MAIN, 200);
}

} // namespace

GLIMBO_FRAME_SCENE(13, "achievements list", achievements)
