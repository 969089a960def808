// The top-level state machine: requests, the apply, the nested apply of the
// menu transition, and which state's handlers a frame runs.
#include "frontend/frontend.h"
#include "engine/actor.h"
#include "engine/canvas.h"
#include "tests/support/harness.h"
#include "shell/shell.h"

#include <gtest/gtest.h>

#include <vector>

TEST(StateMachine, RequestRules) {
    // No frame is run here, so a bare game is enough. It starts in STATE_INIT, which the third
    // request relies on.
    const auto gOwner = sysNewGame(480, 800);
    GAME& g = *gOwner;
    g.gameRequestState(STATE_TITLE);
    g.gameRequestState(STATE_SPLASH);
    EXPECT_EQ(g.iNextGameState_, STATE_SPLASH); // the later request wins
    g.gameRequestState(STATE_INIT);
    EXPECT_EQ(g.iNextGameState_, STATE_SPLASH); // the current state keeps the pending one
    // With current and next equal, the apply must leave the previous state alone too; a plain copy
    // of current to previous would put 999 there.
    g.iGameState_ = g.iNextGameState_ = 999;
    g.gameApplyState(); // nothing pending: nothing changes
    EXPECT_EQ(g.iPrevGameState_, STATE_INIT);
    EXPECT_EQ(g.iGameState_, 999);
}

TEST(StateMachine, FirstFrameEntersStartupAndItsFirstStepRunsNext) {
    HARNESS h;
    h.tick();
    EXPECT_EQ(h->iGameState_, STATE_STARTUP);
    EXPECT_EQ(h->iPrevGameState_, STATE_INIT);
    // The state is entered late in the frame, after the update, so no load step has run yet; the
    // second tick runs the first one.
    EXPECT_EQ(h->iLoadStep_, 0);
    EXPECT_EQ(h->iLoadSteps_, 36);
    h.tick();
    EXPECT_EQ(h->iLoadStep_, 1);
}

TEST(StateMachine, MenuTransitionBetweenPanelAndFullAppliesTheMenuAtOnce) {
    HARNESS h;
    h->iGameState_ = h->iNextGameState_ = STATE_MENU;
    h->frontend().bMenuInGame_ = 0;
    h->frontend().iMenuPrev_ = 18; // full screen
    h->frontend().iMenu_ = 4;      // panel
    h->gameRequestState(STATE_MENU_TRANSITION);
    h->gameApplyState();
    EXPECT_EQ(h->iGameState_, STATE_MENU);
    // One apply went from the menu to the transition and straight back, so the transition is left
    // behind as the previous state.
    EXPECT_EQ(h->iPrevGameState_, STATE_MENU_TRANSITION);
    EXPECT_EQ(h->iNextGameState_, STATE_MENU);
}

TEST(StateMachine, MenuTransitionBetweenTwoPanelsNarrowsFiveFrames) {
    HARNESS h;
    h->iGameState_ = h->iNextGameState_ = STATE_MENU;
    // Menus 4 and 5 are both panels, so the apply stops in the transition state and leaves a count
    // of 5 instead of going on to the menu.
    h->frontend().iMenuPrev_ = 4;
    h->frontend().iMenu_ = 5;
    h->gameRequestState(STATE_MENU_TRANSITION);
    h->gameApplyState();
    EXPECT_EQ(h->iGameState_, STATE_MENU_TRANSITION);
    EXPECT_EQ(h->iPrevGameState_, STATE_MENU);
    EXPECT_EQ(h->frontend().iMenuTransition_, 5);
}

TEST(StateMachine, TheApplyFrameRendersTheNewState) {
    HARNESS h;
    h->iGameState_ = h->iNextGameState_ = STATE_MENU;
    h->gameRequestState(STATE_QUIT); // the quit state draws nothing
    h->pScreen_->gfxSetColor(0xFF0000);
    h->pScreen_->gfxFillRect(0, 0, 480, 800);
    // Read back from the screen, because a 16-bit pixel does not hold the 0xRRGGBB value that was
    // set.
    u16 red = h.pixel(0, 0);
    h.tick();
    EXPECT_EQ(h->iGameState_, STATE_QUIT);
    EXPECT_EQ(h->bQuit_, 0); // its update comes in the next frame
    EXPECT_TRUE(h.allPixels(red));
    h.tick();
    EXPECT_EQ(h->bQuit_, 1);
}

TEST(StateMachine, UnknownStateHasNoActions) {
    HARNESS h;
    h->iGameState_ = h->iNextGameState_ = 999;
    h->pScreen_->gfxSetColor(0x0000FF);
    h->pScreen_->gfxFillRect(0, 0, 480, 800);
    u16 blue = h.pixel(0, 0);
    h.tick(3);
    EXPECT_EQ(h->iGameState_, 999);
    EXPECT_TRUE(h.allPixels(blue));
}

namespace {

// What the frame's render draws now, on a cleared screen.
std::vector<u16> rendered(HARNESS& h) {
    // Cleared on each call, so that two results can be compared pixel by pixel without traces of
    // the earlier one.
    h->gameFillScreen(h->pScreen_.get(), 0);
    h->gameRenderState(h->pScreen_.get());
    return h.backBuffer();
}

} // namespace

TEST(StateMachine, EnteringTheRotateStateStopsEveryOverlay) {
    HARNESS h;
    ASSERT_TRUE(h.tickUntilState(STATE_MENU, 600));
    // Fills every slot and checks that they are handed out in order from 0, so the loop after the
    // state change finds a started overlay in each one.
    for (i32 i = 0; i < OVERLAY_COUNT; ++i) ASSERT_EQ(h->gameSpawnOverlay(TOUCH_ICON_BANK, 0, 40 * i, 100), i);
    h->gameRequestState(STATE_ROTATE);
    h->gameApplyState();
    for (i32 i = 0; i < OVERLAY_COUNT; ++i) EXPECT_EQ(h->papOverlays_[size_t(i)]->actGetAnimation(), ACTOR_ANIM_NONE) << i;
}

TEST(StateMachine, TheRenderDrawsTheZoneIconsThenTheOverlays) {
    HARNESS h;
    ASSERT_TRUE(h.tickUntilState(STATE_MENU, 600));
    h->iGameState_ = h->iNextGameState_ = 999; // the state draws nothing
    h->tchReset();
    h->iTouchZoneCount_ = 1;
    *h->tchZone(0) = {200, 360, 80, 80, TOUCH_ZONE_BUTTON, 5, 0};
    // Same size and value as the cleared screen, so a pixel that differs from it was drawn.
    const std::vector<u16> blank(h.backBuffer().size(), 0);
    const std::vector<u16> icon = rendered(h);
    // Takes the zone away again, so that the next picture holds the overlay alone.
    h->tchReset();
    // The point (240, 400) is the middle of the zone, 200 + 40 and 360 + 40, so that the two
    // pictures overlap.
    const i32 slot = h->gameSpawnOverlay(TOUCH_ICON_BANK, 0, 240, 400);
    ASSERT_GE(slot, 0);
    const std::vector<u16> overlay = rendered(h);
    h->iTouchZoneCount_ = 1;
    *h->tchZone(0) = {200, 360, 80, 80, TOUCH_ZONE_BUTTON, 5, 0};
    const std::vector<u16> both = rendered(h);
    size_t covered = 0;
    for (size_t i = 0; i < both.size(); ++i) {
        // Where the overlay draws nothing the icon may show through, so those pixels prove nothing
        // about the order.
        if (overlay[i] == blank[i]) continue;
        EXPECT_EQ(both[i], overlay[i]) << i;
        // Counts pixels where the icon had another colour and the overlay won. Without one of them
        // the test would also pass for pictures that never touch.
        if (icon[i] != blank[i] && icon[i] != overlay[i]) ++covered;
    }
    EXPECT_GT(covered, 0u); // the overlay covers drawn pixels of the icon
}

TEST(StateMachine, TheMenuTransitionDrawsParticlesOnlyOutsideAGameAndTextPages) {
    HARNESS h;
    ASSERT_TRUE(h.tickUntilState(STATE_MENU, 600));
    const i32 list = h->frontend().iMenu_;
    ASSERT_NE(h->frontend().menuGetType(list), MENU_TYPE_TEXT_PAGE);
    h->iGameState_ = h->iNextGameState_ = STATE_MENU_TRANSITION;
    const struct {
        u8 inGame;
        i32 menu;
        bool drawn;
    } cases[] = {{0, list, true}, {1, list, false}, {0, MENU_HELP_PAGE_1, false}, {0, MENU_INSTRUCTIONS, false}};
    for (const auto& c : cases) {
        h->frontend().bMenuInGame_ = c.inGame;
        h->frontend().iMenu_ = c.menu;
        // The picture without particles is taken with the same menu and flag, so any difference
        // after the start below comes from the particles.
        h->frontend().menuFreeParticles();
        const std::vector<u16> without = rendered(h);
        h->frontend().menuStartParticles();
        for (auto& p : h->frontend().papParticles_) {
            // Put in the middle of the 480 x 800 screen, so that a particle that is drawn surely
            // shows.
            p.iX_ = 240;
            p.iY_ = 400;
        }
        EXPECT_EQ(rendered(h) != without, c.drawn) << int(c.inGame) << " " << c.menu;
    }
}
