// What a screen draws where, read back from its picture: the picture of a
// draw alone on a blank screen, and the check that a figure drawn again at
// the place worked out for it leaves a picture as it was (it is already
// there, at that size) while drawing it one pixel off in any direction
// changes it (so the check can tell the place).
#pragma once

#include "engine/canvas.h"
#include "engine/spritebank.h"
#include "game/game.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// The colour of the board's framed boxes.
constexpr u32 BOARD_BOX_COLOUR = 0xB4814B0A;

// A canvas of the game's screen size holding a copy of pixels.
class PICTURECANVAS {
public:
    PICTURECANVAS(GAME* game, const std::vector<u16>& pixels) : w_(game->iScreenW_), h_(game->iScreenH_) {
        canvas_.gfxAttachPixels(pixels, w_, h_);
    }
    CANVAS* canvas() { return &canvas_; }
    std::vector<u16> pixels() {
        std::vector<u16> out;
        out.reserve(size_t(w_) * size_t(h_));
        for (i32 y = 0; y < h_; ++y)
            for (i32 x = 0; x < w_; ++x) out.push_back(*canvas_.gfxPixelAddress(x, y));
        return out;
    }

private:
    CANVAS canvas_;
    i32 w_, h_;
};

// The picture that draw(canvas) makes on a black screen of the game's size.
template <class DRAW>
std::vector<u16> drawnAlone(GAME* game, DRAW draw) {
    PICTURECANVAS picture(game, std::vector<u16>(size_t(game->iScreenW_) * size_t(game->iScreenH_)));
    draw(picture.canvas());
    return picture.pixels();
}

// shown already holds the figure that draw(canvas, dx, dy) draws moved by
// (dx, dy): drawn unmoved over shown it changes nothing; moved a pixel left,
// right, up or down it changes the picture.
template <class DRAW>
void expectDrawnThere(GAME* game, const std::vector<u16>& shown, DRAW draw) {
    for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
        PICTURECANVAS again(game, shown);
        draw(again.canvas(), dx, dy);
        EXPECT_EQ(again.pixels() == shown, dx == 0 && dy == 0) << "the figure moved by " << dx << ", " << dy;
    }
}

// The speaker's box as its rule measures it: f the head's width and two
// corners, e the head's height and two corners, tw the label's width (text
// 196); the box is f + 4 tw wide and e high. All 0 without the heads' bank.
struct SPEAKERBOX {
    i32 f = 0, e = 0, tw = 0;
    i32 width() const { return f + 4 * tw; }
};
inline SPEAKERBOX speakerBox(GAME* game) {
    SPEAKERBOX box;
    const SPRITEBANK* heads = game->gameGetBank(13);
    if (!heads || !heads->sprHasStep(17, 0)) return box;
    i32 cw = 0, ch = 0;
    game->hudGetCornerSize(&cw, &ch);
    game->txtSelectFont(0);
    const i32 head = heads->sprGetStepFrame(17, 0);
    box.f = heads->sprGetFrameWidth(head) + 2 * cw;
    box.e = heads->sprGetFrameHeight(head) + 2 * ch;
    box.tw = game->txtGetTextWidth(196);
    return box;
}
