// The save records' handlers, each given by the module that owns the record,
// registered with the save when the game object is made.
#include "board/board.h"
#include "game/game.h"
#include "shell/shell.h"

void sysRegisterSaveRecords(GAME* game) {
    for (i32 type : {SAVE_RECORD_SETTINGS, SAVE_RECORD_PROGRESS, SAVE_RECORD_ACHIEVEMENTS, SAVE_RECORD_LANGUAGE})
        game->savRegisterRecord(type, GAME::savOwnRecord(type));
    game->savRegisterRecord(SAVE_RECORD_BOARD_GAME, BOARD::brdSaveRecord());
}
