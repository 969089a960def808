// A story game played by the scripted human from the first start, and what
// it saw on the way: every minigame it was sent to and how each ended, the
// rounds, the continues, the boards' ends. Only taps and frames drive it,
// so a game it plays replays from its recording.
#pragma once

#include "tests/support/boardwatch.h"
#include "tests/support/human.h"

#include <functional>
#include <string>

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

private:
    HARNESS* h_;
    HUMAN human_;
    BOARDWATCH watch_;
};
