// A boost asked for while the human's mover is dazed: the P-cookie it
// spent buys the boost once the daze is over, whatever turn keys are held
// meanwhile, and the power icon comes back after it.
#include "minigames/session/session.h"
#include "board/board.h"
#include "minigames/floor_paint/floor_paint.h"
#include "tests/support/mgsession.h"

TEST_F(MGTEST, ABoostAskedForWhileDazedComesAfterTheDazeWithATurnKeyHeld) {
    hlSeedRandom(5);
    enter(MINIGAME_FLOOR_PAINT);
    ASSERT_TRUE(untilPlay());
    frames(13); // past the frozen start
    auto* fp = dynamic_cast<FLOORPAINT*>(g()->session().pMgRunning_.get());
    ASSERT_NE(fp, nullptr);
    ACTOR* human = fp->papMg2Movers_[0].get();
    ACTOR* token = g()->apTokens_[0].get();
    g()->board().brdTokenSetPCookies(token, 2);
    human->actSetProperty(MG2_PROP_DAZE, 6);
    press(KEY_0);
    frames(1);
    EXPECT_EQ(g()->board().brdTokenGetPCookies(token), 1);
    EXPECT_EQ(human->actGetProperty(MG2_PROP_BOOST), 0); // still dazed
    // Left held from the next frame on, through the rest of the daze.
    g()->inpHoldKeys(KEY_LEFT);
    i32 most = 0;
    for (int i = 0; i < 20; ++i) {
        frames(1);
        most = std::max(most, human->actGetProperty(MG2_PROP_BOOST));
    }
    EXPECT_GT(most, 0) << "the boost paid for never came";
    EXPECT_EQ(g()->board().brdTokenGetPCookies(token), 1) << "one P-cookie for one boost";
    g()->inpReleaseKeys(KEY_LEFT);
    frames(80);
    EXPECT_FALSE(g()->session().mgIsBoosted(0));
    EXPECT_EQ(g()->tchZone(1)->iIcon_, 20) << "the power icon shows again";
}
