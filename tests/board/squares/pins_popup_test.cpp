// The action popup: animation 8 of its bank for a purchase, an upgrade or a
// take-over and 12 for the board's event (none for any other type), shown
// at its board position less the camera, halfway on the step in the middle
// of its animation (the step count halved) and done once it has ended.
#include "board/board.h"
#include "tests/support/board_overdraw.h"
#include "tests/support/board_question.h"
#include "tests/support/boardgame.h"

#include <gtest/gtest.h>

TEST(BoardSquaresPopupPins, TheAnimationOfEachTypeItsMiddleAndItsPlace) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    g->board().iBoardPhase_ = QUIET_PHASE;
    // The camera away from the map's corner, at rest.
    b.place(1, 15);
    g->board().brdCameraFollow(b.token(1));
    b.h().tick(30);
    ASSERT_GT(g->board().fxCamShownX_, 0);
    ASSERT_GT(g->board().fxCamShownY_, 0);
    const struct {
        i32 type, anim;
    } cases[] = {
        {PROPERTY_ACTION_BUY, 8}, {PROPERTY_ACTION_UPGRADE, 8}, {PROPERTY_ACTION_TAKEOVER, 8}, {10, 12}, {2, -1},
    };
    const i32 x = (g->board().fxCamShownX_ >> 10) + g->iScreenW_ / 2, y = (g->board().fxCamShownY_ >> 10) + g->iScreenH_ / 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        g->board().brdShowPopup(c.type, x, y);
        ACTOR* popup = g->board().pBoardPopup_.get();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->actGetAnimation(), c.anim);
        if (c.anim < 0) continue;
        EXPECT_EQ(popup->actGetX(), x);
        EXPECT_EQ(popup->actGetY(), y);
        // Drawn at the middle of the screen.
        const std::vector<u16> shown = drawnAlone(g, [&](CANVAS* canvas) { g->board().brdDrawPopup(canvas); });
        expectDrawnThere(g, shown, [&](CANVAS* canvas, i32 dx, i32 dy) {
            popup->actSetPos(g->iScreenW_ / 2 + dx, g->iScreenH_ / 2 + dy);
            popup->actDraw(canvas);
            popup->actSetPos(x, y);
        });
        // Halfway once, on the middle step; done at the end.
        const i32 middle = popup->actGetStepCount() / 2;
        ASSERT_GT(middle, 0);
        i32 halfwayAt = -1, halfways = 0;
        for (i32 f = 0; f < 200 && !g->board().brdPopupDone(); ++f) {
            const i32 step = popup->actGetStep();
            g->board().brdUpdatePopup();
            if (g->board().brdPopupHalfway()) {
                ++halfways;
                halfwayAt = step;
            }
        }
        EXPECT_TRUE(g->board().brdPopupDone());
        EXPECT_EQ(halfways, 1);
        EXPECT_EQ(halfwayAt, middle);
    }
}

TEST(BoardSquaresPopupPins, APopupOrABridgeWhoseAnimationCannotEndPassesAtOnce) {
    // Without the pictures that play them (the popups' bank 4, the bridge's
    // own), a purchase's popup, the event's popup and the bridge coming down
    // pass at once, instead of holding the board for good.
    {
        SCOPED_TRACE("a purchase");
        TURNBOARD b;
        ASSERT_TRUE(b.start());
        GAME* g = b.g();
        g->gameFreeBank(4);
        resolveWhereTheyStand(b, 1, 9, 1);
        ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_PROPERTY_NEXT);
        for (int i = 0; i < 100 && g->board().iBoardPhase_ != BOARD_PHASE_ROUND_START; ++i) b.h().tick();
        EXPECT_EQ(g->board().iBoardPhase_, BOARD_PHASE_ROUND_START);
        EXPECT_EQ(g->board().brdMarkerGetOwner(g->board().brdPropertyMarker(9)), 1);
        EXPECT_EQ(b.field(1, PLAYER_COOKIES), 5); // bought once
    }
    for (const i32 kind : {ACTOR_KIND_BOARD_PATH_UNDERLAY, ACTOR_KIND_BOARD_PATH_ANIMATED}) {
        SCOPED_TRACE(kind == ACTOR_KIND_BOARD_PATH_ANIMATED ? "the bridge" : "the event's popup");
        TURNBOARD b(1, 480, 800, kind);
        ASSERT_TRUE(b.start());
        GAME* g = b.g();
        ACTOR* path = g->board().brdGetPathObject();
        ASSERT_NE(path, nullptr);
        g->gameFreeBank(kind == ACTOR_KIND_BOARD_PATH_ANIMATED ? path->iBank_ : 4);
        g->board().brdSetPhase(BOARD_PHASE_EVENT);
        ASSERT_EQ(g->board().iBoardPhase_, BOARD_PHASE_EVENT);
        int frames = 0;
        for (; frames < 100 && !g->board().brdEventShown(); ++frames) b.h().tick();
        EXPECT_TRUE(g->board().brdEventShown());
        b.press(KEY_CONFIRM);
        EXPECT_EQ(g->iBoardReturn_, BOARD_RETURN_EVENT);
    }
}
