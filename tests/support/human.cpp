// The scripted human.
#include "frontend/frontend.h"
#include "minigames/session/session.h"
#include "board/board.h"
#include "tests/support/human.h"

#include "board/tokens.h"
#include "engine/actor.h"

// Plays the game by looking at its state, menu, phase and touch zones before each step, then
// either tapping a zone or letting a frame pass. The waiting methods bring up a screen, choose,
// back and ok act on it, and playRounds, playMinigame and playBoard loop over such steps, sharing
// minigameStep for minigames. Their limits count loop steps, and a successful tap runs at least
// two frames in one step. boardGameState stands apart and flattens the board index and record into
// a list that can be compared.
BOARDSTATE boardGameState(GAME* g) {
    BOARDSTATE v = {g->board().iBoardIndex_};
    const BOARDRECORD record = g->board().brdGatherRecord();
    brdEachRecordField(record, [&](const RECORDFIELD&, const auto& value) { v.push_back(value); });
    return v;
}

bool HUMAN::untilMenu(i32 menu, int maxTicks) {
    for (int i = 0; i < maxTicks; ++i) {
        const GAME* game = g();
        // The next state must be the menu too, so a menu that is already being left does not count
        // as shown.
        if (game->iGameState_ == STATE_MENU && game->iNextGameState_ == STATE_MENU && game->frontend().iMenu_ == menu &&
            game->iInputBlock_ == 0)
            return true;
        // One tap in every 20 steps, the first at step 19, gives the title time to react in
        // between.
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
        // The visible words between the top and the wanted one give its row, and the row number is
        // also its zone slot. Each scroll changes the top, so the row is worked out anew on every
        // try.
        for (i32 i = game->frontend().iMenuTop_; i < word; ++i) row += game->frontend().menuWordHidden(i) ? 0 : 1;
        if (game->frontend().iMenuTop_ <= word && row < game->frontend().iMenuRowsShown_) return tapZone(row);
        // The scroll zone below the rows.
        if (!tapZone(game->frontend().iMenuRowsShown_ + 1)) return false;
        h_->tick(3);
    }
    return false;
}

// The soft keys are the last two zones, so they are counted from the end, whatever number of rows
// precedes them: with 8 zones, back is slot 7 and ok is slot 6.
bool HUMAN::back() { return tapZone(g()->iTouchZoneCount_ - 1); }

bool HUMAN::ok() { return tapZone(g()->iTouchZoneCount_ - 2); }

int HUMAN::playRounds(int rounds, int maxTicks) {
    int started = 0;
    // Starting from the current phase keeps a round start that is already showing from being
    // counted as a new one.
    i32 phase = g()->board().iBoardPhase_;
    int n = 0;
    for (int i = 0; i < maxTicks && started < rounds; ++i) {
        GAME* game = g();
        if (game->iGameState_ == STATE_MINIGAME) { // a match-up's minigame, back to the board after it
            minigameStep(i, &n);
            // No board phase equals -1, so a round start found on return from the minigame is
            // counted even if it was the last phase seen before.
            phase = -1;
            continue;
        }
        if (game->iGameState_ != STATE_BOARD) {
            if (game->iGameState_ == STATE_MENU && game->iNextGameState_ == STATE_MENU) break;
            h_->tick();
            continue;
        }
        const i32 now = game->board().iBoardPhase_;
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
    switch (game->session().iMgPhase_) {
    case MG_PHASE_INSTRUCTIONS: tapZone(1); break;
    case MG_PHASE_RESULTS:
    case MG_PHASE_ACHIEVEMENTS: // the confirm zone: slot 0 of the results, 1 of the achievements
        if (i % 3 == 0) tapZone(game->session().iMgPhase_ == MG_PHASE_RESULTS ? 0 : 1);
        else h_->tick();
        break;
    case MG_PHASE_PLAY: {
        // The minigame's own zones follow the session's first three.
        const i32 zones = game->iTouchZoneCount_;
        // With 6 zones the frames of play 5, 10 and 15 tap slots 4, 5 and 3. The test for more
        // than three zones also keeps the remainder from dividing by zero.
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

// A menu on the first step already counts as success, so the minigame must have been reached
// before the call.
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

bool HUMAN::playBoard(const std::function<bool(GAME*)>& stop, int maxTicks) {
    int n = 0;
    for (int i = 0; i < maxTicks; ++i) {
        GAME* game = g();
        if (stop(game)) {
            holdConfirm(false);
            return true;
        }
        if (game->iGameState_ == STATE_MINIGAME) {
            minigameStep(i, &n);
            continue;
        }
        // Restarts the count of play frames, so each minigame begins its taps from the same point.
        n = 0;
        const bool board = game->iGameState_ == STATE_BOARD && game->iNextGameState_ == STATE_BOARD;
        const i32 phase = game->board().iBoardPhase_;
        // The tokens walk fast while the confirm zone is held; the human's
        // stop at the start and an achievement's popup wait for a tap.
        const i32 player = game->board().iCurrentPlayer_;
        // The player number is checked before it is used as an index, since it can lie outside the
        // three tokens.
        const bool atStart = player >= 0 && player < 3 &&
                             game->apTokens_[size_t(player)]->actGetState() == TOKEN_STATE_AT_START;
        // True only when the stylus has just gone down or up; that change gets a frame of its own
        // before anything else is tapped.
        if (holdConfirm(board && phase == BOARD_PHASE_MOVE && !atStart && !game->achIsPopupOpen())) {
            h_->tick();
            continue;
        }
        // While the zone is held only frames pass, because a tap would end with the stylus lifted
        // and break the hold.
        if (!board || bHolding_) h_->tick();
        else if (phase == BOARD_PHASE_CONFIRM) tapZone(3); // yes
        else if (phase == BOARD_PHASE_BOARD_END && !game->achIsPopupOpen() && i % 3 == 0) ok();
        else if (i % 3 == 0) tapZone(1);
        else h_->tick();
    }
    holdConfirm(false);
    // Asked once more, as the last step may have brought about what the caller waits for.
    return stop(g());
}

bool HUMAN::holdConfirm(bool hold) {
    if (hold == bHolding_) return false;
    const TOUCHZONE* z = g()->tchZone(1);
    // Without a zone nothing is pressed and bHolding_ stays false, so playBoard tries again on its
    // next step.
    if (hold && !z) return false;
    if (z) {
        const i32 x = z->iX_ + z->iW_ / 2, y = z->iY_ + z->iH_ / 2;
        if (hold) h_->down(x, y);
        else h_->up(x, y);
    }
    bHolding_ = hold;
    return true;
}

bool HUMAN::playABoardThenFloorPaint(int rounds) {
    // The chain stops at the first step that fails, and each choice follows the wait for its menu
    // because the same word number means something else in another menu.
    return untilMenu(MENU_SOUND) && choose(3) // music
           && untilMenu(MENU_MAIN) && choose(2) && untilMenu(MENU_GAME_MODE) && choose(3) // a single board
           && untilMenu(MENU_BOARD_SELECT) && choose(2) && untilState(STATE_BOARD) &&
           playRounds(rounds, 3000) == rounds && leaveBoard() && untilMenu(MENU_SINGLE_CONTINUE) && back() &&
           untilMenu(MENU_GAME_MODE) && choose(4) && untilMenu(MENU_MINIGAME_SELECT) &&
           choose(MINIGAME_FLOOR_PAINT + 2) && untilState(STATE_MINIGAME, 200) && playMinigame(3000) &&
           g()->frontend().iMenu_ == MENU_MINIGAME_SELECT;
}
