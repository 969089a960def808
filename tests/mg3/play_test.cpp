// The wheel grab played through the session to its end, the human idle and
// tapping, over many seeds.
#include "tests/minigames/playthrough.h"

#include <map>

namespace {

KEYMASK tapper(int n) { return n % 150 == 7 ? KEY_0 : n % 3 == 0 ? KEY_CONFIRM : 0; }

TEST_F(MGPLAYTEST, WheelGrabPlaysToTheResultsTheSameForTheSameSeed) {
    // 45 seconds at 63 ms a frame, the countdown and the frozen start.
    constexpr int kMaxFrames = 45000 / 63 + 200;
    for (SCRIPT script : {SCRIPT(nullptr), SCRIPT(tapper)}) {
        std::map<u64, std::array<i32, 3>> first;
        for (u64 seed = 1; seed <= 20; ++seed) {
            const OUTCOME out = playToEnd(MINIGAME_WHEEL_GRAB, seed, script, kMaxFrames);
            ASSERT_TRUE(out.finished) << seed;
            EXPECT_TRUE(out.permutation()) << seed;
            first[seed] = out.places;
        }
        for (u64 seed : {11u}) EXPECT_EQ(playToEnd(MINIGAME_WHEEL_GRAB, seed, script, kMaxFrames).places, first[seed]);
    }
}

} // namespace
