// The results screen's animations: the sparkles, two when the first row's
// bar is full, one when the second's is, none for the third, each kept at
// its row's foot; and the tokens' result animations, which start again
// whenever they end.
#include "minigames/session/session.h"
#include "tests/support/mgsession.h"

#include "engine/actor.h"
#include "engine/spritebank.h"

#include <algorithm>

TEST_F(MGTEST, TheFirstTwoRowsSparkleWhenTheirBarsAreFull) {
    enterStandIn(MINIGAME_BLOCK_TOWER);
    ASSERT_TRUE(untilPlay());
    g()->session().mgFinishRanked(1, 0, 2);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_RESULTS);
    GAME* game = g();
    const i32 w = game->iScreenW_, hh = game->iScreenH_;
    // The rows' layout under the two title lines.
    game->txtSelectFont(0);
    const i32 lh = game->iFontHeight_;
    const SPRITEBANK* c1 = game->gameGetBank(9);
    const i32 iw = c1->sprGetStepWidth(1, 0);
    const i32 ih = std::max(c1->sprGetStepHeight(1, 0), game->gameGetBank(10)->sprGetStepHeight(1, 0));
    const i32 bh = ih * 4 / 5;
    i32 total = 2 * lh + hh / 30;
    for (i32 place = 0; place < 3; ++place)
        total += game->gameGetBank(game->apTokens_[g()->g_aPlaces[place]]->iBank_)->sprGetStepHeight(1, 0);
    const i32 first = (hh - total) / 2 + 2 * lh + hh / 30;
    auto foot = [&](i32 row) { return first + row * ih + ih / 2 + bh / 2; };
    auto busy = [&] {
        i32 n = 0;
        for (const auto& a : game->papOverlays_) n += a->actGetAnimation() != ACTOR_ANIM_NONE;
        return n;
    };
    auto at = [&](i32 slot) {
        const ACTOR* a = game->papOverlays_[size_t(slot)].get();
        return std::pair<i32, i32>(a->actGetX(), a->actGetY());
    };

    int k = 0; // frames of the reveal after the pop-in
    for (int frame = 0; frame < 80 && k < 40; ++frame) {
        const i32 before = busy();
        frames(1);
        if (game->hudIsBoxPoppingIn()) continue;
        ++k;
        SCOPED_TRACE(k);
        const i32* fx = game->session().aMgRevealEffects_;
        if (k < 7) {
            EXPECT_TRUE(fx[0] == -1 && fx[1] == -1 && fx[2] == -1);
        } else if (k == 7) {
            ASSERT_GE(fx[0], 0);
            ASSERT_GE(fx[1], 0);
            EXPECT_NE(fx[0], fx[1]);
            EXPECT_EQ(fx[2], -1);
            EXPECT_EQ(game->papOverlays_[size_t(fx[0])]->iBank_, 42);
            EXPECT_EQ(game->papOverlays_[size_t(fx[0])]->actGetAnimation(), 0);
            EXPECT_EQ(at(fx[0]), std::make_pair((w - iw) / 2, foot(0)));
            EXPECT_EQ(at(fx[1]), std::make_pair((w - iw) / 2 + iw, foot(0)));
        } else if (k < 22) {
            EXPECT_EQ(fx[2], -1);
        } else if (k == 22) {
            ASSERT_GE(fx[2], 0);
            EXPECT_EQ(game->papOverlays_[size_t(fx[2])]->actGetAnimation(), 0);
            EXPECT_EQ(at(fx[2]), std::make_pair(w / 2, foot(1)));
        }
        // Nothing else starts a sparkle; the third row starts none.
        if (k != 7 && k != 22) {
            EXPECT_LE(busy(), before);
        }
    }
    EXPECT_EQ(k, 40);
}

TEST_F(MGTEST, TheTokensResultAnimationsStartAgainWhenTheyEnd) {
    enterStandIn(MINIGAME_BLOCK_TOWER);
    ASSERT_TRUE(untilPlay());
    g()->session().mgFinishRanked(1, 0, 2);
    GAME* game = g();
    // An animation of the character set that ends, on every token.
    ACTOR* token = game->apTokens_[1].get();
    const SPRITEBANK* bank = game->gameGetBank(token->iBank_);
    ASSERT_NE(bank, nullptr);
    constexpr i32 kEnds = 47;
    ASSERT_TRUE(bank->sprAnimEnds(kEnds));
    for (i32 p = 0; p < 3; ++p) game->apTokens_[size_t(p)]->actSetAnimation(kEnds);
    const i32 steps = bank->sprGetStepCount(kEnds);
    i32 ticks = 0;
    for (i32 s = 0; s < steps; ++s) ticks += std::max(1, i32(bank->sprGetStepTime(kEnds, s)));
    bool wrapped = false;
    for (i32 i = 0; i < 3 * ticks + 10; ++i) {
        const i32 before = token->actGetStep();
        game->session().mgUpdateResults();
        for (i32 p = 0; p < 3; ++p) {
            EXPECT_EQ(game->apTokens_[size_t(p)]->actGetAnimation(), kEnds);
            EXPECT_FALSE(game->apTokens_[size_t(p)]->actIsAnimationFinished()) << "tick " << i;
        }
        wrapped = wrapped || token->actGetStep() < before;
    }
    EXPECT_TRUE(wrapped);
}
