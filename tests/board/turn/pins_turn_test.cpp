// The turn's rules value by value: who the steal power robs and of how much,
// the lap lead, the tokens' spread on a shared square, the walking speeds,
// the taunts' odds and texts, the rival the intro names, the win at 400
// cookies on both sides, the end texts of each board, the square tips and
// what runs in the frame of their confirm, and the tutorial's texts and marks.
#include "board/board.h"
#include "tests/support/boardgame.h"

#include "platform/headless/headless.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace {

// The test loop's squares of no kind and no cookie.
constexpr i32 kPlain[] = {1, 3, 5};

} // namespace

// A token is robbed when it started on the thief's square or ahead of it and ended strictly
// behind, both ends being start square plus squares moved. In the first row player 0 goes 4 + 5 =
// 9 and player 1 goes 4 + 3 = 7, so 3 cookies change hands; with 4 + 4 against 5 + 3 both end on 8
// and nothing does. A victim with fewer than 3 gives what it has, so no count drops below zero.
TEST(BoardTurnPins, TheStealPowerRobsEveryTokenItOvertookOfThree) {
    const struct {
        const char* name;
        // Indexed by player: the square before the round, the squares walked in it, the steal
        // flag, and the cookies before the call.
        std::array<i32, 3> from, moved, steal, cookies;
        std::array<i32, 3> after;
    } cases[] = {
        {"same start, ends further: 3", {4, 4, 9}, {5, 3, 1}, {1, 0, 0}, {10, 10, 10}, {13, 7, 10}},
        {"started one behind: nothing", {4, 3, 9}, {5, 3, 1}, {1, 0, 0}, {10, 10, 10}, {10, 10, 10}},
        {"started ahead, ends behind: 3", {4, 5, 9}, {5, 3, 1}, {1, 0, 0}, {10, 10, 10}, {13, 7, 10}},
        {"ends on the same square: nothing", {4, 5, 9}, {4, 3, 1}, {1, 0, 0}, {10, 10, 10}, {10, 10, 10}},
        {"ends one short: 3", {4, 5, 9}, {4, 2, 1}, {1, 0, 0}, {10, 10, 10}, {13, 7, 10}},
        {"a victim with 2 gives 2", {4, 4, 9}, {5, 3, 1}, {1, 0, 0}, {10, 2, 10}, {12, 0, 10}},
        {"two victims: 6", {0, 1, 2}, {8, 1, 1}, {1, 0, 0}, {10, 10, 10}, {16, 7, 7}},
        // Player 2 went from square 0 to 1 while player 0 went round from 22
        // to 3: square indices, not wrapped, say it was not overtaken.
        {"past the last square the indices do not wrap", {22, 23, 0}, {5, 1, 1}, {1, 0, 0}, {10, 10, 10},
         {13, 7, 10}},
        {"of two thieves only the one ahead takes", {0, 0, 20}, {5, 3, 1}, {1, 1, 0}, {10, 10, 10}, {13, 7, 10}},
        {"no steal power: nothing", {0, 0, 0}, {5, 3, 1}, {0, 0, 0}, {10, 10, 10}, {10, 10, 10}},
    };
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    // One started board serves all rows, because each row writes all five fields of all three
    // players before the call.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (i32 p = 0; p < 3; ++p) {
            b.setField(p, PLAYER_PREV_SQUARE, c.from[p]);
            // The round's walk is the difference of two running counters, so both get the same
            // base: 105 - 100 is a walk of 5. No row puts the human a lap of 24 squares ahead, so
            // the lap count stays out of this test.
            b.setField(p, PLAYER_SQUARES_MOVED_BEFORE, 100);
            b.setField(p, PLAYER_SQUARES_MOVED, 100 + c.moved[p]);
            b.setField(p, PLAYER_STEAL_POWER, c.steal[p]);
            b.setField(p, PLAYER_COOKIES, c.cookies[p]);
        }
        // The statistic runs on from row to row, so only its growth is compared, 13 - 10 = 3 in
        // the first row. In the row with two thieves player 1 has the power as well but takes
        // nothing, since it ends on 3 behind player 0 on 5.
        const s16 stolen = g->psStats_[STAT_COOKIES_STOLEN];
        g->board().brdSteal();
        for (i32 p = 0; p < 3; ++p) EXPECT_EQ(b.field(p, PLAYER_COOKIES), c.after[p]) << "player " << p;
        // The human's takings count as stolen; a computer player's do not.
        EXPECT_EQ(g->psStats_[STAT_COOKIES_STOLEN] - stolen, c.steal[0] ? c.after[0] - c.cookies[0] : 0);
    }
}

// brdSteal also counts lap leads, in the same call as the robbing. The lead is taken from the
// running counts of squares moved and not from board squares: 30 - 6 = 24 is a lap, 30 - 7 = 23 is
// not. Leading both computer players by a lap still adds one.
TEST(BoardTurnPins, TheLapLeadCountsOnceAtALapOrMore) {
    const struct {
        i32 moved[3];
        i32 counted;
    } cases[] = {
        {{24, 0, 0}, 1},   // a lap ahead of both: once
        {{30, 6, 7}, 1},   // a lap ahead of player 1 only
        {{30, 7, 6}, 1},   // or of player 2 only
        {{30, 7, 7}, 0},   // 23 ahead of both
        {{0, 24, 24}, 0},  // the computer players' leads do not count
    };
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    // The rows are worked out for a loop of 24 squares; with another length their numbers would no
    // longer sit on the two sides of the limit.
    ASSERT_EQ(g->board().aBoardPath_.iSquareCount_, 24);
    for (const auto& c : cases) {
        for (i32 p = 0; p < 3; ++p) {
            b.setField(p, PLAYER_SQUARES_MOVED, c.moved[p]);
            // Equal counters mean nobody walked this round, and the steal power is off, so the lap
            // count is all that the call can change here.
            b.setField(p, PLAYER_SQUARES_MOVED_BEFORE, c.moved[p]);
            b.setField(p, PLAYER_STEAL_POWER, 0);
        }
        const s16 leads = g->psStats_[STAT_LAP_LEADS];
        g->board().brdSteal();
        EXPECT_EQ(g->psStats_[STAT_LAP_LEADS] - leads, c.counted) << c.moved[0] << " " << c.moved[1] << " " << c.moved[2];
    }
}

// Of two tokens on one square the lower index goes 16 pixels right and the higher 16 left; of
// three, player 0 goes 32 down and the other two part as a pair. The argument is the first player
// to be looked at: those below it are neither moved nor counted as sharing, so from player 1 on, a
// computer token on the human's square stands in its middle.
TEST(BoardTurnPins, TokensSharingASquareStandApart) {
    const struct {
        const char* name;
        i32 first;
        std::array<i32, 3> squares;
        std::array<std::pair<i32, i32>, 3> offset; // from the square's position; (99, 99): not moved
    } cases[] = {
        {"all three", 0, {1, 1, 1}, {{{0, 32}, {16, 0}, {-16, 0}}}},
        {"players 0 and 1", 0, {1, 1, 3}, {{{16, 0}, {-16, 0}, {0, 0}}}},
        {"players 0 and 2", 0, {3, 5, 3}, {{{16, 0}, {0, 0}, {-16, 0}}}},
        {"players 1 and 2", 0, {5, 1, 1}, {{{0, 0}, {16, 0}, {-16, 0}}}},
        {"each alone", 0, {1, 3, 5}, {{{0, 0}, {0, 0}, {0, 0}}}},
        {"from player 1: the human is left where it is", 1, {1, 1, 1}, {{{99, 99}, {16, 0}, {-16, 0}}}},
        {"from player 1: the human shares nothing", 1, {1, 1, 3}, {{{99, 99}, {0, 0}, {0, 0}}}},
    };
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    const BOARDPATH& path = g->board().aBoardPath_;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (i32 p = 0; p < 3; ++p) {
            b.setField(p, PLAYER_SQUARE, c.squares[p]);
            // All tokens first go to a marker position, so a token that was set on its square can
            // be told from one that was left alone.
            b.token(p)->actSetPos(-777, -777);
        }
        g->board().brdSpreadTokens(c.first);
        for (i32 p = 0; p < 3; ++p) {
            const auto [dx, dy] = c.offset[p];
            const i32 s = c.squares[p];
            // The 99 stands for a token below the first index, which must still be at the marker.
            if (dx == 99) {
                EXPECT_EQ(b.token(p)->actGetX(), -777) << p;
                continue;
            }
            EXPECT_EQ(b.token(p)->actGetX(), path.paSquareX_[size_t(s)] + dx) << p;
            EXPECT_EQ(b.token(p)->actGetY(), path.paSquareY_[size_t(s)] + dy) << p;
        }
    }
}

// The squares are 64 pixels apart, so a step takes 64 / 16 = 4 frames, or 64 / 32 = 2 with confirm
// held. Each pass starts its own board, because the held key and the pause menu at the end would
// carry over into the next one.
TEST(BoardTurnPins, TokensWalkSixteenPixelsAFrameOrThirtyTwoWhileConfirmIsHeld) {
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "confirm held" : "no key");
        TURNBOARD b;
        ASSERT_TRUE(b.start());
        GAME* g = b.g();
        // Players 0 and 1 wait on the plain squares 1 and 3, away from the walk.
        for (i32 p = 0; p < 3; ++p) b.place(p, p == 2 ? 6 : kPlain[p]);
        // Player 2 walks from square 6 over 7 and 8 to 9, 64 pixels apart;
        // the move handler reads the key every frame.
        g->board().iBoardPhase_ = BOARD_PHASE_MOVE;
        // The move phase handles the current player's token, so this has to be the one that is set
        // walking below.
        g->board().iCurrentPlayer_ = 2;
        if (held) g->inpHoldKeys(KEY_CONFIRM);
        g->board().brdTokenStartMove(b.token(2), 3);
        std::vector<int> arrivals;
        i32 last = b.field(2, PLAYER_SQUARE);
        // The cap of 60 frames ends the loop if the token gets stuck; the count of arrivals then
        // fails. At the slow speed three squares need about 12 frames.
        for (int f = 0; f < 60 && arrivals.size() < 3; ++f) {
            b.h().tick();
            EXPECT_EQ(g->board().iMoveStep_, held ? 32 : 16);
            EXPECT_EQ(g->board().bFastMove_, held ? 1 : 0);
            // The square field changes when the token enters the next square, which marks an
            // arrival. Only the gaps between arrivals are compared, so the frame of the first one
            // does not matter.
            if (b.field(2, PLAYER_SQUARE) != last) {
                last = b.field(2, PLAYER_SQUARE);
                arrivals.push_back(f);
                // The speed taken on entering the square.
                EXPECT_EQ(std::abs(b.field(2, PLAYER_DX)) + std::abs(b.field(2, PLAYER_DY)), held ? 32 : 16);
            }
        }
        ASSERT_EQ(arrivals.size(), 3u);
        EXPECT_EQ(arrivals[1] - arrivals[0], held ? 2 : 4);
        EXPECT_EQ(arrivals[2] - arrivals[1], held ? 2 : 4);
        // The pause key sets the speed back to 16 at once.
        g->inpReleaseKeys(KEY_CONFIRM);
        // The fast speed is put in by hand, so the reset is visible in the pass without a held key
        // too.
        g->board().iMoveStep_ = 32;
        g->board().bFastMove_ = 1;
        b.press(KEY_SOFT_RIGHT);
        EXPECT_EQ(g->iGameState_, STATE_MENU);
        EXPECT_EQ(g->board().iMoveStep_, 16);
        EXPECT_EQ(g->board().bFastMove_, 0);
    }
}

// A taunt takes two draws: the first must be below 5, the second picks one of the character's five
// texts in a row. Character 2 has 75 to 79, so a pick of 4 shows 75 + 4 = 79.
TEST(BoardTurnPins, FiveTauntsOfEachCharacterWithFiveChancesInAHundredAndOne) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    const i32 first[5] = {95, 80, 75, 85, 90};
    for (i32 c = 0; c < 5; ++c) {
        // The picks 0 and 4 are the two ends of a character's five texts, and the 4 queued before
        // them is the highest draw that still brings a taunt.
        for (u32 pick : {0u, 4u}) {
            // The seat stays 2 while its character changes, which shows that the texts belong to
            // the character and not to the player index.
            g->g_aCharacters[2] = c;
            g->board().iTauntText_ = -1;
            hlQueueRandom({4, pick});
            g->board().brdMaybeTaunt(2);
            EXPECT_EQ(g->board().iTauntText_, first[c] + i32(pick)) << "character " << c;
            EXPECT_EQ(g->board().iTauntPlayer_, 2);
        }
    }
    // A draw of 5 or more shows none and draws no text.
    g->board().iTauntText_ = -1;
    hlQueueRandom({5});
    // The count of draws is taken before the call; a growth of exactly one shows that no second
    // draw was made for a text.
    const u64 before = hlRandomCount();
    g->board().brdMaybeTaunt(1);
    EXPECT_EQ(g->board().iTauntText_, -1);
    EXPECT_EQ(hlRandomCount() - before, 1u);
    // The bubble shows for 1000 ms: gone once more than that has passed.
    g->board().iBoardPhase_ = QUIET_PHASE;
    for (const auto& [age, shown] : {std::pair{1000u, true}, std::pair{1001u, false}}) {
        g->board().iTauntText_ = 80;
        // The taunt's start is put back by its age instead of letting a second pass. At 1000 ms
        // the bubble is still there, at 1001 brdUpdate sets the text to -1.
        g->board().iTauntTick_ = i32(platTickCount() - age);
        g->board().brdUpdate();
        EXPECT_EQ(g->board().iTauntText_, shown ? 80 : -1) << age;
    }
}

// The draw picks a seat, 0 for player 1 and 1 for player 2, and the text follows the character
// sitting there: 31, 30, 32 and 33 for the characters 1 to 4. The last row has character 4 in seat
// 1 and still gets 33.
TEST(BoardTurnPins, TheIntroNamesTheRivalDrawnFromTheComputerPlayers) {
    const struct {
        std::array<i32, 3> characters;
        u32 draw; // sysRandom(1, 2) - 1
        i32 rival, text;
    } cases[] = {
        {{0, 1, 2}, 0, 1, 31}, {{0, 1, 2}, 1, 2, 30}, {{0, 3, 4}, 0, 3, 32}, {{0, 3, 4}, 1, 4, 33},
        {{0, 4, 1}, 0, 4, 33},
    };
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    for (const auto& c : cases) {
        for (i32 p = 0; p < 3; ++p) g->g_aCharacters[p] = c.characters[p];
        // The draw is queued before the phase is set, because entering the intro is what draws the
        // rival and fills its page. The first page is 29 whoever is drawn.
        hlQueueRandom({c.draw});
        g->board().brdSetPhase(BOARD_PHASE_INTRO);
        EXPECT_EQ(g->board().iRivalCharacter_, c.rival);
        EXPECT_EQ(g->board().aIntroTexts_[1], c.text);
        EXPECT_EQ(g->board().iBoardMsgText_, 29);
    }
}

// From square 23 one step ends on the start and three steps pass it. The human stopping there gets
// 3, so 397 + 3 = 400 wins, which shows that the income comes before the check. The runner-up is
// the richer of the other two, as with 60 against 50 in the second row.
TEST(BoardTurnPins, FourHundredCookiesAfterTheStartsIncomeWin) {
    const struct {
        const char* name;
        i32 player, from, squares, cookies;
        std::array<i32, 3> others;
        bool won;
        i32 runnerUp;
    } cases[] = {
        {"a computer passing with 399 walks on", 1, 23, 3, 399, {50, 0, 60}, false, -1},
        {"a computer passing with 400 wins", 1, 23, 3, 400, {50, 0, 60}, true, 2},
        {"the richer other is the runner-up", 2, 23, 3, 400, {61, 60, 0}, true, 0},
        {"on a tie the lower index", 2, 23, 3, 400, {60, 60, 0}, true, 0},
        {"the human with 399 passing stops", 0, 23, 3, 399, {0, 5, 6}, false, -1},
        {"the human with 397 stopping on it gets 3 and wins", 0, 23, 1, 397, {0, 5, 6}, true, 2},
        {"a computer with 396 stopping on it does not", 1, 23, 1, 396, {7, 0, 6}, false, -1},
    };
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A won row leaves the board in its end phase and a human passing the start leaves the
        // token halted there, so the phase and all tokens are set anew for each row.
        g->board().iBoardPhase_ = QUIET_PHASE;
        for (i32 p = 0; p < 3; ++p) {
            g->board().brdTokenInit(b.token(p), p);
            b.place(p, p == c.player ? c.from : kPlain[p]);
            b.setField(p, PLAYER_COOKIES, p == c.player ? c.cookies : c.others[p]);
        }
        // No player has index -1, so a runner-up left by an earlier row cannot pass for this
        // one's.
        g->iBoardRunnerUp_ = -1;
        g->board().brdTokenStartMove(b.token(c.player), c.squares);
        // The loop stops in the frame in which the token's square becomes 0, and one more frame
        // runs before the outcome is read.
        for (int i = 0; i < 100 && b.field(c.player, PLAYER_SQUARE) != 0; ++i) b.h().tick();
        b.h().tick();
        EXPECT_EQ(g->board().iBoardPhase_ == BOARD_PHASE_BOARD_END, c.won);
        if (c.won) {
            EXPECT_EQ(g->iBoardWinner_, c.player);
            EXPECT_EQ(g->iBoardRunnerUp_, c.runnerUp);
        } else if (c.player == 0) {
            // Short of 400 the human is held on the start with message 102, although two squares
            // of the walk are left; a computer player is not held there.
            EXPECT_EQ(b.token(0)->actGetState(), TOKEN_STATE_AT_START);
            EXPECT_EQ(g->board().iBoardMsgText_, 102);
        } else {
            EXPECT_NE(b.token(c.player)->actGetState(), TOKEN_STATE_AT_START);
        }
    }
}

// Only a story win has a text for each board, 40 plus the board index. A story loss shows 43 on
// all three, a single game 44 for a win and 45 for a loss, and it makes no difference which
// computer player won.
TEST(BoardTurnPins, TheEndTextOfEachBoardAndWinner) {
    const struct {
        i32 board;
        std::vector<std::array<i32, 3>> cases; // story (1) or single (0), winner, text
    } boards[] = {
        {0, {{1, 0, 40}, {1, 1, 43}, {0, 0, 44}, {0, 1, 45}}},
        {1, {{1, 0, 41}, {1, 2, 43}, {0, 0, 44}, {0, 2, 45}}},
        {2, {{1, 0, 42}, {1, 1, 43}, {0, 0, 44}, {0, 1, 45}}},
    };
    for (const auto& board : boards) {
        TURNBOARD b;
        ASSERT_TRUE(b.start(false, board.board));
        GAME* g = b.g();
        ASSERT_EQ(g->board().iBoardIndex_, board.board);
        for (const auto& [story, winner, text] : board.cases) {
            // The mode and the winner must be set before the phase, since the text is chosen on
            // entering it.
            g->bStoryMode_ = u8(story);
            g->iBoardWinner_ = winner;
            g->board().brdSetPhase(BOARD_PHASE_BOARD_END);
            EXPECT_EQ(g->board().iBoardMsgText_, text) << (story ? "story" : "single") << " board " << board.board
                                               << " winner " << winner;
            EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_BOARD_END);
        }
    }
}

// A token on a square whose tip is unseen brings up the tip phase before the square does anything.
// Confirm then runs the square within the same frame: a wheel begins to spin, while the other
// kinds finish and pass the turn on.
TEST(BoardTurnPins, EachSquareKindsTipComesFirstAndItsConfirmGoesOnInTheSameFrame) {
    const struct {
        const char* name;
        i32 player, square, tip, text;
        i32 phaseAfter; // the phase in the frame of the confirm
    } cases[] = {
        {"property", 1, 10, 0, 70, BOARD_PHASE_MOVE},
        {"bonus", 1, 2, 1, 71, BOARD_PHASE_MOVE},
        {"chance wheel", 2, 8, 2, 72, BOARD_PHASE_WHEEL_SPIN},
        {"move wheel", 0, 4, 3, 73, BOARD_PHASE_WHEEL_SPIN},
        {"start", 1, 0, 4, 74, BOARD_PHASE_MOVE},
    };
    TURNBOARD b;
    ASSERT_TRUE(b.start(true));
    GAME* g = b.g();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tip under test is the only one left unseen, so no other can come up in its place.
        for (i32 t = 0; t < SQUARE_TIP_COUNT; ++t) g->board().g_aSquareTips[t].iShown_ = t == c.tip ? 0 : 1;
        for (i32 p = 0; p < 3; ++p) {
            b.place(p, p == c.player ? c.square : kPlain[p]);
            b.setField(p, PLAYER_COOKIES, 20);
        }
        const i32 pcookies = b.field(c.player, PLAYER_PCOOKIES);
        // No walk is started: the token already stands on the square, so the next frame deals with
        // the square itself.
        g->board().iBoardPhase_ = BOARD_PHASE_MOVE;
        g->board().iCurrentPlayer_ = c.player;
        b.h().tick();
        ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_TIP);
        EXPECT_EQ(g->board().iBoardMsgText_, c.text);
        EXPECT_EQ(g->board().g_aSquareTips[c.tip].iShown_, 1);
        // Nothing of the square happened yet; the tip waits for confirm.
        b.h().tick(3);
        EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_TIP);
        EXPECT_EQ(b.field(c.player, PLAYER_COOKIES), 20);
        b.press(KEY_CONFIRM);
        EXPECT_EQ(g->board().iBoardPhase_, c.phaseAfter);
        // The bonus pays 5 cookies, 20 + 5 = 25, and one more of the second kind.
        if (c.tip == 1) { // the bonus is paid in the confirm's frame
            EXPECT_EQ(b.field(c.player, PLAYER_COOKIES), 25);
            EXPECT_EQ(b.field(c.player, PLAYER_PCOOKIES), pcookies + 1);
        }
        // A square whose tip was seen goes on without one.
        if (c.phaseAfter == BOARD_PHASE_MOVE) {
            // The turn has passed on, here from player 1 to 2. The wheel rows are left out, as
            // their player still has the spin ahead.
            EXPECT_EQ(g->board().iCurrentPlayer_, c.player + 1);
        }
    }
}

// Each confirm goes one step on and moves the marks. The first text points at nothing, the next
// four at the property, the bonus, the chance wheel and the move wheel, and the last three at the
// start.
TEST(BoardTurnPins, TheTutorialsTextsAndTheSquaresItMarks) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    const BOARDPATH& path = g->board().aBoardPath_;
    g->board().bTutorialDone_ = 0;
    g->board().brdSetPhase(BOARD_PHASE_TUTORIAL);
    EXPECT_EQ(g->board().iBoardMsgText_, 60);
    // Text and square of each step: the first square of the mask's kind;
    // mask -1 is the start square.
    const struct {
        i32 text, square;
        bool property;
    } steps[8] = {{60, -1, false}, {61, 9, true}, {62, 2, false}, {63, 8, false},
                  {64, 4, false},  {65, 0, false}, {66, 0, false}, {67, 0, false}};
    for (i32 step = 1; step < 8; ++step) {
        SCOPED_TRACE(step);
        // Twelve frames let the camera glide to the current step's square before the next confirm.
        b.h().tick(12);
        b.press(KEY_CONFIRM);
        ASSERT_EQ(g->board().iBoardStep_, step);
        EXPECT_EQ(g->board().iBoardMsgText_, steps[step].text);
        const i32 s = steps[step].square;
        EXPECT_EQ(g->board().iTutorialSquare_, s);
        for (i32 m = 0; m < 3; ++m) {
            const ACTOR* mark = g->board().apTutorialMarks_[m].get();
            ASSERT_NE(mark, nullptr);
            // The property step uses all three marks, on squares 9, 10 and 11. The other steps use
            // the first mark alone and park the other two at -1000. A mark's position lies 32
            // pixels left of and above its square's.
            if (steps[step].property) {
                // A property's three squares, each with its mark.
                EXPECT_EQ(mark->actGetAnimation(), 14);
                EXPECT_EQ(mark->actGetX(), path.paSquareX_[size_t(s + m)] - 32) << m;
                EXPECT_EQ(mark->actGetY(), path.paSquareY_[size_t(s + m)] - 32) << m;
            } else {
                EXPECT_EQ(mark->actGetAnimation(), 13);
                EXPECT_EQ(mark->actGetX(), m == 0 ? path.paSquareX_[size_t(s)] - 32 : -1000) << m;
                EXPECT_EQ(mark->actGetY(), m == 0 ? path.paSquareY_[size_t(s)] - 32 : -1000) << m;
            }
        }
    }
}

// A board whose first property square is its last: the property's three
// marks go round the loop to the squares after it, 0 and 1.
TEST(BoardTurnPins, TheTutorialsPropertyMarksGoRoundTheLoop) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    BOARDPATH& path = g->board().aBoardPath_;
    const i32 n = path.iSquareCount_;
    ASSERT_EQ(n, 24);
    // The path is the board's own and is changed in place, before the tutorial looks for its first
    // property square. With the flag left on square 23 alone, the search has to end there.
    for (i32& flags : path.paSquareFlags_) flags &= ~SQUARE_PROPERTY;
    path.paSquareFlags_[size_t(n - 1)] |= SQUARE_PROPERTY;
    g->board().bTutorialDone_ = 0;
    g->board().brdSetPhase(BOARD_PHASE_TUTORIAL);
    b.h().tick(12);
    b.press(KEY_CONFIRM);
    ASSERT_EQ(g->board().iBoardStep_, 1);
    EXPECT_EQ(g->board().iTutorialSquare_, n - 1);
    // The marks' squares are taken modulo the loop's 24: 23, then 24 becomes 0 and 25 becomes 1.
    const i32 squares[3] = {n - 1, 0, 1};
    for (i32 m = 0; m < 3; ++m) {
        const ACTOR* mark = g->board().apTutorialMarks_[m].get();
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->actGetAnimation(), 14) << m;
        EXPECT_EQ(mark->actGetX(), path.paSquareX_[size_t(squares[m])] - 32) << m;
        EXPECT_EQ(mark->actGetY(), path.paSquareY_[size_t(squares[m])] - 32) << m;
    }
}
