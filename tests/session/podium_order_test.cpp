// The board game's results screen draws the place message right after the
// first place's token, so the tokens of the second and third places stand
// in front of it where they meet.
#include "frontend/frontend.h"
#include "engine/image.h"
#include "engine/spritebank.h"
#include "tests/support/mgsession.h"
#include "tools/writers/spritebank.h"

#include <vector>

TEST_F(MGTEST, PodiumTokensOfSecondAndThirdStandInFrontOfThePlaceMessage) {
    g()->frontend().menuShowResults(1, 0, 2);
    frames(3);
    SPRITEBANK* podium = g()->gameGetBank(18);
    ASSERT_NE(podium, nullptr);
    // A podium whose first place stands at its anchor (the message then fills
    // the lower half, centred 600 px down) and whose second and third places
    // stand on the message.
    SPRWBANK w;
    w.modules = {{0, 0, 1, 1}};
    w.frames = {{1, 1, 0, 0, {{0, 0, 0, 0}, {0, 0, 200, 0}, {0, 0, 200, 0}}}};
    w.anims = {{{{0, 0}}}};
    w.flags = sprwFlagsFor(w);
    const std::vector<u8> bytes = sprwWrite(w);
    ASSERT_TRUE(podium->sprLoad(bytes.data(), bytes.size()));

    const i32 sw = g()->iScreenW_, sh = g()->iScreenH_;
    ASSERT_EQ(sh, 800);
    std::unique_ptr<IMAGE> image = imgCreate(sw, sh);
    // Where the second place's token meets the message's middle.
    auto window = [&]() {
        g()->frontend().menuDrawResults(image->imgGetCanvas());
        const u16* px = image->imgPixels16();
        std::vector<u16> out;
        for (i32 y = 585; y < 600; ++y)
            for (i32 x = sw / 2 - 8; x < sw / 2 + 8; ++x) out.push_back(px[size_t(y * sw + x)]);
        return out;
    };
    const std::vector<u16> withTokens = window();
    ACTOR* second = g()->apTokens_[g()->g_aPlaces[1]].get();
    ACTOR* third = g()->apTokens_[g()->g_aPlaces[2]].get();
    const i32 a2 = second->actGetAnimation(), a3 = third->actGetAnimation();
    second->actSetAnimation(-1);
    third->actSetAnimation(-1);
    const std::vector<u16> messageOnly = window();
    second->actSetAnimation(a2);
    third->actSetAnimation(a3);
    EXPECT_NE(withTokens, messageOnly) << "the message covers the tokens behind it";
}
