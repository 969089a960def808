// The board game's watcher: a log of what the game showed, frame by frame.
#include "minigames/session/session.h"
#include "board/board.h"
#include "tests/support/boardwatch.h"

#include "engine/actor.h"
#include "minigames/session/minigame.h"

// Logs a board game by comparing its state, board phase and minigame phase with the values kept
// from the previous call. A move from a board to a minigame's loading adds an entry, and the
// results, steals and remaining time found on later calls go into that newest entry. Round starts,
// match-up lists and winners are noted when their phase is entered, so watch has to run before
// each frame.
int PLAYLOG::count(i32 reason) const {
    int n = 0;
    for (const MINIGAMEPLAY& m : minigames) n += m.reason == reason ? 1 : 0;
    return n;
}

void BOARDWATCH::watch(HARNESS* h) {
    GAME* game = h->game();
    const i32 state = game->iGameState_, phase = game->board().iBoardPhase_, mgPhase = game->session().iMgPhase_;
    const bool enteredState = state != iLastState_;
    if (state == STATE_BOARD) iBoard_ = game->board().iBoardIndex_;
    if (state == STATE_MINIGAME_LOADING && iLastState_ == STATE_BOARD) {
        MINIGAMEPLAY m;
        m.board = iBoard_;
        m.id = game->iMinigame_;
        m.variant = game->iMgVariant_;
        m.reason = game->iBoardReturn_;
        m.unlockedBefore = game->iMgUnlockedMask_;
        m.matchupsBefore = log_.count(BOARD_RETURN_MATCHUP);
        log_.minigames.push_back(m);
        iBossFrames_ = 0;
    }
    if (!log_.minigames.empty()) {
        MINIGAMEPLAY& m = log_.minigames.back();
        if (state == STATE_MINIGAME && mgPhase == MG_PHASE_RESULTS && iLastMgPhase_ != MG_PHASE_RESULTS) {
            m.results = true;
            for (int p = 0; p < 3; ++p) m.places[p] = game->g_aPlaces[p];
            if (game->session().pMgRunning_) m.steals = game->session().pMgRunning_->stealCount();
        }
        if (state != STATE_MINIGAME && iLastState_ == STATE_MINIGAME) m.timeLeft = game->session().iMgTimeLeft_;
        // The count restarts with each logged minigame and rises only in the boss's frames of
        // play, so the equality with 150 gives one picture per boss game.
        if (state == STATE_MINIGAME && mgPhase == MG_PHASE_PLAY && m.id == MINIGAME_HOLE_WHACK &&
            ++iBossFrames_ == 150 && !sShots_.empty())
            h->savePng(sShots_ + "_board" + std::to_string(m.board) + "_boss");
    }
    if (state == STATE_BOARD && (enteredState || phase != iLastPhase_) && iBoard_ >= 0 && iBoard_ < 3) {
        const size_t b = size_t(iBoard_);
        if (phase == BOARD_PHASE_ROUND_START) ++log_.rounds[b];
        if (phase == BOARD_PHASE_MATCHUPS) ++log_.matchups;
        if (phase == BOARD_PHASE_BOARD_END) log_.winners[b] = game->iBoardWinner_;
        if (phase == BOARD_PHASE_EVENT && !sShots_.empty()) {
            // The announcement once its popup or the bridge has played.
            for (int i = 0; i < 200 && !game->board().brdEventShown(); ++i) h->tick();
            h->tick(4);
            h->savePng(sShots_ + "_board" + std::to_string(b) + "_event");
        }
    }
    // These values were read before the event's extra frames, so a phase reached during them still
    // shows as a change on the next call.
    iLastState_ = state;
    iLastPhase_ = phase;
    // Outside a minigame -1 is kept, so the results of the next one count as newly entered
    // whatever phase the session was left in.
    iLastMgPhase_ = state == STATE_MINIGAME ? mgPhase : -1;
}
