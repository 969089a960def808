// The walk zones hold their keys in play only: in the instructions slots 3
// and 4 are the scroll buttons, and holding them walks nobody.
#include "minigames/session/session.h"
#include "tests/support/mgsession.h"

TEST_F(MGTEST, PadRaceScrollButtonsOfTheInstructionsWalkNobody) {
    // From the demo to the instructions, with a hold on each scroll button.
    enter(MINIGAME_PAD_RACE, MG_VARIANT_NORMAL, false, true);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_DEMO);
    g()->session().iMgTimeLeft_ = 500;
    for (int i = 0; i < 20 && g()->session().iMgPhase_ != MG_PHASE_INSTRUCTIONS; ++i) frames(1);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_INSTRUCTIONS);
    frames(4); // past the phase's input block
    for (i32 slot : {3, 4}) {
        const TOUCHZONE* z = g()->tchZone(slot);
        ASSERT_NE(z, nullptr);
        ASSERT_EQ(z->iKind_, TOUCH_ZONE_BUTTON) << slot;
        const i32 x = z->iX_ + z->iW_ / 2, y = z->iY_ + z->iH_ / 2;
        h().down(x, y);
        frames(1);
        for (int i = 0; i < 3; ++i) {
            h().move(x, y);
            frames(1);
            EXPECT_FALSE(g()->inpIsHeld(KEY_LEFT)) << "slot " << slot;
            EXPECT_FALSE(g()->inpIsHeld(KEY_RIGHT)) << "slot " << slot;
        }
        EXPECT_TRUE(g()->inpIsHeld(slot == 3 ? KEY_UP : KEY_DOWN)) << "slot " << slot;
        h().up(x, y);
        frames(1);
    }
}
