// The path of squares: the waypoints the layout gives, and the squares built
// from them, every 64 pixels along the corners of the start object (64
// across and 32 up or down on diagonals), each with its kind and the
// direction of the next one. Actors are named by their index in the board's
// list of layout actors (-1 none), so nothing here outlives an unload.
#pragma once

#include "engine/types.h"

#include <string>
#include <vector>

// Square flags.
enum : i32 {
    SQUARE_BONUS = 0x1,
    SQUARE_MOVE_WHEEL = 0x2,
    SQUARE_START = 0x4,
    SQUARE_CHANCE_WHEEL = 0x8,
    SQUARE_PROPERTY = 0x10,
    SQUARE_EVENT = 0x20,
    SQUARE_COOKIE = 0x40,
    SQUARE_WAYPOINT = 0x800,
    SQUARE_DIR_UP = 0x8000,
    SQUARE_DIR_DOWN = 0x10000,
    SQUARE_DIR_LEFT = 0x20000,
    SQUARE_DIR_RIGHT = 0x40000,
    SQUARE_HALF_STEP = 0x80000,
    SQUARE_KIND_MASK = 0x1F,
    SQUARE_DIR_MASK = 0xF8000,
};

constexpr i32 SQUARE_STEP = 64;

struct WAYPOINT {
    i32 x = 0, y = 0;
    i32 flags = 0;
    i32 actor = -1;
};

struct BOARDPATH {
    std::vector<WAYPOINT> aWaypoints_; // only while the path is built
    i32 iSquareCount_ = 0;
    std::vector<i32> paSquareFlags_;
    std::vector<i32> papSquareActors_; // index of the layout actor on the square, -1 none
    std::vector<i32> paSquareX_, paSquareY_;
    i32 iLastChanceSquare_ = -1;
    i32 iPathStartX_ = 0, iPathStartY_ = 0;
    u8 bDiagonalRun_ = 0;

    // Corners first, in their layout order, then every other waypoint;
    // waypoints at one place merged into the first of them.
    void brdSortWaypoints();
    void brdSwapWaypoints(i32 i, i32 j);
    // The square max(|x1 - x0|, |y1 - y0|) / 64 after s gets the flags and
    // the actor of waypoint w; its number.
    i32 brdMarkSquare(i32 s, i32 x0, i32 y0, i32 x1, i32 y1, i32 w);
    // ORs into square s the direction from (x0, y0) to (x1, y1).
    void brdMarkDirection(i32 s, i32 x0, i32 y0, i32 x1, i32 y1);
    // The number of corners: the leading waypoints flagged SQUARE_WAYPOINT.
    i32 brdCornerCount() const;
    // The first square from `from` on, going round the whole loop once,
    // that stands at (x, y); -1 when none does.
    i32 brdFindSquareAt(i32 x, i32 y, i32 from) const;
    // Sorts the waypoints and builds the squares: flags, directions,
    // positions, cookies, actors, the last chance square. Waypoints at one
    // place give their square every kind they carry; one off the corners'
    // axis-parallel segments marks nothing. False, with the reason in *why
    // and no squares, when the waypoints do not make a loop of whole squares
    // through every corner, a waypoint on a segment lies between two of its
    // squares, or there are more than 32 property squares.
    bool brdBuildSquares(std::string* why);
    void brdClear();

private:
    bool buildSquaresChecked(std::string* why);
};

// The most property squares a board may have: the saved board record holds
// no more.
constexpr i32 BOARD_MAX_PROPERTY_SQUARES = 32;
