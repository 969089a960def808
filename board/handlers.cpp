// What the board supplies to the game core: the records of the board
// loading and the board states, the board's part of the generic loader and
// of the release, and the player records the panels show.
#include "minigames/session/session.types.h"
#include "board/board.h"

void brdFillHandlers(GAMEHANDLERS* handlers) {
    STATEHANDLER* s = handlers->aStates_;

    s[STATE_BOARD_LOADING].enter = [](GAME& g) {
        g.gameReleaseMenu();
        g.board().brdSelectBoard(g.iStartBoard_);
        g.gameEnterLoading(STATE_BOARD_LOADING, 20);
    };
    s[STATE_BOARD_LOADING].update = [](GAME& g, i32) {
        if (g.board().brdLoadStep()) g.gameRequestState(STATE_BOARD);
    };
    s[STATE_BOARD_LOADING].render = [](GAME& g, CANVAS* canvas) { g.gameRenderLoading(canvas); };

    s[STATE_BOARD].enter = [](GAME& g) { g.tchLayoutState(); };
    s[STATE_BOARD].update = [](GAME& g, i32 dt) {
        g.board().brdUpdate();
        g.hudTickChangePopups(dt);
    };
    s[STATE_BOARD].render = [](GAME& g, CANVAS* canvas) { g.board().brdRender(canvas); };
    s[STATE_BOARD].touchLayout = [](GAME& g) { g.board().tchLayoutBoard(); };
    s[STATE_BOARD].touchUpdate = [](GAME& g) { g.board().tchUpdateBoard(); };
    s[STATE_BOARD].music = [](GAME& g) { g.mgPlayBoardMusic(); };
    // The dice, the end of a board, the story intro and the tutorial have
    // the screen to themselves.
    s[STATE_BOARD].panelsHidden = [](GAME& g) {
        const i32 phase = g.board().iBoardPhase_;
        return phase == BOARD_PHASE_DICE || phase == BOARD_PHASE_BOARD_END || phase == BOARD_PHASE_INTRO ||
               phase == BOARD_PHASE_TUTORIAL;
    };

    GAMEHOOKS& h = handlers->aHooks_;
    h.createPlayers = [](GAME& g) { g.board().brdCreateTokens(); };
    h.unloadBoard = [](GAME& g) { g.board().brdUnload(); };
    h.releasePlayer = [](GAME& g, i32 player) { g.board().brdFreeToken(player); };
}
