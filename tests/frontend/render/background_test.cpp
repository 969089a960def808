// Backgrounds by layout kind, the panel transition, the 9-slice frame, the
// strip and the full-screen title band.
#include "frontend/frontend.h"
#include "tests/frontend/render/render_fixture.h"

#include "engine/actor.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/palimage.h"
#include "engine/spritebank.h"

#include <functional>
#include <vector>

namespace {

constexpr u32 kBlue = 0x006BE9;
constexpr u32 kGreen = 0x00FF00;

// Pixels of a row that differ from a colour, and the first of them.
i32 rowOther(const CANVAS* c, u16 colour, i32 y, i32* first) {
    i32 n = 0;
    *first = -1;
    for (i32 x = 0; x < c->iWidth_; ++x)
        if (canvasPixel(c, x, y) != colour) {
            if (*first < 0) *first = x;
            ++n;
        }
    return n;
}

} // namespace

using BACKGROUND = RENDERTEST;

// One panel menu opened from another: the frames of the transition, as the
// state machine draws them, then the menu whole.
TEST_F(BACKGROUND, PanelNarrowsOverTheFiveTransitionFrames) {
    GAME* game = g();
    open(MENU_HELP);
    for (int i = 0; i < 50 && !(game->iGameState_ == STATE_MENU && game->frontend().iMenu_ == MENU_HELP); ++i) h().tick();
    ASSERT_EQ(game->frontend().iMenu_, MENU_HELP);
    ASSERT_EQ(game->iGameState_, STATE_MENU);
    const i32 w = game->frontend().iMenuFrameW_;
    const i32 fw = game->iScreenW_;
    const i32 midY = game->iScreenH_ / 2;
    // Title frame row: just above the panel's top edge, below the frame's
    // rounded corners.
    const i32 titleY = (game->iScreenH_ - game->frontend().iMenuFrameH_) / 2 - 2;
    ASSERT_GE(game->frontend().iMenuTitleBoxH_ / 2 - 2, game->frontend().menuStepHeight(15, 8));
    const i32 tw = game->frontend().iMenuTitleBoxW_;
    game->frontend().menuOpen(MENU_HELP_PAGE_1);
    for (i32 fifths : {4, 2, 0, 2, 4, 5}) {
        h().tick();
        EXPECT_EQ(game->iGameState_, fifths == 5 ? STATE_MENU : STATE_MENU_TRANSITION);
        i32 first = 0;
        const i32 expect = w * fifths / 5;
        EXPECT_EQ(rowOther(screen(), rgb565(kBlue), midY, &first), expect) << fifths;
        if (expect) {
            EXPECT_EQ(first, (fw - w) / 2 + (w - expect) / 2) << fifths;
        }
        EXPECT_EQ(rowOther(screen(), rgb565(kBlue), titleY, &first), tw * fifths / 5) << fifths;
    }
}

TEST_F(BACKGROUND, InGamePanelIsSolidBackdropWithoutStrip) {
    open(MENU_OPTIONS, true);
    GAME* game = g();
    ASSERT_EQ(game->frontend().menuGetLayout(MENU_OPTIONS), MENU_LAYOUT_PANEL);
    game->frontend().menuDrawBackground(screen());
    const u16 backdrop = rgb565(0x532F00);
    const i32 w = game->iScreenW_, hh = game->iScreenH_;
    EXPECT_EQ(canvasPixel(screen(), 0, 0), backdrop);
    EXPECT_EQ(canvasPixel(screen(), w - 1, hh - 1), backdrop);
    EXPECT_EQ(canvasPixel(screen(), w / 2, hh - 3), backdrop) << "no strip over a running game";
    // Outside a game the same panel stands on the blue screen with its strip.
    open(MENU_HELP);
    game->frontend().menuDrawBackground(screen());
    EXPECT_EQ(canvasPixel(screen(), 0, 0), rgb565(kBlue));
    EXPECT_NE(canvasPixel(screen(), w / 2, hh - 3), rgb565(kBlue));
}

TEST_F(BACKGROUND, FrameFillsItsBoxAndLeavesTheClipThere) {
    clearScreen(kGreen);
    const i32 x = 50, y = 60, w = 203, h = 101;
    g()->frontend().menuDrawFrame(screen(), x, y, w, h);
    EXPECT_EQ(screen()->gfxGetClipX(), x);
    EXPECT_EQ(screen()->gfxGetClipY(), y);
    EXPECT_EQ(screen()->gfxGetClipW(), w);
    EXPECT_EQ(screen()->gfxGetClipH(), h);
    const u16 green = rgb565(kGreen);
    // Nothing outside the box; the middle row and column covered edge to edge.
    const i32 inside = colourCount(screen(), green, x, y, w, h);
    EXPECT_EQ(colourCount(screen(), green, 0, 0, 480, 800) - inside, 480 * 800 - w * h);
    EXPECT_EQ(colourCount(screen(), green, x, y + h / 2, w, 1), 0);
    EXPECT_EQ(colourCount(screen(), green, x + w / 2, y, 1, h), 0);
}

TEST_F(BACKGROUND, StripCoversTheScreenWidthInBothOrientations) {
    for (const auto& size : {std::pair<i32, i32>{480, 800}, std::pair<i32, i32>{800, 480}}) {
        if (g()->iScreenW_ != size.first) turn(size.first, size.second);
        ASSERT_EQ(g()->iScreenW_, size.first);
        clearScreen(kGreen);
        g()->frontend().menuDrawStrip(screen(), g()->iScreenH_);
        EXPECT_EQ(colourCount(screen(), rgb565(kGreen), 0, g()->iScreenH_ - 3, g()->iScreenW_, 1), 0)
            << size.first << " x " << size.second;
    }
}

// The title band follows the background's step, held inside its own
// animation when the background's is longer.
TEST_F(BACKGROUND, TitleBandStepIsKeptInsideItsAnimation) {
    open(MENU_GAME_MODE);
    GAME* game = g();
    ASSERT_TRUE(game->frontend().pMenuBack_);
    SPRITEBANK* back = game->frontend().menuBank(14);
    ASSERT_NE(back, nullptr);
    const i32 a = game->frontend().pMenuBack_->actGetAnimation();
    const i32 f = back->sprGetStepFrame(a + 1, 0);
    const i32 cx = game->frontend().pMenuBack_->actGetX();
    const i32 cy = game->frontend().pMenuBack_->actGetY() - back->sprGetFrameAnchorY(f) + back->sprGetPieceY(f, 0) +
                   back->sprGetModuleHeight(back->sprGetPieceModule(f, 0)) / 2;
    const i32 steps = back->sprGetStepCount(a + 1);
    game->frontend().menuDrawFullBackground(screen(), true);
    const u16 band = canvasPixel(screen(), cx, cy);
    EXPECT_NE(band, rgb565(kBlue));
    game->frontend().pMenuBack_->actSetStep(steps + 3);
    clearScreen(kGreen);
    game->frontend().menuDrawFullBackground(screen(), true);
    EXPECT_EQ(canvasPixel(screen(), cx, cy), band);
    // Without a title there is no band.
    game->frontend().pMenuBack_->actSetStep(0);
    game->frontend().menuDrawFullBackground(screen(), false);
    EXPECT_NE(canvasPixel(screen(), cx, cy), band);
}

// The in-game panel is kept from one frame to the next: drawn again after
// whatever it is drawn from changed, it shows what a first drawing shows, and
// leaves the clip where that leaves it.
TEST_F(BACKGROUND, InGamePanelDrawnAgainShowsWhatItIsDrawnFromNow) {
    GAME* game = g();
    IMAGE* sheet = game->frontend().menuBank(15)->pSheet_->pImage_.get();
    ASSERT_NE(sheet, nullptr);
    OWNCOLOURS colours(sheet);
    const KEPTCHANGE changes[] = {
        {"nothing", [] {}, false},
        {"the colours, at the same address", [&] { colours.change(); }, true},
        {"the panel's transition width",
         [&] {
             game->iGameState_ = STATE_MENU_TRANSITION;
             game->frontend().iMenuTransition_ = 4;
         },
         true},
        {"the screen turned", [&] { turn(800, 480), open(MENU_PAUSE, true); }, true},
    };
    const auto draw = [&] {
        clearScreen(kGreen);
        game->frontend().menuDrawBackground(screen());
        return screenShot();
    };
    open(MENU_PAUSE, true);
    for (const KEPTCHANGE& change : changes) {
        const auto before = draw();
        change.apply();
        const auto kept = draw();
        game->frontend().pPanelImage_.reset();
        const auto fresh = draw();
        EXPECT_TRUE(kept == fresh) << change.what;
        EXPECT_EQ(kept != before, change.seen) << change.what;
    }
}
