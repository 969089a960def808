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

class BlockDodgePlay : public MGPLAYTEST, public ::testing::WithParamInterface<std::tuple<i32, bool>> {};

TEST_P(BlockDodgePlay, EndsWithThePlacesAPermutationTheSameForTheSameSeed) {
    const auto [variant, scripted] = GetParam();
    playSeedsTheSameAgain(MINIGAME_BLOCK_DODGE, scripted ? dodger : nullptr, variant, kMaxFrames, false);
}

INSTANTIATE_TEST_SUITE_P(Variants, BlockDodgePlay,
                         ::testing::Combine(::testing::Values(MG_VARIANT_NORMAL, MG_VARIANT_EVENT), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Event" : "Normal") +
                                    (std::get<1>(info.param) ? "Scripted" : "Idle");
                         });

} // namespace
