// The board save record as read, before it is applied, and the pure steps
// of reading it: parsing the fields, checking them against the board, and
// the phase a saved phase restores as.
#pragma once

#include "board/tokens.h"
#include "engine/types.h"

#include <array>
#include <vector>

class BYTESTREAM;

// Bytes of the record before its property squares, and per property square.
constexpr i32 BOARD_RECORD_FIXED_BYTES = 241;
constexpr i32 BOARD_RECORD_PROPERTY_BYTES = 8;
// The most property squares whose record fits a save slot of 500 bytes.
constexpr i32 BOARD_RECORD_MAX_PROPERTIES = 32;

struct BOARDRECORD {
    i32 iPhase_ = 0;
    i32 iCurrentPlayer_ = 0;
    i32 iEventCount_ = 0;
    u8 bEventDone_ = 0;
    i32 aCharacters_[3] = {};
    i32 aEventAnims_[3] = {};
    std::array<std::array<i32, PLAYER_FIELD_COUNT>, 3> aPlayers_ = {};
    std::vector<std::array<i32, 2>> aProperties_; // owner and level per property square
};

// Reads the fields of a board with this many property squares.
BOARDRECORD brdReadRecord(BYTESTREAM* stream, i32 propertySquares);
// Why the record describes no game on a board of this many squares, or null.
const char* brdCheckRecord(const BOARDRECORD& record, i32 squareCount);
// The phase a saved phase restores as, -1 for a value that is no phase.
i32 brdSavedPhase(i32 phase);
