// The hole whack played through the session to its end in each of its
// looks over many seeds, the human idle and the human striking.
#include "minigames/hole_whack/hole_whack.h"
#include "tests/support/playthrough.h"

#include <map>
#include <tuple>

namespace {

// A strike every few frames, walking the keys round the pad.
KEYMASK whacker(int n) { return n % 4 == 0 ? KEYMASK(1) << (1 + (n / 4) % 9) : 0; }

// 30 seconds of play after the countdown and the frozen start.
constexpr int kMaxFrames = 900;

// A look, and the human idle (false) or striking (true).
class HoleWhackPlay : public MGPLAYTEST, public ::testing::WithParamInterface<std::tuple<i32, bool>> {};

TEST_P(HoleWhackPlay, PlaysToTheResultsTheSameForTheSameSeed) {
    const i32 look = std::get<0>(GetParam());
    const SCRIPT script = std::get<1>(GetParam()) ? SCRIPT(whacker) : SCRIPT(nullptr);
    std::map<u64, OUTCOME> first;
    for (u64 seed = 1; seed <= 20; ++seed) {
        const OUTCOME out = playToEnd(MINIGAME_HOLE_WHACK, seed, script, kMaxFrames, look);
        ASSERT_TRUE(out.finished) << seed;
        EXPECT_TRUE(out.permutation()) << seed;
        first[seed] = out;
    }
    for (u64 seed : {3u, 20u}) {
        const OUTCOME again = playToEnd(MINIGAME_HOLE_WHACK, seed, script, kMaxFrames, look);
        EXPECT_EQ(again.places, first[seed].places) << seed;
        EXPECT_EQ(again.frames, first[seed].frames) << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, HoleWhackPlay, ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Bool()),
                         [](const auto& info) {
                             return "Look" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "Striking" : "Idle");
                         });

} // namespace
