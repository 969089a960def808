// Layout entries: read, and a path built from the waypoints of what was
// read, as the board's creation pass gathers them.
#include "board/formats.h"
#include "board/path.h"

#include <cstdint>
#include <string>

// Bytes the parser refuses end the run at once. Objects it accepts are checked for sprite row and
// event index, then their waypoints are gathered in list order into one path, and the squares
// built from that path are checked last.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<LAYOUTOBJECT> objects;
    std::string why;
    if (!brdParseLayout(data, size, &objects, &why)) return 0;
    BOARDPATH path;
    i32 actor = 0;
    for (const LAYOUTOBJECT& o : objects) {
        if (o.row >= BOARD_SPRITE_ROWS || (brdIsEventObject(o.type) && o.eventIndex > 2)) __builtin_trap();
        if (!brdHasWaypoints(o.type)) continue;
        for (size_t k = 0; k < o.points.size(); ++k) {
            WAYPOINT w{o.points[k].x, o.points[k].y, brdWaypointFlags(o.type), actor};
            if (o.type == ACTOR_KIND_BOARD_START && k == 0) w.flags = SQUARE_START | SQUARE_WAYPOINT;
            path.aWaypoints_.push_back(w);
        }
        // Advances only for objects that have waypoints, so gathered indices run from 0 to actor -
        // 1; the check on papSquareActors_ relies on that.
        ++actor;
    }
    if (path.brdBuildSquares(&why)) {
        if (path.iSquareCount_ < 2 || path.paSquareX_.size() != size_t(path.iSquareCount_)) __builtin_trap();
        for (i32 a : path.papSquareActors_)
            if (a >= actor) __builtin_trap();
    }
    return 0;
}
