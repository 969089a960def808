/*
 * Builds a second game object and loads three record types into it, registering the records before
 * the save is opened.
 */
#include "tests/support/savedgame.h"

#include "shell/shell.h"

std::unique_ptr<GAME> savedGame() {
    std::unique_ptr<GAME> game = sysNewGame(480, 800);
    sysRegisterSaveRecords(game.get());
    game->savInit();
    for (i32 type : {SAVE_RECORD_SETTINGS, SAVE_RECORD_PROGRESS, SAVE_RECORD_ACHIEVEMENTS}) game->savReadRecord(type);
    return game;
}
