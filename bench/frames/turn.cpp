// The device turned on the screens a player may turn it on: each screen
// reached at the current size, the device turned to the other one for a few
// frames and back, and the frames after the turn back counted under "device
// turn: " and the screen's name (each kept picture made for the screen's
// size is made again in them). A minigame turned (in its instructions or
// its play) shows the notice to turn back, which stays until it is tapped:
// those are the frames counted there.
#include "frontend/frontend.h"
#include "minigames/session/session.h"
#include "bench/frames.h"

namespace {

constexpr i32 kMainPlay = 2, kMainOptions = 3, kMainAchievements = 4, kMainHelp = 5;
constexpr i32 kModeMinigames = 4, kHelpPage1 = 2;
constexpr int kTurnedFrames = 10, kAfterTurnFrames = 40;

bool toBoard(FRAMEBENCH& b) {
    if (!b.startBoard(0)) return false;
    b.harness().tick(10);
    return true;
}

bool toPlay(FRAMEBENCH& b) {
    GAME* g = b.game();
    if (!b.startMinigame(MINIGAME_HOLE_WHACK)) return false;
    for (int i = 0; i < 300 && g->session().iMgPhase_ != MG_PHASE_PLAY; ++i) {
        if (g->session().iMgPhase_ == MG_PHASE_INSTRUCTIONS && i % 3 == 0) b.tapZone(1);
        b.harness().tick();
    }
    return g->session().iMgPhase_ == MG_PHASE_PLAY;
}

struct TURNSCREEN {
    const char* name;
    bool (*reach)(FRAMEBENCH& b);
};
const TURNSCREEN kScreens[] = {
    {"main menu", [](FRAMEBENCH& b) { return b.toMainMenu(); }},
    {"options menu", [](FRAMEBENCH& b) { return b.toMenu({kMainOptions}, MENU_OPTIONS); }},
    {"minigame menu", [](FRAMEBENCH& b) { return b.toMenu({kMainPlay, kModeMinigames}, MENU_MINIGAME_SELECT); }},
    {"achievements list", [](FRAMEBENCH& b) { return b.toMenu({kMainAchievements}, MENU_ACHIEVEMENTS); }},
    {"help page 1",
     [](FRAMEBENCH& b) { return b.toMenu({kMainHelp}, MENU_HELP) && b.enter(kHelpPage1, MENU_HELP_PAGE_1); }},
    {"board", toBoard},
    {"pause menu", [](FRAMEBENCH& b) { return toBoard(b) && b.pause(); }},
    {"hole whack instructions", [](FRAMEBENCH& b) { return b.startMinigame(MINIGAME_HOLE_WHACK); }},
    {"hole whack play", toPlay},
};

bool turns(FRAMEBENCH& b) {
    HARNESS& h = b.harness();
    for (const TURNSCREEN& screen : kScreens) {
        if (!screen.reach(b)) return false;
        const i32 w = b.game()->iScreenW_, hh = b.game()->iScreenH_;
        h.turn(hh, w);
        h.tick(kTurnedFrames);
        const std::string name = std::string("device turn: ") + screen.name;
        b.countTicks([&name](const FRAMESTART&, const GAME*, const FRAMESAMPLE&) { return name; });
        h.turn(w, hh);
        h.tick(kAfterTurnFrames);
        b.countTicks(nullptr);
    }
    return true;
}

} // namespace

GLIMBO_FRAME_SCENE(450, "device turn", turns)
