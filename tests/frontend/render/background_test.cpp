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

// The centre tiles drawn at once give the pixels of drawing them one by one
// in the frame's order: with the sample's opaque tile, with a tile that has
// transparent pixels, and with a side edge that reaches into the next columns
// (drawn over by their tiles). The one-by-one drawing is had by adding to the
// tile's frame a piece that draws nothing and lies outside its cell.
TEST_F(BACKGROUND, CentreTilesDrawnAtOnceMatchTheOneByOneDrawing) {
    SPRITEBANK* bank = g()->frontend().menuBank(15);
    IMAGE* sheet = bank->pSheet_->pImage_.get();
    ASSERT_NE(sheet, nullptr);
    const i32 tileFrame = bank->sprGetStepFrame(0, 0);
    const size_t tileModule = size_t(bank->sprGetPieceModule(tileFrame, 0));
    const size_t leftModule = size_t(bank->sprGetPieceModule(bank->sprGetStepFrame(7, 0), 0));
    i32 keyIndex = -1;
    for (i32 i = 0; i < 256 && keyIndex < 0; ++i)
        if (sheet->pPalette_[i] == COLOR_KEY) keyIndex = i;
    ASSERT_GE(keyIndex, 0);
    const struct {
        const char* what;
        std::function<void()> apply;
    } arts[] = {
        {"the sample's opaque tile", [] {}},
        {"a tile with transparent pixels",
         [&] {
             u8* corner = sheet->pPixels_ + size_t(bank->pModuleY_[tileModule]) * size_t(sheet->wPitch_) +
                          size_t(bank->pModuleX_[tileModule]);
             for (i32 i = 0; i < 5; ++i) corner[size_t(i) * size_t(sheet->wPitch_) + size_t(i)] = u8(keyIndex);
             sheet->imgPixelsChanged();
         }},
        {"a left edge over the next columns", [&] { bank->pModuleW_[leftModule] = 40; }},
    };
    // The frame drawn over a striped screen, as a picture.
    const auto frameOverStripes = [&] {
        CANVAS* c = screen();
        for (i32 r = 0; r < c->iHeight_; ++r) {
            c->gfxSetClip(0, 0, c->iWidth_, c->iHeight_);
            c->gfxSetColor(r % 3 ? 0x00FF00 : 0x0000FF);
            c->gfxFillRect(0, r, c->iWidth_, 1);
        }
        g()->frontend().menuDrawFrame(c, 21, 37, 203, 170);
        return screenShot();
    };
    const SPRITETABLES tables = *bank;
    const std::vector<u8> pixels(sheet->pPixels_, sheet->pPixels_ + size_t(sheet->wPitch_) * sheet->wHeight_);
    for (const auto& art : arts) {
        art.apply();
        const auto atOnce = frameOverStripes();
        // The piece that draws nothing: a module beyond the sheet's right edge.
        bank->pModuleX_.push_back(s16(sheet->wWidth_ + 8));
        bank->pModuleY_.push_back(0);
        bank->pModuleW_.push_back(4);
        bank->pModuleH_.push_back(4);
        for (auto& skin : bank->pSkins_) skin.push_back(bank->sModuleCount_);
        ++bank->sModuleCount_;
        bank->pPieceModule_[size_t(tileFrame)].push_back(s16(bank->sModuleCount_ - 1));
        bank->pPieceFlags_[size_t(tileFrame)].push_back(0);
        if (bank->wFlags_ & SPR_FLAG_PIECE_X16) bank->pPieceX_[size_t(tileFrame)].push_back(-30);
        else bank->pPieceX8_[size_t(tileFrame)].push_back(-30);
        if (bank->wFlags_ & SPR_FLAG_PIECE_Y16) bank->pPieceY_[size_t(tileFrame)].push_back(0);
        else bank->pPieceY8_[size_t(tileFrame)].push_back(0);
        ++bank->pPieceCount_[size_t(tileFrame)];
        const auto oneByOne = frameOverStripes();
        EXPECT_TRUE(atOnce == oneByOne) << art.what;
        static_cast<SPRITETABLES&>(*bank) = tables;
        std::copy(pixels.begin(), pixels.end(), sheet->pPixels_);
        sheet->imgPixelsChanged();
    }
}

// The kept panel is found again by what the frame bank holds: the bank read
// again from its entries (new tables and sheet at other addresses) reuses the
// picture, while a change to one of its tables or one byte of its sheet
// makes it again. A pixel marked in the kept picture tells reuse.
TEST_F(BACKGROUND, InGamePanelIsKeptForTheBanksContentNotItsAddresses) {
    GAME* game = g();
    open(MENU_PAUSE, true);
    // The old bank is held while the new one is read, so no address of it
    // can come back.
    const auto reload = [&] {
        const auto old = game->gameTakeBank(15);
        game->gameLoadBank(15, true, true);
        game->gameLoadBankImage(15, 14, true, true);
    };
    const auto sheet = [&] { return game->frontend().menuBank(15)->pSheet_->pImage_.get(); };
    const struct {
        const char* what;
        std::function<void()> apply;
        bool reused;
    } changes[] = {
        {"the bank read again", reload, true},
        {"a module's place in the sheet", [&] { ++game->frontend().menuBank(15)->pModuleX_[0]; }, false},
        {"one index byte of the sheet",
         [&] {
             sheet()->pPixels_[0] ^= 1;
             sheet()->imgPixelsChanged();
         },
         false},
    };
    const auto draw = [&] {
        clearScreen(kGreen);
        game->frontend().menuDrawBackground(screen());
        return screenShot();
    };
    for (const auto& change : changes) {
        reload();
        draw();
        IMAGE* kept = game->frontend().pPanelImage_.get();
        ASSERT_NE(kept, nullptr);
        const u16 mark = u16(~kept->imgPixels16()[0]);
        kept->imgPixels16()[0] = mark;
        change.apply();
        const auto again = draw();
        EXPECT_EQ(canvasPixel(screen(), 0, 0) == mark, change.reused) << change.what;
        game->frontend().pPanelImage_.reset();
        const auto fresh = draw();
        EXPECT_EQ(again == fresh, !change.reused) << change.what;
    }
}
