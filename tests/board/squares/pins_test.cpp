// The squares' bounds to the millisecond and the cookie: the wheels' spin
// times for the human and a computer player, and the price test of a
// purchase or an upgrade made again when it is carried out.
#include "board/board.h"
#include "tests/support/boardgame.h"

#include "platform/platform.h"

#include <gtest/gtest.h>

namespace {

constexpr i32 kChanceSquare = 8;

// Token p's wheel on the chance square has spun for e ms.
void spunFor(GAME* g, i32 e) { g->board().iWheelTick_ = i32(platTickCount() - u32(e)); }

} // namespace

TEST(BoardSquaresPins, TheWheelsSpinTimesToTheMillisecond) {
    const struct {
        const char* name;
        i32 player, elapsed;
        bool draws;  // a new outcome is drawn this frame
        i32 phase;   // the phase after the frame
    } cases[] = {
        {"the human's wheel turns up to 1500 ms", 0, 1500, true, BOARD_PHASE_WHEEL_SPIN},
        {"and stops after", 0, 1501, false, BOARD_PHASE_WHEEL_RESULT},
        {"a computer's wheel turns up to 1124 ms", 1, 1124, true, BOARD_PHASE_WHEEL_SPIN},
        {"and stands from 1125 ms", 1, 1125, false, BOARD_PHASE_WHEEL_SPIN},
        {"up to 2500 ms", 1, 2500, false, BOARD_PHASE_WHEEL_SPIN},
        {"and is applied after, without a message", 1, 2501, false, BOARD_PHASE_MOVE},
    };
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (i32 p = 0; p < 3; ++p) {
            b.place(p, p == c.player ? kChanceSquare : 1 + 2 * p);
            b.setField(p, PLAYER_COOKIES, PLAYER_START_COOKIES);
        }
        g->board().iCurrentPlayer_ = c.player;
        g->board().brdSetPhase(BOARD_PHASE_WHEEL_SPIN);
        ASSERT_EQ(g->board().iWheelOutcomes_, 4);
        g->board().iWheelOutcome_ = 2; // the others pay 3: a change a computer's application shows
        g->board().iBoardMsgText_ = -1;
        spunFor(g, c.elapsed);
        hlQueueRandom({2}); // outcome 3, when drawn
        const u64 before = hlRandomCount();
        g->board().brdWheelSpin();
        // (A computer's application starts the next move, whose taunt draws.)
        if (c.phase != BOARD_PHASE_MOVE) {
            EXPECT_EQ(hlRandomCount() - before, c.draws ? 1u : 0u);
        }
        EXPECT_EQ(g->board().iWheelOutcome_, c.draws ? 3 : 2);
        EXPECT_EQ(g->board().iBoardPhase_, c.phase);
        if (c.phase == BOARD_PHASE_MOVE) {
            EXPECT_EQ(b.field(1, PLAYER_COOKIES), PLAYER_START_COOKIES + 6);
            EXPECT_EQ(g->board().iBoardMsgText_, -1);
            EXPECT_EQ(g->board().iCurrentPlayer_, 2);
        }
        if (c.phase == BOARD_PHASE_WHEEL_RESULT) {
            EXPECT_EQ(g->board().iBoardMsgText_, 48);
        }
    }
}

TEST(BoardSquaresPins, APurchaseOrAnUpgradeIsPricedAgainWhenItIsCarriedOut) {
    const struct {
        const char* name;
        i32 owner;         // of property A before (-1 none): an upgrade when it is player 1
        i32 queuedWith, carriedWith;
        bool done;
    } cases[] = {
        {"6 cookies buy", -1, 6, 6, true},
        {"down to 5 when carried out: no purchase", -1, 6, 5, false},
        {"6 cookies upgrade", 1, 6, 6, true},
        {"down to 5 when carried out: no upgrade", 1, 6, 5, false},
    };
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    ACTOR* a = g->board().brdPropertyMarker(9);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g->board().brdMarkerInit(a);
        if (c.owner >= 0) g->board().brdMarkerSetOwner(a, c.owner);
        b.place(0, 1);
        b.place(1, 10);
        b.place(2, 3);
        b.setField(1, PLAYER_COOKIES, c.queuedWith);
        g->board().iBoardPhase_ = QUIET_PHASE;
        g->board().brdCountPropertyVisits();
        g->board().brdResolveProperties();
        ASSERT_EQ(g->board().iActionCount_, 1);
        EXPECT_EQ(g->board().aActionTypes_[0], c.owner < 0 ? PROPERTY_ACTION_BUY : PROPERTY_ACTION_UPGRADE);
        b.setField(1, PLAYER_COOKIES, c.carriedWith);
        g->board().brdRunAction(0);
        EXPECT_EQ(g->board().brdMarkerGetOwner(a), c.done || c.owner >= 0 ? 1 : -1);
        EXPECT_EQ(g->board().brdMarkerGetLevel(a), c.done ? (c.owner < 0 ? 1 : 2) : (c.owner < 0 ? 0 : 1));
        EXPECT_EQ(b.field(1, PLAYER_COOKIES), c.done ? c.carriedWith - 5 : c.carriedWith);
    }
}
