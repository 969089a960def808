// Which frames a driver that never looks at the pictures has the game draw.
// A frame whose drawing changes the game is always drawn: the stars over the
// menus and over a minigame's results move as they are drawn, and take
// random numbers. Of the others only the first frame of a screen (a change
// of the top-level state, the menu, the board's or the minigame's phase) and
// every DRAWCHOICE::kEvery-th after it are drawn, so every screen's drawing
// still runs on the state that the play led to.
#pragma once

#include "board/board.h"
#include "frontend/frontend.h"
#include "game/game.h"
#include "minigames/session/session.h"

#include <array>

inline bool drawingMovesStars(const GAME& g) {
    switch (g.iGameState_) {
    case STATE_STARTUP:
    case STATE_LOADER:
    case STATE_BOARD_LOADING:
    case STATE_MINIGAME_LOADING:
    case STATE_BOARD:
    case STATE_ROTATE: return false;
    case STATE_MINIGAME: return g.session().iMgPhase_ >= MG_PHASE_RESULTS;
    default: return true;
    }
}

// What tells one screen from another: the top-level state, the menu, the
// board's and the minigame's phase.
using SCREEN = std::array<i32, 4>;
inline SCREEN screenOf(const GAME& g) {
    return {g.iGameState_, g.frontend().iMenu_, g.board().iBoardPhase_, g.session().iMgPhase_};
}

struct DRAWCHOICE {
    // A screen's first frame draws what its later ones draw: drawing every
    // 128th instead of every 32nd found as many edges in equal-time runs.
    static constexpr int kEvery = 128;
    SCREEN screen = {-1, -1, -1, -1}; // the screen of the last frame drawn
    int undrawn = 0;                  // frames since

    // Whether the frame whose logic has just run is drawn.
    bool choose(const GAME& g) {
        const SCREEN now = screenOf(g);
        if (!drawingMovesStars(g) && now == screen && undrawn < kEvery - 1) {
            ++undrawn;
            return false;
        }
        screen = now;
        undrawn = 0;
        return true;
    }
};
