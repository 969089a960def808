// Arena catch: the top and one past the top of an object's other draws: the
// height it appears at above its landing point (0..(H / 4) / 8), the look of
// an ordinary object (0..3), and the move that keeps it apart from another
// (cell plus object size up to half the arena, on each axis).
#include "engine/spritebank.h"
#include "platform/headless/headless.h"
#include "tests/arena_catch/arena_catch_test.h"
#include "tests/support/random_range.h"

TEST_F(ARENATEST, AnObjectsHeightAndLookReachTheTopsOfTheirRanges) {
    start();
    const i32 hh = g()->iScreenH_, l = mg->iMg6Left_, t = mg->iMg6Top_;
    const i32 x = l + 10, gy = t + 20; // far from nothing: the arena is empty
    const struct {
        u32 height, look;
        i32 startY, anim;
    } cases[] = {
        {rangeTop(0, (hh / 4) / 8), rangeTop(0, 3), gy - hh / 4 + (hh / 4) / 8, 3},
        {pastTop(0, (hh / 4) / 8), pastTop(0, 3), gy - hh / 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        clearObjects();
        mg->iMg6SinceSpecial_ = 0;
        hlQueueRandom({u32(x - l), u32(gy - t), c.height, c.look});
        const u64 before = hlRandomCount();
        ASSERT_TRUE(mg->mg6SpawnObject());
        EXPECT_EQ(hlRandomCount() - before, 4u);
        EXPECT_EQ(object(0)->actGetProperty(MG6_OBJ_START_Y), c.startY);
        EXPECT_EQ(object(0)->actGetY(), c.startY);
        EXPECT_EQ(object(0)->actGetAnimation(), c.anim);
    }
}

TEST_F(ARENATEST, APointTooNearAnotherMovesAwayByUpToHalfTheArena) {
    start();
    const i32 l = mg->iMg6Left_, t = mg->iMg6Top_, aw = mg->iMg6ArenaW_, ah = mg->iMg6ArenaH_;
    const SPRITEBANK* bank = g()->gameGetBank(26);
    ASSERT_NE(bank, nullptr);
    const i32 dx = bank->sprGetStepWidth(5, 0) + mg->iMg6CellW_, dy = bank->sprGetStepHeight(5, 0) + mg->iMg6CellW_;
    ASSERT_LE(dx, aw / 2);
    ASSERT_LE(dy, ah / 2);
    const struct {
        u32 mx, my;
        i32 x, gy; // where the new object lands
    } cases[] = {
        {rangeTop(dx, aw / 2), rangeTop(dy, ah / 2), l + aw / 2, t + ah / 2},
        // Wrapped to the smallest move, just apart from the other.
        {pastTop(dx, aw / 2), pastTop(dy, ah / 2), l + dx, t + dy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mx);
        clearObjects();
        mg->iMg6SinceSpecial_ = 0;
        // Another object lands in the top left corner, where the new one is drawn.
        place(1, l, t - 100, t);
        hlQueueRandom({0, 0, c.mx, c.my, 0, 0});
        const u64 before = hlRandomCount();
        ASSERT_TRUE(mg->mg6SpawnObject());
        EXPECT_EQ(hlRandomCount() - before, 6u);
        EXPECT_EQ(object(0)->actGetX(), c.x);
        EXPECT_EQ(object(0)->actGetProperty(MG6_OBJ_GROUND_Y), c.gy);
    }
}
