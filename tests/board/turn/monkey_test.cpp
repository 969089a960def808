// The monkey on the board: random taps, drags, confirms and screen turns
// from the first round on, for many frames with a fixed seed each. Rounds are
// played, nothing breaks, and the save that is left loads again.
#include "frontend/frontend.h"
#include "board/board.h"
#include "tests/support/boardgame.h"

#include "game/save/savefile.h"

#include <gtest/gtest.h>

#include <random>

class BoardMonkey : public ::testing::TestWithParam<u32> {};

TEST_P(BoardMonkey, RoundsUnderRandomInput) {
    TURNBOARD b(GetParam());
    ASSERT_TRUE(b.start(GetParam() % 2 == 0));
    GAME* g = b.g();
    std::mt19937 rng(GetParam());
    auto coin = [&](u32 n) { return i32(rng() % n); };
    int moves = 0;
    for (int i = 0; i < 1200 && !g->bQuit_; ++i) {
        const i32 w = g->iScreenW_, h = g->iScreenH_;
        switch (coin(12)) {
        case 0: g->inpPressKeys(KEY_CONFIRM); break;
        case 1: { // a drag
            const i32 x = coin(u32(w)), y = coin(u32(h));
            b.h().down(x, y);
            b.h().tick();
            b.h().move(x + coin(121) - 60, y + coin(121) - 60);
            b.h().tick();
            b.h().up(x, y);
            break;
        }
        case 2:
            if (coin(30) == 0) g->gameResize(h, w);
            break;
        case 3: // a tap on the pause button now and then, then back
            if (coin(8) == 0 && g->iGameState_ == STATE_BOARD) {
                g->inpPressKeys(KEY_SOFT_RIGHT);
                b.h().tick(2);
                if (g->iGameState_ == STATE_MENU && g->frontend().iMenu_ == MENU_PAUSE) g->frontend().menuRunAction(MENU_ACTION_RESUME);
            }
            break;
        default: b.h().tap(coin(u32(w)), coin(u32(h))); break;
        }
        b.h().tick(1 + coin(3));
        if (g->iGameState_ == STATE_BOARD && g->board().iBoardPhase_ == BOARD_PHASE_MOVE) ++moves;
        // A menu reached by a tap (a board end, say) starts the board again.
        if (g->iGameState_ == STATE_MENU && g->iNextGameState_ == STATE_MENU && g->frontend().iMenu_ != MENU_PAUSE) {
            b.h().tick(5);
            if (g->iGameState_ == STATE_MENU) {
                ASSERT_TRUE(b.start(false));
            }
        }
    }
    EXPECT_GT(moves, 0);
    b.closeGame();
    std::vector<u8> bytes;
    bool writable = false;
    ASSERT_NE(savReadFile(b.dir() + "/save", &bytes, &writable), SAVEFILE_UNREADABLE);
    EXPECT_EQ(bytes.size(), size_t(SAVE_FILE_SIZE));
    // The next start reads that save and runs on.
    HARNESS again(b.dir());
    again.tick(60);
    EXPECT_FALSE(again->bQuit_);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BoardMonkey, ::testing::Values(1u, 2u, 3u, 4u));
