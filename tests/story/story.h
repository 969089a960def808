// A story game played by the scripted human from the first start, and what
// it saw on the way: every minigame it was sent to and how each ended, the
// rounds, the continues, the boards' ends. Only taps and frames drive it,
// so a game it plays replays from its recording.
#pragma once

#include "tests/support/human.h"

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

struct STORYLOG {
    std::vector<MINIGAMEPLAY> minigames;
    std::array<int, 3> rounds = {};
    std::array<int, 3> continues = {};
    std::array<i32, 3> winners = {-1, -1, -1};
    int matchups = 0;
};

class STORYPLAY {
public:
    STORYPLAY(HARNESS* h, std::string shotPrefix = std::string()) : h_(h), human_(h), sShots_(std::move(shotPrefix)) {}
    HUMAN& human() { return human_; }
    STORYLOG& log() { return log_; }
    GAME* g() const { return h_->game(); }

    // The first start: language (English), sound (music), the title, to the
    // main menu.
    bool firstStart();
    // A later start: the sound (music), the title, to the main menu.
    bool laterStart();
    // From the main menu: play, story; a new story when none is saved, else
    // the saved one continued. True once a board shows.
    bool startStory();
    // Plays the board game on until stop holds (asked before every frame),
    // logging what it sees.
    bool playUntil(const std::function<bool(GAME*)>& stop, int maxTicks = 60000);
    // At a round start: pause, quit, yes, then play, story, continue; true
    // when the board shows again as it was left.
    bool saveQuitContinue();
    // Plays on to the end of the board being played: its end text shown.
    bool playToBoardEnd(int maxTicks = 60000);

private:
    void watch(GAME* g);

    HARNESS* h_;
    HUMAN human_;
    std::string sShots_;
    STORYLOG log_;
    i32 iLastState_ = -1;
    i32 iLastPhase_ = -1;
    i32 iLastMgPhase_ = -1;
    i32 iBoard_ = -1;
    int iBossFrames_ = 0;
};
