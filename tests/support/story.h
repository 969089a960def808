// A story game played by the scripted human from the first start, and what
// it saw on the way: every minigame it was sent to and how each ended, the
// rounds, the continues, the boards' ends. Only taps and frames drive it,
// so a game it plays replays from its recording.
#pragma once

#include "tests/support/boardwatch.h"
#include "tests/support/human.h"

#include <functional>
#include <string>

// The cheat file that fixes the human's moves at 39 squares a roll: a pace
// that wins every sample board for it on the harness's seed, the computer
// players rolling.
constexpr const char* kStoryCheats = "Cheat-Player0MoveXSquares=39\r\n";

class STORYPLAY {
public:
    STORYPLAY(HARNESS* h, std::string shotPrefix = std::string()) : h_(h), human_(h), watch_(std::move(shotPrefix)) {}
    HUMAN& human() { return human_; }
    PLAYLOG& log() { return watch_.log(); }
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
    // The whole story from the first start to the final results screen:
    // each board played from its first roll, saved, left and continued at
    // the first round start after its boss, and played to its end, which
    // the human wins. "" when it went so, else what went otherwise.
    std::string playWholeStory();

private:
    HARNESS* h_;
    HUMAN human_;
    BOARDWATCH watch_;
};
