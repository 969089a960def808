// Minigame 2's play zones in both orientations: the turn keys held while the
// stylus stays on their zone, sliding from one to the other, the boost.
#include "minigames/session/session.h"
#include "minigames/floor_paint/floor_paint.h"
#include "tests/support/mgsession.h"

TEST_F(MGTEST, PaintZonesHoldTheirTurnWhileTheStylusStaysAndSlideBetweenThem) {
    struct CASE {
        i32 w, h;
    };
    for (const CASE& c : {CASE{480, 800}, CASE{800, 480}}) {
        g()->gameResize(c.w, c.h);
        enter(MINIGAME_FLOOR_PAINT);
        GAME* game = g();
        ASSERT_EQ(game->iTouchZoneCount_, 5) << c.w;
        auto at = [&](i32 slot, i32 x, i32 y) {
            const TOUCHZONE* z = game->tchZone(slot);
            return z->iX_ == x && z->iY_ == y && z->iW_ == 80 && z->iH_ == 80 && z->iKind_ == TOUCH_ZONE_BUTTON;
        };
        EXPECT_TRUE(at(1, 0, c.h - 180)) << c.w;
        EXPECT_TRUE(at(3, 0, c.h - 80)) << c.w;
        EXPECT_TRUE(at(4, c.w - 80, c.h - 80)) << c.w;
        // Before play the turn icons are hidden.
        EXPECT_EQ(game->tchZone(3)->iIcon_, -1);
        ASSERT_TRUE(untilPlay());
        frames(13); // past the frozen frames at the start of play
        EXPECT_EQ(game->tchZone(1)->iIcon_, 20);
        EXPECT_EQ(game->tchZone(3)->iIcon_, 9);
        EXPECT_EQ(game->tchZone(4)->iIcon_, 5);
        const i32 y = c.h - 40;
        h().down(40, y);
        frames(2);
        EXPECT_TRUE(game->inpIsHeld(KEY_LEFT));
        EXPECT_EQ(game->tchZone(3)->iLit_, 1);
        h().move(c.w - 40, y);
        frames(1);
        EXPECT_FALSE(game->inpIsHeld(KEY_LEFT));
        EXPECT_TRUE(game->inpIsHeld(KEY_RIGHT));
        h().move(c.w / 2, c.h / 2);
        frames(1);
        EXPECT_FALSE(game->inpIsHeld(KEY_RIGHT));
        h().up(c.w / 2, c.h / 2);
        frames(1);
        // The power zone boosts the human's mover for 75 ticks.
        auto* fp = dynamic_cast<FLOORPAINT*>(game->session().pMgRunning_.get());
        ASSERT_TRUE(fp);
        h().tap(40, c.h - 140);
        frames(3);
        EXPECT_TRUE(game->session().mgIsBoosted(0)) << c.w;
        EXPECT_GT(fp->papMg2Movers_[0]->actGetProperty(MG2_PROP_BOOST), 0) << c.w;
        EXPECT_EQ(game->tchZone(1)->iIcon_, -1);
        game->session().mgFree();
        game->iGameState_ = game->iNextGameState_ = STATE_MENU;
    }
}
