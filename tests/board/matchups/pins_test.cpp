// Results on the board, value by value: a match-up settled on the board
// shows the board's title and the board set's place animations, and the
// results screen of a board game stands each token on its podium piece.
#include "frontend/frontend.h"
#include "minigames/session/session.h"
#include "board/board.h"
#include "tests/support/boardgame.h"

#include "engine/spritebank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(MatchupsPins, AMatchUpSettledOnTheBoardShowsTheBoardsTitleAndPlaces) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    g->byMinigameOption_ = 1;
    // Players 1 and 2 on one property, the human elsewhere; cookies 10, 30, 20.
    b.place(0, 4);
    b.place(1, 9);
    b.place(2, 10);
    for (i32 p = 0; p < 3; ++p) b.setField(p, PLAYER_COOKIES, 10 + 10 * ((p * 2) % 3));
    g->board().brdEndOfMoves();
    ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_MATCHUPS);
    b.h().tick(4);
    hlQueueRandom({50, 50}); // no swaps: 1, 2, 0
    b.press(KEY_CONFIRM);
    ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_RESULTS);
    ASSERT_EQ(std::vector<i32>(g->g_aPlaces, g->g_aPlaces + 3), (std::vector<i32>{1, 2, 0}));
    // The board character set's animations: first 18, second 1, third 6.
    EXPECT_EQ(b.token(1)->actGetAnimation(), 18);
    EXPECT_EQ(b.token(2)->actGetAnimation(), 1);
    EXPECT_EQ(b.token(0)->actGetAnimation(), 6);
    // The title is the board's (103), not a minigame's (181).
    g->session().mgCompleteReveal();
    CANVAS* screen = g->pScreen_.get();
    g->board().brdRender(screen);
    const std::vector<u16> shown = b.h().backBuffer();
    g->txtSelectFont(0);
    const i32 w = g->iScreenW_, h = g->iScreenH_, lh = g->iFontHeight_;
    i32 total = 2 * lh + h / 30;
    for (i32 place = 0; place < 3; ++place)
        total += g->gameGetBank(b.token(g->g_aPlaces[place])->iBank_)->sprGetStepHeight(1, 0);
    const i32 y = (h - total) / 2;
    for (const auto& [text, drawn] : {std::pair{103, true}, std::pair{181, false}}) {
        g->board().brdRender(screen);
        g->mgClipFullScreen(screen);
        g->txtDrawText(screen, text, w / 2, y, DRAW_TOP | DRAW_HCENTER);
        EXPECT_EQ(b.h().backBuffer() == shown, drawn) << text;
    }
}

TEST(MatchupsPins, TheResultsScreenStandsEachTokenOnItsPodiumPiece) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    g->iBoardWinner_ = 2;
    g->iBoardRunnerUp_ = 0;
    g->board().brdSetPhase(BOARD_PHASE_BOARD_END);
    b.h().tick(2);
    b.press(KEY_SOFT_LEFT);
    for (int i = 0; i < 200 && !(g->iGameState_ == STATE_MENU && g->frontend().iMenu_ == MENU_RESULTS); ++i) b.h().tick();
    ASSERT_EQ(g->frontend().iMenu_, MENU_RESULTS);
    b.h().tick(3);
    const SPRITEBANK* podium = g->gameGetBank(18);
    ASSERT_NE(podium, nullptr);
    const i32 f = podium->sprGetStepFrame(0, 0);
    ASSERT_GE(podium->sprGetPieceCount(f), 3);
    const i32 w = g->iScreenW_, h = g->iScreenH_;
    const i32 order[3] = {2, 0, 1};
    for (i32 k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const ACTOR* token = b.token(order[k]);
        EXPECT_EQ(token->actGetX(), w / 2 + podium->sprGetPieceX(f, k) - podium->sprGetFrameAnchorX(f));
        EXPECT_EQ(token->actGetY(), h / 2 + podium->sprGetPieceY(f, k) - podium->sprGetFrameAnchorY(f));
    }
    // The sky above the middle, the ground below it.
    EXPECT_EQ(b.h().pixel(0, 0), u16(((0x00 >> 3) << 11) | ((0x6B >> 2) << 5) | (0xE9 >> 3)));
    EXPECT_EQ(b.h().pixel(0, h / 2 + 1), u16(((0x74 >> 3) << 11) | ((0xB6 >> 2) << 5) | (0x11 >> 3)));
}
