// The game object's frame: timing, flags over focus loss, pause and resume,
// the pause overlay, the back buffer's re-creation and the shutdown.
#include "frontend/frontend.h"
#include "engine/canvas.h"
#include "shell/shell.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A state without handlers, so that only the frame itself acts.
constexpr i32 STATE_NONE = 999;

void parkInInertState(GAME* g) {
    g->iGameState_ = STATE_NONE;
    g->iNextGameState_ = STATE_NONE;
}

} // namespace

TEST(GameFrame, ConstructionAndInitFlags) {
    const auto gOwner = sysNewGame(480, 800);
    GAME& g = *gOwner;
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

TEST(GameFrame, StateUpdateGetsTheTimeSinceThePreviousFrameStart) {
    // The splash screen adds each frame's dt to its own clock. The last frame
    // crosses the sign bit of the tick count, or its wrap to 0.
    struct STEP {
        u32 offset;
        i32 flags;
        i32 splashTime;
    } steps[] = {
        {0x000, 5, 1},    // the first frame: dt 0
        {0x03F, 5, 64},   // 63 ms later
        {0x100, 0x14, 64}, // suspended: no update
        {0x210, 5, 529},  // 465 ms, the suspension included
    };
    for (u32 base : {0x7FFFFE00u, 0xFFFFFE00u}) {
        HARNESS h;
        h->iGameState_ = h->iNextGameState_ = STATE_SPLASH;
        h->frontend().iSplashTime_ = 1;
        for (const STEP& s : steps) {
            hlSetTime(base + s.offset);
            h->iFlags_ = s.flags;
            h->gameFrame();
            EXPECT_EQ(h->frontend().iSplashTime_, s.splashTime) << std::hex << base + s.offset;
        }
    }
}

TEST(GameFrame, PauseAndSavePromptChooseTheUpdateAndTheRender) {
    enum PICTURE { UNTOUCHED, BLACK, PROMPT };
    struct CASE {
        bool paused, prompt;
        bool stateRuns, promptRuns;
        PICTURE picture;
    } cases[] = {
        {false, false, true, false, UNTOUCHED}, // the inert state draws nothing
        {true, false, false, false, BLACK},
        {false, true, false, true, PROMPT},
        {true, true, false, true, BLACK}, // the prompt runs under the pause overlay
    };
    for (const CASE& c : cases) {
        HARNESS h;
        parkInInertState(h.game());
        h->gameRequestState(STATE_NONE + 1);
        h->iFlags_ = c.paused ? GAME_FLAG_PAUSED : GAME_FLAG_RUNNING | GAME_FLAG_LOADED;
        h->bySavePrompt_ = c.prompt ? SAVE_PROMPT_REQUESTED : SAVE_PROMPT_NONE;
        h->pScreen_->gfxSetColor(0xFF0000);
        h->pScreen_->gfxFillRect(0, 0, 480, 800);
        u16 red = h.pixel(1, 1);
        h->gameFrame();
        std::string name = std::string(c.paused ? "paused" : "running") + (c.prompt ? " with prompt" : "");
        EXPECT_EQ(h->iGameState_ == STATE_NONE + 1, c.stateRuns) << name;
        EXPECT_EQ(h->bySavePrompt_ == SAVE_PROMPT_SHOWN, c.promptRuns) << name;
        u16 p = h.pixel(1, 1);
        switch (c.picture) {
        case UNTOUCHED: EXPECT_EQ(p, red) << name; break;
        case BLACK: EXPECT_EQ(p, 0) << name; break;
        case PROMPT: EXPECT_TRUE(p != red && p != 0) << name; break;
        }
    }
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
        const auto gOwner = sysNewGame(c.w, c.h);
        GAME& g = *gOwner;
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

namespace {

// What the draw choice of the test below saw, and what it answers.
i32 s_seenState = -1;
bool s_draw = false;

bool recordDrawChoice(const GAME& g) {
    s_seenState = g.iGameState_;
    return s_draw;
}

} // namespace

TEST(GameFrame, TheDrawChoiceIsAskedAfterTheLogicAndAnUndrawnFrameKeepsThePicture) {
    HARNESS h;
    h->pfnDrawFrame_ = recordDrawChoice;
    h->pScreen_->gfxSetColor(0xFF0000);
    h->pScreen_->gfxFillRect(0, 0, 480, 800);
    const u16 red = h.pixel(1, 1);
    s_draw = false;
    h->gameFrame();
    // The first frame's logic has gone on to the start-up: that is what the
    // frame would draw.
    EXPECT_EQ(s_seenState, STATE_STARTUP);
    EXPECT_EQ(h.pixel(1, 1), red);
    s_draw = true;
    h->gameFrame();
    EXPECT_NE(h.pixel(1, 1), red); // the loading screen
}
