// The path builder: waypoints sorted and merged, corners walked into
// squares, and the result checked against the corners it came from.
#include "board/path.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool isCorner(const WAYPOINT& w) { return (w.flags & SQUARE_WAYPOINT) != 0; }

// A waypoint that lies on the axis-parallel segment from (x0, y0) to (x1, y1).
bool onSegment(const WAYPOINT& w, i32 x0, i32 y0, i32 x1, i32 y1) {
    if (x0 == x1) return w.x == x0 && w.y >= std::min(y0, y1) && w.y <= std::max(y0, y1);
    if (y0 == y1) return w.y == y0 && w.x >= std::min(x0, x1) && w.x <= std::max(x0, x1);
    return false;
}

i32 segmentSquares(i32 dx, i32 dy) { return std::max(std::abs(dx), std::abs(dy)) / SQUARE_STEP; }

// A segment whose squares land on its end: axis-parallel by whole squares, or
// diagonal 64 across for every 32 up or down.
bool wholeSegment(i32 dx, i32 dy) {
    if (dx == 0 && dy == 0) return false;
    if (dx == 0 || dy == 0) return (dx + dy) % SQUARE_STEP == 0;
    return std::abs(dx) == 2 * std::abs(dy) && dx % SQUARE_STEP == 0;
}

bool fail(std::string* why, const std::string& text) {
    if (why) *why = text;
    return false;
}

} // namespace

void BOARDPATH::brdClear() { *this = BOARDPATH(); }

void BOARDPATH::brdSwapWaypoints(i32 i, i32 j) { std::swap(aWaypoints_[size_t(i)], aWaypoints_[size_t(j)]); }

i32 BOARDPATH::brdCornerCount() const {
    i32 n = 0;
    while (size_t(n) < aWaypoints_.size() && isCorner(aWaypoints_[size_t(n)])) ++n;
    return n;
}

void BOARDPATH::brdSortWaypoints() {
    auto cornersFirst = [this] {
        const i32 n = i32(aWaypoints_.size());
        for (i32 j = 0; j < n; ++j) {
            if (isCorner(aWaypoints_[size_t(j)])) continue;
            for (i32 k = j + 1; k < n; ++k)
                if (isCorner(aWaypoints_[size_t(k)])) {
                    brdSwapWaypoints(j, k);
                    break;
                }
        }
    };
    cornersFirst();
    i32 n = i32(aWaypoints_.size());
    for (i32 j = n - 1; j >= 1; --j) {
        WAYPOINT& w = aWaypoints_[size_t(j)];
        for (i32 k = 0; k < j; ++k) {
            WAYPOINT& first = aWaypoints_[size_t(k)];
            if (first.x != w.x || first.y != w.y) continue;
            first.flags |= w.flags;
            if (first.actor < 0) first.actor = w.actor;
            aWaypoints_[size_t(j)] = aWaypoints_[size_t(n - 1)];
            aWaypoints_[size_t(n - 1)] = WAYPOINT();
            --n;
            break;
        }
    }
    aWaypoints_.resize(size_t(n));
    // A merge may have moved a plain waypoint among the corners: the corners
    // come first again, still in their order.
    cornersFirst();
}

i32 BOARDPATH::brdMarkSquare(i32 s, i32 x0, i32 y0, i32 x1, i32 y1, i32 w) {
    // Within the squares: the corners' segments are whole squares, and their
    // squares add up to the count.
    const i32 t = s + segmentSquares(x1 - x0, y1 - y0);
    const WAYPOINT& p = aWaypoints_[size_t(w)];
    paSquareFlags_[size_t(t)] |= p.flags;
    if (p.actor >= 0) papSquareActors_[size_t(t)] = p.actor;
    return t;
}

void BOARDPATH::brdMarkDirection(i32 s, i32 x0, i32 y0, i32 x1, i32 y1) {
    const i32 dx = x1 - x0, dy = y1 - y0;
    i32& f = paSquareFlags_[size_t(s)];
    if (dx == 0) {
        f |= dy > 0 ? SQUARE_DIR_DOWN : SQUARE_DIR_UP;
        bDiagonalRun_ = 0;
    } else if (dy == 0) {
        f |= dx > 0 ? SQUARE_DIR_RIGHT : SQUARE_DIR_LEFT;
        bDiagonalRun_ = 0;
    } else {
        if (bDiagonalRun_) f |= SQUARE_HALF_STEP;
        bDiagonalRun_ = 1;
        f |= dx > 0 ? SQUARE_DIR_RIGHT : SQUARE_DIR_LEFT;
        f |= dy > 0 ? SQUARE_DIR_DOWN : SQUARE_DIR_UP;
    }
}

bool BOARDPATH::brdBuildSquares(std::string* why) {
    if (buildSquaresChecked(why)) return true;
    iSquareCount_ = 0;
    paSquareFlags_.clear();
    papSquareActors_.clear();
    paSquareX_.clear();
    paSquareY_.clear();
    iLastChanceSquare_ = -1;
    return false;
}

bool BOARDPATH::buildSquaresChecked(std::string* why) {
    bDiagonalRun_ = 0;
    brdSortWaypoints();
    const i32 corners = brdCornerCount();
    if (corners < 2) return fail(why, "path: fewer than two corners");
    const WAYPOINT start = aWaypoints_[0];
    iPathStartX_ = start.x;
    iPathStartY_ = start.y;

    // The length over the corners, and the geometry each segment must have.
    i64 length = 0;
    for (i32 i = 1; i < corners; ++i) {
        const WAYPOINT& a = aWaypoints_[size_t(i - 1)];
        const WAYPOINT& b = aWaypoints_[size_t(i)];
        if (!wholeSegment(b.x - a.x, b.y - a.y))
            return fail(why, "path: corner " + std::to_string(i) + " is not whole squares from the one before");
        length += std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
    const WAYPOINT& last = aWaypoints_[size_t(corners - 1)];
    const i32 cx = start.x - last.x, cy = start.y - last.y;
    if (!wholeSegment(cx, cy) || segmentSquares(cx, cy) != 1)
        return fail(why, "path: the last corner is not one square from the start");
    iSquareCount_ = i32(length / SQUARE_STEP + 1);
    paSquareFlags_.assign(size_t(iSquareCount_), 0);
    papSquareActors_.assign(size_t(iSquareCount_), -1);
    paSquareX_.assign(size_t(iSquareCount_), 0);
    paSquareY_.assign(size_t(iSquareCount_), 0);
    paSquareFlags_[0] = start.flags;

    // The segments, corner to corner.
    std::vector<i32> cornerSquare(size_t(corners), 0);
    i32 s = 0;
    i32 px = start.x, py = start.y;
    for (i32 i = 1; i < corners; ++i) {
        const i32 qx = aWaypoints_[size_t(i)].x, qy = aWaypoints_[size_t(i)].y;
        if (px == qx || py == qy) {
            for (i32 w = 1; w < i32(aWaypoints_.size()); ++w) {
                WAYPOINT& p = aWaypoints_[size_t(w)];
                if (isCorner(p) || !onSegment(p, px, py, qx, qy)) continue;
                if ((p.x - px + p.y - py) % SQUARE_STEP != 0)
                    return fail(why, "path: a waypoint lies between two squares");
                brdMarkSquare(s, px, py, p.x, p.y, w);
                p.flags = 0;
            }
        }
        brdMarkDirection(s, px, py, qx, qy);
        const i32 e = brdMarkSquare(s, px, py, qx, qy, i);
        for (i32 k = s + 1; k < e; ++k) paSquareFlags_[size_t(k)] |= paSquareFlags_[size_t(s)] & SQUARE_DIR_MASK;
        cornerSquare[size_t(i)] = e;
        s = e;
        px = qx;
        py = qy;
    }
    // A waypoint on no axis-parallel segment marks no square.
    brdMarkDirection(s, px, py, start.x, start.y);

    // Positions, cookies and actors.
    i32 x = iPathStartX_, y = iPathStartY_;
    for (i32 j = 0; j < iSquareCount_; ++j) {
        paSquareX_[size_t(j)] = x;
        paSquareY_[size_t(j)] = y;
        i32& f = paSquareFlags_[size_t(j)];
        if ((f & SQUARE_DIR_MASK) && !(f & SQUARE_HALF_STEP) && !(f & SQUARE_KIND_MASK)) f |= SQUARE_COOKIE;
        for (const WAYPOINT& p : aWaypoints_)
            if (p.actor >= 0 && p.x == x && p.y == y) {
                papSquareActors_[size_t(j)] = p.actor;
                break;
            }
        const i32 dx = f & SQUARE_DIR_LEFT ? -SQUARE_STEP : f & SQUARE_DIR_RIGHT ? SQUARE_STEP : 0;
        i32 dy = f & SQUARE_DIR_UP ? -SQUARE_STEP : f & SQUARE_DIR_DOWN ? SQUARE_STEP : 0;
        if (dx && dy) dy /= 2;
        x += dx;
        y += dy;
    }
    if (x != iPathStartX_ || y != iPathStartY_) return fail(why, "path: the squares do not close the loop");
    for (i32 i = 1; i < corners; ++i) {
        const size_t e = size_t(cornerSquare[size_t(i)]);
        if (paSquareX_[e] != aWaypoints_[size_t(i)].x || paSquareY_[e] != aWaypoints_[size_t(i)].y)
            return fail(why, "path: the squares miss corner " + std::to_string(i));
    }

    // The last chance square and the property count. A square may be of
    // several kinds: each acts as the turn takes it.
    i32 properties = 0;
    iLastChanceSquare_ = -1;
    for (i32 j = 0; j < iSquareCount_; ++j) {
        const i32 f = paSquareFlags_[size_t(j)];
        if (f & SQUARE_PROPERTY) ++properties;
        else if (f & SQUARE_CHANCE_WHEEL) iLastChanceSquare_ = j;
    }
    if (properties > BOARD_MAX_PROPERTY_SQUARES)
        return fail(why, "path: " + std::to_string(properties) + " property squares");
    return true;
}

i32 BOARDPATH::brdFindSquareAt(i32 x, i32 y, i32 from) const {
    if (iSquareCount_ < 1) return -1;
    const i32 start = (from % iSquareCount_ + iSquareCount_) % iSquareCount_;
    for (i32 k = 0; k < iSquareCount_; ++k) {
        const i32 j = (start + k) % iSquareCount_;
        if (paSquareX_[size_t(j)] == x && paSquareY_[size_t(j)] == y) return j;
    }
    return -1;
}
