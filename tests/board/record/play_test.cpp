// Saved board games at the ends of what a game reaches, continued and played
// on: ten rounds (or to the board's end) go by without a fault, and the
// record the game writes on the way is one the next continue takes up. A new
// game is saved as its board loads.
#include "board/board.h"
#include "board/save_record.h"
#include "engine/bytestream.h"
#include "tests/support/boardgame.h"
#include "tests/support/human.h"
#include "tests/support/savedgame.h"
#include "tools/writers/savefile.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

constexpr i32 kPropertySquares = 6; // the test board's two properties

struct CASE {
    const char* what;
    std::function<void(SAVEBOARDFIELDS&)> edit;
};

TEST(BoardRecordPlay, GamesAtTheEndsOfTheirRangesPlayOn) {
    const CASE cases[] = {
        {"counts at their ends",
         [](SAVEBOARDFIELDS& f) {
             auto& p = f.players;
             p[0][PLAYER_SQUARES_MOVED] = PLAYER_TALLY_LIMIT;
             p[0][PLAYER_SQUARES_MOVED_BEFORE] = -PLAYER_TALLY_LIMIT;
             p[0][PLAYER_STEAL_POWER] = 1;
             p[1][PLAYER_SQUARES_MOVED] = -PLAYER_TALLY_LIMIT;
             p[1][PLAYER_SQUARES_MOVED_BEFORE] = PLAYER_TALLY_LIMIT;
             p[1][PLAYER_STEAL_POWER] = 1;
             p[2][PLAYER_MOVE_COOKIES] = PLAYER_TALLY_LIMIT;
             p[2][PLAYER_PCOOKIES] = PLAYER_TALLY_LIMIT;
             p[0][PLAYER_COOKIES] = 0;
         }},
        {"a move's fields at their ends",
         [](SAVEBOARDFIELDS& f) {
             for (i32 i = 0; i < 3; ++i) {
                 auto& p = f.players[i];
                 p[PLAYER_FACING] = i == 0 ? 5 : -1;
                 p[PLAYER_STEPS_LEFT] = INT_MAX;
                 p[PLAYER_STEP_X] = p[PLAYER_STEP_Y] = 64;
                 p[PLAYER_DX] = i == 1 ? 32 : -32;
                 p[PLAYER_DY] = 32;
                 p[PLAYER_JUMP_SQUARES] = i == 2 ? 5 : -5;
                 p[PLAYER_PATH_POINT] = 510;
             }
         }},
        {"the seventh event arrival counted, the event not run", [](SAVEBOARDFIELDS& f) { f.eventCount = 7; }},
        {"a computer player a million cookies up",
         [](SAVEBOARDFIELDS& f) { f.players[1][PLAYER_COOKIES] = PLAYER_TALLY_LIMIT; }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        TURNBOARD b;
        SAVEBOARDFIELDS f;
        f.properties.assign(kPropertySquares, {-1, 0});
        c.edit(f);
        const std::vector<uint8_t> bytes = writeSaveBoard(f);
        BYTESTREAM slot;
        slot.bsConstructSized(SAVE_SLOT_SIZE);
        for (uint8_t byte : bytes) slot.bsWriteU8(byte);
        ASSERT_TRUE(b.g()->savSaveSlot(4, &slot));
        ASSERT_TRUE(b.start(false, 0, false));
        // Taken up as saved, not as a fresh game.
        EXPECT_EQ(b.g()->board().brdGatherRecord().players[1][PLAYER_COOKIES], f.players[1][PLAYER_COOKIES]);
        EXPECT_EQ(b.g()->board().iEventCount_, f.eventCount);

        HUMAN human(&b.h());
        GAME* g = b.g();
        auto ended = [g] { return g->iGameState_ == STATE_BOARD && g->board().iBoardPhase_ == BOARD_PHASE_BOARD_END; };
        int rounds = 0;
        while (rounds < 10 && !ended() && human.playRounds(1, 4000) == 1) ++rounds;
        EXPECT_TRUE(rounds == 10 || ended()) << rounds << " rounds";
        if (ended()) continue;
        // What the round start saved continues as it stands.
        const BOARDSTATE saved = boardGameState(g);
        g->savReadRecord(SAVE_RECORD_BOARD_GAME);
        EXPECT_EQ(boardGameState(g), saved);
    }
}

// The load of a new game saves it at once: the slot of its mode taken, its
// board, and the P-cookie uses counted afresh from this game's start.
TEST(BoardRecordPlay, ANewGameIsSavedAsItsBoardLoads) {
    for (const bool story : {false, true}) {
        SCOPED_TRACE(story ? "story" : "single board");
        TURNBOARD b;
        GAME* g = b.g();
        g->psStats_[STAT_PCOOKIE_USES] = 4; // spent in the games before
        g->savWriteRecord(SAVE_RECORD_ACHIEVEMENTS);
        ASSERT_EQ(savedGame()->psStats_[STAT_PCOOKIE_USES], 4);
        g->bStoryMode_ = story;
        g->iStartBoard_ = 1;
        g->bNewGame_ = 1;
        g->iBoardReturn_ = BOARD_RETURN_NONE;
        g->gameRequestState(STATE_BOARD_LOADING);
        // Up to the frame of the load that starts the game.
        for (int i = 0; i < 80 && g->bNewGame_; ++i) b.h().tick();
        ASSERT_EQ(g->bNewGame_, 0);
        const std::unique_ptr<GAME> saved = savedGame();
        EXPECT_EQ(saved->psStats_[STAT_PCOOKIE_USES], 0);
        EXPECT_EQ(story ? saved->bStorySaved_ : saved->bSingleSaved_, 1);
        EXPECT_EQ(story ? saved->byStoryBoard_ : saved->bySingleBoard_, 1);
    }
}

} // namespace
