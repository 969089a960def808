// A game played from the menus as a user plays it, in an install folder of
// its own whose save file has the language and sound chosen and opens the
// boards given: keys pressed once the input is free, menus waited for (the
// language and sound menus and the title passed on the way), items chosen by
// their word, and the game closed and started again on the same folder.
#pragma once

#include "tests/support/harness.h"
#include "tests/support/installdir.h"

#include <memory>

class MENUWALK {
public:
    explicit MENUWALK(int boardsUnlocked = 1);
    HARNESS& h() { return *harness_; }
    GAME* g() { return harness_->game(); }
    const std::string& dir() const { return install_->path(); }

    // Presses a key for the next frame once the input is free; two ticks.
    void key(KEYMASK k);
    // Ticks until the menu is open, at most ticks; true then.
    bool untilMenu(i32 menu, int ticks = 600);
    // Moves the selection to the item word and selects it.
    void choose(i32 word);
    // From the main menu: play, the minigames and the list's entry, every
    // entry opened first; true once the minigame is loading.
    bool chooseMinigame(i32 entry);
    // Ends the game as the program's end does and starts it again on the
    // same install folder (its save file).
    void restart();

private:
    std::unique_ptr<INSTALLDIR> install_;
    std::unique_ptr<HARNESS> harness_;
};
