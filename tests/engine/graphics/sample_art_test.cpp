// The sample art of the build's RES folder loads, and has the animations the
// game draws.
#include "engine/bytereader.h"
#include "engine/spritebank.h"
#include "gfx_fixture.h"
#include "sample_packs.h"

#include <gtest/gtest.h>


namespace {

TEST(SampleArt, BanksLoadWithTheirSheets) {
    auto banks = sampleBanks();
    auto pictures = samplePictures();
    ASSERT_EQ(banks.size(), 44u);
    for (size_t i = 0; i < banks.size(); ++i) {
        SPRITEBANK b;
        EXPECT_TRUE(banks[i].empty() || b.sprLoad(banks[i].data(), banks[i].size())) << "bank " << i;
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (i == 3) continue; // the anniversary picture: a plain PNG, decoded on its own
        PALIMAGE p;
        EXPECT_TRUE(pictures[i].empty() || p.sprPalLoad(pictures[i].data(), pictures[i].size())) << "picture " << i;
    }
    struct Use {
        int bank, picture;
        std::vector<int> anims;
    } uses[] = {{3, 4, {0}}, {40, 39, {18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}}};
    for (const auto& u : uses) {
        SPRITEBANK b;
        ASSERT_TRUE(b.sprLoad(banks[size_t(u.bank)].data(), banks[size_t(u.bank)].size())) << u.bank;
        b.sprSetOwnsImage(true);
        ASSERT_TRUE(b.sprLoadImage(pictures[size_t(u.picture)].data(), pictures[size_t(u.picture)].size()));
        for (int a : u.anims) {
            EXPECT_GT(b.sprGetStepWidth(a, 0), 0) << u.bank << "/" << a;
            TestCanvas t(200, 200);
            b.sprDrawStep(&t.c, a, 0, 100, 100, 0);
            EXPECT_GT(t.drawn(), 20u) << u.bank << "/" << a;
        }
    }
}

} // namespace

namespace {

// The rows [top, bottom] and columns [left, right] of what was drawn.
struct EXTENT {
    i32 left = -1, right = -1, top = -1, bottom = -1;
};
EXTENT drawnExtent(const TestCanvas& t, u16 background) {
    EXTENT e;
    for (i32 y = 0; y < t.h; ++y)
        for (i32 x = 0; x < t.w; ++x) {
            if (t.at(x, y) == background) continue;
            if (e.left < 0 || x < e.left) e.left = x;
            if (x > e.right) e.right = x;
            if (e.top < 0) e.top = y;
            e.bottom = y;
        }
    return e;
}

constexpr u16 kBackground = 0x0841; // a colour no sample picture has

// Pictures the game places at an edge of a bar or of the screen keep inside
// it: the results bars' caps are drawn at the bar's two ends (the medal at
// its left end x, the half disc at its right end x), the ring throw's meter
// by the width of its frame from the screen's right edge, the loading
// screen's runner climbs until its anchor is a quarter of its height above
// the screen.
TEST(SampleArt, PicturesPlacedAtAnEdgeStayInside) {
    for (i32 place = 0; place < 3; ++place) {
        auto caps = sampleBank(42, 41);
        ASSERT_TRUE(caps);
        for (const bool leftEnd : {true, false}) {
            TestCanvas t(200, 80, kBackground);
            caps->sprDrawStep(&t.c, 2 * place + (leftEnd ? 2 : 3), 0, 100, 40, 0);
            const EXTENT e = drawnExtent(t, kBackground);
            ASSERT_GE(e.left, 0) << place;
            if (leftEnd) EXPECT_GE(e.left, 100) << "place " << place << ": the medal sticks out left of the bar";
            else EXPECT_LE(e.right, 99) << "place " << place << ": the cap sticks out right of the bar";
        }
    }
    auto ring = sampleBank(19, 18);
    ASSERT_TRUE(ring);
    {
        constexpr i32 w = 480;
        TestCanvas t(w, 300, kBackground);
        ring->sprDrawFrame(&t.c, 27, w - ring->sprGetFrameWidth(27) - 1, 240, 0);
        const EXTENT e = drawnExtent(t, kBackground);
        ASSERT_GE(e.right, 0);
        EXPECT_LE(e.right, w - 1 - 4) << "the meter reaches the screen's edge";
    }
    auto runner = sampleBank(12, 10);
    ASSERT_TRUE(runner);
    for (i32 s = 0; s < runner->sprGetStepCount(10); ++s) {
        TestCanvas t(100, 200, kBackground);
        const i32 h = runner->sprGetStepHeight(10, s);
        runner->sprDrawStep(&t.c, 10, s, 20, 100 + (-h) / 4, 0);
        const EXTENT e = drawnExtent(t, kBackground);
        ASSERT_GE(e.top, 0) << s;
        EXPECT_GE(e.top, 100) << "step " << s << ": the runner ends its climb cut at the top";
    }
}

// The HUD's digits read on any ground: every white pixel of a digit is
// outlined, none borders the ground.
TEST(SampleArt, HudDigitsAreOutlinedAllRound) {
    auto digits = sampleBank(40, 39);
    ASSERT_TRUE(digits);
    constexpr u16 kWhite = 0xFFFF;
    for (i32 a = 18; a <= 27; ++a) {
        TestCanvas t(40, 40, kBackground);
        digits->sprDrawStep(&t.c, a, 0, 10, 10, 0);
        size_t white = 0, bare = 0;
        for (i32 y = 1; y < t.h - 1; ++y)
            for (i32 x = 1; x < t.w - 1; ++x) {
                if (t.at(x, y) != kWhite) continue;
                ++white;
                for (i32 dy = -1; dy <= 1; ++dy)
                    for (i32 dx = -1; dx <= 1; ++dx) bare += t.at(x + dx, y + dy) == kBackground;
            }
        EXPECT_GT(white, 0u) << a;
        EXPECT_EQ(bare, 0u) << "animation " << a;
    }
}

} // namespace
