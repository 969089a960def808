// The countdown's digit, value by value: where it stands within each second
// (falling from the top, resting in the middle from half-way), and the
// moment the start signal takes over.
#include "minigames/session/session.h"
#include "tests/support/mgsession.h"

#include "engine/actor.h"

TEST_F(MGTEST, TheCountdownDigitFallsToTheMiddleAndTheSignalStartsUnderHalfASecond) {
    enterStandIn(MINIGAME_BLOCK_TOWER);
    GAME* game = g();
    ASSERT_EQ(game->session().iMgPhase_, MG_PHASE_COUNTDOWN);
    const i32 hh = game->iScreenH_;
    const struct {
        i32 left;      // the countdown after the update
        i32 y;         // the digit's y
        bool signal;   // the start signal has begun
    } cases[] = {
        {3998, hh - 998 * hh / 1000, false},
        {3600, hh - 600 * hh / 1000, false},
        {3500, hh / 2, false},              // exactly the middle: not below it
        {3499, hh / 2, false},              // below the middle: held there
        {2000, hh / 2, false},
        {1999, hh - 999 * hh / 1000, false}, // the next digit starts at the top
        {1000, hh / 2, false},              // a whole second left: no signal yet
        {999, hh - 999 * hh / 1000, false},
        {500, hh / 2, false},               // half a second left: still the digit
        {499, hh, true},
        {0, hh, true},
        {-5, hh, true},                     // a long frame: the remainder takes the sign
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        game->session().iMgCountdown_ = MG_COUNTDOWN_MS - 1; // past the entering frame
        game->session().pMgCountdownActor_->actSetAnimation(-1);
        game->session().mgUpdateCountdown(MG_COUNTDOWN_MS - 1 - c.left);
        EXPECT_EQ(game->session().iMgCountdown_, c.signal ? -1 : c.left);
        EXPECT_EQ(game->session().iMgCountdownY_, c.y);
        EXPECT_EQ(game->session().pMgCountdownActor_->actGetAnimation(), c.signal ? 31 : -1);
    }
}
