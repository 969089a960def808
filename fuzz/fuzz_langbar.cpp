// Fuzz target for the language-availability file RES/lang.bar: its bytes are
// read over language menus of every size the text pack can give. Whatever
// the bytes, a preset is a position of the list, and the menu only ever
// gains hidden flags on its language items.
#include "frontend/frontend.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "shell/shell.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hlClearDebugLines();
    static GAME* g = [] {
        auto* game = sysNewGame(480, 800).release();
        game->frontend().menuInitState();
        return game;
    }();
    for (i32 languages = 0; languages <= MENU_MAX_LANGUAGES + 1; ++languages) {
        // The menu as the language list builds it, before the file is read.
        g->frontend().aMenuItems[MENU_LANGUAGE] = menuInitialItems()[MENU_LANGUAGE];
        g->frontend().aMenuActions[MENU_LANGUAGE] = menuInitialActions()[MENU_LANGUAGE];
        g->iTxtLanguageCount_ = languages;
        g->frontend().menuBuildLanguageMenu();
        const auto before = g->frontend().aMenuItems[MENU_LANGUAGE];
        g->iLanguageIndex_ = -1;
        const bool preset = g->frontend().menuReadLangBarData(data, size);
        check(preset ? g->iLanguageIndex_ >= 0 && g->iLanguageIndex_ < languages : g->iLanguageIndex_ == -1);
        const auto& after = g->frontend().aMenuItems[MENU_LANGUAGE];
        for (size_t w = 0; w < after.size(); ++w) {
            check((after[w] & ~i32(MENU_ITEM_HIDDEN)) == (before[w] & ~i32(MENU_ITEM_HIDDEN)));
            check((before[w] & MENU_ITEM_HIDDEN) == 0 || (after[w] & MENU_ITEM_HIDDEN) != 0);
            const bool item = w >= 2 && i32(w) <= before[0] - 2;
            if (!item) check(after[w] == before[w]);
        }
    }
    return 0;
}
