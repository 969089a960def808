// The ring throw played through the session: to its end with the human
// throwing, over many seeds; and waiting for an idle human, since it has no
// clock.
#include "minigames/session/session.h"
#include "minigames/ring_throw/ring_throw.h"
#include "tests/support/playthrough.h"

namespace {

KEYMASK thrower(int n) { return n % 40 == 21 ? KEY_0 : n % 4 == 0 ? KEY_CONFIRM : 0; }

GLIMBO_PLAY_CASES(RingThrow, playBlocks({{.name = "Throwing", .id = MINIGAME_RING_THROW, .script = thrower, .from = 1,
                                          .to = 20, .maxFrames = 4000, .again = {1, 5, 6, 10, 11, 15, 16, 20},
                                          .againFresh = true}},
                                        5));

// Nothing ends the game but the human's throws: an idle human finds it
// waiting for him, his icons shown.
TEST_F(MGPLAYTEST, RingThrowWaitsForAnIdleHuman) {
    for (u64 seed = 1; seed <= 20; ++seed) {
        hlSeedRandom(seed);
        enter(MINIGAME_RING_THROW);
        frames(200); // the countdown and the computers' throws of round 1
        auto* mg = dynamic_cast<RINGTHROW*>(g()->session().pMgRunning_.get());
        ASSERT_NE(mg, nullptr);
        EXPECT_EQ(g()->session().iMgPhase_, MG_PHASE_PLAY) << seed;
        EXPECT_EQ(mg->byMg4RoundState_, MG4_ROUND_AIM) << seed;
        EXPECT_EQ(mg->iMg4RoundsLeft_, 10) << seed;
        EXPECT_EQ(g()->tchZone(3)->iIcon_, 13) << seed;
        leave();
    }
}

} // namespace
