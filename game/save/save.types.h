// Constants of the save file and the save records.
#pragma once

#include "engine/types.h"
#include "game/save/savefile.h"

#include <initializer_list>
#include <string>

class BYTESTREAM;
class GAME;

// Result of the last file operation (iSaveStatus_).
enum : i32 {
    SAVE_STATUS_WRITE_FAILED = 2,
    SAVE_STATUS_READ_FAILED = 3,
    SAVE_STATUS_OK = 4,
    SAVE_STATUS_BAD_SLOT = 5,
};

// State of the save-failure prompt (bySavePrompt_).
enum : s8 {
    SAVE_PROMPT_NONE = 0,
    SAVE_PROMPT_REQUESTED = 1,
    SAVE_PROMPT_SHOWN = 2,
};

// Record types of savWriteRecord and savReadRecord.
enum : i32 {
    SAVE_RECORD_SETTINGS = 0,
    SAVE_RECORD_PROGRESS = 1,
    SAVE_RECORD_ACHIEVEMENTS = 2,
    SAVE_RECORD_BOARD_GAME = 3,
    SAVE_RECORD_LANGUAGE = 4,
};

constexpr i32 SAVE_RECORD_TYPES = 5;

// What the save does with one record type, given by the module that owns the
// record: its writer and reader of the record's fields, and what a missing
// record means. A record without a writer is only read; one without a reset
// changes nothing when it is missing.
struct SAVERECORD {
    void (GAME::*pWrite_)(BYTESTREAM* stream) = nullptr;
    void (GAME::*pRead_)(BYTESTREAM* stream) = nullptr;
    void (GAME::*pReset_)() = nullptr;
};
