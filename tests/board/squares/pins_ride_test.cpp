// A token riding the path object faces the way it goes on each leg: 2 up,
// 3 down, 4 left, 5 right; on the ferry it first shows 18.
#include "board/board.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// Runs token 1's two steps from square 12 onto the route; the animation
// shown on each frame the riding token moved, by the way it moved, and
// every animation it showed while riding or waiting to.
struct RIDE {
    std::map<std::string, std::set<i32>> byWay;
    std::set<i32> shown;
};

RIDE ride(TURNBOARD& b) {
    GAME* g = b.g();
    g->board().iBoardPhase_ = QUIET_PHASE;
    g->board().bEventDone_ = 1;
    g->board().brdApplyPathChange();
    b.place(1, 12);
    ACTOR* t = b.token(1);
    g->board().brdTokenStartMove(t, 2);
    RIDE r;
    for (int i = 0; i < 600 && !(t->actGetState() == TOKEN_STATE_IDLE && g->board().iCookieFxSquare_ == -1); ++i) {
        const i32 x = t->actGetX(), y = t->actGetY();
        b.h().tick();
        const i32 state = t->actGetState();
        if (state != TOKEN_STATE_RIDE && state != TOKEN_STATE_BOARD) continue;
        r.shown.insert(t->actGetAnimation());
        const i32 dx = t->actGetX() - x, dy = t->actGetY() - y;
        if (state != TOKEN_STATE_RIDE || t->actGetAnimation() == ACTOR_ANIM_NONE || (dx == 0) == (dy == 0)) continue;
        r.byWay[dx > 0 ? "right" : dx < 0 ? "left" : dy > 0 ? "down" : "up"].insert(t->actGetAnimation());
    }
    return r;
}

} // namespace

TEST(BoardSquaresRidePins, EachLegsFacingAndTheFerrysBoarding) {
    {
        SCOPED_TRACE("the road: down, left and up");
        TURNBOARD b(1, 480, 800, ACTOR_KIND_BOARD_PATH_UNDERLAY);
        ASSERT_TRUE(b.start());
        const RIDE r = ride(b);
        EXPECT_EQ(r.byWay, (std::map<std::string, std::set<i32>>{{"down", {3}}, {"left", {4}}, {"up", {2}}}));
        EXPECT_EQ(r.shown.count(18), 0u);
    }
    {
        SCOPED_TRACE("the ferry: left, after 18");
        TURNBOARD b(1, 480, 800, ACTOR_KIND_BOARD_PATH_MOVER);
        ASSERT_TRUE(b.start());
        const RIDE r = ride(b);
        EXPECT_EQ(r.byWay, (std::map<std::string, std::set<i32>>{{"left", {4}}}));
        EXPECT_EQ(r.shown.count(18), 1u);
    }
}
