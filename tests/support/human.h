// The scripted human: plays the game through HARNESS's input only (taps on
// the zones the touch layer laid out, frames of the fake clock), so a game
// it plays is a recording that replays (tests/support/recording.h). Each
// step returns false when the screen it waits for does not come.
#pragma once

#include "tests/support/harness.h"

#include <functional>
#include <vector>

// What a saved board game keeps of the game in progress: the board and
// every field of the board's record. Equal before a save and after the game
// is continued.
using BOARDSTATE = std::vector<i32>;
BOARDSTATE boardGameState(GAME* g);

class HUMAN {
public:
    explicit HUMAN(HARNESS* h) : h_(h) {}
    GAME* g() const { return h_->game(); }

    // Frames until the menu is shown and takes input (the title is tapped
    // away on the way).
    bool untilMenu(i32 menu, int maxTicks = 600);
    bool untilState(i32 state, int maxTicks = 600);
    // Taps the list row of an item word, scrolling the list down to it.
    bool choose(i32 word);
    // The right soft key (back in the menus).
    bool back();
    // The left soft key (OK on the results screen, leaving a board's end).
    bool ok();
    // A tap on a zone of the current screen once its input block is over.
    bool tapZone(i32 slot) { return h_->tapZone(slot); }

    // Board play: taps the confirm key (dice, messages) and answers yes,
    // plays the match-ups' minigames, until 'rounds' more rounds have
    // started or maxTicks frames passed; returns the rounds started.
    int playRounds(int rounds, int maxTicks);
    // From the board: the pause key, quit, yes; true once a menu is shown.
    bool leaveBoard();
    // A minigame from its demo or countdown to the menu it returns to:
    // confirms the instructions, taps its play zones in turn every few
    // frames, confirms the results. True once back in the menus.
    bool playMinigame(int maxTicks);
    // The long stretch the replay and memory tests play, from the sound
    // menu: music, a single board (board 2) for 'rounds' rounds, out through
    // the pause menu and back to the game modes, then floor paint from the
    // minigame menu to its results. True once back on the minigame menu.
    bool playABoardThenFloorPaint(int rounds);

    // A board game played on by taps: the confirm key through every phase
    // (dice, messages, the stop at the start, achievements), held while the
    // tokens walk so they walk fast, yes to every question,
    // the match-ups', event's and boss's minigames, the left soft key at the
    // board's end. Before every frame stop(game) is asked; true once it holds,
    // false when maxTicks frames passed first.
    bool playBoard(const std::function<bool(GAME*)>& stop, int maxTicks);

private:
    // One step of a minigame's session: frame i, n counts its frames of play.
    void minigameStep(int i, int* n);

    // Puts the stylus down on the confirm zone or lifts it; true when it
    // changed.
    bool holdConfirm(bool hold);

    HARNESS* h_;
    bool bHolding_ = false;
};
