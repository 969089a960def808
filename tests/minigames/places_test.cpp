// Places and finishing: the order of scores, the ranking that the finishing
// operations leave, the draw order of the avatars and the overlap test.
#include "tests/minigames/fixture.h"

#include "engine/actor.h"

#include <array>

TEST_F(MGTEST, ScoresFinishInOrderTiesToTheLowerPlayer) {
    struct CASE {
        std::array<i32, 3> scores;
        std::array<i32, 3> places;
    };
    // The places list players from best to worst, not each player's rank: scores 10, 30, 30 give
    // 1, 2, 0, as players 1 and 2 tie ahead of player 0.
    const CASE cases[] = {
        {{30, 30, 10}, {0, 1, 2}}, {{10, 30, 30}, {1, 2, 0}}, {{20, 5, 20}, {0, 2, 1}},
        {{5, 5, 5}, {0, 1, 2}},    {{0, 9, 9}, {1, 2, 0}},    {{1, 2, 3}, {2, 1, 0}},
    };
    for (const CASE& c : cases) {
        // Each case starts again from the play phase, since the one before it left the results
        // phase behind; otherwise the check below could pass without this call finishing anything.
        g()->iMinigame_ = MINIGAME_FLOOR_PAINT;
        g()->iMgVariant_ = MG_VARIANT_NORMAL;
        g()->iMgPhase_ = MG_PHASE_PLAY;
        g()->mgFinishByScores(c.scores[0], c.scores[1], c.scores[2]);
        EXPECT_EQ(g()->iMgPhase_, MG_PHASE_RESULTS);
        EXPECT_EQ((std::array<i32, 3>{g_aPlaces[0], g_aPlaces[1], g_aPlaces[2]}), c.places)
            << c.scores[0] << " " << c.scores[1] << " " << c.scores[2];
    }
}

TEST_F(MGTEST, AvatarsAreDrawnFromTheHighestDown) {
    struct CASE {
        std::array<i32, 3> y; // -1: no avatar
        std::array<i32, 3> order;
    };
    // The smallest y comes first. Equal heights put the higher player first, so 100, 100, 50 gives
    // 2, 1, 0, while missing avatars keep ascending order at the end.
    const CASE cases[] = {
        {{100, 100, 50}, {2, 1, 0}},
        {{900, 10, 20}, {1, 2, 0}},  // below the screen's longer side too
        {{5, 5, 5}, {2, 1, 0}},
        {{-1, 30, -1}, {1, 0, 2}},   // missing avatars last
        {{-1, -1, -1}, {0, 1, 2}},
    };
    for (const CASE& c : cases) {
        for (i32 p = 0; p < 3; ++p) {
            // Clears the avatar of the previous case, so that a y of -1 really leaves this slot
            // empty.
            g()->papMgAvatars_[p].reset();
            if (c.y[p] < 0) continue;
            g()->papMgAvatars_[p] = gameNew<ACTOR>(ACTOR_KIND_PLAIN, 9);
            g()->papMgAvatars_[p]->actSetPos(10, c.y[p]);
        }
        g()->mgSortAvatarsByY();
        EXPECT_EQ((std::array<i32, 3>{g()->paMgDrawOrder_[0], g()->paMgDrawOrder_[1], g()->paMgDrawOrder_[2]}),
                  c.order);
    }
}

TEST(MGRECTS, TouchingRectanglesOverlap) {
    // Each rectangle is x, y, width, height, and edges count as inside: the first reaches 0 + 10 =
    // 10, just where the second begins.
    EXPECT_TRUE(mgRectsOverlap(0, 0, 10, 10, 10, 10, 5, 5));
    EXPECT_TRUE(mgRectsOverlap(0, 0, 10, 10, -5, -5, 5, 5));
    EXPECT_TRUE(mgRectsOverlap(0, 0, 10, 10, 2, 2, 2, 2));
    // One pixel further is apart: 11 lies past the edge at 10, and below, -6 + 5 = -1 stops short
    // of 0.
    EXPECT_FALSE(mgRectsOverlap(0, 0, 10, 10, 11, 0, 5, 5));
    EXPECT_FALSE(mgRectsOverlap(0, 0, 10, 10, 0, 11, 5, 5));
    EXPECT_FALSE(mgRectsOverlap(0, 0, 10, 10, -6, 0, 5, 5));
}

TEST_F(MGTEST, AMinigameWithoutItsClassGoesBackAtOnce) {
    enter(MINIGAME_PUMP_BURST);
    EXPECT_EQ(g()->pMgRunning_, nullptr);
    // With no minigame object to run, the session leaves through the loader, which needs further
    // ticks before the selection menu is up and the current minigame is cleared.
    frames(2);
    EXPECT_EQ(g()->iGameState_, STATE_LOADER);
    ASSERT_TRUE(h().tickUntilState(STATE_MENU, 100));
    EXPECT_EQ(g()->iMenu_, MENU_MINIGAME_SELECT);
    EXPECT_EQ(g()->iMinigame_, MINIGAME_NONE);
}
