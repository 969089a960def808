// The sample art of the build's RES folder loads, and has the animations the
// game draws.
#include "engine/bytereader.h"
#include "engine/spritebank.h"
#include "gfx_fixture.h"
#include "sample_packs.h"

#include <gtest/gtest.h>


namespace {

// Loads each bank and picture by itself first, then joins two banks to their pictures and draws
// the listed animations.
TEST(SampleArt, BanksLoadWithTheirSheets) {
    auto banks = sampleBanks();
    auto pictures = samplePictures();
    // Fatal, because bank 40 is indexed below without another bounds check.
    ASSERT_EQ(banks.size(), 44u);
    for (size_t i = 0; i < banks.size(); ++i) {
        SPRITEBANK b;
        // An empty entry passes without a load; the message names the index of one that fails.
        EXPECT_TRUE(banks[i].empty() || b.sprLoad(banks[i].data(), banks[i].size())) << "bank " << i;
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (i == 3) continue; // the anniversary picture: a plain PNG, decoded on its own
        PALIMAGE p;
        EXPECT_TRUE(pictures[i].empty() || p.sprPalLoad(pictures[i].data(), pictures[i].size())) << "picture " << i;
    }
    // Each bank with the picture that holds its pixels, and the animations to draw from the pair.
    struct Use {
        int bank, picture;
        std::vector<int> anims;
    } uses[] = {{3, 4, {0}}, {40, 39, {18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}}};
    for (const auto& u : uses) {
        SPRITEBANK b;
        // Unlike in the loops above, an empty entry gets no pass here.
        ASSERT_TRUE(b.sprLoad(banks[size_t(u.bank)].data(), banks[size_t(u.bank)].size())) << u.bank;
        b.sprSetOwnsImage(true);
        ASSERT_TRUE(b.sprLoadImage(pictures[size_t(u.picture)].data(), pictures[size_t(u.picture)].size()));
        for (int a : u.anims) {
            EXPECT_GT(b.sprGetStepWidth(a, 0), 0) << u.bank << "/" << a;
            // A new canvas for each animation, so pixels from the one before cannot count.
            TestCanvas t(200, 200);
            b.sprDrawStep(&t.c, a, 0, 100, 100, 0);
            EXPECT_GT(t.drawn(), 20u) << u.bank << "/" << a;
        }
    }
}

} // namespace
