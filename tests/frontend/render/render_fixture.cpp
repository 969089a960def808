// Fixtures of the menu-drawing tests.
#include "frontend/frontend.h"
#include "tests/frontend/render/render_fixture.h"

#include "engine/canvas.h"
#include "engine/image.h"

#include <algorithm>

// Reads 16-bit canvas pixels and brings a game to its sound menu, where the tests start drawing.
// SetUp ticks the harness up to each menu in turn; after that, open switches menus without a tick,
// while turn needs ticks to settle. A test calls clearScreen, draws, then compares screenShot
// results. OWNCOLOURS lends a sheet its own array, so the sheet must outlive it.
u16 rgb565(u32 rgb) {
    // Keeps the top 5, 6 and 5 bits of red, green and blue: 0x74B611 gives 0x7000 | 0x05A0 |
    // 0x0002 = 0x75A2.
    return u16(((rgb >> 8) & 0xF800) | ((rgb >> 5) & 0x07E0) | ((rgb >> 3) & 0x001F));
}

u16 canvasPixel(const CANVAS* canvas, i32 x, i32 y) {
    // The pitch is in bytes, hence the halving for 16-bit pixels.
    return canvas->pPixels_[size_t(y) * size_t(canvas->iPitch_ / 2) + size_t(x)];
}

BOX colourBox(const CANVAS* canvas, u16 colour, i32 x, i32 y, i32 w, i32 h) {
    // Inverted limits: the first match sets all four, and no match leaves x1 below x0.
    i32 x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    for (i32 j = std::max(0, y); j < std::min(canvas->iHeight_, y + h); ++j)
        for (i32 i = std::max(0, x); i < std::min(canvas->iWidth_, x + w); ++i)
            if (canvasPixel(canvas, i, j) == colour) {
                x0 = std::min(x0, i);
                y0 = std::min(y0, j);
                x1 = std::max(x1, i);
                y1 = std::max(y1, j);
            }
    if (x1 < x0) return BOX{};
    return BOX{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

i32 colourCount(const CANVAS* canvas, u16 colour, i32 x, i32 y, i32 w, i32 h) {
    i32 n = 0;
    for (i32 j = std::max(0, y); j < std::min(canvas->iHeight_, y + h); ++j)
        for (i32 i = std::max(0, x); i < std::min(canvas->iWidth_, x + w); ++i)
            n += canvasPixel(canvas, i, j) == colour ? 1 : 0;
    return n;
}

void RENDERTEST::SetUp() {
    pWork_ = std::make_unique<WORKDIR>();
    pHarness_ = std::make_unique<HARNESS>();
    // The first start: the language menu, then with a language chosen every
    // text is loaded and the sound menu opens.
    for (int i = 0; i < 200 && !(g()->iGameState_ == STATE_MENU && g()->frontend().iMenu_ == MENU_LANGUAGE); ++i) h().tick();
    // The loop also ends after 200 ticks, so this catches a menu that never came.
    ASSERT_EQ(g()->frontend().iMenu_, MENU_LANGUAGE);
    g()->inpPressKeys(KEY_SELECT);
    for (int i = 0; i < 200 && !(g()->iGameState_ == STATE_MENU && g()->frontend().iMenu_ == MENU_SOUND); ++i) h().tick();
    ASSERT_EQ(g()->frontend().iMenu_, MENU_SOUND);
    ASSERT_EQ(g()->iGameState_, STATE_MENU);
}

void RENDERTEST::TearDown() {
    // The harness goes before the folder it was started in.
    pHarness_.reset();
    pWork_.reset();
}

CANVAS* RENDERTEST::screen() const { return g()->pScreen_.get(); }

void RENDERTEST::turn(i32 w, i32 h) {
    pHarness_->turn(w, h);
    // One tick comes first, as the loop steps nothing while the state is still STATE_MENU.
    pHarness_->tick();
    for (int i = 0; i < 100 && g()->iGameState_ != STATE_MENU; ++i) pHarness_->tick();
}

void RENDERTEST::open(i32 menu, bool inGame) {
    GAME* game = g();
    game->frontend().bMenuInGame_ = inGame ? 1 : 0;
    if (inGame) game->frontend().menuLayout();
    game->frontend().menuOpen(menu);
}

void RENDERTEST::clearScreen(u32 rgb) {
    CANVAS* c = screen();
    c->gfxSetClip(0, 0, c->iWidth_, c->iHeight_);
    c->gfxSetColor(rgb);
    c->gfxFillRect(0, 0, c->iWidth_, c->iHeight_);
}

std::vector<u16> RENDERTEST::screenShot() const {
    const CANVAS* c = screen();
    std::vector<u16> shot(c->pPixels_, c->pPixels_ + size_t(c->iPitch_ / 2) * size_t(c->iHeight_));
    // With the clip appended, two shots differ even when only the clip was left changed.
    for (i32 v : {c->gfxGetClipX(), c->gfxGetClipY(), c->gfxGetClipW(), c->gfxGetClipH()}) shot.push_back(u16(v));
    return shot;
}

OWNCOLOURS::OWNCOLOURS(IMAGE* sheet)
    : pSheet_(sheet), aColours_(sheet->pPalettes_, sheet->pPalettes_ + sheet->imgPaletteLength()) {
    // Taken before pPalettes_ is replaced, so the same bank stays selected.
    const ptrdiff_t bank = sheet->pPalette_ - sheet->pPalettes_;
    sheet->pPalettes_ = aColours_.data();
    sheet->pPalette_ = aColours_.data() + bank;
}

OWNCOLOURS::~OWNCOLOURS() { pSheet_->imgRestorePalettes(); }

void OWNCOLOURS::change() {
    // Flips one low bit per channel, so a second call undoes it.
    for (u16& c : aColours_)
        if (c != COLOR_KEY) c ^= 0x0841;
}

void OWNCOLOURS::change(i32 n) { aColours_[size_t(pSheet_->pPalette_ - pSheet_->pPalettes_) + size_t(n)] ^= 0x0841; }
