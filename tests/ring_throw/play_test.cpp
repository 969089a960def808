// The ring throw played through the session: to its end with the human
// throwing, over many seeds; and waiting for an idle human, since it has no
// clock.
#include "minigames/ring_throw/ring_throw.h"
#include "tests/support/playthrough.h"

#include <map>

namespace {

KEYMASK thrower(int n) { return n % 40 == 21 ? KEY_0 : n % 4 == 0 ? KEY_CONFIRM : 0; }

constexpr int kMaxFrames = 4000;

// Twenty seeds in blocks of five.
class RingThrowPlay : public MGPLAYTEST, public ::testing::WithParamInterface<u64> {};

TEST_P(RingThrowPlay, PlaysToTheResultsTheSameForTheSameSeed) {
    playSeedsTheSameAgain(MINIGAME_RING_THROW, thrower, MG_VARIANT_NORMAL, kMaxFrames, false, GetParam(), GetParam() + 4);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RingThrowPlay, ::testing::Values(u64(1), u64(6), u64(11), u64(16)));

// Nothing ends the game but the human's throws: an idle human finds it
// waiting for him, his icons shown.
TEST_F(MGPLAYTEST, RingThrowWaitsForAnIdleHuman) {
    for (u64 seed = 1; seed <= 20; ++seed) {
        hlSeedRandom(seed);
        enter(MINIGAME_RING_THROW);
        frames(200); // the countdown and the computers' throws of round 1
        auto* mg = dynamic_cast<RINGTHROW*>(g()->pMgRunning_.get());
        ASSERT_NE(mg, nullptr);
        EXPECT_EQ(g()->iMgPhase_, MG_PHASE_PLAY) << seed;
        EXPECT_EQ(mg->byMg4RoundState_, MG4_ROUND_AIM) << seed;
        EXPECT_EQ(mg->iMg4RoundsLeft_, 10) << seed;
        EXPECT_EQ(g()->tchZone(3)->iIcon_, 13) << seed;
        leave();
    }
}

} // namespace
