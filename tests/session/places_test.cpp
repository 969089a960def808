// Places and finishing: the order of scores, the ranking that the finishing
// operations leave, the draw order of the avatars and the overlap test.
#include "frontend/frontend.h"
#include "minigames/session/session.h"
#include "board/board.h"
#include "tests/support/mgsession.h"

#include "board/tokens.h"
#include "engine/actor.h"
#include "platform/headless/headless.h"

#include <array>

TEST_F(MGTEST, ScoresFinishInOrderTiesToTheLowerPlayer) {
    struct CASE {
        std::array<i32, 3> scores;
        std::array<i32, 3> places;
    };
    // Scores 20, 5, 20 give {0, 2, 1}: players 0 and 2 tie, the lower index goes first, and player
    // 1 is last with 5.
    const CASE cases[] = {
        {{30, 30, 10}, {0, 1, 2}}, {{10, 30, 30}, {1, 2, 0}}, {{20, 5, 20}, {0, 2, 1}},
        {{5, 5, 5}, {0, 1, 2}},    {{0, 9, 9}, {1, 2, 0}},    {{1, 2, 3}, {2, 1, 0}},
    };
    for (const CASE& c : cases) {
        g()->iMinigame_ = MINIGAME_FLOOR_PAINT;
        g()->iMgVariant_ = MG_VARIANT_NORMAL;
        // The case before left the phase at results. Without setting play again, the phase check
        // below would pass even if finishing changed nothing.
        g()->session().iMgPhase_ = MG_PHASE_PLAY;
        g()->session().mgFinishByScores(c.scores[0], c.scores[1], c.scores[2]);
        EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
        EXPECT_EQ((std::array<i32, 3>{g()->g_aPlaces[0], g()->g_aPlaces[1], g()->g_aPlaces[2]}), c.places)
            << c.scores[0] << " " << c.scores[1] << " " << c.scores[2];
    }
}

TEST_F(MGTEST, AvatarsAreDrawnFromTheHighestDown) {
    struct CASE {
        std::array<i32, 3> y; // -1: no avatar
        std::array<i32, 3> order;
    };
    // The order runs from the smallest y to the largest, so 900, 10, 20 gives {1, 2, 0}. Equal
    // heights put the higher player first, while missing avatars keep ascending player order.
    const CASE cases[] = {
        {{100, 100, 50}, {2, 1, 0}},
        {{900, 10, 20}, {1, 2, 0}},  // below the screen's longer side too
        {{5, 5, 5}, {2, 1, 0}},
        {{-1, 30, -1}, {1, 0, 2}},   // missing avatars last
        {{-1, -1, -1}, {0, 1, 2}},
    };
    for (const CASE& c : cases) {
        for (i32 p = 0; p < 3; ++p) {
            // Clears the avatar of the case before, so that a y of -1 really leaves the slot
            // empty.
            g()->session().papMgAvatars_[p].reset();
            if (c.y[p] < 0) continue;
            g()->session().papMgAvatars_[p] = gameNew<ACTOR>(ACTOR_KIND_PLAIN, 9);
            g()->session().papMgAvatars_[p]->actSetPos(10, c.y[p]);
        }
        g()->session().mgSortAvatarsByY();
        EXPECT_EQ((std::array<i32, 3>{g()->session().paMgDrawOrder_[0], g()->session().paMgDrawOrder_[1], g()->session().paMgDrawOrder_[2]}),
                  c.order);
    }
}

TEST(MGRECTS, TouchingRectanglesOverlap) {
    // Each rectangle is x, y, width, height. The first ends at 10, where the second starts, and a
    // shared edge or corner counts as overlap.
    EXPECT_TRUE(mgRectsOverlap(0, 0, 10, 10, 10, 10, 5, 5));
    EXPECT_TRUE(mgRectsOverlap(0, 0, 10, 10, -5, -5, 5, 5));
    EXPECT_TRUE(mgRectsOverlap(0, 0, 10, 10, 2, 2, 2, 2));
    EXPECT_FALSE(mgRectsOverlap(0, 0, 10, 10, 11, 0, 5, 5));
    EXPECT_FALSE(mgRectsOverlap(0, 0, 10, 10, 0, 11, 5, 5));
    // The second spans -6 to -1, one short of the first's left edge at 0.
    EXPECT_FALSE(mgRectsOverlap(0, 0, 10, 10, -6, 0, 5, 5));
}

TEST_F(MGTEST, AMinigameWithoutItsClassGoesBackAtOnce) {
    // An id no minigame has.
    enter(MINIGAME_COUNT);
    // No object was made for this id, so the frames up to the loader run with a null minigame.
    EXPECT_EQ(g()->session().pMgRunning_, nullptr);
    frames(2);
    EXPECT_EQ(g()->iGameState_, STATE_LOADER);
    ASSERT_TRUE(h().tickUntilState(STATE_MENU, 100));
    EXPECT_EQ(g()->frontend().iMenu_, MENU_MINIGAME_SELECT);
    EXPECT_EQ(g()->iMinigame_, MINIGAME_NONE);
}

namespace {

// Avatars for players 1 and 2, so the end delay can hide them.
void giveAvatars(GAME* g) {
    for (i32 p = 0; p < 3; ++p) {
        g->session().papMgAvatars_[p] = gameNew<ACTOR>(ACTOR_KIND_PLAIN, 9);
        // A value other than -1, so a later -1 shows that the end delay hid the avatar.
        g->session().papMgAvatars_[p]->actSetAnimation(1);
    }
}

// Frames until the phase leaves play (at most n); the frames taken.
int playOn(MGTEST* t, GAME* g, int n, void (*tick)(MGTEST*)) {
    int k = 0;
    // The bound keeps a phase that stays in play from hanging the test. The frame that changes the
    // phase is counted, and a result of n can also mean that play was still on.
    while (g->session().iMgPhase_ == MG_PHASE_PLAY && k < n) {
        tick(t);
        ++k;
    }
    return k;
}

} // namespace

class PLACES : public MGTEST {
protected:
    STANDIN* start(i32 variant = MG_VARIANT_NORMAL) {
        STANDIN* mg = enterStandIn(MINIGAME_BLOCK_TOWER, variant);
        // EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(untilPlay());
        giveAvatars(g());
        return mg;
    }
    int untilResults(int n = 200) {
        // A plain function pointer cannot carry a capture, so the fixture comes back through t.
        // The cast holds because this is what is passed.
        return playOn(this, g(), n, [](MGTEST* t) { static_cast<PLACES*>(t)->frames(1); });
    }
};

TEST_F(PLACES, TheHumanOutFirstEndsTheGameThreeSecondsLater) {
    start();
    g()->session().mgPlaceLast(0);
    EXPECT_EQ(g()->g_aPlaces[2], 0);
    EXPECT_EQ(g()->session().iMgEndDelay_, MG_END_DELAY_MS);
    EXPECT_EQ(g()->session().bMgDecided_, 1);
    // 4000 - 48 x 63 = 976: the 48th frame places the others.
    hlQueueRandom({1}); // e = 2: player 1 takes place 1, player 2 place 0
    // After 47 frames 1039 ms are left and play goes on. The random value has to be queued before
    // these frames, as the others are placed during them.
    EXPECT_EQ(untilResults(), 48);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
    EXPECT_EQ(g()->g_aPlaces[0], 2);
    EXPECT_EQ(g()->g_aPlaces[1], 1);
    EXPECT_EQ(g()->session().papMgAvatars_[1]->actGetAnimation(), -1);
    EXPECT_EQ(g()->session().papMgAvatars_[2]->actGetAnimation(), -1);
    EXPECT_EQ(g()->session().iMgEndDelay_, -1);
}

TEST_F(PLACES, TheHumanOutSecondLeavesTheLastComputerPlayerFirst) {
    start();
    g()->session().mgPlaceLast(2);
    g()->session().mgPlaceLast(0);
    EXPECT_EQ(g()->session().iMgEndDelay_, MG_END_DELAY_MS);
    // Only player 1 and place 0 are still open, so the outcome hangs on no random value and none
    // is queued.
    EXPECT_EQ(untilResults(), 48);
    EXPECT_EQ(g()->g_aPlaces[0], 1);
    EXPECT_EQ(g()->g_aPlaces[1], 0);
    EXPECT_EQ(g()->g_aPlaces[2], 2);
}

TEST_F(PLACES, TheHumanOutLastStartsNoDelay) {
    start();
    g()->session().mgPlaceLast(1);
    g()->session().mgPlaceLast(2);
    g()->session().mgPlaceLast(0);
    // With the human placed last from the back, nobody is left to place, so the delay stays at its
    // idle value of -1.
    EXPECT_EQ(g()->session().iMgEndDelay_, -1);
    EXPECT_EQ(g()->session().bMgDecided_, 1);
    EXPECT_EQ(g()->g_aPlaces[0], 0);
    // A fourth place from the back is refused: no place is open.
    g()->session().mgPlaceLast(1);
    // This counter runs down to 0 as places fill from the back. The refused call leaves it there,
    // and player 1 keeps place 2 from the first call.
    EXPECT_EQ(g()->session().iMgPlacesFromLast_, 0);
    EXPECT_EQ(g()->g_aPlaces[0], 0);
    EXPECT_EQ(g()->g_aPlaces[1], 2);
}

TEST_F(PLACES, TheHumanFirstFromTheFrontPlacesTheOthersInRandomOrder) {
    start();
    g()->session().mgPlaceFirst(0);
    EXPECT_EQ(g()->session().iMgEndDelay_, MG_END_DELAY_MS);
    hlQueueRandom({0}); // e = 1
    untilResults();
    EXPECT_EQ(g()->g_aPlaces[0], 0);
    EXPECT_EQ(g()->g_aPlaces[1], 1);
    EXPECT_EQ(g()->g_aPlaces[2], 2);
    // Places beyond the third are ignored.
    g()->session().mgPlaceFirst(2);
    // This one counts up, and includes the two places filled after the human's, so it stood at 3
    // before the refused call.
    EXPECT_EQ(g()->session().iMgPlacesFromFirst_, 3);
}

TEST_F(PLACES, InTheEventVariantTheHumanOutStartsNoDelayAndFinishingLeavesAtOnce) {
    start(MG_VARIANT_EVENT);
    g()->iMinigame_ = MINIGAME_BLOCK_DODGE;
    g()->bBoardGame_ = 1;
    // Player 1 wins below, so an unchanged count shows that finishing the event paid the winner
    // nothing.
    const i32 cookies = g()->board().brdTokenGetCookies(g()->apTokens_[1].get());
    g()->session().mgPlaceLast(0);
    EXPECT_EQ(g()->session().bMgDecided_, 1);
    EXPECT_EQ(g()->session().iMgEndDelay_, -1);
    g()->session().mgFinishRanked(1, 2, 0);
    EXPECT_EQ(g()->iMinigame_, MINIGAME_NONE);
    // Finishing frees the minigame within the call, so a pointer to it must not be used
    // afterwards.
    EXPECT_EQ(g()->session().pMgRunning_, nullptr);
    EXPECT_EQ(g()->iNextGameState_, STATE_BOARD_LOADING);
    EXPECT_EQ(g()->board().brdTokenGetCookies(g()->apTokens_[1].get()), cookies);
}

// --- awards -----------------------------------------------------------------------

TEST_F(PLACES, AMatchUpPaysTenAndFiveCookies) {
    // The third argument sets this apart from the free play test below, which leaves it out and
    // sees no cookies paid.
    enterStandIn(MINIGAME_BLOCK_TOWER, MG_VARIANT_NORMAL, true);
    ASSERT_TRUE(untilPlay());
    i32 before[3];
    for (i32 p = 0; p < 3; ++p) before[p] = g()->board().brdTokenGetCookies(g()->apTokens_[p].get());
    g()->session().mgFinishRanked(2, 0, 1);
    EXPECT_EQ(g()->board().brdTokenGetCookies(g()->apTokens_[2].get()), before[2] + 10);
    EXPECT_EQ(g()->board().brdTokenGetCookies(g()->apTokens_[0].get()), before[0] + 5);
    EXPECT_EQ(g()->board().brdTokenGetCookies(g()->apTokens_[1].get()), before[1]);
    // The tokens show the animations of their places (minigame character set).
    EXPECT_EQ(g()->apTokens_[2]->actGetAnimation(), 66);
    EXPECT_EQ(g()->apTokens_[0]->actGetAnimation(), 1);
    EXPECT_EQ(g()->apTokens_[1]->actGetAnimation(), 15);
}

TEST_F(PLACES, FreePlayGivesEveryoneOnePCookieAndPaysNothing) {
    // Starting from 4 shows that entering sets the count to 1 and does not add to it.
    for (i32 p = 0; p < 3; ++p) g()->board().brdTokenSetPCookies(g()->apTokens_[p].get(), 4);
    enterStandIn(MINIGAME_BLOCK_TOWER);
    for (i32 p = 0; p < 3; ++p) EXPECT_EQ(g()->board().brdTokenGetPCookies(g()->apTokens_[p].get()), 1);
    ASSERT_TRUE(untilPlay());
    const i32 cookies = g()->board().brdTokenGetCookies(g()->apTokens_[0].get());
    g()->session().mgFinishRanked(0, 1, 2);
    EXPECT_EQ(g()->board().brdTokenGetCookies(g()->apTokens_[0].get()), cookies);
}

TEST_F(PLACES, TheBossPaysByItsGrade) {
    struct CASE {
        i32 steals;
        u8 eventSurvived;
        i32 cookies, pcookies; // each player's, the winner one P-cookie more
    };
    // Without steals, surviving the event decides between 10 and 5 cookies. Two steals pay
    // nothing, three cost 5 and seven cost 10, but P-cookies are never taken.
    const CASE cases[] = {
        {0, 1, 10, 2}, {0, 0, 5, 1}, {1, 1, 5, 1}, {2, 0, 0, 0}, {3, 1, -5, 0}, {7, 1, -10, 0},
    };
    for (const CASE& c : cases) {
        STANDIN* mg = enterStandIn(MINIGAME_HOLE_WHACK, 0, true);
        ASSERT_TRUE(untilPlay());
        mg->iSteals_ = c.steals;
        g()->bBossAltText_ = c.eventSurvived;
        i32 cookies[3], pcookies[3];
        for (i32 p = 0; p < 3; ++p) {
            // Starting at 50 leaves room for the largest penalty here, 10, so the floor at zero
            // cannot hide a wrong amount.
            g()->apTokens_[p]->actSetProperty(PLAYER_COOKIES, 50);
            cookies[p] = 50;
            // P-cookies carry over from case to case, so each case measures from its own starting
            // count.
            pcookies[p] = g()->board().brdTokenGetPCookies(g()->apTokens_[p].get());
        }
        g()->session().mgFinishRanked(1, 0, 2);
        for (i32 p = 0; p < 3; ++p) {
            EXPECT_EQ(g()->board().brdTokenGetCookies(g()->apTokens_[p].get()), cookies[p] + c.cookies) << c.steals;
            // Player 1 is ranked first above and gets the extra P-cookie even when the grade takes
            // cookies away.
            EXPECT_EQ(g()->board().brdTokenGetPCookies(g()->apTokens_[p].get()), pcookies[p] + c.pcookies + (p == 1 ? 1 : 0))
                << c.steals;
        }
        g()->session().mgFree();
        // Both states are set, so no change is pending when the next case enters.
        g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
    }
}

TEST_F(PLACES, ABossPenaltyTakesNoMoreThanAPlayerHas) {
    STANDIN* mg = enterStandIn(MINIGAME_HOLE_WHACK, 0, true);
    ASSERT_TRUE(untilPlay());
    mg->iSteals_ = 9;
    // Seven steals already cost 10, more than the 3 held here, so the count has to stop at 0.
    g()->apTokens_[0]->actSetProperty(PLAYER_COOKIES, 3);
    g()->session().mgFinishRanked(0, 1, 2);
    EXPECT_EQ(g()->board().brdTokenGetCookies(g()->apTokens_[0].get()), 0);
}

TEST_F(PLACES, ARestartGivesBackTheSpentPCookieAndItsStatistic) {
    g()->bBoardGame_ = 1;
    // Set before entering, since entering takes the snapshot that the restart gives back.
    g()->board().brdTokenSetPCookies(g()->apTokens_[0].get(), 2);
    enterStandIn(MINIGAME_BLOCK_TOWER, MG_VARIANT_NORMAL, true);
    EXPECT_EQ(g()->aMgPCookieSnapshot_[0], 2);
    ASSERT_TRUE(untilPlay());
    const s16 uses = g()->psStats_[STAT_PCOOKIE_USES];
    ASSERT_TRUE(g()->session().mgUsePCookie(0));
    EXPECT_FALSE(g()->session().mgUsePCookie(0)); // already boosted
    // The refused second call spent nothing: 2 less one use is 1, and the statistic rose by one
    // only.
    EXPECT_EQ(g()->board().brdTokenGetPCookies(g()->apTokens_[0].get()), 1);
    EXPECT_EQ(g()->psStats_[STAT_PCOOKIE_USES], uses + 1);
    // The pause menu's restart.
    g()->session().mgRestorePCookies();
    g()->session().mgFree();
    EXPECT_EQ(g()->board().brdTokenGetPCookies(g()->apTokens_[0].get()), 2);
    EXPECT_EQ(g()->psStats_[STAT_PCOOKIE_USES], uses);
    // The snapshot does not outlast the session.
    EXPECT_EQ(g()->aMgPCookieSnapshot_[0], 0);
}

TEST_F(PLACES, NoBoostInTheDemoOrWithoutAPCookie) {
    enterStandIn(MINIGAME_BLOCK_TOWER, MG_VARIANT_NORMAL, false, true);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
    // The demo alone causes this refusal, as the same player's call succeeds below once the phase
    // is play.
    EXPECT_FALSE(g()->session().mgUsePCookie(1));
    g()->session().iMgPhase_ = MG_PHASE_PLAY;
    g()->board().brdTokenSetPCookies(g()->apTokens_[2].get(), 0);
    EXPECT_FALSE(g()->session().mgUsePCookie(2));
    EXPECT_TRUE(g()->session().mgUsePCookie(1));
    EXPECT_TRUE(g()->session().mgIsBoosted(1));
}
