// The pad race played through the session to its end over many seeds, the
// human idle and the human walking and launching.
#include "minigames/pad_race/pad_race.h"
#include "tests/support/playthrough.h"

#include <map>

namespace {

// Walks one way for a while, then the other, launching every few frames and
// boosting now and then.
KEYMASK racer(int n) {
    KEYMASK keys = (n / 25) % 2 ? KEY_LEFT : KEY_RIGHT;
    if (n % 6 == 0) keys |= KEY_CONFIRM;
    if (n % 200 == 50) keys |= KEY_0;
    return keys;
}

// There is no clock: the computers' routes of at most 23 launches end it.
constexpr int kMaxFrames = 6000;

TEST_F(MGPLAYTEST, PadRacePlaysToTheResultsTheSameForTheSameSeed) {
    for (SCRIPT script : {SCRIPT(nullptr), SCRIPT(racer)}) {
        std::map<u64, std::array<i32, 3>> first;
        for (u64 seed = 1; seed <= 20; ++seed) {
            const OUTCOME out = playToEnd(MINIGAME_PAD_RACE, seed, script, kMaxFrames);
            ASSERT_TRUE(out.finished) << seed;
            EXPECT_TRUE(out.permutation()) << seed;
            first[seed] = out.places;
        }
        for (u64 seed : {7u}) EXPECT_EQ(playToEnd(MINIGAME_PAD_RACE, seed, script, kMaxFrames).places, first[seed]);
    }
}

} // namespace
