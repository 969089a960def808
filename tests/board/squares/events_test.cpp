// The board event: the seventh arrival on event squares starts it, once a
// game; its announcement after the popup; the path change on the loaded
// board and on every load after it; the ferry's patrol; and the rides on the
// three kinds of path object.
#include "minigames/session/session.types.h"
#include "board/board.h"
#include "tests/support/boardgame.h"

#include "engine/spritebank.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

constexpr i32 kBeforeEvent = 13; // the square before the first event square, where the route starts
constexpr i32 kRouteEnd = 17;

// One arrival of token 1 on the first event square.
void arrive(TURNBOARD& b) {
    b.g()->board().iBoardPhase_ = QUIET_PHASE;
    b.place(1, kBeforeEvent);
    b.g()->board().brdTokenStartMove(b.token(1), 1);
    b.walk(1);
}

// The board as the event leaves it, in a phase without a handler: its path
// object, whose route tokens from square 13 ride.
ACTOR* changedPath(GAME* g) {
    g->board().iBoardPhase_ = QUIET_PHASE;
    g->board().bEventDone_ = 1;
    g->board().brdApplyPathChange();
    return g->board().brdGetPathObject();
}

bool hasCookie(GAME* g, i32 s) { return (g->board().aBoardPath_.paSquareFlags_[size_t(s)] & SQUARE_COOKIE) != 0; }

} // namespace

TEST(BoardSquaresEvent, TheSeventhArrivalStartsTheEventOnceAGame) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    for (i32 k = 1; k <= 6; ++k) arrive(b);
    EXPECT_EQ(g->board().iEventCount_, 6);
    EXPECT_EQ(g->board().bEventDone_, 0);
    b.place(2, 5);
    g->board().brdTokenStartMove(b.token(2), 3); // walking when the event stops it
    arrive(b);
    ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_EVENT);
    EXPECT_EQ(g->board().iEventCount_, 7);
    EXPECT_EQ(g->board().bEventDone_, 1);
    EXPECT_EQ(g->board().iBoardMsgText_, BOARD_TABLE[0][BOARD_COL_EVENT_TEXT]);
    for (i32 p = 0; p < 3; ++p) {
        EXPECT_EQ(b.token(p)->actGetState(), TOKEN_STATE_IDLE);
        EXPECT_EQ(b.token(p)->actGetAnimation(), 1);
    }
    // The popup plays (the camera going to the path object first); the
    // announcement and its confirm wait for it.
    EXPECT_EQ(g->board().iBoardPopupType_, BOARD_POPUP_EVENT);
    int frames = 0;
    for (; frames < 200 && !g->board().brdEventShown(); ++frames) {
        g->inpPressKeys(KEY_CONFIRM);
        b.h().tick();
        ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_EVENT);
    }
    EXPECT_TRUE(g->board().brdEventShown());
    EXPECT_GT(frames, 6);
    // Later arrivals do nothing more (made from the first event square: one
    // from square 13 would board the path object there).
    g->board().iBoardPhase_ = QUIET_PHASE;
    const BOARDPATH& path = g->board().aBoardPath_;
    ASSERT_TRUE(path.paSquareFlags_[kBeforeEvent + 2] & SQUARE_EVENT);
    for (int k = 0; k < 2; ++k) {
        b.place(1, kBeforeEvent + 1);
        g->board().brdTokenStartMove(b.token(1), 1);
        ASSERT_TRUE(b.walk(1));
        EXPECT_EQ(b.field(1, PLAYER_SQUARE), kBeforeEvent + 2);
        EXPECT_EQ(g->board().iBoardPhase_, QUIET_PHASE);
        EXPECT_EQ(g->board().iEventCount_, 7);
    }
    // Confirm in the event leaves for the board's event minigame.
    g->board().iBoardPhase_ = BOARD_PHASE_EVENT;
    b.press(KEY_CONFIRM);
    EXPECT_EQ(g->iBoardReturn_, BOARD_RETURN_EVENT);
    EXPECT_EQ(g->iMgVariant_, MG_VARIANT_EVENT);
    EXPECT_EQ(g->iMinigame_, BOARD_TABLE[0][BOARD_COL_EVENT_MINIGAME]);
    EXPECT_NE(g->iGameState_, STATE_BOARD);
}

TEST(BoardSquaresEvent, ABoardWithoutEventObjectsStillCountsAndStarts) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    for (i32& object : g->board().aiEventObjects_) object = -1;
    for (i32 k = 1; k <= 7; ++k) arrive(b);
    EXPECT_EQ(g->board().iEventCount_, 7);
    EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_EVENT);
}

TEST(BoardSquaresEvent, ThePathChangeTakesTheStretchOverAndEveryLoadAppliesIt) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    ACTOR* road = g->board().brdGetPathObject();
    ASSERT_NE(road, nullptr);
    EXPECT_FALSE(g->board().brdIsActive(road));
    for (i32 s = kBeforeEvent; s <= kRouteEnd; ++s) EXPECT_TRUE(hasCookie(g, s)) << s;
    const struct {
        i32 from, to;
    } tokens[] = {{kBeforeEvent, kBeforeEvent}, {15, kRouteEnd}, {kRouteEnd, kRouteEnd}};
    i32 moved[3];
    for (i32 p = 0; p < 3; ++p) {
        b.place(p, tokens[p].from);
        b.token(p)->actSetState(TOKEN_STATE_WALK);
        moved[p] = b.field(p, PLAYER_SQUARES_MOVED);
    }
    g->board().bEventDone_ = 1;
    g->board().brdApplyPathChange();
    // Squares strictly inside the route lose their cookies.
    EXPECT_TRUE(hasCookie(g, kBeforeEvent));
    for (i32 s = 14; s <= 16; ++s) EXPECT_FALSE(hasCookie(g, s)) << s;
    EXPECT_TRUE(hasCookie(g, kRouteEnd));
    for (i32 p = 0; p < 3; ++p) {
        EXPECT_EQ(b.field(p, PLAYER_SQUARE), tokens[p].to);
        EXPECT_EQ(b.field(p, PLAYER_SQUARES_MOVED) - moved[p], tokens[p].to - tokens[p].from);
        EXPECT_EQ(b.token(p)->actGetState(), TOKEN_STATE_IDLE);
    }
    EXPECT_EQ(b.token(1)->actGetX(), g->board().aBoardPath_.paSquareX_[kRouteEnd]);
    // The road beneath the scene is on; event object C is gone.
    EXPECT_TRUE(g->board().brdIsActive(road));
    EXPECT_EQ(g->board().brdGetEventObject(2)->actGetAnimation(), ACTOR_ANIM_NONE);

    // The board loaded again (back from the boss, say) is changed again.
    g->iBoardReturn_ = BOARD_RETURN_BOSS;
    g->gameRequestState(STATE_BOARD_LOADING);
    ASSERT_TRUE(b.h().tickUntilState(STATE_BOARD_LOADING, 5));
    ASSERT_TRUE(b.h().tickUntilState(STATE_BOARD, 100));
    EXPECT_TRUE(g->board().brdIsActive(g->board().brdGetPathObject()));
    for (i32 s = 14; s <= 16; ++s) EXPECT_FALSE(hasCookie(g, s)) << s;
    EXPECT_TRUE(hasCookie(g, kBeforeEvent));
}

// A route whose first or last point lies on no square, or that ends before
// it starts, takes nothing over; one that does not end on a square carries
// no one.
TEST(BoardSquaresEvent, ARouteOffTheSquaresTakesNothingOver) {
    const struct {
        const char* name;
        i32 first[2], last[2];
        bool boards; // a token on the first point's square gets on
    } cases[] = {
        {"the first point on no square", {1000, 1000}, {192, 512}, false},
        {"the last point on no square", {448, 512}, {1000, 1000}, false},
        {"the route backwards", {192, 512}, {448, 512}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TURNBOARD b;
        ASSERT_TRUE(b.start());
        GAME* g = b.g();
        g->board().iBoardPhase_ = QUIET_PHASE;
        ACTOR* road = g->board().brdGetPathObject();
        const i32 n = road->actGetPropertyCount();
        road->actSetProperty(0, c.first[0]);
        road->actSetProperty(1, c.first[1]);
        road->actSetProperty(n - 2, c.last[0]);
        road->actSetProperty(n - 1, c.last[1]);
        const std::vector<i32> flags = g->board().aBoardPath_.paSquareFlags_;
        b.place(1, 15);
        g->board().bEventDone_ = 1;
        g->board().brdApplyPathChange();
        EXPECT_EQ(g->board().aBoardPath_.paSquareFlags_, flags);
        EXPECT_EQ(b.field(1, PLAYER_SQUARE), 15);
        // Token 2 walks over the first point's square (or the route's own).
        const i32 on = g->board().aBoardPath_.brdFindSquareAt(c.first[0], c.first[1], 0);
        b.place(2, (on < 0 ? kBeforeEvent : on) - 1);
        g->board().brdTokenStartMove(b.token(2), 2);
        bool boarded = false;
        for (int i = 0; i < 40; ++i, b.h().tick()) boarded = boarded || b.token(2)->actGetState() == TOKEN_STATE_BOARD;
        EXPECT_EQ(boarded, c.boards);
    }
}

// The path change steps every event prop on to its next animation and
// switches the decorations of its path object's kind: a bridge shows its
// parts, a road beneath the scene takes its obstacles away.
TEST(BoardSquaresEvent, ThePathChangeSwitchesTheDecorationsOfItsKind) {
    const struct {
        i32 kind, part, obstacle;
    } cases[] = {
        {ACTOR_KIND_BOARD_PATH_UNDERLAY, ACTOR_ANIM_NONE, ACTOR_ANIM_NONE},
        {ACTOR_KIND_BOARD_PATH_ANIMATED, 4, 0},
        {ACTOR_KIND_BOARD_PATH_MOVER, ACTOR_ANIM_NONE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TURNBOARD b(1, 480, 800, c.kind,
                    {turnBoardObject(ACTOR_KIND_BOARD_EVENT_PROP, 200, 300), turnBoardObject(ACTOR_KIND_BOARD_PATH_PART, 220, 300),
                     turnBoardObject(ACTOR_KIND_BOARD_PATH_OBSTACLE, 240, 300)});
        ASSERT_TRUE(b.start());
        GAME* g = b.g();
        g->board().iBoardPhase_ = QUIET_PHASE;
        g->board().bEventDone_ = 1;
        g->board().brdApplyPathChange();
        std::set<i32> seen;
        for (const ACTOR* a : g->board().aBoardScene_.apBoardActors_) {
            if (!a) continue;
            const i32 kind = a->actGetKind();
            if (kind == ACTOR_KIND_BOARD_EVENT_PROP) EXPECT_EQ(a->actGetAnimation(), 1);
            else if (kind == ACTOR_KIND_BOARD_PATH_PART) EXPECT_EQ(a->actGetAnimation(), c.part);
            else if (kind == ACTOR_KIND_BOARD_PATH_OBSTACLE) EXPECT_EQ(a->actGetAnimation(), c.obstacle);
            else continue;
            seen.insert(kind);
        }
        EXPECT_EQ(seen.size(), 3u);
    }
}

// A bridge whose bank cannot play its animations to their end counts as
// down at once: the announcement shows and its confirm leaves.
TEST(BoardSquaresEvent, ABridgeThatCannotLowerCountsAsDown) {
    TURNBOARD b(1, 480, 800, ACTOR_KIND_BOARD_PATH_ANIMATED);
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    ACTOR* bridge = g->board().brdGetPathObject();
    ASSERT_NE(bridge, nullptr);
    i32 empty = 0;
    while (empty < SPRITE_BANK_COUNT && g->gameGetBank(empty)) ++empty;
    ASSERT_LT(empty, SPRITE_BANK_COUNT);
    bridge->iBank_ = empty;
    for (i32 k = 1; k <= 7; ++k) arrive(b);
    ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_EVENT);
    EXPECT_TRUE(g->board().brdEventShown());
    b.h().tick(12); // the camera settles on the bridge
    b.press(KEY_CONFIRM);
    EXPECT_EQ(g->iBoardReturn_, BOARD_RETURN_EVENT);
}

TEST(BoardSquaresEvent, TheFerryPatrolsBetweenItsBounds) {
    // Route x 448 to 192 and a frame 96 wide: it glides between 232 and
    // 312 and parks at 272.
    TURNBOARD b(1, 480, 800, ACTOR_KIND_BOARD_PATH_MOVER);
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    ACTOR* ferry = g->board().brdGetPathObject();
    ASSERT_EQ(ferry->actGetKind(), ACTOR_KIND_BOARD_PATH_MOVER);
    ASSERT_EQ(ferry->actGetBank()->sprGetStepWidth(ferry->actGetAnimation(), 0), 96);
    EXPECT_EQ(ferry->actGetState(), -1);
    g->board().iBoardPhase_ = QUIET_PHASE;
    g->board().bEventDone_ = 1;
    g->board().brdApplyPathChange();
    EXPECT_EQ(ferry->actGetState(), 1);
    EXPECT_EQ(ferry->actGetX(), 448);
    const struct {
        i32 state, x, until, at, after;
    } glides[] = {{1, 200, 2, 272, 2}, {6, 240, 3, 312, 3}, {5, 300, 4, 232, 4}, {2, 250, 2, 250, 2}};
    for (const auto& m : glides) {
        ferry->actSetState(m.state);
        ferry->actSetX(m.x);
        for (int i = 0; i < 20 && ferry->actGetState() == m.state && m.state != m.until; ++i) g->board().brdUpdatePathObject(ferry);
        EXPECT_EQ(ferry->actGetState(), m.after) << "from state " << m.state;
        EXPECT_EQ(ferry->actGetX(), m.at) << "from state " << m.state;
        EXPECT_EQ(ferry->actGetY(), 512);
    }
}

TEST(BoardSquaresEvent, TokensRideEveryKindOfPathObject) {
    for (i32 kind : {ACTOR_KIND_BOARD_PATH_UNDERLAY, ACTOR_KIND_BOARD_PATH_ANIMATED, ACTOR_KIND_BOARD_PATH_MOVER}) {
        SCOPED_TRACE(kind);
        TURNBOARD b(1, 480, 800, kind);
        ASSERT_TRUE(b.start());
        GAME* g = b.g();
        ACTOR* path = changedPath(g);
        b.place(1, 12);
        const i32 moved = b.field(1, PLAYER_SQUARES_MOVED), cookies = b.field(1, PLAYER_COOKIES);
        g->board().brdTokenStartMove(b.token(1), 2);
        std::set<i32> states, ferry;
        bool hidden = false;
        for (int i = 0; i < 600 && !(b.token(1)->actGetState() == TOKEN_STATE_IDLE && g->board().iCookieFxSquare_ == -1); ++i) {
            states.insert(b.token(1)->actGetState());
            ferry.insert(path->actGetState());
            if (b.token(1)->actGetState() == TOKEN_STATE_RIDE && b.token(1)->actGetAnimation() == ACTOR_ANIM_NONE)
                hidden = true;
            b.h().tick();
        }
        // On at square 13, off at the route's end: square 17, counted as a step.
        EXPECT_EQ(b.field(1, PLAYER_SQUARE), kRouteEnd);
        EXPECT_EQ(b.field(1, PLAYER_SQUARES_MOVED) - moved, kRouteEnd - 12);
        EXPECT_EQ(b.field(1, PLAYER_COOKIES), cookies + 2); // squares 13 and 17
        EXPECT_EQ(b.token(1)->actGetState(), TOKEN_STATE_IDLE);
        EXPECT_TRUE(states.count(TOKEN_STATE_BOARD) && states.count(TOKEN_STATE_RIDE));
        if (kind == ACTOR_KIND_BOARD_PATH_MOVER) {
            // It came for its rider, carried it out of sight and let it off.
            EXPECT_EQ(ferry, (std::set<i32>{1, 2, 3, 4, 5, 6}));
            EXPECT_TRUE(hidden);
        } else {
            EXPECT_FALSE(hidden);
        }
    }
}

TEST(BoardSquaresEvent, ARouteEndingOnNoSquareIsNotRiddenTheTokenWalksOn) {
    // The road's last leg shortened to end between squares: a token at its
    // first point walks on along the path instead.
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    ACTOR* path = changedPath(g);
    const i32 n = path->actGetPropertyCount();
    ASSERT_EQ(path->actGetProperty(n - 1), 512);
    path->actSetProperty(n - 1, 544); // up from (192, 576) to (192, 544)
    b.place(1, 12);
    const i32 moved = b.field(1, PLAYER_SQUARES_MOVED);
    g->board().brdTokenStartMove(b.token(1), 2);
    bool rode = false;
    for (int i = 0; i < 600 && !(b.token(1)->actGetState() == TOKEN_STATE_IDLE && g->board().iCookieFxSquare_ == -1); ++i) {
        rode |= b.token(1)->actGetState() == TOKEN_STATE_BOARD || b.token(1)->actGetState() == TOKEN_STATE_RIDE;
        b.h().tick();
    }
    EXPECT_FALSE(rode);
    EXPECT_EQ(b.token(1)->actGetState(), TOKEN_STATE_IDLE);
    EXPECT_EQ(b.field(1, PLAYER_SQUARE), 14);
    EXPECT_EQ(b.field(1, PLAYER_SQUARES_MOVED) - moved, 2);
    const BOARDPATH& squares = g->board().aBoardPath_;
    EXPECT_EQ(b.token(1)->actGetX(), squares.paSquareX_[14]);
    EXPECT_EQ(b.token(1)->actGetY(), squares.paSquareY_[14]);
}
