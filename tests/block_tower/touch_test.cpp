// Minigame 1's play zones in both orientations, the jump a tap gives, and
// the icons hidden while floating or out.
#include "minigames/session/session.h"
#include "minigames/block_tower/block_tower.h"
#include "tests/support/mgsession.h"

TEST_F(MGTEST, TowerZonesInBothOrientationsJumpAndHideWhileFloatingOrOut) {
    struct CASE {
        i32 w, h;
        i32 pauseX, pauseY, powerY, jumpX, jumpY;
    };
    for (const CASE& c : {CASE{480, 800, 400, 80, 720, 400, 720}, CASE{800, 480, 720, 0, 400, 720, 400}}) {
        g()->gameResize(c.w, c.h);
        hlSeedRandom(3);
        enter(MINIGAME_BLOCK_TOWER);
        GAME* game = g();
        ASSERT_EQ(game->iTouchZoneCount_, 4) << c.w;
        auto at = [&](i32 slot, i32 x, i32 y) {
            const TOUCHZONE* z = game->tchZone(slot);
            return z->iX_ == x && z->iY_ == y && z->iW_ == 80 && z->iH_ == 80 && z->iKind_ == TOUCH_ZONE_BUTTON;
        };
        EXPECT_TRUE(at(0, c.pauseX, c.pauseY)) << c.w;
        EXPECT_TRUE(at(1, 0, c.powerY)) << c.w;
        EXPECT_TRUE(at(3, c.jumpX, c.jumpY)) << c.w;
        ASSERT_TRUE(untilPlay());
        frames(1);
        EXPECT_EQ(game->tchZone(1)->iIcon_, 20);
        EXPECT_EQ(game->tchZone(3)->iIcon_, 13);
        auto* t = dynamic_cast<BLOCKTOWER*>(game->session().pMgRunning_.get());
        ASSERT_TRUE(t);
        t->iMg1PusherState_ = MG1_PUSHER_RETURN; // no strike meanwhile
        ACTOR* human = game->session().papMgAvatars_[0].get();
        // A tap on the jump zone jumps.
        h().tap(c.jumpX + 40, c.jumpY + 40);
        frames(2);
        EXPECT_EQ(human->actGetProperty(MG1_PROP_STATE), MG1_PLAYER_JUMP) << c.w;
        // A tap on the power zone floats: the icons go.
        h().tap(40, c.powerY + 40);
        frames(2);
        EXPECT_EQ(human->actGetProperty(MG1_PROP_STATE), MG1_PLAYER_FLOAT) << c.w;
        frames(1);
        EXPECT_EQ(game->tchZone(1)->iIcon_, -1);
        EXPECT_EQ(game->tchZone(3)->iIcon_, -1);
        // Out, they stay hidden.
        game->session().mgClearBoost(0);
        human->actSetProperty(MG1_PROP_STATE, MG1_PLAYER_OUT);
        frames(1);
        EXPECT_EQ(game->tchZone(3)->iIcon_, -1);
        game->session().mgFree();
        game->iGameState_ = game->iNextGameState_ = STATE_MENU;
    }
}
