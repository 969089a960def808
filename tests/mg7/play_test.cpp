// Block dodge played to the end through the session, normal and event
// variant, over many seeds, with the human idle and with scripted keys.
#include "tests/minigames/playthrough.h"

#include <tuple>

namespace {

constexpr int kMaxFrames = 20000;

// Steps, jumps and the ghost in turn.
KEYMASK dodger(int n) {
    static constexpr KEYMASK kKeys[] = {KEY_LEFT, KEY_RIGHT, KEY_CONFIRM, KEY_0, KEY_RIGHT, KEY_LEFT, KEY_CONFIRM};
    return n % 4 == 0 ? kKeys[(n / 4) % 7] : 0;
}

class BlockDodgePlay : public MGPLAYTEST, public ::testing::WithParamInterface<std::tuple<i32, bool, u64>> {};

TEST_P(BlockDodgePlay, EndsWithThePlacesAPermutationTheSameForTheSameSeed) {
    // Twenty seeds in two blocks of ten.
    const auto [variant, scripted, from] = GetParam();
    playSeedsTheSameAgain(MINIGAME_BLOCK_DODGE, scripted ? dodger : nullptr, variant, kMaxFrames, false, from, from + 9);
}

INSTANTIATE_TEST_SUITE_P(Variants, BlockDodgePlay,
                         ::testing::Combine(::testing::Values(MG_VARIANT_NORMAL, MG_VARIANT_EVENT), ::testing::Bool(),
                                            ::testing::Values(u64(1), u64(11))),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Event" : "Normal") +
                                    (std::get<1>(info.param) ? "Scripted" : "Idle") + "Seeds" +
                                    std::to_string(std::get<2>(info.param));
                         });

} // namespace
