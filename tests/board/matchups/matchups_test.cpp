// Match-ups on the test board: who is matched up with whom, the minigame's
// choice (least played, the event minigame pushed in while it is locked),
// the ranking settled without playing under minigame options 1 and 2, the
// match-up tip, and the ways out to a minigame and back: a match-up, the
// event minigame and the boss, with the snapshot put back afterwards.
#include "minigames/session/session.h"
#include "board/board.h"
#include "tests/support/boardgame.h"
#include "tests/support/savedgame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The test board's properties: squares 9-11 (A) and 19-21 (B).
constexpr i32 kA = 9, kB = 19;
constexpr i32 kOff = 4; // a square of no property

struct MATCHUP {
    std::vector<i32> players;
};

std::vector<MATCHUP> matchups(GAME* g) {
    std::vector<MATCHUP> out;
    for (i32 m = 0; m < g->board().iMatchupCount_; ++m) {
        MATCHUP mu;
        for (i32 k = 0; k < g->board().aMatchups_[m][3]; ++k) mu.players.push_back(g->board().aMatchups_[m][k]);
        out.push_back(mu);
    }
    return out;
}

void own(TURNBOARD& b, i32 square, i32 owner) {
    if (owner >= 0) b.g()->board().brdMarkerSetOwner(b.g()->board().brdPropertyMarker(square), owner);
}

// Ticks until the state, at most max ticks.
bool until(TURNBOARD& b, i32 state, int max = 400) { return b.h().tickUntilState(state, max); }

// From the minigame loading to the board again: the win cheat's key ends
// the minigame with the human first, confirms leave its results.
bool playToTheBoard(TURNBOARD& b) {
    GAME* g = b.g();
    g->iCheatWinMinigame_ = 1;
    for (int i = 0; i < 600 && g->iGameState_ != STATE_BOARD; ++i) {
        if (g->iGameState_ == STATE_MINIGAME && g->iInputBlock_ == 0)
            g->inpPressKeys(g->session().iMgPhase_ == MG_PHASE_RESULTS || g->session().iMgPhase_ == MG_PHASE_ACHIEVEMENTS ? KEY_CONFIRM
                                                                                                      : KEY_9);
        b.h().tick();
    }
    return g->iGameState_ == STATE_BOARD;
}

TEST(Matchups, WhoMeetsWhom) {
    const struct {
        const char* what;
        i32 squares[3];
        i32 ownerA, ownerB;
        std::vector<MATCHUP> expected;
        bool human;
    } cases[] = {
        {"1 and 2 on the human's property", {kOff, kA, kA + 1}, 0, -1, {{{1, 2, 0}}}, true},
        {"1 and 2 on a property of their own", {kOff, kA, kA + 2}, 1, -1, {{{1, 2}}}, false},
        {"1 and 2 on an unowned property", {kOff, kA, kA}, -1, -1, {{{1, 2}}}, false},
        {"all three on one property", {kA, kA + 1, kA + 2}, 2, -1, {{{0, 1, 2}}}, true},
        {"each on the other's property", {kB, kA, kOff}, 0, 1, {{{0, 1}}}, true},
        {"alone on another's property", {kOff, kA, kOff}, 2, -1, {{{1, 2}}}, false},
        {"alone on its own property", {kA, kOff, kOff}, 0, -1, {}, false},
        {"alone on an unowned property", {kOff, kOff, kB}, -1, -1, {}, false},
        {"a pair and a single visitor", {kA, kA, kB}, -1, 0, {{{0, 1}}, {{2, 0}}}, true},
    };
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (i32 s : {kA, kB}) g->board().brdMarkerInit(g->board().brdPropertyMarker(s));
        own(b, kA, c.ownerA);
        own(b, kB, c.ownerB);
        for (i32 p = 0; p < 3; ++p) b.place(p, c.squares[p]);
        EXPECT_EQ(g->board().brdFindMatchups(), !c.expected.empty());
        const auto found = matchups(g);
        ASSERT_EQ(found.size(), c.expected.size());
        for (size_t m = 0; m < found.size(); ++m) EXPECT_EQ(found[m].players, c.expected[m].players) << m;
        EXPECT_EQ(g->board().bHumanInMatchup_, c.human ? 1 : 0);
    }
}

TEST(Matchups, TheLeastPlayedMinigameWithTheEventMinigamePushedIn) {
    TURNBOARD b;
    ASSERT_TRUE(b.start()); // board 0: its event minigame is 7, locked on this save
    GAME* g = b.g();
    // With every count equal, every minigame 0-9 can be chosen.
    for (u32 r = 0; r < 10; ++r) {
        hlQueueRandom({r});
        EXPECT_EQ(g->board().brdPickMinigame(), i32(r));
    }
    // Only the least played are candidates, in id order.
    for (i32 id = 0; id < 10; ++id) g->board().aMinigamePlays_[id] = id == 3 || id == 8 ? 1 : 2;
    hlQueueRandom({1});
    EXPECT_EQ(g->board().brdPickMinigame(), 8);
    // The first two choices of a run are the least played; from the third on
    // the locked event minigame is played instead.
    std::fill(std::begin(g->board().aMinigamePlays_), std::end(g->board().aMinigamePlays_), 0);
    const std::vector<i32> expected = {4, 5, 7, 7, 7};
    for (size_t k = 0; k < expected.size(); ++k) {
        hlQueueRandom({4});
        EXPECT_EQ(g->board().brdChooseMatchupMinigame(), expected[k]) << k;
    }
    EXPECT_EQ(g->board().aMinigamePlays_[7], 3);
    // Once it is unlocked the least played is chosen again.
    g->iMgUnlockedMask_ |= 1u << 7;
    hlQueueRandom({0});
    EXPECT_EQ(g->board().brdChooseMatchupMinigame(), 0);
    // After one play of each the counts are equal again.
    std::fill(std::begin(g->board().aMinigamePlays_), std::end(g->board().aMinigamePlays_), 0);
    for (i32 k = 0; k < 10; ++k) {
        hlQueueRandom({0});
        g->board().brdChooseMatchupMinigame();
    }
    for (i32 n : g->board().aMinigamePlays_) EXPECT_EQ(n, 1);
}

TEST(Matchups, TheRankingSettledFromTheCookies) {
    const struct {
        i32 cookies[3];
        u32 swaps[2]; // random values: below 20 swaps
        i32 places[3];
    } cases[] = {
        {{30, 50, 40}, {50, 50}, {1, 2, 0}},
        {{30, 50, 40}, {5, 50}, {2, 1, 0}},
        {{30, 50, 40}, {50, 19}, {1, 0, 2}},
        {{30, 50, 40}, {0, 0}, {2, 0, 1}}, // the richest ends third
        {{20, 20, 20}, {20, 100}, {0, 1, 2}},
        {{5, 5, 9}, {50, 50}, {2, 1, 0}}, // a swap, not a sort: 0 goes to the back
    };
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    for (const auto& c : cases) {
        for (i32 p = 0; p < 3; ++p) b.setField(p, PLAYER_COOKIES, c.cookies[p]);
        hlQueueRandom({c.swaps[0], c.swaps[1]});
        b.g()->board().brdSimulateRanking();
        EXPECT_EQ(std::vector<i32>(b.g()->g_aPlaces, b.g()->g_aPlaces + 3), std::vector<i32>(c.places, c.places + 3))
            << c.cookies[0] << " " << c.swaps[0] << " " << c.swaps[1];
    }
}

// Players 1 and 2 on one property, the human elsewhere, with 10, 30 and 20
// cookies: settled, player 1 wins 10 and player 2 wins 5.
void matchUpWithoutTheHuman(TURNBOARD& b) {
    b.place(0, kOff);
    b.place(1, kA);
    b.place(2, kA + 1);
    for (i32 p = 0; p < 3; ++p) b.setField(p, PLAYER_COOKIES, 10 + 10 * ((p * 2) % 3));
}

TEST(Matchups, OptionTwoSettlesAMatchUpWithoutTheHumanSilently) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    g->byMinigameOption_ = 2;
    matchUpWithoutTheHuman(b);
    hlQueueRandom({50, 50});
    g->board().brdEndOfMoves();
    // Nothing is shown: the property goes straight to its action, the buy of
    // the better placed of the two.
    EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_PROPERTY_NEXT);
    ASSERT_EQ(g->board().iActionCount_, 1);
    EXPECT_EQ(g->board().aActionPlayers_[0], 1);
    EXPECT_EQ(std::vector<i32>(g->g_aPlaces, g->g_aPlaces + 3), (std::vector<i32>{1, 2, 0}));
    EXPECT_EQ(b.field(1, PLAYER_COOKIES), 40);
    EXPECT_EQ(b.field(2, PLAYER_COOKIES), 25);
    EXPECT_EQ(b.field(0, PLAYER_COOKIES), 10);
}

// The reveal of the results runs its course, and one confirm goes on; or a
// confirm during the reveal completes it, and the next goes on.
TEST(Matchups, OptionOneShowsTheSettledResultsOnTheBoard) {
    for (const bool early : {false, true}) {
        SCOPED_TRACE(early);
        TURNBOARD b;
        ASSERT_TRUE(b.start());
        GAME* g = b.g();
        g->byMinigameOption_ = 1;
        matchUpWithoutTheHuman(b);
        g->board().brdEndOfMoves();
        ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_MATCHUPS);
        b.h().tick(4);
        if (!early) b.h().savePng("matchups_list_simulated");
        hlQueueRandom({50, 50});
        b.press(KEY_CONFIRM);
        ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_RESULTS);
        EXPECT_EQ(b.field(1, PLAYER_COOKIES), 40);
        EXPECT_EQ(b.field(2, PLAYER_COOKIES), 25);
        if (early) {
            b.press(KEY_CONFIRM);
            EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_RESULTS);
            EXPECT_EQ(g->session().iMgRevealRow_, 3);
        } else {
            b.h().tick(60);
            b.h().savePng("matchups_results_on_the_board");
        }
        // The tokens stand on their squares again, and the property's
        // action follows.
        b.press(KEY_CONFIRM);
        EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_PROPERTY_NEXT);
        EXPECT_EQ(g->board().iActionCount_, 1);
        EXPECT_EQ(b.token(1)->actGetX(), g->board().aBoardPath_.paSquareX_[kA]);
    }
}

// With the human in the match-up every option plays the minigame; so does
// option 0 without the human.
TEST(Matchups, TheMinigameIsPlayedAndTheBoardComesBackAsItWas) {
    for (i32 option : {0, 1, 2}) {
        SCOPED_TRACE(option);
        TURNBOARD b;
        ASSERT_TRUE(b.start());
        GAME* g = b.g();
        g->byMinigameOption_ = s8(option);
        b.place(0, kA);
        b.place(1, kA + 2);
        b.place(2, kB);
        for (i32 p = 0; p < 3; ++p) b.setField(p, PLAYER_COOKIES, 20 + p);
        b.setField(2, PLAYER_STEAL_POWER, 1);
        g->board().iEventCount_ = 4;
        g->board().brdEndOfMoves();
        ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_MATCHUPS);
        b.h().tick(3);
        if (option == 0) b.h().savePng("matchups_list");
        std::vector<i32> x, y;
        for (i32 p = 0; p < 3; ++p) x.push_back(b.token(p)->actGetX()), y.push_back(b.token(p)->actGetY());
        hlQueueRandom({0}); // minigame 0
        b.press(KEY_CONFIRM);
        EXPECT_EQ(g->board().iBoardIndex_, -1);
        EXPECT_EQ(g->iMinigame_, 0);
        EXPECT_EQ(g->iMgVariant_, MG_VARIANT_NORMAL);
        EXPECT_EQ(g->iBoardReturn_, BOARD_RETURN_MATCHUP);
        EXPECT_EQ(g->board().aBoardSnapshot_ ? g->board().aBoardSnapshot_->properties.size() : 0u, 6u);
        ASSERT_TRUE(until(b, STATE_MINIGAME));
        // The way back keeps the reason and the board.
        g->iCheatWinMinigame_ = 1;
        for (int i = 0; i < 400 && g->iGameState_ != STATE_BOARD_LOADING; ++i) {
            if (g->iInputBlock_ == 0) g->inpPressKeys(g->session().iMgPhase_ == MG_PHASE_RESULTS ? KEY_CONFIRM : KEY_9);
            b.h().tick();
        }
        ASSERT_EQ(g->iGameState_, STATE_BOARD_LOADING);
        EXPECT_EQ(g->iBoardReturn_, BOARD_RETURN_MATCHUP);
        EXPECT_EQ(g->iStartBoard_, 0);
        ASSERT_TRUE(until(b, STATE_BOARD));
        EXPECT_EQ(g->iBoardReturn_, BOARD_RETURN_NONE);
        EXPECT_EQ(g->board().iBoardIndex_, 0);
        // Everything as before, with what the minigame paid: the human won.
        EXPECT_EQ(b.field(0, PLAYER_COOKIES), 30);
        EXPECT_EQ(b.field(1, PLAYER_COOKIES), 26);
        EXPECT_EQ(b.field(2, PLAYER_COOKIES), 22);
        EXPECT_EQ(b.field(2, PLAYER_STEAL_POWER), 1);
        EXPECT_EQ(g->board().iEventCount_, 4);
        for (i32 p = 0; p < 3; ++p) {
            EXPECT_EQ(b.field(p, PLAYER_SQUARE), p == 0 ? kA : p == 1 ? kA + 2 : kB) << p;
            EXPECT_EQ(b.token(p)->actGetX(), x[size_t(p)]) << p;
            EXPECT_EQ(b.token(p)->actGetY(), y[size_t(p)]) << p;
        }
        EXPECT_EQ(g->board().aMinigamePlays_[0], 1);
    }
}

TEST(Matchups, TheTipComesBeforeTheFirstMatchUpOfAStory) {
    TURNBOARD b;
    ASSERT_TRUE(b.start(true));
    GAME* g = b.g();
    for (int i = 0; i < 40 && g->board().iBoardPhase_ != BOARD_PHASE_ROUND_START; ++i) b.press(KEY_CONFIRM);
    g->board().bMatchupTipShown_ = 0;
    b.place(0, kA);
    b.place(1, kA);
    b.place(2, kOff);
    g->board().brdEndOfMoves();
    ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_MATCHUP_TIP);
    EXPECT_EQ(g->board().iBoardMsgText_, 69);
    ASSERT_EQ(savedGame()->board().bMatchupTipShown_, 0);
    b.press(KEY_CONFIRM);
    EXPECT_EQ(g->board().bMatchupTipShown_, 1);
    // The next start knows it was seen.
    EXPECT_EQ(savedGame()->board().bMatchupTipShown_, 1);
    EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_MATCHUPS);
    // Once seen, the list comes at once.
    b.h().tick(2);
    g->board().brdEndOfMoves();
    EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_MATCHUPS);
}

// The event minigame of each board, and the boss in each board's look.
TEST(Matchups, TheEventMinigameAndTheBossOfEachBoard) {
    const struct {
        i32 board, eventMinigame, look, altText, text;
    } cases[] = {{0, 7, 0, 287, 288}, {1, 8, 1, 293, 294}, {2, 0, 2, 290, 291}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        TURNBOARD b;
        ASSERT_TRUE(b.start(false, c.board));
        GAME* g = b.g();
        b.setField(0, PLAYER_COOKIES, 33);
        g->optSetSoundMode(SOUND_MODE_BOTH);
        g->board().bEventDone_ = 1;
        g->board().brdLeaveForEventMinigame();
        EXPECT_EQ(g->iMinigame_, c.eventMinigame);
        EXPECT_EQ(g->iMgVariant_, MG_VARIANT_EVENT);
        EXPECT_EQ(g->iBoardReturn_, BOARD_RETURN_EVENT);
        ASSERT_TRUE(until(b, STATE_MINIGAME));
        // The win cheat ends the event at once, its clock still running: lost.
        ASSERT_TRUE(playToTheBoard(b));
        EXPECT_GT(g->session().iMgTimeLeft_, 1000);
        EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_BOSS);
        EXPECT_EQ(g->bBossAltText_, 0);
        EXPECT_EQ(g->board().iBoardMsgText_, c.text);
        EXPECT_EQ(g->board().bEventDone_, 1);
        EXPECT_EQ(b.field(0, PLAYER_COOKIES), 33); // the event pays nothing
        EXPECT_EQ(g->iSoundId_, 0x801C); // the boss's announcement, not the board's music
        for (int i = 0; i < 30 && g->board().brdIsCameraMoving(); ++i) b.h().tick();
        b.press(KEY_CONFIRM);
        EXPECT_EQ(g->iMinigame_, MINIGAME_HOLE_WHACK);
        EXPECT_EQ(g->iMgVariant_, c.look);
        EXPECT_EQ(g->iBoardReturn_, BOARD_RETURN_BOSS);
        ASSERT_TRUE(playToTheBoard(b));
        EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_ROUND_START);
        EXPECT_EQ(g->iBoardReturn_, BOARD_RETURN_NONE);
        EXPECT_EQ(g->iSoundId_, 0x8001); // the board's music again
        // A survived event announces the other text.
        g->session().iMgTimeLeft_ = 1000;
        g->board().brdSetPhase(BOARD_PHASE_BOSS);
        EXPECT_EQ(g->bBossAltText_, 1);
        EXPECT_EQ(g->board().iBoardMsgText_, c.altText);
    }
}

} // namespace
