// The board's record: the board game in progress as the save keeps it and
// as the board keeps it over a minigame. One list of its fields, in the
// order of their bytes, binds each value of the record to its place on the
// live board, and serves everyone who reads or writes it: the save's writer
// and reader, the check of a record read back, the board's state gathered
// into a record and a record put on the board (the save's load and the
// snapshot's restore), the writer of test saves and the tests' state
// compare. A field added or moved is a line of brdEachBoardField and a
// member of BOARDRECORD.
#pragma once

class GAME; // named by the character table's header

#include "board/path.h"
#include "board/tokens.h"
#include "engine/types.h"
#include "game/banks/banks.types.h"

#include <array>
#include <climits>
#include <optional>
#include <utility>
#include <vector>

class BYTESTREAM;

// Bytes of the record before its property squares, and per property square.
constexpr i32 BOARD_RECORD_FIXED_BYTES = 241;
constexpr i32 BOARD_RECORD_PROPERTY_BYTES = 8;
// The most property squares whose record fits a save slot of 500 bytes.
constexpr i32 BOARD_RECORD_MAX_PROPERTIES = 32;

// One field of the record: the values the game itself can give it, whether
// the board kept over a minigame is put back with it, and whether the save
// keeps it.
struct RECORDFIELD {
    const char* sWhy_ = ""; // the check's reason for a value out of range
    i32 iMin_ = 0;
    i32 iMax_ = 0;
    u8 bSquare_ = 0;   // a square of the path: iMax_ is the board's last square
    u8 bRestored_ = 1; // the snapshot's restore puts it back
    u8 bSaved_ = 1;    // the save's bytes hold it; else only the snapshot does
};

// The phase is checked by brdSavedPhase.
constexpr RECORDFIELD RECORD_PHASE = {"no such phase", INT_MIN, INT_MAX, 0, 0};
// 3: after the last move of a round.
constexpr RECORDFIELD RECORD_CURRENT_PLAYER = {"no such current player", 0, 3, 0, 0};
// The seventh arrival on an event square starts the board event; later
// arrivals are not counted.
constexpr RECORDFIELD RECORD_EVENT_COUNT = {"an event count out of range", 0, 7};
constexpr RECORDFIELD RECORD_EVENT_DONE = {"", SCHAR_MIN, SCHAR_MAX}; // set only by a 1
constexpr RECORDFIELD RECORD_CHARACTER = {"no such character", 0, CHARACTER_COUNT - 1, 0, 0};
constexpr RECORDFIELD RECORD_EVENT_ANIM = {"no such event animation", -1, 0x7FFF};
constexpr RECORDFIELD RECORD_OWNER = {"no such owner", -1, 2};
// A property is upgraded up to this level.
constexpr i32 PROPERTY_MAX_LEVEL = 3;
constexpr RECORDFIELD RECORD_LEVEL = {"no such level", 0, PROPERTY_MAX_LEVEL};
// Where a token stands, in pixels: kept over a minigame, never saved (a
// saved game puts each token on its square).
constexpr RECORDFIELD RECORD_TOKEN_POS = {"", INT_MIN, INT_MAX, 0, 1, 0};

// PROPERTY: the two integers a property marker carries as its properties.
enum : i32 {
    PROPERTY_OWNER = 0,         // iOwner_: the owning player 0..2, -1 none
    PROPERTY_LEVEL = 1,         // iLevel_: 1..3 while owned, 0 while unowned
    PROPERTY_FIELD_COUNT = 2,
};

// The PLAYER record's fields, in index order (board/tokens.h).
constexpr RECORDFIELD PLAYER_RECORD_FIELDS[PLAYER_FIELD_COUNT] = {
    {"move cookies out of range", 0, PLAYER_TALLY_LIMIT},
    {"cookies out of range", 0, PLAYER_TALLY_LIMIT, 0, 0}, // a minigame's awards stay
    {"P-cookies out of range", 0, PLAYER_TALLY_LIMIT, 0, 0}, // and so do the boosts it spent
    // Backward forced moves count down.
    {"squares moved out of range", -PLAYER_TALLY_LIMIT, PLAYER_TALLY_LIMIT},
    {"squares moved before out of range", -PLAYER_TALLY_LIMIT, PLAYER_TALLY_LIMIT},
    {"a square off the path", 0, 0, 1},
    {"a square off the path", 0, 0, 1},
    {"no such facing", -1, 5},                 // a walking animation, -1 none
    {"steps left out of range", 0, INT_MAX},   // the cheat option sets any move
    {"a step out of range", 0, SQUARE_STEP},   // pixels since the last square
    {"a step out of range", 0, SQUARE_STEP},
    {"a speed out of range", -32, 32},         // the fast walk's 32 pixels a frame
    {"a speed out of range", -32, 32},
    {"a jump out of range", -5, 5},            // the move wheel's longest jump
    {"no such steal power", 0, 1},
    {"no such path point", 0, 2 * 255},        // a path object has at most 255 points
    {"a record of another player", 0, 2},      // checked against the record's place too
};

struct BOARDRECORD {
    i32 phase = 0; // the round start
    i32 currentPlayer = 0;
    i32 eventCount = 0;
    s8 eventDone = 0;
    i32 characters[PLAYER_COUNT] = {0, 1, 2};
    i32 eventAnims[3] = {-1, -1, -1}; // the event objects' animations
    // The 17 values of each player's record; a fresh player by default.
    i32 players[PLAYER_COUNT][PLAYER_FIELD_COUNT] = {{0, PLAYER_START_COOKIES, PLAYER_START_PCOOKIES, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                          {0, PLAYER_START_COOKIES, PLAYER_START_PCOOKIES, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
                                          {0, PLAYER_START_COOKIES, PLAYER_START_PCOOKIES, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}};
    // Owner and level of each property square, in square order.
    std::vector<std::pair<i32, i32>> properties;
    // Where each token stands (x, y), over a minigame only.
    i32 tokenPos[PLAYER_COUNT][2] = {};
};

// A value of the record that an actor of the board carries: one of its
// properties, its animation or its position. An actor that is missing, or
// lacks the property, reads as iMissing_ and takes nothing.
struct ACTORVALUE {
    enum : i32 { ANIMATION = -1, X = -2, Y = -3 };
    ACTOR* pActor_ = nullptr;
    i32 iWhat_ = ANIMATION; // a property's index, or ANIMATION, X or Y
    i32 iMissing_ = 0;
    operator i32() const;
    void operator=(i32 value) const;
};

// Calls visit(field, value, live) for every value of the record in the order
// of its bytes, then the values only the snapshot keeps; RECORD is
// BOARDRECORD, const or not. live(game) is the value's place on the live
// board, read and assigned as an integer (only the board's code calls it).
template <class RECORD, class VISIT>
void brdEachBoardField(RECORD& r, VISIT&& visit) {
    visit(RECORD_PHASE, r.phase, [](auto& g) -> auto& { return g.board().iBoardPhase_; });
    visit(RECORD_CURRENT_PLAYER, r.currentPlayer, [](auto& g) -> auto& { return g.board().iCurrentPlayer_; });
    visit(RECORD_EVENT_COUNT, r.eventCount, [](auto& g) -> auto& { return g.board().iEventCount_; });
    visit(RECORD_EVENT_DONE, r.eventDone, [](auto& g) -> auto& { return g.board().bEventDone_; });
    for (i32 i = 0; i < PLAYER_COUNT; ++i)
        visit(RECORD_CHARACTER, r.characters[i], [i](auto& g) -> auto& { return g.g_aCharacters[i]; });
    for (i32 e = 0; e < 3; ++e)
        visit(RECORD_EVENT_ANIM, r.eventAnims[e],
              [e](auto& g) { return ACTORVALUE{g.board().brdGetEventObject(e), ACTORVALUE::ANIMATION, -1}; });
    for (i32 i = 0; i < PLAYER_COUNT; ++i)
        for (i32 k = 0; k < PLAYER_FIELD_COUNT; ++k)
            visit(PLAYER_RECORD_FIELDS[k], r.players[i][k],
                  [i, k](auto& g) { return ACTORVALUE{g.apTokens_[i].get(), k, 0}; });
    for (i32 n = 0; n < i32(r.properties.size()); ++n) {
        auto& [owner, level] = r.properties[size_t(n)];
        visit(RECORD_OWNER, owner, [n](auto& g) { return ACTORVALUE{g.board().brdNthPropertyMarker(n), PROPERTY_OWNER, -1}; });
        visit(RECORD_LEVEL, level, [n](auto& g) { return ACTORVALUE{g.board().brdNthPropertyMarker(n), PROPERTY_LEVEL, 0}; });
    }
    for (i32 i = 0; i < PLAYER_COUNT; ++i) {
        visit(RECORD_TOKEN_POS, r.tokenPos[i][0], [i](auto& g) { return ACTORVALUE{g.apTokens_[i].get(), ACTORVALUE::X, 0}; });
        visit(RECORD_TOKEN_POS, r.tokenPos[i][1], [i](auto& g) { return ACTORVALUE{g.apTokens_[i].get(), ACTORVALUE::Y, 0}; });
    }
}

// Calls visit(field, value) for every value the save's bytes hold, in their
// order.
template <class RECORD, class VISIT>
void brdEachRecordField(RECORD& r, VISIT&& visit) {
    brdEachBoardField(r, [&](const RECORDFIELD& field, auto& value, auto&&) {
        if (field.bSaved_) visit(field, value);
    });
}

// Reads the fields of a board with this many property squares.
BOARDRECORD brdReadRecord(BYTESTREAM* stream, i32 propertySquares);
// Writes the record's fields.
void brdWriteRecord(const BOARDRECORD& record, BYTESTREAM* stream);
// Why the record describes no game on a board of this many squares, or null.
const char* brdCheckRecord(const BOARDRECORD& record, i32 squareCount);
// The phase a saved phase restores as, -1 for a value that is no phase.
i32 brdSavedPhase(i32 phase);
