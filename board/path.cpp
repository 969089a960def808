// The path builder: waypoints sorted and merged, corners walked into
// squares, and the result checked against the corners it came from.
#include "board/path.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

namespace {

bool isCorner(const WAYPOINT& w) { return (w.flags & SQUARE_WAYPOINT) != 0; }

// The waypoints from `from` on, ordered by column (x, then y) or by row (y,
// then x), then by list order: those of a line within a span.
class PLACEINDEX {
public:
    PLACEINDEX(const std::vector<WAYPOINT>& list, i32 from, bool byRow) : byRow_(byRow) {
        for (i32 w = from; w < i32(list.size()); ++w) sorted_.push_back({key(list[size_t(w)]), w});
        std::sort(sorted_.begin(), sorted_.end());
    }
    // The waypoints on line `at` (a column's x or a row's y) from lo to hi
    // along it, both included.
    std::vector<i32> between(i32 at, i32 lo, i32 hi) const {
        auto first = std::lower_bound(sorted_.begin(), sorted_.end(), ENTRY{{at, lo}, 0});
        std::vector<i32> found;
        for (auto it = first; it != sorted_.end() && it->first.first == at && it->first.second <= hi; ++it)
            found.push_back(it->second);
        return found;
    }

private:
    using ENTRY = std::pair<std::pair<i32, i32>, i32>;
    std::pair<i32, i32> key(const WAYPOINT& w) const { return byRow_ ? std::pair(w.y, w.x) : std::pair(w.x, w.y); }
    bool byRow_;
    std::vector<ENTRY> sorted_;
};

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
    // Each waypoint not a corner takes the first corner after it: the next
    // corner from the last one taken on, since those before it are taken.
    auto cornersFirst = [this] {
        const size_t n = aWaypoints_.size();
        size_t k = 0;
        for (size_t j = 0; j < n; ++j) {
            if (isCorner(aWaypoints_[j])) continue;
            k = std::max(k, j + 1);
            while (k < n && !isCorner(aWaypoints_[k])) ++k;
            if (k == n) break;
            brdSwapWaypoints(i32(j), i32(k));
        }
    };
    cornersFirst();
    // From the last down, a waypoint merges into the first one at its place.
    // Those before it have not moved, so that is the first of its place in
    // the list as it stood, when that comes before it. The last waypoint
    // moved into its place is not looked at again.
    const size_t count = aWaypoints_.size();
    std::vector<size_t> byPlace(count);
    for (size_t i = 0; i < count; ++i) byPlace[i] = i;
    auto place = [this](size_t i) { return std::pair(aWaypoints_[i].x, aWaypoints_[i].y); };
    std::sort(byPlace.begin(), byPlace.end(),
              [&](size_t a, size_t b) { return std::pair(place(a), a) < std::pair(place(b), b); });
    std::vector<size_t> firstOfPlace(count);
    for (size_t r = 0; r < count; ++r)
        firstOfPlace[byPlace[r]] = r > 0 && place(byPlace[r - 1]) == place(byPlace[r]) ? firstOfPlace[byPlace[r - 1]]
                                                                                        : byPlace[r];
    size_t n = count;
    for (size_t j = n - 1; j >= 1 && j < count; --j) {
        const size_t k = firstOfPlace[j];
        if (k >= j) continue;
        WAYPOINT& first = aWaypoints_[k];
        first.flags |= aWaypoints_[j].flags;
        if (first.actor < 0) first.actor = aWaypoints_[j].actor;
        aWaypoints_[j] = aWaypoints_[n - 1];
        aWaypoints_[n - 1] = WAYPOINT();
        --n;
    }
    aWaypoints_.resize(n);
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

    // The segments, corner to corner. The waypoints after the corners, by
    // column and by row, give those on an axis-parallel segment at once.
    const PLACEINDEX byColumn(aWaypoints_, corners, false), byRow(aWaypoints_, corners, true);
    std::vector<i32> cornerSquare(size_t(corners), 0);
    i32 s = 0;
    i32 px = start.x, py = start.y;
    for (i32 i = 1; i < corners; ++i) {
        const i32 qx = aWaypoints_[size_t(i)].x, qy = aWaypoints_[size_t(i)].y;
        if (px == qx || py == qy) {
            const bool vertical = px == qx;
            const PLACEINDEX& line = vertical ? byColumn : byRow;
            const i32 at = vertical ? px : py, from = vertical ? py : px, to = vertical ? qy : qx;
            for (i32 w : line.between(at, std::min(from, to), std::max(from, to))) {
                WAYPOINT& p = aWaypoints_[size_t(w)];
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

    // Positions, cookies and actors: the first waypoint with an actor at a
    // square's place gives it, by place and then list order.
    std::vector<i32> withActor;
    for (i32 w = 0; w < i32(aWaypoints_.size()); ++w)
        if (aWaypoints_[size_t(w)].actor >= 0) withActor.push_back(w);
    auto placeOf = [this](i32 w) { return std::tuple(aWaypoints_[size_t(w)].x, aWaypoints_[size_t(w)].y, w); };
    std::sort(withActor.begin(), withActor.end(), [&](i32 a, i32 b) { return placeOf(a) < placeOf(b); });
    i32 x = iPathStartX_, y = iPathStartY_;
    for (i32 j = 0; j < iSquareCount_; ++j) {
        paSquareX_[size_t(j)] = x;
        paSquareY_[size_t(j)] = y;
        i32& f = paSquareFlags_[size_t(j)];
        if ((f & SQUARE_DIR_MASK) && !(f & SQUARE_HALF_STEP) && !(f & SQUARE_KIND_MASK)) f |= SQUARE_COOKIE;
        const auto first = std::lower_bound(withActor.begin(), withActor.end(), std::tuple(x, y, 0),
                                            [&](i32 w, const std::tuple<i32, i32, i32>& at) { return placeOf(w) < at; });
        if (first != withActor.end() && aWaypoints_[size_t(*first)].x == x && aWaypoints_[size_t(*first)].y == y)
            papSquareActors_[size_t(j)] = aWaypoints_[size_t(*first)].actor;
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
