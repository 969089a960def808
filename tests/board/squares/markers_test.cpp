// Property markers: unowned and hidden when the board is built, shown by
// owner and level once owned, and the income they pay at the start square.
#include "board/board.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

TEST(BoardSquaresMarkers, StartUnownedAndShowTheirOwnerAndLevel) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    ACTOR* marker = g->board().brdPropertyMarker(9);
    ASSERT_NE(marker, nullptr);
    // The three squares of a property share its marker.
    EXPECT_EQ(g->board().brdPropertyMarker(10), marker);
    EXPECT_EQ(g->board().brdPropertyMarker(11), marker);
    EXPECT_NE(g->board().brdPropertyMarker(19), marker);
    EXPECT_EQ(g->board().brdPropertyMarker(8), nullptr);
    EXPECT_EQ(g->board().brdMarkerGetOwner(marker), -1);
    EXPECT_EQ(g->board().brdMarkerGetLevel(marker), 0);
    EXPECT_EQ(marker->actGetAnimation(), ACTOR_ANIM_NONE);

    g->g_aCharacters[1] = 3;
    g->board().brdMarkerSetOwner(marker, 1);
    EXPECT_EQ(g->board().brdMarkerGetOwner(marker), 1);
    EXPECT_EQ(g->board().brdMarkerGetLevel(marker), 1);
    EXPECT_EQ(marker->actGetAnimation(), 0);
    EXPECT_EQ(marker->byPalette_, 3);
    // Levels 1..3, each its own animation.
    g->board().brdMarkerLevelUp(marker);
    g->board().brdMarkerLevelUp(marker);
    g->board().brdMarkerLevelUp(marker);
    EXPECT_EQ(g->board().brdMarkerGetLevel(marker), 3);
    EXPECT_EQ(marker->actGetAnimation(), 2);
    // A take-over keeps the level.
    g->board().brdMarkerSetOwner(marker, 0);
    EXPECT_EQ(g->board().brdMarkerGetLevel(marker), 3);
    EXPECT_EQ(marker->byPalette_, g->g_aCharacters[0]);
    g->board().brdMarkerLevelDown(marker);
    g->board().brdMarkerLevelDown(marker);
    g->board().brdMarkerLevelDown(marker);
    EXPECT_EQ(g->board().brdMarkerGetLevel(marker), 1);
    EXPECT_EQ(marker->actGetAnimation(), 0);
    // A refresh after a restore shows what the record holds.
    marker->actSetAnimation(ACTOR_ANIM_NONE);
    marker->actSetProperty(PROPERTY_LEVEL, 2);
    g->board().brdMarkerRefresh(marker);
    EXPECT_EQ(marker->actGetAnimation(), 1);
    // The last player's too, in its character's palette.
    g->g_aCharacters[2] = 4;
    marker->actSetAnimation(ACTOR_ANIM_NONE);
    marker->actSetProperty(PROPERTY_OWNER, 2);
    g->board().brdMarkerRefresh(marker);
    EXPECT_EQ(marker->actGetAnimation(), 1);
    EXPECT_EQ(marker->byPalette_, 4);
}

TEST(BoardSquaresMarkers, OwnedPropertiesPayAtTheStart) {
    // Income 3 a level; a level-3 property gives a P-cookie too; stopping on
    // the start adds 3 cookies and 1 P-cookie.
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    ACTOR* a = g->board().brdPropertyMarker(9);
    ACTOR* c = g->board().brdPropertyMarker(19);
    g->board().brdMarkerSetOwner(a, 1);
    g->board().brdMarkerSetOwner(c, 1);
    g->board().brdMarkerLevelUp(c);
    g->board().brdMarkerLevelUp(c);
    g->board().iBoardPhase_ = QUIET_PHASE;
    const struct {
        i32 from, steps, cookies, pcookies;
    } moves[] = {
        {22, 3, 1 + 3 * 1 + 3 * 3 + 1, 1}, // cookies on 23 and 1, the income on the way
        {21, 3, 1 + 3 * 1 + 3 * 3 + 3, 2}, // stopping on the start
    };
    for (const auto& m : moves) {
        b.place(1, m.from);
        const i32 cookies = b.field(1, PLAYER_COOKIES), pcookies = b.field(1, PLAYER_PCOOKIES);
        g->board().brdTokenStartMove(b.token(1), m.steps);
        ASSERT_TRUE(b.walk(1));
        EXPECT_EQ(b.field(1, PLAYER_COOKIES), cookies + m.cookies);
        EXPECT_EQ(b.field(1, PLAYER_PCOOKIES), pcookies + m.pcookies);
    }
}
