// The player tokens: the PLAYER record that each token carries as its
// integer properties, and the token states.
#pragma once

#include "engine/types.h"

#include <algorithm>

class GAME;

// PLAYER: 17 signed 32-bit values in this index order; the board save record
// and the minigame snapshot read and write them as a whole.
enum : i32 {
    PLAYER_MOVE_COOKIES = 0,    // iMoveCookies_: picked up during the current move
    PLAYER_COOKIES = 1,         // iCookies_
    PLAYER_PCOOKIES = 2,        // iPCookies_
    PLAYER_SQUARES_MOVED = 3,   // iSquaresMoved_: never wraps
    PLAYER_SQUARES_MOVED_BEFORE = 4, // iSquaresMovedBefore_
    PLAYER_SQUARE = 5,          // iSquare_
    PLAYER_PREV_SQUARE = 6,     // iPrevSquare_
    PLAYER_FACING = 7,          // iFacing_: 2 up, 3 down, 4 left, 5 right, -1 none
    PLAYER_STEPS_LEFT = 8,      // iStepsLeft_
    PLAYER_STEP_X = 9,          // iStepX_
    PLAYER_STEP_Y = 10,         // iStepY_
    PLAYER_DX = 11,             // iDx_
    PLAYER_DY = 12,             // iDy_
    PLAYER_JUMP_SQUARES = 13,   // iJumpSquares_
    PLAYER_STEAL_POWER = 14,    // iStealPower_
    PLAYER_PATH_POINT = 15,     // iPathPoint_
    PLAYER_INDEX = 16,          // iPlayer_
    PLAYER_FIELD_COUNT = 17,
};

// The largest count a player's record holds either way (cookies, P-cookies,
// squares moved). A board is won at 400 cookies and a round moves a token a
// few dozen squares, so no game comes near it; every sum or difference the
// turn makes of such counts stays far inside 32 bits.
constexpr i32 PLAYER_TALLY_LIMIT = 1000000;

// A count changed by delta, held at the limit.
constexpr i32 brdCountAdd(i32 count, i64 delta) {
    return i32(std::clamp<i64>(i64(count) + delta, -PLAYER_TALLY_LIMIT, PLAYER_TALLY_LIMIT));
}

// What a fresh record holds besides zeros.
constexpr i32 PLAYER_START_COOKIES = 10;
constexpr i32 PLAYER_START_PCOOKIES = 1;

// Token states (the actor's state byte).
enum : i32 {
    TOKEN_STATE_IDLE = 0,
    TOKEN_STATE_WAIT_CAMERA = 1,
    TOKEN_STATE_WALK = 2,
    TOKEN_STATE_JUMP = 3,
    TOKEN_STATE_LAND = 4,
    TOKEN_STATE_EVENT = 5,
    TOKEN_STATE_BOARD = 6,
    TOKEN_STATE_RIDE = 7,
    TOKEN_STATE_AT_START = 8,
};

// The draw layer of the tokens on the board.
constexpr i32 TOKEN_LAYER = 5;

// Registers the tokens' walk with the actor core's kind table, run on that game.
void brdRegisterTokenKind(GAME* game);
