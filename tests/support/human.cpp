// The scripted human.
#include "tests/support/human.h"

bool HUMAN::untilMenu(i32 menu, int maxTicks) {
    for (int i = 0; i < maxTicks; ++i) {
        const GAME* game = g();
        if (game->iGameState_ == STATE_MENU && game->iNextGameState_ == STATE_MENU && game->iMenu_ == menu &&
            game->iInputBlock_ == 0)
            return true;
        if (game->iGameState_ == STATE_TITLE && i % 20 == 19) h_->tap(game->iScreenW_ / 2, game->iScreenH_ / 2);
        h_->tick();
    }
    return false;
}

bool HUMAN::untilState(i32 state, int maxTicks) { return h_->tickUntilState(state, maxTicks); }

bool HUMAN::choose(i32 word) {
    for (int tries = 0; tries < 20; ++tries) {
        const GAME* game = g();
        i32 row = 0;
        for (i32 i = game->iMenuTop_; i < word; ++i) row += game->menuWordHidden(i) ? 0 : 1;
        if (game->iMenuTop_ <= word && row < game->iMenuRowsShown_) return tapZone(row);
        // The scroll zone below the rows.
        if (!tapZone(game->iMenuRowsShown_ + 1)) return false;
        h_->tick(3);
    }
    return false;
}

bool HUMAN::back() { return tapZone(g()->iTouchZoneCount_ - 1); }

int HUMAN::playRounds(int rounds, int maxTicks) {
    int started = 0;
    i32 phase = g()->iBoardPhase_;
    int n = 0;
    for (int i = 0; i < maxTicks && started < rounds; ++i) {
        GAME* game = g();
        if (game->iGameState_ == STATE_MINIGAME) { // a match-up's minigame, back to the board after it
            minigameStep(i, &n);
            phase = -1;
            continue;
        }
        if (game->iGameState_ != STATE_BOARD) {
            if (game->iGameState_ == STATE_MENU && game->iNextGameState_ == STATE_MENU) break;
            h_->tick();
            continue;
        }
        const i32 now = game->iBoardPhase_;
        if (now != phase && now == BOARD_PHASE_ROUND_START) ++started;
        phase = now;
        if (now == BOARD_PHASE_CONFIRM) tapZone(3); // yes
        else if (i % 7 == 0) tapZone(1);
        else h_->tick();
    }
    return started;
}

void HUMAN::minigameStep(int i, int* n) {
    GAME* game = g();
    switch (game->iMgPhase_) {
    case MG_PHASE_INSTRUCTIONS: tapZone(1); break;
    case MG_PHASE_RESULTS:
    case MG_PHASE_ACHIEVEMENTS:
        if (i % 10 == 0) tapZone(0);
        else h_->tick();
        break;
    case MG_PHASE_PLAY: {
        // The minigame's own zones follow the session's first three.
        const i32 zones = game->iTouchZoneCount_;
        if (++*n % 5 == 0 && zones > 3) tapZone(3 + (*n / 5) % (zones - 3));
        else h_->tick();
        break;
    }
    default: h_->tick(); break;
    }
}

bool HUMAN::leaveBoard() {
    if (!tapZone(0) || !untilMenu(MENU_PAUSE, 100)) return false;
    if (!choose(6) || !untilMenu(MENU_QUIT_GAME_CONFIRM, 100)) return false;
    if (!choose(3)) return false;
    for (int i = 0; i < 200 && !(g()->iGameState_ == STATE_MENU && g()->iNextGameState_ == STATE_MENU); ++i) h_->tick();
    return g()->iGameState_ == STATE_MENU;
}

bool HUMAN::playMinigame(int maxTicks) {
    int n = 0;
    for (int i = 0; i < maxTicks; ++i) {
        const GAME* game = g();
        if (game->iGameState_ == STATE_MENU && game->iNextGameState_ == STATE_MENU) return true;
        if (game->iGameState_ == STATE_MINIGAME) minigameStep(i, &n);
        else h_->tick();
    }
    return false;
}
