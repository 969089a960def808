// The board: a single game on the largest sample board (board 2) played on by
// taps as a player plays it (the confirm key through every phase, held while
// the tokens walk, yes to every question, the match-ups' minigames played
// with taps), each frame counted by what it draws: the round start's frame
// that enters the dice, the reels, the catch dice, the walks, the wheels,
// the board event, the match-ups, the frames that save, the other phases and
// the minigames the board leads to. Besides it, the board game's results
// screen as the end of a board opens it.
#include "frontend/frontend.h"
#include "minigames/session/session.h"
#include "board/board.h"
#include "bench/frames.h"

#include "board/tokens.h"
#include "engine/actor.h"

namespace {

constexpr int kBoardFrames = 3000;

} // namespace

// What a frame of the board game is counted as, from the phase it began in,
// the phase it left and the fsyncs it made.
std::string boardScreen(const FRAMESTART& f, const GAME* g, const FRAMESAMPLE& s) {
    if (f.state == STATE_MINIGAME) return "board's minigames";
    if (s.fsyncs + s.folderFsyncs > 0) return "board saving";
    if (f.state != STATE_BOARD) return "board's loading";
    const bool leaves = f.nextState != STATE_BOARD || g->iGameState_ != STATE_BOARD || g->iNextGameState_ != STATE_BOARD;
    switch (f.boardPhase) {
    case BOARD_PHASE_ROUND_START:
        if (leaves) return "board round start to a menu";
        return g->board().iBoardPhase_ == BOARD_PHASE_DICE ? "board round start" : "board other phases";
    case BOARD_PHASE_DICE: return f.diceVariant == DICE_VARIANT_CATCH ? "board catch dice" : "board reels";
    case BOARD_PHASE_MOVE: return "board walking";
    case BOARD_PHASE_WHEEL_SPIN:
    case BOARD_PHASE_WHEEL_RESULT: return "board wheel";
    case BOARD_PHASE_EVENT: return "board event";
    case BOARD_PHASE_MATCHUPS:
    case BOARD_PHASE_MATCHUP_TIP: return "board match-ups";
    case BOARD_PHASE_BOARD_END: return "board's end";
    default: return "board other phases";
    }
}

namespace {

// The taps of one frame: the policy of the scripted human's board play.
class PLAYER {
public:
    explicit PLAYER(FRAMEBENCH& b) : b_(b) {}
    ~PLAYER() { hold(false); }

    void input(int i) {
        GAME* g = b_.game();
        if (g->iGameState_ == STATE_MINIGAME) {
            hold(false);
            if (g->session().iMgPhase_ == MG_PHASE_INSTRUCTIONS && i % 3 == 0) b_.tapZone(1);
            else if (g->session().iMgPhase_ >= MG_PHASE_RESULTS && i % 3 == 0) b_.tapZone(g->session().iMgPhase_ == MG_PHASE_RESULTS ? 0 : 1);
            else if (g->session().iMgPhase_ == MG_PHASE_PLAY && i % 5 == 0 && g->iTouchZoneCount_ > 3)
                b_.tapZone(3 + (i / 5) % (g->iTouchZoneCount_ - 3));
            return;
        }
        const bool board = g->iGameState_ == STATE_BOARD && g->iNextGameState_ == STATE_BOARD;
        const i32 phase = g->board().iBoardPhase_, player = g->board().iCurrentPlayer_;
        const bool atStart = player >= 0 && player < PLAYER_COUNT && g->apTokens_[size_t(player)] &&
                             g->apTokens_[size_t(player)]->actGetState() == TOKEN_STATE_AT_START;
        hold(board && phase == BOARD_PHASE_MOVE && !atStart && !g->achIsPopupOpen());
        if (!board || holding_ || i % 3 != 0) return;
        if (phase == BOARD_PHASE_CONFIRM) b_.tapZone(3); // yes
        else if (phase == BOARD_PHASE_BOARD_END) b_.tapZone(g->iTouchZoneCount_ - 2);
        else b_.tapZone(1);
    }

private:
    // The stylus held on the confirm zone, or lifted.
    void hold(bool on) {
        const TOUCHZONE* z = b_.game()->tchZone(1);
        if (on == holding_ || (on && !z)) return;
        if (z) {
            const i32 x = z->iX_ + z->iW_ / 2, y = z->iY_ + z->iH_ / 2;
            if (on) b_.harness().down(x, y);
            else b_.harness().up(x, y);
        }
        holding_ = on;
    }

    FRAMEBENCH& b_;
    bool holding_ = false;
};

bool playBoard(FRAMEBENCH& b) {
    if (!b.startBoard(2)) return false;
    GAME* g = b.game();
    PLAYER player(b);
    for (int i = 0; i < kBoardFrames; ++i) {
        if (g->iGameState_ == STATE_MENU) break; // the board has ended
        player.input(i);
        const FRAMESTART begun = frameStart(g);
        const FRAMESAMPLE s = b.frame();
        b.record(boardScreen(begun, g, s), s);
    }
    return true;
}

bool results(FRAMEBENCH& b) {
    GAME* g = b.game();
    if (!b.startBoard(0)) return false;
    g->iBoardWinner_ = 0;
    g->iBoardRunnerUp_ = 1;
    g->gameRequestLoader(MENU_RESULTS, false, true, true);
    for (int i = 0; i < 200 && !(g->iGameState_ == STATE_MENU && g->frontend().iMenu_ == MENU_RESULTS); ++i) b.harness().tick();
    if (!(g->iGameState_ == STATE_MENU && g->frontend().iMenu_ == MENU_RESULTS)) return false;
    for (int i = 0; i < 150; ++i) b.frame("board game results");
    return true;
}

// The pause menu over the board.
bool pause(FRAMEBENCH& b) {
    GAME* g = b.game();
    if (!b.startBoard(0)) return false;
    b.harness().tick(10);
    if (!b.harness().tapZone(0)) return false;
    for (int i = 0; i < 100 && !(g->iGameState_ == STATE_MENU && g->frontend().iMenu_ == MENU_PAUSE); ++i) b.harness().tick();
    if (!(g->iGameState_ == STATE_MENU && g->frontend().iMenu_ == MENU_PAUSE)) return false;
    for (int i = 0; i < 150; ++i) b.frame("pause menu");
    return true;
}

} // namespace

GLIMBO_FRAME_SCENE(300, "board game", playBoard)
GLIMBO_FRAME_SCENE(310, "pause menu", pause)
GLIMBO_FRAME_SCENE(400, "board game results", results)
