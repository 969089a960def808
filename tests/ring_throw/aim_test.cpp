// While the human aims, the field shows only what stands on it: no mark
// where the ring would land, whatever the frame.
#include "minigames/session/session.h"
#include "engine/image.h"
#include "minigames/ring_throw/ring_throw.h"
#include "tests/support/mgsession.h"

#include <vector>

TEST_F(MGTEST, RingThrowDrawsTheSameFieldInEveryFrameOfTheAim) {
    hlSeedRandom(5);
    enter(MINIGAME_RING_THROW);
    ASSERT_TRUE(untilPlay());
    auto* mg = dynamic_cast<RINGTHROW*>(g()->session().pMgRunning_.get());
    ASSERT_NE(mg, nullptr);
    for (int i = 0; i < 400 && mg->byMg4RoundState_ != MG4_ROUND_AIM; ++i) frames(1);
    ASSERT_EQ(mg->byMg4RoundState_, MG4_ROUND_AIM);
    ASSERT_EQ(g()->session().iMgPhase_, MG_PHASE_PLAY);
    std::unique_ptr<IMAGE> image = imgCreate(g()->iScreenW_, g()->iScreenH_);
    auto drawn = [&](i32 counter) {
        g()->iFrameCounter_ = counter;
        mg->render(image->imgGetCanvas());
        const u16* px = image->imgPixels16();
        return std::vector<u16>(px, px + size_t(g()->iScreenW_) * size_t(g()->iScreenH_));
    };
    const std::vector<u16> first = drawn(0);
    for (i32 counter = 1; counter < 4; ++counter) EXPECT_EQ(drawn(counter), first) << counter;
}
