// Which frames a driver that never looks at the pictures has the game draw.
// A frame whose drawing changes the game is always drawn: the stars over the
// menus and over a minigame's results move as they are drawn, and take
// random numbers. Of the others the frames where what is shown changes in a
// step are drawn (a change of screen: the top-level state, the menu, the
// board's or the minigame's phase; and within a screen a prompt or popup
// opening or closing, a token's step, a countdown's digit), and every
// DRAWCHOICE::kEvery-th frame after the last drawn, so every screen's
// drawing still runs on the state that the play led to, in the middle of
// its phases too. The choice is a function of the game's state alone: a
// game played twice is drawn alike.
#pragma once

#include "board/board.h"
#include "engine/actor.h"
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

// What a screen shows that changes in steps: the save prompt, the pause,
// the achievement popup, the board's action or event popup and its middle,
// its tutorial text, the countdown's digit, the square each token stands on
// and the players' change popups: a tenth of the frames are drawn, not a
// twenty-sixth, for 15 % fewer inputs a second. (Drawing also on the turn
// passing, the cookie being picked up and the minigame clock's seconds drew
// an eighth and cost 27 %, and found no more edges in equal-time runs.)
constexpr size_t kShownFixed = 7;
using SHOWN = std::array<i32, kShownFixed + 3 * PLAYER_COUNT>;
inline SHOWN shownOf(const GAME& g) {
    const BOARD& b = g.board();
    const SESSION& s = g.session();
    const bool popup = b.pBoardPopup_ && b.pBoardPopup_->actGetAnimation() != ACTOR_ANIM_NONE;
    SHOWN v = {g.bySavePrompt_,
               (g.iFlags_ & GAME_FLAG_PAUSED) != 0,
               g.byAchPopup_,
               popup ? b.iBoardPopupType_ : -1,
               b.bPopupHalfway_,
               b.iBoardStep_,
               s.iMgCountdown_ < 0 ? -1 : s.iMgCountdown_ / 1000};
    for (size_t p = 0; p < size_t(PLAYER_COUNT); ++p) {
        const ACTOR* token = g.apTokens_[p].get();
        v[kShownFixed + 3 * p] = token ? b.brdTokenGetSquare(token) : -1;
        v[kShownFixed + 3 * p + 1] = g.aHudPopupTime_[p][0] > 0;
        v[kShownFixed + 3 * p + 2] = g.aHudPopupTime_[p][1] > 0;
    }
    return v;
}

struct DRAWCHOICE {
    // A screen's first frame draws what its later ones draw: drawing every
    // 128th instead of every 32nd found as many edges in equal-time runs.
    static constexpr int kEvery = 128;
    SCREEN screen = {-1, -1, -1, -1}; // the screen of the last frame
    SHOWN shown = {};                 // what it showed
    int undrawn = 0;                  // frames since the last drawn

    // Whether the frame whose logic has just run is drawn.
    bool choose(const GAME& g) {
        const SCREEN nowScreen = screenOf(g);
        const SHOWN nowShown = shownOf(g);
        const bool same = nowScreen == screen && nowShown == shown;
        screen = nowScreen;
        shown = nowShown;
        if (!drawingMovesStars(g) && same && undrawn < kEvery - 1) {
            ++undrawn;
            return false;
        }
        undrawn = 0;
        return true;
    }
};
