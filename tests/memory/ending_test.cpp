// The tick in which the heap runs out ends the game: the events waiting
// behind its frame are not handled, nothing more is painted, and the
// shutdown that follows needs no memory.
#include "frontend/frontend.h"
#include "shell/shell.h"
#include "tests/memory/failing_new.h"
#include "tests/support/harness.h"
#include "tests/support/human.h"
#include "tests/support/installdir.h"

#include <gtest/gtest.h>

#include <new>

namespace {

TEST(OutOfMemoryEnding, TheTickThatEndsHandlesNoEventAndPaintsNothing) {
    INSTALLDIR install;
    writeInstallSave(install.path(), unlockedSaveInEnglish());
    HARNESS h(install.path());
    HUMAN human(&h);
    ASSERT_TRUE(human.untilMenu(MENU_SOUND)); // a menu's frame draws its texts, which takes memory
    ASSERT_FALSE(h->bQuit_);
    PLATEVENT activate;
    activate.type = PLATEV_ACTIVATE;
    PLATEVENT paint;
    paint.type = PLATEV_PAINT;
    hlPushEvent(activate);
    hlPushTouch(PLATEV_TOUCH_DOWN, 240, 400);
    hlPushTouch(PLATEV_TOUCH_UP, 240, 400);
    hlPushEvent(paint);
    const size_t presents = hlPresents().size();

    // Every allocation refused from here on, the shutdown's too.
    failingNew() = FAILINGNEW();
    failingNew().failAt = 0;
    failingNew().onwards = true;
    failingNew().armed = true;
    hlAdvance(63);
    sysTick();
    const bool quit = h->bQuit_;
    const size_t pending = hlPendingEvents();
    const size_t shownAfterTick = hlPresents().size();
    sysWndProc(paint); // handed in from outside the tick too
    const size_t shownAfterPaint = hlPresents().size();
    bool shutDown = true;
    try {
        sysShutdownGame();
    } catch (const std::bad_alloc&) {
        shutDown = false;
    }
    const uint64_t refused = failingNew().refused;
    failingNew() = FAILINGNEW();

    EXPECT_GT(refused, 0u);
    EXPECT_TRUE(quit);
    EXPECT_EQ(pending, 4u) << "events were handled after the game decided to end";
    EXPECT_EQ(shownAfterTick, presents);
    EXPECT_EQ(shownAfterPaint, presents);
    EXPECT_TRUE(shutDown) << "the shutdown needed memory";
    EXPECT_EQ(gameInstance(), nullptr);
}

} // namespace
