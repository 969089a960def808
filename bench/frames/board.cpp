// The board: the camera gliding back and forth across the largest sample
// board (board 2), the scroll ring brought up to it, the actors culled, the
// world, cookies, tokens and panels drawn; and the board game's results
// screen as the end of a board opens it.
#include "bench/frames.h"

#include <cstdio>

namespace {

bool enterBoard(FRAMEBENCH& b) {
    GAME* g = b.game();
    if (g->iGameState_ != STATE_BOARD || g->iBoardIndex_ != 2) {
        if (!b.startBoard(2)) return false;
        std::printf("(board 2 loaded: %zu bytes)\n", g->brdLoadedBytes());
    }
    g->brdFitScreen();
    g->brdUpdateCamera();
    return true;
}

// The target swaps corners every 24 frames.
bool glide(FRAMEBENCH& b, int n) {
    GAME* g = b.game();
    BOARDCAMERA& c = g->aBoardCam_;
    if (n % 24 == 0) {
        const bool far = (n / 24) & 1;
        c.fxCamTargetX_ = far ? c.fxCamMaxX_ : 0;
        c.fxCamTargetY_ = far ? c.fxCamMaxY_ : 0;
    }
    g->brdUpdateCamera();
    g->brdCullActors(false);
    g->brdRender(g->pScreen_.get());
    return true;
}

bool enterResults(FRAMEBENCH& b) {
    GAME* g = b.game();
    if (g->iGameState_ == STATE_MENU && g->iMenu_ == MENU_RESULTS) return true;
    if (g->iGameState_ != STATE_BOARD && !b.startBoard(0)) return false;
    g->iBoardWinner_ = 0;
    g->iBoardRunnerUp_ = 1;
    g->gameRequestLoader(MENU_RESULTS, false, true, true);
    for (int i = 0; i < 200 && !(g->iGameState_ == STATE_MENU && g->iMenu_ == MENU_RESULTS); ++i) b.harness().tick();
    return g->iGameState_ == STATE_MENU && g->iMenu_ == MENU_RESULTS;
}

bool results(FRAMEBENCH& b, int) {
    b.gameFrame();
    return true;
}

} // namespace

GLIMBO_FRAME_SCENE(300, "board 2, camera gliding", enterBoard, glide)
GLIMBO_FRAME_SCENE(400, "board game results", enterResults, results)
