// The help: each help page and the help options page entered from the help
// menu and read (FRAMEBENCH::read), then left by the back key, and the
// instructions paged through by their next half of the title row. Every
// frame in a page, its first ones among them, is counted under the page's
// name, the slides between the panels as "menu transitions".
#include "frontend/frontend.h"
#include "bench/frames.h"
#include "tests/support/human.h"

namespace {

// The help menu's item words and the pages they open.
struct HELPPAGE {
    i32 word, menu;
};
const std::vector<HELPPAGE> kPages = {{2, MENU_HELP_PAGE_1}, {3, MENU_HELP_PAGE_2}, {4, MENU_HELP_PAGE_3},
                                      {5, MENU_HELP_PAGE_4}, {8, MENU_HELP_PAGE_7}, {9, MENU_HELP_PAGE_8}};
const std::vector<HELPPAGE> kHelpOptions = {{7, MENU_HELP_OPTIONS}};
constexpr HELPPAGE kInstructions = {6, MENU_INSTRUCTIONS};
constexpr i32 kMainHelp = 5;
constexpr int kPageFrames = 150;
// The instructions' next half of the title row, tapped this often.
constexpr i32 kNextZone = 2;
constexpr int kFramesAPage = 20;

bool back(FRAMEBENCH& b) {
    HUMAN human(&b.harness());
    return human.back() && human.untilMenu(MENU_HELP, 200);
}

bool pages(FRAMEBENCH& b, const std::vector<HELPPAGE>& list) {
    if (!b.toMenu({kMainHelp}, MENU_HELP)) return false;
    std::vector<i32> menus;
    for (const HELPPAGE& p : list) menus.push_back(p.menu);
    b.countMenus(menus);
    for (const HELPPAGE& p : list) {
        if (!b.enter(p.word, p.menu)) return false;
        b.read(kPageFrames);
        if (!back(b)) return false;
    }
    return true;
}

bool instructions(FRAMEBENCH& b) {
    if (!b.toMenu({kMainHelp}, MENU_HELP)) return false;
    b.countMenus({kInstructions.menu});
    if (!b.enter(kInstructions.word, kInstructions.menu)) return false;
    HUMAN human(&b.harness());
    for (int shown = 0; shown < kPageFrames; shown += kFramesAPage) {
        b.harness().tick(kFramesAPage - 2);
        if (!human.tapZone(kNextZone)) return false; // and two frames
    }
    return back(b);
}

} // namespace

GLIMBO_FRAME_SCENE(10, "help pages", [](FRAMEBENCH& b) { return pages(b, kPages); })
GLIMBO_FRAME_SCENE(11, "help options", [](FRAMEBENCH& b) { return pages(b, kHelpOptions); })
GLIMBO_FRAME_SCENE(12, "instructions", instructions)
