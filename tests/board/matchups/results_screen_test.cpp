// The results screen of a board game, reached as the end of a board leads
// to it: the tokens on the podium by place, the human's place in the
// message, the jingle by the sound mode, the left soft key back to the main
// menu, and the podium's bank only while the screen is open.
#include "frontend/frontend.h"
#include "board/board.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Ends a single-board game with these winner and runner-up and walks on to
// the results screen; true once it is open.
bool endOnResults(TURNBOARD& b, i32 winner, i32 runnerUp) {
    GAME* g = b.g();
    g->iBoardWinner_ = winner;
    g->iBoardRunnerUp_ = runnerUp;
    g->board().brdSetPhase(BOARD_PHASE_BOARD_END);
    b.h().tick(2);
    b.press(KEY_SOFT_LEFT);
    for (int i = 0; i < 200 && !(g->iGameState_ == STATE_MENU && g->frontend().iMenu_ == MENU_RESULTS); ++i) b.h().tick();
    return g->iGameState_ == STATE_MENU && g->frontend().iMenu_ == MENU_RESULTS;
}

TEST(ResultsScreen, TheTokensStandOnThePodiumByPlace) {
    const struct {
        i32 winner, runnerUp, text, humanAnim;
    } cases[] = {{0, 2, 182, 18}, {1, 0, 183, 1}, {2, 1, 184, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.winner);
        TURNBOARD b;
        ASSERT_TRUE(b.start());
        GAME* g = b.g();
        ASSERT_TRUE(endOnResults(b, c.winner, c.runnerUp));
        const i32 third = 3 - c.winner - c.runnerUp;
        EXPECT_EQ(g->g_aPlaces[0], c.winner);
        EXPECT_EQ(g->g_aPlaces[1], c.runnerUp);
        EXPECT_EQ(g->g_aPlaces[2], third);
        EXPECT_EQ(g->piTextIds_.size(), 1u);
        EXPECT_EQ(g->piTextIds_[0], c.text);
        EXPECT_EQ(b.token(0)->actGetAnimation(), c.humanAnim);
        EXPECT_EQ(b.token(c.winner)->actGetAnimation(), 18);
        EXPECT_EQ(b.token(third)->actGetAnimation(), 6);
        ASSERT_NE(g->gameGetBank(18), nullptr);
        b.h().tick(20);
        // Each token stands on its block: the winner highest, in the middle.
        const i32 w = g->iScreenW_;
        EXPECT_EQ(b.token(c.winner)->actGetX(), w / 2);
        EXPECT_LT(b.token(c.winner)->actGetY(), b.token(c.runnerUp)->actGetY());
        EXPECT_LT(b.token(c.runnerUp)->actGetY(), b.token(third)->actGetY());
        EXPECT_LT(b.token(c.runnerUp)->actGetX(), w / 2);
        EXPECT_GT(b.token(third)->actGetX(), w / 2);
        b.h().savePng("results_screen_place" + std::to_string(c.text - 181));
        // The left soft key leads to the main menu and frees the podium.
        b.h().tapZone(0);
        for (int i = 0; i < 100 && g->frontend().iMenu_ == MENU_RESULTS; ++i) b.h().tick();
        EXPECT_EQ(g->frontend().iMenu_, MENU_MAIN);
        EXPECT_EQ(g->gameGetBank(18), nullptr);
    }
}

// The message is as wide as its text, but never wider than the screen less
// two thirtieths of it; upright and turned.
TEST(ResultsScreen, TheMessageKeepsToTheScreen) {
    for (const i32 w : {480, 800}) {
        SCOPED_TRACE(w);
        TURNBOARD b(1, w, w == 480 ? 800 : 480);
        ASSERT_TRUE(b.start());
        GAME* g = b.g();
        ASSERT_TRUE(endOnResults(b, 0, 1));
        g->txtSelectFont(0);
        const i32 fitted = g->txtGetTextWidth(182) + 2 * g->hudGetBoxBorder();
        EXPECT_EQ(g->frontend().iResultsTextW_, std::min(fitted, w - 2 * (w / 30)));
        b.h().tick(3);
        if (w == 800) b.h().savePng("results_screen_landscape");
    }
}

TEST(ResultsScreen, TheJingleIsHeardUnlessTheSoundIsOff) {
    for (const i32 mode : {SOUND_MODE_OFF, SOUND_MODE_EFFECTS, SOUND_MODE_BOTH}) {
        SCOPED_TRACE(mode);
        TURNBOARD b;
        ASSERT_TRUE(b.start());
        GAME* g = b.g();
        g->optSetSoundMode(mode);
        ASSERT_TRUE(endOnResults(b, 0, 1));
        // The sound playing now.
        if (mode == SOUND_MODE_OFF) EXPECT_NE(g->iSoundId_, 0x8023);
        else EXPECT_EQ(g->iSoundId_, 0x8023);
    }
}

} // namespace
