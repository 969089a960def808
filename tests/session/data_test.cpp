// The sample packs against what the session and minigame 0 name: every
// animation that the code waits on ends, those that must run on loop loop,
// and the frames the arithmetic reads have a size.
#include "minigames/session/session.h"
#include "tests/support/mgsession.h"

#include "engine/spritebank.h"

#include "tests/support/anims.h"

#include <set>

namespace {

struct CONTRACT {
    i32 bank;
    std::set<i32> present, mustEnd, mustLoop;
};

} // namespace

TEST_F(MGTEST, TheSamplePacksKeepTheSessionsAnimationContract) {
    const CONTRACT contracts[] = {
        // Countdown digits, last second and start signal; end-delay digits.
        {40, {1, 2, 3, 4, 10, 11, 12, 30, 31}, {31}, {}},
        // The results' sparkle and the bars' end caps.
        {42, {0, 2, 3, 4, 5, 6, 7}, {0}, {}},
        // The boost glow.
        {11, {0}, {}, {0}},
    };
    for (const CONTRACT& c : contracts) {
        const SPRITEBANK* b = g()->gameGetBank(c.bank);
        ASSERT_NE(b, nullptr) << c.bank;
        for (i32 a : c.present) {
            EXPECT_TRUE(b->sprHasStep(a, 0)) << c.bank << "/" << a;
            EXPECT_GT(b->sprGetStepWidth(a, 0), 0) << c.bank << "/" << a;
        }
        for (i32 a : c.mustEnd) EXPECT_TRUE(animEnds(*b, a)) << c.bank << "/" << a;
        for (i32 a : c.mustLoop) EXPECT_TRUE(animLoops(*b, a)) << c.bank << "/" << a;
    }
}

TEST_F(MGTEST, TheRowDropBanksKeepTheirContract) {
    for (i32 variant : {MG_VARIANT_NORMAL, MG_VARIANT_EVENT}) {
        enter(MINIGAME_ROW_DROP, variant);
        ASSERT_FALSE(g()->session().bMgDataError_);
        const i32 slot = variant == MG_VARIANT_NORMAL ? 20 : 21;
        const SPRITEBANK* b = g()->gameGetBank(slot);
        ASSERT_NE(b, nullptr);
        EXPECT_GT(b->sprGetModuleHeight(0), 0);
        for (i32 f : {0, 1}) {
            EXPECT_GT(b->sprGetFrameWidth(f), 0);
            EXPECT_GT(b->sprGetFrameHeight(f), 0);
        }
        // Bumps and the fall end; idle, tilt and strip animations hold.
        for (i32 a : {1, 7, 9}) EXPECT_TRUE(animEnds(*b, a)) << slot << "/" << a;
        for (i32 a : {0, 2, 3, 4, 5, 6, 8, 10}) EXPECT_TRUE(b->sprHasStep(a, 0)) << slot << "/" << a;
        // At least three rows on both screens.
        const i32 s = b->sprGetModuleHeight(0) * 5 / 2;
        EXPECT_GE(480 / s + 2, 3);
        // The avatars' animations in the character banks: the knock-out
        // waits for 27 to end or wrap, a drop and a landing end.
        for (i32 bank : {9, 10}) {
            const SPRITEBANK* c = g()->gameGetBank(bank);
            ASSERT_NE(c, nullptr);
            for (i32 a : {1, 27, 28, 46, 54, 55, 56}) EXPECT_TRUE(c->sprHasStep(a, 0)) << bank << "/" << a;
            for (i32 a : {54, 56}) EXPECT_TRUE(animEnds(*c, a)) << bank << "/" << a;
            EXPECT_TRUE(animEnds(*c, 27) || animLoops(*c, 27));
            EXPECT_TRUE(animLoops(*c, 46));
        }
        g()->session().mgFree();
        g()->iGameState_ = g()->iNextGameState_ = STATE_MENU;
    }
}
