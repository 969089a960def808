// Floor paint played through the session to its end over many seeds, with
// the human idle and steering with held turn keys.
#include "tests/support/playthrough.h"

namespace {

// Left for a while, straight, right for a while, straight.
KEYMASK steerer(int n) {
    const int k = n % 60;
    return k < 12 ? KEY_LEFT : k < 30 ? 0 : k < 45 ? KEY_RIGHT : 0;
}

class MG2PLAY : public MGPLAYTEST, public testing::WithParamInterface<u64> {};

TEST_P(MG2PLAY, EveryGameEndsOnTheClockWithThePlacesAPermutationAndTheSameForTheSameSeed) {
    const u64 seed = GetParam();
    // 45 s of 63 ms frames, the countdown and the frozen start.
    constexpr int kMaxFrames = 45000 / 63 + 200;
    for (SCRIPT script : {SCRIPT(nullptr), SCRIPT(steerer)}) {
        SCOPED_TRACE(testing::Message() << "scripted " << (script != nullptr) << " seed " << seed);
        const OUTCOME first = playToEnd(MINIGAME_FLOOR_PAINT, seed, script, kMaxFrames, MG_VARIANT_NORMAL, true);
        ASSERT_TRUE(first.finished) << first.frames;
        EXPECT_TRUE(first.permutation());
        if (seed > 4) continue;
        const OUTCOME again = playToEnd(MINIGAME_FLOOR_PAINT, seed, script, kMaxFrames, MG_VARIANT_NORMAL, true);
        EXPECT_EQ(again.frames, first.frames);
        EXPECT_EQ(again.places, first.places);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MG2PLAY, testing::Range<u64>(1, 21));

} // namespace
