// The help: each help page and the help options page entered from the help
// menu and read as a player reads them (a while at rest, a drag up and a
// fling, at rest again), then left by the back key. Every frame in a page,
// its first ones among them, is counted under the page's name, the slides
// between the panels as "menu transitions".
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
constexpr i32 kMainHelp = 5;

// A drag up over the page's drag area in a few frames, let go while moving.
void fling(HARNESS& h) {
    const TOUCHZONE* z = h.game()->tchZone(0);
    if (!z) return;
    const i32 x = z->iX_ + z->iW_ / 2, from = z->iY_ + z->iH_ * 3 / 4, step = z->iH_ / 12;
    h.down(x, from);
    for (i32 i = 1; i <= 6; ++i) {
        h.tick();
        h.move(x, from - step * i);
    }
    h.tick();
    h.up(x, from - step * 6);
}

bool read(FRAMEBENCH& b, const HELPPAGE& page) {
    HARNESS& h = b.harness();
    if (!b.enter(page.word, page.menu)) return false;
    h.tick(60);
    fling(h);
    h.tick(80);
    HUMAN human(&h);
    return human.back() && human.untilMenu(MENU_HELP, 200);
}

bool pages(FRAMEBENCH& b, const std::vector<HELPPAGE>& list) {
    if (!b.toMenu({kMainHelp}, MENU_HELP)) return false;
    std::vector<i32> menus;
    for (const HELPPAGE& p : list) menus.push_back(p.menu);
    b.countMenus(menus);
    for (const HELPPAGE& p : list)
        if (!read(b, p)) return false;
    return true;
}

} // namespace

GLIMBO_FRAME_SCENE(10, "help pages", [](FRAMEBENCH& b) { return pages(b, kPages); })
GLIMBO_FRAME_SCENE(11, "help options", [](FRAMEBENCH& b) { return pages(b, {kHelpOptions}); })
