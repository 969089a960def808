// A token's step and facing from its square's directions: up, down, left or
// right by the walking speed, facing 2, 3, 4 or 5 (the walking animations),
// a later direction taking the facing, and half the vertical step on a
// diagonal; and on an even arrival at an event square, the token's
// animation (1 above the second event object, else 0) and the effect on the
// event object of that arrival; and a forced move's jump (animation 9, its
// effect 9), the token hidden, its landing (8 forward, 7 back, the effect
// 10) and its rest; and the animations the bonus sign and the start object
// play under a standing token and for the start's income.
#include "board/board.h"
#include "tests/support/boardgame.h"

#include "board/path.h"

#include <gtest/gtest.h>

#include <vector>

TEST(BoardWalkPins, EachDirectionsStepAndFacing) {
    const struct {
        const char* name;
        i32 flags, dx, dy, facing; // dx, dy in walking steps s, halves as 2
    } cases[] = {
        {"none", 0, 0, 0, -1},
        {"up", SQUARE_DIR_UP, 0, -2, 2},
        {"down", SQUARE_DIR_DOWN, 0, 2, 3},
        {"left", SQUARE_DIR_LEFT, -2, 0, 4},
        {"right", SQUARE_DIR_RIGHT, 2, 0, 5},
        {"up and right", SQUARE_DIR_UP | SQUARE_DIR_RIGHT, 2, -1, 5},
        {"down and left", SQUARE_DIR_DOWN | SQUARE_DIR_LEFT, -2, 1, 4},
        {"up and left", SQUARE_DIR_UP | SQUARE_DIR_LEFT, -2, -1, 4},
        {"down and right", SQUARE_DIR_DOWN | SQUARE_DIR_RIGHT, 2, 1, 5},
    };
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    constexpr i32 square = 5;
    b.place(1, square);
    i32& flags = g->board().aBoardPath_.paSquareFlags_[size_t(square)];
    const i32 kept = flags & ~SQUARE_DIR_MASK;
    for (i32 s : {16, 32}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << s);
            flags = kept | c.flags;
            g->board().iMoveStep_ = s;
            g->board().brdTokenSetDirection(b.token(1));
            EXPECT_EQ(b.field(1, PLAYER_DX), c.dx * s / 2);
            EXPECT_EQ(b.field(1, PLAYER_DY), c.dy * s / 2);
            EXPECT_EQ(b.field(1, PLAYER_FACING), c.facing);
        }
    }
}

TEST(BoardWalkPins, AnEvenEventArrivalShowsItsEffectOnItsObject) {
    const struct {
        i32 countBefore, object;
        bool aboveSecond; // the token stands above the second event object
        i32 anim;
    } cases[] = {{1, 0, true, 1}, {3, 1, false, 0}, {5, 2, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.countBefore + 1);
        TURNBOARD b;
        ASSERT_TRUE(b.start());
        GAME* g = b.g();
        g->board().iBoardPhase_ = QUIET_PHASE;
        g->board().iEventCount_ = c.countBefore;
        ACTOR* second = g->board().brdGetEventObject(1);
        ASSERT_NE(second, nullptr);
        // The token arrives at the event square 14, at y = the square's.
        const i32 y = g->board().aBoardPath_.paSquareY_[14];
        second->actSetPos(second->actGetX(), c.aboveSecond ? y + 1 : y);
        b.place(1, 13);
        ACTOR* t = b.token(1);
        g->board().brdTokenStartMove(t, 1);
        for (i32 f = 0; f < 100 && t->actGetState() != TOKEN_STATE_EVENT; ++f) b.h().tick();
        ASSERT_EQ(t->actGetState(), TOKEN_STATE_EVENT);
        EXPECT_EQ(g->board().iEventCount_, c.countBefore + 1);
        EXPECT_EQ(t->actGetAnimation(), c.anim);
        const ACTOR* object = g->board().brdGetEventObject(c.object);
        ASSERT_NE(g->board().pEventFx_, nullptr);
        EXPECT_EQ(g->board().pEventFx_->actGetAnimation(), 10);
        EXPECT_EQ(g->board().pEventFx_->actGetX(), object->actGetX());
        EXPECT_EQ(g->board().pEventFx_->actGetY(), object->actGetY());
    }
}

TEST(BoardWalkPins, AForcedMoveJumpsHidesAndLandsFacingItsWay) {
    const struct {
        i32 squares, landing;
    } cases[] = {{2, 8}, {-2, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.squares);
        TURNBOARD b;
        ASSERT_TRUE(b.start());
        GAME* g = b.g();
        g->board().iBoardPhase_ = QUIET_PHASE;
        b.place(1, 10);
        ACTOR* t = b.token(1);
        g->board().brdTokenStartJump(t, c.squares);
        ASSERT_NE(g->board().pJumpFx_, nullptr);
        EXPECT_EQ(g->board().pJumpFx_->actGetAnimation(), 9);
        EXPECT_EQ(g->board().pJumpFx_->actGetX(), t->actGetX());
        EXPECT_EQ(g->board().pJumpFx_->actGetY(), t->actGetY());
        // The token's animations, each change once, until it stands.
        std::vector<i32> anims = {t->actGetAnimation()};
        bool landingEffect = false;
        for (i32 f = 0; f < 300 && t->actGetState() != TOKEN_STATE_IDLE; ++f) {
            b.h().tick();
            if (t->actGetAnimation() != anims.back()) anims.push_back(t->actGetAnimation());
            landingEffect = landingEffect || g->board().pJumpFx_->actGetAnimation() == 10;
        }
        EXPECT_EQ(anims, (std::vector<i32>{9, ACTOR_ANIM_NONE, c.landing, 1}));
        EXPECT_TRUE(landingEffect);
        EXPECT_EQ(b.field(1, PLAYER_SQUARE), 10 + c.squares);
    }
}

TEST(BoardWalkPins, TheSquaresObjectsPlayUnderTheToken) {
    const struct {
        const char* name;
        i32 square;
        bool atStart; // the start's income runs rather than a standing frame
        i32 anim, next;
    } cases[] = {
        {"standing on the bonus", 2, false, 5, 0},
        {"standing on the start", 0, false, 6, 2},
        {"the start's income", 0, true, 7, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TURNBOARD b;
        ASSERT_TRUE(b.start());
        GAME* g = b.g();
        g->board().iBoardPhase_ = QUIET_PHASE;
        b.place(1, c.square);
        ACTOR* object = g->board().brdLayoutActor(g->board().aBoardPath_.papSquareActors_[size_t(c.square)]);
        ASSERT_NE(object, nullptr);
        object->actSetAnimation(0);
        if (c.atStart) g->board().brdTokenAtStart(b.token(1), 1);
        else g->board().brdTokenUpdate(b.token(1));
        EXPECT_EQ(object->actGetAnimation(), c.anim);
        EXPECT_EQ(object->iNextAnim_, c.next);
    }
}
