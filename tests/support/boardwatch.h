// What a board game played through the menus showed on the way, watched
// frame by frame: every minigame it left for (why, from which board, how it
// ended), the rounds and match-up lists per board, the boards' winners.
// The story scenarios and the board scenarios of the match-ups keep their
// logs with it.
#pragma once

#include "tests/support/harness.h"

#include <array>
#include <string>
#include <vector>

struct MINIGAMEPLAY {
    i32 board = -1;        // the board it was played from
    i32 id = -1;
    i32 variant = 0;
    i32 reason = 0;        // BOARD_RETURN_x
    u32 unlockedBefore = 0;
    int matchupsBefore = 0; // match-up minigames of this program run before it
    bool results = false;  // its results were shown
    i32 places[3] = {-1, -1, -1};
    i32 timeLeft = 0;      // the clock when it ended (the event variant's survival)
    i32 steals = 0;        // the boss: the centre piece's steals
};

struct PLAYLOG {
    std::vector<MINIGAMEPLAY> minigames;
    std::array<int, 3> rounds = {};
    std::array<int, 3> continues = {};
    std::array<i32, 3> winners = {-1, -1, -1};
    int matchups = 0;

    // The minigames left for with the given reason (BOARD_RETURN_x).
    int count(i32 reason) const;
    int allRounds() const { return rounds[0] + rounds[1] + rounds[2]; }
};

class BOARDWATCH {
public:
    // With a shot prefix, the board's event announcement and the boss in
    // play are saved as pictures named after it.
    explicit BOARDWATCH(std::string shotPrefix = std::string()) : sShots_(std::move(shotPrefix)) {}
    PLAYLOG& log() { return log_; }
    const PLAYLOG& log() const { return log_; }

    // Called before every frame the game plays. Taking a shot of the event
    // plays the frames up to its announcement.
    void watch(HARNESS* h);

private:
    std::string sShots_;
    PLAYLOG log_;
    i32 iLastState_ = -1;
    i32 iLastPhase_ = -1;
    i32 iLastMgPhase_ = -1;
    i32 iBoard_ = -1;
    int iBossFrames_ = 0;
};
