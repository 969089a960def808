// The squares on the three sample boards as a player meets them, with
// screenshots in shots/: the human's property offer, the purchase and the
// marker it leaves; the wheels turning and their outcome; the board event on
// each board, the board changed by it, and a token riding the path object.
#include "board/board.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Returns the first square at or after from that shares a bit with flag, or -1 when none is left.
// Callers check the result before using it as an index.
i32 firstSquare(GAME* g, i32 flag, i32 from = 0) {
    const BOARDPATH& p = g->board().aBoardPath_;
    for (i32 s = from; s < p.iSquareCount_; ++s)
        if (p.paSquareFlags_[size_t(s)] & flag) return s;
    return -1;
}

// Ticks until the camera stands still, at most max frames.
void settle(TURNBOARD& b, int max = 60) {
    // A camera already at rest skips the loop. When max frames run out the function returns all
    // the same, so it does not prove that the camera stopped.
    for (int i = 0; i < max && b.g()->board().brdIsCameraMoving(); ++i) b.h().tick();
    b.h().tick();
}

std::string shot(const std::string& what, i32 board) { return "board_squares_" + what + "_" + std::to_string(board); }

} // namespace

TEST(BoardSquaresScenario, TheHumanBuysAPropertyAndSeesItsMarker) {
    TURNBOARD b(2, 480, 800, TURNBOARD::SAMPLE_BOARDS);
    ASSERT_TRUE(b.start(false, 0));
    GAME* g = b.g();
    const i32 s = firstSquare(g, SQUARE_PROPERTY);
    ASSERT_GE(s, 0);
    ACTOR* marker = g->board().brdPropertyMarker(s);
    EXPECT_EQ(marker->actGetAnimation(), ACTOR_ANIM_NONE);
    // The human stands one square past the property's first, and the others wait on square 0, so a
    // single visitor is counted and the marker looked up for s is the one that changes.
    b.place(0, s + 1);
    b.place(1, 0);
    b.place(2, 0);
    g->board().iBoardPhase_ = QUIET_PHASE;
    g->board().brdCountPropertyVisits();
    g->board().brdResolveProperties();
    // Waits for the question and a resting camera together, because the phase can begin while the
    // camera is still moving.
    for (int i = 0; i < 60 && !(g->board().iBoardPhase_ == BOARD_PHASE_CONFIRM && !g->board().brdIsCameraMoving()); ++i) b.h().tick();
    ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_CONFIRM);
    b.h().tick(3);
    b.h().savePng("board_squares_property_offer");
    // Zone 3 is the yes row.
    ASSERT_TRUE(b.h().tapZone(3));
    b.h().tick();
    EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_PROPERTY_ACTION);
    b.h().tick(3);
    b.h().savePng("board_squares_property_bought");
    for (int i = 0; i < 60 && g->board().iBoardPhase_ != BOARD_PHASE_ROUND_START; ++i) b.h().tick();
    EXPECT_EQ(g->board().brdMarkerGetOwner(marker), 0);
    // The animation is the level less one: a property just bought is at level 1 and shows
    // animation 0.
    EXPECT_EQ(marker->actGetAnimation(), 0);
    EXPECT_EQ(b.field(0, PLAYER_COOKIES), PLAYER_START_COOKIES - PROPERTY_PRICE);
    // A computer player buys the next property: its marker in its colour.
    const i32 t = firstSquare(g, SQUARE_PROPERTY, s + 3);
    // The search began at s + 3 to get past the squares of the property just bought.
    ASSERT_GE(t, 0);
    b.place(0, 0);
    b.place(1, t);
    g->board().iBoardPhase_ = QUIET_PHASE;
    g->board().brdCountPropertyVisits();
    g->board().brdResolveProperties();
    // Only ticks are needed here, since a computer player is asked no question.
    for (int i = 0; i < 80 && g->board().iBoardPhase_ != BOARD_PHASE_ROUND_START; ++i) b.h().tick();
    EXPECT_EQ(g->board().brdMarkerGetOwner(g->board().brdPropertyMarker(t)), 1);
    g->board().brdCameraFollow(b.token(1));
    settle(b);
    b.h().savePng("board_squares_property_owned");
}

TEST(BoardSquaresScenario, TheWheelsTurnAndTellTheirOutcome) {
    TURNBOARD b(4, 480, 800, TURNBOARD::SAMPLE_BOARDS);
    ASSERT_TRUE(b.start(false, 1));
    GAME* g = b.g();
    for (const auto& [flag, name] : {std::pair{SQUARE_MOVE_WHEEL, "move"}, std::pair{SQUARE_CHANCE_WHEEL, "chance"}}) {
        const i32 s = firstSquare(g, flag);
        ASSERT_GE(s, 0);
        for (i32 p = 0; p < 3; ++p) b.place(p, p == 0 ? s : 0);
        g->board().brdCameraFollow(b.token(0));
        settle(b);
        // An idle token in the move phase counts as having ended its move where it stands, so the
        // wheel starts without a walk.
        g->board().iBoardPhase_ = BOARD_PHASE_MOVE;
        g->board().iCurrentPlayer_ = 0;
        b.h().tick(8);
        ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_WHEEL_SPIN);
        b.h().savePng(std::string("board_squares_wheel_") + name);
        // The human's wheel stops by elapsed time, not by a key. The frame limit makes a wheel
        // that keeps turning fail the next assert instead of hanging the test.
        for (int i = 0; i < 40 && g->board().iBoardPhase_ == BOARD_PHASE_WHEEL_SPIN; ++i) b.h().tick();
        ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_WHEEL_RESULT);
        b.h().tick(3);
        b.h().savePng(std::string("board_squares_wheel_") + name + "_outcome");
        b.press(KEY_CONFIRM);
        EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_MOVE);
        // The outcome may have sent the token off again. The quiet phase holds the turn while that
        // walk finishes, before the next wheel places the tokens anew.
        g->board().iBoardPhase_ = QUIET_PHASE;
        b.walk(0);
    }
}

TEST(BoardSquaresScenario, TheEventChangesEveryBoardAndTokensRideThePathObject) {
    for (i32 board = 0; board < 3; ++board) {
        SCOPED_TRACE(board);
        // Each pass needs a board of its own, because the event changes the path for good.
        TURNBOARD b(3, 480, 800, TURNBOARD::SAMPLE_BOARDS);
        ASSERT_TRUE(b.start(false, board));
        GAME* g = b.g();
        ACTOR* path = g->board().brdGetPathObject();
        ASSERT_NE(path, nullptr);
        // The object's properties hold coordinate pairs: the first pair gives the route's start
        // and the last pair, at n - 2 and n - 1, its end.
        const i32 n = path->actGetPropertyCount();
        const i32 start = g->board().aBoardPath_.brdFindSquareAt(path->actGetProperty(0), path->actGetProperty(1), 0);
        const i32 end = g->board().aBoardPath_.brdFindSquareAt(path->actGetProperty(n - 2), path->actGetProperty(n - 1), 0);
        ASSERT_GT(start, 0);
        // At least one square must lie between the two ends, and start must be above 0 because the
        // ride below sets out from start - 1.
        ASSERT_GT(end, start + 1);
        // The seventh arrival, on the route's first event square.
        const i32 e = firstSquare(g, SQUARE_EVENT, start);
        ASSERT_GT(e, start);
        ASSERT_LT(e, end);
        g->board().iEventCount_ = 6;
        g->board().iBoardPhase_ = QUIET_PHASE;
        b.place(0, 0);
        b.place(2, 0);
        b.place(1, e - 1);
        g->board().brdTokenStartMove(b.token(1), 1);
        for (int i = 0; i < 100 && g->board().iBoardPhase_ != BOARD_PHASE_EVENT; ++i) b.h().tick();
        ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_EVENT);
        // Half-way through the popup, or the bridge coming down.
        const bool bridge = path->actGetKind() == ACTOR_KIND_BOARD_PATH_ANIMATED;
        for (int i = 0; i < 100; ++i) {
            // Read again each frame, as the popup may not exist yet. The animated path object is
            // watched itself.
            const ACTOR* shown = bridge ? path : g->board().pBoardPopup_.get();
            if (!g->board().brdIsCameraMoving() && shown && shown->actGetStep() == 2) break;
            b.h().tick();
        }
        b.h().savePng(shot("event_starts", board));
        for (int i = 0; i < 100 && !(g->board().brdEventShown() && !g->board().brdIsCameraMoving()); ++i) b.h().tick();
        ASSERT_TRUE(g->board().brdEventShown());
        b.h().tick(3);
        b.h().savePng(shot("event", board));
        // The board as every later load finds it.
        g->board().iBoardPhase_ = QUIET_PHASE;
        g->board().brdApplyPathChange();
        // The ends are left out: only squares strictly between start and end must have lost their
        // cookies.
        for (i32 s = start + 1; s < end; ++s)
            EXPECT_FALSE(g->board().aBoardPath_.paSquareFlags_[size_t(s)] & SQUARE_COOKIE) << s;
        // Player 1 had stopped on e, inside the replaced stretch, and must now stand at its end.
        EXPECT_EQ(b.field(1, PLAYER_SQUARE), end);
        g->board().brdCameraFollow(path);
        settle(b);
        b.h().savePng(shot("changed", board));
        // A ride: on at the route's start, off at its end.
        b.place(1, start - 1);
        // The counter runs on from the earlier move, so the ride is measured as a difference.
        const i32 moved = b.field(1, PLAYER_SQUARES_MOVED);
        g->board().brdTokenStartMove(b.token(1), 2);
        bool shotRide = false;
        // Idle counts as arrival only from the seventh pass on, so a token that has not set off
        // yet does not end the loop.
        for (int i = 0; i < 600 && !(b.token(1)->actGetState() == TOKEN_STATE_IDLE && i > 5); ++i) {
            const bool riding = b.token(1)->actGetState() == TOKEN_STATE_RIDE;
            // A mover tells by its own state that it is carrying the token; for other kinds the
            // token's path point tells it.
            const bool carried = path->actGetKind() == ACTOR_KIND_BOARD_PATH_MOVER ? path->actGetState() == 5
                                                                                     : b.field(1, PLAYER_PATH_POINT) >= 4;
            if (riding && carried && !shotRide) {
                b.h().tick(3);
                b.h().savePng(shot("ride", board));
                shotRide = true;
            }
            b.h().tick();
        }
        EXPECT_TRUE(shotRide);
        EXPECT_EQ(b.field(1, PLAYER_SQUARE), end);
        // The squares ridden over count as moved: with start 5 and end 9, going from 4 to 9 adds
        // 5, though the move asked for 2.
        EXPECT_EQ(b.field(1, PLAYER_SQUARES_MOVED) - moved, end - start + 1);
    }
}
