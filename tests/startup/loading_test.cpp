// The loading screen of the loaders after start-up: the runner's climb with
// the steps, in either character set, and the loading text's place and dots,
// read back from the picture.
#include "tests/support/harness.h"

#include "engine/actor.h"
#include "engine/canvas.h"
#include "engine/spritebank.h"

#include <gtest/gtest.h>

#include <string>

// Sets the loader's step and frame fields by hand on a game that has reached its menu, calls the
// drawing methods directly, and checks the result. One test reads the runner's position from its
// actor; the other compares the drawn text, pixel by pixel, with the same string drawn separately.
TEST(LoadingScreen, TheRunnerClimbsFromBelowTheScreenToAQuarterOfItsHeightAbove) {
    HARNESS h;
    ASSERT_TRUE(h.tickUntilState(STATE_MENU, 400));
    GAME* g = h.game();
    const i32 w = g->iScreenW_, hh = g->iScreenH_;
    g->iGameState_ = g->iNextGameState_ = STATE_LOADER;
    g->iLoadSteps_ = 11;
    for (const bool board : {true, false}) {
        SCOPED_TRACE(board ? "board set" : "minigame set");
        // The old set is freed before the other is loaded, and the runner's slot and animation
        // follow the set.
        g->gameFreeCharacterBanks();
        g->gameLoadCharacterBanks(board);
        const i32 slot = board ? 12 : 9, anim = board ? 10 : 46;
        const SPRITEBANK* bank = g->gameGetBank(slot);
        ASSERT_NE(bank, nullptr);
        const i32 fw = bank->sprGetStepWidth(anim, 0), fh = bank->sprGetStepHeight(anim, 0);
        ASSERT_GT(fh, 0);
        for (const i32 step : {0, 4, 11}) {
            g->iLoadStep_ = step;
            g->gameRenderLoading(g->pScreen_.get());
            const ACTOR* runner = g->pLoadActor_.get();
            EXPECT_EQ(runner->iBank_, slot);
            EXPECT_EQ(runner->actGetAnimation(), anim);
            EXPECT_EQ(runner->actGetX(), fw + w / 10) << step;
            // The whole way is the start height plus a quarter of the runner. With fh 40 and hh
            // 800 that is 850, so step 4 gives 3400 / 11 = 309 and y = 840 - 309 = 531.
            const i32 climbed = (fh + hh + fh / 4) * step / 11;
            EXPECT_EQ(runner->actGetY(), fh + hh - climbed) << step;
        }
        EXPECT_EQ(g->pLoadActor_->actGetY(), -fh / 4);
    }
}

TEST(LoadingScreen, TheLoadingTextStandsAtTheBottomRightWithItsDots) {
    HARNESS h;
    ASSERT_TRUE(h.tickUntilState(STATE_MENU, 400));
    GAME* g = h.game();
    CANVAS* screen = g->pScreen_.get();
    const i32 w = g->iScreenW_, hh = g->iScreenH_;
    auto black = [&] {
        screen->gfxSetClip(0, 0, w, hh);
        g->hudFillScreen(screen, 0x000000, 0);
    };
    g->txtSelectFont(0);
    // Placed by its width with three dots; segment size 10 at 480 x 800.
    const i32 width = g->txtGetTextWidth(152) + g->txtMeasureString(u"...");
    // The left edge is fixed by the widest text, so the words stay still while the dots change.
    const i32 x = w - width - 32, y = hh - (3 * 10) / 2;
    const char16_t* suffixes[4] = {u"    ", u".   ", u"..  ", u"... "};
    for (i32 frame = 8; frame < 13; ++frame) {
        SCOPED_TRACE(frame);
        g->iFrameCounter_ = frame;
        black();
        g->gameRenderLoadingText(screen);
        // Copied before the next black() wipes the screen for the reference drawing.
        const std::vector<u16> shown = h.backBuffer();
        black();
        g->txtDrawString(screen, (g->txtGetWideText(152) + suffixes[frame % 4]).c_str(), x, y, DRAW_LEFT | DRAW_BOTTOM);
        EXPECT_TRUE(h.backBuffer() == shown);
        // Two empty pictures would also be equal, so something must have been drawn.
        EXPECT_FALSE(h.allPixels(0));
    }
}
