// Platform climb played to the end through the session, normal and event
// variant, over many seeds, with the human idle and with scripted keys held.
#include "tests/minigames/playthrough.h"

#include <tuple>

namespace {

constexpr int kMaxFrames = 20000;

// Holds a jump, a walk or a side jump for three frames each; the boost once.
KEYMASK climber(int n) {
    static constexpr KEYMASK kHolds[] = {KEY_UP, KEY_LEFT, KEY_UP | KEY_RIGHT, KEY_RIGHT, KEY_UP | KEY_LEFT, 0, KEY_UP};
    GAME* g = gameInstance();
    if (n % 3 == 0) {
        g->inpReleaseKeys(KEY_UP | KEY_LEFT | KEY_RIGHT);
        g->inpHoldKeys(kHolds[(n / 3) % 7]);
    }
    return n == 40 ? KEY_0 : 0;
}

class PlatformClimbPlay : public MGPLAYTEST, public ::testing::WithParamInterface<std::tuple<i32, bool, u64>> {};

TEST_P(PlatformClimbPlay, EndsWithThePlacesAPermutationTheSameForTheSameSeed) {
    // Twenty seeds in two blocks of ten.
    const auto [variant, scripted, from] = GetParam();
    playSeedsTheSameAgain(MINIGAME_PLATFORM_CLIMB, scripted ? climber : nullptr, variant, kMaxFrames, true, from, from + 9);
}

INSTANTIATE_TEST_SUITE_P(Variants, PlatformClimbPlay,
                         ::testing::Combine(::testing::Values(MG_VARIANT_NORMAL, MG_VARIANT_EVENT), ::testing::Bool(),
                                            ::testing::Values(u64(1), u64(11))),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Event" : "Normal") +
                                    (std::get<1>(info.param) ? "Scripted" : "Idle") + "Seeds" +
                                    std::to_string(std::get<2>(info.param));
                         });

} // namespace
