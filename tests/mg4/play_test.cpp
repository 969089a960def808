// The ring throw played through the session: to its end with the human
// throwing, over many seeds; and waiting for an idle human, since it has no
// clock.
#include "minigames/ring_throw/ring_throw.h"
#include "tests/minigames/playthrough.h"

#include <map>

namespace {

KEYMASK thrower(int n) { return n % 40 == 21 ? KEY_0 : n % 4 == 0 ? KEY_CONFIRM : 0; }

constexpr int kMaxFrames = 4000;

TEST_F(MGPLAYTEST, RingThrowPlaysToTheResultsTheSameForTheSameSeed) {
    std::map<u64, std::array<i32, 3>> first;
    for (u64 seed = 1; seed <= 20; ++seed) {
        const OUTCOME out = playToEnd(MINIGAME_RING_THROW, seed, thrower, kMaxFrames);
        ASSERT_TRUE(out.finished) << seed;
        EXPECT_TRUE(out.permutation()) << seed;
        first[seed] = out.places;
    }
    for (u64 seed : {4u}) EXPECT_EQ(playToEnd(MINIGAME_RING_THROW, seed, thrower, kMaxFrames).places, first[seed]);
}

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
