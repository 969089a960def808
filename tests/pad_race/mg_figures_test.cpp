// Pad race: the background drawn at every reset: the sky, the backdrop
// centred on the bottom edge, the 80 px ground strip and the floor strips.
#include "minigames/session/session.h"
#include "engine/actor.h"
#include "engine/spritebank.h"
#include "tests/pad_race/pad_race_test.h"
#include "tests/support/mg_figures.h"

TEST_F(PADRACETEST, TheBackgroundIsSkyBackdropGroundAndFloors) {
    GAME* game = g();
    const i32 w = game->iScreenW_, hh = game->iScreenH_;
    CANVAS* back = game->session().pMgBackCanvas_;
    ASSERT_NE(back, nullptr);
    std::vector<u16> drawn;
    for (i32 y = 0; y < hh; ++y)
        for (i32 x = 0; x < w; ++x) drawn.push_back(*back->gfxPixelAddress(x, y));
    const std::vector<u16> expected = drawnAlone(game, [&](CANVAS* c) {
        game->hudFillScreen(c, 0x094FC5, 0);
        game->gameGetBank(29)->sprDrawStep(c, 29, 0, w / 2, hh, 0);
        game->hudFillRect(c, 0xE4BE6F, 0, 0, hh - 80, w, 80);
        for (auto& strip : mg()->papMg9Floors_) strip->actDraw(c);
    });
    EXPECT_EQ(changedBox(drawn, expected, w), CHANGEDBOX{});
}
