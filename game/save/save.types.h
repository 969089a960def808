// Constants of the save file and the save records.
#pragma once

#include "engine/types.h"
#include "game/save/savefile.h"

#include <climits>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>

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

// The resets that give a field of the save's own records its default
// (SAVEFIELD::byResets_, savResetFields).
enum : u8 {
    SAVE_RESET_SETTINGS = 1, // the settings' defaults, for a missing settings record
    SAVE_RESET_PROGRESS = 2, // the progress reset, which makes the two below too
    SAVE_RESET_STORY = 4,    // the story mode's progress
    SAVE_RESET_SINGLE = 8,   // the single-board mode's progress
};

// One field of the settings or the progress record: where the game keeps
// it, its bytes, the values a read keeps (any other reads as the default)
// and the resets that give it the default. A field without a place is
// written as 0 and skipped when read.
struct SAVEFIELD {
    i32 (*pGet_)(const GAME& game) = nullptr;
    void (*pSet_)(GAME& game, i32 value) = nullptr;
    i32 iBytes_ = 1; // a signed byte, or 4: an unsigned 32-bit number
    i32 iMin_ = INT_MIN;
    i32 iMax_ = INT_MAX;
    i32 iDefault_ = 0;
    u8 byResets_ = 0;
};

// The game itself, as the part of it that keeps a field.
inline constexpr auto SAVE_PART_GAME = [](auto& game) -> auto& { return game; };

// The field f kept in the member MEMBER of the part of the game that PART
// gives (a module's object, or the game itself).
template <auto MEMBER, auto PART = SAVE_PART_GAME>
constexpr SAVEFIELD savMemberField(SAVEFIELD f) {
    f.pGet_ = [](const GAME& game) { return i32(PART(game).*MEMBER); };
    f.pSet_ = [](GAME& game, i32 value) {
        auto& part = PART(game);
        part.*MEMBER = std::remove_reference_t<decltype(part.*MEMBER)>(value);
    };
    return f;
}

// What the save does with one record type, given by the module that owns the
// record: its writer and reader of the record's fields, and what a missing
// record means. A record without a writer is only read; one without a reset
// changes nothing when it is missing. The owner's fields of the progress
// record follow the progress record's first field, in the order of the
// record types.
struct SAVERECORD {
    void (*pWrite_)(GAME& game, BYTESTREAM* stream) = nullptr;
    void (*pRead_)(GAME& game, BYTESTREAM* stream) = nullptr;
    void (*pReset_)(GAME& game) = nullptr;
    std::span<const SAVEFIELD> aProgressFields_ = {};
};
