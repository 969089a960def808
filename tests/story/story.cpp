// The story game played by the scripted human.
#include "tests/story/story.h"

#include "engine/actor.h"
#include "minigames/session/minigame.h"

bool STORYPLAY::firstStart() {
    return human_.untilMenu(MENU_LANGUAGE) && human_.choose(2) && human_.untilMenu(MENU_SOUND) &&
           human_.choose(3) && human_.untilMenu(MENU_MAIN);
}

bool STORYPLAY::laterStart() {
    return human_.untilMenu(MENU_SOUND) && human_.choose(3) && human_.untilMenu(MENU_MAIN);
}

bool STORYPLAY::startStory() {
    // Play, story, and continue when a story is saved, from whichever of
    // those menus shows.
    for (int i = 0; i < 1000; ++i) {
        GAME* game = g();
        if (game->iGameState_ == STATE_BOARD && game->iNextGameState_ == STATE_BOARD) return true;
        const bool menu = game->iGameState_ == STATE_MENU && game->iNextGameState_ == STATE_MENU &&
                          game->iInputBlock_ == 0;
        if (menu && (game->iMenu_ == MENU_MAIN || game->iMenu_ == MENU_GAME_MODE || game->iMenu_ == MENU_STORY_CONTINUE)) {
            if (!human_.choose(2)) return false;
            continue;
        }
        if (game->iGameState_ == STATE_TITLE && i % 20 == 19) h_->tap(game->iScreenW_ / 2, game->iScreenH_ / 2);
        h_->tick();
    }
    return false;
}

bool STORYPLAY::playUntil(const std::function<bool(GAME*)>& stop, int maxTicks) {
    return human_.playBoard(
        [&](GAME* game) {
            watch(game);
            return stop(game);
        },
        maxTicks);
}

bool STORYPLAY::playToBoardEnd(int maxTicks) {
    return playUntil([](GAME* game) {
        return game->iGameState_ == STATE_BOARD && game->iBoardPhase_ == BOARD_PHASE_BOARD_END;
    }, maxTicks);
}

bool STORYPLAY::saveQuitContinue() {
    const BOARDSTATE before = boardGameState(g());
    if (!human_.leaveBoard() || !startStory()) return false;
    ++log_.continues[size_t(before[0])];
    return boardGameState(g()) == before;
}

void STORYPLAY::watch(GAME* game) {
    const i32 state = game->iGameState_, phase = game->iBoardPhase_, mgPhase = game->iMgPhase_;
    const bool enteredState = state != iLastState_;
    if (state == STATE_BOARD) iBoard_ = game->iBoardIndex_;
    if (state == STATE_MINIGAME_LOADING && iLastState_ == STATE_BOARD) {
        MINIGAMEPLAY m;
        m.board = iBoard_;
        m.id = game->iMinigame_;
        m.variant = game->iMgVariant_;
        m.reason = game->iBoardReturn_;
        m.unlockedBefore = game->iMgUnlockedMask_;
        for (const MINIGAMEPLAY& p : log_.minigames) m.matchupsBefore += p.reason == BOARD_RETURN_MATCHUP ? 1 : 0;
        log_.minigames.push_back(m);
        iBossFrames_ = 0;
    }
    if (!log_.minigames.empty()) {
        MINIGAMEPLAY& m = log_.minigames.back();
        if (state == STATE_MINIGAME && mgPhase == MG_PHASE_RESULTS && iLastMgPhase_ != MG_PHASE_RESULTS) {
            m.results = true;
            for (int p = 0; p < 3; ++p) m.places[p] = g_aPlaces[p];
            if (game->pMgRunning_) m.steals = game->pMgRunning_->stealCount();
        }
        if (state != STATE_MINIGAME && iLastState_ == STATE_MINIGAME) m.timeLeft = game->iMgTimeLeft_;
        if (state == STATE_MINIGAME && mgPhase == MG_PHASE_PLAY && m.id == MINIGAME_HOLE_WHACK &&
            ++iBossFrames_ == 150 && !sShots_.empty())
            h_->savePng(sShots_ + "_board" + std::to_string(m.board) + "_boss");
    }
    if (state == STATE_BOARD && (enteredState || phase != iLastPhase_) && iBoard_ >= 0 && iBoard_ < 3) {
        const size_t b = size_t(iBoard_);
        if (phase == BOARD_PHASE_ROUND_START) ++log_.rounds[b];
        if (phase == BOARD_PHASE_MATCHUPS) ++log_.matchups;
        if (phase == BOARD_PHASE_BOARD_END) log_.winners[b] = game->iBoardWinner_;
        if (phase == BOARD_PHASE_EVENT && !sShots_.empty()) {
            // The announcement once its popup or the bridge has played.
            for (int i = 0; i < 200 && !game->brdEventShown(); ++i) h_->tick();
            h_->tick(4);
            h_->savePng(sShots_ + "_board" + std::to_string(b) + "_event");
        }
    }
    iLastState_ = state;
    iLastPhase_ = phase;
    iLastMgPhase_ = state == STATE_MINIGAME ? mgPhase : -1;
}
