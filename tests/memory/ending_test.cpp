// The tick in which the heap runs out ends the game: no event is handled
// after that moment, in that tick's pump or later, nothing more is painted,
// and the shutdown that follows needs no memory.
#include "frontend/frontend.h"
#include "shell/shell.h"
#include "tests/memory/failing_new.h"
#include "tests/support/harness.h"
#include "tests/support/human.h"
#include "tests/support/installdir.h"

#include <gtest/gtest.h>

#include <new>

namespace {

// Every allocation refused from now on, the shutdown's too.
void refuseEveryAllocation() {
    failingNew() = FAILINGNEW();
    failingNew().failAt = 0;
    failingNew().onwards = true;
    failingNew().armed = true;
}

void queueActivateTouchAndPaint() {
    PLATEVENT activate;
    activate.type = PLATEV_ACTIVATE;
    PLATEVENT paint;
    paint.type = PLATEV_PAINT;
    hlPushEvent(activate);
    hlPushTouch(PLATEV_TOUCH_DOWN, 240, 400);
    hlPushTouch(PLATEV_TOUCH_UP, 240, 400);
    hlPushEvent(paint);
}

// What the game left once the heap ran out: refused allocations, the quit,
// events handled and pictures shown after the end, and the shutdown.
struct ENDED {
    uint64_t refused = 0;
    bool quit = false;
    bool shutDown = true;
};

ENDED shutDownWithoutMemory(HARNESS& h) {
    ENDED e;
    e.quit = h->bQuit_;
    try {
        sysShutdownGame();
    } catch (const std::bad_alloc&) {
        e.shutDown = false;
    }
    e.refused = failingNew().refused;
    failingNew() = FAILINGNEW();
    return e;
}

// A game on the sound menu, whose frames draw texts (which take memory).
class OutOfMemoryEnding : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(human.untilMenu(MENU_SOUND)); }
    INSTALLDIR install;
    bool saved = (writeInstallSave(install.path(), unlockedSaveInEnglish()), true); // before the start
    HARNESS h{install.path()};
    HUMAN human{&h};
};

// The frame runs out (a menu's frame draws its texts, which takes memory);
// what arrives after it, in the next tick or handed in from outside, is left.
TEST_F(OutOfMemoryEnding, AfterAFrameThatEndsNoEventIsHandledAndNothingPainted) {
    ASSERT_FALSE(h->bQuit_);
    const size_t presents = hlPresents().size();

    refuseEveryAllocation();
    hlAdvance(63);
    sysTick();
    const size_t shownAfterTick = hlPresents().size();
    queueActivateTouchAndPaint();
    hlAdvance(63);
    sysTick();
    PLATEVENT paint;
    paint.type = PLATEV_PAINT;
    sysWndProc(paint);
    const size_t pending = hlPendingEvents();
    const size_t shownAfterEvents = hlPresents().size();
    const ENDED e = shutDownWithoutMemory(h);

    EXPECT_GT(e.refused, 0u);
    EXPECT_TRUE(e.quit);
    EXPECT_EQ(shownAfterTick, presents);
    EXPECT_EQ(pending, 4u) << "events were handled after the game decided to end";
    EXPECT_EQ(shownAfterEvents, presents);
    EXPECT_TRUE(e.shutDown) << "the shutdown needed memory";
    EXPECT_EQ(gameInstance(), nullptr);
}

// The pump's first event runs out (a turn of the device makes the back buffer
// again): the events behind it wait, and no frame runs or shows.
TEST_F(OutOfMemoryEnding, AnEventThatEndsLeavesTheRestOfThePumpAndTheFrame) {
    const size_t presents = hlPresents().size();
    const i32 frames = h->iFrameCounter_;

    hlSetScreenSize(800, 480);
    queueActivateTouchAndPaint();
    refuseEveryAllocation();
    hlAdvance(63);
    sysTick();
    const size_t pending = hlPendingEvents();
    const size_t shown = hlPresents().size();
    const i32 framesRun = h->iFrameCounter_ - frames;
    const ENDED e = shutDownWithoutMemory(h);

    EXPECT_GT(e.refused, 0u);
    EXPECT_TRUE(e.quit);
    EXPECT_EQ(pending, 3u) << "events were handled after the game decided to end";
    EXPECT_EQ(shown, presents);
    EXPECT_EQ(framesRun, 0);
    EXPECT_TRUE(e.shutDown) << "the shutdown needed memory";
}

} // namespace
