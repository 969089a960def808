// Block tower played through the session to its end over many seeds, with
// the human idle and with scripted jumps and floats.
#include "tests/support/playthrough.h"

namespace {

KEYMASK jumper(int n) { return n % 173 == 40 ? KEY_0 : n % 9 == 0 ? KEY_CONFIRM : 0; }

class MG1PLAY : public MGPLAYTEST, public testing::WithParamInterface<u64> {};

TEST_P(MG1PLAY, EveryGameEndsWithThePlacesAPermutationAndTheSameForTheSameSeed) {
    const u64 seed = GetParam();
    for (SCRIPT script : {SCRIPT(nullptr), SCRIPT(jumper)}) {
        SCOPED_TRACE(testing::Message() << "scripted " << (script != nullptr) << " seed " << seed);
        const OUTCOME first = playToEnd(MINIGAME_BLOCK_TOWER, seed, script, 20000);
        ASSERT_TRUE(first.finished) << first.frames;
        EXPECT_TRUE(first.permutation());
        // Idle, the human stands still at the first strike: last.
        if (!script) {
            EXPECT_EQ(first.places[2], 0);
        }
        if (seed > 4) continue;
        const OUTCOME again = playToEnd(MINIGAME_BLOCK_TOWER, seed, script, 20000);
        EXPECT_EQ(again.frames, first.frames);
        EXPECT_EQ(again.places, first.places);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MG1PLAY, testing::Range<u64>(1, 21));

} // namespace
