// The wheel grab played through the session to its end, the human idle and
// tapping, over many seeds.
#include "tests/support/playthrough.h"

#include <string>
#include <tuple>

namespace {

KEYMASK tapper(int n) { return n % 150 == 7 ? KEY_0 : n % 3 == 0 ? KEY_CONFIRM : 0; }

// 45 seconds at 63 ms a frame, the countdown and the frozen start.
constexpr int kMaxFrames = 45000 / 63 + 200;

// Twenty seeds in blocks of five, idle and tapping.
class WheelGrabPlay : public MGPLAYTEST, public ::testing::WithParamInterface<std::tuple<bool, u64>> {};

TEST_P(WheelGrabPlay, PlaysToTheResultsTheSameForTheSameSeed) {
    const auto [scripted, from] = GetParam();
    playSeedsTheSameAgain(MINIGAME_WHEEL_GRAB, scripted ? tapper : nullptr, MG_VARIANT_NORMAL, kMaxFrames, false, from,
                          from + 4);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WheelGrabPlay,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(u64(1), u64(6), u64(11), u64(16))),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Tapping" : "Idle") + "Seeds" +
                                    std::to_string(std::get<1>(info.param));
                         });

} // namespace
