// The decorations' random head start: 1 to 16 animation ticks, one draw of
// 0..15 for each listed actor of the event object A's kind or of an ambient
// kind, in the draw list's order; nothing for the other actors.
#include "board/board.h"
#include "tests/support/boardgame.h"
#include "tests/support/random_range.h"

#include "platform/headless/headless.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

std::tuple<i32, i32, i32, i32> animationState(const ACTOR* a) {
    return {a->iAnim_, a->iStep_, a->iStepTicks_, a->iAnimTicks_};
}

// The state of a's animation restarted and ticked n times.
std::tuple<i32, i32, i32, i32> afterTicks(ACTOR* a, i32 n) {
    a->actRestartAnimation();
    for (i32 i = 0; i < n; ++i) a->actAnimate();
    return animationState(a);
}

bool startsAhead(const ACTOR* a) {
    return a->actGetKind() == ACTOR_KIND_BOARD_EVENT_OBJECT_A || a->actGetKind() >= ACTOR_KIND_BOARD_AMBIENT_FIRST;
}

} // namespace

TEST(BoardScenePins, TheHeadStartIsOneToSixteenTicks) {
    TURNBOARD b(1, 480, 800, TURNBOARD::SAMPLE_BOARDS);
    ASSERT_TRUE(b.start());
    GAME* g = b.g();
    // The listed actors that start ahead; the first of them plays an
    // animation of the board's effects bank that tells 1, 2, 16 and 17 ticks
    // apart (the sample's decorations hold a single picture).
    std::vector<ACTOR*> ahead, others;
    for (ACTOR* a : g->board().aBoardScene_.apBoardActors_)
        if (a) (startsAhead(a) ? ahead : others).push_back(a);
    ASSERT_FALSE(ahead.empty());
    ASSERT_FALSE(others.empty());
    ACTOR* probe = ahead[0];
    const i32 probeAt = 0;
    probe->iBank_ = 4;
    bool tells = false;
    for (i32 anim = 0; anim < 32 && !tells; ++anim) {
        probe->actSetAnimation(anim);
        const auto one = afterTicks(probe, 1), two = afterTicks(probe, 2), sixteen = afterTicks(probe, 16),
                   seventeen = afterTicks(probe, 17);
        tells = one != two && one != sixteen && one != seventeen && sixteen != seventeen;
    }
    ASSERT_TRUE(tells) << "no animation of bank 4 tells the ticks apart";
    for (const auto& [draw, ticks] : {std::pair{rangeTop(0, 15), 16}, std::pair{pastTop(0, 15), 1}}) {
        SCOPED_TRACE(draw);
        const auto expected = afterTicks(probe, ticks);
        for (ACTOR* a : ahead) a->actRestartAnimation();
        std::vector<std::tuple<i32, i32, i32, i32>> before;
        for (ACTOR* a : others) before.push_back(animationState(a));
        std::vector<u32> draws(ahead.size(), 0u);
        draws[size_t(probeAt)] = draw;
        hlQueueRandom(draws);
        const u64 drawn = hlRandomCount();
        g->board().brdShuffleAnimations();
        EXPECT_EQ(hlRandomCount() - drawn, u64(ahead.size()));
        EXPECT_EQ(animationState(probe), expected);
        for (size_t i = 0; i < others.size(); ++i) EXPECT_EQ(animationState(others[i]), before[i]) << i;
    }
}
