// The game object's frame: timing, flags over focus loss, pause and resume,
// the pause overlay, the back buffer's re-creation and the shutdown.
#include "engine/canvas.h"
#include "platform/shell/shell.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

namespace {

// A state without handlers, so that only the frame itself acts.
constexpr i32 STATE_NONE = 999;

void parkInInertState(GAME* g) {
    g->iGameState_ = STATE_NONE;
    g->iNextGameState_ = STATE_NONE;
}

} // namespace

TEST(GameFrame, ConstructionAndInitFlags) {
    GAME g(480, 800);
    EXPECT_EQ(g.iFlags_, GAME_FLAG_RUNNING);
    EXPECT_EQ(g.iScreenW_, 480);
    EXPECT_EQ(g.iScreenH_, 800);
    EXPECT_EQ(g.iGameState_, STATE_INIT);
    HARNESS h;
    EXPECT_EQ(h->iFlags_, GAME_FLAG_RUNNING);
    ASSERT_NE(h->pScreen_, nullptr);
    EXPECT_EQ(h->pScreen_->iWidth_, 480);
    EXPECT_EQ(h->pScreen_->iHeight_, 800);
    EXPECT_NE(h->pPack_, nullptr);
}

TEST(GameFrame, FirstFrameStartsTheClockAndSuspensionSpansTheNextDt) {
    HARNESS h;
    parkInInertState(h.game());
    hlSetTime(5000);
    h->gameFrame();
    EXPECT_EQ(h->iLastTick_, 5000); // dt 0 in the first frame
    EXPECT_EQ(h->iFrameCounter_, 1);

    h->iFlags_ = GAME_FLAG_SUSPENDED | GAME_FLAG_LOADED;
    h.down(10, 10);
    hlSetTime(5063);
    h->gameFrame();
    // Suspended: the touch step and the counter ran, nothing else.
    EXPECT_EQ(h->iFrameCounter_, 2);
    EXPECT_EQ(h->iTouchPhase_, TOUCH_PRESSED);
    EXPECT_EQ(h->iLastTick_, 5000);

    h->iFlags_ = GAME_FLAG_RUNNING | GAME_FLAG_LOADED;
    hlSetTime(9000);
    h->gameFrame();
    EXPECT_EQ(h->iLastTick_, 9000);
}

TEST(GameFrame, FlagsOverFocusLossPauseAndTapRelease) {
    HARNESS h;
    parkInInertState(h.game());
    h.tick();
    h->iFlags_ |= GAME_FLAG_LOADED; // start-up finished
    h->bTxtPackLoaded_ = 1;
    EXPECT_EQ(h->iFlags_, 5);

    h.focusLost();
    EXPECT_EQ(h->iFlags_, 0x14);
    EXPECT_EQ(g_bSuspended, 1);
    EXPECT_EQ(hlMinimizeCount(), 1);
    h.focusLost(); // RUNNING is clear: ignored
    EXPECT_EQ(hlMinimizeCount(), 1);

    h.focusGained();
    EXPECT_EQ(h->iFlags_, 2);
    EXPECT_EQ(g_bSuspended, 0);
    h.focusLost(); // paused: ignored too
    EXPECT_EQ(h->iFlags_, 2);
    EXPECT_EQ(g_bSuspended, 0);

    h.tick(3);
    EXPECT_EQ(h->iFlags_, 2); // waits for a release
    h.tap(100, 100);
    h.tick(); // the press
    EXPECT_EQ(h->iFlags_, 2);
    h.tick(); // the release resumes
    EXPECT_EQ(h->iFlags_, 5);
    EXPECT_EQ(h->iInputBlock_, 2);
}

TEST(GameFrame, FocusLossDuringStartupOnlyStopsTheFrames) {
    HARNESS h;
    h.tick();
    ASSERT_EQ(h->iFlags_ & GAME_FLAG_LOADED, 0);
    i32 frames = h->iFrameCounter_;
    h.focusLost();
    EXPECT_EQ(g_bSuspended, 1);
    EXPECT_EQ(hlMinimizeCount(), 1);
    EXPECT_EQ(h->iFlags_, GAME_FLAG_RUNNING);
    h.focusGained();
    EXPECT_EQ(h->iFlags_, GAME_FLAG_RUNNING); // no pause follows
    h.tick();
    EXPECT_EQ(h->iFrameCounter_, frames + 1);
}

TEST(GameFrame, ResumeSwallowsTheTapAndBlocksThreeFrames) {
    HARNESS h;
    parkInInertState(h.game());
    h->iFlags_ = GAME_FLAG_PAUSED;
    h.tap(50, 50);
    h->gameFrame(); // pressed
    // In the resume frame and the two after it, presses are dropped before
    // the double-press detection sees them.
    for (int i = 0; i < 3; ++i) {
        h->inpPressKeys(KEY_5);
        h->gameFrame();
        EXPECT_EQ(h->paKeyPressFrame_[5], 0) << i;
        EXPECT_EQ(h->iFlags_, 5);
    }
    h->inpPressKeys(KEY_5);
    h->gameFrame();
    EXPECT_EQ(h->paKeyPressFrame_[5], h->iFrameCounter_);
}

TEST(GameFrame, PausedFrameDrawsTheOverlayAndRunsNoState) {
    HARNESS h;
    h->iFlags_ = GAME_FLAG_PAUSED;
    h->pScreen_->gfxSetColor(0xFF0000);
    h->pScreen_->gfxFillRect(0, 0, 480, 800);
    h->gameRequestState(STATE_TITLE);
    h.tick(2);
    EXPECT_EQ(h->iGameState_, STATE_INIT);
    EXPECT_EQ(h->iNextGameState_, STATE_TITLE);
    // Black under where text 107 goes.
    EXPECT_EQ(h.pixel(0, 0), 0);
    EXPECT_EQ(h.pixel(479, 799), 0);
    EXPECT_EQ(h.pixel(2, 400), 0);
}

TEST(GameFrame, Portrait) {
    struct CASE {
        i32 w, h;
        bool portrait;
    } cases[] = {{480, 800, true}, {800, 480, false}, {480, 480, true}};
    for (const CASE& c : cases) {
        GAME g(c.w, c.h);
        EXPECT_EQ(g.gameIsPortrait(), c.portrait) << c.w << "x" << c.h;
    }
}

TEST(GameFrame, ResizeKeepsOrRemakesTheBackBuffer) {
    HARNESS h;
    CANVAS* first = h->pScreen_.get();
    first->gfxSetColor(0x00FF00);
    first->gfxFillRect(0, 0, 480, 800);
    u16 green = h.pixel(10, 10);
    ASSERT_NE(green, 0);
    h->gameResize(480, 800);
    EXPECT_EQ(h->pScreen_.get(), first);
    EXPECT_EQ(h.pixel(10, 10), green);

    h->gameResize(800, 480);
    ASSERT_EQ(h->pScreen_->iWidth_, 800);
    ASSERT_EQ(h->pScreen_->iHeight_, 480);
    EXPECT_EQ(h->pScreen_->iPitch_, 1600);
    EXPECT_TRUE(h.allPixels(0));
    EXPECT_EQ(h->pScreen_->gfxGetClipW(), 800);
    EXPECT_EQ(h->pScreen_->gfxGetClipH(), 480);
}

TEST(GameFrame, ShutdownAndReleasesAreRepeatable) {
    HARNESS h;
    h.tick(3);
    h->gameReleaseAll();
    h->gameReleaseAll();
    h->gameShutdown();
    EXPECT_EQ(h->pScreen_, nullptr);
    EXPECT_EQ(h->pPack_, nullptr);
    h->gameReleaseAll();
    // The harness shuts the game down once more on its way out.
}
