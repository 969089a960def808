// Arena catch: the top and one past the top of a landing point's draws,
// which run over the whole arena, its right and bottom edges included.
#include "tests/arena_catch/arena_catch_test.h"
#include "tests/support/random_range.h"

TEST_F(ARENATEST, ALandingPointReachesTheArenasRightAndBottomEdges) {
    start();
    const i32 l = mg->iMg6Left_, r = mg->iMg6Right_, t = mg->iMg6Top_, b = mg->iMg6Bottom_;
    struct CASE {
        u32 x, y;
        i32 xAfter, yAfter;
    };
    for (const CASE& c : {CASE{rangeTop(l, r), rangeTop(t, b), r, b}, CASE{pastTop(l, r), pastTop(t, b), l, t}}) {
        clearObjects();
        mg->iMg6SinceSpecial_ = 0;
        hlQueueRandom({c.x, c.y, 0, 0}); // the point, the height and the look
        ASSERT_TRUE(mg->mg6SpawnObject());
        EXPECT_EQ(object(0)->actGetX(), c.xAfter) << c.x;
        EXPECT_EQ(object(0)->actGetProperty(MG6_OBJ_GROUND_Y), c.yAfter) << c.y;
    }
}
