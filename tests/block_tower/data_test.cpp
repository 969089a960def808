// What minigame 1 needs of its bank: the sample bank has it, and packs
// whose bank cannot play it leave the session with a debug line.
#include "minigames/session/session.h"
#include "minigames/block_tower/block_tower.h"
#include "tests/support/mgsession.h"

#include "engine/spritebank.h"
#include "tools/writers/spritebank.h"


namespace {

// A tower bank: blocks w wide, the wind-up looping or not, f frames.
std::vector<u8> towerBank(i32 w, bool windUpEnds, i32 frames) {
    SPRWBANK b;
    b.modules = {{0, 0, 8, 8}};
    for (i32 f = 0; f < frames; ++f) b.frames.push_back({w, 80, w / 2, 0, {{0, 0, 0, 0}}});
    for (i32 a = 0; a < 16; ++a) {
        SPRWANIM anim;
        anim.steps = {{a < frames ? a : 0, 2}, {0, a == 15 && !windUpEnds ? 2 : 0}};
        b.anims.push_back(anim);
    }
    b.flags = u16(sprwFlagsFor(b) | SPR_FLAG_FRAME_SIZES);
    return sprwWrite(b);
}

} // namespace

TEST_F(MGTEST, TheSampleTowerBankHasWhatTheTowerNeeds) {
    enter(MINIGAME_BLOCK_TOWER);
    ASSERT_FALSE(g()->session().bMgDataError_);
    const SPRITEBANK* b = g()->gameGetBank(23);
    ASSERT_TRUE(b);
    for (i32 f = 0; f < 12; ++f) ASSERT_TRUE(b->sprHasFrame(f)) << f;
    for (i32 t = 0; t < 6; ++t) {
        EXPECT_TRUE(b->sprHasStep(2 * t, 0)) << t;
        EXPECT_EQ(b->sprGetStepFrame(2 * t, 0), 2 * t) << t;
        EXPECT_EQ(b->sprGetFrameWidth(2 * t), b->sprGetFrameWidth(0)) << t;
        EXPECT_EQ(b->sprGetFrameHeight(2 * t + 1), b->sprGetFrameHeight(1)) << t;
    }
    // A player standing on the top block (its y plus half the top frame's
    // height) is where a jump lands (the block below's y): H1 = H0 / 2 + 40.
    EXPECT_EQ(b->sprGetFrameHeight(1), b->sprGetFrameHeight(0) / 2 + 40);
    // The pusher moves, and its wind-up and strike end; the run loops.
    EXPECT_GE((240 - b->sprGetFrameWidth(0) / 2) / 8, 1);
    EXPECT_TRUE(b->sprAnimEnds(MG1_ANIM_PUSHER_STRIKE));
    EXPECT_TRUE(b->sprAnimEnds(MG1_ANIM_PUSHER_WINDUP));
    EXPECT_FALSE(b->sprAnimEnds(MG1_ANIM_PUSHER_RUN));
    EXPECT_GT(b->sprGetAnimDuration(MG1_ANIM_PUSHER_WINDUP), 6);
    for (i32 bank : {9, 10}) {
        const SPRITEBANK* c = g()->gameGetBank(bank);
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->sprAnimEnds(MG1_ANIM_JUMP)) << bank;
        EXPECT_TRUE(c->sprAnimEnds(MG1_ANIM_LAND)) << bank;
        EXPECT_EQ(c->sprGetAnimOffsetY(MG1_ANIM_JUMP), g()->gameGetBank(9)->sprGetAnimOffsetY(MG1_ANIM_JUMP)) << bank;
    }
}

TEST_F(MGTEST, TowerBanksThatCannotPlayItLeaveToTheMenuWithADebugLine) {
    struct CASE {
        const char* what;
        std::vector<u8> bytes;
    };
    const CASE cases[] = {
        {"a wind-up that loops", towerBank(160, false, 12)},
        {"a block too wide for the pusher to move", towerBank(466, true, 12)},
        {"blocks of only five types", towerBank(160, true, 10)},
    };
    ASSERT_FALSE(towerBank(160, true, 12).empty());
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        expectRefused(MINIGAME_BLOCK_TOWER, 23, c.bytes);
    }
    // The same bank with an ending wind-up plays.
    enterWithBank(MINIGAME_BLOCK_TOWER, 23, towerBank(160, true, 12));
    EXPECT_FALSE(g()->session().bMgDataError_);
}
