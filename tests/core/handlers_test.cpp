// Which handlers every top-level state has, once the shell has registered
// them all: a handler dropped for a rarely used state, or one given to a
// state that has none, fails here.
#include "board/board.h"
#include "minigames/session/session.h"
#include "game/game.h"
#include "shell/shell.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The entries of a state record, as letters: e enter, u update, r render,
// t touch layout, k touch update (keys), m music, l relayout, s loading step,
// d what follows the last loading step (done), p panels hidden.
std::string entries(const STATEHANDLER& h) {
    std::string s;
    if (h.enter) s += 'e';
    if (h.update) s += 'u';
    if (h.render) s += 'r';
    if (h.touchLayout) s += 't';
    if (h.touchUpdate) s += 'k';
    if (h.music) s += 'm';
    if (h.relayout) s += 'l';
    if (h.loadStep) s += 's';
    if (h.loaded) s += 'd';
    if (h.panelsHidden) s += 'p';
    return s;
}

} // namespace

TEST(StateHandlers, EveryStateHasItsEntriesAndNoOthers) {
    sysRegisterHandlers();
    const struct {
        i32 state;
        const char* entries;
    } rows[] = {
        {STATE_INIT, "ur"},               // no enter action
        {STATE_STARTUP, "eurd"},          // then the first menu
        {STATE_SPLASH, "eur"},
        {STATE_ANNIVERSARY, "eur"},
        {STATE_TITLE, "eur"},
        {STATE_LOADER, "eurd"},           // then its target
        {STATE_TEXT_RELOAD, "eurd"},      // drawn as the menus; then a menu
        {STATE_MENU, "eurtkmlp"},
        {STATE_MENU_TRANSITION, "eurlp"}, // no zones and no music of its own
        {STATE_BOARD_LOADING, "eur"},     // the board's steps run in its update
        {STATE_MINIGAME_LOADING, "eursp"},
        {STATE_BOARD, "eurtkmp"},
        {STATE_MINIGAME, "eurtkmp"},
        {STATE_ROTATE, "eurp"},
        {STATE_QUIT, "u"},
    };
    for (const auto& r : rows) EXPECT_EQ(entries(gameStateHandler(r.state)), r.entries) << "state " << r.state;
    // Every other value has none at all.
    for (i32 state = -1; state <= STATE_QUIT + 1; ++state) {
        bool listed = false;
        for (const auto& r : rows) listed = listed || r.state == state;
        if (!listed) {
            EXPECT_EQ(entries(gameStateHandler(state)), "") << "state " << state;
        }
    }
}

TEST(StateHandlers, ThePanelsGiveWayToTheSessionsOtherPhasesAndTheDice) {
    sysRegisterHandlers();
    const auto gOwner = sysNewGame(480, 800);
    GAME& g = *gOwner;
    const struct {
        i32 state, phase;
        bool hidden;
    } rows[] = {
        {STATE_MINIGAME, MG_PHASE_DEMO, true},          {STATE_MINIGAME, MG_PHASE_INSTRUCTIONS, true},
        {STATE_MINIGAME, MG_PHASE_COUNTDOWN, false},    {STATE_MINIGAME, MG_PHASE_PLAY, false},
        {STATE_MINIGAME, MG_PHASE_RESULTS, true},       {STATE_MINIGAME, MG_PHASE_ACHIEVEMENTS, true},
        {STATE_BOARD, BOARD_PHASE_DICE, true},          {STATE_BOARD, BOARD_PHASE_ROUND_START, false},
        {STATE_BOARD, BOARD_PHASE_MOVE, false},         {STATE_BOARD, BOARD_PHASE_CONFIRM, false},
    };
    for (const auto& r : rows) {
        g.session().iMgPhase_ = g.board().iBoardPhase_ = r.phase;
        EXPECT_EQ(gameStateHandler(r.state).panelsHidden(g), r.hidden) << r.state << " phase " << r.phase;
    }
}
