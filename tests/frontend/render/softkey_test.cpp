// The soft keys: the menus' right key chosen by its label, the lit step of
// a plate, and the centre icon's animation.
#include "frontend/frontend.h"
#include "tests/frontend/render/render_fixture.h"

#include "engine/actor.h"
#include "engine/canvas.h"

namespace {

constexpr u32 kGreen = 0x00FF00;
// The sample plates: purple, pink while lit.
constexpr u32 kPlate = 0x9040C0;
constexpr u32 kPlateLit = 0xF080B0;

} // namespace

using SOFTKEY = RENDERTEST;

// The menus' right key shows the confirm icon (3) for its yes, OK and
// continue labels, the back icon (5) for no and back, and nothing at all for
// the others: the screen is what the key draws alone with that icon.
TEST_F(SOFTKEY, RightKeyShowsTheIconOfItsLabel) {
    open(MENU_OPTIONS);
    GAME* game = g();
    const auto keyAlone = [&](i32 icon) {
        clearScreen(kGreen);
        game->menuDrawSoftkey(screen(), 2, icon);
        return screenShot();
    };
    const std::vector<u16> ok = keyAlone(3), back = keyAlone(5);
    clearScreen(kGreen);
    const std::vector<u16> none = screenShot();
    ASSERT_NE(ok, back) << "the two icons look different";
    ASSERT_NE(ok, none);
    const i32 n = game->frontend().menuLastWord();
    const struct {
        i32 label;
        const std::vector<u16>& shown;
    } cases[] = {{MENU_TEXT_NONE, none}, {210, none},        {128, none}, {MENU_TEXT_BACK, back}, {MENU_TEXT_NO, back},
                 {MENU_TEXT_OK, ok},     {MENU_TEXT_YES, ok}, {153, ok},   {212, ok}};
    for (const auto& c : cases) {
        game->frontend().pMenuItems_[n] = c.label;
        clearScreen(kGreen);
        game->frontend().menuDrawSoftkeys(screen());
        EXPECT_TRUE(screenShot() == c.shown) << c.label;
    }
}

TEST_F(SOFTKEY, LitPlateShowsStepOne) {
    open(MENU_OPTIONS);
    GAME* game = g();
    game->frontend().pMenuItems_[game->frontend().menuLastWord()] = MENU_TEXT_BACK;
    const i32 x = game->iScreenW_ - 90, y = game->iScreenH_ - 20;
    for (u8 lit : {0, 1, 0}) {
        game->bSoftRightLit_ = lit;
        game->frontend().menuDrawSoftkeys(screen());
        EXPECT_EQ(canvasPixel(screen(), x, y), rgb565(lit ? kPlateLit : kPlate)) << int(lit);
    }
    // The left key's own flag lights the left plate.
    game->bSoftLeftLit_ = 1;
    game->menuDrawSoftkey(screen(), 0, 3);
    EXPECT_EQ(canvasPixel(screen(), 90, y), rgb565(kPlateLit));
}

TEST_F(SOFTKEY, CentreIconKeepsItsPhaseUntilTheIconChanges) {
    GAME* game = g();
    ACTOR* icon = game->pSoftkeyCentre_.get();
    ASSERT_NE(icon, nullptr);
    const i32 ticks = icon->actGetBank() ? icon->actGetBank()->sprGetStepTime(9, 0) : 0;
    ASSERT_GT(ticks, 0);
    for (i32 i = 0; i < ticks; ++i) game->menuDrawSoftkey(screen(), 1, 9);
    EXPECT_EQ(icon->actGetAnimation(), 9);
    EXPECT_EQ(icon->actGetStep(), 1);
    game->menuDrawSoftkey(screen(), 1, 3);
    EXPECT_EQ(icon->actGetAnimation(), 3);
    EXPECT_EQ(icon->actGetStep(), 0);
    // No icon: nothing drawn, the plate neither.
    clearScreen(kGreen);
    game->menuDrawSoftkey(screen(), 1, -1);
    EXPECT_EQ(colourCount(screen(), rgb565(kGreen), 0, 0, game->iScreenW_, game->iScreenH_),
              game->iScreenW_ * game->iScreenH_);
}
