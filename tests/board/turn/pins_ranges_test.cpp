// The tops of the turn's random ranges: each draw is queued at the value that
// gives its range's highest pick and at the one that wraps round to its
// lowest, so a range one wider or one narrower picks otherwise. The dice's
// variant, the computer players' stops, the reels' order and speeds, the
// catchers' angles, the balls' numbers, speeds, places and lanes, the taunts
// and the speaker drawn at the intro, at the start square and at the end.
#include "board/board.h"
#include "tests/support/boardgame.h"
#include "tests/support/random_range.h"

#include "engine/palimage.h"
#include "engine/spritebank.h"
#include "platform/headless/headless.h"

#include <gtest/gtest.h>

#include <vector>

TEST(BoardTurnRangePins, TheDiceDrawsAtBothEndsOfTheirRanges) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    BOARDDICE& d = g->board().aDice_;
    // The variant: the catch below 50 of 0..100.
    for (const auto& [draw, variant] : {std::pair{rangeTop(0, 100), DICE_VARIANT_REELS},
                                        std::pair{pastTop(0, 100), DICE_VARIANT_CATCH}}) {
        hlQueueRandom({draw});
        g->board().brdSetPhase(BOARD_PHASE_DICE);
        EXPECT_EQ(d.iDiceVariant_, variant) << draw;
    }

    // The reels: eight draws of 1..8 (a number taken is drawn again), then
    // each player's speed of 40..48.
    std::vector<u32> order = {pastTop(1, 8), rangeTop(1, 8)};
    for (u32 v = 6; v >= 1; --v) order.push_back(v + 8); // 7 down to 2, each past the top
    std::vector<u32> q = {50};
    q.insert(q.end(), order.begin(), order.end());
    for (u32 v : {rangeTop(40, 48), pastTop(40, 48), 3u}) q.push_back(v);
    hlQueueRandom(q);
    g->board().brdSetPhase(BOARD_PHASE_DICE);
    ASSERT_EQ(d.iDiceVariant_, DICE_VARIANT_REELS);
    EXPECT_EQ(std::vector<i32>(d.abyReelOrder_ + 1, d.abyReelOrder_ + 9), (std::vector<i32>{1, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_EQ(d.aReelSpeed_[0], 48);
    EXPECT_EQ(d.aReelSpeed_[1], 40);
    EXPECT_EQ(d.aReelSpeed_[2], 43);

    // The computer players' stops: sysRandom(1, 100) above 95, then, once the
    // human has stopped, above 70.
    const struct {
        const char* name;
        bool humanRolling;
        std::vector<u32> draws;
        u8 rolling1, rolling2;
    } stops[] = {
        {"100 stops, 1 does not", true, {rangeTop(1, 100), pastTop(1, 100)}, 0, 1},
        {"1 does not, 100 stops", true, {pastTop(1, 100), rangeTop(1, 100)}, 1, 0},
        {"the second draw: 100 stops, 1 does not", false,
         {pastTop(1, 100), rangeTop(1, 100), pastTop(1, 100), pastTop(1, 100)}, 0, 1},
    };
    for (const auto& c : stops) {
        SCOPED_TRACE(c.name);
        hlQueueRandom({50});
        g->board().brdSetPhase(BOARD_PHASE_DICE);
        g->iTouchPhase_ = TOUCH_NONE;
        d.abDiceRolling_[0] = c.humanRolling ? 1 : 0;
        hlQueueRandom(c.draws);
        g->board().diceUpdate();
        EXPECT_EQ(d.abDiceRolling_[1], c.rolling1);
        EXPECT_EQ(d.abDiceRolling_[2], c.rolling2);
    }

    // The catch: the catchers' angles of 0..359 in the order player 1, 0, 2.
    hlQueueRandom({49, rangeTop(0, 359), pastTop(0, 359), 7});
    g->board().brdSetPhase(BOARD_PHASE_DICE);
    ASSERT_EQ(d.iDiceVariant_, DICE_VARIANT_CATCH);
    EXPECT_EQ(d.paCatcherAngle_[1], 359);
    EXPECT_EQ(d.paCatcherAngle_[0], 0);
    EXPECT_EQ(d.paCatcherAngle_[2], 7);

    // A ball's number 1..8, speed 16..32, place in its lane (both edges) and
    // the lane mirror's 0..1.
    const SPRITEBANK* balls = g->gameGetBank(38);
    const bool palettes = balls && balls->pSheet_ && balls->pSheet_->iPaletteCount_ > 1;
    ASSERT_GT(d.iLaneW_, 0);
    const u32 laneW = u32(d.iLaneW_);
    const struct {
        u32 number, speed, x, mirror;
        i32 numberIs, speedIs, dxIs, nextLane; // from lane 1
    } respawns[] = {
        {rangeTop(1, 8), rangeTop(16, 32), laneW, rangeTop(0, 1), 8, 32, d.iLaneW_, 2},
        {pastTop(1, 8), pastTop(16, 32), laneW + 1, pastTop(0, 1), 1, 16, 0, 6},
    };
    ACTOR* ball = d.papDiceBalls_[0].get();
    for (const auto& c : respawns) {
        std::vector<u32> draws = {c.number, c.speed};
        if (palettes) draws.push_back(0);
        draws.push_back(c.x);
        draws.push_back(c.mirror);
        d.iNextLane_ = 1;
        hlQueueRandom(draws);
        g->board().diceCatchRespawnBall(ball);
        EXPECT_EQ(ball->actGetProperty(0), c.numberIs);
        EXPECT_EQ(ball->actGetProperty(1), c.speedIs);
        EXPECT_EQ(ball->actGetX(), d.iLaneW_ + d.iLaneLeft_ + c.dxIs);
        EXPECT_EQ(d.iNextLane_, c.nextLane);
    }
}

TEST(BoardTurnRangePins, TheTauntsChanceAndTextAtTheirRangesTops) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    // 0..100 below 5: the top shows none, one past it wraps to a taunt.
    for (const auto& [draw, shown] : {std::pair{rangeTop(0, 100), false}, std::pair{pastTop(0, 100), true}}) {
        g->board().iTauntText_ = -1;
        hlQueueRandom({draw});
        if (shown) hlQueueRandom({0});
        g->board().brdMaybeTaunt(1);
        EXPECT_EQ(g->board().iTauntText_ != -1, shown) << draw;
    }
    // Five texts from the character's first: one past the fifth is the first.
    g->g_aCharacters[1] = 3;
    for (const auto& [pick, text] : {std::pair{rangeTop(85, 89), 89}, std::pair{pastTop(85, 89), 85}}) {
        hlQueueRandom({0, pick});
        g->board().brdMaybeTaunt(1);
        EXPECT_EQ(g->board().iTauntText_, text) << pick;
    }
}

TEST(BoardTurnRangePins, TheSpeakerIsOneOfTheTwoComputerPlayersWhereverItIsDrawn) {
    // The intro, the end of a board and the human's stop on the start square
    // draw sysRandom(1, 2) for the speaker; the characters 0, 3, 4 tell the
    // draw's two ends apart.
    const struct {
        const char* name;
        u32 draw;
        i32 rival;
    } draws[] = {{"the top is player 2", rangeTop(1, 2), 4}, {"one past it player 1", pastTop(1, 2), 3}};
    for (const char* where : {"intro", "end", "start"}) {
        for (const auto& c : draws) {
            SCOPED_TRACE(std::string(where) + ": " + c.name);
            TURNBOARD b;
            ASSERT_TRUE(b.start());
            GAME* g = b.g();
            g->g_aCharacters[1] = 3;
            g->g_aCharacters[2] = 4;
            g->board().iRivalCharacter_ = -1;
            if (std::string(where) == "intro") {
                hlQueueRandom({c.draw});
                g->board().brdSetPhase(BOARD_PHASE_INTRO);
            } else if (std::string(where) == "end") {
                g->iBoardWinner_ = 1;
                hlQueueRandom({c.draw});
                g->board().brdSetPhase(BOARD_PHASE_BOARD_END);
            } else {
                // One square from the start: the move's taunt draw (none),
                // then the speaker's as the human stops there.
                g->board().iBoardPhase_ = QUIET_PHASE;
                b.place(0, 23);
                hlQueueRandom({50, c.draw});
                g->board().brdTokenStartMove(b.token(0), 1);
                ASSERT_TRUE(b.walk(0));
                ASSERT_EQ(b.token(0)->actGetState(), TOKEN_STATE_AT_START);
            }
            EXPECT_EQ(g->board().iRivalCharacter_, c.rival);
        }
    }
}
