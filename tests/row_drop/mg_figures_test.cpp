// Row drop: the two strips at the top of the screen, read back from the back
// buffer: the top strip tiled from the left edge with its tiles overlapping
// by 32 px, and the back strip below it at half the top strip's height.
#include "minigames/session/session.h"
#include "engine/actor.h"
#include "engine/spritebank.h"
#include "minigames/row_drop/row_drop.h"
#include "tests/support/mg_figures.h"
#include "tests/support/mgsession.h"

TEST_F(MGTEST, RowDropTilesItsStripsAcrossTheTop) {
    enter(MINIGAME_ROW_DROP);
    ASSERT_TRUE(untilPlay());
    auto* m = dynamic_cast<ROWDROP*>(g()->session().pMgRunning_.get());
    ASSERT_NE(m, nullptr);
    GAME* game = g();
    const SPRITEBANK* bank = game->gameGetBank(20);
    ASSERT_NE(bank, nullptr);
    const i32 w = game->iScreenW_;
    const i32 topStep = bank->sprGetStepWidth(6, 0) - 32, backStep = bank->sprGetStepWidth(5, 0);
    const i32 backY = bank->sprGetStepHeight(6, 0) / 2;
    ASSERT_GT(topStep, 0);
    auto tiles = [&](ACTOR* strip, CANVAS* c, i32 step, i32 x0, i32 y) {
        for (i32 x = x0; x < w; x += step) {
            strip->actSetPos(x, y);
            strip->actDraw(c);
        }
    };
    // What the picture draws over the strips: the players' panels.
    const i32 none[3] = {-1, -1, -1};
    SCOPED_TRACE("top strip");
    expectStandsWhereDrawn(h(), [&](CANVAS* c, i32 dx, i32 dy) {
        tiles(m->pMg0TopStrip_.get(), c, topStep, dx, dy);
        game->hudDrawPlayerPanels(c, none);
    });
    SCOPED_TRACE("back strip");
    // The back strip, with nothing drawn over it but the top strip and the panels.
    for (auto& row : m->papMg0Rows_)
        for (auto& platform : row) platform->actSetAnimation(-1);
    for (i32 p = 0; p < 3; ++p) game->session().papMgAvatars_[size_t(p)]->actSetAnimation(-1);
    expectStandsWhereDrawn(h(), [&](CANVAS* c, i32 dx, i32 dy) {
        tiles(m->pMg0BackStrip_.get(), c, backStep, dx, backY + dy);
        tiles(m->pMg0TopStrip_.get(), c, topStep, 0, 0);
        game->hudDrawPlayerPanels(c, none);
    }, false); // the back strip is the same all along its rows
}
