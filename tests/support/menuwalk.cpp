/*
 * Drives a started game through its menus with key presses, ticking until the state it waits for
 * appears. The constructor writes the save before it starts the game, since the game is given only
 * the folder. Every wait is bounded, so a menu that never opens ends in false or a failed
 * assertion instead of a hang.
 */
#include "frontend/frontend.h"
#include "tests/support/menuwalk.h"

#include "tools/writers/savefile.h"

#include <gtest/gtest.h>

#include <fstream>

MENUWALK::MENUWALK(int boardsUnlocked) {
    install_ = std::make_unique<INSTALLDIR>();
    SAVESETTINGSFIELDS settings;
    settings.language = 0;
    settings.soundMode = 0;
    SAVEPROGRESSFIELDS progress;
    progress.boardsUnlocked = int8_t(boardsUnlocked);
    SAVEFILEFIELDS file;
    file.slots[0] = writeSaveSettings(settings);
    file.slots[1] = writeSaveProgress(progress);
    const std::vector<uint8_t> bytes = writeSaveFile(file);
    std::ofstream(install_->path() + "/save", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    harness_ = std::make_unique<HARNESS>(install_->path());
}

void MENUWALK::key(KEYMASK k) {
    for (int i = 0; i < 10 && g()->iInputBlock_ > 0; ++i) h().tick();
    g()->inpPressKeys(k);
    h().tick(2);
}

bool MENUWALK::untilMenu(i32 menu, int ticks) {
    for (int i = 0; i < ticks; ++i) {
        GAME* game = g();
        // Both states must agree, so a menu that is already being left does not count.
        if (game->iGameState_ == STATE_MENU && game->iNextGameState_ == STATE_MENU) {
            if (game->frontend().iMenu_ == menu) return true;
            // Reached only when this is not the menu asked for, so a test can still wait for
            // either of these two.
            if (game->frontend().iMenu_ == MENU_LANGUAGE || game->frontend().iMenu_ == MENU_SOUND) key(KEY_SELECT);
        }
        if (game->iGameState_ == STATE_TITLE && i % 20 == 19) h().tap(game->iScreenW_ / 2, game->iScreenH_ / 2);
        h().tick();
    }
    return false;
}

void MENUWALK::choose(i32 word) {
    // Moves downwards only, at most 30 presses, and checks the word before selecting it.
    for (int i = 0; i < 30 && g()->frontend().iMenuSelection_ != word; ++i) key(KEY_DOWN);
    ASSERT_EQ(g()->frontend().iMenuSelection_, word);
    key(KEY_SELECT);
}

bool MENUWALK::chooseMinigame(i32 entry) {
    if (!untilMenu(MENU_MAIN)) return false;
    // Set before the minigame list is opened, so that any entry can be chosen.
    g()->iMgUnlockedMask_ = ~0u;
    choose(MENU_FIRST_ITEM); // play
    if (!untilMenu(MENU_GAME_MODE)) return false;
    choose(MENU_FIRST_ITEM + 2); // minigames
    if (!untilMenu(MENU_MINIGAME_SELECT)) return false;
    choose(MENU_FIRST_ITEM + entry);
    for (int i = 0; i < 100 && g()->iGameState_ != STATE_MINIGAME_LOADING; ++i) h().tick();
    return g()->iGameState_ == STATE_MINIGAME_LOADING;
}

void MENUWALK::restart() {
    // The old game must end first: assigning the new harness alone would start it while the old
    // one still ran on the same folder.
    harness_.reset();
    harness_ = std::make_unique<HARNESS>(install_->path());
}
