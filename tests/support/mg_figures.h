// A minigame's fixed figures read back from the back buffer: where a figure
// that follows a value changes the minigame's picture, against the same
// figure drawn alone on a black screen; and a figure that never changes,
// drawn again over the picture where it should stand (nothing changes) and
// one pixel off (something does).
#pragma once

#include "engine/canvas.h"
#include "minigames/session/session.h"
#include "game/game.h"
#include "tests/support/harness.h"
#include "tests/support/panels.h"

#include <gtest/gtest.h>

#include <vector>

// What draw(canvas) puts on a black screen of the game's size.
template <class DRAW>
std::vector<u16> drawnAlone(GAME* game, DRAW draw) {
    const i32 w = game->iScreenW_, h = game->iScreenH_;
    CANVAS canvas;
    canvas.gfxAttachPixels(std::vector<u16>(size_t(w) * size_t(h)), w, h);
    draw(&canvas);
    std::vector<u16> out;
    out.reserve(size_t(w) * size_t(h));
    for (i32 y = 0; y < h; ++y)
        for (i32 x = 0; x < w; ++x) out.push_back(*canvas.gfxPixelAddress(x, y));
    return out;
}

// The minigame's picture with set(a) and with set(b) differs exactly where
// alone(canvas, a) and alone(canvas, b) differ, and somewhere.
template <class SET, class ALONE, class V>
void expectChangesWhereAlone(HARNESS& harness, SET set, ALONE alone, const V& a, const V& b) {
    GAME* game = harness.game();
    auto frame = [&](const V& v) {
        set(v);
        game->session().mgRenderMinigame(game->pScreen_.get());
        return harness.backBuffer();
    };
    const i32 w = game->iScreenW_;
    const CHANGEDBOX drawn = changedBox(frame(a), frame(b), w);
    EXPECT_NE(drawn.iLeft_, -1);
    const CHANGEDBOX expected = changedBox(drawnAlone(game, [&](CANVAS* c) { alone(c, a); }),
                                           drawnAlone(game, [&](CANVAS* c) { alone(c, b); }), w);
    EXPECT_EQ(drawn, expected);
}

// draw(canvas, dx, dy) draws a figure at its place moved by (dx, dy): over
// the minigame's picture it changes nothing at (0, 0), and something one
// pixel down and, unless the figure is the same all along its rows
// (across false), one pixel to the right.
template <class DRAW>
void expectStandsWhereDrawn(HARNESS& harness, DRAW draw, bool across = true) {
    GAME* game = harness.game();
    CANVAS* screen = game->pScreen_.get();
    game->session().mgRenderMinigame(screen);
    const std::vector<u16> shown = harness.backBuffer();
    const struct {
        i32 dx, dy;
    } offsets[] = {{0, 0}, {1, 0}, {0, 1}};
    for (const auto& o : offsets) {
        if (o.dx != 0 && !across) continue;
        game->session().mgRenderMinigame(screen);
        game->mgClipFullScreen(screen);
        draw(screen, o.dx, o.dy);
        EXPECT_EQ(harness.backBuffer() == shown, o.dx == 0 && o.dy == 0) << o.dx << "," << o.dy;
    }
}
