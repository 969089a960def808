// Where something is drawn: the box of the pixels in a region of a picture
// that are none of its ground colours, and the box of what a drawing call
// puts by itself on a black screen or on a picture of what lies beneath it,
// to compare the two.
#pragma once

#include "engine/canvas.h"
#include "game/game.h"
#include "tests/support/panels.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

// The box around the pixels of a picture w wide in (x0, y0) .. (x1, y1), ends
// excluded, that are none of the ground colours.
inline CHANGEDBOX drawnBox(const std::vector<u16>& picture, i32 w, i32 x0, i32 y0, i32 x1, i32 y1,
                           std::initializer_list<u16> ground) {
    std::vector<u16> blank(picture.size(), 0), marked(blank);
    for (i32 y = y0; y < y1; ++y)
        for (i32 x = x0; x < x1; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            if (i < picture.size()) marked[i] = std::find(ground.begin(), ground.end(), picture[i]) == ground.end();
        }
    return changedBox(blank, marked, w);
}

// The pixels of a picture marked where they differ from a base picture
// (1) or not (0), for drawnBox with the ground {0}.
inline std::vector<u16> differences(const std::vector<u16>& picture, const std::vector<u16>& base) {
    std::vector<u16> out(picture.size(), 0);
    for (size_t i = 0; i < std::min(picture.size(), base.size()); ++i) out[i] = picture[i] != base[i];
    return out;
}

// What draw leaves on a screen of the game's size, font 0 selected: a black
// one, or a copy of the base picture given.
template <class DRAW>
std::vector<u16> pictureOf(GAME* g, DRAW draw, const std::vector<u16>* base = nullptr) {
    const i32 w = g->iScreenW_, h = g->iScreenH_;
    CANVAS canvas;
    canvas.gfxAttachPixels(base ? *base : std::vector<u16>(size_t(w) * size_t(h)), w, h);
    canvas.gfxSetClip(0, 0, w, h);
    g->txtSelectFont(0);
    draw(&canvas);
    std::vector<u16> out(size_t(w) * size_t(h));
    for (i32 y = 0; y < h; ++y)
        for (i32 x = 0; x < w; ++x) out[size_t(y) * size_t(w) + size_t(x)] = *canvas.gfxPixelAddress(x, y);
    return out;
}

// The box of what draw puts on that screen.
template <class DRAW>
CHANGEDBOX aloneBox(GAME* g, DRAW draw, const std::vector<u16>* base = nullptr) {
    const std::vector<u16> out = pictureOf(g, draw, base);
    return drawnBox(differences(out, base ? *base : std::vector<u16>(out.size())), g->iScreenW_, 0, 0,
                    g->iScreenW_, g->iScreenH_, {0});
}
