// The options' menus: the minigame option menu by its item; the toggle menu,
// which no item opens (its record is there, so it is opened as the menus
// open a menu); and the language reload: the language menu by its item,
// held a while, another language chosen, the texts read again and the
// options back, then the first language again the same way. The menus'
// frames are counted under their names; every frame of a reload, from the
// options' language item to the options back, under "language reload".
#include "frontend/frontend.h"
#include "bench/frames.h"
#include "tests/support/human.h"

namespace {

constexpr i32 kMainOptions = 3, kOptionsLanguage = 3, kOptionsMinigame = 4;
constexpr int kMenuFrames = 150, kLanguageMenuFrames = 60;

// The menu shown held, then left by the back key for the options.
bool hold(FRAMEBENCH& b) {
    HUMAN human(&b.harness());
    b.harness().tick(kMenuFrames);
    return human.back() && human.untilMenu(MENU_OPTIONS, 200);
}

bool minigameOption(FRAMEBENCH& b) {
    if (!b.toMenu({kMainOptions}, MENU_OPTIONS)) return false;
    b.countMenus({MENU_MINIGAME_OPTION});
    return b.enter(kOptionsMinigame, MENU_MINIGAME_OPTION) && hold(b);
}

bool toggle(FRAMEBENCH& b) {
    if (!b.toMenu({kMainOptions}, MENU_OPTIONS)) return false;
    b.countMenus({MENU_TOGGLE});
    b.game()->frontend().menuOpen(MENU_TOGGLE);
    HUMAN human(&b.harness());
    return human.untilMenu(MENU_TOGGLE, 200) && hold(b);
}

// From the options, the language menu by its item and the language of this
// item word chosen (0: the first other one it shows), until the options are
// back; the word chosen, or 0 when they did not come.
i32 chooseLanguage(FRAMEBENCH& b, i32 word) {
    HUMAN human(&b.harness());
    if (!b.enter(kOptionsLanguage, MENU_LANGUAGE)) return 0;
    b.harness().tick(kLanguageMenuFrames);
    const FRONTEND& f = b.game()->frontend();
    const i32 current = b.game()->iLanguageIndex_ + MENU_FIRST_ITEM;
    for (i32 w = MENU_FIRST_ITEM; w <= f.menuLastWord() - 2 && word == 0; ++w)
        if (w != current && !f.menuWordHidden(w)) word = w;
    if (word == 0 || !human.choose(word) || !human.untilMenu(MENU_OPTIONS, 400)) return 0;
    return word;
}

bool languageReload(FRAMEBENCH& b) {
    if (!b.toMenu({kMainOptions}, MENU_OPTIONS)) return false;
    const i32 first = b.game()->iLanguageIndex_ + MENU_FIRST_ITEM;
    b.countTicks([](const FRAMESTART&, const GAME*, const FRAMESAMPLE&) { return std::string("language reload"); });
    const bool back = chooseLanguage(b, 0) != 0 && chooseLanguage(b, first) == first;
    b.countTicks(nullptr);
    return back && b.game()->iLanguageIndex_ + MENU_FIRST_ITEM == first;
}

} // namespace

GLIMBO_FRAME_SCENE(40, "minigame option menu", minigameOption)
GLIMBO_FRAME_SCENE(41, "toggle menu", toggle)
GLIMBO_FRAME_SCENE(42, "language reload", languageReload)
