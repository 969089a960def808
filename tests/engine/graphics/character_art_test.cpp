// The character banks of the sample data: the animations that the games wait
// on end, those that must run on loop, every frame has a piece to glow
// behind, and each colour set draws in its own colours.
#include "gfx_fixture.h"
#include "sample_packs.h"
#include "tests/support/shots.h"

#include <gtest/gtest.h>

#include "tests/support/anims.h"

#include <set>

namespace {

struct SET {
    int bank, picture, anims;
    std::set<int> mustEnd, mustLoop;
};

const SET kSets[] = {
    // The minigame set, the human's and the computer players'.
    {9, 10, 70, {12, 16, 17, 18, 21, 27, 28, 38, 39, 40, 42, 44, 47, 49, 50, 51, 54, 56, 63, 64},
     {4, 5, 6, 7, 8, 9, 10, 11, 15, 20, 29, 30, 31, 32, 33, 34, 35, 36, 37, 45, 46, 53, 66}},
    {10, 11, 70, {12, 16, 17, 18, 21, 27, 28, 38, 39, 40, 42, 44, 47, 49, 50, 51, 54, 56, 63, 64},
     {4, 5, 6, 7, 8, 9, 10, 11, 15, 20, 29, 30, 31, 32, 33, 34, 35, 36, 37, 45, 46, 53, 66}},
    // The board set: tokens standing, walking four ways, landing after a
    // forced move, the dice event's picture, the speakers' heads, third place
    // and the match-up list's versus mark.
    {12, 10, 22, {0, 1, 6, 7, 8, 11, 17, 21}, {2, 3, 4, 5, 10, 18}},
    {13, 11, 22, {0, 1, 6, 7, 8, 11, 17, 21}, {2, 3, 4, 5, 10, 18}},
};

TEST(CharacterArt, AnimationsEndOrLoopAsTheGamesNeed) {
    for (const SET& set : kSets) {
        auto b = sampleBank(set.bank, set.picture);
        ASSERT_TRUE(b) << set.bank;
        ASSERT_EQ(b->sAnimCount_, set.anims) << set.bank;
        for (int a : set.mustEnd) EXPECT_TRUE(animEnds(*b, a)) << set.bank << "/" << a;
        for (int a : set.mustLoop) EXPECT_TRUE(animLoops(*b, a)) << set.bank << "/" << a;
        for (int a = 0; a < set.anims; ++a)
            for (i32 s = 0; s < b->sprGetStepCount(a); ++s) {
                const i32 f = b->sprGetStepFrame(a, s);
                EXPECT_GE(b->sprGetPieceCount(f), 1) << set.bank << "/" << a << " step " << s;
                EXPECT_GT(b->sprGetStepWidth(a, s), 0) << set.bank << "/" << a;
                EXPECT_GT(b->sprGetStepHeight(a, s), 0) << set.bank << "/" << a;
            }
        // Frame 0 is the P-cookie badge, smaller than a figure.
        EXPECT_LT(b->sprGetFrameWidth(0), b->sprGetStepWidth(1, 0)) << set.bank;
    }
}

TEST(CharacterArt, TheTowerJumpRisesAndTheSideStepHasALength) {
    auto b = sampleBank(9, 10);
    ASSERT_TRUE(b);
    // The jump is drawn at its rise on its held last step, so landing on top
    // of the rise shows the figure where it was drawn.
    const i32 rise = b->sprGetAnimOffsetY(47);
    EXPECT_LT(rise, -20);
    EXPECT_EQ(b->sprGetStepOffsetY(47, b->sprGetStepCount(47) - 1), rise);
    EXPECT_GT(b->sprGetAnimDuration(39), 0);
}

TEST(CharacterArt, EachColourSetDrawsItsOwnFigure) {
    auto b = sampleBank(10, 11);
    ASSERT_TRUE(b);
    std::vector<std::vector<u16>> seen;
    for (i32 skin = 0; skin < 3; ++skin) {
        TestCanvas t(48, 48);
        b->sSkin_ = s16(skin);
        b->sprDrawStep(&t.c, 1, 0, 24, 44, 0);
        EXPECT_GT(t.drawn(), 300u) << skin;
        for (const auto& other : seen) EXPECT_NE(t.pixels(), other) << skin;
        seen.push_back(t.pixels());
    }
}

// A contact sheet of every animation's first step, the human's bank above
// the computer players' three colours, to look at.
TEST(CharacterArt, ContactSheet) {
    constexpr i32 cell = 44, cols = 35;
    TestCanvas t(cols * cell, 8 * cell, 0x8410);
    int row = 0;
    for (auto [bank, picture, skins] : {std::tuple{9, 10, 1}, std::tuple{10, 11, 3}}) {
        auto b = sampleBank(bank, picture);
        ASSERT_TRUE(b);
        for (i32 skin = 0; skin < skins; ++skin, row += 2) {
            b->sSkin_ = s16(skin);
            for (i32 a = 0; a < 70; ++a)
                b->sprDrawStep(&t.c, a, 0, (a % cols) * cell + cell / 2, (row + a / cols) * cell + cell - 2, 0);
        }
    }
    EXPECT_FALSE(shotSave("character_banks", t.pixels(), t.w, t.h).empty());
}

} // namespace
