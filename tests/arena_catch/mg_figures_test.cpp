// Arena catch: a falling object's shadow at its landing point, read back from
// the back buffer, growing step by step as the object comes down, and the
// object's own fall showing the same step.
#include "minigames/session/session.h"
#include "engine/spritebank.h"
#include "tests/arena_catch/arena_catch_test.h"
#include "tests/support/mg_figures.h"

TEST_F(ARENATEST, AShadowGrowsAtTheLandingPointAsTheObjectComesDown) {
    start();
    const SPRITEBANK* bank = g()->gameGetBank(26);
    ASSERT_NE(bank, nullptr);
    const i32 n = bank->sprGetStepCount(10);
    ASSERT_GT(n, 1);
    const i32 l = mg->iMg6Left_, r = mg->iMg6Right_, t = mg->iMg6Top_, b = mg->iMg6Bottom_;
    // The players in three corners, the object in the middle.
    stand(0, l, t);
    stand(1, r, t);
    stand(2, l, b);
    const i32 x = (l + r) / 2, gy = (t + b) / 2, start = gy - 200; // place() starts it 200 px up
    const struct {
        i32 y, step;
    } cases[] = {
        {start, 0},
        {start + 200 / n - 1, 0},
        {start + 200 / n + 1, 1},
        {start + 100, n * 100 / 200},
        {gy - 1, n * 199 / 200},
        {gy + 60, n - 1}, // below its landing point: the last step
        {start - 40, 0},  // above its start: the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        clearObjects();
        place(0, x, c.y, gy);
        // The object itself hidden, its shadow stands where its step is drawn.
        object(0)->actSetAnimation(-1);
        expectStandsWhereDrawn(h(), [&](CANVAS* cv, i32 dx, i32 dy) {
            g()->gameGetBank(26)->sprDrawStep(cv, 10, c.step, x + dx, gy + dy, 0);
        });
        // The fall shows the same step.
        object(0)->actSetAnimation(5);
        g()->session().mgRenderMinigame(g()->pScreen_.get());
        EXPECT_EQ(object(0)->actGetStep(), std::min(c.step, object(0)->actGetStepCount() - 1));
    }
}
