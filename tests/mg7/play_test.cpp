// Block dodge played to the end through the session, normal and event
// variant, over many seeds, with the human idle and with scripted keys.
#include "tests/minigames/play_to_end.h"

#include <algorithm>

namespace {

constexpr KEYMASK kScript[] = {KEY_LEFT, KEY_RIGHT, KEY_CONFIRM, KEY_0, KEY_RIGHT, KEY_LEFT, KEY_CONFIRM};

} // namespace

class MG7PLAY : public MGPLAYTEST {};

TEST_F(MG7PLAY, EveryGameEndsWithThePlacesAPermutationAndTheSameForTheSameSeed) {
    struct CASE {
        i32 variant;
        bool scripted;
    };
    const CASE cases[] = {{MG_VARIANT_NORMAL, false}, {MG_VARIANT_NORMAL, true}, {MG_VARIANT_EVENT, false},
                          {MG_VARIANT_EVENT, true}};
    for (const CASE& c : cases) {
        const std::span<const KEYMASK> keys = c.scripted ? std::span<const KEYMASK>(kScript) : std::span<const KEYMASK>();
        for (u64 seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << "variant " << c.variant << " scripted " << c.scripted << " seed " << seed);
            restart();
            const MGOUTCOME first = play(seed, MINIGAME_BLOCK_DODGE, c.variant, keys, 20000);
            ASSERT_TRUE(first.ended) << first.frames;
            if (c.variant == MG_VARIANT_NORMAL) {
                std::array<i32, 3> sorted = first.places;
                std::sort(sorted.begin(), sorted.end());
                EXPECT_EQ(sorted, (std::array<i32, 3>{0, 1, 2}));
            } else {
                // Back to the board, the clock left for it to read.
                EXPECT_EQ(g()->iMinigame_, MINIGAME_NONE);
            }
            if (seed > 4) continue;
            restart();
            const MGOUTCOME again = play(seed, MINIGAME_BLOCK_DODGE, c.variant, keys, 20000);
            EXPECT_EQ(again.frames, first.frames);
            EXPECT_EQ(again.places, first.places);
            EXPECT_EQ(again.clock, first.clock);
        }
    }
}
