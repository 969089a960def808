// The player panels a minigame draws, compared with those the HUD draws
// alone: where two pictures differ, and the panels by themselves on a blank
// screen of the game's size.
#pragma once

#include "engine/canvas.h"
#include "minigames/session/session.h"
#include "game/game.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

struct CHANGEDBOX {
    i32 iLeft_ = -1, iTop_ = -1, iRight_ = -1, iBottom_ = -1; // -1: nothing changed
    bool operator==(const CHANGEDBOX& o) const {
        return iLeft_ == o.iLeft_ && iTop_ == o.iTop_ && iRight_ == o.iRight_ && iBottom_ == o.iBottom_;
    }
};

// The box around every pixel that differs between two pictures w wide.
inline CHANGEDBOX changedBox(const std::vector<u16>& a, const std::vector<u16>& b, i32 w) {
    CHANGEDBOX box;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] == b[i]) continue;
        const i32 x = i32(i % size_t(w)), y = i32(i / size_t(w));
        if (box.iLeft_ < 0) box = {x, y, x, y};
        box.iLeft_ = std::min(box.iLeft_, x);
        box.iTop_ = std::min(box.iTop_, y);
        box.iRight_ = std::max(box.iRight_, x);
        box.iBottom_ = std::max(box.iBottom_, y);
    }
    return box;
}

// The three panels with these values, drawn alone on a black screen.
inline std::vector<u16> panelsAlone(GAME* game, const std::array<i32, 3>& values) {
    const i32 w = game->iScreenW_, h = game->iScreenH_;
    CANVAS canvas;
    canvas.gfxAttachPixels(std::vector<u16>(size_t(w) * size_t(h)), w, h);
    game->hudDrawPlayerPanels(&canvas, values.data());
    std::vector<u16> out;
    out.reserve(size_t(w) * size_t(h));
    for (i32 y = 0; y < h; ++y)
        for (i32 x = 0; x < w; ++x) out.push_back(*canvas.gfxPixelAddress(x, y));
    return out;
}

// Each player's value stands in that player's panel of the minigame's
// picture: changing one player's value from base to other changes the
// picture where the HUD alone draws that panel's value, and nowhere else.
// set writes the three values where the minigame keeps them.
template <class SET>
void expectEachPanelShows(HARNESS& harness, SET set, const std::array<i32, 3>& base, i32 other) {
    GAME* game = harness.game();
    const i32 w = game->iScreenW_;
    auto frame = [&](const std::array<i32, 3>& values) {
        set(values);
        game->session().mgRenderMinigame(game->pScreen_.get());
        return harness.backBuffer();
    };
    for (size_t p = 0; p < 3; ++p) {
        std::array<i32, 3> more = base;
        more[p] = other;
        const CHANGEDBOX drawn = changedBox(frame(base), frame(more), w);
        EXPECT_NE(drawn.iLeft_, -1) << p;
        EXPECT_EQ(drawn, changedBox(panelsAlone(game, base), panelsAlone(game, more), w)) << p;
    }
}
