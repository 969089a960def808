// A whole story in a game of its own, played by the scripted human as the
// story test plays it (tests/support/story.h): the first start's menus and
// title, the main, game mode and story continue menus, the three boards with
// their match-ups, events and bosses, a save, quit and continue on each, the
// boards' ends and the final results, left to the main menu. Every frame
// is counted for the screen it began in: the menus by name, their
// transitions, the loading screens, the board's phases (the round start
// that hands over to a menu and the board's end among them) and each
// minigame's instructions, play and results. The game starts on the
// harness's seed with no save, so every round plays the same frames.
#include "frontend/frontend.h"
#include "minigames/session/session.h"
#include "bench/frames.h"
#include "tests/support/story.h"

#include <cstdio>

namespace {

// The minigame's name as its own scene gives it.
std::string minigameName(i32 id) {
    for (const FRAMESCENE& scene : frameScenes())
        if (scene.order == 100 + id) return scene.name;
    return "minigame " + std::to_string(id);
}

std::string storyScreen(const FRAMESTART& f, const GAME* g, const FRAMESAMPLE& s) {
    std::string screen;
    switch (f.state) {
    case STATE_BOARD: screen = boardScreen(f, g, s); break;
    case STATE_MINIGAME:
        screen = minigameName(f.minigame) + (f.mgPhase < MG_PHASE_COUNTDOWN ? " instructions"
                                             : f.mgPhase < MG_PHASE_RESULTS ? " play"
                                                                            : " results");
        break;
    case STATE_MENU: screen = menuName(f.menu); break;
    case STATE_MENU_TRANSITION: screen = "menu transitions"; break;
    case STATE_TITLE: screen = "title"; break;
    case STATE_BOARD_LOADING: screen = "board's loading"; break;
    case STATE_MINIGAME_LOADING: screen = "minigame loading"; break;
    default: screen = "start-up loading"; break;
    }
    return "story: " + screen;
}

bool story(FRAMEBENCH& b) {
    return b.apart(kStoryCheats, [&] {
        STORYPLAY story(&b.harness());
        b.countTicks(storyScreen);
        const std::string failed = story.playWholeStory();
        if (!failed.empty()) {
            std::printf("story: %s\n", failed.c_str());
            return false;
        }
        // The final results a while, then OK to the main menu.
        b.harness().tick(30);
        return story.human().ok() && story.human().untilMenu(MENU_MAIN);
    });
}

} // namespace

GLIMBO_FRAME_SCENE(500, "story", story)
