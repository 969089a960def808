// The human's property statistics, counted at their step of the
// resolution: a take-over when it is queued (before its popup), a rent it
// receives as the owner (also a rent of nothing), not when another player
// takes the rent or nobody pays one, and its own purchase when it is
// carried out.
#include "board/board.h"
#include "tests/support/board_question.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

#include <array>

TEST(BoardSquaresPropertyStatPins, EachCountedAtItsStep) {
    constexpr i32 kAway = 1;
    const struct {
        const char* name;
        i32 owner;                 // of property A (squares 9 to 11), level 1; -1 none
        std::array<i32, 3> square; // each player's square
        std::array<i32, 3> cookies;
        std::array<i32, 3> places; // the last ranking, first place first
        i32 takeovers, rents;      // counted once the resolution has run
    } cases[] = {
        {"the human takes over, placed better", 1, {9, kAway, kAway}, {10, 10, 10}, {0, 1, 2}, 1, 0},
        {"the human alone on its own property takes no rent", 0, {10, kAway, kAway}, {10, 10, 10}, {0, 1, 2}, 0, 0},
        {"a visitor pays the human", 0, {kAway, 10, kAway}, {10, 10, 10}, {0, 1, 2}, 0, 1},
        {"a visitor with nothing pays the human nothing", 0, {kAway, 10, kAway}, {10, 0, 10}, {0, 1, 2}, 0, 1},
        {"a visitor takes the human's property over", 0, {kAway, 10, kAway}, {10, 10, 10}, {1, 0, 2}, 0, 0},
        {"two visitors, the leader takes the rent", 0, {kAway, 10, 11}, {10, 10, 10}, {1, 0, 2}, 0, 0},
        {"two visitors pay the human", 0, {kAway, 10, 11}, {10, 10, 10}, {0, 1, 2}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TURNBOARD b;
        ASSERT_TRUE(b.start());
        GAME* g = b.g();
        ACTOR* a = g->board().brdPropertyMarker(9);
        g->board().brdMarkerSetOwner(a, c.owner);
        for (i32 p = 0; p < 3; ++p) {
            b.place(p, c.square[size_t(p)]);
            b.setField(p, PLAYER_COOKIES, c.cookies[size_t(p)]);
            g->g_aPlaces[p] = c.places[size_t(p)];
        }
        const i32 takeovers = g->psStats_[STAT_TAKEOVERS], rents = g->psStats_[STAT_RENTS];
        g->board().iBoardPhase_ = QUIET_PHASE;
        g->board().brdCountPropertyVisits();
        g->board().brdResolveProperties();
        EXPECT_EQ(g->psStats_[STAT_TAKEOVERS] - takeovers, c.takeovers);
        EXPECT_EQ(g->psStats_[STAT_RENTS] - rents, c.rents);
    }
}

TEST(BoardSquaresPropertyStatPins, APurchaseCountsWhenItIsCarriedOut) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    const i32 bought = g->psStats_[STAT_PROPERTIES_BOUGHT];
    resolveWhereTheyStand(b, 9, 1, 1);
    ASSERT_EQ(g->board().iActionCount_, 1);
    EXPECT_EQ(g->psStats_[STAT_PROPERTIES_BOUGHT], bought);
    g->board().brdRunAction(0);
    EXPECT_EQ(g->psStats_[STAT_PROPERTIES_BOUGHT], bought + 1);
    // Carried out with only 5 cookies left: no purchase, no count.
    g->board().brdMarkerInit(g->board().brdPropertyMarker(9));
    b.setField(0, PLAYER_COOKIES, 5);
    g->board().brdRunAction(0);
    EXPECT_EQ(g->psStats_[STAT_PROPERTIES_BOUGHT], bought + 1);
    // A computer player's purchase is not the human's.
    g->board().brdMarkerInit(g->board().brdPropertyMarker(9));
    resolveWhereTheyStand(b, 1, 9, 1);
    ASSERT_EQ(g->board().iActionCount_, 1);
    g->board().brdRunAction(0);
    EXPECT_EQ(g->board().brdMarkerGetOwner(g->board().brdPropertyMarker(9)), 1);
    EXPECT_EQ(g->psStats_[STAT_PROPERTIES_BOUGHT], bought + 1);
}
