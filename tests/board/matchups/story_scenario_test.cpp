// A whole board game on the sample data, played from the menus as a user
// plays it: every round from the first roll, the match-ups and the
// minigames they lead to (each ended by the win cheat's key of the cheat
// file, so the human wins them), the board event with its minigame and the
// boss, the board left and put back around each of them, a save, quit and
// continue in the middle, up to the end of the board: in story mode the
// next board, unlocked; in single-board mode the results screen.
// Screenshots of the match-up list, the results screen and the next board.
#include "frontend/frontend.types.h"
#include "minigames/session/session.h"
#include "board/board.h"
#include "board/tokens.h"
#include "engine/actor.h"
#include "tests/support/boardwatch.h"
#include "tests/support/human.h"
#include "tests/support/menuwalk.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* kCheats = "Cheat-WinMinigame=1\r\n";
constexpr int kMaxTicks = 200000;

struct PLAYED {
    BOARDWATCH watch;       // rounds, match-up lists, the minigames left for and why
    int restored = 0;       // ways back that found the tokens where they were (or, after the
                            // event, at the end of the route that took their squares over)
    bool continued = false; // saved, quit and continued
};

class BOARDGAME : public MENUWALK {
public:
    explicit BOARDGAME(bool story) : story_(story) {}

    // Main menu, play, the mode (and board 0 of single-board mode).
    void start() {
        ASSERT_TRUE(untilMenu(MENU_MAIN));
        choose(2);
        ASSERT_TRUE(untilMenu(MENU_GAME_MODE));
        choose(story_ ? 2 : 3);
        if (!story_) {
            ASSERT_TRUE(untilMenu(MENU_BOARD_SELECT));
            choose(2);
        }
        ASSERT_TRUE(h().tickUntilState(STATE_BOARD, 100));
    }

    // The saved game continued from the menus after the program ran again.
    void continueSaved() {
        restart();
        ASSERT_TRUE(untilMenu(MENU_MAIN));
        choose(2);
        ASSERT_TRUE(untilMenu(MENU_GAME_MODE));
        choose(story_ ? 2 : 3);
        ASSERT_TRUE(untilMenu(story_ ? MENU_STORY_CONTINUE : MENU_SINGLE_CONTINUE));
        choose(2);
        ASSERT_TRUE(h().tickUntilState(STATE_BOARD, 100));
    }

    // Plays on until the board is left at its end (by the left soft key).
    void playToTheEnd(PLAYED* played) {
        i32 lastPhase = -1, lastState = -1;
        std::array<i32, 3> squares = {};
        for (int tick = 0; tick < kMaxTicks; ++tick) {
            GAME* game = g();
            const i32 state = game->iGameState_, phase = game->board().iBoardPhase_;
            const int matchupsBefore = played->watch.log().matchups;
            played->watch.watch(&h());
            if (state == STATE_BOARD && (phase != lastPhase || state != lastState)) {
                if (phase == BOARD_PHASE_MATCHUPS && matchupsBefore == 0 && played->watch.log().matchups == 1) {
                    h().tick(3);
                    h().savePng(std::string(story_ ? "story" : "single") + "_matchup_list");
                }
                if (lastState == STATE_BOARD_LOADING && lastPhase != -1) {
                    // The route of the changed board: from its first square to its last.
                    i32 first = -1, last = -1;
                    if (const ACTOR* path = game->board().brdGetPathObject(); path && game->board().bEventDone_) {
                        const i32 n = path->actGetPropertyCount();
                        first = game->board().aBoardPath_.brdFindSquareAt(path->actGetProperty(0), path->actGetProperty(1), 0);
                        last = game->board().aBoardPath_.brdFindSquareAt(path->actGetProperty(n - 2), path->actGetProperty(n - 1), 0);
                    }
                    bool same = true;
                    for (i32 p = 0; p < 3; ++p) {
                        const i32 at = game->board().brdTokenGetSquare(game->apTokens_[p].get());
                        same &= at == squares[p] || (at == last && squares[p] > first && squares[p] < last);
                    }
                    played->restored += same ? 1 : 0;
                }
                // A save, quit and continue at the round start after the first
                // minigame.
                if (phase == BOARD_PHASE_ROUND_START && played->watch.log().count(BOARD_RETURN_MATCHUP) >= 1 &&
                    !played->continued) {
                    const BOARDSTATE before = boardGameState(game);
                    continueSaved();
                    played->continued = true;
                    EXPECT_EQ(boardGameState(g()), before);
                    lastPhase = g()->board().iBoardPhase_;
                    lastState = g()->iGameState_;
                    continue;
                }
            }
            if (state == STATE_MINIGAME_LOADING && lastState == STATE_BOARD) {
                const i32 reason = game->iBoardReturn_;
                EXPECT_TRUE(reason == BOARD_RETURN_MATCHUP || reason == BOARD_RETURN_EVENT || reason == BOARD_RETURN_BOSS)
                    << "left for a minigame without a reason";
                for (i32 p = 0; p < 3; ++p) squares[p] = game->board().brdTokenGetSquare(game->apTokens_[p].get());
            }
            lastPhase = phase;
            lastState = state;
            if (state == STATE_BOARD && phase == BOARD_PHASE_BOARD_END && !game->achIsPopupOpen()) {
                h().tick(3);
                h().savePng(std::string(story_ ? "story" : "single") + "_board_end");
                key(KEY_SOFT_LEFT);
                return;
            }
            act(tick);
            h().tick();
        }
        ADD_FAILURE() << "the board did not end";
    }

private:
    bool story_;

    // What the player does in this frame.
    void act(int tick) {
        GAME* game = g();
        if (game->iInputBlock_ > 0) return;
        if (game->iGameState_ == STATE_MINIGAME) {
            const bool results = game->session().iMgPhase_ == MG_PHASE_RESULTS || game->session().iMgPhase_ == MG_PHASE_ACHIEVEMENTS;
            game->inpPressKeys(results ? KEY_CONFIRM : KEY_9);
        } else if (game->iGameState_ == STATE_BOARD) {
            if (game->board().iBoardPhase_ == BOARD_PHASE_DICE) {
                if (game->board().aDice_.abDiceRolling_[0] && tick % 7 == 6) h().tap(game->iScreenW_ / 2, game->iScreenH_ / 2);
            } else if (tick % 2 == 0) {
                game->inpPressKeys(KEY_CONFIRM);
            }
        }
    }
};

TEST(StoryScenario, AStoryBoardFromTheFirstRollToTheNextBoard) {
    WORKDIR work(nullptr, kCheats);
    BOARDGAME game(true);
    game.start();
    PLAYED played;
    game.playToTheEnd(&played);
    GAME* g = game.g();
    const PLAYLOG& log = played.watch.log();
    EXPECT_EQ(g->iBoardWinner_, 0);
    EXPECT_TRUE(played.continued);
    EXPECT_GE(log.matchups, 1);
    EXPECT_GE(log.count(BOARD_RETURN_MATCHUP), 1);
    EXPECT_EQ(size_t(played.restored), log.minigames.size());
    // The next board, unlocked.
    ASSERT_TRUE(game.h().tickUntilState(STATE_BOARD_LOADING, 20));
    ASSERT_TRUE(game.h().tickUntilState(STATE_BOARD, 200));
    EXPECT_EQ(g->board().iBoardIndex_, 1);
    EXPECT_EQ(g->byStoryBoard_, 1);
    EXPECT_TRUE(g->byBoardsUnlocked_ & 2);
    game.h().tick(20);
    game.h().savePng("story_next_board");
    std::printf("story board 0: %d rounds, %d match-up lists, %d minigames, %d event, %d boss\n", log.allRounds(),
                log.matchups, log.count(BOARD_RETURN_MATCHUP), log.count(BOARD_RETURN_EVENT),
                log.count(BOARD_RETURN_BOSS));
}

TEST(StoryScenario, ASingleBoardGameFromTheFirstRollToTheResults) {
    WORKDIR work(nullptr, kCheats);
    BOARDGAME game(false);
    game.start();
    PLAYED played;
    game.playToTheEnd(&played);
    GAME* g = game.g();
    EXPECT_EQ(g->iBoardWinner_, 0);
    EXPECT_TRUE(played.continued);
    EXPECT_GE(played.watch.log().count(BOARD_RETURN_MATCHUP), 1);
    ASSERT_TRUE(game.untilMenu(MENU_RESULTS, 200));
    EXPECT_EQ(g->g_aPlaces[0], 0);
    game.h().tick(30);
    game.h().savePng("single_results_screen");
    EXPECT_EQ(g->bSingleSaved_, 0);
}

} // namespace
