// What minigame 2 needs of its banks: the sample banks have it, and packs
// whose banks cannot play it leave the session with a debug line.
#include "minigames/session/session.h"
#include "minigames/floor_paint/floor_paint.h"
#include "tests/support/mgsession.h"

#include "engine/palimage.h"
#include "engine/spritebank.h"
#include "tools/writers/spritebank.h"


namespace {

// A mover bank: a brush of w x w, the mover's frame with 'pieces' pieces.
std::vector<u8> moverBank(i32 w, i32 pieces) {
    SPRWBANK b;
    b.modules = {{0, 0, w, w}, {0, 0, 40, 40}};
    SPRWFRAME f{40, 40, 20, 20, {}};
    for (i32 p = 0; p < pieces; ++p) f.pieces.push_back({1, 0, 0, 0});
    b.frames = {f};
    for (i32 a = 0; a < 13; ++a) b.anims.push_back({{{0, 2}}});
    b.flags = u16(sprwFlagsFor(b) | SPR_FLAG_FRAME_SIZES);
    return sprwWrite(b);
}

// A floor bank whose tile is w x 32.
std::vector<u8> floorBank(i32 w) {
    SPRWBANK b;
    b.modules = {{0, 0, w, 32}};
    b.frames = {{w, 32, 0, 0, {{0, 0, 0, 0}}}};
    b.anims = {{{{0, 0}}}};
    b.flags = u16(sprwFlagsFor(b) | SPR_FLAG_FRAME_SIZES);
    return sprwWrite(b);
}

} // namespace

TEST_F(MGTEST, TheSampleFloorPaintBanksHaveWhatTheMoversNeed) {
    enter(MINIGAME_FLOOR_PAINT);
    ASSERT_FALSE(g()->session().bMgDataError_);
    const SPRITEBANK* b = g()->gameGetBank(30);
    ASSERT_TRUE(b);
    // The brushes fit the signed bytes they are kept in.
    for (i32 m = 0; m < 2; ++m) {
        EXPECT_GE(b->sprGetModuleWidth(m), 1) << m;
        EXPECT_LE(b->sprGetModuleWidth(m), 127) << m;
        EXPECT_GE(b->sprGetModuleHeight(m), 1) << m;
        EXPECT_LE(b->sprGetModuleHeight(m), 127) << m;
    }
    const i32 f = b->sprGetStepFrame(9, 0);
    ASSERT_GE(b->sprGetPieceCount(f), 1);
    // The collision box lies on the machine: centred on its position.
    EXPECT_EQ(b->sprGetPieceX(f, 0) - b->sprGetFrameAnchorX(f), -b->sprGetModuleWidth(1) / 2);
    EXPECT_EQ(b->sprGetPieceY(f, 0) - b->sprGetFrameAnchorY(f), -b->sprGetModuleHeight(1) / 2);
    // The heading and boosted movers run on; a hit ends; the marker has a
    // step for each direction; the stamps are the brushes.
    for (i32 a : {0, 9, 10, 11, 12}) EXPECT_FALSE(b->sprAnimEnds(a)) << a;
    EXPECT_TRUE(b->sprAnimEnds(1));
    EXPECT_EQ(b->sprGetStepCount(3), 16);
    EXPECT_EQ(b->sprGetStepWidth(7, 0), b->sprGetModuleWidth(0));
    EXPECT_EQ(b->sprGetStepWidth(8, 0), b->sprGetModuleWidth(1));
    // One palette bank for each player's look.
    ASSERT_TRUE(b->pSheet_);
    EXPECT_GE(b->pSheet_->iPaletteCount_, 3);
    const SPRITEBANK* floor = g()->gameGetBank(31);
    ASSERT_TRUE(floor);
    EXPECT_GE(floor->sprGetModuleWidth(0), 1);
    EXPECT_GE(floor->sprGetModuleHeight(0), 1);
    // The riders: riding loops, a hit ends (its end brings the riding
    // back), boosted loops.
    for (i32 bank : {9, 10}) {
        const SPRITEBANK* c = g()->gameGetBank(bank);
        ASSERT_TRUE(c);
        for (i32 a = 30; a <= 37; ++a) EXPECT_FALSE(c->sprAnimEnds(a)) << bank << "/" << a;
        EXPECT_TRUE(c->sprAnimEnds(38)) << bank;
        EXPECT_FALSE(c->sprAnimEnds(45)) << bank;
    }
}

TEST_F(MGTEST, FloorPaintBanksThatCannotPlayItLeaveToTheMenuWithADebugLine) {
    struct CASE {
        const char* what;
        i32 slot;
        std::vector<u8> bytes;
    };
    const CASE cases[] = {
        {"a brush wider than a signed byte", 30, moverBank(130, 1)},
        {"a mover without a collision piece", 30, moverBank(24, 0)},
        {"a floor tile of no width", 31, floorBank(0)},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.bytes.empty());
        expectRefused(MINIGAME_FLOOR_PAINT, c.slot, c.bytes);
    }
    // A brush of 127 still fits.
    enterWithBank(MINIGAME_FLOOR_PAINT, 30, moverBank(127, 1));
    EXPECT_FALSE(g()->session().bMgDataError_);
}
