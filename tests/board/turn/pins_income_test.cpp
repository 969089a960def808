// The start square's income level by level: 3 cookies for each level of
// every property the player owns, a P-cookie for each one at level 3, and 3
// cookies and a P-cookie more for stopping on the square.
#include "board/board.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

TEST(BoardTurnIncomePins, EachLevelPaysThreeCookiesAndOnlyTheThirdAPCookie) {
    const struct {
        i32 level, stepsLeft, cookies, pcookies;
    } cases[] = {
        {1, 2, 3, 0}, {2, 2, 6, 0}, {3, 2, 9, 1}, // passing the start
        {1, 0, 6, 1}, {2, 0, 9, 1}, {3, 0, 12, 2}, // stopping on it
    };
    for (i32 first : {9, 19}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "property at " << first << ", level " << c.level << ", steps left "
                                            << c.stepsLeft);
            TURNBOARD b;
            ASSERT_TRUE(b.start());
            GAME* g = b.g();
            g->board().iBoardPhase_ = QUIET_PHASE;
            // Player 1 owns one property at the level; the other property,
            // at level 3, is player 2's and pays player 1 nothing.
            ACTOR* own = g->board().brdPropertyMarker(first);
            ACTOR* other = g->board().brdPropertyMarker(first == 9 ? 19 : 9);
            ASSERT_NE(own, nullptr);
            ASSERT_NE(other, nullptr);
            g->board().brdMarkerSetOwner(own, 1);
            for (i32 l = 1; l < c.level; ++l) g->board().brdMarkerLevelUp(own);
            g->board().brdMarkerSetOwner(other, 2);
            g->board().brdMarkerLevelUp(other);
            g->board().brdMarkerLevelUp(other);
            ASSERT_EQ(g->board().brdMarkerGetLevel(own), c.level);
            const i32 cookies = b.field(1, PLAYER_COOKIES), pcookies = b.field(1, PLAYER_PCOOKIES);
            g->board().brdTokenAtStart(b.token(1), c.stepsLeft);
            EXPECT_EQ(b.field(1, PLAYER_COOKIES), cookies + c.cookies);
            EXPECT_EQ(b.field(1, PLAYER_PCOOKIES), pcookies + c.pcookies);
        }
    }
}
