// The tops of the squares' random ranges: the outcome a spinning wheel
// shows (four on a chance wheel, three on the last one and on the move
// wheel) and the move wheel's surprise count and direction, each queued at
// its range's top and one past it.
#include "board/board.h"
#include "tests/support/boardgame.h"
#include "tests/support/random_range.h"

#include "platform/platform.h"

#include <gtest/gtest.h>

namespace {

constexpr i32 kMoveWheelSquare = 4;
constexpr i32 kChanceSquare = 8;
constexpr i32 kLastChanceSquare = 22;

} // namespace

TEST(BoardSquaresRangePins, TheWheelsOutcomesAtTheTopOfTheirRanges) {
    const struct {
        const char* name;
        i32 square, outcomes;
    } wheels[] = {
        {"a chance wheel", kChanceSquare, 4},
        {"the last chance wheel", kLastChanceSquare, 3},
        {"the move wheel", kMoveWheelSquare, 3},
    };
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    for (const auto& w : wheels) {
        SCOPED_TRACE(w.name);
        for (const auto& [draw, outcome] : {std::pair{rangeTop(1, w.outcomes), w.outcomes},
                                            std::pair{pastTop(1, w.outcomes), 1}}) {
            b.place(0, w.square);
            g->board().iCurrentPlayer_ = 0;
            g->board().brdSetPhase(BOARD_PHASE_WHEEL_SPIN);
            g->board().iWheelTick_ = i32(platTickCount());
            hlQueueRandom({draw});
            g->board().brdWheelSpin();
            EXPECT_EQ(g->board().iWheelOutcome_, outcome) << draw;
        }
    }
}

TEST(BoardSquaresRangePins, TheMoveWheelsSurpriseAtTheTopOfItsRanges) {
    const struct {
        u32 count, direction;
        i32 squares;
    } surprises[] = {
        {rangeTop(1, 5), rangeTop(0, 1), 5},
        {pastTop(1, 5), rangeTop(0, 1), 1},
        {rangeTop(1, 5), pastTop(0, 1), -5},
    };
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    for (const auto& s : surprises) {
        b.place(1, kMoveWheelSquare);
        g->board().iCurrentPlayer_ = 1;
        g->board().iBoardPhase_ = QUIET_PHASE;
        hlQueueRandom({s.count, s.direction});
        g->board().brdApplyMoveWheel(3);
        EXPECT_EQ(b.field(1, PLAYER_JUMP_SQUARES), s.squares) << s.count << " " << s.direction;
    }
}
