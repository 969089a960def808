// The wheel grab's end on the clock: under a second left, however far one
// long frame takes the clock below it.
#include "minigames/session/session.h"
#include "minigames/wheel_grab/wheel_grab.h"
#include "tests/support/mgsession.h"

TEST_F(MGTEST, WheelGrabEndsUnderASecondEvenAfterAFrameThatStalled) {
    enter(MINIGAME_WHEEL_GRAB);
    ASSERT_TRUE(untilPlay());
    frames(13); // past the frozen start
    g()->session().iMgTimeLeft_ = 1063;
    frames(1); // 1000 ms left: still playing
    EXPECT_EQ(g()->session().iMgTimeLeft_, 1000);
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_PLAY);
    // A frame of 2.6 s (a stalled machine) takes the clock to -1600 ms.
    h().tick(1, 2600);
    ASSERT_LE(g()->session().iMgTimeLeft_, -1000);
    frames(1); // the update that reads it
    EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
}
